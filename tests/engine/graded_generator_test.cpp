// graded_generator_test.cpp: New Puzzle by grade with fixed clocks: one solution, symmetric
// clues, the grade asked for, a varied solution, and the same puzzle for the same second.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>

#include "commands.h"
#include "game_support.h"
#include "graded_generator.h"
#include "grid_text.h"
#include "reference_search.h"

namespace {

// Checks graded puzzles made from fixed seconds in three ways: by their properties, by what a Game
// shows after the command, and against recorded texts. The random source is seeded afresh before
// MakeGradedPuzzle, because the puzzle depends on where the random sequence starts. CluesText
// writes a digit only where the given flag is set and '.' elsewhere, row by row. Its text can
// therefore be compared index by index with the full solution from GridText.
std::string CluesText(const CellGrid& puzzle)
{
    std::string text;
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        text += puzzle.given[cell / 9][cell % 9] ? static_cast<char>('0' + puzzle.values[cell / 9][cell % 9])
                                                 : '.';
    return text;
}

// The parameter is the grade asked for, so each grade passes or fails as a test of its own.
class GradedPuzzles : public testing::TestWithParam<Grade> {};

// Makes eight puzzles of one grade from consecutive seconds. The clues are checked from their
// text, by a second grading and by a separate search, so the test does not rest on what the
// generator reports about its own work.
TEST_P(GradedPuzzles, UniqueSymmetricGradedAndVaried)
{
    const Grade grade = GetParam();
    // A set drops equal texts, so a size of 8 after the loop means that no solution came up twice.
    std::set<std::string> solutions;
    for (std::uint32_t second = 1766052000; second < 1766052008; ++second) {
        // A new source for each second. Carrying one on through the loop would tie a puzzle to
        // those made before it.
        RandomSource random;
        SeedRandom(random, second);
        const GradedPuzzle made = MakeGradedPuzzle(random, grade);
        const std::string clues = CluesText(made.puzzle);
        // Adds the clue text to the message of any check that fails in this round, so the puzzle
        // can be graded or solved again by hand.
        SCOPED_TRACE(clues);
        EXPECT_EQ(made.grade, grade);
        // The check above reads the grade the generator reports; this one grades the finished
        // clues again.
        EXPECT_EQ(GradePuzzle(made.puzzle).grade, grade);
        // The limit of 2 is enough to tell one solution from several: 0 would mean the clues
        // contradict each other, and 2 that the puzzle is ambiguous.
        EXPECT_EQ(reference::CountCompletionsTightestFirst(clues, 2), 1);
        for (int cell = 0; cell < CELL_COUNT; ++cell) {
            // The mirror is a half turn about the centre: cell 10, at row 1, column 1, pairs with
            // cell 70, at row 7, column 7, and cell 40 with itself. Only the presence of a clue
            // must match, not its digit.
            EXPECT_EQ(clues[static_cast<std::size_t>(cell)] == '.',
                      clues[static_cast<std::size_t>(80 - cell)] == '.')
                << "cell " << cell << " and its mirror";
            if (clues[static_cast<std::size_t>(cell)] != '.') {
                // A clue must be the solution's digit at the same index, which ties the puzzle and
                // the solution together as parts of one result.
                EXPECT_EQ(clues[static_cast<std::size_t>(cell)],
                          GridText(made.solution)[static_cast<std::size_t>(cell)]);
            }
        }
        EXPECT_TRUE(IsGridValid(made.solution) && IsGridComplete(made.solution));
        // The reported number of clues must agree with the digits really present in the text.
        EXPECT_EQ(made.clues, static_cast<int>(std::count_if(clues.begin(), clues.end(),
                                                             [](char c) { return c != '.'; })));
        solutions.insert(GridText(made.solution));
    }
    // Drawn at random, not the smallest completion of a few seeds: no two alike, and none
    // starting with the smallest first row.
    EXPECT_EQ(solutions.size(), 8u);
    // A search that tries digits in rising order from a few seeds tends to begin with this row, so
    // its presence would suggest that the random draws had no effect.
    for (const std::string& solution : solutions)
        EXPECT_NE(solution.substr(0, 9), "123456789");
}

// Gives GoogleTest a readable suffix for the test name. Such names may hold only letters, digits
// and underscores, and must differ within a suite.
std::string GradeName(const testing::TestParamInfo<Grade>& info)
{
    // Read at the enum's own number, so the order must follow Grade. The empty string fills index
    // 0.
    static const char* const names[] = {"", "Easy", "Medium", "Hard", "Expert", "Extreme"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Grades, GradedPuzzles,
                         testing::Values(Grade::Easy, Grade::Medium, Grade::Hard, Grade::Expert,
                                         Grade::Extreme),
                         GradeName);

// Generates into three games and compares what they show with a puzzle made directly from the same
// clock. One game starts with a full grid and another empty, so equal texts also show that the old
// contents have no influence.
TEST(GenerateGradedPuzzle, SameSecondSamePuzzleShownAsClues)
{
    for (const Grade grade : {Grade::Easy, Grade::Expert, Grade::Extreme}) {
        const FixedClock clock(1766052000);
        Game first(clock);
        Game again(clock);
        Game later(clock);
        TypeGrid(first, FIRST_SOLUTION); // the player's digits all go
        GenerateGradedPuzzle(first, clock, grade);
        // The puzzle shown is the generator's for that second, its one solution kept by it.
        RandomSource random;
        // Must come before MakeGradedPuzzle: only a fresh source seeded from the same clock
        // repeats the draws that the command made.
        SeedFromClock(random, clock);
        // Joins the two grids the generator returns: digits from the solution, given flags from
        // the puzzle. Doing it in a lambda lets the result be const.
        const CellGrid kept = [&] {
            const GradedPuzzle made = MakeGradedPuzzle(random, grade);
            CellGrid solution = made.solution;
            for (int cell = 0; cell < CELL_COUNT; ++cell)
                solution.given[cell / 9][cell % 9] = made.puzzle.given[cell / 9][cell % 9];
            return solution;
        }();
        GenerateGradedPuzzle(again, clock, grade);
        // The game was built on the first clock, but the command gets one a second later. A
        // different puzzle therefore shows that the seed is taken from the clock passed in.
        GenerateGradedPuzzle(later, FixedClock(1766052001), grade);
        EXPECT_EQ(Shown(first), Shown(again));
        EXPECT_NE(Shown(first), Shown(later));

        const std::string shown = Shown(first);
        // The number of clues is not chosen by the caller here, so it is counted from the shown
        // text to build the expected status message.
        const int clues =
            static_cast<int>(std::count_if(shown.begin(), shown.end(), [](char c) { return c != '.'; }));
        EXPECT_EQ(first.Status(), NewGameMessage(clues));
        // The solution, with the clues as its givens.
        EXPECT_TRUE(IsGridComplete(kept) && IsGridValid(kept));
        // Compares the game with the rebuilt grid in both directions: a shown cell must be a given
        // with the solution's digit, and a hidden one must not be a given.
        for (int cell = 0; cell < CELL_COUNT; ++cell) {
            const bool clue = shown[static_cast<std::size_t>(cell)] != '.';
            EXPECT_EQ(kept.given[cell / 9][cell % 9], clue ? 1 : 0);
            // Clue and Empty are the only origins accepted, so a digit of the player's left over
            // from before would fail here even if it happened to be right.
            EXPECT_EQ(first.Cell(cell).origin, clue ? Origin::Clue : Origin::Empty);
            if (clue) {
                EXPECT_EQ(shown[static_cast<std::size_t>(cell)],
                          static_cast<char>('0' + kept.values[cell / 9][cell % 9]));
            }
        }
    }
}

// Puzzles made before the solver's search was rewritten, for clock seconds a month apart:
// New Puzzle must keep giving exactly these, since the random source is drawn from at every
// step of the search that makes the solution grid.
struct GoldenPuzzle {
    // Grade and second together are the whole input of a recorded puzzle; the two texts below are
    // its expected output.
    Grade grade;
    std::uint32_t second;
    // In the form CluesText writes: 81 characters with '.' for a cell without a clue.
    const char* clues;
    const char* solution;
};

// GoogleTest finds this by argument type and uses it in failure messages. Without it, the struct
// would be printed as raw bytes.
void PrintTo(const GoldenPuzzle& golden, std::ostream* out) { *out << golden.second; }

// Joins grade and second, as in "Easy_1767225600". Both parts are needed because the grades share
// their seconds, and no two rows may have the same pair.
std::string GoldenName(const testing::TestParamInfo<GoldenPuzzle>& info)
{
    // GradeName expects a parameter record that holds a Grade, so one is built from this row's
    // grade and index.
    return GradeName(testing::TestParamInfo<Grade>(info.param.grade, info.index)) + "_" +
           std::to_string(info.param.second);
}

class GoldenPuzzles : public testing::TestWithParam<GoldenPuzzle> {};

// Uses neither a Game nor a clock, so a mismatch comes from the generator or the random source and
// not from how the puzzle is put on the board.
TEST_P(GoldenPuzzles, SameSecondGivesTheSamePuzzleAsBefore)
{
    RandomSource random;
    // The seed is set once and the source is then used only by MakeGradedPuzzle. One extra draw in
    // between would shift the sequence and change the puzzle.
    SeedRandom(random, GetParam().second);
    const GradedPuzzle made = MakeGradedPuzzle(random, GetParam().grade);
    // If the clues differ while the solution below still matches, the change lies in how clues are
    // chosen and not in the grid they come from.
    EXPECT_EQ(CluesText(made.puzzle), GetParam().clues);
    EXPECT_EQ(GridText(made.solution), GetParam().solution);
}

// The same six seconds are recorded for Easy, Medium, Hard and Expert, and one second gives a
// different solution for each of these grades. The rows also show the half-turn symmetry: the
// first has a clue at cell 1, the 2, and one at its mirror, cell 79, the 6.
INSTANTIATE_TEST_SUITE_P(
    Seconds, GoldenPuzzles,
    testing::Values(
        GoldenPuzzle{Grade::Easy, 1767225600u,
                     ".2..8.3..6.75....15....2..62....9.48.........79.8....58..6....29....85.7..1.9..6.",
                     "129786354687543921534912786215379648348165279796824135873651492962438517451297863"},
        GoldenPuzzle{Grade::Easy, 1767661207u,
                     ".3.4.......527.....8731..2..7......6128...7396......1..6..5127.....439.......2.5.",
                     "236495187415278693987316425573129846128564739649837512364951278852743961791682354"},
        GoldenPuzzle{Grade::Easy, 1768096814u,
                     "....3.6.....48.735......241.6.5......971.385......4.6.482......715.48.....9.2....",
                     "541237689926481735378659241864592173297163854153874962482316597715948326639725418"},
        GoldenPuzzle{Grade::Easy, 1768532421u,
                     ".9.2...4.........128.1..7.9.25..8....4.5.6.7....3..58.8.7..4.125.........6...1.3.",
                     "791265348453987621286143759325478196148596273679312584837654912512839467964721835"},
        GoldenPuzzle{Grade::Easy, 1768968028u,
                     "...8..2..7.83..1.5.2...4...1.4....3.28..1..74.5....8.2...4...5.8.9..63.1..5..8...",
                     "431875296798362145526194783164287539283519674957643812672431958849756321315928467"},
        GoldenPuzzle{Grade::Easy, 1769403635u,
                     ".5....2..63...5..1..7..3.....1.54.6...4.1.8...8.69.7.....2..5..2..4...38..6....4.",
                     "459168273632745981817923456721854369964317825583692714148236597295471638376589142"},
        GoldenPuzzle{Grade::Medium, 1767225600u,
                     "..4......2..9....4.386.12....6..2...92..5..81...8..7....91.837.5....3..8......9..",
                     "694285137251937864738641259186472593927356481345819726469128375512793648873564912"},
        GoldenPuzzle{Grade::Medium, 1767661207u,
                     "..26....87.8..9..5....5.67...5..7...2.9.8.4.6...4..7...97.6....1..7..5.38....19..",
                     "452673198768219345913854672645937281279185436381426759597362814124798563836541927"},
        GoldenPuzzle{Grade::Medium, 1768096814u,
                     ".....94.7..5.73.82...8.....8......1...19573...6......5.....5...72.63.5..5.64.....",
                     "182569437495173682673824951857346219241957368369218745934785126728631594516492873"},
        GoldenPuzzle{Grade::Medium, 1768532421u,
                     "1..473.2.3.2.....4.7.2..3......5..4..59...81..1..2......7..6.9.9.....6.1.4.895..7",
                     "196473528382569174574281369268157943759634812413928756827316495935742681641895237"},
        GoldenPuzzle{Grade::Medium, 1768968028u,
                     ".8..97.5.2.461.....6......2......29...95.83...38......3......4.....349.6.4.75..2.",
                     "183297654274615839965483712517346298429578361638921475391862547752134986846759123"},
        GoldenPuzzle{Grade::Medium, 1769403635u,
                     "96..58.....2.......84........3.8921...61.35...1946.3........62.......8.....84..51",
                     "961758432752634189384921765473589216826173594519462378148395627695217843237846951"},
        GoldenPuzzle{Grade::Hard, 1767225600u,
                     "..69.2..4.....697...87.....2......31.1..7..9.94......2.....72...618.....4..3.51..",
                     "756932814124586973398741625287694531615273498943158762839417256561829347472365189"},
        GoldenPuzzle{Grade::Hard, 1767661207u,
                     "..7.......5..4..3.36.1..2..1.53.6......2.5......4.97.6..3..4.78.4..5..1.......5..",
                     "427563891951842637368197245175386429694275183832419756513624978746958312289731564"},
        GoldenPuzzle{Grade::Hard, 1768096814u,
                     ".768......5...7........697.5.46....9.62...85.7....86.4.487........2...1......429.",
                     "976835142451927386823146975584612739362479851719358624248791563695283417137564298"},
        GoldenPuzzle{Grade::Hard, 1768532421u,
                     "...5.3..6....4.19.6...2..547.....2..3..1.2..7..4.....158..3...2.43.8....2..4.6...",
                     "471593826852647193639821754715964238368152947924378561586739412143285679297416385"},
        GoldenPuzzle{Grade::Hard, 1768968028u,
                     "...1.9.52..........627..8.44...9.7....6.1.5....8.3...68.4..621..........73.9.8...",
                     "347189652589462371162753894413695728276814539958237146894576213625341987731928465"},
        GoldenPuzzle{Grade::Hard, 1769403635u,
                     "......894..6...23..3.5.8........94..57..1..63..43........7.3.2..23...6..947......",
                     "752631894816497235439528716361859472578214963294376581685743129123985647947162358"},
        GoldenPuzzle{Grade::Expert, 1767225600u,
                     "9.7.8..1....2..5..4.....7.9.....1...56.....74...8.....7.4.....3..2..5....8..3.2.7",
                     "957486312136279548428513769873641925561392874249857136714928653392765481685134297"},
        GoldenPuzzle{Grade::Expert, 1767661207u,
                     "..3.4..6...28.1....6.3...9.....3.4.9.3.....5.8.9.2.....4...8.1....7.49...9..5.6..",
                     "513942867972861534468375192621537489734189256859426371245698713386714925197253648"},
        GoldenPuzzle{Grade::Expert, 1768096814u,
                     "..3.2....56.1.7..8.......36.9.2....18.......31....9.8.25.......6..5.8.72....4.3..",
                     "413826759569137428782954136397285641826471593145369287251793864634518972978642315"},
        GoldenPuzzle{Grade::Expert, 1768532421u,
                     "3....46..4....2.3..5.8.....8..7.3.1...........1.2.8..7.....6.2..6.1....4..75....1",
                     "381974652479652138652831479845793216726415983913268547194386725568127394237549861"},
        GoldenPuzzle{Grade::Expert, 1768968028u,
                     "9......1.68....9..5.1.67.4.7.53........8.1........97.4.7.58.4.9..8....71.6......2",
                     "927438615684125937531967248795342186246871593813659724172583469458296371369714852"},
        GoldenPuzzle{Grade::Expert, 1769403635u,
                     "..216.....1...9.2..9...24.11.87..6.....6.4.....6..83.77.42...1..5.4...3.....917..",
                     "432165879617849523895372461148753692379624158526918347784236915951487236263591784"}),
    GoldenName);

} // namespace
