// command_table.h: every command of the program in one table: its identifier, where it
// stands in the menus, its shortcuts, the name of its undo step, whether it starts a new
// game or paints "Please wait" first, and the handler that runs it with its parameter.
//
// The window builds its menus, shortcuts and undo names from this table, and every menu
// item and button hands its identifier to PlaySession::Run, which runs the row's handler;
// no switch anywhere says what an identifier does. A new command is a new identifier, one
// row and one handler.
#pragma once

#include <string>
#include <vector>

#include "techniques.h"
#include "translation.h"

struct CommandContext;

// Menu commands and the buttons' commands; a button's command is its control's identifier.
inline constexpr int CMD_ABOUT = 104;
inline constexpr int CMD_EXIT = 105;
inline constexpr int CMD_SOLVE = 2018;
inline constexpr int CMD_RESET = 2019;
inline constexpr int CMD_HINT = 2021;
inline constexpr int CMD_PAUSE = 2022;
inline constexpr int CMD_DONATE = 32771;
inline constexpr int CMD_NEW_18 = 32773;
inline constexpr int CMD_NEW_27 = 32774;
inline constexpr int CMD_SAVE_GAME = 32775;
inline constexpr int CMD_LOAD_GAME = 32776;
inline constexpr int CMD_NEW_36 = 32777;
inline constexpr int CMD_NEW_45 = 32778;
inline constexpr int CMD_NEW_9 = 32779;
inline constexpr int CMD_NEW_EASY = 32780;
inline constexpr int CMD_NEW_MEDIUM = 32781;
inline constexpr int CMD_NEW_HARD = 32782;
inline constexpr int CMD_NEW_EXPERT = 32783;
inline constexpr int CMD_UNDO = 32784;
inline constexpr int CMD_REDO = 32785;
inline constexpr int CMD_RESTART = 32786;
inline constexpr int CMD_PENCIL_MODE = 32787;
inline constexpr int CMD_FILL_MARKS = 32788;
inline constexpr int CMD_CLEAR_MARKS = 32789;
inline constexpr int CMD_ZOOM_IN = 32790;
inline constexpr int CMD_ZOOM_OUT = 32791;
inline constexpr int CMD_ACTUAL_SIZE = 32792;
inline constexpr int CMD_FULL_SCREEN = 32793;
inline constexpr int CMD_EXPLAIN = 32794;
inline constexpr int CMD_PASTE_PUZZLE = 32795;
inline constexpr int CMD_COPY_PUZZLE = 32796;
inline constexpr int CMD_COPY_SDK = 32797;
inline constexpr int CMD_COPY_PRINTED = 32798;
inline constexpr int CMD_COPY_PENCIL_MARKS = 32799;
inline constexpr int CMD_SHOW_CLOCK = 32800;
inline constexpr int CMD_STATISTICS = 32801;
inline constexpr int CMD_PRINT = 32802;
inline constexpr int CMD_PRINT_PREVIEW = 32803;
inline constexpr int CMD_PRINT_PUZZLES = 32804;
inline constexpr int CMD_NEW_GAME = 32805;
inline constexpr int CMD_NEW_EXTREME = 32806;
inline constexpr int CMD_RATE_PUZZLE = 32807;
// File > New Puzzle > Practice: one command a technique, pointing and every one after it.
inline constexpr int CMD_PRACTICE_BASE = 32900;
constexpr int PracticeCommand(Technique technique) { return CMD_PRACTICE_BASE + static_cast<int>(technique); }

// The identifier of a row that opens a submenu, or of a separator.
inline constexpr int MENU_POPUP = 0;

// How a command runs: as a step of the game, which may change it and then tells the window
// once, or as the window's own (zoom, full screen, undo, the About box), which never does.
enum class CommandKind { GameStep, Window };

// Runs the command; false when it did nothing that counts (a file dialog cancelled, a
// paste refused), so that it starts no new game.
using CommandHandler = bool (*)(CommandContext& context);

struct Command {
    // Where it stands in the menu bar: 0 a menu of the bar, 1 an item or submenu in it, and
    // so on; -1 for a command that is no menu item (the buttons).
    int depth = -1;
    // The menu item's text in English, with '&' before its access key; null for a separator.
    // The window shows Translate("Menu", text).
    const char* text = nullptr;
    int id = MENU_POPUP;
    // Keyboard shortcuts, in QKeySequence's portable text, several separated by "; "; "std:"
    // and a QKeySequence::StandardKey's name stands for the platform's own keys for it
    // ("std:Save" is Ctrl+S here), and "|" after it for keys where the platform has none.
    const char* shortcuts = nullptr;
    CommandKind kind = CommandKind::GameStep;
    // What the Undo and Redo items call the step it makes ("Undo SOLVE"), in English: the
    // window shows Translate("Undo", undoName).
    const char* undoName = nullptr;
    // A game started this way counts as saved, until the player moves.
    bool startsNewGame = false;
    // The work takes long enough that "Please wait" is shown first.
    bool paintsPleaseWait = false;
    // A menu item that is switched on and off, with a check mark.
    bool checkable = false;
    CommandHandler run = nullptr;
    // What the handler is told: how many values a new puzzle shows, the grade it has, a zoom
    // step.
    int parameter = 0;
};

// In menu order; the buttons' commands last.
const std::vector<Command>& CommandTable();
// The row of this command, or null for an identifier that is none (or a submenu).
const Command* FindCommand(int id);
