// session.cpp: the one door every change goes through, and the rule for closing.
#include "session.h"

#include <algorithm>
#include <utility>

#include "puzzle_file_reading.h"
#include "puzzle_import.h"
#include "rate_and_practice.h"
#include "rating.h"

namespace {

// The window when none is attached (the engine's own tests): it has an empty clipboard and
// does nothing it is asked.
class NoWindow final : public WindowCommands {
public:
    void Quit() override {}
    void Undo() override {}
    void Redo() override {}
    void Zoom(int) override {}
    void ToggleFullScreen() override {}
    void ShowAbout() override {}
    void Donate() override {}
    void ToggleClock() override {}
    void ShowStatistics() override {}
    void Print(bool) override {}
    void PrintPuzzles() override {}
    std::string ClipboardText(std::size_t) override { return {}; }
    void SetClipboardText(const std::string&) override {}
};

NoWindow noWindow;

} // namespace

PlaySession::PlaySession(const Clock& calendar, const SteadyClock& steady, Desktop& desktop)
    : calendar_(calendar), desktop_(desktop), game_(steady), window_(&noWindow)
{
}

void PlaySession::SetWindow(WindowCommands* window) { window_ = window != nullptr ? window : &noWindow; }

std::string WelcomeBackMessage(const Game& game)
{
    return FillArguments(Translate("Status", "Welcome back.  Your game is as you left it: %1"),
                         {LiveMessage(game.EmptyCount(), static_cast<int>(game.Clashes().count()))});
}

template <typename Operation>
SessionStep PlaySession::RunStep(const char* name, bool startsNewGame, Operation operation)
{
    // A new game is in no file until it is loaded from one or saved.
    const bool wasInFile = files_.gameIsInFile;
    if (startsNewGame)
        files_.gameIsInFile = false;
    const bool counts = operation();
    if (startsNewGame && !counts)
        files_.gameIsInFile = files_.gameIsInFile || wasInFile;
    if (startsNewGame && counts)
        CountStart();
    CountSolve();
    SessionStep step;
    step.name = name != nullptr ? name : "";
    step.change = game_.EndStep();
    if (!step.change.Empty()) {
        step.otherState = state_;
        state_ = nextState_++;
    }
    step.startsNewGame = startsNewGame && counts;
    if (step.startsNewGame)
        MarkSaved();
    Publish();
    return step;
}

void PlaySession::Publish()
{
    // Explain starts again once the grid is no longer the one it explained.
    if (!explain_.Fits(game_.Cells()))
        explain_ = {};
    const GameEvents events = game_.TakeEvents();
    const bool highlighted = explain_.presses == 2;
    const bool explainChanged = highlighted != explainShown_;
    const bool pencilChanged = pencilMode_ != pencilShown_;
    const bool pauseChanged = paused_ != pausedShown_;
    const bool recordChanged = recordChanged_;
    explainShown_ = highlighted;
    pencilShown_ = pencilMode_;
    pausedShown_ = paused_;
    recordChanged_ = false;
    if (observer_ == nullptr)
        return;
    if (events.cells.any())
        observer_->CellsChanged(events.cells);
    if (events.status)
        observer_->StatusChanged();
    if (explainChanged)
        observer_->ExplainChanged();
    if (pencilChanged)
        observer_->PencilModeChanged();
    if (pauseChanged)
        observer_->PauseChanged();
    if (recordChanged)
        observer_->RecordChanged();
}

void PlaySession::CountStart()
{
    if (record_ == nullptr)
        return;
    ::CountStarted(*record_, game_.PuzzleGrade());
    recordChanged_ = true;
}

void PlaySession::CountSolve()
{
    if (record_ == nullptr || !game_.Timed() || !game_.IsSolved() || game_.SolveCounted())
        return;
    const std::int64_t seconds = game_.PlayedSeconds();
    const bool best =
        CountSolved(*record_, game_.PuzzleGrade(), seconds, game_.Helped(), LocalDayOf(calendar_.Seconds()));
    game_.MarkSolveCounted();
    recordChanged_ = true;
    if (best && game_.Status() == SolvedMessage(seconds))
        game_.SetStatus(SolvedBestMessage(seconds, Translate("Grades", KindName(game_.PuzzleGrade()))),
                        StatusKind::DescribesGrid);
}

SessionStep PlaySession::Run(int command)
{
    const Command* row = FindCommand(command);
    if (row == nullptr || row->run == nullptr)
        return {};
    if (paused_ && row->kind == CommandKind::GameStep && row->id != CMD_PAUSE) {
        // A new puzzle goes on from the pause; the moves and help that change the grid wait.
        if (row->startsNewGame)
            SetPaused(false);
        else if (row->undoName != nullptr)
            return {};
    }
    CommandContext context{*this, row->parameter};
    if (row->kind == CommandKind::Window) {
        row->run(context);
        return {};
    }
    SessionStep step = RunStep(row->undoName, row->startsNewGame, [&] { return row->run(context); });
    RateAside();
    return step;
}

void PlaySession::RateThisPuzzle()
{
    if (NothingToRate(game_.Cells())) {
        game_.SetStatus(Translate("Status", NOTHING_TO_RATE_MESSAGE), StatusKind::DescribesGrid);
        return;
    }
    ratingAsked_ = true;
}

