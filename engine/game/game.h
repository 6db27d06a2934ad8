// game.h: the game in play: each cell's digit, where it came from and its pencil marks, the
// status line and the puzzle clock, changed only through a few named operations.
//
// The game is the one source of truth: the window draws from it. Operations only record
// what they change; nothing is told to anyone while a command runs. EndStep closes what
// was recorded since the last one as one undo step, and TakeEvents says, once, which cells
// and whether the status line changed since it was last asked: the play session
// (session.h) does both at the end of every command, so a command that changes 81 cells
// tells the window once. Exchanging an undo step with the game moves between the states
// before and after it exactly. Clashes follow from the digits and are never stored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cells.h"
#include "clashes.h"
#include "clock.h"
#include "translation.h"

// The status texts are English; the status line shows Translate("Status", ...) of them.
inline constexpr const char* WELCOME_MESSAGE = TRANSLATABLE(
    "Status", "For a new game, select File > New Puzzle.  Or, enter your own values and press SOLVE to "
              "generate the Sudoku solution.  Press HINT to get some help (one square at a time).");

// What the status line says, and whether a change of the grid makes it untrue.
enum class StatusKind {
    Lasting,       // stays until the next command
    DescribesGrid, // says something of the grid as it was: gives way to the live line
    Live,          // the live line itself, kept up to date as the player plays
};

// What belongs to the puzzle besides its cells, as undo steps and kept games keep it: whether
// it is being timed and the time played on it so far, the grade it was made for (0 for a
// puzzle of any other kind), whether help (HINT, SOLVE, Explain's third press) was used on
// it, and whether its solve has been counted in the record of play.
struct PuzzleProgress {
    bool timed = false;
    std::int64_t playedMs = 0;
    int grade = 0;
    bool helped = false;
    bool solveCounted = false;
    friend bool operator==(const PuzzleProgress&, const PuzzleProgress&) = default;
};

// A cell's state in 16 bits (digit, origin, marks), as undo steps keep it.
std::uint16_t PackCell(const CellState& state);
CellState UnpackCell(std::uint16_t packed);

// One undo step: the cells a step changed, each with the state it does not show now, and
// the puzzle clock likewise. Exchanging it with the game undoes the step; exchanging it
// again redoes it. Kept small, since an undo stack holds thousands.
struct GameChange {
    CellSet cells;                    // the cells changed
    std::vector<std::uint16_t> other; // their other states, packed, in row-major order
    bool clockChanged = false;
    PuzzleProgress otherProgress;
    bool Empty() const { return cells.none() && !clockChanged; }
};

// What changed since the window last looked.
struct GameEvents {
    CellSet cells;       // every cell whose state or clash mark changed
    bool status = false; // the status line's text changed
};

class Game {
public:
    explicit Game(const SteadyClock& clock);

    const CellState& Cell(int cell) const { return cells_[static_cast<std::size_t>(cell)]; }
    int Digit(int cell) const { return Cell(cell).digit; }
    const GameCells& Cells() const { return cells_; }
    // The cells whose digit repeats in a row, column or box.
    const CellSet& Clashes() const;
    int EmptyCount() const { return emptyCount_; }
    // True when no cell holds a digit or a pencil mark.
    bool IsBlank() const;
    // Every cell filled and none clashing.
    bool IsSolved() const { return emptyCount_ == 0 && Clashes().none(); }
    const std::string& Status() const { return status_; }
    StatusKind StatusKindNow() const { return statusKind_; }

    // The puzzle clock: whether a puzzle is timed, and the time played on it. It runs while
    // a timed puzzle is unsolved and not held, and counts only then.
    bool Timed() const { return progress_.timed; }
    int PuzzleGrade() const { return progress_.grade; }
    bool Helped() const { return progress_.helped; }
    bool SolveCounted() const { return progress_.solveCounted; }
    std::int64_t PlayedMilliseconds() const;
    std::int64_t PlayedSeconds() const { return PlayedMilliseconds() / 1000; }
    bool ClockRunning() const { return runningSince_ >= 0; }
    // The puzzle's progress, its time played as of now.
    PuzzleProgress Progress() const;
    // Holds the clock while the puzzle is out of sight (paused, minimized), or lets it go on.
    void HoldClock(bool held);

