// game.cpp: the game's operations, the record of what they change, and the status rules.
#include "game.h"

#include "translation.h"

namespace {

// Keeps the two largest units and drops the rest: 45 gives "45 s", 252 gives "4 min 12 s", and
// 3852 gives "1 h 4 min" with its 12 seconds left out.
std::string TimeTaken(std::int64_t seconds)
{
    if (seconds < 60)
        return FillArguments(Translate("Status", "%1 s", "seconds taken"), {std::to_string(seconds)});
    if (seconds < 3600)
        return FillArguments(Translate("Status", "%1 min %2 s", "minutes and seconds taken"),
                             {std::to_string(seconds / 60), std::to_string(seconds % 60)});
    return FillArguments(Translate("Status", "%1 h %2 min", "hours and minutes taken"),
                         {std::to_string(seconds / 3600), std::to_string(seconds % 3600 / 60)});
}

// "12 cells left." and "3 cells clash.", as the live line counts them.
std::string CellsLeft(int empty)
{
    return empty == 1 ? Translate("Status", "%n cell left.", nullptr, empty)
                      : Translate("Status", "%n cells left.", nullptr, empty);
}

std::string CellsClash(int clashing)
{
    return clashing == 1 ? Translate("Status", "%n cell clashes.", nullptr, clashing)
                         : Translate("Status", "%n cells clash.", nullptr, clashing);
}

} // namespace

// The digit takes bits 0 to 3, the origin bits 4 and 5, and the marks start at bit 6. UnpackCell
// reads the same layout, so the two must change together or undo steps restore wrong cells.
std::uint16_t PackCell(const CellState& state)
{
    return static_cast<std::uint16_t>(state.digit | static_cast<unsigned>(state.origin) << 4 |
                                      static_cast<unsigned>(state.marks & EVERY_DIGIT) << 6);
}

CellState UnpackCell(std::uint16_t packed)
{
    return {static_cast<std::uint8_t>(packed & 0xF), static_cast<Origin>(packed >> 4 & 0x3),
            static_cast<DigitSet>(packed >> 6 & EVERY_DIGIT)};
}

std::string SolvedMessage(std::int64_t seconds)
{
    return FillArguments(Translate("Status", "Solved in %1.  Choose File > New Puzzle for another."),
                         {TimeTaken(seconds)});
}

