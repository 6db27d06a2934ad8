// grader_test.cpp: grades of known puzzles, and that the grader's deductions are sound.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "grader.h"
#include "grid_text.h"
#include "puzzle_file.h"
#include "solution_count.h"

namespace {

struct GradeCase {
    const char* name;
    const char* puzzle;
    const char* solution;
    Grade grade;
    std::vector<Technique> fired; // techniques of the puzzle's own grade that must fire
};

void PrintTo(const GradeCase& test, std::ostream* out) { *out << test.name; }

// Puzzles from qqwing 1.3.4, whose own solver (qqwing --solve --stats) needs: for its
// "simple" and "easy" ones only singles; for "intermediate" ones also pairs or
// intersections; for "expert" ones guessing. qqwing knows no triples, fish or XY-Wing, so
// some of its expert puzzles are Hard here. And puzzles of the public top95 list that take
// a forcing chain or a proof by contradiction.
const GradeCase kGradeCases[] = {
    GradeCase{"Easy1FromQqwingSimple",
              "........68.5...12.42......3......8..6....95.2.53....69....1..9496..82...1....6...",
              "371928456895634127426157983749265831618379542253841769582713694967482315134596278",
              Grade::Easy,
              {}},
    GradeCase{"Easy2FromQqwingSimple",
              "6.8....73..2.....57.....1.62............397..175........61....838....2.1....6.93.",
              "618295473432617895759348126293781654864539712175426389926173548387954261541862937",
              Grade::Easy,
              {}},
    GradeCase{"Easy3FromQqwingEasy",
              ".1.7..6......5.1...2...39..3..5........8.2...9....65..........8.61.2..95....31.6.",
              "513789642697254183824163957346517829175892436982346571439675218761428395258931764",
              Grade::Easy,
              {}},
    GradeCase{"Easy4FromQqwingEasy",
              "..8...2.......1.3....894...........2...9.76...2.6.3.1724.1..39.....4....1.637....",
              "518736249694251738372894561763415982481927653925683417247168395839542176156379824",
              Grade::Easy,
              {}},
    GradeCase{"Medium1FromQqwingIntermediate",
              "....1.79........18........698...23.1....8..7..7.....5..1.9.....3.6.7..8272...1.3.",
              "852416793639257418147398526985742361463185279271639854518923647396574182724861935",
              Grade::Medium,
              {Technique::Pointing, Technique::NakedPair}},
    GradeCase{"Medium2FromQqwingIntermediate",
              "8...2731.2..3....6.1..5........7563.16.2938.5..7..19............9....2....5...1.3",
              "856927314279314586413658729982475631164293875537861942721539468398146257645782193",
              Grade::Medium,
              {Technique::Claiming}},
    GradeCase{"Expert1FromQqwingExpert",
              "..2....6.39.......8..2..1..1.56.9...6.....2....8..34.........4196......3..3..56.8",
              "472531869391486752856297134145629387639874215728153496587362941964718523213945678",
              Grade::Expert,
              {Technique::FinnedXWing}},
    GradeCase{"Expert2FromQqwingExpert",
              ".1...78..6...........185..3..4..9.1.56.8..37.....7146.....3.....78......956......",
              "213697854685243791497185623724369518561824379839571462142736985378952146956418237",
              Grade::Expert,
              {Technique::UniqueRectangle1, Technique::FinnedXWing}},
    GradeCase{"Expert3FromTop95",
              "48.3............71.2.......7.5....6....2..8.............1.76...3.....4......5....",
              "487312695593684271126597384735849162914265837268731549851476923379128456642953718",
              Grade::Expert,
              {Technique::WWing}},
    GradeCase{
        "Expert4FromTop95",
        "....14....3....2...7..........9...3.6.1.............8.2.....1.4....5.6.....7.8...",
        "962314857134587269578296413847962531651873942329145786285639174793451628416728395",
        Grade::Expert,
        {Technique::XYZWing, Technique::UniqueRectangle4, Technique::Skyscraper, Technique::TwoStringKite}},
    GradeCase{"Extreme1FromTop95",
              "6.2.5.........3.4..........43...8....1....2........7..5..27...........81...6.....",
              "682154379951763842374892165437528916816937254295416738568271493729345681143689527",
              Grade::Extreme,
              {Technique::Contradiction}},
    GradeCase{"Extreme2FromTop95",
              ".6.5.1.9.1...9..539....7....4.8...7.......5.8.817.5.3.....5.2............76..8...",
              "863521794127496853954387621645839172739142568281765439498653217512974386376218945",
              Grade::Extreme,
              {Technique::UnitForcingChain, Technique::Contradiction}},
    GradeCase{"Hard1FromQqwingExpert",
              ".....71...21...4.3...2....97.98.....1.89..2.453....9......9.3.2.....5.1......1...",
              "496387125821569473357214869749852631168973254532146987615798342983425716274631598",
              Grade::Hard,
              {Technique::Swordfish, Technique::XYWing}},
    GradeCase{"Hard2FromQqwingExpert",
              "......7.5.12...........3...7..1863.913......2..9........68...518...572.6...9....7",
              "364298715512674893987513624725186349138749562649325178476832951891457236253961487",
              Grade::Hard,
              {Technique::XYWing}},
};

class Grades : public testing::TestWithParam<GradeCase> {};

TEST_P(Grades, HardestTechniqueNeeded)
{
    const GradeResult result = GradePuzzle(GridFromText(GetParam().puzzle));
    EXPECT_EQ(result.grade, GetParam().grade);
    // Every puzzle with one solution is finished, to its one solution.
    EXPECT_TRUE(result.solved);
    EXPECT_EQ(GridText(result.grid), GetParam().solution);
    for (const Technique technique : GetParam().fired)
        EXPECT_GT(result.steps[static_cast<std::size_t>(technique)], 0)
            << "technique " << static_cast<int>(technique);
    // A solved puzzle's grade is its hardest technique's, and no step went beyond it.
    Grade hardest = Grade::Easy;
    for (int technique = 0; technique < TECHNIQUE_COUNT; ++technique)
        if (result.steps[static_cast<std::size_t>(technique)] > 0)
            hardest = std::max(hardest, GradeOfTechnique(static_cast<Technique>(technique)));
    if (result.solved) {
        EXPECT_EQ(hardest, result.grade);
    }
}

INSTANTIATE_TEST_SUITE_P(Known, Grades, testing::ValuesIn(kGradeCases),
                         [](const auto& test) { return test.param.name; });

TEST(Grader, DeductionsNeverContradictTheSolution)
{
    // Wherever the techniques take a stored puzzle, every digit they placed is the solution's.
    for (const StoredPuzzle& stored : GradedPuzzles()) {
        const GradeResult result = GradePuzzle(GridFromText(stored.puzzle));
        const std::string reached = GridText(result.grid);
        for (std::size_t cell = 0; cell < reached.size(); ++cell) {
            if (reached[cell] != '.') {
                ASSERT_EQ(reached[cell], stored.solution[cell]) << stored.puzzle << " cell " << cell;
            }
        }
        EXPECT_EQ(result.solved, reached.find('.') == std::string::npos);
        // qqwing's simple, easy and intermediate puzzles need nothing beyond pairs here.
        if (stored.grade != "expert") {
            EXPECT_LE(result.grade, Grade::Medium) << stored.puzzle;
        }
    }
}

// Every stored puzzle keeps the grade the grader gave it before it was built on the
// technique library (tests/data/stored_grades.txt).
TEST(Grader, StoredPuzzlesKeepTheirGrades)
{
    std::ifstream file(std::string(CELLWRIGHT_TEST_DATA) + "/stored_grades.txt");
    std::vector<std::pair<std::string, std::string>> grades; // grade, puzzle
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string grade;
        std::string puzzle;
        if (line[0] != '#' && fields >> grade >> puzzle)
            grades.emplace_back(grade, puzzle);
    }
    const std::vector<StoredPuzzle> stored = GradedPuzzles();
    ASSERT_EQ(grades.size(), stored.size());
    const char* names[] = {"", "easy", "medium", "hard", "expert", "extreme"};
    for (std::size_t i = 0; i < stored.size(); ++i) {
        ASSERT_EQ(grades[i].second, stored[i].puzzle);
        EXPECT_EQ(names[static_cast<int>(GradePuzzle(GridFromText(stored[i].puzzle)).grade)], grades[i].first)
            << stored[i].puzzle;
    }
}

