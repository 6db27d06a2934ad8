// rate_practice_test.cpp: Rate This Puzzle (what it rates and says, that it changes nothing,
// and its answer coming later from aside), Extreme puzzles, and practice puzzles started
// through the session as the menus start them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "candidates.h"
#include "commands.h"
#include "fake_desktop.h"
#include "game_support.h"
#include "grader.h"
#include "grid_text.h"
#include "practice.h"
#include "puzzle_file.h"
#include "rate_and_practice.h"
#include "rating.h"
#include "session.h"
#include "solution_count.h"

namespace {

constexpr std::int64_t kSecond = 1766052000;

// The first stored puzzle, its solution, and a digit that fits its clues at its first empty
// cell with two candidates or more but is not that cell's solution.
struct WrongDigit {
    int cell = -1;
    int digit = 0;
};

WrongDigit FirstWrongDigit(const StoredPuzzle& stored)
{
    const std::array<DigitSet, CELL_COUNT> marks = FillInPencilMarks(GridFromText(stored.puzzle));
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        const int solved = stored.solution[static_cast<std::size_t>(cell)] - '0';
        if (stored.puzzle[static_cast<std::size_t>(cell)] != '.')
            continue;
        for (int digit = 1; digit <= 9; ++digit)
            if (digit != solved && (marks[static_cast<std::size_t>(cell)] & DigitSetOf(digit)) != 0)
                return {cell, digit};
    }
    return {};
}

// --- What Rate This Puzzle says of a grid ---

struct RateCase {
    const char* name;
    std::string clues;   // "" for none
    std::string typed;   // the player's digits over them, '.' for none
    std::string ratedAs; // the puzzle whose rating must be said, as clues; "" for a fixed text
    std::string said;    // the fixed text, where ratedAs is ""
};

void PrintTo(const RateCase& test, std::ostream* out) { *out << test.name; }

std::string Dots() { return std::string(CELL_COUNT, '.'); }

std::vector<RateCase> RateCases()
{
    const StoredPuzzle easy = GradedPuzzles().front();
    const StoredPuzzle hard = GradedPuzzles().back();
    const WrongDigit wrong = FirstWrongDigit(hard);
    // Half the hard puzzle's open cells filled in correctly by the player.
    std::string halfway = Dots();
    for (int cell = 0, open = 0; cell < CELL_COUNT; ++cell)
        if (hard.puzzle[static_cast<std::size_t>(cell)] == '.' && open++ % 2 == 0)
            halfway[static_cast<std::size_t>(cell)] = hard.solution[static_cast<std::size_t>(cell)];
    return {
        {"EmptyGrid", "", Dots(), "", NOTHING_TO_RATE_MESSAGE},
        {"OneClue", WithDigits(Dots(), {{40, '5'}}), Dots(), "",
         "The clues allow more than one solution, so the puzzle has no rating."},
        {"CluesWithoutASolution", std::string("12345678.........9") + std::string(63, '.'), Dots(), "",
         "The clues have no solution, so the puzzle has no rating."},
        {"ClashingClues", WithDigits(Dots(), {{0, '4'}, {8, '4'}}), Dots(), "",
         "The clues have no solution, so the puzzle has no rating."},
        {"EveryCellAClue", easy.solution, Dots(), "", "The puzzle is solved already: it takes no step."},
        {"Clues", hard.puzzle, Dots(), hard.puzzle, ""},
        // The puzzle is rated, not how far it has been played, nor a mistake made in it.
        {"CluesWithThePlayersDigits", hard.puzzle, halfway, hard.puzzle, ""},
        {"CluesWithAWrongDigit", hard.puzzle,
         WithDigits(Dots(), {{wrong.cell, static_cast<char>('0' + wrong.digit)}}), hard.puzzle, ""},
        // Without clues, the digits typed in are the puzzle.
        {"TypedByHand", "", easy.puzzle, easy.puzzle, ""},
        {"TypedByHandSeveralSolutions", "", WithDigits(Dots(), {{3, '5'}, {70, '2'}}), "",
         "The clues allow more than one solution, so the puzzle has no rating."},
    };
}

