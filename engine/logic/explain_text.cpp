// explain_text.cpp: the texts of Explain Next Step.
//
// Every sentence is one English template in the "Explain" context, its parts (cell and unit
// names, digit lists, chains) filled in as %1..%9, so that a translation may put them in its
// own order; lists take their separator and conjunction from the catalogue too. Chains keep
// their r1c2=5 notation in every language.
#include "explain_text.h"

#include <algorithm>

#include "translation.h"

namespace {

// Turns the steps of a Sudoku solver, and clashes or wrong entries on the grid, into translated
// sentences. The functions after the unnamed namespaces are the entry points: a title, a deduction
// and a reason for a cell are picked by a switch on the step's technique, and the less basic
// techniques fall through to the Advanced functions. Small helpers name digits, cells, lines and
// chains, and their results become arguments of larger templates. Nothing is kept between calls.
// The order of a step's cells, parts and units carries their roles, so these texts have to agree
// with whatever fills the Step.
std::string Number(int value) { return std::to_string(value); }

// "a", "a and b", "a, b and c" (or "a, b or c").
std::string Joined(const std::vector<std::string>& items, Conjunction conjunction)
{
    // Callers may pass an empty list and get an empty string; without this test items[0] would be
    // read from nothing.
    if (items.empty())
        return {};
    std::string text = items[0];
    if (items.size() == 1)
        return text;
    // The separator and the last joint are whole templates with both sides as arguments, so a
    // language can change the spacing or the order around the joint as well as the word.
    const std::string separator =
        Translate("Explain", "%1, %2", "between two items of a list, before the last");
    const std::string last =
        conjunction == Conjunction::And
            ? Translate("Explain", "%1 and %2", "the last two items of a list")
            : Translate("Explain", "%1 or %2", "the last two items of a list of choices");
    // The text so far is folded in as %1. For a, b, c the first pass uses the separator and gives
    // "a, b", the second sees i + 1 == 3 and uses the last joint, giving "a, b and c". Two items
    // go straight to the last joint.
    for (std::size_t i = 1; i < items.size(); ++i)
        text = FillArguments(i + 1 == items.size() ? last : separator, {text, items[i]});
    return text;
}

// Clauses one after the other in a sentence: "a; b; c".
std::string Clauses(const std::vector<std::string>& clauses)
{
    if (clauses.empty())
        return {};
    // One separator serves up to the end, with no conjunction before the last clause, because the
    // clauses may contain "and" or "or" lists of their own.
    const std::string separator = Translate("Explain", "%1; %2", "between two clauses of a sentence");
    std::string text = clauses[0];
    for (std::size_t i = 1; i < clauses.size(); ++i)
        text = FillArguments(separator, {text, clauses[i]});
    return text;
}

enum class UnitKind { Row, Column, Box };

// Units are numbered in one run: rows first, then columns, then boxes. With a grid of nine, unit 4
// is a row, 12 a column and 20 a box. UnitList and the fish code do arithmetic on the same layout,
// so it can't change here alone.
UnitKind KindOf(int unit)
{
    return unit < GRID_SIZE ? UnitKind::Row : unit < 2 * GRID_SIZE ? UnitKind::Column : UnitKind::Box;
}

// "row 2" or "rows 2 and 7" (columns alike), from the numbers of the lines.
std::string LinesNamed(bool rows, const std::vector<std::string>& numbers)
{
    // The numbers come in as finished text, already counted from 1. Their count picks the singular
    // or the plural template, since many languages change the noun and not just its ending.
    const std::string joined = Joined(numbers, Conjunction::And);
    if (numbers.size() == 1)
        return FillArguments(rows ? Translate("Cells", "row %1") : Translate("Cells", "column %1"), {joined});
    return FillArguments(
        rows ? Translate("Explain", "rows %1", "two or more rows by their numbers: rows 2 and 7")
             : Translate("Explain", "columns %1", "two or more columns by their numbers: columns 2 and 7"),
        {joined});
}

// "rows 2 and 7" for lines of one kind.
std::string UnitList(const FixedList<std::uint8_t, 4>& units)
{
    std::vector<std::string> numbers;
    // The remainder strips the kind of line from the unit number: with a grid of nine, column unit
    // 12 gives 12 % 9 + 1 = 4.
    for (const std::uint8_t unit : units)
        numbers.push_back(Number(unit % GRID_SIZE + 1));
    // The first unit decides the word for the whole list, so the list must hold at least one unit
    // and rows must not be mixed with columns. What is not a row is worded as a column.
    return LinesNamed(KindOf(units[0]) == UnitKind::Row, numbers);
}

// The step stores its cells in a compact fixed list; the naming helpers take a vector of int, so
// this makes a widened copy.
std::vector<int> CellsOf(const Step& step) { return {step.cells.begin(), step.cells.end()}; }

// The cells of a line named by their places across it ("columns 2 and 5" in a row); cells of
// a box by their names.
std::string CellsAcross(int unit, const std::vector<int>& cells)
{
    // CellList calls this function with row and column units, and the box case here calls CellList
    // back. The two can't loop, because CellList does not pass a box.
    const UnitKind kind = KindOf(unit);
    if (kind == UnitKind::Box)
        return CellList(cells);
    std::vector<std::string> numbers;
    // The numbers keep the order of the cells given, with no sorting, so a caller that wants them
    // ascending has to order the cells first, as the Skyscraper case does with min and max.
    for (const int cell : cells)
        numbers.push_back(Number((kind == UnitKind::Row ? ColumnOf(cell) : RowOf(cell)) + 1));
    // The flag is turned round on purpose: cells inside a row are told apart by their columns.
    // Cells of row 3 in columns 2 and 5 become "columns 2 and 5", and cells of a column become
    // "rows ...".
    return LinesNamed(kind != UnitKind::Row, numbers);
}

// The size of a subset step: 2, 3 or 4 cells.
int SubsetSize(const Step& step)
{
    // Pairs and quads are listed and the rest gives 3, which covers both triples. The answer has
    // meaning for the six subset techniques alone, so ask it for no other step.
    switch (step.technique) {
    case Technique::NakedPair:
    case Technique::HiddenPair:
        return 2;
    case Technique::NakedQuad:
    case Technique::HiddenQuad:
        return 4;
    default:
        return 3;
    }
}

// The first code point of text if it is a lower-case letter of ASCII, Latin-1, Latin
// Extended-A or Cyrillic, and the length of its UTF-8 bytes; its capital in upper.
int LowerCaseLetterAt(const std::string& text, char32_t& upper)
{
    // Plain char may be signed, and a UTF-8 byte above 0x7F would then compare as negative; the
    // cast makes the range tests and masks work on 0 to 255.
    const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    if (text.empty())
        return 0;
    if (byte(0) >= 'a' && byte(0) <= 'z') {
        upper = static_cast<char32_t>(byte(0) - 'a' + 'A');
        return 1;
    }
    // Accepts a two-byte UTF-8 sequence: a lead byte 110xxxxx followed by 10xxxxxx. A digit, a
    // capital, a lone byte or a longer sequence gives 0, so such text stays as it is.
    if (text.size() < 2 || (byte(0) & 0xE0) != 0xC0 || (byte(1) & 0xC0) != 0x80)
        return 0;
    // Five bits of the lead byte and six of the next form the code point. For é, bytes C3 A9, that
    // is (3 << 6) | 0x29 = 0xE9, and the branch below subtracts 0x20 to get É, 0xC9.
    const char32_t code = static_cast<char32_t>(((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F));
    // The range stops at 0xFE because the capital of ÿ, 0xFF, is not 0x20 below it. The capitals
    // found in these branches lie between 0x80 and 0x7FF, so they again take two bytes and
    // Capitalized can write them in place.
    if (code >= 0xE0 && code <= 0xFE && code != 0xF7) // à..þ but ÷
        upper = code - 0x20;
    else if (((code >= 0x100 && code <= 0x137) || (code >= 0x14A && code <= 0x177)) && code % 2 == 1)
        upper = code - 1; // ā, ą, ć, ę, ...: a capital and its small letter in pairs
    else if (((code >= 0x139 && code <= 0x148) || (code >= 0x179 && code <= 0x17E)) && code % 2 == 0)
        upper = code - 1;                    // ľ, ł, ń, ź, ż, ...: the pairs the other way round
    else if (code >= 0x430 && code <= 0x44F) // а..я
        upper = code - 0x20;
    else if (code >= 0x450 && code <= 0x45F) // ѐ..џ
        upper = code - 0x50;
    else
        return 0;
    return 2;
}

} // namespace

// Digits come out ascending whatever the step, since the loop tests each one from 1 up. The set of
// 1 and 5 gives "1 and 5" or "1 or 5"; an empty set gives an empty string.
std::string DigitList(DigitSet digits, Conjunction conjunction)
{
    std::vector<std::string> items;
    for (int digit = 1; digit <= GRID_SIZE; ++digit)
        if (digits & DigitSetOf(digit))
            items.push_back(Number(digit));
    return Joined(items, conjunction);
}

std::string CellList(const std::vector<int>& cells)
{
    // Both flags start true and are cleared by the first cell that leaves the first cell's row or
    // column. A single cell or an empty list keeps both true, which is why the tests below also
    // ask for more than one cell.
    bool oneRow = true;
    bool oneColumn = true;
    for (const int cell : cells) {
        oneRow &= RowOf(cell) == RowOf(cells.front());
        oneColumn &= ColumnOf(cell) == ColumnOf(cells.front());
    }
    // Cells that share a row are named by it once: the cells in columns 7 and 8 of row 1 become
    // "row 1, columns 7 and 8". The row is tried before the column.
    if (cells.size() > 1 && oneRow)
        return FillArguments(
            Translate("Explain", "row %1, %2", "a row and the columns of cells in it"),
            {Number(RowOf(cells.front()) + 1), CellsAcross(RowUnit(RowOf(cells.front())), cells)});
    if (cells.size() > 1 && oneColumn)
        return FillArguments(
            Translate("Explain", "column %1, %2", "a column and the rows of cells in it"),
            {Number(ColumnOf(cells.front()) + 1), CellsAcross(ColumnUnit(ColumnOf(cells.front())), cells)});
    // Cells scattered over several lines, and a cell by itself, are given by their full names.
    std::vector<std::string> names;
    for (const int cell : cells)
        names.push_back(CellName(cell));
    // Joined also takes the empty list here, so names[0] further down is read with at least three
    // names present.
    if (names.size() <= 2)
        return Joined(names, Conjunction::And);
    // Three or more names, each with a comma of its own: semicolons keep them apart.
    const std::string separator = Translate("Cells", "%1; %2", "between two cells of several");
    const std::string last = Translate("Cells", "%1 and %2", "the last of several cells");
    std::string text = names[0];
    // The same left-to-right fold as in Joined, giving for instance "row 1, column 2; row 3,
    // column 4 and row 5, column 6".
    for (std::size_t i = 1; i < names.size(); ++i)
        text = FillArguments(i + 1 == names.size() ? last : separator, {text, names[i]});
    return text;
}

// Needed where a template begins with an argument: cell and unit names are lower case inside a
// sentence, and translations may begin with an argument too. Works on its own copy, and text that
// begins with a digit or a capital comes back unchanged.
std::string Capitalized(std::string text)
{
    char32_t upper = 0;
    const int length = LowerCaseLetterAt(text, upper);
    if (length == 1) {
        text[0] = static_cast<char>(upper);
    } else if (length == 2) {
        // Both bytes have to be written, as the lead byte can change with the letter. Cyrillic р
        // is D1 80 (0x440) and its capital 0x420 is D0 A0, while é to É changes just the second
        // byte, C3 A9 to C3 89.
        text[0] = static_cast<char>(0xC0 | (upper >> 6));
        text[1] = static_cast<char>(0x80 | (upper & 0x3F));
    }
    return text;
}

namespace {

// The texts of the techniques beyond the XY-Wing.

constexpr const char* WEAK_LINK = " \xE2\x80\x93 "; // an en dash between blanks
// The blanks belong to both link strings, so ChainText can set nodes and links side by side
// without adding any. The deduction of a chain explains these two signs to the player, so the
// sentences there must change with them.
constexpr const char* STRONG_LINK = " = ";

// "r4c5".
std::string ShortCell(int cell) { return "r" + Number(RowOf(cell) + 1) + "c" + Number(ColumnOf(cell) + 1); }

// "r4c5=7"; a group "r4c56=7" or "r45c5=7".
std::string NodeText(const ChainNode& node)
{
    // A node is one cell or a group of cells on one line. The coordinates are run together without
    // separators, which stays readable while each is a single digit.
    std::string cells;
    // The single cell has to be handled first, because the next test reads the second cell of the
    // node.
    if (node.size == 1) {
        cells = ShortCell(node.cells[0]);
    } else if (RowOf(node.cells[0]) == RowOf(node.cells[1])) {
        // The first two cells decide which way the group runs, and the shared coordinate is taken
        // from the first cell. Cells r4c5 and r4c6 give "r4c56"; r4c5 and r5c5 fall to the last
        // branch and give "r45c5".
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

// Copies the first size entries of the node's array; the entries after them are not part of the
// node.
std::vector<int> NodeCells(const ChainNode& node) { return {node.cells, node.cells + node.size}; }

// The node's cells by their names: "row 1, column 2", "row 1, columns 7 and 8".
std::string NodeName(const ChainNode& node) { return CellList(NodeCells(node)); }

// A chain from its first node to its last: "r1c2=5 = r1c7=5 – r3c7=5 = r3c1=5".
std::string ChainText(const Step& step)
{
    // A step without links has no first node to start from, so it gives an empty text.
    if (step.links.count == 0)
        return {};
    // The start is written once and then the far end of each link. The near end of later links is
    // not read, so links must be stored in order, each starting where the one before it ended.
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
    // Marks the eliminations already told as part of an earlier group, so that a cell is not named
    // again when the outer loop reaches it.
    std::vector<bool> said(static_cast<std::size_t>(step.eliminations.count), false);
    for (int i = 0; i < step.eliminations.count; ++i) {
        if (said[static_cast<std::size_t>(i)])
            continue;
        std::vector<int> cells;
        // Starting at i takes in the group's first cell too. With cells A losing 3, B losing 1 and
        // 5, C losing 1 and 5, the first pass tells A, the second B and C together, and the third
        // is skipped. Sets must be equal to be grouped: a cell losing just 1 would stand apart
        // from B.
        for (int j = i; j < step.eliminations.count; ++j) {
            if (!said[static_cast<std::size_t>(j)] &&
                step.eliminations[j].digits == step.eliminations[i].digits) {
                said[static_cast<std::size_t>(j)] = true;
                cells.push_back(step.eliminations[j].cell);
            }
        }
        // Digits are joined with "or" since the clause is a negative, "cannot hold 1 or 5",
        // whereas the clauses themselves are joined with "and".
        parts.push_back(
            FillArguments(Translate("Explain", "%1 cannot hold %2", "cells and the digits they lose"),
                          {CellList(cells), DigitList(step.eliminations[i].digits, Conjunction::Or)}));
    }
    return Joined(parts, Conjunction::And);
}

// The cells of part index of the step (parts count from the first cell).
std::vector<int> PartCells(const Step& step, int index)
{
    // step.parts holds lengths, not positions, so the start is the sum of the parts before. With
    // parts 2 and 3, part 1 starts at 2 and takes cells 2, 3 and 4. The index is not checked: it
    // must name a part the step has.
    int first = 0;
    for (int i = 0; i < index; ++i)
        first += step.parts[i];
    return {step.cells.begin() + first, step.cells.begin() + first + step.parts[index]};
}

// A rectangle's corners: "rows 1 and 3, columns 2 and 5".
std::string RectangleName(const Step& step)
{
    // Three corners are enough, since whichever one is left out, the other three still touch both
    // rows and both columns. In a type 3 step more cells follow the four corners, and they must
    // not widen the rectangle.
    const int top = std::min({RowOf(step.cells[0]), RowOf(step.cells[1]), RowOf(step.cells[2])});
    const int bottom = std::max({RowOf(step.cells[0]), RowOf(step.cells[1]), RowOf(step.cells[2])});
    const int left = std::min({ColumnOf(step.cells[0]), ColumnOf(step.cells[1]), ColumnOf(step.cells[2])});
    const int right = std::max({ColumnOf(step.cells[0]), ColumnOf(step.cells[1]), ColumnOf(step.cells[2])});
    return FillArguments(
        Translate("Explain", "rows %1 and %2, columns %3 and %4", "a rectangle's four corners"),
        {Number(top + 1), Number(bottom + 1), Number(left + 1), Number(right + 1)});
}

std::string CellsOfPart(const Step& step, int index) { return CellList(PartCells(step, index)); }

// A set's digits: the union of its cells' candidates.
DigitSet DigitsOfCells(const CandidateBoard& board, const std::vector<int>& cells)
{
    // For cells with the candidates 2 5 and 5 8 the result is 2 5 8. The almost locked sets and
    // the subset of a type 3 rectangle describe themselves by this union.
    DigitSet digits = 0;
    for (const int cell : cells)
        digits |= board.candidates[cell];
    return digits;
}

// Tells the two forms of simple colouring apart: a wrap strikes the digit from cells of its own
// pattern, a trap from cells outside it. Title and deduction both ask here, so they name the same
// form.
bool IsWrap(const Step& step)
{
    for (const Elimination& elimination : step.eliminations)
        for (const std::uint8_t cell : step.cells)
            if (cell == elimination.cell)
                return true;
    return false;
}

// Placements in order, "r6c2=7, r6c8=3 and r2c8=5"; a long run keeps its first four and its
// last two, the ones it ends on, with an ellipsis between, so that a sentence stays readable.
std::string PlacementList(std::vector<std::string> placed)
{
    constexpr std::size_t kShownFirst = 4;
    constexpr std::size_t kShownLast = 2;
    // Up to ten placements are told in full. The slack of four keeps the ellipsis from standing
    // for just one or two: eleven placements lose five and leave the first four, the ellipsis and
    // the last two.
    if (placed.size() > kShownFirst + kShownLast + 4) {
        placed.erase(placed.begin() + kShownFirst, placed.end() - kShownLast);
        // begin() is taken afresh because the erase made the iterators from that point on invalid.
        // The ellipsis goes in as an item of its own, so Joined sets the usual separators around
        // it.
        placed.insert(placed.begin() + kShownFirst, "\u2026");
    }
    return Joined(placed, Conjunction::And);
}

// The placements of one branch of a trial, in order: "r6c2=7, r6c8=3 and r2c8=5".
std::string Placements(const Step& step, int branch, int skipCell = -1, int skipDigit = 0)
{
    // Takes the links of one branch that place a digit, in the order they are stored. The skipped
    // pair is left out so that a conclusion is not told among its own reasons; cell and digit must
    // both match, and the default of -1 matches no cell.
    std::vector<std::string> placed;
    for (const ChainLink& link : step.links)
        if (link.branch == branch && link.placed &&
            !(link.to.cells[0] == skipCell && link.to.digit == skipDigit))
            placed.push_back(NodeText(link.to));
    return PlacementList(std::move(placed));
}

// Where a branch of a proof by contradiction ends: "row 6 would have no place left for 5".
std::string TrialEndText(const TrialEnd& end)
{
    // Unit 0 is the first row, so the test must be >= 0; a negative unit means the trial ended at
    // a cell, and end.cell is read in that case alone.
    if (end.unit >= 0)
        return FillArguments(Translate("Explain", "%1 would have no place left for %2", "where a trial ends"),
                             {UnitName(end.unit), Number(end.digit)});
    return FillArguments(Translate("Explain", "%1 would have no candidate left", "where a trial ends"),
                         {CellName(end.cell)});
}

// "singles would give r6c2=7 and r6c8=3", or "singles would then give ..." after a refutation.
std::string SinglesWouldGive(bool then, const std::vector<std::string>& placed)
{
    // The wording with "then" is a template of its own, since the word may stand elsewhere or
    // change the verb in another language.
    return FillArguments(then ? Translate("Explain", "singles would then give %1", "a clause of a trial")
                              : Translate("Explain", "singles would give %1", "a clause of a trial"),
                         {PlacementList(placed)});
}

// A branch of a proof by contradiction, told from its placements to its end, with the
// refutations of an outer branch in their places: "singles would give r6c2=7 and r6c8=3, and
// then row 6 would have no place left for 5".
std::string ProofText(const Step& step, int branch)
{
    // Two stages: placements gather in placed until an inner refutation interrupts them, then they
    // are flushed as one clause. This keeps the story in the order of the reasoning: singles,
    // refutation, further singles, end.
    std::vector<std::string> clauses;
    std::vector<std::string> placed;
    bool refuted = false;
    bool endsInRefutation = false;
    // Links of all branches share one list, so this picks those of the branch being told. Their
    // stored order is the order of the proof and must be kept.
    for (const ChainLink& link : step.links) {
        if (link.branch != branch)
            continue;
        if (link.placed)
            placed.push_back(NodeText(link.to));
        // Zero means that no inner trial refuted this candidate. Branch 0 is the outermost one, so
        // it can't be mistaken for a refuting branch.
        if (link.refutedBy == 0)
            continue;
        // The pending placements go out before the refutation that rests on them. The flag still
        // has its old value here, so singles found before the first refutation are told without
        // "then".
        if (!placed.empty())
            clauses.push_back(SinglesWouldGive(refuted, placed));
        placed.clear();
        // The inner trial is told in full inside this clause by a call with its own branch number.
        // The recursion ends because inner trials refer to further inner ones; a branch that led
        // back to itself would not finish.
        clauses.push_back(FillArguments(
            Translate("Explain", "then %1 could not be %2, for %3",
                      "a clause of a trial: a candidate refuted by an inner trial"),
            {ShortCell(link.to.cells[0]), Number(link.to.digit), ProofText(step, link.refutedBy)}));
        refuted = true;
        endsInRefutation = true;
    }
    // Singles found after the last refutation still have to be told, and they change the joint
    // before the end from "so" to "and then".
    if (!placed.empty()) {
        clauses.push_back(SinglesWouldGive(refuted, placed));
        endsInRefutation = false;
    }
    // step.ends is indexed by branch number, so it needs an entry for each branch told here, inner
    // ones included.
    const std::string end = TrialEndText(step.ends[branch]);
    // The assumption can break the grid at once, with no placement between; then the end is the
    // whole proof.
    if (clauses.empty())
        return end;
    // After a run of singles the text reads "singles would give A and B, and then row 6 would have
    // ..."; right after a refutation it reads "...; so row 6 would have ...", as the end follows
    // from that refutation.
    return FillArguments(endsInRefutation
                             ? Translate("Explain", "%1; so %2", "a trial's clauses and its end")
                             : Translate("Explain", "%1, and then %2", "a trial's clauses and its end"),
                         {Clauses(clauses), end});
}

// A forcing chain's branches: the cell and digit each assumes.
std::vector<std::pair<int, int>> Branches(const Step& step)
{
    // The position in this list is the branch number carried by the links, so its order must match
    // the order in which the step's branches were numbered.
    std::vector<std::pair<int, int>> branches;
    if (step.technique == Technique::CellForcingChain) {
        // left & (left - 1) clears the lowest set bit, so the digits of step.extra are visited
        // ascending. A cell with 2, 5 and 7 gives three branches, all at cells[0].
        for (DigitSet left = step.extra; left != 0; left &= static_cast<DigitSet>(left - 1))
            branches.emplace_back(step.cells[0], LowestDigit(left));
    } else {
        // A unit forcing chain goes the other way: one digit, taken from step.extra, and a branch
        // for each cell of the first part, its possible places in the unit.
        for (int i = 0; i < step.parts[0]; ++i)
            branches.emplace_back(step.cells[i], LowestDigit(step.extra));
    }
    return branches;
}

// "Row 3, column 5 can hold only 6 or 8."
std::string CanHoldOnly(int cell, DigitSet digits)
{
    // In English the sentence starts with the cell's name, which is lower case, so the finished
    // sentence is capitalized and not the name.
    return Capitalized(FillArguments(Translate("Explain", "%1 can hold only %2."),
                                     {CellName(cell), DigitList(digits, Conjunction::Or)}));
}

// "In box 5, 7 can go only in row 4, column 6." and the like.
std::string CanGoOnlyIn(int unit, const std::string& digits, const std::string& places)
{
    // Digits and places arrive as finished text, so hidden singles and unit forcing chains can
    // share the sentence whatever way they name their cells.
    return FillArguments(Translate("Explain", "In %1, %2 can go only in %3."),
                         {UnitName(unit), digits, places});
}

// "The pivot: can hold only 3 or 7." or a wing's.
std::string PivotOrWing(bool pivot, const std::string& candidates)
{
    // Serves the XY-Wing and XYZ-Wing, and the two end cells of a W-Wing, which has no pivot and
    // so asks for the wing wording.
    return FillArguments(pivot ? Translate("Explain", "The pivot: can hold only %1.")
                               : Translate("Explain", "A wing: can hold only %1."),
                         {candidates});
}

// The first sentence of the unique rectangles of types 2 to 4.
std::string TwoCornersCanHoldOnly(const Step& step)
{
    // step.digits holds the two digits that could be swapped round the rectangle. What the other
    // two corners can hold differs by type, so the callers tell it after this.
    return Capitalized(
        FillArguments(Translate("Explain", "%1 are four cells in two boxes; two of them can hold only %2."),
                      {RectangleName(step), DigitList(step.digits, Conjunction::And)}));
}

// The roles come from places in the step: cells[0] is the pivot or the start of a trial, within
// holds the units the pattern is built on, placeCell the cell that gets a digit. An unlisted
// technique gives an empty title.
std::string AdvancedTitle(const Step& step)
{
    const std::string digit = DigitList(step.digits, Conjunction::And);
    const auto within = [&step](int i) { return UnitName(step.within[i]); };
    switch (step.technique) {
    case Technique::XYZWing:
        return FillArguments(Translate("Explain", "XYZ-Wing with its pivot at %1."),
                             {CellName(step.cells[0])});
    case Technique::UniqueRectangle1:
    case Technique::UniqueRectangle2:
    case Technique::UniqueRectangle3:
    case Technique::UniqueRectangle4:
        // The type number is the distance from the first of the four enumerators plus one, so
        // UniqueRectangle4 gives 4. This needs the four to stay next to each other and in order in
        // the enum.
        return FillArguments(
            Translate("Explain", "Unique rectangle of type %1 in %2."),
            {Number(static_cast<int>(step.technique) - static_cast<int>(Technique::UniqueRectangle1) + 1),
             RectangleName(step)});
    case Technique::BivalueGrave:
        return FillArguments(Translate("Explain", "Bivalue universal grave at %1."),
                             {CellName(step.placeCell)});
    // The two lines are named together, "rows 2 and 7", so they must be of one kind. The kite and
    // the turbot fish name their two units separately because those may differ in kind.
    case Technique::Skyscraper:
        return FillArguments(Translate("Explain", "Skyscraper on %1 in %2."), {digit, UnitList(step.within)});
    case Technique::TwoStringKite:
        return FillArguments(Translate("Explain", "2-String Kite on %1 in %2 and %3."),
                             {digit, within(0), within(1)});
    case Technique::TurbotFish:
        return FillArguments(Translate("Explain", "Turbot fish on %1 in %2 and %3."),
                             {digit, within(0), within(1)});
    case Technique::FinnedXWing:
        return FillArguments(Translate("Explain", "Finned X-Wing on %1 in %2."),
                             {digit, UnitList(step.within)});
    case Technique::SashimiXWing:
        return FillArguments(Translate("Explain", "Sashimi X-Wing on %1 in %2."),
                             {digit, UnitList(step.within)});
    case Technique::FinnedSwordfish:
        return FillArguments(Translate("Explain", "Finned Swordfish on %1 in %2."),
                             {digit, UnitList(step.within)});
    case Technique::SashimiSwordfish:
        return FillArguments(Translate("Explain", "Sashimi Swordfish on %1 in %2."),
                             {digit, UnitList(step.within)});
    case Technique::WWing:
        return FillArguments(Translate("Explain", "W-Wing on %1 and %2."),
                             {CellName(step.cells[0]), CellName(step.cells[1])});
    case Technique::SimpleColouring:
        return FillArguments(IsWrap(step) ? Translate("Explain", "Colour wrap on %1.")
                                          : Translate("Explain", "Colour trap on %1."),
                             {digit});
    // The ends are the near node of the first link and the far node of the last one, so the step
    // must have at least one link here and in the two cases below.
    case Technique::XChain:
        return FillArguments(
            Translate("Explain", "X-Chain on %1 from %2 to %3."),
            {digit, NodeName(step.links[0].from), NodeName(step.links[step.links.count - 1].to)});
    case Technique::XYChain:
        return FillArguments(Translate("Explain", "XY-Chain from %1 to %2."),
                             {NodeName(step.links[0].from), NodeName(step.links[step.links.count - 1].to)});
    // The two ends may carry different digits, so they are shown in the short notation, which
    // includes the digit, rather than by cell name alone.
    case Technique::AlternatingChain:
        return FillArguments(Translate("Explain", "Alternating inference chain from %1 to %2."),
                             {NodeText(step.links[0].from), NodeText(step.links[step.links.count - 1].to)});
    case Technique::AlsXz:
        return FillArguments(Translate("Explain", "Almost locked sets in %1 and %2."),
                             {within(0), within(1)});
    case Technique::AlsXyWing:
        return FillArguments(Translate("Explain", "ALS-XY-Wing with its pivot set in %1."), {within(0)});
    case Technique::UnitForcingChain:
        return FillArguments(Translate("Explain", "Unit forcing chain on %1 in %2."),
                             {DigitList(step.extra, Conjunction::And), within(0)});
    case Technique::CellForcingChain:
        return FillArguments(Translate("Explain", "Cell forcing chain from %1."), {CellName(step.cells[0])});
    case Technique::Contradiction:
        return FillArguments(Translate("Explain", "Proof by contradiction at %1."),
                             {CellName(step.cells[0])});
    default:
        return {};
    }
}

// Candidates are quoted from the board, so it must be the one from before the step is applied;
// afterwards the lists would lack the digits that the step strikes.
std::string AdvancedDeduction(const Step& step, const CandidateBoard& board)
{
    const std::string digit = DigitList(step.digits, Conjunction::And);
    const auto orList = [](DigitSet digits) { return DigitList(digits, Conjunction::Or); };
    const auto andList = [](DigitSet digits) { return DigitList(digits, Conjunction::And); };
    switch (step.technique) {
    // cells[0] is the pivot, the next two are the wings, and digit is the one all three share.
    // With pivot 2 5 8 and wings 2 8 and 5 8: if the pivot is not 8 it is 2 or 5, and the wing
    // that loses that digit must be 8.
    case Technique::XYZWing: {
        const int pivot = step.cells[0];
        return Capitalized(FillArguments(
            Translate("Explain",
                      "%1 can hold only %2; %3 only %4; %5 only %6.  If the first does not hold %7, "
                      "one of the others does, so no cell that sees all three can hold %7."),
            {CellName(pivot), orList(board.candidates[pivot]), CellName(step.cells[1]),
             orList(board.candidates[step.cells[1]]), CellName(step.cells[2]),
             orList(board.candidates[step.cells[2]]), digit}));
    }
    // step.digits is the pair that the first three corners hold. cells[3] must be the corner with
    // further candidates, as it is the one named as losing the pair.
    case Technique::UniqueRectangle1:
        return Capitalized(FillArguments(
            Translate(
                "Explain",
                "%1 are four cells in two boxes, and three of them can hold only %2.  Were %3 to hold one "
                "of them too, the four cells could take the two digits either way round, and the puzzle "
                "would have two solutions.  This relies on the puzzle having one solution: %3 cannot hold "
                "%4."),
            {RectangleName(step), andList(step.digits), CellName(step.cells[3]), orList(step.digits)}));
    // step.extra is the digit that the last two corners have beyond the pair. cells[2] and
    // cells[3] are those corners, and one of them must hold it to avoid the swap.
    case Technique::UniqueRectangle2:
        return Capitalized(FillArguments(
            Translate(
                "Explain",
                "%1 are four cells in two boxes; two of them can hold only %2, the other two only those and "
                "%3.  Were neither of the other two %3, the four cells could take the two digits either way "
                "round, and the puzzle would have two solutions.  This relies on the puzzle having one "
                "solution: %4 or %5 holds %3, and no cell that sees both can hold %3."),
            {RectangleName(step), andList(step.digits), andList(step.extra), CellName(step.cells[2]),
             CellName(step.cells[3])}));
    case Technique::UniqueRectangle3: {
        const std::vector<int> subset = PartCells(step, 1);
        // The two open corners count together as one cell that holds a digit of step.extra. If
        // that is 3 or 6 and the subset's cells have 3 8 and 6 8, the locked digits are 3 6 8.
        const DigitSet locked = static_cast<DigitSet>(step.extra | DigitsOfCells(board, subset));
        // The subset's cells plus one for the two corners together: two subset cells give three
        // places, matching the three locked digits of the example above.
        const int places = static_cast<int>(subset.size()) + 1;
        const std::string roof = FillArguments(
            Translate("Explain",
                      "This relies on the puzzle having one solution: %1 or %2 holds one of %3, their "
                      "digits beyond those two, or the four cells could take the two digits either way "
                      "round."),
            {CellName(step.cells[2]), CellName(step.cells[3]), andList(step.extra)});
        // The count goes to Translate itself, for %n, so that a catalogue can choose a plural form
        // by it. The locked digits appear twice, with "and" for what is shared out and with "or"
        // in the negative.
        const std::string subsetText = FillArguments(
            Translate(
                "Explain",
                "With %1, which can hold only %2, that leaves %3 to %n places in %4, so no other cell of %4 "
                "can hold %5.",
                nullptr, places),
            {CellList(subset), orList(DigitsOfCells(board, subset)), andList(locked),
             UnitName(step.within[0]), orList(locked)});
        return JoinSentences(JoinSentences(TwoCornersCanHoldOnly(step), roof), Capitalized(subsetText));
    }
    case Technique::UniqueRectangle4: {
        // step.extra is the digit confined to the two open corners; what is left of the pair is
        // the digit they lose. With the pair 4 9 and 4 confined, 9 is struck from both.
        const DigitSet other = step.digits & static_cast<DigitSet>(~step.extra);
        return JoinSentences(
            TwoCornersCanHoldOnly(step),
            FillArguments(
                Translate("Explain",
                          "In %1, %2 can go only in %3 and %4, so one of them holds it; were either to "
                          "hold %5, the four cells could take the two digits either way round, and the "
                          "puzzle would have two solutions.  This relies on the puzzle having one "
                          "solution: neither can hold %5."),
                {UnitName(step.within[0]), andList(step.extra), CellName(step.cells[2]),
                 CellName(step.cells[3]), andList(other)}));
    }
    // digit is both the candidate that breaks the pattern of twos and the one that the cell must
    // hold, so a single argument serves the whole sentence.
    case Technique::BivalueGrave:
        return FillArguments(
            Translate("Explain",
                      "Every empty cell but %1 can hold only two digits, and in every row, column and box "
                      "each digit can go in two places or none, but for %2 in the units of %1.  Were %1 "
                      "not %2, the puzzle would have no solution or several.  This relies on the puzzle "
                      "having one solution: %1 holds %2."),
            {CellName(step.placeCell), digit});
    case Technique::Skyscraper:
    case Technique::TwoStringKite:
    case Technique::TurbotFish: {
        // The four cells form a short chain: outer1 and inner1 are the two places in within[0],
        // inner2 and outer2 the two in within[1]. The inner cells see each other, so at most one
        // holds the digit, and then at least one outer cell does.
        const int outer1 = step.cells[0];
        const int inner1 = step.cells[1];
        const int inner2 = step.cells[2];
        const int outer2 = step.cells[3];
        // Chain order is not reading order, so min and max put the two cells of each unit in
        // ascending order before they are named.
        const std::string places = FillArguments(
            Translate("Explain", "In %1, %2 can go only in %3, and in %4 only in %5."),
            {UnitName(step.within[0]), digit,
             CellsAcross(step.within[0], {std::min(outer1, inner1), std::max(outer1, inner1)}),
             UnitName(step.within[1]),
             CellsAcross(step.within[1], {std::min(outer2, inner2), std::max(outer2, inner2)})});
        const std::string seeing = FillArguments(
            Translate("Explain",
                      "%1 and %2 see each other, so they cannot both hold %3: %4 or %5 holds it, and no "
                      "cell that sees both can hold %3."),
            {CellName(inner1), CellName(inner2), digit, CellName(outer1), CellName(outer2)});
        return JoinSentences(places, Capitalized(seeing));
    }
    case Technique::FinnedXWing:
    case Technique::SashimiXWing:
    case Technique::FinnedSwordfish:
    case Technique::SashimiSwordfish: {
        // Part 0 is the body of the fish and part 1 its fins, which must not be empty, since the
        // first fin gives the box.
        const std::vector<int> fins = PartCells(step, 1);
        const bool rows = KindOf(step.within[0]) == UnitKind::Row;
        std::string text;
        // One fin or several, rows or columns: these make four complete sentences, because noun
        // and verb both change and a translation can't be pieced together from fragments. The six
        // arguments are the same for all four.
        if (fins.size() > 1)
            text = rows ? Translate("Explain",
                                    "In %1, %2 can go only in %3, but for the fins at %4.  Either a fin "
                                    "holds %2, or those rows hold it in %3; so no cell of %6 in %5, "
                                    "outside %1, can hold %2.")
                        : Translate("Explain",
                                    "In %1, %2 can go only in %3, but for the fins at %4.  Either a fin "
                                    "holds %2, or those columns hold it in %3; so no cell of %6 in %5, "
                                    "outside %1, can hold %2.");
        else
            text = rows ? Translate("Explain",
                                    "In %1, %2 can go only in %3, but for the fin at %4.  Either the fin "
                                    "holds %2, or those rows hold it in %3; so no cell of %6 in %5, "
                                    "outside %1, can hold %2.")
                        : Translate("Explain",
                                    "In %1, %2 can go only in %3, but for the fin at %4.  Either the fin "
                                    "holds %2, or those columns hold it in %3; so no cell of %6 in %5, "
                                    "outside %1, can hold %2.");
        // Of the cover lines, those that cross the fins' box, where the digit is struck.
        const int box = BoxOf(fins.front());
        FixedList<std::uint8_t, 4> crossing;
        // Boxes run row by row, three to a band: box / 3 is the band and box % 3 the stack. Row 4
        // (from 0) has 4 / 3 = 1 and crosses boxes 3 to 5; column unit 16 has (16 - 9) / 3 = 2 and
        // crosses boxes 2, 5 and 8.
        for (const std::uint8_t line : step.across)
            if (KindOf(line) == UnitKind::Row ? line / 3 == box / 3 : (line - GRID_SIZE) / 3 == box % 3)
                crossing.Add(line);
        // If no cover line crosses the box, all of them are named instead, because UnitList reads
        // its first unit and can't take an empty list.
        return FillArguments(text,
                             {UnitList(step.within), digit, UnitList(step.across), CellList(fins),
                              UnitName(BoxUnit(box)), UnitList(crossing.count > 0 ? crossing : step.across)});
    }
    // cells[0] and cells[1] are the equal pairs, cells[2] and cells[3] the two places of the
    // linking digit, each seeing the pair in the same order. For pairs 2 7 linked by 2, step.extra
    // is 2 and digit is 7: one pair cell can't be 2, so it is 7.
    case Technique::WWing:
        return Capitalized(FillArguments(
            Translate("Explain",
                      "%1 and %2 can hold only %3.  In %4, %5 can go only in %6, which sees the first, "
                      "and %7, which sees the second; so the two cells cannot both hold %5: one of them "
                      "holds %8, and no cell that sees both can hold %8."),
            {CellName(step.cells[0]), CellName(step.cells[1]), andList(board.candidates[step.cells[0]]),
             UnitName(step.within[0]), andList(step.extra), CellName(step.cells[2]), CellName(step.cells[3]),
             digit}));
    case Technique::SimpleColouring: {
        // The two parts are the two colours. In a wrap the first part must be the colour that
        // clashes with itself, since the sentence below declares that one false.
        const std::string first = CellsOfPart(step, 0);
        const std::string colours = FillArguments(
            Translate("Explain",
                      "Joined by strong links (units where %1 has only two places), the places of %1 "
                      "take two colours: %2 one, %3 the other.  One colour holds %1 in all its cells."),
            {digit, first, CellsOfPart(step, 1)});
        // Here the whole first colour loses the digit, so naming that part says it all. A trap
        // strikes cells outside the pattern and has to list them from the eliminations.
        if (IsWrap(step))
            return JoinSentences(colours,
                                 FillArguments(Translate("Explain", "Two cells of the first colour see each "
                                                                    "other, so it is not that one: none of "
                                                                    "%1 can hold %2."),
                                               {first, digit}));
        return JoinSentences(colours,
                             FillArguments(Translate("Explain", "A cell that sees both colours cannot hold "
                                                                "%1: %2."),
                                           {digit, StruckText(step)}));
    }
    case Technique::XChain:
    case Technique::XYChain:
    case Technique::AlternatingChain: {
        const ChainNode& start = step.links[0].from;
        const ChainNode& end = step.links[step.links.count - 1].to;
        // The short conclusion, "no cell that sees both", holds if both ends carry one digit and
        // that digit is the one struck. Ends such as 5 and 7 go to the general sentence, which
        // names the two candidates and lists what is struck.
        if (start.digit == end.digit && step.eliminations.count > 0 && step.digits == DigitSetOf(start.digit))
            return FillArguments(Translate("Explain",
                                           "%1.  Of two candidates joined by =, one at least is true; of "
                                           "two joined by \xE2\x80\x93, one at most.  So %2 or %3 holds "
                                           "%4, and no cell that sees both can hold %4."),
                                 {ChainText(step), NodeName(start), NodeName(end), Number(start.digit)});
        return FillArguments(Translate("Explain",
                                       "%1.  Of two candidates joined by =, one at least is true; of two "
                                       "joined by \xE2\x80\x93, one at most.  So %2 or %3 is true, and "
                                       "%4."),
                             {ChainText(step), NodeText(start), NodeText(end), StruckText(step)});
    }
    case Technique::AlsXz:
    case Technique::AlsXyWing: {
        // A sentence a set: the sets' cell lists have separators of their own.
        std::string setsText;
        // The parts are the sets: two for AlsXz, three for AlsXyWing, of which the first is the
        // pivot. Each set's digits are read from the board, as the step does not carry them set by
        // set.
        for (int part = 0; part < step.parts.count; ++part) {
            const std::vector<int> cells = PartCells(step, part);
            const std::string set = part == 0 ? Translate("Explain", "The first set, %1, can hold only %2.")
                                    : part == 1
                                        ? Translate("Explain", "The second set, %1, can hold only %2.")
                                        : Translate("Explain", "The third set, %1, can hold only %2.");
            const std::string told =
                FillArguments(set, {CellList(cells), andList(DigitsOfCells(board, cells))});
            setsText = setsText.empty() ? told : JoinSentences(setsText, told);
        }
        setsText = JoinSentences(
            setsText,
            Translate("Explain",
                      "Each set has one digit more than cells, so it holds all its digits but one."));
        // step.extra is the digit that at most one of the two sets can hold, and step.digits the
        // one struck. A set of two cells with 2 5 8 that lacks 2 must hold 5 and 8, which is the
        // counting behind both conclusions.
        const std::string x = andList(step.extra);
        if (step.technique == Technique::AlsXz)
            return JoinSentences(
                setsText,
                FillArguments(Translate("Explain",
                                        "Every %1 of the one sees every %1 of the other, so at most one "
                                        "of them holds %1, and the other holds all its other digits: one "
                                        "of them holds %2, and no cell that sees every %2 of both can "
                                        "hold %2."),
                              {x, digit}));
        // Two shared digits are needed here: step.extra links the pivot with the second set,
        // step.otherExtra links it with the third. Mixing them up would turn the argument into a
        // false one.
        return JoinSentences(
            setsText,
            FillArguments(Translate("Explain",
                                    "The first set, the pivot, shares %1 with the second and %2 with the "
                                    "third, and of two sets that share one of those, at most one holds "
                                    "it.  The pivot lacks only one of its digits, so it holds %1 or %2; "
                                    "so the second lacks %1 or the third lacks %2, and that one holds "
                                    "all its other digits: one of them holds %3, and no cell that sees "
                                    "every %3 of both can hold %3."),
                          {x, andList(step.otherExtra), digit}));
    }
    case Technique::UnitForcingChain:
    case Technique::CellForcingChain: {
        const std::vector<std::pair<int, int>> branches = Branches(step);
        // The opening sentence shows why the branches cover everything: either the digits left for
        // one cell or the places left for one digit in a unit.
        const std::string start = step.technique == Technique::CellForcingChain
                                      ? CanHoldOnly(step.cells[0], step.extra)
                                      : CanGoOnlyIn(step.within[0], andList(step.extra),
                                                    CellsAcross(step.within[0], PartCells(step, 0)));
        std::vector<std::string> cases;
        for (std::size_t b = 0; b < branches.size(); ++b) {
            const auto& [cell, assumed] = branches[b];
            // The common conclusion is left out of each branch's list, as "Either way" states it
            // afterwards. When the step places nothing, placeCell is negative and nothing is
            // skipped.
            const std::string placed =
                Placements(step, static_cast<int>(b), step.placeCell, LowestDigit(step.digits));
            // No placement left to tell means that the assumption leads to the conclusion
            // directly.
            if (placed.empty())
                cases.push_back(FillArguments(Translate("Explain", "if %1 holds %2, that alone rules it out",
                                                        "a branch of a forcing chain"),
                                              {CellName(cell), Number(assumed)}));
            else
                cases.push_back(FillArguments(
                    Translate("Explain", "if %1 holds %2, singles give %3", "a branch of a forcing chain"),
                    {CellName(cell), Number(assumed), placed}));
        }
        // A placement is stated by cell and digit, otherwise the eliminations are listed. The
        // branches are joined into one sentence first, so just its first letter is raised.
        const std::string either =
            step.placeCell >= 0
                ? FillArguments(
                      Translate("Explain", "%1.  Either way, %2 holds %3.", "a forcing chain's branches"),
                      {Capitalized(Clauses(cases)), CellName(step.placeCell), digit})
                : FillArguments(Translate("Explain", "%1.  Either way, %2.", "a forcing chain's branches"),
                                {Capitalized(Clauses(cases)), StruckText(step)});
        return JoinSentences(start, either);
    }
    case Technique::Contradiction: {
        const std::string assumed = Number(LowestDigit(step.extra));
        // From a nesting of two on, the proof is not told step by step; the sentence refers to a
        // search, and neither links nor ends are read.
        if (step.nesting >= 2)
            return FillArguments(Translate("Explain",
                                           "If %1 were %2, every way to fill the grid on from there would "
                                           "come to a cell with no candidate left, as a search shows.  So "
                                           "%1 is not %2."),
                                 {CellName(step.cells[0]), assumed});
        std::string proof = ProofText(step, 0);
        // A proof whose inner trials would run to pages is told by its shape and its end; the
        // second press still names what each of its cells would hold.
        constexpr std::size_t kLongestProof = 900;
        // The limit is measured on the finished, translated text and in bytes, so a language with
        // multi-byte letters reaches it with fewer characters than English.
        if (proof.size() > kLongestProof) {
            int trials = 0;
            // Counts the trials that branch 0 uses directly; trials inside those trials are not
            // counted, as the sentence speaks of the outer story alone.
            for (const ChainLink& link : step.links)
                trials += link.branch == 0 && link.refutedBy != 0 ? 1 : 0;
            // A long proof made of singles only has nothing to summarize by trials, so it goes on
            // to be told in full.
            if (trials > 0)
                return FillArguments(
                    trials == 1
                        ? Translate("Explain",
                                    "If %1 were %2, singles and %n smaller trial, ruling out one "
                                    "candidate, would follow, and in the end %3.  So %1 is not %2.",
                                    nullptr, trials)
                        : Translate("Explain",
                                    "If %1 were %2, singles and %n smaller trials, each ruling out one "
                                    "candidate, would follow, and in the end %3.  So %1 is not %2.",
                                    nullptr, trials),
                    {CellName(step.cells[0]), assumed, TrialEndText(step.ends[0])});
        }
        return FillArguments(Translate("Explain", "If %1 were %2, %3.  So %1 is not %2."),
                             {CellName(step.cells[0]), assumed, proof});
    }
    default:
        return {};
    }
}

// "A place for 5 in row 3."
std::string PlaceFor(const std::string& digits, int unit)
{
    return FillArguments(Translate("Explain", "A place for %1 in %2."), {digits, UnitName(unit)});
}

// The line of a fish's cell that the fish is built on.
int FishLine(const Step& step, int cell)
{
    // A cell of a fish lies on a base line and may lie on a cover line too. The direction of the
    // first base unit decides which of the cell's two lines to name; this works for fins as well,
    // since they lie on base lines.
    return KindOf(step.within[0]) == UnitKind::Row ? RowUnit(RowOf(cell)) : ColumnUnit(ColumnOf(cell));
}

// Says why a marked cell belongs to the pattern. The cell's place in step.cells gives its role, by
// the same order that AdvancedDeduction relies on, so a new order has to be carried into both.
std::string AdvancedWhy(const Step& step, const CandidateBoard& board, int cell)
{
    const std::string digit = DigitList(step.digits, Conjunction::And);
    const std::string candidates = DigitList(board.candidates[cell], Conjunction::Or);
    // Gives -1 for a cell that is not in the list. Several cases test at < something, and -1 would
    // pass as the first role, so callers have to hand in a cell of the step.
    const auto position = [&step](int of) {
        for (int i = 0; i < step.cells.count; ++i)
            if (step.cells[i] == of)
                return i;
        return -1;
    };
    const int at = position(cell);
    switch (step.technique) {
    case Technique::XYZWing:
        return PivotOrWing(at == 0, candidates);
    case Technique::UniqueRectangle1:
    case Technique::UniqueRectangle2:
    case Technique::UniqueRectangle3:
    case Technique::UniqueRectangle4:
        // The four corners come first, so an index of 4 or more is a cell of the subset that type
        // 3 adds.
        if (at >= 4)
            return FillArguments(
                Translate("Explain", "With the rectangle's roof, part of a subset: can hold only %1."),
                {candidates});
        return FillArguments(Translate("Explain", "A corner of the rectangle: can hold only %1."),
                             {candidates});
    case Technique::BivalueGrave:
        return FillArguments(Translate("Explain", "The one cell with three candidates: %1."), {candidates});
    case Technique::Skyscraper:
    case Technique::TwoStringKite:
    case Technique::TurbotFish:
        // Uses the chain order of the deduction: the first two cells belong to within[0], the last
        // two to within[1].
        return PlaceFor(digit, step.within[at < 2 ? 0 : 1]);
    case Technique::FinnedXWing:
    case Technique::SashimiXWing:
    case Technique::FinnedSwordfish:
    case Technique::SashimiSwordfish:
        // Part 0 counts the cells of the body, so indexes from there on are fins.
        if (at >= step.parts[0])
            return FillArguments(Translate("Explain", "A fin: a place for %1 in %2 outside %3."),
                                 {digit, UnitName(FishLine(step, cell)), UnitList(step.across)});
        return PlaceFor(digit, FishLine(step, cell));
    case Technique::WWing:
        // The first two cells are the equal pairs; the other two are the places of the linking
        // digit, which is in step.extra.
        if (at < 2)
            return PivotOrWing(false, candidates);
        return FillArguments(Translate("Explain", "One of the two places for %1 in %2."),
                             {DigitList(step.extra, Conjunction::And), UnitName(step.within[0])});
    case Technique::SimpleColouring:
        return FillArguments(at < step.parts[0] ? Translate("Explain", "%1 here takes the first colour.")
                                                : Translate("Explain", "%1 here takes the second colour."),
                             {digit});
    case Technique::XChain:
    case Technique::XYChain:
    case Technique::AlternatingChain: {
        std::vector<std::string> nodes;
        // Index -1 stands for the near end of the first link, the one node that is not the far end
        // of a link. A chain of three links thus gives four nodes.
        for (int i = -1; i < step.links.count; ++i) {
            const ChainNode& node = i < 0 ? step.links[0].from : step.links[i].to;
            // A grouped node matches by any of its cells. A chain may pass through a cell with two
            // digits, and both are told; the search keeps the same node from being told twice.
            for (int k = 0; k < node.size; ++k)
                if (node.cells[k] == cell &&
                    std::find(nodes.begin(), nodes.end(), NodeText(node)) == nodes.end())
                    nodes.push_back(NodeText(node));
        }
        return FillArguments(Translate("Explain", "On the chain: %1."), {Joined(nodes, Conjunction::And)});
    }
    case Technique::AlsXz:
    case Technique::AlsXyWing: {
        int part = 0;
        // Walks the parts until the one that contains the index. With parts 2 and 3 and index 3: 3
        // >= 2 moves on with first = 2, then 3 >= 5 fails, so the cell is in part 1, the second
        // set.
        for (int first = 0; part < step.parts.count && at >= first + step.parts[part]; ++part)
            first += step.parts[part];
        const std::string text =
            part == 0   ? Translate("Explain", "In the first almost locked set: can hold only %1.")
            : part == 1 ? Translate("Explain", "In the second almost locked set: can hold only %1.")
                        : Translate("Explain", "In the third almost locked set: can hold only %1.");
        return FillArguments(text, {candidates});
    }
    case Technique::UnitForcingChain:
    case Technique::CellForcingChain:
    case Technique::Contradiction: {
        // Comes before the role tests, because the cell that receives the digit may also be a cell
        // on the way in some branch, and the result is the more useful thing to say.
        if (cell == step.placeCell)
            return FillArguments(Translate("Explain", "Holds %1 either way."), {digit});
        // The first part holds the cells where the branches start; cells after it are those that
        // the trials pass through.
        if (at < step.parts[0]) {
            const std::string assumed = DigitList(step.extra, Conjunction::And);
            if (step.technique == Technique::Contradiction)
                return FillArguments(Translate("Explain", "Assumed to hold %1."), {assumed});
            if (step.technique == Technique::CellForcingChain)
                return FillArguments(
                    Translate("Explain", "Each of its candidates, %1, leads to the same deduction."),
                    {candidates});
            return FillArguments(
                Translate("Explain", "A place for %1 in %2: each leads to the same deduction."),
                {assumed, UnitName(step.within[0])});
        }
        std::vector<std::string> would;
        // A proof by contradiction has a single assumption, branch 0, so its list has one entry. A
        // forcing chain has one entry for each alternative.
        const std::vector<std::pair<int, int>> branches =
            step.technique == Technique::Contradiction
                ? std::vector<std::pair<int, int>>{{step.cells[0], LowestDigit(step.extra)}}
                : Branches(step);
        for (const ChainLink& link : step.links) {
            // The bound on the branch leaves out placements made inside inner trials of a
            // contradiction: they rest on a further assumption, and "if %2 held %3" would not tell
            // the whole condition.
            if (!link.placed || link.to.cells[0] != cell || link.branch >= branches.size())
                continue;
            const auto& [from, assumed] = branches[link.branch];
            would.push_back(
                FillArguments(Translate("Explain", "would hold %1 if %2 held %3",
                                        "what a cell of a forcing chain would hold in one branch"),
                              {Number(link.to.digit), CellName(from), Number(assumed)}));
        }
        // A trial may end at this cell with no candidate left. This is added after the placements,
        // and the ends of inner trials count as well.
        for (const TrialEnd& end : step.ends)
            if (cell == end.cell)
                would.push_back(
                    Translate("Explain", "would then have no candidate left", "a cell where a trial ends"));
        // The cell gets no digit and is no end, yet it is part of the step, so what it contributes
        // is the loss of a candidate.
        if (would.empty())
            return Translate("Explain", "Loses a candidate on the way.");
        // The parts are clauses without a capital or a full stop; this template closes the
        // sentence, and Capitalized then raises its first letter.
        return Capitalized(
            FillArguments(Translate("Explain", "%1.", "a sentence made of what a cell would hold"),
                          {Joined(would, Conjunction::And)}));
    }
    default:
        return {};
    }
}

// "Naked pair in row 4." and the like.
std::string SubsetTitle(const Step& step, bool naked)
{
    // SubsetSize gives 2, 3 or 4, so the last template of each chain of conditions is reached by
    // quads alone.
    const int size = SubsetSize(step);
    std::string text;
    if (naked)
        text = size == 2   ? Translate("Explain", "Naked pair in %1.")
               : size == 3 ? Translate("Explain", "Naked triple in %1.")
                           : Translate("Explain", "Naked quad in %1.");
    else
        text = size == 2   ? Translate("Explain", "Hidden pair in %1.")
               : size == 3 ? Translate("Explain", "Hidden triple in %1.")
                           : Translate("Explain", "Hidden quad in %1.");
    return FillArguments(text, {UnitName(step.within[0])});
}

} // namespace

// Handles the basic techniques itself and leaves the rest to AdvancedTitle, which returns an empty
// string for a technique it does not know. A new technique therefore needs a case in one of the
// two, or it has no title.
std::string StepTitle(const Step& step)
{
    const std::string digit = DigitList(step.digits, Conjunction::And);
    switch (step.technique) {
    case Technique::HiddenSingleBox:
    case Technique::HiddenSingleLine:
        return FillArguments(Translate("Explain", "Hidden single in %1."), {UnitName(step.within[0])});
    case Technique::NakedSingle:
        return FillArguments(Translate("Explain", "Naked single at %1."), {CellName(step.placeCell)});
    // within[0] is the unit where the digit is confined and across[0] the one that crosses it and
    // loses the digit elsewhere. The same two roles return in the deduction.
    case Technique::Pointing:
    case Technique::Claiming:
        return FillArguments(Translate("Explain", "Locked candidates: in %1, %2 can go only in %3."),
                             {UnitName(step.within[0]), digit, UnitName(step.across[0])});
    case Technique::NakedPair:
    case Technique::NakedTriple:
    case Technique::NakedQuad:
        return SubsetTitle(step, true);
    case Technique::HiddenPair:
    case Technique::HiddenTriple:
    case Technique::HiddenQuad:
        return SubsetTitle(step, false);
    case Technique::XWing:
        return FillArguments(Translate("Explain", "X-Wing on %1 in %2."), {digit, UnitList(step.within)});
    case Technique::Swordfish:
        return FillArguments(Translate("Explain", "Swordfish on %1 in %2."), {digit, UnitList(step.within)});
    case Technique::Jellyfish:
        return FillArguments(Translate("Explain", "Jellyfish on %1 in %2."), {digit, UnitList(step.within)});
    case Technique::XYWing:
        return FillArguments(Translate("Explain", "XY-Wing with its pivot at %1."),
                             {CellName(step.cells[0])});
    default:
        return AdvancedTitle(step);
    }
}

// Splits the techniques as StepTitle does. The board is read for the candidates that the sentences
// quote; singles, subsets and plain fish are told from the step alone.
std::string StepDeduction(const Step& step, const CandidateBoard& board)
{
    const std::string digit = DigitList(step.digits, Conjunction::And);
    switch (step.technique) {
    case Technique::HiddenSingleBox:
    case Technique::HiddenSingleLine:
        // One cell passed through CellsAcross gives its place in the unit: in a row just "column
        // 5", in a box the cell's full name.
        return CanGoOnlyIn(step.within[0], digit, CellsAcross(step.within[0], {step.placeCell}));
    case Technique::NakedSingle:
        return CanHoldOnly(step.placeCell, step.digits);
    // The cells are named by their places along the line, not in the box. For Pointing the line is
    // the unit struck, across[0]; for Claiming it is the unit where the digit is confined,
    // within[0].
    case Technique::Pointing:
    case Technique::Claiming:
        return FillArguments(
            Translate("Explain", "In %1, %2 can go only in %3 (%4), so no other cell of %3 can hold %2."),
            {UnitName(step.within[0]), digit, UnitName(step.across[0]),
             CellsAcross(step.technique == Technique::Pointing ? step.across[0] : step.within[0],
                         CellsOf(step))});
    case Technique::NakedPair:
    case Technique::NakedTriple:
    case Technique::NakedQuad:
        // The same digits appear twice, joined with "and" for what the cells share out and with
        // "or" for what the others can't hold.
        return Capitalized(FillArguments(
            Translate("Explain", "%1 can hold only %2 between them, so no other cell of %3 can hold %4."),
            {CellList(CellsOf(step)), digit, UnitName(step.within[0]),
             DigitList(step.digits, Conjunction::Or)}));
    case Technique::HiddenPair:
    case Technique::HiddenTriple:
    case Technique::HiddenQuad:
        return FillArguments(Translate("Explain",
                                       "In %1, the digits %2 can go only in %3, so those cells can hold "
                                       "no other digit."),
                             {UnitName(step.within[0]), digit, CellsAcross(step.within[0], CellsOf(step))});
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish:
        // The wording follows the cover lines, not the base lines, because the digit is struck
        // along the cover lines.
        return FillArguments(
            KindOf(step.across[0]) == UnitKind::Row
                ? Translate("Explain", "In %1, %2 can go only in %3, so no other cell of those rows "
                                       "can hold %2.")
                : Translate("Explain", "In %1, %2 can go only in %3, so no other cell of those "
                                       "columns can hold %2."),
            {UnitList(step.within), digit, UnitList(step.across)});
    case Technique::XYWing: {
        const int pivot = step.cells[0];
        // The digit shared with a wing is the one that wing loses if the pivot takes it. With
        // pivot 3 7 and wings 3 5 and 7 5, x is 3, y is 7 and digit is 5: pivot 3 makes the first
        // wing 5, pivot 7 the second.
        const DigitSet x = board.candidates[pivot] & board.candidates[step.cells[1]];
        const DigitSet y = board.candidates[pivot] & board.candidates[step.cells[2]];
        return Capitalized(FillArguments(
            Translate("Explain",
                      "%1 can hold only %2.  If it holds %3, %4 holds %5; if it holds %6, %7 holds %5.  "
                      "Either way, no cell that sees both can hold %5."),
            {CellName(pivot), DigitList(board.candidates[pivot], Conjunction::Or),
             DigitList(x, Conjunction::And), CellName(step.cells[1]), digit, DigitList(y, Conjunction::And),
             CellName(step.cells[2])}));
    }
    default:
        return AdvancedDeduction(step, board);
    }
}

// Explains the cell that gets the digit of a single. The second sentence needs the hidden single's
// unit in within[0]; a naked single has its own wording and reads no unit.
std::string TargetWhy(const Step& step)
{
    const std::string digit = DigitList(step.digits, Conjunction::And);
    if (step.technique == Technique::NakedSingle)
        return FillArguments(Translate("Explain", "Can hold only %1."), {digit});
    return FillArguments(Translate("Explain", "%1 can go only here in %2."),
                         {digit, UnitName(step.within[0])});
}

// digit is the one standing in the witness cell, not the one the step places. For a naked single
// it removes a candidate from the target cell; for a hidden single it removes places from the
// unit.
std::string WitnessWhy(const Step& step, int digit)
{
    if (step.technique == Technique::NakedSingle)
        return FillArguments(Translate("Explain", "Holds %1, which rules %1 out of %2."),
                             {Number(digit), CellName(step.placeCell)});
    return FillArguments(Translate("Explain", "Holds %1, which rules %1 out of cells of %2."),
                         {Number(digit), UnitName(step.within[0])});
}

// Reason for one cell of the pattern. Singles are passed to TargetWhy and unlisted techniques to
// AdvancedWhy, so a caller can ask about any step without knowing its group.
std::string PatternWhy(const Step& step, const CandidateBoard& board, int cell)
{
    const std::string digit = DigitList(step.digits, Conjunction::And);
    // The board is indexed by the cell before the technique is looked at, so the cell must be
    // valid for singles too, although their texts do not use its candidates.
    const std::string candidates = DigitList(board.candidates[cell], Conjunction::Or);
    switch (step.technique) {
    case Technique::Pointing:
    case Technique::Claiming:
        return FillArguments(Translate("Explain", "%1 can go here in %2."),
                             {digit, UnitName(step.within[0])});
    case Technique::NakedPair:
    case Technique::NakedTriple:
    case Technique::NakedQuad: {
        const int size = SubsetSize(step);
        return FillArguments(size == 2   ? Translate("Explain", "Part of the pair: can hold only %1.")
                             : size == 3 ? Translate("Explain", "Part of the triple: can hold only %1.")
                                         : Translate("Explain", "Part of the quad: can hold only %1."),
                             {candidates});
    }
    case Technique::HiddenPair:
    case Technique::HiddenTriple:
    case Technique::HiddenQuad:
        return FillArguments(Translate("Explain", "One of the places for %1 in %2."),
                             {digit, UnitName(step.within[0])});
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish:
        // Uses the same sentence and line choice as the fish with fins, so a body cell reads alike
        // in both.
        return PlaceFor(digit, FishLine(step, cell));
    case Technique::XYWing:
        // The pivot is known by being the first cell; both wings get the same wording, each with
        // its own candidates.
        return PivotOrWing(cell == step.cells[0], candidates);
    case Technique::HiddenSingleBox:
    case Technique::HiddenSingleLine:
    case Technique::NakedSingle:
        return TargetWhy(step);
    default:
        return AdvancedWhy(step, board, cell);
    }
}

// The digits are joined with "and", as the cell loses all of them at once: the set 2 and 6 gives
// "Loses 2 and 6."
std::string LosesWhy(DigitSet digits)
{
    return FillArguments(Translate("Explain", "Loses %1."), {DigitList(digits, Conjunction::And)});
}

std::string ClashTitle(int cell, int digit, int partner)
{
    return Capitalized(FillArguments(Translate("Explain", "%1 holds %2, which clashes with %3."),
                                     {CellName(cell), Number(digit), CellName(partner)}));
}

// The cells are named by their places in the unit, so a 5 in columns 2 and 7 of row 3 reads "Row 3
// holds 5 twice, in columns 2 and 7." In a box they go by CellList.
std::string ClashDeduction(int unit, int digit, const std::vector<int>& cells)
{
    return Capitalized(FillArguments(Translate("Explain", "%1 holds %2 twice, in %3."),
                                     {UnitName(unit), Number(digit), CellsAcross(unit, cells)}));
}

std::string ClashWhy(int digit, int partner)
{
    return FillArguments(Translate("Explain", "Holds %1, which clashes with %2."),
                         {Number(digit), CellName(partner)});
}

// The unit is the one in which both equal digits stand; ClashWhy is the counterpart that names the
// other cell instead.
std::string ClashPartnerWhy(int unit, int digit)
{
    return FillArguments(Translate("Explain", "Holds the other %1 of %2."), {Number(digit), UnitName(unit)});
}

std::string WrongDigitTitle(int cell, int digit)
{
    return Capitalized(FillArguments(Translate("Explain", "%1 holds %2, which does not fit the solution."),
                                     {CellName(cell), Number(digit)}));
}

// Takes no digit on purpose of its wording: it says that the entry differs from the solution
// without telling which digit belongs there.
std::string WrongDigitDeduction(int cell)
{
    return FillArguments(Translate("Explain", "The solution has another digit at %1."), {CellName(cell)});
}

std::string WrongDigitWhy(int digit)
{
    return FillArguments(Translate("Explain", "Holds %1, which does not fit the solution."), {Number(digit)});
}

std::string WrongMarksTitle(int cell)
{
    return FillArguments(Translate("Explain", "The pencil marks at %1 leave out its digit."),
                         {CellName(cell)});
}

// Lists the marks that the player set, joined with "and", and says that the right digit is missing
// from them without naming it. In English the cell's name leads the sentence, hence the capital.
std::string WrongMarksDeduction(int cell, DigitSet marks)
{
    return Capitalized(
        FillArguments(Translate("Explain", "%1 is marked %2, but the solution has another digit there."),
                      {CellName(cell), DigitList(marks, Conjunction::And)}));
}

std::string WrongMarksWhy(DigitSet marks)
{
    return FillArguments(Translate("Explain", "Pencil marks %1 leave out its digit."),
                         {DigitList(marks, Conjunction::And)});
}

// The flag chooses what is blamed: the clues by themselves or the digits now on the grid.
// SeveralSolutionsText takes it in the same sense.
std::string NoCompletionText(bool clues)
{
    return clues ? Translate("Explain", "The clues have no solution.")
                 : Translate("Explain", "No completion exists for the digits shown.");
}

std::string SeveralSolutionsText(bool clues)
{
    return clues ? Translate("Explain",
                             "The clues allow more than one solution.  HINT shows a digit of one of them.")
                 : Translate(
                       "Explain",
                       "The digits shown allow more than one solution.  HINT shows a digit of one of them.");
}
