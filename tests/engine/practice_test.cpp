// practice_test.cpp: puzzles to practise a technique, from the pool and by search: one
// solution, a path that takes the technique and nothing harder, the candidates filled in; the
// search stops when asked; and the pool of Extreme puzzles.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "graded_generator.h"
#include "grid_text.h"
#include "practice.h"
#include "practice_pool.h"
#include "rating.h"
#include "solution_count.h"

namespace {

std::string CluesText(const CellGrid& puzzle)
{
    std::string text;
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        text += puzzle.given[cell / 9][cell % 9] ? static_cast<char>('0' + puzzle.values[cell / 9][cell % 9])
                                                 : '.';
    return text;
}

std::vector<Technique> Practised()
{
    std::vector<Technique> techniques;
    for (int technique = static_cast<int>(Technique::Pointing); technique < TECHNIQUE_COUNT; ++technique)
        techniques.push_back(static_cast<Technique>(technique));
    return techniques;
}

// The puzzle practises the technique: one solution, and the grader's path takes it, and
// nothing harder, first after firstUse steps; its marks are the clues' candidates.
void ExpectPractises(const PracticePuzzle& made, Technique technique)
{
    ASSERT_TRUE(made.found);
    EXPECT_EQ(made.technique, technique);
    EXPECT_EQ(CountCompletions(made.puzzle, 2), 1);
    std::vector<Technique> path;
    const GradeResult graded = GradePuzzle(made.puzzle, &path);
    ASSERT_TRUE(graded.solved);
    EXPECT_EQ(GridText(graded.grid), GridText(made.solution));
    ASSERT_GT(static_cast<int>(path.size()), made.firstUse);
    EXPECT_EQ(path[static_cast<std::size_t>(made.firstUse)], technique);
    for (int i = 0; i < made.firstUse; ++i)
        EXPECT_NE(path[static_cast<std::size_t>(i)], technique);
    for (const Technique taken : path)
        EXPECT_LE(taken, technique) << TechniqueName(taken);
    EXPECT_EQ(made.marks, FillInPencilMarks(made.puzzle));
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        if (made.puzzle.given[cell / 9][cell % 9]) {
            EXPECT_EQ(made.puzzle.values[cell / 9][cell % 9], made.solution.values[cell / 9][cell % 9]);
            EXPECT_EQ(made.marks[static_cast<std::size_t>(cell)], 0);
        } else {
            EXPECT_TRUE(made.marks[static_cast<std::size_t>(cell)] &
                        DigitSetOf(made.solution.values[cell / 9][cell % 9]));
        }
    }
}

class PracticeTechniques : public testing::TestWithParam<Technique> {};

// Every puzzle of the technique's pool practises it as it stands.
TEST_P(PracticeTechniques, EveryPoolPuzzlePractisesIt)
{
    const Technique technique = GetParam();
    ASSERT_GT(PracticePoolSize(technique), 0);
    for (int index = 0; index < PracticePoolSize(technique); ++index) {
        const char* text = PracticePoolPuzzle(technique, index);
        int firstUse = -1;
        EXPECT_TRUE(Practises(GridFromText(text), technique, &firstUse)) << text;
        EXPECT_GE(firstUse, 0) << text;
    }
}