class RateSays : public testing::TestWithParam<RateCase> {};

TEST_P(RateSays, WhatTheCluesGive)
{
    const RateCase& test = GetParam();
    FixedClock clock{kSecond};
    Game game(clock);
    if (!test.clues.empty())
        game.StartPuzzle(CluesFromText(test.clues));
    TypeGrid(game, test.typed);
    const std::string said = RatingMessage(game.Cells());
    if (test.ratedAs.empty()) {
        EXPECT_EQ(said, test.said);
        return;
    }
    EXPECT_EQ(said, RatingText(RatePuzzle(GridFromText(test.ratedAs))));
    const std::regex rated(
        R"(Rated \d+\.\d \((Easy|Medium|Hard|Expert|Extreme)\): its hardest step is .+; \d+ steps?\.)");
    EXPECT_TRUE(std::regex_match(said, rated)) << said;
}

INSTANTIATE_TEST_SUITE_P(Grids, RateSays, testing::ValuesIn(RateCases()),
                         [](const auto& test) { return test.param.name; });

// --- Rate This Puzzle in the session ---

// A window whose work aside waits until the test lets it finish, as a thread of its own would.
class WindowWithAThread final : public WindowCommands {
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
    void RunAside(const std::string& waiting, std::function<std::string()> work,
                  std::function<void(const std::string&)> done) override
    {
        waitingSaid.push_back(waiting);
        aside.emplace_back(std::move(work), std::move(done));
    }
    // Lets the work asked for nth finish, and answers.
    void Finish(std::size_t nth) { aside.at(nth).second(aside.at(nth).first()); }

    std::vector<std::string> waitingSaid;
    std::vector<std::pair<std::function<std::string()>, std::function<void(const std::string&)>>> aside;
};

class RateInTheSession : public testing::Test {
protected:
    void SetUp() override { session.SetWindow(&window); }
    void TearDown() override { session.SetWindow(nullptr); }

    void Start(const std::string& clues)
    {
        session.Apply("Setup", [&](Game& game) {
            game.StartPuzzle(CluesFromText(clues), 3);
            return true;
        });
    }
    std::string Rating() const { return RatingMessage(session.GameNow().Cells()); }

    FixedClock clock{kSecond};
    FakeDesktop desktop;
    WindowWithAThread window;
    PlaySession session{clock, clock, desktop};
    const StoredPuzzle hard = GradedPuzzles().back();
};

// Rate changes nothing but the status line: no cell, no undo step, no move to save or keep,
// and Explain's presses go on where they were.
TEST_F(RateInTheSession, ChangesNothingButTheStatusLine)
{
    Start(hard.puzzle);
    const int open = static_cast<int>(hard.puzzle.find('.'));
    session.Type(open, hard.solution[static_cast<std::size_t>(open)] - '0');
    session.ToggleMark(static_cast<int>(hard.puzzle.find('.', static_cast<std::size_t>(open) + 1)), 4);
    session.Run(CMD_EXPLAIN);
    const GameCells cells = session.GameNow().Cells();
    const KeptGame kept = session.ToKeep();
    const bool unsaved = session.HasUnsavedMoves();
    const ExplainState explain = session.Explain();
    ASSERT_EQ(explain.presses, 1);

    RecordingObserver observer(session);
    const SessionStep step = session.Run(CMD_RATE_PUZZLE);
    EXPECT_TRUE(step.Empty());
    EXPECT_EQ(window.waitingSaid, std::vector<std::string>{RATING_MESSAGE});
    EXPECT_TRUE(observer.events.empty()) << "the rating is said when it comes";
    window.Finish(0);

    EXPECT_EQ(observer.events, std::vector<std::string>{"status " + Rating()});
    EXPECT_EQ(session.GameNow().Status(), Rating());
    EXPECT_EQ(session.GameNow().Cells(), cells);
    EXPECT_EQ(session.ToKeep(), kept);
    EXPECT_EQ(session.HasUnsavedMoves(), unsaved);
    EXPECT_EQ(session.Explain().presses, explain.presses);
    EXPECT_EQ(session.Explain().explanation.first, explain.explanation.first);
    // The next press is Explain's second.
    session.Run(CMD_EXPLAIN);
    EXPECT_EQ(session.Explain().presses, 2);
}

