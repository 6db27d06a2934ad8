// explain_text.cpp: the texts of Explain Next Step.
#include "explain_text.h"

#include <algorithm>

namespace {

std::string Number(int value) { return std::to_string(value); }

// "a", "a and b", "a, b and c".
std::string Joined(const std::vector<std::string>& items, const std::string& conjunction)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? " " + conjunction + " " : ", ";
        text += items[i];
    }
    return text;
}

enum class UnitKind { Row, Column, Box };

UnitKind KindOf(int unit)
{
    return unit < GRID_SIZE ? UnitKind::Row : unit < 2 * GRID_SIZE ? UnitKind::Column : UnitKind::Box;
}

// "rows 2 and 7" for lines of one kind.
std::string UnitList(const FixedList<std::uint8_t, 4>& units)
{
    std::vector<std::string> numbers;
    for (const std::uint8_t unit : units)
        numbers.push_back(Number(unit % GRID_SIZE + 1));
    const std::string kind = KindOf(units[0]) == UnitKind::Row ? "row" : "column";
    return kind + (units.count > 1 ? "s " : " ") + Joined(numbers, "and");
}

std::vector<int> CellsOf(const Step& step) { return {step.cells.begin(), step.cells.end()}; }

// The cells of a line named by their places across it ("columns 2 and 5" in a row); cells of
// a box by their names.
std::string CellsAcross(int unit, const std::vector<int>& cells)
{
    const UnitKind kind = KindOf(unit);
    if (kind == UnitKind::Box)
        return CellList(cells);
    std::vector<std::string> numbers;
    for (const int cell : cells)
        numbers.push_back(Number((kind == UnitKind::Row ? ColumnOf(cell) : RowOf(cell)) + 1));
    return std::string(kind == UnitKind::Row ? "column" : "row") + (cells.size() > 1 ? "s " : " ") +
           Joined(numbers, "and");
}

std::string SubsetName(const Step& step)
{
    switch (step.technique) {
    case Technique::NakedPair:
    case Technique::HiddenPair:
        return "pair";
    case Technique::NakedQuad:
    case Technique::HiddenQuad:
        return "quad";
    default:
        return "triple";
    }
}

} // namespace

std::string DigitList(DigitSet digits, const char* conjunction)
{
    std::vector<std::string> items;
    for (int digit = 1; digit <= GRID_SIZE; ++digit)
        if (digits & DigitSetOf(digit))
            items.push_back(Number(digit));
    return Joined(items, conjunction);
}

std::string CellList(const std::vector<int>& cells)
{
    bool oneRow = true;
    bool oneColumn = true;
    for (const int cell : cells) {
        oneRow &= RowOf(cell) == RowOf(cells.front());
        oneColumn &= ColumnOf(cell) == ColumnOf(cells.front());
    }
    if (cells.size() > 1 && oneRow)
        return "row " + Number(RowOf(cells.front()) + 1) + ", " +
               CellsAcross(RowUnit(RowOf(cells.front())), cells);
    if (cells.size() > 1 && oneColumn)
        return "column " + Number(ColumnOf(cells.front()) + 1) + ", " +
               CellsAcross(ColumnUnit(ColumnOf(cells.front())), cells);
    std::vector<std::string> names;
    for (const int cell : cells)
        names.push_back(CellName(cell));
    if (names.size() <= 2)
        return Joined(names, "and");
    // Three or more names, each with a comma of its own: semicolons keep them apart.
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : "; ") + names[i];
    return text;
}

