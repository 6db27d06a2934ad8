// technique_uniqueness.cpp: the techniques that rely on the puzzle having one solution.
//
// A unique rectangle: four empty cells at the corners of a rectangle in two rows, two
// columns and two boxes. Were all four left with the same two digits {a, b}, the two could
// be swapped and the puzzle would have two solutions; so the candidates that would leave
// that pattern are false. Type 1: three corners hold only {a, b}, so the fourth is neither.
// Type 2: the other two (the roof, in one line) each hold one more digit, the same x, so one
// of them is x and every cell that sees both loses x. Type 3: the roof's extra digits act as
// one cell, which with other cells of a unit the roof shares makes a naked subset. Type 4: a
// unit the roof shares has a only in the roof, so the roof holds a and neither roof cell can
// hold b.
//
// A bivalue universal grave plus one: every empty cell has two candidates but one, which has
// three, and each candidate is in each unit twice, except one digit of that cell, in its
// units three times. Such a grid without that digit there has no solution or several, so the
// cell holds it.
#include "technique_finders.h"

namespace {

bool SameLine(int first, int second)
{
    return RowOf(first) == RowOf(second) || ColumnOf(first) == ColumnOf(second);
}

// The units both cells are in.
int SharedUnits(int first, int second, int units[3])
{
    int count = 0;
    if (RowOf(first) == RowOf(second))
        units[count++] = RowUnit(RowOf(first));
    if (ColumnOf(first) == ColumnOf(second))
        units[count++] = ColumnUnit(ColumnOf(first));
    if (BoxOf(first) == BoxOf(second))
        units[count++] = BoxUnit(BoxOf(first));
    return count;
}

Step Rectangle(Technique technique, DigitSet pair, const int corners[4])
{
    Step step;
    step.technique = technique;
    step.digits = pair;
    for (int i = 0; i < 4; ++i)
        step.cells.Add(static_cast<std::uint8_t>(corners[i]));
    step.parts.Add(4);
    return step;
}

// Type 3: the roof's extra digits with other cells of a shared unit make a subset.
std::optional<Step> SubsetWithRoof(const CandidateBoard& board, DigitSet pair, const int corners[4],
                                   DigitSet extra)
{
    int units[3];
    const int unitCount = SharedUnits(corners[2], corners[3], units);
    for (int u = 0; u < unitCount; ++u) {
        const auto& cells = UNITS.units[units[u]];
        int others[GRID_SIZE];
        int count = 0;
        for (const std::uint8_t cell : cells)
            if (board.candidates[cell] != 0 && cell != corners[2] && cell != corners[3])
                others[count++] = cell;
        for (int size = 1; size <= 3 && size < count; ++size) {
            Step found;
            bool isFound = false;
            ForEachChoice(count, size, [&](const int* picks) {
                DigitSet together = extra;
                for (int k = 0; k < size; ++k)
                    together |= board.candidates[others[picks[k]]];
                if (DigitCount(together) != size + 1)
                    return false;
                Step step = Rectangle(Technique::UniqueRectangle3, pair, corners);
                step.extra = extra;
                step.within.Add(static_cast<std::uint8_t>(units[u]));
                unsigned chosen = 0;
                for (int k = 0; k < size; ++k) {
                    chosen |= 1u << picks[k];
                    step.cells.Add(static_cast<std::uint8_t>(others[picks[k]]));
                }
                step.parts.Add(static_cast<std::uint8_t>(size));
                for (int i = 0; i < count; ++i) {
                    const DigitSet struck = board.candidates[others[i]] & together;
                    if (!(chosen & (1u << i)) && struck != 0)
                        AddElimination(step, others[i], struck);
                }
                if (step.eliminations.count == 0)
                    return false;
                found = step;
                isFound = true;
                return true;
            });
            if (isFound)
                return found;
        }
    }
    return std::nullopt;
}

std::optional<Step> RectangleStep(const CandidateBoard& board, Technique technique, const DigitPlaces& where,
                                  DigitSet pair, const int cells[4])
{
    int floorCount = 0;
    int corners[4]; // the floor (only the pair) first, then the roof
    for (int i = 0; i < 4; ++i)
        if (board.candidates[cells[i]] == pair)
            corners[floorCount++] = cells[i];
    int roofCount = 0;
    for (int i = 0; i < 4; ++i)
        if (board.candidates[cells[i]] != pair)
            corners[floorCount + roofCount++] = cells[i];
    if (technique == Technique::UniqueRectangle1) {
        if (floorCount != 3)
            return std::nullopt;
        Step step = Rectangle(technique, pair, corners);
        AddElimination(step, corners[3], pair);
        return step;
    }
    if (floorCount != 2 || !SameLine(corners[2], corners[3]))
        return std::nullopt;
    const DigitSet notPair = static_cast<DigitSet>(~pair);
    const DigitSet extra = (board.candidates[corners[2]] | board.candidates[corners[3]]) & notPair;
    if (technique == Technique::UniqueRectangle2) {
        if (DigitCount(extra) != 1 || (board.candidates[corners[2]] & notPair) != extra ||
            (board.candidates[corners[3]] & notPair) != extra)
            return std::nullopt;
        CellBits roof = CellBits::Of(corners[2]);
        roof.Add(corners[3]);
        Step step = Rectangle(technique, pair, corners);
        step.extra = extra;
        StrikeFrom(step, board, SeenByAll(roof), LowestDigit(extra));
        if (step.eliminations.count == 0)
            return std::nullopt;
        return step;
    }
    if (technique == Technique::UniqueRectangle3)
        return DigitCount(extra) >= 2 ? SubsetWithRoof(board, pair, corners, extra) : std::nullopt;
    // Type 4: a unit the roof shares with only the roof for one digit of the pair.
    int units[3];
    const int unitCount = SharedUnits(corners[2], corners[3], units);
    CellBits roof = CellBits::Of(corners[2]);
    roof.Add(corners[3]);
    for (int u = 0; u < unitCount; ++u) {
        for (DigitSet left = pair; left != 0; left &= static_cast<DigitSet>(left - 1)) {
            const int locked = LowestDigit(left);
            if (!((where.places[locked - 1] & MASKS.unit[units[u]]) == roof))
                continue;
            const DigitSet other = pair & static_cast<DigitSet>(~DigitSetOf(locked));
            Step step = Rectangle(technique, pair, corners);
            step.extra = DigitSetOf(locked);
            step.within.Add(static_cast<std::uint8_t>(units[u]));
            AddElimination(step, corners[2], other);
            AddElimination(step, corners[3], other);
            return step;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Step> FindUniqueRectangle(const CandidateBoard& board, Technique technique)
{
    const DigitPlaces where = PlacesOf(board);
    for (int top = 0; top < GRID_SIZE; ++top) {
        for (int bottom = top + 1; bottom < GRID_SIZE; ++bottom) {
            for (int left = 0; left < GRID_SIZE; ++left) {
                for (int right = left + 1; right < GRID_SIZE; ++right) {
                    // Two boxes: the rows share a band or the columns a stack, not both.
                    if ((top / 3 == bottom / 3) == (left / 3 == right / 3))
                        continue;
                    const int cells[4] = {CellAt(top, left), CellAt(top, right), CellAt(bottom, left),
                                          CellAt(bottom, right)};
                    DigitSet common = EVERY_DIGIT;
                    for (const int cell : cells)
                        common &= board.candidates[cell];
                    if (DigitCount(common) < 2)
                        continue;
                    for (DigitSet a = common; a != 0; a &= static_cast<DigitSet>(a - 1)) {
                        for (DigitSet b = a & static_cast<DigitSet>(a - 1); b != 0;
                             b &= static_cast<DigitSet>(b - 1)) {
                            const DigitSet pair = static_cast<DigitSet>(DigitSetOf(LowestDigit(a)) |
                                                                        DigitSetOf(LowestDigit(b)));
                            if (std::optional<Step> step =
                                    RectangleStep(board, technique, where, pair, cells))
                                return step;
                        }
                    }
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<Step> FindBivalueGrave(const CandidateBoard& board)
{
    int three = -1;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        const int count = DigitCount(board.candidates[cell]);
        if (board.digit[cell] != 0 || count == 2)
            continue;
        if (count != 3 || three >= 0)
            return std::nullopt;
        three = cell;
    }
    if (three < 0)
        return std::nullopt;
    const DigitPlaces where = PlacesOf(board);
    int extra = 0;
    for (int unit = 0; unit < UNIT_COUNT; ++unit) {
        const bool holds = MASKS.unit[unit].Has(three);
        for (int digit = 1; digit <= GRID_SIZE; ++digit) {
            const int places = (where.places[digit - 1] & MASKS.unit[unit]).Count();
            if (places == 0 || places == 2)
                continue;
            if (places != 3 || !holds || !(board.candidates[three] & DigitSetOf(digit)) ||
                (extra != 0 && extra != digit))
                return std::nullopt;
            extra = digit;
        }
    }
    if (extra == 0)
        return std::nullopt;
    for (const int unit : {RowUnit(RowOf(three)), ColumnUnit(ColumnOf(three)), BoxUnit(BoxOf(three))})
        if ((where.places[extra - 1] & MASKS.unit[unit]).Count() != 3)
            return std::nullopt;
    Step step;
    step.technique = Technique::BivalueGrave;
    step.digits = DigitSetOf(extra);
    step.cells.Add(static_cast<std::uint8_t>(three));
    step.placeCell = three;
    return step;
}
