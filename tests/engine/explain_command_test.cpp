// explain_command_test.cpp: Explain Next Step on the game: what each press says and does,
// the third press as one undo step, and mistakes named before any technique.
#include <gtest/gtest.h>

#include <string>

#include "explain_command.h"
#include "game_support.h"
#include "puzzle_file.h"

namespace {

constexpr std::int64_t kStart = 1766052000;

// An Expert puzzle (qqwing 1.3.4) and its solution.
constexpr const char* EXPERT =
    "..2....6.39.......8..2..1..1.56.9...6.....2....8..34.........4196......3..3..56.8";
constexpr const char* EXPERT_SOLUTION =
    "472531869391486752856297134145629387639874215728153496587362941964718523213945678";

// The second press names the highlighted cells after the deduction, in reading order.
TEST(ExplainCommand, TheSecondPressNamesTheHighlightedCells)
{
    Explanation told;
    told.second = "In box 4, 9 can go only in row 5, column 3.";
    // CellAt counts rows and columns from 0, so CellAt(4, 2) is row 5, column 3. It stands first
    // in this list but last in the expected text, so the names must be sorted by position.
    told.highlights = {{CellAt(4, 2), "here"}, {CellAt(1, 1), "a 9"}, {CellAt(3, 5), "a 9"}};
    EXPECT_EQ(SecondPressText(told),
              "In box 4, 9 can go only in row 5, column 3.  Highlighted: row 2, column 2; "
              "row 4, column 6 and row 5, column 3.");
    told.highlights.clear();
    EXPECT_EQ(SecondPressText(told), told.second) << "nothing highlighted, nothing named";
}

TEST(ExplainCommand, ThreePressesNameShowAndMakeTheStep)
{
    const FixedClock clock(kStart);
    const StoredPuzzle puzzle = GradedPuzzles().front();
    Game game(clock);
    game.StartPuzzle(CluesFromText(puzzle.puzzle));
    game.EndStep();
    // Carries the press count and the explanation from one press to the next, so the same object
    // has to go into all three calls.
    ExplainState state;

    OnExplainNextStep(game, state);
    // Worked out after the first press from the game's current cells. It matches what that press
    // told only because telling leaves the cells unchanged.
    const Explanation expected = ExplainNextStep(game.Cells());
    ASSERT_EQ(expected.finding, Finding::Step);
    EXPECT_EQ(game.Status(), expected.first);
    EXPECT_EQ(game.StatusKindNow(), StatusKind::DescribesGrid);
    EXPECT_EQ(state.presses, 1);
    EXPECT_TRUE(game.EndStep().Empty()); // telling changes nothing

    OnExplainNextStep(game, state);
    EXPECT_EQ(game.Status(), SecondPressText(expected));
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // status begins with the deduction.
    EXPECT_EQ(game.Status().rfind(expected.second, 0), 0u) << "the deduction comes first";
    EXPECT_EQ(state.presses, 2);
    EXPECT_FALSE(state.explanation.highlights.empty());
    EXPECT_TRUE(game.EndStep().Empty());

    // A copy, taken before the press that changes the game, to compare with after the undo.
    const GameCells before = game.Cells();
    OnExplainNextStep(game, state);
    // The count runs 1, 2 and back to 0, so the press after this one starts on a new step.
    EXPECT_EQ(state.presses, 0);
    EXPECT_EQ(game.Status(), STEP_DONE_MESSAGE);
    GameChange step = game.EndStep();
    ASSERT_FALSE(step.Empty());
    // Whatever it did agrees with the solution: a placed digit is the right one, and no mark
    // of a cell's right digit is gone.
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        const int right = puzzle.solution[static_cast<std::size_t>(cell)] - '0';
        const CellState& now = game.Cell(cell);
        if (now.digit != 0) {
            EXPECT_EQ(now.digit, right) << cell;
        } else if (now.marks != 0) {
            // A set of marks without the right digit would mean the step struck a candidate the
            // solution needs. Cells with no marks at all are passed over, as they claim nothing.
            EXPECT_NE(now.marks & DigitSetOf(right), 0) << cell;
        }
        // Looks only at cells this press filled; the clues were there before and have another
        // origin.
        if (before[static_cast<std::size_t>(cell)].digit == 0 && now.digit != 0) {
            EXPECT_EQ(now.origin, Origin::Help);
        }
    }
    // One step, undone as one.
    game.Exchange(step);
    EXPECT_EQ(game.Cells(), before);
}

