// session.h: one play session: the game, where Explain Next Step's presses are, Pencil Mode,
// the files the dialogs remember, and the rule for closing. The window only draws it.
//
// Everything that changes the game goes through one door: Run for a command of the table
// (command_table.h), Type, ToggleMark and PasteIntoCell for the cells, Exchange for undo
// and redo. Each opens one step, lets its operations record, closes the step and tells the
// window once what changed; it returns the step for the window's undo stack. Explain Next
// Step starts again whenever the grid is no longer the one it explained, and its words then
// give way to the live line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "clock.h"
#include "command_table.h"
#include "desktop.h"
#include "explain_command.h"
#include "game.h"
#include "kept_game.h"
#include "play_record.h"
#include "savegame_commands.h"

inline constexpr const char* CLOSE_CAPTION = TRANSLATABLE("Files", "Close Cellwright");
inline constexpr const char* CLOSE_QUESTION = TRANSLATABLE("Files", "Save the game before closing?");
inline constexpr const char* PENCIL_MODE_ON_MESSAGE =
    TRANSLATABLE("Status", "Pencil Mode is on: the digit keys note pencil marks.");
inline constexpr const char* PENCIL_MODE_OFF_MESSAGE =
    TRANSLATABLE("Status", "Pencil Mode is off: the digit keys enter digits.");
inline constexpr const char* PAUSED_MESSAGE =
    TRANSLATABLE("Status", "Paused.  Press Resume or any digit key to go on.");

// "Welcome back.  Your game is as you left it: 34 cells left."
std::string WelcomeBackMessage(const Game& game);

// What the window is told, once at the end of each step.
class SessionObserver {
public:
    virtual ~SessionObserver() = default;
    // Every cell whose digit, origin, marks or clash mark changed.
    virtual void CellsChanged(const CellSet& cells) = 0;
    virtual void StatusChanged() = 0;
    // The cells Explain Next Step highlights came or went.
    virtual void ExplainChanged() = 0;
    virtual void PencilModeChanged() = 0;
    // The puzzle was paused or goes on.
    virtual void PauseChanged() {}
    // The record of play counted a puzzle started or solved.
    virtual void RecordChanged() {}
};

// What the commands that are the window's own ask of it.
class WindowCommands {
public:
    virtual ~WindowCommands() = default;
    virtual void Quit() = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    // steps larger (positive) or smaller; 0: the template's own size.
    virtual void Zoom(int steps) = 0;
    virtual void ToggleFullScreen() = 0;
    virtual void ShowAbout() = 0;
    virtual void Donate() = 0;
    virtual void ToggleClock() = 0;
    virtual void ShowStatistics() = 0;
    // File > Print..., its preview, and Print Puzzles...
    virtual void Print(bool preview) = 0;
    virtual void PrintPuzzles() = 0;
    // The clipboard's text as UTF-8, no more than maxChars characters of it.
    virtual std::string ClipboardText(std::size_t maxChars) = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    // Runs work away from the window's thread, the window answering meanwhile and its status
    // line saying waiting, and then done with its result on the window's thread, between two
    // steps. By default both at once, with nothing said meanwhile.
    virtual void RunAside(const std::string& waiting, std::function<std::string()> work,
                          std::function<void(const std::string&)> done)
    {
        static_cast<void>(waiting);
        done(work());
    }
};

// One step as the window's undo stack keeps it: the change, its name, and the session's
// states before and after it, by which the close rule knows a saved game when undo or redo
// comes back to it.
struct SessionStep {
    std::string name; // English: the window shows Translate("Undo", name)
    GameChange change;
    bool startsNewGame = false;
    std::uint32_t otherState = 0; // the state it does not show now
    bool Empty() const { return change.Empty(); }
};

class PlaySession {
public:
    // calendar seeds the random source; steady times play.
    PlaySession(const Clock& calendar, const SteadyClock& steady, Desktop& desktop);

    void SetObserver(SessionObserver* observer) { observer_ = observer; }
    void SetWindow(WindowCommands* window);
    // The record of play that puzzles started and solved are counted in; none by default.
    void SetRecord(PlayRecord* record) { record_ = record; }
    const PlayRecord* Record() const { return record_; }
    // Empties the record of play.
    void ResetRecord();

    const Game& GameNow() const { return game_; }
    bool PencilMode() const { return pencilMode_; }
    // Paused: the clock stands still, the grid is covered, and the moves and help that
    // change it wait; a new puzzle, or Pause again, goes on.
    bool Paused() const { return paused_; }
    // Whether the puzzle can be paused: it is timed and not yet solved.
    bool CanPause() const { return game_.Timed() && !game_.IsSolved(); }
    // Explain Next Step's presses: the explanation's highlights show while presses is 2.
    const ExplainState& Explain() const { return explain_; }