// A puzzle drawn from the pool, relabelled and reordered, practises it; the same seed gives
// the same puzzle, and a few seeds give different ones.
TEST_P(PracticeTechniques, DrawnPuzzlePractisesIt)
{
    const Technique technique = GetParam();
    std::set<std::string> seen;
    for (std::uint32_t second = 1767225600; second < 1767225604; ++second) {
        RandomSource random;
        SeedRandom(random, second);
        const PracticePuzzle made = MakePracticePuzzle(random, technique);
        SCOPED_TRACE(CluesText(made.puzzle));
        ExpectPractises(made, technique);
        RandomSource again;
        SeedRandom(again, second);
        EXPECT_EQ(CluesText(MakePracticePuzzle(again, technique).puzzle), CluesText(made.puzzle));
        seen.insert(CluesText(made.puzzle));
    }
    EXPECT_GT(seen.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Pool, PracticeTechniques, testing::ValuesIn(Practised()), [](const auto& test) {
    std::string name = TechniqueName(test.param);
    std::string kept;
    bool upper = true;
    for (const char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            kept += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = !std::isalnum(static_cast<unsigned char>(c));
    }
    return kept + "_" + std::to_string(test.index);
});

TEST(Practice, NoneBelowPointing)
{
    for (const Technique technique :
         {Technique::HiddenSingleBox, Technique::HiddenSingleLine, Technique::NakedSingle}) {
        EXPECT_FALSE(CanPractise(technique));
        EXPECT_EQ(PracticePoolSize(technique), 0);
        RandomSource random;
        SeedRandom(random, 1);
        EXPECT_FALSE(MakePracticePuzzle(random, technique).found);
        EXPECT_FALSE(SearchPracticePuzzle(random, technique, [](int) { return true; }).found);
    }
}

class PracticeSearch : public testing::TestWithParam<Technique> {};

// The search finds a puzzle that practises a technique, reporting each attempt as it goes.
TEST_P(PracticeSearch, FindsOneAndReportsProgress)
{
    RandomSource random;
    SeedRandom(random, 1767225600);
    std::vector<int> reported;
    const PracticePuzzle made = SearchPracticePuzzle(random, GetParam(), [&reported](int attempts) {
        reported.push_back(attempts);
        return attempts < 500;
    });
    ExpectPractises(made, GetParam());
    ASSERT_FALSE(reported.empty());
    for (std::size_t i = 0; i < reported.size(); ++i)
        EXPECT_EQ(reported[i], static_cast<int>(i));
    EXPECT_EQ(made.attempts, static_cast<int>(reported.size()));
}

INSTANTIATE_TEST_SUITE_P(Common, PracticeSearch,
                         testing::Values(Technique::Pointing, Technique::NakedPair, Technique::XYWing,
                                         Technique::Skyscraper, Technique::AlternatingChain),
                         [](const auto& test) {
                             return "Technique" + std::to_string(static_cast<int>(test.param));
                         });

// Stopped before the first attempt, or after a few, the search returns nothing found.
TEST(Practice, SearchStopsWhenAsked)
{
    RandomSource random;
    SeedRandom(random, 1767225600);
    int asked = 0;
    EXPECT_FALSE(SearchPracticePuzzle(random, Technique::HiddenQuad, [&asked](int) {
                     ++asked;
                     return false;
                 }).found);
    EXPECT_EQ(asked, 1);
    int calls = 0;
    const PracticePuzzle stopped =
        SearchPracticePuzzle(random, Technique::HiddenQuad, [&calls](int attempts) {
            ++calls;
            return attempts < 3;
        });
    if (stopped.found) {
        EXPECT_LE(stopped.attempts, 3);
    } else {
        EXPECT_EQ(calls, 4);
    }
}

// Every Extreme puzzle of its pool has one solution, clues symmetric under a half turn, and
// needs a forcing chain or a proof by contradiction.
TEST(ExtremePool, EveryPuzzleIsExtremeAndSymmetric)
{
    ASSERT_FALSE(ExtremePool().empty());
    for (const char* text : ExtremePool()) {
        const std::string clues(text);
        ASSERT_EQ(clues.size(), 81u);
        for (std::size_t cell = 0; cell < clues.size(); ++cell)
            EXPECT_EQ(clues[cell] == '.', clues[80 - cell] == '.') << text;
        EXPECT_EQ(CountCompletions(GridFromText(text), 2), 1) << text;
        EXPECT_EQ(GradePuzzle(GridFromText(text)).grade, Grade::Extreme) << text;
    }
}

} // namespace