TEST(ExplainCommand, AWrongDigitIsNamedHighlightedAndTakenAway)
{
    const FixedClock clock(kStart);
    Game game(clock);
    game.StartPuzzle(CluesFromText(EXPERT));
    game.Enter(0, 7); // row 1, column 1 is 4; a 7 there clashes with nothing
    // With no repeated digit in any row, column or box, the mistake can be found only by comparing
    // with the solution.
    ASSERT_TRUE(game.Clashes().none());
    game.EndStep();
    ExplainState state;

    OnExplainNextStep(game, state);
    EXPECT_EQ(game.Status(), "Row 1, column 1 holds 7, which does not fit the solution.");
    OnExplainNextStep(game, state);
    ASSERT_EQ(state.explanation.highlights.size(), 1u);
    EXPECT_EQ(state.explanation.highlights[0].cell, 0);
    // The third press carries out the correction: the cell becomes empty, and the right digit is
    // not filled in.
    OnExplainNextStep(game, state);
    EXPECT_EQ(game.Digit(0), 0);
    EXPECT_EQ(EXPERT_SOLUTION[0], '4');
}

TEST(ExplainCommand, ApplyingPlacesLikeHintAndTakesThePeersMarks)
{
    const FixedClock clock(kStart);
    Game game(clock);
    // Cell 1 shares a row and a box with cell 0, while cell 80 shares no row, column or box with
    // it. Placing 5 in cell 0 must therefore take the 5 from cell 1, leaving its 6, and keep the 5
    // in cell 80.
    game.ToggleMark(1, 5);
    game.ToggleMark(1, 6);
    game.ToggleMark(0, 5);
    game.ToggleMark(80, 5);
    Explanation placing;
    // Cell 0 is the first cell of the grid here, so a test for "no cell" must not treat 0 as
    // absent.
    placing.placeCell = 0;
    placing.placeDigit = 5;
    ApplyExplanation(game, placing);
    EXPECT_EQ(game.Cell(0), (CellState{5, Origin::Help, 0}));
    EXPECT_EQ(game.Cell(1).marks, DigitSetOf(6));
    EXPECT_EQ(game.Cell(80).marks, DigitSetOf(5));

    Explanation striking;
    // Cell 40 has no marks yet. The set marks 1, 2 and 3 must be written before 2 is struck, which
    // leaves 1 and 3; in the other order the 2 would stay.
    striking.setMarks = {{40, static_cast<DigitSet>(DigitSetOf(1) | DigitSetOf(2) | DigitSetOf(3))}};
    striking.removeMarks = {{40, DigitSetOf(2)}};
    striking.clearCell = 0;
    ApplyExplanation(game, striking);
    EXPECT_EQ(game.Cell(40).marks, DigitSetOf(1) | DigitSetOf(3));
    EXPECT_EQ(game.Digit(0), 0);
}

TEST(ExplainCommand, WithNothingToShowTheNextPressLooksAgain)
{
    const FixedClock clock(kStart);
    Game game(clock);
    game.StartPuzzle(CluesFromText(EXPERT_SOLUTION));
    ExplainState state;
    OnExplainNextStep(game, state);
    EXPECT_EQ(game.Status(), "The puzzle is solved.  There is no next step.");
    // The count stays at 0 instead of going to 1, so the next press is again a first press and
    // examines the grid afresh.
    EXPECT_EQ(state.presses, 0);
}

TEST(ExplainCommand, AClashOfCluesIsShownThenLookedForAgain)
{
    const FixedClock clock(kStart);
    Game game(clock);
    std::string clues(81, '.');
    // Cells 0 and 8 are the two ends of row 1, so the 3s clash. Both are clues, so unlike a wrong
    // digit of the player's they stay in the grid, as the last check confirms.
    clues[0] = '3';
    clues[8] = '3';
    game.StartPuzzle(CluesFromText(clues));
    ExplainState state;
    OnExplainNextStep(game, state);
    const std::string first = game.Status();
    OnExplainNextStep(game, state);
    EXPECT_EQ(state.presses, 2);
    EXPECT_FALSE(state.explanation.highlights.empty()); // shown, though there is nothing to do
    OnExplainNextStep(game, state);                     // looks again, as a first press
    EXPECT_EQ(game.Status(), first);
    EXPECT_EQ(Shown(game), clues);
}

TEST(ExplainCommand, AStepThatFinishesThePuzzleSaysItIsSolved)
{
    const FixedClock clock(kStart);
    Game game(clock);
    std::string almost(EXPERT_SOLUTION);
    // Only row 5, column 5 is left open, so the step to explain can only be its 7.
    almost[40] = '.';
    game.StartPuzzle(CluesFromText(almost));
    ExplainState state;
    // Name, show, make: the third press fills the last cell, and the solved message takes the
    // place of the usual one for a finished step.
    for (int press = 0; press < 3; ++press)
        OnExplainNextStep(game, state);
    EXPECT_EQ(Shown(game), EXPERT_SOLUTION);
    EXPECT_EQ(game.Status(), "The puzzle is solved.  There is no next step.");
    // The next change replaces it.
    game.Enter(40, 0);
    EXPECT_EQ(game.Status(), "1 cell left.");
}

} // namespace