std::string Capitalized(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

namespace {

// The texts of the techniques beyond the XY-Wing.

constexpr const char* WEAK_LINK = " \xE2\x80\x93 "; // an en dash between blanks
constexpr const char* STRONG_LINK = " = ";
constexpr const char* ONE_SOLUTION = "This relies on the puzzle having one solution: ";

// "r4c5".
std::string ShortCell(int cell) { return "r" + Number(RowOf(cell) + 1) + "c" + Number(ColumnOf(cell) + 1); }

// "r4c5=7"; a group "r4c56=7" or "r45c5=7".
std::string NodeText(const ChainNode& node)
{
    std::string cells;
    if (node.size == 1) {
        cells = ShortCell(node.cells[0]);
    } else if (RowOf(node.cells[0]) == RowOf(node.cells[1])) {
        cells = "r" + Number(RowOf(node.cells[0]) + 1) + "c";
        for (int i = 0; i < node.size; ++i)
            cells += Number(ColumnOf(node.cells[i]) + 1);
    } else {
        cells = "r";
        for (int i = 0; i < node.size; ++i)
            cells += Number(RowOf(node.cells[i]) + 1);
        cells += "c" + Number(ColumnOf(node.cells[0]) + 1);
    }
    return cells + "=" + Number(node.digit);
}

std::vector<int> NodeCells(const ChainNode& node) { return {node.cells, node.cells + node.size}; }

// The node's cells by their names: "row 1, column 2", "row 1, columns 7 and 8".
std::string NodeName(const ChainNode& node) { return CellList(NodeCells(node)); }

// A chain from its first node to its last: "r1c2=5 = r1c7=5 – r3c7=5 = r3c1=5".
std::string ChainText(const Step& step)
{
    if (step.links.count == 0)
        return {};
    std::string text = NodeText(step.links[0].from);
    for (const ChainLink& link : step.links)
        text += (link.kind == LinkKind::Strong ? STRONG_LINK : WEAK_LINK) + NodeText(link.to);
    return text;
}

// What a step strikes, cells with the same digits together: "row 1, column 6 cannot hold 3,
// and row 2, columns 4 and 5 cannot hold 1 or 5".
std::string StruckText(const Step& step)
{
    std::vector<std::string> parts;
    std::vector<bool> said(static_cast<std::size_t>(step.eliminations.count), false);
    for (int i = 0; i < step.eliminations.count; ++i) {
        if (said[static_cast<std::size_t>(i)])
            continue;
        std::vector<int> cells;
        for (int j = i; j < step.eliminations.count; ++j) {
            if (!said[static_cast<std::size_t>(j)] &&
                step.eliminations[j].digits == step.eliminations[i].digits) {
                said[static_cast<std::size_t>(j)] = true;
                cells.push_back(step.eliminations[j].cell);
            }
        }
        parts.push_back(CellList(cells) + " cannot hold " + DigitList(step.eliminations[i].digits, "or"));
    }
    return Joined(parts, "and");
}

// The cells of part index of the step (parts count from the first cell).
std::vector<int> PartCells(const Step& step, int index)
{
    int first = 0;
    for (int i = 0; i < index; ++i)
        first += step.parts[i];
    return {step.cells.begin() + first, step.cells.begin() + first + step.parts[index]};
}

// A rectangle's corners: "rows 1 and 3, columns 2 and 5".
std::string RectangleName(const Step& step)
{
    const int top = std::min({RowOf(step.cells[0]), RowOf(step.cells[1]), RowOf(step.cells[2])});
    const int bottom = std::max({RowOf(step.cells[0]), RowOf(step.cells[1]), RowOf(step.cells[2])});
    const int left = std::min({ColumnOf(step.cells[0]), ColumnOf(step.cells[1]), ColumnOf(step.cells[2])});
    const int right = std::max({ColumnOf(step.cells[0]), ColumnOf(step.cells[1]), ColumnOf(step.cells[2])});
    return "rows " + Number(top + 1) + " and " + Number(bottom + 1) + ", columns " + Number(left + 1) +
           " and " + Number(right + 1);
}

std::string CellsOfPart(const Step& step, int index) { return CellList(PartCells(step, index)); }

// A set's digits: the union of its cells' candidates.
DigitSet DigitsOfCells(const CandidateBoard& board, const std::vector<int>& cells)
{
    DigitSet digits = 0;
    for (const int cell : cells)
        digits |= board.candidates[cell];
    return digits;
}

bool IsWrap(const Step& step)
{
    for (const Elimination& elimination : step.eliminations)
        for (const std::uint8_t cell : step.cells)
            if (cell == elimination.cell)
                return true;
    return false;
}

// The placements of one branch of a trial, in order: "r6c2=7, r6c8=3 and r2c8=5".
std::string Placements(const Step& step, int branch, int skipCell = -1, int skipDigit = 0)
{
    std::vector<std::string> placed;
    for (const ChainLink& link : step.links)
        if (link.branch == branch && link.placed &&
            !(link.to.cells[0] == skipCell && link.to.digit == skipDigit))
            placed.push_back(NodeText(link.to));
    return Joined(placed, "and");
}

// Where a branch of a proof by contradiction ends: "row 6 would have no place left for 5".
std::string TrialEndText(const TrialEnd& end)
{
    if (end.unit >= 0)
        return UnitName(end.unit) + " would have no place left for " + Number(end.digit);
    return CellName(end.cell) + " would have no candidate left";
}

// A branch of a proof by contradiction, told from its placements to its end, with the
// refutations of an outer branch in their places: "singles would give r6c2=7 and r6c8=3, and
// then row 6 would have no place left for 5".
std::string ProofText(const Step& step, int branch)
{
    std::vector<std::string> clauses;
    std::vector<std::string> placed;
    bool refuted = false;
    bool endsInRefutation = false;
    for (const ChainLink& link : step.links) {
        if (link.branch != branch)
            continue;
        if (link.placed)
            placed.push_back(NodeText(link.to));
        if (link.refutedBy == 0)
            continue;
        if (!placed.empty())
            clauses.push_back(std::string(refuted ? "singles would then give " : "singles would give ") +
                              Joined(placed, "and"));
        placed.clear();
        clauses.push_back("then " + ShortCell(link.to.cells[0]) + " could not be " + Number(link.to.digit) +
                          ", for " + ProofText(step, link.refutedBy));
        refuted = true;
        endsInRefutation = true;
    }
    if (!placed.empty()) {
        clauses.push_back(std::string(refuted ? "singles would then give " : "singles would give ") +
                          Joined(placed, "and"));
        endsInRefutation = false;
    }
    const std::string end = TrialEndText(step.ends[branch]);
    if (clauses.empty())
        return end;
    std::string text;
    for (std::size_t i = 0; i < clauses.size(); ++i)
        text += (i == 0 ? "" : "; ") + clauses[i];
    return text + (endsInRefutation ? "; so " : ", and then ") + end;
}

// A forcing chain's branches: the cell and digit each assumes.
std::vector<std::pair<int, int>> Branches(const Step& step)
{
    std::vector<std::pair<int, int>> branches;
    if (step.technique == Technique::CellForcingChain) {
        for (DigitSet left = step.extra; left != 0; left &= static_cast<DigitSet>(left - 1))
            branches.emplace_back(step.cells[0], LowestDigit(left));
    } else {
        for (int i = 0; i < step.parts[0]; ++i)
            branches.emplace_back(step.cells[i], LowestDigit(step.extra));
    }
    return branches;
}

std::string FishName(const Step& step)
{
    switch (step.technique) {
    case Technique::FinnedXWing:
        return "Finned X-Wing";
    case Technique::SashimiXWing:
        return "Sashimi X-Wing";
    case Technique::FinnedSwordfish:
        return "Finned Swordfish";
    default:
        return "Sashimi Swordfish";
    }
}

std::string AdvancedTitle(const Step& step)
{
    const std::string digit = DigitList(step.digits, "and");
    switch (step.technique) {
    case Technique::XYZWing:
        return "XYZ-Wing with its pivot at " + CellName(step.cells[0]) + ".";
    case Technique::UniqueRectangle1:
    case Technique::UniqueRectangle2:
    case Technique::UniqueRectangle3:
    case Technique::UniqueRectangle4:
        return "Unique rectangle of type " +
               Number(static_cast<int>(step.technique) - static_cast<int>(Technique::UniqueRectangle1) + 1) +
               " in " + RectangleName(step) + ".";
    case Technique::BivalueGrave:
        return "Bivalue universal grave at " + CellName(step.placeCell) + ".";
    case Technique::Skyscraper:
        return "Skyscraper on " + digit + " in " + UnitList(step.within) + ".";
    case Technique::TwoStringKite:
        return "2-String Kite on " + digit + " in " + UnitName(step.within[0]) + " and " +
               UnitName(step.within[1]) + ".";
    case Technique::TurbotFish:
        return "Turbot fish on " + digit + " in " + UnitName(step.within[0]) + " and " +
               UnitName(step.within[1]) + ".";
    case Technique::FinnedXWing:
    case Technique::SashimiXWing:
    case Technique::FinnedSwordfish:
    case Technique::SashimiSwordfish:
        return FishName(step) + " on " + digit + " in " + UnitList(step.within) + ".";
    case Technique::WWing:
        return "W-Wing on " + CellName(step.cells[0]) + " and " + CellName(step.cells[1]) + ".";
    case Technique::SimpleColouring:
        return std::string(IsWrap(step) ? "Colour wrap" : "Colour trap") + " on " + digit + ".";
    case Technique::XChain:
        return "X-Chain on " + digit + " from " + NodeName(step.links[0].from) + " to " +
               NodeName(step.links[step.links.count - 1].to) + ".";
    case Technique::XYChain:
        return "XY-Chain from " + NodeName(step.links[0].from) + " to " +
               NodeName(step.links[step.links.count - 1].to) + ".";
    case Technique::AlternatingChain:
        return "Alternating inference chain from " + NodeText(step.links[0].from) + " to " +
               NodeText(step.links[step.links.count - 1].to) + ".";
    case Technique::AlsXz:
        return "Almost locked sets in " + UnitName(step.within[0]) + " and " + UnitName(step.within[1]) + ".";
    case Technique::AlsXyWing:
        return "ALS-XY-Wing with its pivot set in " + UnitName(step.within[0]) + ".";
    case Technique::UnitForcingChain:
        return "Unit forcing chain on " + DigitList(step.extra, "and") + " in " + UnitName(step.within[0]) +
               ".";
    case Technique::CellForcingChain:
        return "Cell forcing chain from " + CellName(step.cells[0]) + ".";
    case Technique::Contradiction:
        return "Proof by contradiction at " + CellName(step.cells[0]) + ".";
    default:
        return {};
    }
}

std::string AdvancedDeduction(const Step& step, const CandidateBoard& board)
{
    const std::string digit = DigitList(step.digits, "and");
    switch (step.technique) {
    case Technique::XYZWing: {
        const int pivot = step.cells[0];
        return Capitalized(CellName(pivot)) + " can hold only " + DigitList(board.candidates[pivot], "or") +
               "; " + CellName(step.cells[1]) + " only " + DigitList(board.candidates[step.cells[1]], "or") +
               "; " + CellName(step.cells[2]) + " only " + DigitList(board.candidates[step.cells[2]], "or") +
               ".  If the first does not hold " + digit +
               ", one of the others does, so no cell that sees all three can hold " + digit + ".";
    }
    case Technique::UniqueRectangle1:
        return Capitalized(RectangleName(step)) +
               " are four cells in two boxes, and three of them can hold only " +
               DigitList(step.digits, "and") + ".  Were " + CellName(step.cells[3]) +
               " to hold one of them too, the four cells could take the two digits either way round, and the "
               "puzzle would have two solutions.  " +
               ONE_SOLUTION + CellName(step.cells[3]) + " cannot hold " + DigitList(step.digits, "or") + ".";
    case Technique::UniqueRectangle2:
        return Capitalized(RectangleName(step)) + " are four cells in two boxes; two of them can hold only " +
               DigitList(step.digits, "and") + ", the other two only those and " +
               DigitList(step.extra, "and") + ".  Were neither of the other two " +
               DigitList(step.extra, "and") +
               ", the four cells could take the two digits either way round, and the puzzle would have two "
               "solutions.  " +
               ONE_SOLUTION + CellName(step.cells[2]) + " or " + CellName(step.cells[3]) + " holds " +
               DigitList(step.extra, "and") + ", and no cell that sees both can hold " +
               DigitList(step.extra, "and") + ".";
    case Technique::UniqueRectangle3: {
        const std::vector<int> subset = PartCells(step, 1);
        const DigitSet locked = static_cast<DigitSet>(step.extra | DigitsOfCells(board, subset));
        return Capitalized(RectangleName(step)) + " are four cells in two boxes; two of them can hold only " +
               DigitList(step.digits, "and") + ".  " + ONE_SOLUTION + CellName(step.cells[2]) + " or " +
               CellName(step.cells[3]) + " holds one of " + DigitList(step.extra, "and") +
               ", their digits beyond those two, or the four cells could take the two digits either way "
               "round.  "
               "With " +
               CellList(subset) + ", which can hold only " + DigitList(DigitsOfCells(board, subset), "or") +
               ", that leaves " + DigitList(locked, "and") + " to " +
               Number(static_cast<int>(subset.size()) + 1) + " places in " + UnitName(step.within[0]) +
               ", so no other cell of " + UnitName(step.within[0]) + " can hold " + DigitList(locked, "or") +
               ".";
    }
    case Technique::UniqueRectangle4: {
        const DigitSet other = step.digits & static_cast<DigitSet>(~step.extra);
        return Capitalized(RectangleName(step)) + " are four cells in two boxes; two of them can hold only " +
               DigitList(step.digits, "and") + ".  In " + UnitName(step.within[0]) + ", " +
               DigitList(step.extra, "and") + " can go only in " + CellName(step.cells[2]) + " and " +
               CellName(step.cells[3]) + ", so one of them holds it; were either to hold " +
               DigitList(other, "and") +
               ", the four cells could take the two digits either way round, and the puzzle would have two "
               "solutions.  " +
               ONE_SOLUTION + "neither can hold " + DigitList(other, "and") + ".";
    }
    case Technique::BivalueGrave:
        return "Every empty cell but " + CellName(step.placeCell) +
               " can hold only two digits, and in every row, column and box each digit can go in two places "
               "or "
               "none, but for " +
               digit + " in the units of " + CellName(step.placeCell) + ".  Were " +
               CellName(step.placeCell) + " not " + digit +
               ", the puzzle would have no solution or several.  " + ONE_SOLUTION + CellName(step.placeCell) +
               " holds " + digit + ".";
    case Technique::Skyscraper:
    case Technique::TwoStringKite:
    case Technique::TurbotFish: {
        const int outer1 = step.cells[0];
        const int inner1 = step.cells[1];
        const int inner2 = step.cells[2];
        const int outer2 = step.cells[3];
        return "In " + UnitName(step.within[0]) + ", " + digit + " can go only in " +
               CellsAcross(step.within[0], {std::min(outer1, inner1), std::max(outer1, inner1)}) +
               ", and in " + UnitName(step.within[1]) + " only in " +
               CellsAcross(step.within[1], {std::min(outer2, inner2), std::max(outer2, inner2)}) + ".  " +
               Capitalized(CellName(inner1)) + " and " + CellName(inner2) +
               " see each other, so they cannot both hold " + digit + ": " + CellName(outer1) + " or " +
               CellName(outer2) + " holds it, and no cell that sees both can hold " + digit + ".";
    }
    case Technique::FinnedXWing:
    case Technique::SashimiXWing:
    case Technique::FinnedSwordfish:
    case Technique::SashimiSwordfish: {
        const std::vector<int> fins = PartCells(step, 1);
        const int box = BoxOf(fins.front());
        return "In " + UnitList(step.within) + ", " + digit + " can go only in " + UnitList(step.across) +
               ", but for " + (fins.size() > 1 ? "the fins at " : "the fin at ") + CellList(fins) +
               ".  Either " + (fins.size() > 1 ? "a fin holds " : "the fin holds ") + digit + ", or those " +
               (KindOf(step.within[0]) == UnitKind::Row ? "rows" : "columns") + " hold it in " +
               UnitList(step.across) + "; so no cell of " + UnitList(step.across) + " in " +
               UnitName(BoxUnit(box)) + ", outside " + UnitList(step.within) + ", can hold " + digit + ".";
    }
    case Technique::WWing: {
        const std::string link = DigitList(step.extra, "and");
        return Capitalized(CellName(step.cells[0])) + " and " + CellName(step.cells[1]) + " can hold only " +
               DigitList(board.candidates[step.cells[0]], "and") + ".  In " + UnitName(step.within[0]) +
               ", " + link + " can go only in " + CellName(step.cells[2]) + ", which sees the first, and " +
               CellName(step.cells[3]) + ", which sees the second; so the two cells cannot both hold " +
               link + ": one of them holds " + digit + ", and no cell that sees both can hold " + digit + ".";
    }
    case Technique::SimpleColouring: {
        const std::string first = CellsOfPart(step, 0);
        const std::string second = CellsOfPart(step, 1);
        std::string text = "Joined by strong links (units where " + digit +
                           " has only two places), the places of " + digit + " take two colours: " + first +
                           " one, " + second + " the other.  One colour holds " + digit +
                           " in all its cells.  ";
        if (IsWrap(step))
            return text + "Two cells of the first colour see each other, so it is not that one: none of " +
                   first + " can hold " + digit + ".";
        return text + "A cell that sees both colours cannot hold " + digit + ": " + StruckText(step) + ".";
    }
    case Technique::XChain:
    case Technique::XYChain:
    case Technique::AlternatingChain: {
        const ChainNode& start = step.links[0].from;
        const ChainNode& end = step.links[step.links.count - 1].to;
        std::string text = ChainText(step) +
                           ".  Of two candidates joined by =, one at least is true; of two joined "
                           "by \xE2\x80\x93, one at most.  So ";
        if (start.digit == end.digit && step.eliminations.count > 0 && step.digits == DigitSetOf(start.digit))
            return text + NodeName(start) + " or " + NodeName(end) + " holds " + Number(start.digit) +
                   ", and no cell that sees both can hold " + Number(start.digit) + ".";
        return text + NodeText(start) + " or " + NodeText(end) + " is true, and " + StruckText(step) + ".";
    }
    case Technique::AlsXz:
    case Technique::AlsXyWing: {
        const bool wing = step.technique == Technique::AlsXyWing;
        std::vector<std::string> sets;
        for (int part = 0; part < step.parts.count; ++part) {
            const std::vector<int> cells = PartCells(step, part);
            sets.push_back(CellList(cells) + " can hold only " +
                           DigitList(DigitsOfCells(board, cells), "and"));
        }
        std::string text = Capitalized(Joined(sets, "and")) +
                           ": each set has one digit more than cells, so it holds all its digits but one.  ";
        const std::string x = DigitList(step.extra, "and");
        if (!wing)
            return text + "Every " + x + " of the one sees every " + x +
                   " of the other, so at most one of them holds " + x +
                   ", and the other holds all its other digits: one of them holds " + digit +
                   ", and no cell that sees every " + digit + " of both can hold " + digit + ".";
        const std::string y = DigitList(step.otherExtra, "and");
        return text + "The first set, the pivot, shares " + x + " with the second and " + y +
               " with the third, and of two sets that share one of those, at most one holds it.  The pivot "
               "lacks "
               "only one of its digits, so it holds " +
               x + " or " + y + "; so the second lacks " + x + " or the third lacks " + y +
               ", and that one holds all its other digits: one of them holds " + digit +
               ", and no cell that sees every " + digit + " of both can hold " + digit + ".";
    }
    case Technique::UnitForcingChain:
    case Technique::CellForcingChain: {
        const std::vector<std::pair<int, int>> branches = Branches(step);
        std::string text;
        if (step.technique == Technique::CellForcingChain)
            text = Capitalized(CellName(step.cells[0])) + " can hold only " + DigitList(step.extra, "or") +
                   ".  ";
        else
            text = "In " + UnitName(step.within[0]) + ", " + DigitList(step.extra, "and") +
                   " can go only in " + CellsAcross(step.within[0], PartCells(step, 0)) + ".  ";
        std::vector<std::string> cases;
        for (std::size_t b = 0; b < branches.size(); ++b) {
            const auto& [cell, assumed] = branches[b];
            std::string branch = "if " + CellName(cell) + " holds " + Number(assumed);
            const std::string placed =
                Placements(step, static_cast<int>(b), step.placeCell, LowestDigit(step.digits));
            branch += placed.empty() ? ", that alone rules it out" : ", singles give " + placed;
            cases.push_back(branch);
        }
        std::string joined;
        for (std::size_t i = 0; i < cases.size(); ++i)
            joined += (i == 0 ? "" : "; ") + cases[i];
        text += Capitalized(joined) + ".  Either way, ";
        if (step.placeCell >= 0)
            return text + CellName(step.placeCell) + " holds " + digit + ".";
        return text + StruckText(step) + ".";
    }
    case Technique::Contradiction: {
        const std::string assumed = Number(LowestDigit(step.extra));
        if (step.nesting >= 2)
            return "If " + CellName(step.cells[0]) + " were " + assumed +
                   ", every way to fill the grid on from there would come to a cell with no candidate left, "
                   "as a "
                   "search shows.  So " +
                   CellName(step.cells[0]) + " is not " + assumed + ".";
        return "If " + CellName(step.cells[0]) + " were " + assumed + ", " + ProofText(step, 0) + ".  So " +
               CellName(step.cells[0]) + " is not " + assumed + ".";
    }
    default:
        return {};
    }
}

std::string AdvancedWhy(const Step& step, const CandidateBoard& board, int cell)
{
    const std::string digit = DigitList(step.digits, "and");
    const std::string candidates = DigitList(board.candidates[cell], "or");
    const auto position = [&step](int of) {
        for (int i = 0; i < step.cells.count; ++i)
            if (step.cells[i] == of)
                return i;
        return -1;
    };
    const int at = position(cell);
    switch (step.technique) {
    case Technique::XYZWing:
        return std::string(at == 0 ? "The pivot" : "A wing") + ": can hold only " + candidates + ".";
    case Technique::UniqueRectangle1:
    case Technique::UniqueRectangle2:
    case Technique::UniqueRectangle3:
    case Technique::UniqueRectangle4:
        if (at >= 4)
            return "With the rectangle's roof, part of a subset: can hold only " + candidates + ".";
        return "A corner of the rectangle: can hold only " + candidates + ".";
    case Technique::BivalueGrave:
        return "The one cell with three candidates: " + candidates + ".";
    case Technique::Skyscraper:
    case Technique::TwoStringKite:
    case Technique::TurbotFish:
        return "A place for " + digit + " in " + UnitName(step.within[at < 2 ? 0 : 1]) + ".";
    case Technique::FinnedXWing:
    case Technique::SashimiXWing:
    case Technique::FinnedSwordfish:
    case Technique::SashimiSwordfish: {
        const bool rows = KindOf(step.within[0]) == UnitKind::Row;
        const std::string line = UnitName(rows ? RowUnit(RowOf(cell)) : ColumnUnit(ColumnOf(cell)));
        if (at >= step.parts[0])
            return "A fin: a place for " + digit + " in " + line + " outside " + UnitList(step.across) + ".";
        return "A place for " + digit + " in " + line + ".";
    }
    case Technique::WWing:
        if (at < 2)
            return "A wing: can hold only " + candidates + ".";
        return "One of the two places for " + DigitList(step.extra, "and") + " in " +
               UnitName(step.within[0]) + ".";
    case Technique::SimpleColouring:
        return digit + " here takes the " + (at < step.parts[0] ? "first" : "second") + " colour.";
    case Technique::XChain:
    case Technique::XYChain:
    case Technique::AlternatingChain: {
        std::vector<std::string> nodes;
        for (int i = -1; i < step.links.count; ++i) {
            const ChainNode& node = i < 0 ? step.links[0].from : step.links[i].to;
            for (int k = 0; k < node.size; ++k)
                if (node.cells[k] == cell &&
                    std::find(nodes.begin(), nodes.end(), NodeText(node)) == nodes.end())
                    nodes.push_back(NodeText(node));
        }
        return "On the chain: " + Joined(nodes, "and") + ".";
    }
    case Technique::AlsXz:
    case Technique::AlsXyWing: {
        static constexpr const char* ordinals[] = {"first", "second", "third"};
        int part = 0;
        for (int first = 0; part < step.parts.count && at >= first + step.parts[part]; ++part)
            first += step.parts[part];
        return std::string("In the ") + ordinals[std::min(part, 2)] + " almost locked set: can hold only " +
               candidates + ".";
    }
    case Technique::UnitForcingChain:
    case Technique::CellForcingChain:
    case Technique::Contradiction: {
        if (cell == step.placeCell)
            return "Holds " + digit + " either way.";
        if (at < step.parts[0]) {
            if (step.technique == Technique::Contradiction)
                return "Assumed to hold " + DigitList(step.extra, "and") + ".";
            if (step.technique == Technique::CellForcingChain)
                return "Each of its candidates, " + candidates + ", leads to the same deduction.";
            return "A place for " + DigitList(step.extra, "and") + " in " + UnitName(step.within[0]) +
                   ": each leads to the same deduction.";
        }
        std::vector<std::string> would;
        const std::vector<std::pair<int, int>> branches =
            step.technique == Technique::Contradiction
                ? std::vector<std::pair<int, int>>{{step.cells[0], LowestDigit(step.extra)}}
                : Branches(step);
        for (const ChainLink& link : step.links) {
            if (!link.placed || link.to.cells[0] != cell || link.branch >= branches.size())
                continue;
            const auto& [from, assumed] = branches[link.branch];
            would.push_back("would hold " + Number(link.to.digit) + " if " + CellName(from) + " held " +
                            Number(assumed));
        }
        for (const TrialEnd& end : step.ends)
            if (cell == end.cell)
                would.push_back("would then have no candidate left");
        if (would.empty())
            return "Loses a candidate on the way.";
        return Capitalized(Joined(would, "and")) + ".";
    }
    default:
        return {};
    }
}

} // namespace

std::string StepTitle(const Step& step)
{
    const std::string digit = DigitList(step.digits, "and");
    switch (step.technique) {
    case Technique::HiddenSingleBox:
    case Technique::HiddenSingleLine:
        return "Hidden single in " + UnitName(step.within[0]) + ".";
    case Technique::NakedSingle:
        return "Naked single at " + CellName(step.placeCell) + ".";
    case Technique::Pointing:
    case Technique::Claiming:
        return "Locked candidates: in " + UnitName(step.within[0]) + ", " + digit + " can go only in " +
               UnitName(step.across[0]) + ".";
    case Technique::NakedPair:
    case Technique::NakedTriple:
    case Technique::NakedQuad:
        return "Naked " + SubsetName(step) + " in " + UnitName(step.within[0]) + ".";
    case Technique::HiddenPair:
    case Technique::HiddenTriple:
    case Technique::HiddenQuad:
        return "Hidden " + SubsetName(step) + " in " + UnitName(step.within[0]) + ".";
    case Technique::XWing:
        return "X-Wing on " + digit + " in " + UnitList(step.within) + ".";
    case Technique::Swordfish:
        return "Swordfish on " + digit + " in " + UnitList(step.within) + ".";
    case Technique::Jellyfish:
        return "Jellyfish on " + digit + " in " + UnitList(step.within) + ".";
    case Technique::XYWing:
        return "XY-Wing with its pivot at " + CellName(step.cells[0]) + ".";
    default:
        return AdvancedTitle(step);
    }
}

std::string StepDeduction(const Step& step, const CandidateBoard& board)
{
    const std::string digit = DigitList(step.digits, "and");
    switch (step.technique) {
    case Technique::HiddenSingleBox:
    case Technique::HiddenSingleLine:
        return "In " + UnitName(step.within[0]) + ", " + digit + " can go only in " +
               CellsAcross(step.within[0], {step.placeCell}) + ".";
    case Technique::NakedSingle:
        return Capitalized(CellName(step.placeCell)) + " can hold only " + digit + ".";
    case Technique::Pointing:
    case Technique::Claiming:
        return "In " + UnitName(step.within[0]) + ", " + digit + " can go only in " +
               UnitName(step.across[0]) + " (" +
               CellsAcross(step.technique == Technique::Pointing ? step.across[0] : step.within[0],
                           CellsOf(step)) +
               "), so no other cell of " + UnitName(step.across[0]) + " can hold " + digit + ".";
    case Technique::NakedPair:
    case Technique::NakedTriple:
    case Technique::NakedQuad:
        return Capitalized(CellList(CellsOf(step))) + " can hold only " + digit +
               " between them, so no other cell of " + UnitName(step.within[0]) + " can hold " +
               DigitList(step.digits, "or") + ".";
    case Technique::HiddenPair:
    case Technique::HiddenTriple:
    case Technique::HiddenQuad:
        return "In " + UnitName(step.within[0]) + ", the digits " + digit + " can go only in " +
               CellsAcross(step.within[0], CellsOf(step)) + ", so those cells can hold no other digit.";
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish:
        return "In " + UnitList(step.within) + ", " + digit + " can go only in " + UnitList(step.across) +
               ", so no other cell of those " +
               (KindOf(step.across[0]) == UnitKind::Row ? "rows" : "columns") + " can hold " + digit + ".";
    case Technique::XYWing: {
        const int pivot = step.cells[0];
        const DigitSet x = board.candidates[pivot] & board.candidates[step.cells[1]];
        const DigitSet y = board.candidates[pivot] & board.candidates[step.cells[2]];
        return Capitalized(CellName(pivot)) + " can hold only " + DigitList(board.candidates[pivot], "or") +
               ".  If it holds " + DigitList(x, "and") + ", " + CellName(step.cells[1]) + " holds " + digit +
               "; if it holds " + DigitList(y, "and") + ", " + CellName(step.cells[2]) + " holds " + digit +
               ".  Either way, no cell that sees both can hold " + digit + ".";
    }
    default:
        return AdvancedDeduction(step, board);
    }
}

std::string TargetWhy(const Step& step)
{
    const std::string digit = DigitList(step.digits, "and");
    if (step.technique == Technique::NakedSingle)
        return "Can hold only " + digit + ".";
    return digit + " can go only here in " + UnitName(step.within[0]) + ".";
}

std::string WitnessWhy(const Step& step, int digit)
{
    const std::string name = Number(digit);
    if (step.technique == Technique::NakedSingle)
        return "Holds " + name + ", which rules " + name + " out of " + CellName(step.placeCell) + ".";
    return "Holds " + name + ", which rules " + name + " out of cells of " + UnitName(step.within[0]) + ".";
}

std::string PatternWhy(const Step& step, const CandidateBoard& board, int cell)
{
    const std::string digit = DigitList(step.digits, "and");
    switch (step.technique) {
    case Technique::Pointing:
    case Technique::Claiming:
        return digit + " can go here in " + UnitName(step.within[0]) + ".";
    case Technique::NakedPair:
    case Technique::NakedTriple:
    case Technique::NakedQuad:
        return "Part of the " + SubsetName(step) + ": can hold only " +
               DigitList(board.candidates[cell], "or") + ".";
    case Technique::HiddenPair:
    case Technique::HiddenTriple:
    case Technique::HiddenQuad:
        return "One of the places for " + digit + " in " + UnitName(step.within[0]) + ".";
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish: {
        const bool rows = KindOf(step.within[0]) == UnitKind::Row;
        return "A place for " + digit + " in " +
               UnitName(rows ? RowUnit(RowOf(cell)) : ColumnUnit(ColumnOf(cell))) + ".";
    }
    case Technique::XYWing:
        return std::string(cell == step.cells[0] ? "The pivot" : "A wing") + ": can hold only " +
               DigitList(board.candidates[cell], "or") + ".";
    case Technique::HiddenSingleBox:
    case Technique::HiddenSingleLine:
    case Technique::NakedSingle:
        return TargetWhy(step);
    default:
        return AdvancedWhy(step, board, cell);
    }
}

std::string LosesWhy(DigitSet digits) { return "Loses " + DigitList(digits, "and") + "."; }

std::string ClashTitle(int cell, int digit, int partner)
{
    return Capitalized(CellName(cell)) + " holds " + Number(digit) + ", which clashes with " +
           CellName(partner) + ".";
}

std::string ClashDeduction(int unit, int digit, const std::vector<int>& cells)
{
    return Capitalized(UnitName(unit)) + " holds " + Number(digit) + " twice, in " +
           CellsAcross(unit, cells) + ".";
}

std::string ClashWhy(int digit, int partner)
{
    return "Holds " + Number(digit) + ", which clashes with " + CellName(partner) + ".";
}

std::string ClashPartnerWhy(int unit, int digit)
{
    return "Holds the other " + Number(digit) + " of " + UnitName(unit) + ".";
}

std::string WrongDigitTitle(int cell, int digit)
{
    return Capitalized(CellName(cell)) + " holds " + Number(digit) + ", which does not fit the solution.";
}

std::string WrongDigitDeduction(int cell)
{
    return "The solution has another digit at " + CellName(cell) + ".";
}

std::string WrongDigitWhy(int digit)
{
    return "Holds " + Number(digit) + ", which does not fit the solution.";
}

std::string WrongMarksTitle(int cell)
{
    return "The pencil marks at " + CellName(cell) + " leave out its digit.";
}

std::string WrongMarksDeduction(int cell, DigitSet marks)
{
    return Capitalized(CellName(cell)) + " is marked " + DigitList(marks, "and") +
           ", but the solution has another digit there.";
}

std::string WrongMarksWhy(DigitSet marks)
{
    return "Pencil marks " + DigitList(marks, "and") + " leave out its digit.";
}

std::string NoCompletionText(bool clues)
{
    return clues ? "The clues have no solution." : "No completion exists for the digits shown.";
}

std::string SeveralSolutionsText(bool clues)
{
    return std::string(clues ? "The clues allow" : "The digits shown allow") +
           " more than one solution.  HINT shows a digit of one of them.";
}