// Only the leading unit goes unpadded: 65 seconds show as "1:05" and 3605 as "1:00:05".
std::string ClockText(std::int64_t seconds)
{
    const auto twoDigits = [](std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    if (seconds < 3600)
        return std::to_string(seconds / 60) + ":" + twoDigits(seconds % 60);
    return std::to_string(seconds / 3600) + ":" + twoDigits(seconds % 3600 / 60) + ":" +
           twoDigits(seconds % 60);
}

std::string ClockSpokenText(std::int64_t seconds)
{
    const int hours = static_cast<int>(seconds / 3600);
    const int minutes = static_cast<int>(seconds % 3600 / 60);
    const int rest = static_cast<int>(seconds % 60);
    std::string parts;
    if (hours > 0)
        parts = hours == 1 ? Translate("Status", "%n hour", nullptr, hours)
                           : Translate("Status", "%n hours", nullptr, hours);
    // Once hours are spoken the minutes are too, even when zero: 3605 seconds become "1 hour 0
    // minutes 5 seconds", while 45 seconds are just "45 seconds".
    if (hours > 0 || minutes > 0)
        parts +=
            (parts.empty() ? "" : " ") + (minutes == 1 ? Translate("Status", "%n minute", nullptr, minutes)
                                                       : Translate("Status", "%n minutes", nullptr, minutes));
    parts += (parts.empty() ? "" : " ") + (rest == 1 ? Translate("Status", "%n second", nullptr, rest)
                                                     : Translate("Status", "%n seconds", nullptr, rest));
    return FillArguments(Translate("Status", "Time played %1"), {parts});
}

std::string SolvedBestMessage(std::int64_t seconds, const std::string& kind)
{
    return FillArguments(
        Translate("Status", "Solved in %1, your best %2 time yet.  Choose File > New Puzzle for another."),
        {TimeTaken(seconds), kind});
}

std::string LiveMessage(int empty, int clashing)
{
    if (empty == 0)
        return clashing == 0 ? Translate("Status", "The grid is full.")
               : clashing == 1
                   ? Translate("Status", "The grid is full, but %n cell clashes.", nullptr, clashing)
                   : Translate("Status", "The grid is full, but %n cells clash.", nullptr, clashing);
    if (clashing == 0)
        return CellsLeft(empty);
    return JoinSentences(CellsClash(clashing), CellsLeft(empty));
}

// The game keeps a reference to the clock, which must outlive it. The welcome text counts as
// already shown, so the first TakeEvents reports a status change only if the text has been
// replaced by then.
Game::Game(const SteadyClock& clock)
    : clock_(clock), status_(Translate("Status", WELCOME_MESSAGE)), shownStatus_(status_)
{
}

// Worked out on the first call after a digit changes and kept until Set changes another; marks do
// not matter to it. The reference is to the kept set, so its contents change with a later recount.
const CellSet& Game::Clashes() const
{
    if (!clashesKnown_) {
        clashes_ = ClashingCells(GridOfDigits(cells_));
        clashesKnown_ = true;
    }
    return clashes_;
}

bool Game::IsBlank() const
{
    for (const CellState& state : cells_)
        if (state.digit != 0 || state.marks != 0)
            return false;
    return true;
}

std::int64_t Game::PlayedMilliseconds() const
{
    if (runningSince_ < 0)
        return progress_.playedMs;
    // The banked time plus the current run. A clock reading before the run's start counts as zero,
    // so the time played cannot drop below what is banked.
    return progress_.playedMs + std::max<std::int64_t>(0, clock_.Milliseconds() - runningSince_);
}

void Game::HoldClock(bool held)
{
    held_ = held;
    UpdateClock();
}

// Called after whatever may change the answer: a digit, the progress or the hold. Filling the last
// cell correctly stops the clock, and emptying a cell of a solved, timed grid starts it again.
void Game::UpdateClock()
{
    const bool run = progress_.timed && !held_ && !IsSolved();
    // A run already going keeps its start; setting it afresh here would lose the time since then,
    // which has not been banked.
    if (run == ClockRunning())
        return;
    if (run) {
        runningSince_ = clock_.Milliseconds();
    } else {
        // Banked before runningSince_ is cleared, since PlayedMilliseconds needs the start to
        // count the run now ending.
        progress_.playedMs = PlayedMilliseconds();
        runningSince_ = -1;
    }
}

PuzzleProgress Game::Progress() const
{
    PuzzleProgress progress = progress_;
    progress.playedMs = PlayedMilliseconds();
    return progress;
}

void Game::SetProgress(const PuzzleProgress& progress)
{
    // Only the first change since EndStep is remembered, so a step that sets the progress twice
    // still goes back to what stood before it.
    if (!pendingProgressSet_) {
        pendingProgressSet_ = true;
        pendingProgress_ = Progress();
    }
    progress_ = progress;
    // Ends the old run without banking it. Left running, it would add its elapsed time to the new
    // progress, and UpdateClock would see nothing to start.
    runningSince_ = -1;
    UpdateClock();
}

// The one place that writes cells_. It keeps the undo record, the empty count, the clash cache and
// the touched cells in step, so a write past it would leave them wrong.
void Game::Set(int cell, const CellState& state)
{
    const auto at = static_cast<std::size_t>(cell);
    if (cells_[at] == state)
        return;
    // Keeps what the cell held before the step, not between two changes within it: a cell going
    // from 3 to empty to 7 is remembered as 3.
    if (!pendingCells_.test(at)) {
        pendingCells_.set(at);
        pendingBefore_[at] = cells_[at];
    }
    if (cells_[at].digit != state.digit) {
        // Filling an empty cell gives 0 - 1 = -1, emptying a filled one 1 - 0 = +1, and replacing
        // one digit by another 0.
        emptyCount_ += (state.digit == 0 ? 1 : 0) - (cells_[at].digit == 0 ? 1 : 0);
        clashesKnown_ = false;
    }
    cells_[at] = state;
    touched_.set(at);
}

bool Game::Enter(int cell, int digit)
{
    const CellState& now = Cell(cell);
    if (digit < 0 || digit > 9 || now.origin == Origin::Clue)
        return false;
    // Typing 0 on an empty cell is still a change when the cell has marks, which it then clears.
    if (now.digit == digit && (digit != 0 || now.marks == 0))
        return false;
    // The first digit typed into a grid without digits starts the clock of a puzzle of
    // one's own, pencil marks or not.
    if (digit != 0 && !progress_.timed && EmptyCount() == CELL_COUNT)
        SetProgress({.timed = true});
    if (digit == 0)
        Set(cell, {});
    else
        PlaceDigit(cell, {static_cast<std::uint8_t>(digit), Origin::Player, 0});
    // The clock is settled before the message, so a finishing digit has stopped it and the solved
    // line reads the banked time.
    UpdateClock();
    FollowPlayer(true);
    return true;
}

void Game::PlaceDigit(int cell, const CellState& state)
{
    Set(cell, state);
    // Each peer is changed through Set, so the struck marks belong to the same undo step as the
    // digit and come back with it.
    for (const std::uint8_t peer : UNITS.peers[cell]) {
        CellState seen = Cell(peer);
        if (seen.marks & DigitSetOf(state.digit)) {
            seen.marks = static_cast<DigitSet>(seen.marks & ~DigitSetOf(state.digit));
            Set(peer, seen);
        }
    }
}

bool Game::ToggleMark(int cell, int digit)
{
    if (!IsDigit(digit) || Digit(cell) != 0)
        return false;
    CellState state = Cell(cell);
    state.marks = static_cast<DigitSet>(state.marks ^ DigitSetOf(digit));
    Set(cell, state);
    return true;
}

bool Game::SetMarks(int cell, DigitSet marks)
{
    // Cut down to the nine digits before comparing, so stray bits cannot make equal marks look
    // different.
    marks &= EVERY_DIGIT;
    if (Digit(cell) != 0 || Cell(cell).marks == marks)
        return false;
    Set(cell, {0, Origin::Empty, marks});
    return true;
}

// Cells whose marks are already as given pass through Set unrecorded, so the undo step holds only
// those that differ.
void Game::SetAllMarks(const std::array<DigitSet, CELL_COUNT>& marks)
{
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        if (Digit(cell) == 0)
            Set(cell, {0, Origin::Empty,
                       static_cast<DigitSet>(marks[static_cast<std::size_t>(cell)] & EVERY_DIGIT)});
}

// Writes no status, unlike Enter: the caller may set its own, or EndStep puts up the live line.
// When the digit is already there, the marks in its peers are left alone as well.
void Game::PlaceHelp(int cell, int digit)
{
    if (Digit(cell) == digit)
        return;
    PlaceDigit(cell, {static_cast<std::uint8_t>(digit), Origin::Help, 0});
    UpdateClock();
}

void Game::ClearCell(int cell)
{
    Set(cell, {});
    UpdateClock();
}

void Game::ClearAll()
{
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        Set(cell, {});
    // Empty progress is untimed, so UpdateClock leaves the clock stopped.
    SetProgress({});
}

bool Game::Restart()
{
    bool clues = false;
    bool more = false;
    // Looks over the whole grid before touching it, so a refusal leaves no change behind.
    for (const CellState& state : cells_) {
        clues |= state.origin == Origin::Clue;
        more |= state.origin != Origin::Clue && (state.digit != 0 || state.marks != 0);
    }
    // Without clues there is no puzzle to go back to, and with nothing but them no move.
    if (!clues || !more)
        return false;
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        if (Cell(cell).origin != Origin::Clue)
            Set(cell, {});
    // The clock starts again; the puzzle stays what it was made as, and help used on it stays used.
    SetProgress({.timed = true, .grade = progress_.grade, .helped = progress_.helped});
    return true;
}

void Game::StartPuzzle(const GameCells& cells, int grade) { Resume(cells, {.timed = true, .grade = grade}); }

void Game::Resume(const GameCells& cells, const PuzzleProgress& progress)
{
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        CellState state = cells[static_cast<std::size_t>(cell)];
        // A digit always has an origin, and only empty cells carry marks.
        if (state.digit == 0)
            state.origin = Origin::Empty;
        else
            state.marks = 0;
        // A digit that comes without an origin becomes a clue, which Enter will not overwrite.
        if (state.digit != 0 && state.origin == Origin::Empty)
            state.origin = Origin::Clue;
        Set(cell, state);
    }
    // Set after the cells, because UpdateClock asks whether the grid is solved: a finished game
    // comes back with its clock stopped.
    SetProgress(progress);
}

