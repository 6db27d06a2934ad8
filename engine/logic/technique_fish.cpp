// technique_fish.cpp: X-Wing, Swordfish and Jellyfish. When a digit's places in n rows all lie in the
// same n columns, those rows hold the digit in those columns, so the columns lose it
// everywhere else; the same with rows and columns swapped. Lines where the digit has one
// place are left to the hidden singles.
#include <algorithm>

#include "geometry.h"
#include "technique_finders.h"

std::optional<Step> FindFish(const CandidateBoard& board, int size)
{
    const Technique technique = size == 2   ? Technique::XWing
                                : size == 3 ? Technique::Swordfish
                                            : Technique::Jellyfish;
    for (int orientation = 0; orientation < 2; ++orientation) {
        // Base lines are rows in orientation 0, columns in 1; cover lines the other way.
        const auto cellAt = [orientation](int base, int cover) {
            return orientation == 0 ? GRID_SIZE * base + cover : GRID_SIZE * cover + base;
        };
        const auto unitOf = [orientation](int line, bool base) {
            return (orientation == 0) == base ? RowUnit(line) : ColumnUnit(line);
        };
        for (int digit = 1; digit <= GRID_SIZE; ++digit) {
            const DigitSet bit = DigitSetOf(digit);
            int lines[GRID_SIZE]; // base lines where the digit has 2..size places
            DigitSet places[GRID_SIZE];
            int count = 0;
            for (int base = 0; base < GRID_SIZE; ++base) {
                DigitSet where = 0;
                for (int cover = 0; cover < GRID_SIZE; ++cover)
                    if (board.candidates[cellAt(base, cover)] & bit)
                        where |= static_cast<DigitSet>(1u << cover);
                const int placeCount = DigitCount(where);
                if (placeCount >= 2 && placeCount <= size) {
                    lines[count] = base;
                    places[count++] = where;
                }
            }
            Step found;
            bool isFound = false;
            ForEachChoice(count, size, [&](const int* picks) {
                DigitSet covers = 0;
                unsigned bases = 0;
                for (int k = 0; k < size; ++k) {
                    covers |= places[picks[k]];
                    bases |= 1u << lines[picks[k]];
                }
                if (DigitCount(covers) != size)
                    return false;
                Step step;
                for (int cover = 0; cover < GRID_SIZE; ++cover) {
                    if (!(covers & (1u << cover)))
                        continue;
                    for (int base = 0; base < GRID_SIZE; ++base) {
                        const int cell = cellAt(base, cover);
                        if ((board.candidates[cell] & bit) && !(bases & (1u << base)))
                            step.eliminations.Add(Elimination{static_cast<std::uint8_t>(cell), bit});
                    }
                }
                if (step.eliminations.count == 0)
                    return false;
                step.technique = technique;
                step.digits = bit;
                for (int k = 0; k < size; ++k)
                    step.within.Add(static_cast<std::uint8_t>(unitOf(lines[picks[k]], true)));
                for (int cover = 0; cover < GRID_SIZE; ++cover)
                    if (covers & (1u << cover))
                        step.across.Add(static_cast<std::uint8_t>(unitOf(cover, false)));
                // The pattern's cells in reading order.
                for (int cell = 0; cell < CELL_COUNT; ++cell) {
                    const int base = orientation == 0 ? RowOf(cell) : ColumnOf(cell);
                    if ((board.candidates[cell] & bit) && (bases & (1u << base)))
                        step.cells.Add(static_cast<std::uint8_t>(cell));
                }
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

// Finned and sashimi fish: the digit's places in n base lines lie in n cover lines, except
// for fins, all in one box. Either a fin holds the digit, or the base lines hold it in the
// cover lines; so the cells of the cover lines in the fins' box lose it, outside the base
// lines. Finned: each base line keeps two or more places in the cover lines; sashimi: one
// keeps only one.
//
// For each choice of base lines and each box that could hold the fins, the places outside
// that box must all lie in cover lines; the rest of the cover lines are chosen among the
// box's own.
namespace {

// One scan for both: the first finned fish of the size in found[0], the first sashimi one in
// found[1], each as its own scan would meet it.
void FindFinnedAndSashimi(const CandidateBoard& board, int size, Step found[2], bool isFound[2])
{
    for (int orientation = 0; orientation < 2 && !(isFound[0] && isFound[1]); ++orientation) {
        const auto cellAt = [orientation](int base, int cover) {
            return orientation == 0 ? GRID_SIZE * base + cover : GRID_SIZE * cover + base;
        };
        const auto unitOf = [orientation](int line, bool base) {
            return (orientation == 0) == base ? RowUnit(line) : ColumnUnit(line);
        };
        for (int digit = 1; digit <= GRID_SIZE && !(isFound[0] && isFound[1]); ++digit) {
            const DigitSet bit = DigitSetOf(digit);
            int lines[GRID_SIZE];
            DigitSet places[GRID_SIZE];
            int count = 0;
            for (int base = 0; base < GRID_SIZE; ++base) {
                DigitSet where = 0;
                for (int cover = 0; cover < GRID_SIZE; ++cover)
                    if (board.candidates[cellAt(base, cover)] & bit)
                        where |= static_cast<DigitSet>(1u << cover);
                const int placeCount = DigitCount(where);
                if (placeCount >= 1 && placeCount <= size + 3) {
                    lines[count] = base;
                    places[count++] = where;
                }
            }
            ForEachChoice(count, size, [&](const int* picks) {
                // The fins' box: in the band of a base line, and one of its three stacks.
                for (int band = 0; band < 3; ++band) {
                    bool inBand = false;
                    for (int k = 0; k < size; ++k)
                        inBand |= lines[picks[k]] / 3 == band;
                    if (!inBand)
                        continue;
                    for (int stack = 0; stack < 3; ++stack) {
                        const DigitSet stackMask = static_cast<DigitSet>(7u << (3 * stack));
                        DigitSet outside = 0;
                        DigitSet inside = 0;
                        for (int k = 0; k < size; ++k) {
                            const bool here = lines[picks[k]] / 3 == band;
                            outside |=
                                places[picks[k]] & static_cast<DigitSet>(here ? ~stackMask : EVERY_DIGIT);
                            inside |= here ? places[picks[k]] & stackMask : 0;
                        }
                        const int must = DigitCount(outside);
                        if (inside == 0 || must > size)
                            continue;
                        const DigitSet choosable = inside & static_cast<DigitSet>(~outside);
                        for (DigitSet extra = choosable;;
                             extra = static_cast<DigitSet>((extra - 1) & choosable)) {
                            if (DigitCount(extra) == size - must) {
                                const DigitSet covers = outside | extra;
                                CellBits fins;
                                bool thin = false;
                                bool empty = false;
                                for (int k = 0; k < size; ++k) {
                                    const int bodyCount = DigitCount(places[picks[k]] & covers);
                                    empty |= bodyCount == 0;
                                    thin |= bodyCount == 1;
                                    const DigitSet finPlaces =
                                        places[picks[k]] & static_cast<DigitSet>(~covers);
                                    for (int cover = 0; cover < GRID_SIZE; ++cover)
                                        if (finPlaces & (1u << cover))
                                            fins.Add(cellAt(lines[picks[k]], cover));
                                }
                                const int kind = thin ? 1 : 0;
                                if (!fins.Empty() && !empty && !isFound[kind]) {
                                    const int box = BoxOf(fins.First());
                                    CellBits baseCells;
                                    for (int k = 0; k < size; ++k)
                                        baseCells |= MASKS.unit[unitOf(lines[picks[k]], true)];
                                    CellBits coverCells;
                                    for (int cover = 0; cover < GRID_SIZE; ++cover)
                                        if (covers & (1u << cover))
                                            coverCells |= MASKS.unit[unitOf(cover, false)];
                                    const CellBits targets =
                                        coverCells & MASKS.unit[BoxUnit(box)] & ~baseCells;
                                    bool strikes = false;
                                    ForEachCell(targets, [&](int cell) {
                                        strikes |= (board.candidates[cell] & bit) != 0;
                                    });
                                    if (strikes) {
                                        Step step;
                                        step.technique = size == 2 ? (thin ? Technique::SashimiXWing
                                                                           : Technique::FinnedXWing)
                                                                   : (thin ? Technique::SashimiSwordfish
                                                                           : Technique::FinnedSwordfish);
                                        step.digits = bit;
                                        StrikeFrom(step, board, targets, digit);
                                        for (int k = 0; k < size; ++k)
                                            step.within.Add(
                                                static_cast<std::uint8_t>(unitOf(lines[picks[k]], true)));
                                        for (int cover = 0; cover < GRID_SIZE; ++cover)
                                            if (covers & (1u << cover))
                                                step.across.Add(
                                                    static_cast<std::uint8_t>(unitOf(cover, false)));
                                        // The body in reading order, then the fins.
                                        for (int cell = 0; cell < CELL_COUNT; ++cell)
                                            if ((board.candidates[cell] & bit) && baseCells.Has(cell) &&
                                                coverCells.Has(cell))
                                                step.cells.Add(static_cast<std::uint8_t>(cell));
                                        step.parts.Add(static_cast<std::uint8_t>(step.cells.count));
                                        ForEachCell(fins, [&step](int cell) {
                                            step.cells.Add(static_cast<std::uint8_t>(cell));
                                        });
                                        step.parts.Add(static_cast<std::uint8_t>(fins.Count()));
                                        found[kind] = step;
                                        isFound[kind] = true;
                                        if (isFound[0] && isFound[1])
                                            return true;
                                    }
                                }
                            }
                            if (extra == 0)
                                break;
                        }
                    }
                }
                return false;
            });
        }
    }
}

} // namespace

std::optional<Step> FindFinnedFish(const CandidateBoard& board, int size, bool sashimi)
{
    // The sashimi fish are asked for just after the finned ones of the same size, on the same
    // board: one scan answers both.
    struct Scanned {
        DigitSet board[CELL_COUNT] = {};
        int size = 0;
        Step found[2];
        bool isFound[2] = {};
    };
    thread_local Scanned scanned;
    if (scanned.size != size || !std::equal(board.candidates, board.candidates + CELL_COUNT, scanned.board)) {
        std::copy(board.candidates, board.candidates + CELL_COUNT, scanned.board);
        scanned.size = size;
        scanned.isFound[0] = scanned.isFound[1] = false;
        FindFinnedAndSashimi(board, size, scanned.found, scanned.isFound);
    }
    const int kind = sashimi ? 1 : 0;
    if (!scanned.isFound[kind])
        return std::nullopt;
    return scanned.found[kind];
}
