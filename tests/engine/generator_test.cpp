// generator_test.cpp: New Puzzle with a fixed clock.
#include <gtest/gtest.h>

#include <string>

#include "commands.h"
#include "count_generator.h"
#include "game_support.h"
#include "grid_text.h"
#include "reference_search.h"
#include "solver.h"

namespace {

// Runs GeneratePuzzle on games whose clock stands still, so the puzzle depends on the second and
// the count alone. A test fixes the second, generates into a Game, then reads the cells back one
// by one or as the 81-character text from Shown, with '.' for a hidden cell. That text is compared
// with the solution MakeRevealedPuzzle rebuilds from the same second, with another game's text, or
// with a recorded one. One test leaves the game out and checks the solver against a plain search.
// The last test covers counts that are refused and must leave the game as it was.
constexpr std::int64_t kSomeSecond = 1766052000;

// The parameter is the number of cells to reveal.
class NewPuzzle : public testing::TestWithParam<int> {};

TEST_P(NewPuzzle, RevealsCountCellsOfOneSolution)
{
    const int count = GetParam();
    // 4102444800 is above the signed 32-bit limit of 2147483647 but below 4294967296, so the cast
    // to std::uint32_t further down keeps its value.
    for (const std::int64_t second :
         {kSomeSecond, kSomeSecond + 1, std::int64_t{0}, std::int64_t{4102444800}}) {
        const FixedClock clock(second);
        Game game(clock);
        TypeGrid(game, FIRST_SOLUTION); // the player's digits must all go
        game.ToggleMark(80, 3);

        // ASSERT leaves the whole test on failure, since the checks below would otherwise read the
        // grid typed above.
        ASSERT_TRUE(GeneratePuzzle(game, clock, count));
        EXPECT_EQ(game.Status(), NewGameMessage(count));

        // Every shown digit is one of the hidden solution's cells, a clue of the new puzzle.
        const CellGrid grid = MakeRevealedPuzzle(static_cast<std::uint32_t>(second), count).solution;
        EXPECT_TRUE(IsGridValid(grid));
        EXPECT_TRUE(IsGridComplete(grid));
        // Counted from the game's cells, so a cell drawn twice counts once and would leave the
        // total short. With a count of 0 the loop compares no digits and only this total speaks.
        int revealed = 0;
        for (int cell = 0; cell < CELL_COUNT; ++cell) {
            const CellState& state = game.Cell(cell);
            EXPECT_EQ(state.marks, 0);
            if (state.digit == 0)
                continue;
            ++revealed;
            // Cells run row by row: cell 40 is row 4, column 4, counted from 0.
            EXPECT_EQ(state.digit, grid.values[cell / 9][cell % 9]);
            EXPECT_EQ(state.origin, Origin::Clue);
        }
        EXPECT_EQ(revealed, count);
        const std::string shown = Shown(game);
        // Cells 0, 40 and 80 hold the seed digits. They are givens of the hidden solution, as
        // checked below, yet must not be shown, which leaves 81 - 3 = 78 cells to reveal.
        EXPECT_EQ(shown[0], '.');
        EXPECT_EQ(shown[40], '.');
        EXPECT_EQ(shown[80], '.');
        EXPECT_EQ(grid.given[0][0], 1);
        EXPECT_EQ(grid.given[4][4], 1);
        EXPECT_EQ(grid.given[8][8], 1);
        EXPECT_TRUE(game.Timed());
        // Exactly 0, because the fixed clock does not advance between the start of the game and
        // this call.
        EXPECT_EQ(game.PlayedSeconds(), 0);
    }
}

// Steps of nine, then both ends of the accepted range: 0 shows nothing and 78 shows all but the
// three seed cells.
INSTANTIATE_TEST_SUITE_P(Counts, NewPuzzle, testing::Values(9, 18, 27, 36, 45, 0, 78));

TEST(GeneratePuzzle, SameSecondGivesSamePuzzle)
{
    const FixedClock clock(kSomeSecond);
    Game first(clock);
    Game second(clock);
    ASSERT_TRUE(GeneratePuzzle(first, clock, 27));
    ASSERT_TRUE(GeneratePuzzle(second, clock, 27));
    EXPECT_EQ(Shown(first), Shown(second));

    // This game is built on the first clock and only the call gets the later one, so the texts
    // differ only if the seed comes from the clock passed to GeneratePuzzle.
    Game later(clock);
    ASSERT_TRUE(GeneratePuzzle(later, FixedClock(kSomeSecond + 1), 27));
    EXPECT_NE(Shown(later), Shown(first));
}

TEST(GeneratePuzzle, FirstRevealedCellFollowsTheSeedDigits)
{
    // Seeding and reveal in the same second start the same sequence, so the first reveal
    // draws row d1 - 1, column d2 - 1 of the digits seeded at (0,0) and (4,4).
    for (std::int64_t second = kSomeSecond; second < kSomeSecond + 20; ++second) {
        const FixedClock clock(second);
        Game game(clock);
        // With one cell revealed, the first character that is not '.' is the first draw. If
        // nothing were shown, the search would give npos and the check would fail.
        ASSERT_TRUE(GeneratePuzzle(game, clock, 1));
        const CellGrid grid = MakeRevealedPuzzle(static_cast<std::uint32_t>(second), 1).solution;
        const int d1 = grid.values[0][0];
        const int d2 = grid.values[4][4];
        // Digits 3 and 5 give (3 - 1) * 9 + 5 - 1 = 22, which is row 2, column 4. Digits 5 and 5
        // would point at seed cell 40, which stays hidden, so the seconds tested must not lead to
        // a seed cell.
        EXPECT_EQ(Shown(game).find_first_not_of('.'), static_cast<std::size_t>((d1 - 1) * 9 + d2 - 1))
            << second;
    }
}

TEST(GeneratePuzzle, EverySeedTripleCompletesToThePlainSearchsSmallest)
{
    // The hidden solution is the row-major smallest completion of the three seed digits, so a
    // given second gives the same puzzle whatever search finds that completion.
    for (int d1 = 1; d1 <= 9; ++d1) {
        for (int d2 = 1; d2 <= 9; ++d2) {
            for (int d3 = 1; d3 <= 9; ++d3) {
                // The three seed cells share no row, column or box, so all 9 * 9 * 9 = 729 triples
                // are legal, even three equal digits.
                std::string seeds(EMPTY_GRID);
                seeds[0] = static_cast<char>('0' + d1);
                seeds[40] = static_cast<char>('0' + d2);
                seeds[80] = static_cast<char>('0' + d3);
                CellGrid grid = GridFromText(seeds);
                // SolveGrid fills the grid in place, and the next line reads the completion from
                // it.
                ASSERT_TRUE(SolveGrid(grid)) << seeds;
                EXPECT_EQ(GridText(grid), reference::SmallestCompletion(seeds)) << seeds;
            }
        }
    }
}

// One recorded result: the clock second, the count asked for and the text Shown must give.
struct GoldenPuzzle {
    std::int64_t second;
    int count;
    const char* shown;
};

// What New Puzzle showed for these seconds in release 1.0, before the search changed.
constexpr GoldenPuzzle kReleasedPuzzles[] = {
    {0, 9, "...4.................1......1.....9........1.................7...5.7........3...."},
    {0, 18, ".2.4.......6.........1....6.1.....9........1.5...............7.845.7..31....3..4."},
    {0, 27, ".2.4...8.456...1.37..1....6.1....89........1.5......6........7.845.72.31....3..4."},
    {0, 36, ".2.4...8.456...1.37..1.34.621....897..7....1.5..2...6.6......7.845.72.31.7..31.4."},
    {0, 45, ".2.4.6.8.4567..1.37.91.345621....897..7..8.1.5..2...6.6...94572845.72.31.7..31.4."},
    {1766052000, 9, ".......................3.................82..6.8....4...............4.12........."},
    {1766052000, 18, "....5.......7.....7....3...1.........4.9.82..6.8....4..........8....4.129.4......"},
    {1766052000, 27, "....5.....5.7...2.7..1.3...1......9..4.9.82..6.8....4..........8..374.129.4..236."},
    {1766052000, 36, "....5.....567...2378.123.561.3....9..4.9.82..698....4.......8..8..374.129.4..236."},
    {1766052000, 45, "..2.5.....567...2378.123.56123.47.9..479.82..698....4..3....87.865374.129.4..236."},
    {1766052001, 9, ".1.....89..................123..............................6.........3....8....."},
    {1766052001, 18, ".12.5..89.......4..........123....9...........9.2.7.....4...6.8.......3....8....."},
    {1766052001, 27, ".12.5..89.......4...91....612346..97..........9.2.7.....4...6.8..5.4..3....8..5.."},
    {1766052001, 36, ".1235..89...7.9.4...91..3.612346..97.4........9.2.7..5..4.9.6.8..5.4..3...18.35.."},
    {1766052001, 45, ".1235..89.5.7.9142.891..3.612346..97.4.9......9.2.7.15..4.9.678..5.4..31.618.35.."},
    {1800000000, 9, "............7.......9..53...........4.....2.3.....3.........................6...."},
    {1800000000, 18, "......7.....7.......9..53...2.......4..6..2.36....3.....5..........31.......62.3."},
    {1800000000, 27, "......7..3.67....2789..53...2.......4..6.82.36....3.....5.7..61....31.......62.3."},
    {1800000000, 36, "...34.7..3.67....2789..53...2..57...4..6.82.36....35.4..5.74.61..4.31...8...62.3."},
    {1800000000, 45, "...34.7.93.678...2789..53...2..57...4..6.82136....35.4.35.74.619.4.318278...6243."},
    {4102444800, 9, ".........3......2....12..............5..........2.6..................53.........."},
    {4102444800, 18, ".........3......29...12.345..........5...1.7....236.......8..1.......53.........."},
    {4102444800, 27, "........73...7..2967.12.34512.....9..5...1.7....236.....7.8..1.......53....9....."},
    {4102444800, 36, "......6.734..78.2967812.345123....9..5...127...9236.....7.83.1....7..53....9....."},
    {4102444800, 45, ".1.3..6.7345.7812967812.345123....9..5...127...9236....67.8391....7..532...91..6."},
};

// Low counts pin the first cells drawn, while 45 exposes more of the solution's digits. For second
// 0, the nine cells of the first row also appear among the eighteen of the next.
TEST(GeneratePuzzle, SameSecondGivesTheSamePuzzleAsBefore)
{
    for (const GoldenPuzzle& golden : kReleasedPuzzles) {
        const FixedClock clock(golden.second);
        Game game(clock);
        ASSERT_TRUE(GeneratePuzzle(game, clock, golden.count));
        EXPECT_EQ(Shown(game), golden.shown) << golden.second << ' ' << golden.count;
    }
}

TEST(GeneratePuzzle, RefusesCountsItCannotReveal)
{
    // 79 is one more than the 78 cells that can be revealed.
    for (const int count : {79, 81, 1000, -1}) {
        const FixedClock clock(kSomeSecond);
        Game game(clock);
        game.Enter(30, 4);
        game.EndStep();
        // Empties the events left by the digit just entered, so that those taken after the refusal
        // can come only from the refused call.
        game.TakeEvents();
        EXPECT_FALSE(GeneratePuzzle(game, clock, count));
        const GameEvents events = game.TakeEvents();
        EXPECT_TRUE(events.cells.none() && !events.status);
        // An empty step means the refused call left nothing to undo, and the digit check below
        // shows that the old grid stayed.
        EXPECT_TRUE(game.EndStep().Empty());
        EXPECT_EQ(game.Digit(30), 4);
    }
}

} // namespace