void Game::SetStatus(std::string_view text, StatusKind kind)
{
    statusKind_ = kind;
    statusWritten_ = true;
    status_ = text;
}

GameChange Game::EndStep()
{
    GameChange change;
    // A cell changed and changed back belongs to no step.
    for (std::size_t cell = 0; cell < CELL_COUNT; ++cell)
        if (pendingCells_.test(cell) && pendingBefore_[cell] != cells_[cell])
            change.cells.set(cell);
    change.other.reserve(change.cells.count());
    // Ascending cell order is what pairs each packed state with its cell; Exchange walks the set
    // the same way.
    for (std::size_t cell = 0; cell < CELL_COUNT; ++cell)
        if (change.cells.test(cell))
            change.other.push_back(PackCell(pendingBefore_[cell]));
    // A step that changed the grid without a word of its own leaves no message of an earlier
    // step standing: a mark struck after Explain's words, say, or a digit after New Puzzle's.
    if (change.cells.any() && !statusWritten_)
        SetStatus(LiveMessage(EmptyCount(), static_cast<int>(Clashes().count())), StatusKind::Live);
    // Time passing on a running clock is no change by itself; the progress must have been set
    // during the step and differ from what it was.
    change.clockChanged = pendingProgressSet_ && pendingProgress_ != Progress();
    change.otherProgress = pendingProgress_;
    pendingCells_.reset();
    pendingProgressSet_ = false;
    // Cleared last, since the live line written above also sets it and would otherwise count as
    // the next step's own message.
    statusWritten_ = false;
    return change;
}

