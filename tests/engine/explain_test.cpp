// explain_test.cpp: Explain Next Step's findings on grids with mistakes, without one
// solution, solved or stuck; and the whole way through every stored puzzle by its presses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "clashes.h"
#include "explain_text.h"
#include "grader.h"
#include "grid_families.h"
#include "grid_text.h"
#include "puzzle_file.h"
#include "shown_grid.h"
#include "solver.h"

namespace {

// An Expert puzzle (qqwing 1.3.4) and its solution; row 1, column 1 holds 4.
constexpr const char* EXPERT =
    "..2....6.39.......8..2..1..1.56.9...6.....2....8..34.........4196......3..3..56.8";
constexpr const char* EXPERT_SOLUTION =
    "472531869391486752856297134145629387639874215728153496587362941964718523213945678";
// Row 1 leaves 9 for column 9, which already has one: no completion, yet no clash.
constexpr const char* DEAD_END =
    "12345678.........9...............................................................";
constexpr const char* NONE =
    ".................................................................................";

struct FindingCase {
    const char* name;
    const char* clues;
    const char* player;                                     // the player's digits
    std::vector<std::pair<const char*, const char*>> marks; // cell, its pencil marks
    Finding finding;
    const char* first;
    const char* second; // nullptr: the first text again, nothing highlighted, nothing done
    const char* highlighted;
    const char* effect;
};

void PrintTo(const FindingCase& test, std::ostream* out) { *out << test.name; }

std::string At(const char* grid, std::initializer_list<std::pair<const char*, char>> digits)
{
    std::string text(grid);
    for (const auto& [cell, digit] : digits)
        text[static_cast<std::size_t>(CellNamed(cell))] = digit;
    return text;
}

const std::string kWrongSeven = At(NONE, {{"r1c1", '7'}});
const std::string kClashWithClue = At(NONE, {{"r1c1", '2'}});
const std::string kRightAndWrongFour = At(NONE, {{"r1c1", '4'}, {"r1c2", '4'}});
const std::string kTwoOnesInARow = At(NONE, {{"r1c1", '1'}, {"r1c2", '1'}});
const std::string kTwoFivesInABox = At(NONE, {{"r1c1", '5'}, {"r2c2", '5'}});
const std::string kOneClue = At(NONE, {{"r1c1", '1'}});
const std::string kFirstRow = std::string(FIRST_SOLUTION.substr(0, 9)) + std::string(NONE).substr(9);
const std::string kSolutionDigits(EXPERT_SOLUTION);

const FindingCase kFindingCases[] = {
    {"WrongDigit",
     EXPERT,
     kWrongSeven.c_str(),
     {},
     Finding::WrongDigit,
     "Row 1, column 1 holds 7, which does not fit the solution.",
     "The solution has another digit at row 1, column 1.",
     "r1c1",
     "clear r1c1"},
    {"ClashWithClue",
     EXPERT,
     kClashWithClue.c_str(),
     {},
     Finding::Clash,
     "Row 1, column 1 holds 2, which clashes with row 1, column 3.",
     "Row 1 holds 2 twice, in columns 1 and 3.",
     "r1c1 r1c3",
     "clear r1c1"},
    {"ClashNamesTheWrongOfTwo",
     EXPERT,
     kRightAndWrongFour.c_str(),
     {},
     Finding::Clash,
     "Row 1, column 2 holds 4, which clashes with row 1, column 1.",
     "Row 1 holds 4 twice, in columns 1 and 2.",
     "r1c2 r1c1",
     "clear r1c2"},
    {"ClashTypedByHand",
     NONE,
     kTwoOnesInARow.c_str(),
     {},
     Finding::Clash,
     "Row 1, column 1 holds 1, which clashes with row 1, column 2.",
     "Row 1 holds 1 twice, in columns 1 and 2.",
     "r1c1 r1c2",
     "clear r1c1"},
    {"ClashInABox",
     NONE,
     kTwoFivesInABox.c_str(),
     {},
     Finding::Clash,
     "Row 1, column 1 holds 5, which clashes with row 2, column 2.",
     "Box 1 holds 5 twice, in row 1, column 1 and row 2, column 2.",
     "r1c1 r2c2",
     "clear r1c1"},
    {"ClashOfCluesIsNamedButKept",
     kTwoOnesInARow.c_str(),
     NONE,
     {},
     Finding::Clash,
     "Row 1, column 1 holds 1, which clashes with row 1, column 2.",
     "Row 1 holds 1 twice, in columns 1 and 2.",
     "r1c1 r1c2",
     ""},
    {"NoCompletionTypedByHand",
     NONE,
     DEAD_END,
     {},
     Finding::NoCompletion,
     "No completion exists for the digits shown.",
     nullptr,
     "",
     ""},
    {"CluesWithoutSolution",
     DEAD_END,
     NONE,
     {},
     Finding::NoCompletion,
     "The clues have no solution.",
     nullptr,
     "",
     ""},
    {"DigitsLeaveCluesNoCompletion",
     kOneClue.c_str(),
     DEAD_END,
     {},
     Finding::NoCompletion,
     "No completion exists for the digits shown.",
     nullptr,
     "",
     ""},
    {"SeveralSolutions",
     kFirstRow.c_str(),
     NONE,
     {},
     Finding::SeveralSolutions,
     "The clues allow more than one solution.  HINT shows a digit of one of them.",
     nullptr,
     "",
     ""},
    {"SeveralSolutionsTypedByHand",
     NONE,
     kFirstRow.c_str(),
     {},
     Finding::SeveralSolutions,
     "The digits shown allow more than one solution.  HINT shows a digit of one of them.",
     nullptr,
     "",
     ""},
    {"EmptyGrid",
     NONE,
     NONE,
     {},
     Finding::SeveralSolutions,
     "The digits shown allow more than one solution.  HINT shows a digit of one of them.",
     nullptr,
     "",
     ""},
    {"SolvedByThePlayer", EXPERT, kSolutionDigits.c_str(), {}, Finding::Solved, SOLVED_TEXT, nullptr, "", ""},
    {"SolvedTypedByHand", NONE, kSolutionDigits.c_str(), {}, Finding::Solved, SOLVED_TEXT, nullptr, "", ""},
    {"MarksLeaveOutTheDigit",
     EXPERT,
     NONE,
     {{"r1c1", "158"}},
     Finding::WrongMarks,
     "The pencil marks at row 1, column 1 leave out its digit.",
     "Row 1, column 1 is marked 1, 5 and 8, but the solution has another digit there.",
     "r1c1",
     "set r1c1 457"},
    {"WrongDigitBeforeWrongMarks",
     EXPERT,
     kWrongSeven.c_str(),
     {{"r2c3", "15"}},
     Finding::WrongDigit,
     "Row 1, column 1 holds 7, which does not fit the solution.",
     "The solution has another digit at row 1, column 1.",
     "r1c1",
     "clear r1c1"},
    {"RightMarksAreNotFlagged",
     EXPERT,
     NONE,
     {{"r1c1", "45"}},
     Finding::Step,
     "Hidden single in box 4.",
     "In box 4, 9 can go only in row 5, column 3.",
     "r5c3 r4c6 r2c2 r8c1",
     "place r5c3 9"},
};

class Findings : public testing::TestWithParam<FindingCase> {};

TEST_P(Findings, ToldHighlightedAndDone)
{
    const FindingCase& test = GetParam();
    GameCells shown = ShownFromText(test.clues, test.player);
    for (const auto& [cell, marks] : test.marks)
        shown[static_cast<std::size_t>(CellNamed(cell))].marks = DigitsFromText(marks);
    const Explanation told = ExplainNextStep(shown);
    EXPECT_EQ(told.finding, test.finding);
    EXPECT_EQ(told.first, test.first);
    EXPECT_EQ(told.second, test.second != nullptr ? test.second : test.first);
    EXPECT_EQ(HighlightedText(told), test.highlighted);
    EXPECT_EQ(EffectText(told), test.effect);
    EXPECT_EQ(HasEffect(told), std::string(test.effect) != "");
    for (const HighlightedCell& highlighted : told.highlights)
        EXPECT_FALSE(highlighted.why.empty()) << ShortName(highlighted.cell);
}

INSTANTIATE_TEST_SUITE_P(Grids, Findings, testing::ValuesIn(kFindingCases),
                         [](const auto& test) { return test.param.name; });

// Presses the command until it finds nothing more to do; checks every step against the
// solution on the way. Returns the last finding.
Explanation PlayThrough(GameCells& shown, const std::string& solution, const std::string& label)
{
    for (int press = 0; press < 2000; ++press) {
        const Explanation told = ExplainNextStep(shown);
        if (told.finding != Finding::Step)
            return told;
        EXPECT_TRUE(HasEffect(told)) << label;
        // A deduction stays readable: a long run of placements is cut short, and a proof
        // whose inner trials would fill pages is summed up.
        EXPECT_LE(told.second.size(), 1000u) << label << ": " << told.second;
        if (told.placeCell >= 0) {
            EXPECT_EQ('0' + told.placeDigit, solution[static_cast<std::size_t>(told.placeCell)])
                << label << ": " << told.first << "  " << told.second;
        }
        for (const MarkChange& change : told.setMarks)
            EXPECT_TRUE(change.digits & DigitSetOf(solution[static_cast<std::size_t>(change.cell)] - '0'))
                << label;
        for (const MarkChange& change : told.removeMarks)
            EXPECT_FALSE(change.digits & DigitSetOf(solution[static_cast<std::size_t>(change.cell)] - '0'))
                << label << ": " << told.first << "  " << told.second;
        const GameCells before = shown;
        ApplyThirdPress(shown, told);
        bool changed = false;
        for (std::size_t cell = 0; cell < shown.size(); ++cell)
            changed |= shown[cell].digit != before[cell].digit || shown[cell].marks != before[cell].marks;
        if (!changed) {
            ADD_FAILURE() << label << ": the third press changed nothing: " << told.first;
            return told;
        }
        if (testing::Test::HasFailure())
            return told;
    }
    ADD_FAILURE() << label << ": no end after 2000 presses";
    return {};
}

// Every stored puzzle, by presses alone, half of them with every pencil mark filled in
// first: no wrong digit placed, no true candidate struck, and every puzzle solved, the Expert
// ones too.
TEST(ExplainNextStep, PlaysEveryStoredPuzzleSoundly)
{
    int index = 0;
    for (const StoredPuzzle& stored : GradedPuzzles()) {
        GameCells shown = index++ % 2 == 1 ? ShownWithAllMarks(stored.puzzle) : ShownFromText(stored.puzzle);
        const Explanation last = PlayThrough(shown, stored.solution, stored.puzzle);
        ASSERT_FALSE(testing::Test::HasFailure());
        EXPECT_EQ(last.finding, Finding::Solved) << stored.puzzle;
        EXPECT_FALSE(HasEffect(last));
    }
}

// A slice of a public collection: its file, and the puzzles from first to before last.
struct CollectionSlice {
    const char* file;
    std::size_t first;
    std::size_t last;
};

void PrintTo(const CollectionSlice& slice, std::ostream* out) { *out << slice.file << " " << slice.first; }

// The collections in slices of at most 25 puzzles, so that they are played side by side.
std::vector<CollectionSlice> CollectionSlices()
{
    std::vector<CollectionSlice> slices;
    for (const char* file : families::PUBLIC_COLLECTIONS) {
        const std::size_t count = families::StoredGrids(file).size();
        for (std::size_t first = 0; first < count; first += 25)
            slices.push_back({file, first, std::min(count, first + 25)});
    }
    return slices;
}

class PublicCollections : public testing::TestWithParam<CollectionSlice> {};

// Every puzzle of each public collection, by presses alone, every other one with all pencil
// marks filled in first: no wrong digit placed, no true candidate struck, and every one
// solved to the end, the hardest known ones too; and never a step without an effect.
TEST_P(PublicCollections, ExplainPlaysEveryPuzzleSoundlyToTheEnd)
{
    const std::vector<std::string> puzzles = families::StoredGrids(GetParam().file);
    ASSERT_LE(GetParam().last, puzzles.size());
    for (std::size_t index = GetParam().first; index < GetParam().last; ++index) {
        const std::string& puzzle = puzzles[index];
        CellGrid solved = GridFromText(puzzle);
        ASSERT_TRUE(SolveGrid(solved));
        GameCells shown = index % 2 == 1 ? ShownWithAllMarks(puzzle) : ShownFromText(puzzle);
        const Explanation last = PlayThrough(shown, GridText(solved), puzzle);
        ASSERT_FALSE(testing::Test::HasFailure());
        EXPECT_EQ(last.finding, Finding::Solved) << puzzle;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, PublicCollections, testing::ValuesIn(CollectionSlices()),
                         [](const auto& test) {
                             std::string name = test.param.file;
                             name = name.substr(0, name.find('.'));
                             std::erase_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name + "_from_" + std::to_string(test.param.first);
                         });

// Explain teaches the path the grader takes: the same techniques in the same order, on
// every stored puzzle, the top95 list and on a Medium puzzle where a hidden pair and an X-Wing are both
// there to be found (the pair is the simpler of the two).
TEST(ExplainNextStep, TakesTheGradersPath)
{
    std::vector<std::string> puzzles = {
        "......8..92.........5.....6.6..9.14....2..6...18...2.7.....1.8..4..26...5.1.74..."};
    for (const StoredPuzzle& stored : GradedPuzzles())
        puzzles.push_back(stored.puzzle);
    for (const std::string& puzzle : families::StoredGrids("top95.txt"))
        puzzles.push_back(puzzle);
    for (const std::string& puzzle : puzzles) {
        std::vector<Technique> graded;
        GradePuzzle(GridFromText(puzzle), &graded);
        std::vector<Technique> explained;
        GameCells shown = ShownFromText(puzzle);
        for (Explanation told = ExplainNextStep(shown);
             told.finding == Finding::Step && explained.size() < 2000; told = ExplainNextStep(shown)) {
            explained.push_back(told.step->technique);
            ApplyThirdPress(shown, told);
        }
        EXPECT_EQ(explained, graded) << puzzle;
    }
    std::vector<Technique> medium;
    GradePuzzle(GridFromText(puzzles[0]), &medium);
    ASSERT_GE(medium.size(), 25u);
    EXPECT_EQ(medium[24], Technique::HiddenPair);
}

// An Expert puzzle, which the techniques up to Hard cannot finish, is explained to its last
// cell, a technique beyond Hard on the way.
TEST(ExplainNextStep, ExplainsAnExpertPuzzleToItsLastCell)
{
    GameCells shown = ShownFromText(EXPERT);
    bool beyondHard = false;
    for (Explanation told = ExplainNextStep(shown); told.finding == Finding::Step;
         told = ExplainNextStep(shown)) {
        beyondHard |= GradeOfTechnique(told.step->technique) > Grade::Hard;
        ApplyThirdPress(shown, told);
    }
    EXPECT_TRUE(beyondHard);
    const Explanation last = PlayThrough(shown, EXPERT_SOLUTION, EXPERT);
    EXPECT_EQ(last.finding, Finding::Solved);
    EXPECT_EQ(last.first, SOLVED_TEXT);
    EXPECT_EQ(last.second, SOLVED_TEXT);
    EXPECT_TRUE(last.highlights.empty());
    EXPECT_FALSE(HasEffect(last));
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        EXPECT_EQ('0' + shown[static_cast<std::size_t>(cell)].digit, EXPERT_SOLUTION[cell]);
}

// A wrong digit or wrong marks put at random into each stored puzzle are named first: the
// digit as a clash when it clashes, and the marks only when every digit is right.
TEST(ExplainNextStep, NamesARandomMistakeFirst)
{
    const unsigned seed = 20261218u + static_cast<unsigned>(GTEST_FLAG_GET(random_seed));
    std::cout << "random mistakes: seed " << seed << '\n';
    std::mt19937 random(seed);
    for (const StoredPuzzle& stored : GradedPuzzles()) {
        std::vector<int> empty;
        for (int cell = 0; cell < CELL_COUNT; ++cell)
            if (stored.puzzle[static_cast<std::size_t>(cell)] == '.')
                empty.push_back(cell);
        const int cell = empty[random() % empty.size()];
        const int right = stored.solution[static_cast<std::size_t>(cell)] - '0';
        const int wrong = (right + static_cast<int>(random() % 8)) % 9 + 1;
        GameCells shown = ShownFromText(stored.puzzle);
        shown[static_cast<std::size_t>(cell)].digit = static_cast<std::uint8_t>(wrong);
        CellGrid digits = GridFromText(stored.puzzle);
        digits.values[RowOf(cell)][ColumnOf(cell)] = wrong;
        const bool clashes = ClashingCells(digits).test(static_cast<std::size_t>(cell));
        const Explanation wrongDigit = ExplainNextStep(shown);
        ASSERT_EQ(wrongDigit.finding, clashes ? Finding::Clash : Finding::WrongDigit)
            << stored.puzzle << " seed " << seed;
        EXPECT_EQ(wrongDigit.clearCell, cell) << stored.puzzle << " seed " << seed;
        EXPECT_EQ(wrongDigit.highlights.front().cell, cell);

        shown[static_cast<std::size_t>(cell)].digit = 0;
        const DigitSet marks = static_cast<DigitSet>((random() % EVERY_DIGIT + 1) & ~DigitSetOf(right));
        if (marks == 0)
            continue;
        shown[static_cast<std::size_t>(cell)].marks = marks;
        const Explanation wrongMarks = ExplainNextStep(shown);
        ASSERT_EQ(wrongMarks.finding, Finding::WrongMarks) << stored.puzzle << " seed " << seed;
        ASSERT_EQ(wrongMarks.setMarks.size(), 1u);
        EXPECT_EQ(wrongMarks.setMarks[0].cell, cell);
        EXPECT_TRUE(wrongMarks.setMarks[0].digits & DigitSetOf(right));
    }
}

} // namespace
