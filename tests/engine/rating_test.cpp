// rating_test.cpp: the rating's number, grade, hardest step and text; the same for a puzzle
// relabelled, reordered or mirrored, but for the tie-breaking of equal steps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "explain_text.h"
#include "grid_families.h"
#include "grid_text.h"
#include "grid_transform.h"
#include "puzzle_file.h"
#include "rating.h"

namespace {

struct RatingCase {
    const char* name;
    const char* puzzle;
    const char* text;
    Technique hardest;
};

void PrintTo(const RatingCase& test, std::ostream* out) { *out << test.name; }

const RatingCase kRatingCases[] = {
    {"Easy", "........68.5...12.42......3......8..6....95.2.53....69....1..9496..82...1....6...",
     "Rated 2.3 (Easy): its hardest step is a naked single; 55 steps.", Technique::NakedSingle},
    {"Medium", "8...2731.2..3....6.1..5........7563.16.2938.5..7..19............9....2....5...1.3",
     "Rated 2.8 (Medium): its hardest step is claiming; 53 steps.", Technique::Claiming},
    {"Hard", ".....71...21...4.3...2....97.98.....1.89..2.453....9......9.3.2.....5.1......1...",
     "Rated 4.2 (Hard): its hardest step is an XY-Wing; 60 steps.", Technique::XYWing},
    {"ExpertFinnedXWing", "..2....6.39.......8..2..1..1.56.9...6.....2....8..34.........4196......3..3..56.8",
     "Rated 6.6 (Expert): its hardest step is a finned X-Wing; 61 steps.", Technique::FinnedXWing},
    {"ExpertWWing", "48.3............71.2.......7.5....6....2..8.............1.76...3.....4......5....",
     "Rated 6.6 (Expert): its hardest step is a W-Wing; 86 steps.", Technique::WWing},
    {"Extreme", "6.2.5.........3.4..........43...8....1....2........7..5..27...........81...6.....",
     "Rated 9.2 (Extreme): its hardest step is a proof by contradiction; 81 steps.",
     Technique::Contradiction},
};

class Ratings : public testing::TestWithParam<RatingCase> {};

TEST_P(Ratings, HardestStepGradeAndSteps)
{
    const PuzzleRating rating = RatePuzzle(GridFromText(GetParam().puzzle));
    EXPECT_TRUE(rating.rated);
    EXPECT_EQ(rating.solutions, 1);
    EXPECT_EQ(rating.hardest, GetParam().hardest);
    EXPECT_EQ(rating.grade, GradeOfTechnique(rating.hardest));
    EXPECT_EQ(rating.grade, GradePuzzle(GridFromText(GetParam().puzzle)).grade);
    EXPECT_EQ(RatingText(rating), GetParam().text);
    // As many steps as the grader takes, the hardest of them rated as the whole.
    std::vector<Step> steps;
    GradePuzzle(GridFromText(GetParam().puzzle), nullptr, Grade::Extreme, &steps);
    EXPECT_EQ(rating.steps, static_cast<int>(steps.size()));
    int hardest = 0;
    for (const Step& step : steps)
        hardest = std::max(hardest, StepRating(step));
    EXPECT_EQ(rating.tenths, hardest);
}

INSTANTIATE_TEST_SUITE_P(Known, Ratings, testing::ValuesIn(kRatingCases),
                         [](const auto& test) { return test.param.name; });

TEST(Rating, PuzzlesWithoutOneSolutionHaveNone)
{
    const std::string several(EMPTY_GRID);
    const PuzzleRating open = RatePuzzle(GridFromText(several));
    EXPECT_FALSE(open.rated);
    EXPECT_EQ(open.solutions, 2);
    EXPECT_EQ(RatingText(open), "The clues allow more than one solution, so the puzzle has no rating.");
    // Row 1 leaves 9 for column 9, which has one already.
    const PuzzleRating none = RatePuzzle(
        GridFromText("12345678.........9..............................................................."));
    EXPECT_FALSE(none.rated);
    EXPECT_EQ(none.solutions, 0);
    EXPECT_EQ(RatingText(none), "The clues have no solution, so the puzzle has no rating.");
    const PuzzleRating solved = RatePuzzle(GridFromText(FIRST_SOLUTION));
    EXPECT_TRUE(solved.rated);
    EXPECT_EQ(solved.steps, 0);
    EXPECT_EQ(RatingText(solved), "The puzzle is solved already: it takes no step.");
}

// A chain's rating grows a tenth each time its links pass 4, 6, 8, 12, 16, 24, ...
TEST(Rating, LongerChainsRateHigher)
{
    Step chain;
    chain.technique = Technique::XChain;
    const auto withLinks = [&chain](int links) {
        chain.links.count = 0;
        for (int i = 0; i < links; ++i)
            chain.links.Add(ChainLink{});
        return StepRating(chain);
    };
    EXPECT_EQ(withLinks(3), 66);
    EXPECT_EQ(withLinks(4), 66);
    EXPECT_EQ(withLinks(5), 67);
    EXPECT_EQ(withLinks(7), 68);
    EXPECT_EQ(withLinks(9), 69);
    EXPECT_EQ(withLinks(13), 70);
    EXPECT_EQ(withLinks(17), 71);
    EXPECT_EQ(withLinks(25), 72);
    chain.technique = Technique::Contradiction;
    chain.nesting = 1;
    EXPECT_EQ(withLinks(4), 95);
    // A candidate refuted only by search rates above every other step.
    chain.nesting = 2;
    EXPECT_EQ(withLinks(0), 120);
}

// The last resort, a candidate refuted by search alone, is told as such.
TEST(Rating, ARefutationBySearchIsToldAsOne)
{
    Step step;
    step.technique = Technique::Contradiction;
    step.digits = DigitSetOf(7);
    step.extra = DigitSetOf(7);
    step.cells.Add(static_cast<std::uint8_t>(CellAt(3, 4)));
    step.parts.Add(1);
    step.nesting = 2;
    AddElimination(step, CellAt(3, 4), DigitSetOf(7));
    EXPECT_EQ(StepTitle(step), "Proof by contradiction at row 4, column 5.");
    EXPECT_EQ(
        StepDeduction(step, CandidateBoard{}),
        "If row 4, column 5 were 7, every way to fill the grid on from there would come to a cell with no "
        "candidate left, as a search shows.  So row 4, column 5 is not 7.");
}

// The puzzle and the same puzzle seen otherwise: the same grade and hardest kind of step, and
// a rating no more than a tenth apart (two chains of equal kind may differ by a link).
void ExpectSameRating(const CellGrid& puzzle, const CellGrid& changed, const std::string& label)
{
    const PuzzleRating first = RatePuzzle(puzzle);
    const PuzzleRating second = RatePuzzle(changed);
    ASSERT_TRUE(first.rated && second.rated) << label;
    EXPECT_EQ(first.grade, second.grade) << label;
    EXPECT_EQ(GradeOfTechnique(first.hardest), GradeOfTechnique(second.hardest)) << label;
    EXPECT_LE(std::abs(first.tenths - second.tenths), 1) << label;
}

GridTransform Identity()
{
    GridTransform transform;
    for (int i = 0; i < GRID_SIZE; ++i) {
        transform.digit[static_cast<std::size_t>(i)] = i + 1;
        transform.row[static_cast<std::size_t>(i)] = i;
        transform.column[static_cast<std::size_t>(i)] = i;
    }
    return transform;
}

std::vector<std::string> RatedPuzzles()
{
    std::vector<std::string> puzzles;
    for (const StoredPuzzle& stored : GradedPuzzles())
        if (stored.grade == "expert" || stored.grade == "intermediate")
            puzzles.push_back(stored.puzzle);
    for (const std::string& puzzle : families::StoredGrids("top95.txt"))
        puzzles.push_back(puzzle);
    return puzzles;
}

// Each named symmetry of the grid: rows within a band, the bands, the columns' likewise,
// transposition, and the digits relabelled.
TEST(Rating, StableUnderTheGridsSymmetries)
{
    GridTransform rows = Identity();
    rows.row = {2, 0, 1, 3, 4, 5, 7, 8, 6};
    GridTransform bands = Identity();
    bands.row = {6, 7, 8, 0, 1, 2, 3, 4, 5};
    GridTransform columns = Identity();
    columns.column = {3, 4, 5, 8, 6, 7, 0, 1, 2};
    GridTransform transposed = Identity();
    transposed.transpose = true;
    GridTransform relabelled = Identity();
    relabelled.digit = {5, 9, 1, 7, 3, 2, 8, 4, 6};
    const std::pair<const char*, GridTransform> transforms[] = {
        {"rows within bands", rows}, {"bands", bands},           {"columns", columns},
        {"transposed", transposed},  {"relabelled", relabelled},
    };
    const std::vector<std::string> puzzles = RatedPuzzles();
    for (std::size_t i = 0; i < puzzles.size(); i += 3) {
        const CellGrid puzzle = GridFromText(puzzles[i]);
        for (const auto& [name, transform] : transforms)
            ExpectSameRating(puzzle, Transformed(puzzle, transform), puzzles[i] + " " + name);
    }
}

TEST(Rating, StableUnderRandomRelabellingAndReordering)
{
    const unsigned seed = 20260301u + static_cast<unsigned>(GTEST_FLAG_GET(random_seed));
    std::cout << "random transforms: seed " << seed << '\n';
    RandomSource random;
    SeedRandom(random, seed);
    const std::vector<std::string> puzzles = RatedPuzzles();
    for (std::size_t i = 1; i < puzzles.size(); i += 3) {
        const CellGrid puzzle = GridFromText(puzzles[i]);
        ExpectSameRating(puzzle, Transformed(puzzle, RandomTransform(random, false)),
                         puzzles[i] + " seed " + std::to_string(seed));
    }
}

} // namespace
