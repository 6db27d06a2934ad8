// technique_single_digit.cpp: patterns of one digit made of strong links, the units where it
// has only two places (one of the two holds it).
//
// The short X-chains: two strong links whose inner ends see each other, so the inner ends
// are not both true and one outer end holds the digit; every cell that sees both outer ends
// loses it. Skyscraper: both links in rows (or columns), the inner ends in one column (row).
// 2-String Kite: one link in a row, one in a column, the inner ends in one box. Turbot fish:
// any other such chain.
//
// Simple colouring: the strong links of a digit join its cells into clusters, coloured in two
// colours so that each link joins two colours; in each cluster one colour holds the digit in
// all its cells and the other in none. Colour wrap: two cells of one colour see each other,
// so that colour is false. Colour trap: a cell outside the cluster that sees both colours
// cannot hold the digit.
#include "technique_finders.h"

namespace {

struct StrongLink {
    int first;
    int second;
    int unit;
};

// The digit's strong links, unit by unit; a pair in a line and a box appears for both.
int StrongLinksOf(const CellBits& places, StrongLink links[UNIT_COUNT])
{
    int count = 0;
    for (int unit = 0; unit < UNIT_COUNT; ++unit) {
        const CellBits here = places & MASKS.unit[unit];
        if (here.Count() != 2)
            continue;
        CellBits rest = here;
        const int first = here.First();
        rest.Remove(first);
        links[count++] = {first, rest.First(), unit};
    }
    return count;
}

bool IsRow(int unit) { return unit < GRID_SIZE; }
bool IsColumn(int unit) { return unit >= GRID_SIZE && unit < 2 * GRID_SIZE; }

Technique ShapeOf(int firstUnit, int secondUnit, int inner1, int inner2)
{
    if (IsRow(firstUnit) && IsRow(secondUnit) && ColumnOf(inner1) == ColumnOf(inner2))
        return Technique::Skyscraper;
    if (IsColumn(firstUnit) && IsColumn(secondUnit) && RowOf(inner1) == RowOf(inner2))
        return Technique::Skyscraper;
    if (((IsRow(firstUnit) && IsColumn(secondUnit)) || (IsColumn(firstUnit) && IsRow(secondUnit))) &&
        BoxOf(inner1) == BoxOf(inner2))
        return Technique::TwoStringKite;
    return Technique::TurbotFish;
}

} // namespace

