// savegame_commands.h: File > Save Game As..., File > Load Game..., and a file opened from
// outside the program as Load Game opens the file it is given.
#pragma once

#include <string>

#include "desktop.h"
#include "game.h"

// Proposed by Save Game As while the game comes from no file.
inline constexpr const char* UNTITLED_GAME_NAME = "Untitled.skg";
// Added to a name typed without a suffix, so that every saved game is listed by Load Game.
inline constexpr const char* SAVED_GAME_DEFAULT_SUFFIX = "skg";
// The English texts; the dialogs and boxes show Translate("Files", ...) of them.
inline constexpr const char* SAVE_CAPTION = TRANSLATABLE("Files", "Save Game As...");
inline constexpr const char* LOAD_CAPTION = TRANSLATABLE("Files", "Load Game...");
inline constexpr const char* SAVED_MESSAGE = TRANSLATABLE("Files", "Your game has been saved.");
inline constexpr const char* LOADED_MESSAGE = TRANSLATABLE("Files", "Your game has been loaded.");

// The entries of the two file dialogs' lists of file types; a translation keeps the patterns
// in parentheses as they are.
inline constexpr const char* GAME_FILTER = TRANSLATABLE("Files", "Cellwright games (*.skg)");
inline constexpr const char* PUZZLES_FILTER = TRANSLATABLE("Files", "Puzzles (*.sdk *.sdm *.ss *.txt)");
inline constexpr const char* ALL_FILES_FILTER = TRANSLATABLE("Files", "All files (*)");
inline constexpr const char* SDK_FILTER = TRANSLATABLE("Files", "Puzzle grid (*.sdk)");
inline constexpr const char* PUZZLE_LINE_FILTER = TRANSLATABLE("Files", "Puzzle line (*.txt)");

// What Save Game As writes, in the order of its list of file types: Cellwright's saved game
// keeps everything; the two puzzle formats keep only the digits shown, all as clues.
enum class SaveFormat { Game, Sdk, PuzzleLine };

// Shared by both file dialogs for the life of the program.
struct FileDialogState {
    std::string fileName; // the last name confirmed, or given on the command line; empty at first
    std::string fullPath; // fileName as an absolute path, the file a command opens
    std::string folder;   // where the next dialog starts: where the last one closed
    // The game shown was loaded from fileName or saved to it; after a new puzzle Save Game As
    // proposes the untitled name rather than a file that holds another game.
    bool gameIsInFile = false;
};

// Save Game As proposes the game's file's name as a saved game ("monday.txt" gives
// "monday.skg"), or UNTITLED_GAME_NAME, never a pattern; Load Game proposes the last file.
FileDialogRequest PrepareSaveDialog(const FileDialogState& state);
FileDialogRequest PrepareOpenDialog(const FileDialogState& state);

// The bytes of the game's file in that format.
std::string WriteGameAs(const Game& game, SaveFormat format);

enum class SaveOutcome {
    NotSaved,    // cancelled, or the file could not be written
    GameSaved,   // the whole game is in the file
    PuzzleSaved, // only the digits shown are: who placed them and the marks are not
};

// Asks for a file to save to and writes the game to it in the format of the file type
// chosen; an existing file is replaced only once the whole file is written.
SaveOutcome OnSaveGame(const Game& game, Desktop& desktop, FileDialogState& state);
// Asks for a saved game or a puzzle in any format and shows it; the game changes only once
// the file has been read and its puzzle found good. True when it was loaded.
bool OnLoadGame(Game& game, Desktop& desktop, FileDialogState& state);
// Opens path as Load Game opens the file chosen, with the same checks and status line, but
// shows a message only when the file cannot be opened. True when it was loaded.
bool OpenGameFile(Game& game, Desktop& desktop, FileDialogState& state, const std::string& path);