void PlaySession::RateAside()
{
    if (!ratingAsked_)
        return;
    ratingAsked_ = false;
    const CellGrid puzzle = PuzzleToRate(game_.Cells());
    const int asked = ++ratingsAsked_;
    // The work has its own copy of the puzzle, and touches nothing of the session.
    window_->RunAside(
        Translate("Status", RATING_MESSAGE), [puzzle] { return RatingText(::RatePuzzle(puzzle)); },
        [this, puzzle, asked](const std::string& text) {
            if (asked == ratingsAsked_ && SamePuzzle(PuzzleToRate(game_.Cells()), puzzle))
                Say(text, StatusKind::DescribesGrid);
        });
}

SessionStep PlaySession::Type(int cell, int digit)
{
    // In Pencil Mode the digit keys note candidates; emptying a cell still empties it.
    if (digit != 0 && pencilMode_)
        return ToggleMark(cell, digit);
    if (paused_)
        return {};
    return RunStep(TRANSLATABLE("Undo", "Typing"), false, [&] {
        // The first digit of a puzzle of one's own starts it.
        const bool timed = game_.Timed();
        const bool typed = game_.Enter(cell, digit);
        if (!timed && game_.Timed())
            CountStart();
        return typed;
    });
}

SessionStep PlaySession::ToggleMark(int cell, int digit)
{
    if (paused_)
        return {};
    return RunStep(TRANSLATABLE("Undo", "Pencil Mark"), false, [&] { return game_.ToggleMark(cell, digit); });
}

SessionStep PlaySession::PasteIntoCell(int cell)
{
    if (paused_)
        return {};
    // The clipboard is read and parsed once: it may change between two reads.
    const std::string text = window_->ClipboardText(PUZZLE_FILE_READ_LIMIT);
    const PuzzleReading reading = ReadPuzzleFile(text);
    if (reading.problem.empty()) {
        const Command* paste = FindCommand(CMD_PASTE_PUZZLE);
        return RunStep(paste->undoName, paste->startsNewGame,
                       [&] { return PasteText(game_, text, reading); });
    }
    // Its first digit; a clipboard with no digit in it leaves the cell as it is.
    const auto digit = std::find_if(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    if (digit == text.end())
        return {};
    return Type(cell, *digit - '0');
}

SessionStep PlaySession::OpenFile(const std::string& path)
{
    const Command* load = FindCommand(CMD_LOAD_GAME);
    return RunStep(load->undoName, load->startsNewGame,
                   [&] { return OpenGameFile(game_, desktop_, files_, path); });
}

SessionStep PlaySession::Apply(const char* name, const std::function<bool(Game&)>& operation)
{
    return RunStep(name, false, [&] { return operation(game_); });
}

void PlaySession::Exchange(SessionStep& step)
{
    game_.Exchange(step.change);
    std::swap(state_, step.otherState);
    Publish();
}

void PlaySession::TogglePencilMode() { pencilMode_ = !pencilMode_; }

void PlaySession::SetPencilMode(bool on)
{
    pencilMode_ = on;
    Publish();
}

void PlaySession::SetPaused(bool paused)
{
    if (paused && !CanPause())
        paused = false;
    if (paused == paused_)
        return;
    paused_ = paused;
    UpdateClockHold();
    if (paused_)
        Say(Translate("Status", PAUSED_MESSAGE));
    else
        Say(LiveMessage(game_.EmptyCount(), static_cast<int>(game_.Clashes().count())), StatusKind::Live);
}

void PlaySession::SetInView(bool inView, bool minimized)
{
    inView_ = inView;
    UpdateClockHold();
    if (minimized)
        SetPaused(true);
}

void PlaySession::Say(const std::string& text, StatusKind kind)
{
    RunStep(nullptr, false, [&] {
        game_.SetStatus(text, kind);
        return false;
    });
}

void PlaySession::ResetRecord()
{
    if (record_ == nullptr)
        return;
    *record_ = {};
    recordChanged_ = true;
    Publish();
}

KeptGame PlaySession::ToKeep() const { return {game_.Cells(), game_.Progress(), paused_, pencilMode_}; }

void PlaySession::ResumeKept(const KeptGame& kept)
{
    pencilMode_ = kept.pencilMode;
    RunStep(nullptr, false, [&] {
        game_.Resume(kept.cells, kept.progress);
        game_.SetStatus(WelcomeBackMessage(game_));
        return true;
    });
    MarkSaved();
    SetPaused(kept.paused);
}

bool PlaySession::HasUnsavedMoves() const { return state_ != savedState_ && !game_.IsBlank(); }

bool PlaySession::MayClose(bool gameKept)
{
    if (gameKept)
        return true;
    while (HasUnsavedMoves()) {
        switch (desktop_.AskBeforeClosing(Translate("Files", CLOSE_CAPTION),
                                          Translate("Files", CLOSE_QUESTION))) {
        case CloseChoice::Save:
            switch (OnSaveGame(game_, desktop_, files_)) {
            case SaveOutcome::NotSaved:
                return false;
            case SaveOutcome::GameSaved:
                MarkSaved();
                break;
            case SaveOutcome::PuzzleSaved:
                // A puzzle format keeps only the digits: the game is not yet safe, so the
                // question comes again.
                break;
            }
            break;
        case CloseChoice::Discard:
            return true;
        case CloseChoice::Cancel:
            return false;
        }
    }
    return true;
}
