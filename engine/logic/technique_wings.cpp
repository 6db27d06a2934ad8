// technique_wings.cpp: the wings. XY-Wing: a pivot cell with candidates {x, y} sees one
// wing with {x, z} and another with {y, z}; whichever digit the pivot holds, one wing holds
// z, so every cell that sees both wings loses z. XYZ-Wing: the pivot holds {x, y, z}, and
// the cells that see the pivot and both wings lose z. W-Wing: two cells with the same two
// candidates {x, y} that do not see each other, and a unit where x has only two places, one
// seeing each cell; they cannot both hold x, so one holds y, and every cell that sees both
// loses y.
#include "geometry.h"
#include "technique_finders.h"

std::optional<Step> FindXYWing(const CandidateBoard& board)
{
    for (int pivot = 0; pivot < CELL_COUNT; ++pivot) {
        const DigitSet xy = board.candidates[pivot];
        if (DigitCount(xy) != 2)
            continue;
        for (const std::uint8_t first : UNITS.peers[pivot]) {
            const DigitSet xz = board.candidates[first];
            if (DigitCount(xz) != 2 || DigitCount(xz & xy) != 1)
                continue;
            const DigitSet z = xz & static_cast<DigitSet>(~xy);
            const DigitSet yz = (xy & static_cast<DigitSet>(~xz)) | z;
            for (const std::uint8_t second : UNITS.peers[pivot]) {
                if (board.candidates[second] != yz)
                    continue;
                Step step;
                for (const std::uint8_t target : UNITS.peers[first])
                    if ((board.candidates[target] & z) && target != pivot && SeeEachOther(target, second))
                        step.eliminations.Add(Elimination{target, z});
                if (step.eliminations.count == 0)
                    continue;
                step.technique = Technique::XYWing;
                step.digits = z;
                step.cells.Add(static_cast<std::uint8_t>(pivot));
                step.cells.Add(first);
                step.cells.Add(second);
                return step;
            }
        }
    }
    return std::nullopt;
}

std::optional<Step> FindXYZWing(const CandidateBoard& board)
{
    for (int pivot = 0; pivot < CELL_COUNT; ++pivot) {
        const DigitSet xyz = board.candidates[pivot];
        if (DigitCount(xyz) != 3)
            continue;
        for (const std::uint8_t first : UNITS.peers[pivot]) {
            const DigitSet xz = board.candidates[first];
            if (DigitCount(xz) != 2 || (xz & xyz) != xz)
                continue;
            for (const std::uint8_t second : UNITS.peers[pivot]) {
                const DigitSet yz = board.candidates[second];
                if (second <= first || DigitCount(yz) != 2 || (yz & xyz) != yz || (xz | yz) != xyz)
                    continue;
                const DigitSet z = xz & yz;
                CellBits wing = CellBits::Of(pivot);
                wing.Add(first);
                wing.Add(second);
                Step step;
                StrikeFrom(step, board, SeenByAll(wing), LowestDigit(z));
                if (step.eliminations.count == 0)
                    continue;
                step.technique = Technique::XYZWing;
                step.digits = z;
                step.cells.Add(static_cast<std::uint8_t>(pivot));
                step.cells.Add(first);
                step.cells.Add(second);
                return step;
            }
        }
    }
    return std::nullopt;
}

std::optional<Step> FindWWing(const CandidateBoard& board)
{
    const DigitPlaces where = PlacesOf(board);
    for (int first = 0; first < CELL_COUNT; ++first) {
        const DigitSet xy = board.candidates[first];
        if (DigitCount(xy) != 2)
            continue;
        for (int second = first + 1; second < CELL_COUNT; ++second) {
            if (board.candidates[second] != xy || SeeEachOther(first, second))
                continue;
            CellBits ends = CellBits::Of(first);
            ends.Add(second);
            const CellBits seen = SeenByAll(ends);
            for (DigitSet left = xy; left != 0; left &= static_cast<DigitSet>(left - 1)) {
                const int x = LowestDigit(left);
                const int y = LowestDigit(xy & static_cast<DigitSet>(~DigitSetOf(x)));
                bool strikes = false;
                ForEachCell(seen,
                            [&](int cell) { strikes |= (board.candidates[cell] & DigitSetOf(y)) != 0; });
                if (!strikes)
                    continue;
                for (int unit = 0; unit < UNIT_COUNT; ++unit) {
                    const CellBits places = where.places[x - 1] & MASKS.unit[unit];
                    if (places.Count() != 2 || places.Has(first) || places.Has(second))
                        continue;
                    int near = places.First();
                    CellBits rest = places;
                    rest.Remove(near);
                    int far = rest.First();
                    if (!(SeeEachOther(near, first) && SeeEachOther(far, second)))
                        std::swap(near, far);
                    if (!(SeeEachOther(near, first) && SeeEachOther(far, second)))
                        continue;
                    Step step;
                    step.technique = Technique::WWing;
                    step.digits = DigitSetOf(y);
                    step.extra = DigitSetOf(x);
                    step.within.Add(static_cast<std::uint8_t>(unit));
                    StrikeFrom(step, board, seen, y);
                    for (const int cell : {first, second, near, far})
                        step.cells.Add(static_cast<std::uint8_t>(cell));
                    const auto link = [&step](ChainNode from, ChainNode to, LinkKind kind, int in) {
                        step.links.Add(ChainLink{from, to, kind, static_cast<std::uint8_t>(in), 0, false});
                    };
                    link(NodeAt(first, y), NodeAt(first, x), LinkKind::Strong, NO_UNIT);
                    link(NodeAt(first, x), NodeAt(near, x), LinkKind::Weak, NO_UNIT);
                    link(NodeAt(near, x), NodeAt(far, x), LinkKind::Strong, unit);
                    link(NodeAt(far, x), NodeAt(second, x), LinkKind::Weak, NO_UNIT);
                    link(NodeAt(second, x), NodeAt(second, y), LinkKind::Strong, NO_UNIT);
                    return step;
                }
            }
        }
    }
    return std::nullopt;
}