// A rating that comes after a new puzzle, or after a later Rate, is not said; one that comes
// after the player typed is, the puzzle being the same.
TEST_F(RateInTheSession, OnlyTheLastRatingOfThePuzzleShownIsSaid)
{
    Start(hard.puzzle);
    session.Run(CMD_RATE_PUZZLE);
    session.Run(CMD_NEW_EASY);
    const std::string newGame = session.GameNow().Status();
    window.Finish(0);
    EXPECT_EQ(session.GameNow().Status(), newGame);

    session.Run(CMD_RATE_PUZZLE);
    session.Run(CMD_RATE_PUZZLE);
    window.Finish(1);
    EXPECT_EQ(session.GameNow().Status(), newGame);
    window.Finish(2);
    EXPECT_EQ(session.GameNow().Status(), Rating());

    session.Run(CMD_RATE_PUZZLE);
    const int open = static_cast<int>(Shown(session.GameNow()).find('.'));
    session.Type(open, 1);
    EXPECT_NE(session.GameNow().Status(), Rating());
    window.Finish(3);
    EXPECT_EQ(session.GameNow().Status(), Rating());
}

TEST_F(RateInTheSession, AnEmptyGridIsSaidAtOnce)
{
    RecordingObserver observer(session);
    EXPECT_TRUE(session.Run(CMD_RATE_PUZZLE).Empty());
    EXPECT_TRUE(window.aside.empty());
    EXPECT_EQ(observer.events, std::vector<std::string>{std::string("status ") + NOTHING_TO_RATE_MESSAGE});
}

// --- Extreme and practice puzzles ---

class NewPuzzles : public testing::Test {
protected:
    void SetUp() override { session.SetRecord(&record); }

    FixedClock clock{kSecond};
    FakeDesktop desktop;
    PlaySession session{clock, clock, desktop};
    PlayRecord record;
};

// Extreme stands after Expert, says what every grade says, is counted as Extreme, and is
// what Ctrl+N makes next.
TEST_F(NewPuzzles, ExtremeAsEveryGradeAndAgainByNewGame)
{
    for (const int command : {CMD_NEW_EXTREME, CMD_NEW_GAME}) {
        const SessionStep step = session.Run(command);
        EXPECT_TRUE(step.startsNewGame) << command;
        const Game& game = session.GameNow();
        const CellGrid clues = GridOfClues(game.Cells());
        int count = 0;
        for (const CellState& state : game.Cells())
            count += state.origin == Origin::Clue ? 1 : 0;
        EXPECT_EQ(game.Status(), NewGameMessage(count)) << command;
        EXPECT_EQ(game.PuzzleGrade(), static_cast<int>(Grade::Extreme)) << command;
        ASSERT_EQ(CountCompletions(clues, 2), 1) << command;
        EXPECT_EQ(GradePuzzle(clues).grade, Grade::Extreme) << GridText(clues);
        clock.seconds += 1;
    }
    EXPECT_EQ(record.kinds[static_cast<std::size_t>(Grade::Extreme)].started, 2);
    const auto expert = std::find_if(CommandTable().begin(), CommandTable().end(),
                                     [](const Command& row) { return row.id == CMD_NEW_EXPERT; });
    ASSERT_NE(expert, CommandTable().end());
    EXPECT_EQ((expert + 1)->id, CMD_NEW_EXTREME);
}