// Graded only as far as a grade, a puzzle that needs more is of the grade above, and is left
// where the techniques stopped; the generator grades so up to Hard, as the grader always did.
TEST(Grader, ACeilingStopsAtItsGrade)
{
    const CellGrid expert = GridFromText(kGradeCases[6].puzzle);
    const GradeResult stopped = GradePuzzle(expert, nullptr, Grade::Hard);
    EXPECT_EQ(stopped.grade, Grade::Expert);
    EXPECT_FALSE(stopped.solved);
    EXPECT_EQ(GradePuzzle(expert, nullptr, Grade::Expert).grade, Grade::Expert);
    const CellGrid extreme = GridFromText(kGradeCases[10].puzzle);
    const GradeResult beyond = GradePuzzle(extreme, nullptr, Grade::Expert);
    EXPECT_EQ(beyond.grade, Grade::Extreme);
    EXPECT_FALSE(beyond.solved);
    EXPECT_EQ(beyond.steps[static_cast<std::size_t>(Technique::Contradiction)], 0);
    // A Hard puzzle is Hard whatever the ceiling above it.
    for (const Grade ceiling : {Grade::Hard, Grade::Expert, Grade::Extreme})
        EXPECT_EQ(GradePuzzle(GridFromText(kGradeCases[12].puzzle), nullptr, ceiling).grade, Grade::Hard);
}

// A puzzle with several solutions is not finished: the uniqueness techniques are not used on
// it, and no technique places a digit that one of its solutions lacks.
TEST(Grader, SeveralSolutionsAreNotFinished)
{
    std::string several(kGradeCases[6].puzzle);
    several[2] = '.'; // without the 2 at row 1, column 3
    ASSERT_EQ(CountCompletions(GridFromText(several), 2), 2);
    const GradeResult result = GradePuzzle(GridFromText(several), nullptr);
    EXPECT_FALSE(result.solved);
    EXPECT_EQ(result.grade, Grade::Extreme);
    for (const Technique technique :
         {Technique::UniqueRectangle1, Technique::UniqueRectangle2, Technique::UniqueRectangle3,
          Technique::UniqueRectangle4, Technique::BivalueGrave})
        EXPECT_EQ(result.steps[static_cast<std::size_t>(technique)], 0);
}

TEST(Grader, SolvedGridIsEasyAndOneMissingDigitToo)
{
    EXPECT_EQ(GradePuzzle(GridFromText(FIRST_SOLUTION)).grade, Grade::Easy);
    std::string missing(FIRST_SOLUTION);
    missing[40] = '.';
    const GradeResult result = GradePuzzle(GridFromText(missing));
    EXPECT_EQ(result.grade, Grade::Easy);
    EXPECT_EQ(GridText(result.grid), FIRST_SOLUTION);
}

} // namespace
