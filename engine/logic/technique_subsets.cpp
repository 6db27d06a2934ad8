// technique_subsets.cpp: naked and hidden pairs, triples and quads.
//
// Naked: n cells of a unit whose candidates together are n digits hold those digits, so the
// rest of the unit loses them. Hidden: n digits whose places in a unit are the same n cells
// fill those cells, so the cells lose every other digit. Cells or digits with a single
// candidate or place are left to the singles, which always come first.
#include "geometry.h"
#include "technique_finders.h"

std::optional<Step> FindNakedSubset(const CandidateBoard& board, int size)
{
    const Technique technique = size == 2   ? Technique::NakedPair
                                : size == 3 ? Technique::NakedTriple
                                            : Technique::NakedQuad;
    for (int unit = 0; unit < UNIT_COUNT; ++unit) {
        const auto& cells = UNITS.units[unit];
        int small[GRID_SIZE]; // positions in the unit of cells with 2..size candidates
        int count = 0;
        for (int i = 0; i < GRID_SIZE; ++i) {
            const int candidates = DigitCount(board.candidates[cells[i]]);
            if (candidates >= 2 && candidates <= size)
                small[count++] = i;
        }
        Step found;
        bool isFound = false;
        ForEachChoice(count, size, [&](const int* picks) {
            DigitSet together = 0;
            unsigned chosen = 0;
            for (int k = 0; k < size; ++k) {
                together |= board.candidates[cells[small[picks[k]]]];
                chosen |= 1u << small[picks[k]];
            }
            if (DigitCount(together) != size)
                return false;
            Step step;
            for (int i = 0; i < GRID_SIZE; ++i) {
                const DigitSet struck = board.candidates[cells[i]] & together;
                if (chosen & (1u << i))
                    step.cells.Add(cells[i]);
                else if (struck != 0)
                    step.eliminations.Add(Elimination{cells[i], struck});
            }
            if (step.eliminations.count == 0)
                return false;
            step.technique = technique;
            step.digits = together;
            step.within.Add(static_cast<std::uint8_t>(unit));
            found = step;
            isFound = true;
            return true;
        });
        if (isFound)
            return found;
    }
    return std::nullopt;
}

std::optional<Step> FindHiddenSubset(const CandidateBoard& board, int size)
{
    const Technique technique = size == 2   ? Technique::HiddenPair
                                : size == 3 ? Technique::HiddenTriple
                                            : Technique::HiddenQuad;
    for (int unit = 0; unit < UNIT_COUNT; ++unit) {
        const auto& cells = UNITS.units[unit];
        DigitSet places[GRID_SIZE] = {}; // per digit, its positions in the unit (as a nine-bit set)
        for (int i = 0; i < GRID_SIZE; ++i)
            for (DigitSet left = board.candidates[cells[i]]; left != 0;
                 left &= static_cast<DigitSet>(left - 1))
                places[LowestDigit(left) - 1] |= static_cast<DigitSet>(1u << i);
        int digits[GRID_SIZE]; // digits with 2..size places
        int count = 0;
        for (int digit = 1; digit <= GRID_SIZE; ++digit) {
            const int placeCount = DigitCount(places[digit - 1]);
            if (placeCount >= 2 && placeCount <= size)
                digits[count++] = digit;
        }
        Step found;
        bool isFound = false;
        ForEachChoice(count, size, [&](const int* picks) {
            DigitSet where = 0;
            DigitSet kept = 0;
            for (int k = 0; k < size; ++k) {
                where |= places[digits[picks[k]] - 1];
                kept |= DigitSetOf(digits[picks[k]]);
            }
            if (DigitCount(where) != size)
                return false;
            Step step;
            for (int i = 0; i < GRID_SIZE; ++i) {
                if (!(where & (1u << i)))
                    continue;
                step.cells.Add(cells[i]);
                const DigitSet struck = board.candidates[cells[i]] & static_cast<DigitSet>(~kept);
                if (struck != 0)
                    step.eliminations.Add(Elimination{cells[i], struck});
            }
            if (step.eliminations.count == 0)
                return false;
            step.technique = technique;
            step.digits = kept;
            step.within.Add(static_cast<std::uint8_t>(unit));
            found = step;
            isFound = true;
            return true;
        });
        if (isFound)
            return found;
    }
    return std::nullopt;
}