// The practice rows of the table: one for each technique from pointing on, in the library's
// order, each named as the technique is.
TEST(PracticeMenu, EveryTechniqueFromPointingInTheLibrarysOrder)
{
    std::vector<Technique> listed;
    for (const Command& row : CommandTable()) {
        if (row.id < CMD_PRACTICE_BASE || row.id >= CMD_PRACTICE_BASE + TECHNIQUE_COUNT)
            continue;
        const auto technique = static_cast<Technique>(row.parameter);
        EXPECT_EQ(row.id, PracticeCommand(technique));
        std::string shown(row.text);
        std::erase(shown, '&');
        std::string name = TechniqueName(technique);
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        EXPECT_EQ(shown, name);
        EXPECT_TRUE(row.startsNewGame) << name;
        listed.push_back(technique);
    }
    std::vector<Technique> expected;
    for (int technique = 0; technique < TECHNIQUE_COUNT; ++technique)
        if (CanPractise(static_cast<Technique>(technique)))
            expected.push_back(static_cast<Technique>(technique));
    EXPECT_EQ(listed, expected);
}

// Every practice puzzle as the menu starts it: one solution, its candidates filled in, a path
// that takes its technique and nothing harder, the status naming it; a new game counted as
// Other, which one undo takes back whole.
TEST_F(NewPuzzles, PracticeStartsWithItsCandidatesAndTakesItsTechnique)
{
    session.Run(CMD_NEW_EASY);
    for (int value = static_cast<int>(Technique::Pointing); value < TECHNIQUE_COUNT; ++value) {
        const auto technique = static_cast<Technique>(value);
        const std::string name = TechniqueName(technique);
        const GameCells before = session.GameNow().Cells();
        SessionStep step = session.Run(PracticeCommand(technique));
        EXPECT_TRUE(step.startsNewGame) << name;
        EXPECT_EQ(step.name, "New Puzzle") << name;
        const Game& game = session.GameNow();
        EXPECT_EQ(game.Status(), PracticeMessage(technique));
        EXPECT_NE(game.Status().find(name), std::string::npos) << game.Status();
        EXPECT_EQ(game.PuzzleGrade(), 0) << name;
        EXPECT_TRUE(game.Timed()) << name;
        const CellGrid clues = GridOfClues(game.Cells());
        ASSERT_EQ(CountCompletions(clues, 2), 1) << name;
        const std::array<DigitSet, CELL_COUNT> candidates = FillInPencilMarks(clues);
        for (int cell = 0; cell < CELL_COUNT; ++cell) {
            const CellState& state = game.Cell(cell);
            if (state.origin == Origin::Clue)
                continue;
            EXPECT_EQ(state.digit, 0) << name << " cell " << cell;
            EXPECT_EQ(state.marks, candidates[static_cast<std::size_t>(cell)]) << name << " cell " << cell;
            EXPECT_NE(state.marks, 0) << name << " cell " << cell;
        }
        std::vector<Technique> path;
        ASSERT_TRUE(GradePuzzle(clues, &path).solved) << name;
        EXPECT_NE(std::find(path.begin(), path.end(), technique), path.end())
            << name << ' ' << GridText(clues);
        EXPECT_LE(*std::max_element(path.begin(), path.end()), technique) << name << ' ' << GridText(clues);

        // Undone, the game before it comes back whole; done again, the puzzle with its marks.
        const GameCells practice = game.Cells();
        session.Exchange(step);
        EXPECT_EQ(session.GameNow().Cells(), before) << name;
        session.Exchange(step);
        EXPECT_EQ(session.GameNow().Cells(), practice) << name;
        clock.seconds += 1;
    }
    const int practised = TECHNIQUE_COUNT - static_cast<int>(Technique::Pointing);
    EXPECT_EQ(record.kinds[0].started, practised);
    // Ctrl+N goes on with the last grade chosen, not with practice.
    session.Run(CMD_NEW_GAME);
    EXPECT_EQ(session.GameNow().PuzzleGrade(), static_cast<int>(Grade::Easy));
}

// The same second gives the same practice puzzle, another second another one.
TEST_F(NewPuzzles, PracticeIsTheSameForTheSameSecond)
{
    const int command = PracticeCommand(Technique::XWing);
    session.Run(command);
    const GameCells first = session.GameNow().Cells();
    session.Run(command);
    EXPECT_EQ(session.GameNow().Cells(), first);
    clock.seconds += 1;
    session.Run(command);
    EXPECT_NE(session.GameNow().Cells(), first);
}

} // namespace
