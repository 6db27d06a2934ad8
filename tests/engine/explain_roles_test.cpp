// explain_roles_test.cpp: what the second press of Explain Next Step shows of a wing, a fish,
// a colouring, a chain or almost locked sets: each cell's role, the candidates that matter
// and those struck, the links and the chain's ends, the words a screen reader hears, and the
// cells named as losing candidates.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "explain_command.h"
#include "explain_fixtures.h"
#include "explain_text.h"
#include "game_support.h"
#include "grid_families.h"
#include "puzzle_file.h"

namespace {

std::string RoleWord(HighlightRole role)
{
    switch (role) {
    case HighlightRole::Pattern:
        return "pattern";
    case HighlightRole::Placed:
        return "placed";
    case HighlightRole::Witness:
        return "witness";
    case HighlightRole::Pivot:
        return "pivot";
    case HighlightRole::Wing:
        return "wing";
    case HighlightRole::Fin:
        return "fin";
    case HighlightRole::ChainNode:
        return "chain";
    case HighlightRole::Colour:
        return "colour";
    case HighlightRole::Set:
        return "set";
    case HighlightRole::Loses:
        return "loses";
    case HighlightRole::Mistake:
        return "mistake";
    }
    return "?";
}

// "r2c1 pivot ring 15; r8c2 loses strike 6": each highlighted cell with its role, its group
// where the role has one, the candidates ringed and those struck.
std::string RolesText(const Explanation& explanation)
{
    std::string text;
    for (const HighlightedCell& highlighted : explanation.highlights) {
        std::string part = ShortName(highlighted.cell) + " " + RoleWord(highlighted.role);
        const bool grouped = highlighted.role == HighlightRole::Colour ||
                             highlighted.role == HighlightRole::Set ||
                             highlighted.role == HighlightRole::ChainNode;
        if (grouped)
            part += " " + std::to_string(highlighted.group);
        if (highlighted.key != 0)
            part += " ring " + DigitsText(highlighted.key);
        if (highlighted.struck != 0)
            part += " strike " + DigitsText(highlighted.struck);
        text += (text.empty() ? "" : "; ") + part;
    }
    return text;
}

std::string NodeText(const ChainNode& node)
{
    std::string cells;
    for (int i = 0; i < node.size; ++i)
        cells += (i == 0 ? "" : "+") + ShortName(node.cells[i]);
    return cells + "=" + std::to_string(node.digit);
}

// "r6c6=4 = r6c1=4 - r4c3=4": the links as drawn, each from its own start.
std::string LinksText(const Explanation& explanation)
{
    std::string text;
    for (const ChainLink& link : explanation.links)
        text += (text.empty() ? "" : ", ") + NodeText(link.from) +
                (link.kind == LinkKind::Strong ? " = " : " - ") + NodeText(link.to);
    return text;
}

std::string EndsText(const Explanation& explanation)
{
    std::string text;
    for (const ChainNode& end : explanation.ends)
        text += (text.empty() ? "" : " ") + NodeText(end);
    return text;
}

struct RolesCase {
    const ExplainFixture* fixture;
    const char* roles;
    const char* links; // "" where nothing is drawn
    const char* ends;
    // What the second press says of the cells that lose candidates, where the deduction
    // leaves them unnamed, and the other cells it names as highlighted.
    const char* loses;
    const char* listed;
};

void PrintTo(const RolesCase& test, std::ostream* out) { *out << test.fixture->name; }

const RolesCase kRolesCases[] = {
    // The pivot holds 1 or 5; each wing holds 6 with one of them, so the cell that sees both
    // wings loses 6.
    {&XY_WING, "r2c1 pivot ring 15; r3c2 wing ring 6; r8c1 wing ring 6; r8c2 loses strike 6", "", "",
     "Row 8, column 2 loses 6.", "row 2, column 1; row 3, column 2 and row 8, column 1"},
    // Columns 1 and 5 hold 3 in rows 1 and 4 but for the fin in row 6.
    {&FINNED_X_WING,
     "r1c1 pattern ring 3; r1c5 pattern ring 3; r4c1 pattern ring 3; r4c5 pattern ring 3; r6c5 fin ring 3; "
     "r4c6 loses strike 3",
     "", "", "Row 4, column 6 loses 3.",
     "row 1, column 1; row 1, column 5; row 4, column 1; row 4, column 5 and row 6, column 5"},
    // Two cells of 2 and 7 joined by row 2's strong link on 7: a chain of four cells whose
    // ends are the wings' 2s.
    {&W_WING,
     "r1c7 wing ring 27; r3c3 wing ring 27; r2c7 chain 2 ring 7; r2c3 chain 3 ring 7; r1c1 loses strike 2; "
     "r3c7 loses strike 2",
     "r1c7=2 = r1c7=7, r1c7=7 - r2c7=7, r2c7=7 = r2c3=7, r2c3=7 - r3c3=7, r3c3=7 = r3c3=2", "r1c7=2 r3c3=2",
     "Row 1, column 1 and row 3, column 7 lose 2.",
     "row 1, column 7; row 2, column 3; row 2, column 7 and row 3, column 3"},
    {&SIMPLE_COLOURING,
     "r4c2 colour 0 ring 6; r8c7 colour 0 ring 6; r9c5 colour 0 ring 6; r4c7 colour 1 ring 6; r6c5 colour 1 "
     "ring "
     "6; r8c6 colour 1 ring 6; r9c8 colour 1 ring 6; r6c2 loses strike 6; r6c3 loses strike 6",
     "r4c2=6 = r4c7=6, r8c6=6 = r8c7=6, r9c5=6 = r9c8=6, r6c5=6 = r9c5=6, r4c7=6 = r8c7=6, r8c6=6 = r9c5=6, "
     "r8c7=6 = r9c8=6",
     // The deduction names the cells that lose 6 itself.
     "", "",
     "row 4, column 2; row 4, column 7; row 6, column 2; row 6, column 3; row 6, column 5; row 8, column 6 "
     "and 3 "
     "more cells"},
    {&X_CHAIN,
     "r6c6 chain 1 ring 4; r6c1 chain 2 ring 4; r4c3 chain 3 ring 4; r9c3 chain 4 ring 4; r9c4 chain 5 ring "
     "4; "
     "r7c5 chain 6 ring 4; r5c5 loses strike 4",
     "r6c6=4 = r6c1=4, r6c1=4 - r4c3=4, r4c3=4 = r9c3=4, r9c3=4 - r9c4=4, r9c4=4 = r7c5=4", "r6c6=4 r7c5=4",
     "Row 5, column 5 loses 4.",
     "row 4, column 3; row 6, column 1; row 6, column 6; row 7, column 5; row 9, column 3 and 1 more cell"},
    // Two candidates of a cell, one after the other, make one place of the chain.
    {&XY_CHAIN,
     "r1c2 chain 1 ring 69; r2c3 chain 2 ring 36; r2c7 chain 3 ring 23; r2c6 chain 4 ring 29; r1c4 loses "
     "strike "
     "9; r1c6 loses strike 9",
     "r1c2=9 = r1c2=6, r1c2=6 - r2c3=6, r2c3=6 = r2c3=3, r2c3=3 - r2c7=3, r2c7=3 = r2c7=2, r2c7=2 - r2c6=2, "
     "r2c6=2 = r2c6=9",
     "r1c2=9 r2c6=9", "Row 1, columns 4 and 6 lose 9.",
     "row 1, column 2; row 2, column 3; row 2, column 6 and row 2, column 7"},
    // The chain's last cell itself loses 7: it is rung where the chain passes and struck
    // where it loses.
    {&ALTERNATING_CHAIN,
     "r1c6 chain 1 ring 47; r1c9 chain 2 ring 4; r3c9 chain 3 ring 49; r1c8 chain 4 ring 9 strike 7",
     "r1c6=7 = r1c6=4, r1c6=4 - r1c9=4, r1c9=4 = r3c9=4, r3c9=4 - r3c9=9, r3c9=9 = r1c8=9", "r1c6=7 r1c8=9",
     "", "row 1, column 6; row 1, column 8; row 1, column 9 and row 3, column 9"},
    // The sets share 1, which only one of them can hold, and strike 3 where it sees every 3
    // of both.
    {&ALS_XZ,
     "r3c4 set 0 ring 1; r5c4 set 0 ring 3; r3c8 set 1 ring 1; r5c8 set 1 ring 3; r7c8 set 1; r9c8 set 1; "
     "r5c3 "
     "loses strike 3",
     "", "", "Row 5, column 3 loses 3.",
     "row 3, column 4; row 3, column 8; row 5, column 4; row 5, column 8; row 7, column 8 and 1 more cell"},
};

class SecondPressShows : public testing::TestWithParam<RolesCase> {};

// The game at the fixture, pressed to Explain's second press.
Explanation PressedTwice(const ExplainFixture& fixture, Game& game)
{
    game.StartPuzzle(CluesFromText(fixture.grid));
    const std::array<DigitSet, CELL_COUNT> marks = FixtureMarks(fixture);
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        if (marks[static_cast<std::size_t>(cell)] != 0)
            game.SetMarks(cell, marks[static_cast<std::size_t>(cell)]);
    game.EndStep();
    ExplainState state;
    OnExplainNextStep(game, state);
    OnExplainNextStep(game, state);
    EXPECT_EQ(state.presses, 2);
    return state.explanation;
}

TEST_P(SecondPressShows, RolesLinksAndWhatIsStruck)
{
    const RolesCase& test = GetParam();
    const FixedClock clock(1766052000);
    Game game(clock);
    const Explanation told = PressedTwice(*test.fixture, game);
    ASSERT_EQ(told.finding, Finding::Step);
    EXPECT_EQ(RolesText(told), test.roles);
    EXPECT_EQ(LinksText(told), test.links);
    EXPECT_EQ(EndsText(told), test.ends);
    EXPECT_EQ(LosesText(told), test.loses);
    EXPECT_EQ(game.Status(), SecondPressText(told));
    // The deduction first, unchanged, then the cells that lose, then the other cells shown.
    const std::string loses = std::string(test.loses).empty() ? "" : "  " + std::string(test.loses);
    EXPECT_EQ(game.Status(), told.second + loses + "  Highlighted: " + test.listed + ".");

    // Every cell shows the candidates the step works with: the player's marks where the cell
    // has them, else what its row, column and box leave it.
    const std::array<DigitSet, CELL_COUNT> marks = FixtureMarks(*test.fixture);
    const std::array<DigitSet, CELL_COUNT> allowed = FillInPencilMarks(GridFromText(test.fixture->grid));
    for (const HighlightedCell& highlighted : told.highlights) {
        const auto cell = static_cast<std::size_t>(highlighted.cell);
        EXPECT_EQ(highlighted.candidates, marks[cell] != 0 ? marks[cell] : allowed[cell])
            << ShortName(highlighted.cell);
        EXPECT_EQ(highlighted.key & highlighted.struck, 0) << ShortName(highlighted.cell);
    }
    // Showing the candidates writes none of them into the game.
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        EXPECT_EQ(game.Cell(cell).marks, marks[static_cast<std::size_t>(cell)]) << ShortName(cell);
}

// What a screen reader hears of each role: the word for it in the cell's why.
TEST_P(SecondPressShows, EachRoleIsNamedInItsWhy)
{
    const FixedClock clock(1766052000);
    Game game(clock);
    const Explanation told = PressedTwice(*GetParam().fixture, game);
    const auto atAnEnd = [&told](int cell) {
        for (const ChainNode& end : told.ends)
            if (std::find(end.cells, end.cells + end.size, cell) != end.cells + end.size)
                return true;
        return false;
    };
    for (const HighlightedCell& highlighted : told.highlights) {
        const std::string& why = highlighted.why;
        SCOPED_TRACE(ShortName(highlighted.cell) + ": " + why);
        switch (highlighted.role) {
        case HighlightRole::Pivot:
            EXPECT_NE(why.find("The pivot"), std::string::npos);
            break;
        case HighlightRole::Wing:
            EXPECT_NE(why.find("A wing"), std::string::npos);
            break;
        case HighlightRole::Fin:
            EXPECT_NE(why.find("A fin"), std::string::npos);
            break;
        case HighlightRole::Colour:
            EXPECT_NE(why.find(highlighted.group == 0 ? "the first colour" : "the second colour"),
                      std::string::npos);
            break;
        case HighlightRole::Set:
            EXPECT_NE(
                why.find(highlighted.group == 0 ? "first almost locked set" : "second almost locked set"),
                std::string::npos);
            break;
        case HighlightRole::ChainNode: {
            const std::string place = "Chain link " + std::to_string(highlighted.group) + " of ";
            EXPECT_NE(why.find(place), std::string::npos);
            break;
        }
        default:
            break;
        }
        // A chain's ends say so, wings or not.
        EXPECT_EQ(why.find(", at one end.") != std::string::npos, atAnEnd(highlighted.cell));
        if (highlighted.struck != 0) {
            EXPECT_NE(why.find("Loses " + DigitList(highlighted.struck, Conjunction::And) + "."),
                      std::string::npos);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SecondPressShows, testing::ValuesIn(kRolesCases),
                         [](const auto& test) { return test.param.fixture->name; });

struct LosesCase {
    const char* name;
    const char* deduction;
    std::vector<MarkChange> struck;
    HighlightRole struckRole; // what the cells that lose are to the step
    const char* said;         // the whole second press
};

void PrintTo(const LosesCase& test, std::ostream* out) { *out << test.name; }

constexpr const char* kUnnamed = "Either way, no cell that sees both can hold 6.";

// Each case highlights row 5, column 1 as a wing besides the cells that lose.
const LosesCase kLosesCases[] = {
    {"None",
     kUnnamed,
     {},
     HighlightRole::Loses,
     "Either way, no cell that sees both can hold 6.  Highlighted: row 5, column 1."},
    {"OneCell",
     kUnnamed,
     {{CellAt(1, 5), DigitSetOf(6)}},
     HighlightRole::Loses,
     "Either way, no cell that sees both can hold 6.  Row 2, column 6 loses 6.  Highlighted: row 5, column "
     "1."},
    {"TwoDigits",
     kUnnamed,
     {{CellAt(1, 5), static_cast<DigitSet>(DigitSetOf(5) | DigitSetOf(8))}},
     HighlightRole::Loses,
     "Either way, no cell that sees both can hold 6.  Row 2, column 6 loses 5 and 8.  Highlighted: row 5, "
     "column 1."},
    // Named in reading order, shortened where they share a line.
    {"OneRow",
     kUnnamed,
     {{CellAt(5, 2), DigitSetOf(6)}, {CellAt(5, 1), DigitSetOf(6)}},
     HighlightRole::Loses,
     "Either way, no cell that sees both can hold 6.  Row 6, columns 2 and 3 lose 6.  Highlighted: row 5, "
     "column 1."},
    {"Apart",
     kUnnamed,
     {{CellAt(0, 0), DigitSetOf(6)}, {CellAt(2, 6), DigitSetOf(6)}},
     HighlightRole::Loses,
     "Either way, no cell that sees both can hold 6.  Row 1, column 1 and row 3, column 7 lose 6.  "
     "Highlighted: "
     "row 5, column 1."},
    // Cells that lose different digits are said one sentence each, in the order struck.
    {"DifferentDigits",
     kUnnamed,
     {{CellAt(0, 6), DigitSetOf(2)}, {CellAt(0, 4), DigitSetOf(7)}, {CellAt(4, 4), DigitSetOf(2)}},
     HighlightRole::Loses,
     "Either way, no cell that sees both can hold 6.  Row 1, column 7 and row 5, column 5 lose 2.  Row 1, "
     "column "
     "5 loses 7.  Highlighted: row 5, column 1."},
    // A deduction that names what it strikes says it once.
    {"NamedByTheDeduction",
     "So row 2, column 6 cannot hold 6.",
     {{CellAt(1, 5), DigitSetOf(6)}},
     HighlightRole::Loses,
     "So row 2, column 6 cannot hold 6.  Highlighted: row 2, column 6 and row 5, column 1."},
    // Cells of the pattern that lose candidates are named with the pattern.
    {"PartOfThePattern",
     "In row 2, the digits 2 and 8 can go only in columns 2 and 6, so those cells can hold no other digit.",
     {{CellAt(1, 1), DigitSetOf(7)}, {CellAt(1, 5), DigitSetOf(7)}},
     HighlightRole::Pattern,
     "In row 2, the digits 2 and 8 can go only in columns 2 and 6, so those cells can hold no other digit.  "
     "Highlighted: row 2, column 2; row 2, column 6 and row 5, column 1."},
    // However many cells lose, the list still names two others before it counts.
    {"ManyCells",
     kUnnamed,
     {{CellAt(8, 0), DigitSetOf(6)},
      {CellAt(8, 1), DigitSetOf(6)},
      {CellAt(8, 2), DigitSetOf(6)},
      {CellAt(8, 3), DigitSetOf(6)},
      {CellAt(8, 4), DigitSetOf(6)}},
     HighlightRole::Loses,
     "Either way, no cell that sees both can hold 6.  Row 9, columns 1, 2, 3, 4 and 5 lose 6.  Highlighted: "
     "row 5, "
     "column 1."},
};

class LosesSaid : public testing::TestWithParam<LosesCase> {};

TEST_P(LosesSaid, AtTheSecondPress)
{
    const LosesCase& test = GetParam();
    Explanation told;
    told.second = test.deduction;
    told.removeMarks = test.struck;
    told.highlights.push_back({CellAt(4, 0), "A wing.", HighlightRole::Wing});
    for (const MarkChange& change : test.struck)
        told.highlights.push_back({change.cell, "Loses.", test.struckRole});
    EXPECT_EQ(SecondPressText(told), test.said);
}

// The cells that lose and the others named make six; the rest are counted.
TEST(LosesSaid, SixCellsNamedAtMost)
{
    Explanation told;
    told.second = kUnnamed;
    for (int column = 0; column < 6; ++column)
        told.highlights.push_back({CellAt(3, column), "A place.", HighlightRole::Pattern});
    for (const int column : {0, 1, 2}) {
        told.removeMarks.push_back({CellAt(8, column), DigitSetOf(6)});
        told.highlights.push_back({CellAt(8, column), "Loses 6.", HighlightRole::Loses});
    }
    EXPECT_EQ(SecondPressText(told),
              "Either way, no cell that sees both can hold 6.  Row 9, columns 1, 2 and 3 lose "
              "6.  Highlighted: row 4, column 1; row 4, column 2; row 4, column 3 and 3 more "
              "cells.");
}

INSTANTIATE_TEST_SUITE_P(Struck, LosesSaid, testing::ValuesIn(kLosesCases),
                         [](const auto& test) { return test.param.name; });

// Along whole solving paths, every technique's highlights agree with its step: a cell rings
// only candidates it has and strikes exactly what the step strikes there, every drawn link
// joins highlighted candidates, and a chain's ends are its first and last nodes.
TEST(SecondPressShowsAlongPaths, HighlightsAgreeWithTheStep)
{
    std::vector<std::string> puzzles;
    for (const StoredPuzzle& stored : GradedPuzzles())
        if (stored.grade == "expert")
            puzzles.push_back(stored.puzzle);
    const std::vector<std::string> hardest = families::StoredGrids("top95.txt");
    puzzles.insert(puzzles.end(), hardest.begin(),
                   hardest.begin() + std::min<std::ptrdiff_t>(12, std::ssize(hardest)));
    ASSERT_FALSE(puzzles.empty());
    std::set<Technique> drawn; // the techniques met whose links were drawn
    for (const std::string& puzzle : puzzles) {
        GameCells shown = ShownFromText(puzzle);
        for (int press = 0; press < 300; ++press) {
            const Explanation told = ExplainNextStep(shown);
            if (told.finding != Finding::Step)
                break;
            const Step& step = *told.step;
            SCOPED_TRACE(told.first);
            const auto highlightOf = [&told](int cell) -> const HighlightedCell* {
                for (const HighlightedCell& highlighted : told.highlights)
                    if (highlighted.cell == cell)
                        return &highlighted;
                return nullptr;
            };
            for (const HighlightedCell& highlighted : told.highlights) {
                EXPECT_EQ(highlighted.key & ~highlighted.candidates, 0) << ShortName(highlighted.cell);
                DigitSet struck = 0;
                for (const Elimination& elimination : step.eliminations)
                    if (elimination.cell == highlighted.cell)
                        struck |= elimination.digits;
                EXPECT_EQ(highlighted.struck, struck) << ShortName(highlighted.cell);
            }
            if (!told.links.empty())
                drawn.insert(step.technique);
            for (const ChainLink& link : told.links) {
                for (const ChainNode* node : {&link.from, &link.to})
                    for (int i = 0; i < node->size; ++i) {
                        const HighlightedCell* highlighted = highlightOf(node->cells[i]);
                        ASSERT_NE(highlighted, nullptr) << NodeText(*node);
                        EXPECT_NE(highlighted->key & DigitSetOf(node->digit), 0) << NodeText(*node);
                    }
            }
            if (!told.ends.empty()) {
                ASSERT_EQ(told.ends.size(), 2u);
                EXPECT_EQ(told.ends.front(), told.links.front().from);
                EXPECT_EQ(told.ends.back(), told.links.back().to);
            }
            ApplyThirdPress(shown, told);
        }
    }
    // Chains, patterns of strong links and colourings all meet along these paths.
    EXPECT_GE(drawn.size(), 3u) << "too few kinds of link met: the puzzles no longer test them";
}

} // namespace