    // The player types digit (0 empties the cell). False, changing nothing, on a clue or when
    // the cell already shows that. An entered digit takes the cell's marks and that digit's
    // marks in its 20 peers with it. Says so when the grid is finished.
    bool Enter(int cell, int digit);
    // The player toggles pencil mark digit in an empty cell; false on a cell with a digit.
    bool ToggleMark(int cell, int digit);
    // Sets the marks of an empty cell; false when it holds a digit or already has them.
    bool SetMarks(int cell, DigitSet marks);
    // Sets the marks of every empty cell at once.
    void SetAllMarks(const std::array<DigitSet, CELL_COUNT>& marks);

    // SOLVE, HINT and Explain Next Step show a digit, which takes the cell's marks and that
    // digit's marks in its peers with it. A cell that already shows it keeps its origin.
    void PlaceHelp(int cell, int digit);
    // Empties a cell, whoever placed its digit, with its marks.
    void ClearCell(int cell);
    // Reset: every cell empty, marks and clues too; the puzzle clock stops.
    void ClearAll();
    // Restart: only the clues stay; the puzzle clock starts again. False, changing nothing,
    // when there are no clues or nothing but them.
    bool Restart();
    // New Puzzle, Load Game, Paste: the grid becomes cells, and the puzzle clock starts; grade
    // is the one it was made for, 0 for any other.
    void StartPuzzle(const GameCells& cells, int grade = 0);
    // A kept game coming back: the cells and the puzzle's progress as they were left.
    void Resume(const GameCells& cells, const PuzzleProgress& progress);
    // Help was used on this puzzle; its solve has been counted. Neither is undone by undo.
    void MarkHelped() { progress_.helped = true; }
    void MarkSolveCounted() { progress_.solveCounted = true; }

    // Replaces the status line.
    void SetStatus(std::string_view text, StatusKind kind = StatusKind::Lasting);
    // Whether the status line was set since the last EndStep.
    bool StatusWritten() const { return statusWritten_; }
    // After the player changed the grid: the solved line (with the time taken when typed), or
    // the live line.
    void FollowPlayer(bool typed);

    // Everything recorded since the last call, as one undo step. A step that changed the grid
    // but wrote no status of its own turns an earlier message into the live line.
    GameChange EndStep();
    // Undoes a step taken with EndStep, or redoes it once undone; see GameChange. It is no
    // step itself: the play session calls it between steps.
    void Exchange(GameChange& change);
    // What changed since the last call.
    GameEvents TakeEvents();

private:
    void Set(int cell, const CellState& state);
    // Sets a digit and strikes it from its peers' marks.
    void PlaceDigit(int cell, const CellState& state);
    // The puzzle's progress becomes this, remembered for the undo step.
    void SetProgress(const PuzzleProgress& progress);
    // Starts or stops the clock's run as the puzzle's state now asks.
    void UpdateClock();

    const SteadyClock& clock_;
    GameCells cells_{};
    int emptyCount_ = CELL_COUNT;
    mutable CellSet clashes_;
    mutable bool clashesKnown_ = true;
    CellSet touched_;      // cells changed since the last TakeEvents
    CellSet shownClashes_; // the clashes TakeEvents last reported
    std::string status_;
    std::string shownStatus_; // the status TakeEvents last reported
    StatusKind statusKind_ = StatusKind::Lasting;
    bool statusWritten_ = false;
    PuzzleProgress progress_;        // its time banked: played up to runningSince_
    std::int64_t runningSince_ = -1; // the steady millisecond the clock last started; -1: stopped
    bool held_ = false;
    // Since the last EndStep: the cells set, what they held before, and the clock before.
    CellSet pendingCells_;
    GameCells pendingBefore_{};
    bool pendingProgressSet_ = false;
    PuzzleProgress pendingProgress_;
};

inline constexpr const char* SOLVED_UNTIMED_MESSAGE =
    TRANSLATABLE("Status", "Solved!  Choose File > New Puzzle for another.");
// "Solved in 4 min 12 s.  Choose File > New Puzzle for another."
std::string SolvedMessage(std::int64_t seconds);
// The clock's face: "4:12", "1:04:12" past an hour.
std::string ClockText(std::int64_t seconds);
// What a screen reader says of it: "Time played 4 minutes 12 seconds".
std::string ClockSpokenText(std::int64_t seconds);
// "Solved in 4 min 12 s, your best Medium time yet.  Choose File > New Puzzle for another."
std::string SolvedBestMessage(std::int64_t seconds, const std::string& kind);
// "12 cells left.", "3 cells clash.  12 cells left.", "The grid is full, but 4 cells clash."
std::string LiveMessage(int empty, int clashing);