// Swaps each state in the change with the one in the game, so the same object undoes and then
// redoes. The cells stay in touched_, so TakeEvents still reports them.
void Game::Exchange(GameChange& change)
{
    // The exchange is no step of its own: what it sets is not recorded, and whatever was
    // recorded before it stays recorded.
    const CellSet pendingCells = pendingCells_;
    const bool pendingProgressSet = pendingProgressSet_;
    const bool statusWritten = statusWritten_;
    std::size_t next = 0;
    for (std::size_t cell = 0; cell < CELL_COUNT; ++cell) {
        if (!change.cells.test(cell))
            continue;
        const CellState shown = cells_[cell];
        Set(static_cast<int>(cell), UnpackCell(change.other[next]));
        change.other[next++] = PackCell(shown);
    }
    if (change.clockChanged) {
        // Taken before progress_ is replaced, so the time of the current run goes into the change
        // and a redo brings it back.
        const PuzzleProgress shown = Progress();
        progress_ = change.otherProgress;
        runningSince_ = -1;
        change.otherProgress = shown;
    }
    // Needed even when the step left the progress alone, since the cells put back may solve the
    // grid or open it again.
    UpdateClock();
    FollowPlayer(false);
    pendingCells_ = pendingCells;
    pendingProgressSet_ = pendingProgressSet;
    statusWritten_ = statusWritten;
}

GameEvents Game::TakeEvents()
{
    GameEvents events;
    const CellSet& clashes = Clashes();
    // Adds cells that entered or left a clash without being set. With two 5s in a row, emptying
    // one touches only that cell, but the other loses its clash mark too.
    events.cells = touched_ | (clashes ^ shownClashes_);
    shownClashes_ = clashes;
    touched_.reset();
    // Compares the texts, so a message replaced by the same words is not reported.
    events.status = status_ != shownStatus_;
    shownStatus_ = status_;
    return events;
}

void Game::FollowPlayer(bool typed)
{
    const int empty = EmptyCount();
    const int clashing = static_cast<int>(Clashes().count());
    // Finished: by typing, with the time taken; by a step undone or redone, which may be
    // SOLVE's as well as the player's, without. It describes the grid, so the next change
    // replaces it.
    if (empty == 0 && clashing == 0) {
        const bool timed = typed && progress_.timed;
        SetStatus(timed ? SolvedMessage(PlayedSeconds()) : Translate("Status", SOLVED_UNTIMED_MESSAGE),
                  StatusKind::DescribesGrid);
        return;
    }
    SetStatus(LiveMessage(empty, clashing), StatusKind::Live);
}
