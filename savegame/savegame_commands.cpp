// savegame_commands.cpp: the two file commands, from file dialog to message box.
#include "savegame_commands.h"

#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "puzzle_file_reading.h"
#include "puzzle_import.h"
#include "puzzle_writers.h"
#include "savegame_format.h"

namespace {

std::filesystem::path PathOf(const std::string& name) { return std::u8string(name.begin(), name.end()); }

std::string TextOf(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string AbsolutePath(const std::string& name)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(PathOf(name), error);
    return error ? name : TextOf(absolute);
}

void RememberChoice(FileDialogState& state, const FileChoice& choice)
{
    if (!choice.folder.empty())
        state.folder = choice.folder;
    if (choice.accepted)
        state.fileName = choice.path;
    state.fullPath = AbsolutePath(state.fileName);
}

// "Your game could not be saved to "NAME".  REASON" in the program's two-blank style; what
// is the first sentence with %1 for the file.
std::string FailureText(const char* what, const std::string& path, const std::string& reason)
{
    std::string text = FillArguments(Translate("Files", what), {path});
    if (!reason.empty()) {
        text = JoinSentences(text, reason);
        if (text.back() != '.')
            text += '.';
    }
    return text;
}

constexpr const char* LOAD_FAILED = TRANSLATABLE("Files", "Your game could not be loaded from \"%1\".");
constexpr const char* SAVE_FAILED = TRANSLATABLE("Files", "Your game could not be saved to \"%1\".");

// Reads the file state names and starts its puzzle; confirm says so in a message box too.
bool LoadNamedFile(Game& game, Desktop& desktop, FileDialogState& state, bool confirm)
{
    std::string bytes;
    std::string error;
    if (!desktop.ReadFile(state.fullPath, PUZZLE_FILE_READ_LIMIT, bytes, error)) {
        desktop.ShowMessage(Translate("Files", LOAD_CAPTION),
                            FailureText(LOAD_FAILED, state.fullPath, error));
        return false;
    }
    const PuzzleImport imported = ImportPuzzle(ReadPuzzleFile(bytes), PuzzleSource::File);
    if (!imported.problem.empty()) {
        desktop.ShowMessage(Translate("Files", LOAD_CAPTION),
                            FailureText(LOAD_FAILED, state.fullPath, imported.problem));
        return false;
    }
    game.StartPuzzle(imported.cells);
    game.SetStatus(imported.status);
    state.gameIsInFile = true;
    if (confirm)
        desktop.ShowMessage(Translate("Files", LOAD_CAPTION), Translate("Files", LOADED_MESSAGE));
    return true;
}

bool HasSdkSuffix(const std::string& path)
{
    static constexpr std::string_view suffix = ".sdk";
    if (path.size() <= suffix.size())
        return false;
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(path[path.size() - suffix.size() + i])) != suffix[i])
            return false;
    return path[path.size() - suffix.size() - 1] != '/';
}

// The name Save Game As proposes for the file last confirmed: its own for a saved game, else
// its stem with the saved game's suffix, so that a puzzle file is not replaced by a game
// unasked. A name the dialog would refuse gives way to the untitled one.
std::string ProposedSaveName(const std::string& lastFile)
{
    const std::filesystem::path name = PathOf(lastFile).filename();
    std::string suffix = TextOf(name.extension());
    for (char& ch : suffix)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const std::string proposed = suffix == ".skg"  ? TextOf(name)
                                 : name.has_stem() ? TextOf(name.stem()) + ".skg"
                                                   : std::string();
    if (proposed.empty() || proposed.find_first_of("*?\"") != std::string::npos)
        return UNTITLED_GAME_NAME;
    return proposed;
}

} // namespace

FileDialogRequest PrepareSaveDialog(const FileDialogState& state)
{
    // In the order of SaveFormat.
    return {state.folder,
            ProposedSaveName(state.gameIsInFile ? state.fileName : std::string()),
            {{Translate("Files", GAME_FILTER), SAVED_GAME_DEFAULT_SUFFIX},
             {Translate("Files", SDK_FILTER), "sdk"},
             {Translate("Files", PUZZLE_LINE_FILTER), "txt"}}};
}

FileDialogRequest PrepareOpenDialog(const FileDialogState& state)
{
    // A name typed without a suffix is completed only when the entry names one kind of file.
    return {state.folder,
            state.fileName,
            {{Translate("Files", GAME_FILTER), SAVED_GAME_DEFAULT_SUFFIX},
             {Translate("Files", PUZZLES_FILTER), ""},
             {Translate("Files", ALL_FILES_FILTER), ""}}};
}

std::string WriteGameAs(const Game& game, SaveFormat format)
{
    switch (format) {
    case SaveFormat::Sdk:
        return WriteSdk(game.Cells());
    case SaveFormat::PuzzleLine:
        return WritePuzzleLine(game.Cells()) + "\n";
    case SaveFormat::Game:
        break;
    }
    return WriteSavedGame(game.Cells());
}

SaveOutcome OnSaveGame(const Game& game, Desktop& desktop, FileDialogState& state)
{
    const FileChoice choice = desktop.ChooseSaveFile(PrepareSaveDialog(state));
    RememberChoice(state, choice);
    if (!choice.accepted)
        return SaveOutcome::NotSaved;

    SaveFormat format = choice.filter <= static_cast<std::size_t>(SaveFormat::PuzzleLine)
                            ? static_cast<SaveFormat>(choice.filter)
                            : SaveFormat::Game;
    // A name typed with the .sdk suffix is meant for programs that read that grid, whatever
    // entry of the list is chosen. A .txt name keeps the saved game: it is a text file too.
    if (format == SaveFormat::Game && HasSdkSuffix(state.fullPath))
        format = SaveFormat::Sdk;
    std::string error;
    if (!desktop.WriteFile(state.fullPath, WriteGameAs(game, format), error)) {
        desktop.ShowMessage(Translate("Files", SAVE_CAPTION),
                            FailureText(SAVE_FAILED, state.fullPath, error));
        return SaveOutcome::NotSaved;
    }
    state.gameIsInFile = true;
    desktop.ShowMessage(Translate("Files", SAVE_CAPTION), Translate("Files", SAVED_MESSAGE));
    return format == SaveFormat::Game ? SaveOutcome::GameSaved : SaveOutcome::PuzzleSaved;
}

bool OnLoadGame(Game& game, Desktop& desktop, FileDialogState& state)
{
    const FileChoice choice = desktop.ChooseOpenFile(PrepareOpenDialog(state));
    RememberChoice(state, choice);
    if (!choice.accepted)
        return false;
    return LoadNamedFile(game, desktop, state, true);
}

bool OpenGameFile(Game& game, Desktop& desktop, FileDialogState& state, const std::string& path)
{
    state.fileName = path;
    state.fullPath = AbsolutePath(path);
    state.folder = TextOf(PathOf(state.fullPath).parent_path());
    return LoadNamedFile(game, desktop, state, false);
}