std::optional<Step> FindShortXChain(const CandidateBoard& board, Technique technique)
{
    const DigitPlaces where = PlacesOf(board);
    for (int digit = 1; digit <= GRID_SIZE; ++digit) {
        StrongLink links[UNIT_COUNT];
        const int count = StrongLinksOf(where.places[digit - 1], links);
        for (int i = 0; i < count; ++i) {
            for (int j = i + 1; j < count; ++j) {
                for (int turn = 0; turn < 4; ++turn) {
                    // outer1 = inner1 - inner2 = outer2.
                    const int outer1 = turn & 1 ? links[i].second : links[i].first;
                    const int inner1 = turn & 1 ? links[i].first : links[i].second;
                    const int inner2 = turn & 2 ? links[j].second : links[j].first;
                    const int outer2 = turn & 2 ? links[j].first : links[j].second;
                    if (outer1 == inner2 || outer1 == outer2 || inner1 == inner2 || inner1 == outer2 ||
                        !SeeEachOther(inner1, inner2))
                        continue;
                    if (ShapeOf(links[i].unit, links[j].unit, inner1, inner2) != technique)
                        continue;
                    CellBits ends = CellBits::Of(outer1);
                    ends.Add(outer2);
                    const CellBits targets = SeenByAll(ends) & where.places[digit - 1];
                    if (targets.Empty())
                        continue;
                    Step step;
                    step.technique = technique;
                    step.digits = DigitSetOf(digit);
                    step.within.Add(static_cast<std::uint8_t>(links[i].unit));
                    step.within.Add(static_cast<std::uint8_t>(links[j].unit));
                    for (const int cell : {outer1, inner1, inner2, outer2})
                        step.cells.Add(static_cast<std::uint8_t>(cell));
                    step.links.Add({NodeAt(outer1, digit), NodeAt(inner1, digit), LinkKind::Strong,
                                    static_cast<std::uint8_t>(links[i].unit), 0, false});
                    step.links.Add(
                        {NodeAt(inner1, digit), NodeAt(inner2, digit), LinkKind::Weak, NO_UNIT, 0, false});
                    step.links.Add({NodeAt(inner2, digit), NodeAt(outer2, digit), LinkKind::Strong,
                                    static_cast<std::uint8_t>(links[j].unit), 0, false});
                    StrikeFrom(step, board, targets, digit);
                    return step;
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<Step> FindSimpleColouring(const CandidateBoard& board)
{
    const DigitPlaces where = PlacesOf(board);
    for (int digit = 1; digit <= GRID_SIZE; ++digit) {
        const CellBits places = where.places[digit - 1];
        StrongLink links[UNIT_COUNT];
        const int linkCount = StrongLinksOf(places, links);
        CellBits done;
        for (int start = 0; start < CELL_COUNT; ++start) {
            if (!places.Has(start) || done.Has(start))
                continue;
            // Colour the cluster from its first cell: colour[0] takes the start.
            CellBits colour[2];
            colour[0].Add(start);
            int queue[CELL_COUNT];
            int head = 0;
            int tail = 0;
            queue[tail++] = start;
            bool used[UNIT_COUNT] = {};
            while (head < tail) {
                const int cell = queue[head++];
                const int side = colour[0].Has(cell) ? 0 : 1;
                for (int l = 0; l < linkCount; ++l) {
                    if (links[l].first != cell && links[l].second != cell)
                        continue;
                    const int other = links[l].first == cell ? links[l].second : links[l].first;
                    used[l] = true;
                    if (colour[0].Has(other) || colour[1].Has(other))
                        continue;
                    colour[1 - side].Add(other);
                    queue[tail++] = other;
                }
            }
            const CellBits cluster = colour[0] | colour[1];
            done |= cluster;
            if (tail < 3)
                continue;
            Step step;
            step.technique = Technique::SimpleColouring;
            step.digits = DigitSetOf(digit);
            // A wrap: a colour with two cells that see each other is false. Its cells go
            // first.
            int falseColour = -1;
            for (int side = 0; side < 2 && falseColour < 0; ++side)
                ForEachCell(colour[side], [&](int cell) {
                    if ((MASKS.peers[cell] & colour[side]).Any())
                        falseColour = side;
                });
            if (falseColour >= 0) {
                StrikeFrom(step, board, colour[falseColour], digit);
            } else {
                CellBits seesFirst;
                CellBits seesSecond;
                ForEachCell(colour[0], [&](int cell) { seesFirst |= MASKS.peers[cell]; });
                ForEachCell(colour[1], [&](int cell) { seesSecond |= MASKS.peers[cell]; });
                StrikeFrom(step, board, seesFirst & seesSecond & places & ~cluster, digit);
            }
            if (step.eliminations.count == 0)
                continue;
            const int firstSide = falseColour >= 0 ? falseColour : 0;
            for (const int side : {firstSide, 1 - firstSide}) {
                ForEachCell(colour[side],
                            [&step](int cell) { step.cells.Add(static_cast<std::uint8_t>(cell)); });
                step.parts.Add(static_cast<std::uint8_t>(colour[side].Count()));
            }
            for (int l = 0; l < linkCount; ++l) {
                bool again = false; // the same pair in a line and a box: drawn once
                for (int k = 0; k < l; ++k)
                    again |=
                        used[k] && links[k].first == links[l].first && links[k].second == links[l].second;
                if (used[l] && !again)
                    step.links.Add({NodeAt(links[l].first, digit), NodeAt(links[l].second, digit),
                                    LinkKind::Strong, static_cast<std::uint8_t>(links[l].unit), 0, false});
            }
            if (step.cells.Full() || step.links.Full())
                continue;
            return step;
        }
    }
    return std::nullopt;
}