    // Runs the command's handler as one step; an identifier that is no command does nothing.
    SessionStep Run(int command);
    // The player types digit into a cell (0 empties it); in Pencil Mode a digit notes a mark.
    SessionStep Type(int cell, int digit);
    SessionStep ToggleMark(int cell, int digit);
    // Ctrl+V in a cell: a whole puzzle on the clipboard replaces the grid, as Paste Puzzle
    // does; any other text gives the cell its first digit, and no digit leaves it alone.
    SessionStep PasteIntoCell(int cell);
    // Opens a file as Load Game opens the one chosen (the file the program is started with);
    // only a file that cannot be opened shows a message.
    SessionStep OpenFile(const std::string& path);
    // Any other change of the game as one step named name, for what no command of the
    // table does (a kept game coming back, a test setting up a position); operation returns
    // whether it did anything that counts.
    SessionStep Apply(const char* name, const std::function<bool(Game&)>& operation);
    // Undoes a step taken from this session, or redoes it once undone.
    void Exchange(SessionStep& step);

    // Pauses the puzzle (when it can be paused) or lets it go on.
    void SetPaused(bool paused);
    // Whether the window shows the puzzle: minimized or hidden, the clock holds; minimizing
    // also pauses.
    void SetInView(bool inView, bool minimized);
    // Says text in the status line, as a message of its own.
    void Say(const std::string& text, StatusKind kind = StatusKind::Lasting);

    // The game as it is kept between runs, and whether there is a game worth keeping: one
    // that is neither solved nor empty.
    KeptGame ToKeep() const;
    bool WorthKeeping() const { return !game_.IsBlank() && !game_.IsSolved(); }
    // A kept game comes back as it was left, and says so; no undo step leads back from it.
    void ResumeKept(const KeptGame& kept);

    // Whether closing now would lose moves made since the last New Puzzle, Load or Save.
    bool HasUnsavedMoves() const;
    // True when the window may close: the game is kept (the keeper can), or nothing is lost,
    // or the player was asked (Save, Discard, Cancel) and discarded it or saved all of it.
    bool MayClose(bool gameKept = false);

    // For the handlers in the command table.
    Game& GameForCommands() { return game_; }
    const Clock& Calendar() const { return calendar_; }
    Desktop& DesktopServices() { return desktop_; }
    FileDialogState& Files() { return files_; }
    const FileDialogState& FilesNow() const { return files_; }
    // Pencil Mode as it was left last time, said nowhere.
    void SetPencilMode(bool on);
    ExplainState& ExplainForCommands() { return explain_; }
    WindowCommands& Window() { return *window_; }
    void TogglePencilMode();
    // The grade New Game (Ctrl+N) makes: the last one chosen from New Puzzle, Medium at first.
    int LastGrade() const { return lastGrade_; }
    void SetLastGrade(int grade) { lastGrade_ = grade; }
    void TogglePause() { SetPaused(!paused_); }
    // The game as it is now counts as saved.
    void MarkSaved() { savedState_ = state_; }
    // Rate This Puzzle: once the step is over, rates the puzzle aside (WindowCommands::RunAside,
    // saying "Rating the puzzle..." meanwhile); the rating is said when it comes, if the puzzle
    // is still the one rated and no later rating was asked for. An empty grid is said at once.
    void RateThisPuzzle();

private:
    // Opens a step, lets operation change the game, closes the step and tells the window.
    template <typename Operation>
    SessionStep RunStep(const char* name, bool startsNewGame, Operation operation);
    void Publish();
    // Counts a puzzle started, and a solve the step made, in the record of play; a new best
    // time is said in the solved line.
    void CountStart();
    void CountSolve();
    void UpdateClockHold() { game_.HoldClock(paused_ || !inView_); }
    // Hands the rating asked for in the step just ended to the window's RunAside.
    void RateAside();

    const Clock& calendar_;
    Desktop& desktop_;
    Game game_;
    FileDialogState files_;
    ExplainState explain_;
    bool pencilMode_ = false;
    int lastGrade_ = 2; // Medium
    bool paused_ = false;
    bool pausedShown_ = false; // the pause the window was last told of
    bool inView_ = true;
    bool ratingAsked_ = false; // in the step that runs now
    int ratingsAsked_ = 0;     // so that only the last rating asked for is said
    PlayRecord* record_ = nullptr;
    bool recordChanged_ = false;
    bool pencilShown_ = false;  // the Pencil Mode the window was last told of
    bool explainShown_ = false; // whether the window was last told of highlights
    SessionObserver* observer_ = nullptr;
    WindowCommands* window_ = nullptr;
    // Each state the game reaches by a step gets a number; undo and redo go back to theirs.
    std::uint32_t state_ = 0;
    std::uint32_t nextState_ = 1;
    std::uint32_t savedState_ = 0;
};

// What a handler is given: the session it runs in, and its row's parameter.
struct CommandContext {
    PlaySession& session;
    int parameter = 0;
    Game& game() { return session.GameForCommands(); }
};
