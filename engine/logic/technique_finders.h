// technique_finders.h: the finder of each technique family, for techniques.cpp to call, and
// the small tools they share.
#pragma once

#include <optional>

#include "cell_bits.h"
#include "techniques.h"

std::optional<Step> FindHiddenSingle(const CandidateBoard& board, Technique technique);
std::optional<Step> FindNakedSingle(const CandidateBoard& board);
std::optional<Step> FindPointing(const CandidateBoard& board);
std::optional<Step> FindClaiming(const CandidateBoard& board);
// size 2: pairs, 3: triples, 4: quads.
std::optional<Step> FindNakedSubset(const CandidateBoard& board, int size);
std::optional<Step> FindHiddenSubset(const CandidateBoard& board, int size);
// size 2: X-Wing, 3: Swordfish, 4: Jellyfish.
std::optional<Step> FindFish(const CandidateBoard& board, int size);
// size 2: X-Wing, 3: Swordfish; sashimi: a base line keeps only one place outside the fins.
std::optional<Step> FindFinnedFish(const CandidateBoard& board, int size, bool sashimi);
std::optional<Step> FindXYWing(const CandidateBoard& board);
std::optional<Step> FindXYZWing(const CandidateBoard& board);
std::optional<Step> FindWWing(const CandidateBoard& board);
// The four types of unique rectangle; the caller knows the puzzle has one solution.
std::optional<Step> FindUniqueRectangle(const CandidateBoard& board, Technique technique);
std::optional<Step> FindBivalueGrave(const CandidateBoard& board);
// Skyscraper, 2-String Kite and Turbot fish: the chains of three links on one digit.
std::optional<Step> FindShortXChain(const CandidateBoard& board, Technique technique);
std::optional<Step> FindSimpleColouring(const CandidateBoard& board);
// X-Chain, XY-Chain and the alternating inference chain.
std::optional<Step> FindChain(const CandidateBoard& board, Technique technique);
std::optional<Step> FindAlsXz(const CandidateBoard& board);
std::optional<Step> FindAlsXyWing(const CandidateBoard& board);
// The forcing chains and the proof by contradiction.
std::optional<Step> FindTrialStep(const CandidateBoard& board, Technique technique, const PuzzleFacts& facts);

// Calls choose with every way of picking size (up to 4) of count items (indices ascending)
// until it returns true; true when it did.
template <typename Choose> bool ForEachChoice(int count, int size, Choose choose)
{
    int picks[4] = {0, 1, 2, 3};
    if (size > count)
        return false;
    for (;;) {
        if (choose(static_cast<const int*>(picks)))
            return true;
        int k = size - 1;
        while (k >= 0 && picks[k] == count - size + k)
            --k;
        if (k < 0)
            return false;
        ++picks[k];
        for (int j = k + 1; j < size; ++j)
            picks[j] = picks[j - 1] + 1;
    }
}

// The cells where each digit is a candidate: places[digit - 1].
struct DigitPlaces {
    CellBits places[GRID_SIZE];
};

inline DigitPlaces PlacesOf(const CandidateBoard& board)
{
    DigitPlaces result;
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        for (DigitSet left = board.candidates[cell]; left != 0; left &= static_cast<DigitSet>(left - 1))
            result.places[LowestDigit(left) - 1].Add(cell);
    return result;
}

inline ChainNode NodeAt(int cell, int digit)
{
    ChainNode node;
    node.digit = static_cast<std::uint8_t>(digit);
    node.size = 1;
    node.cells[0] = static_cast<std::uint8_t>(cell);
    return node;
}

inline CellBits CellsOfNode(const ChainNode& node)
{
    CellBits cells;
    for (int i = 0; i < node.size; ++i)
        cells.Add(node.cells[i]);
    return cells;
}

// Adds the cell to the step's cells unless it is there already.
inline void AddCell(Step& step, int cell)
{
    for (const std::uint8_t known : step.cells)
        if (known == cell)
            return;
    step.cells.Add(static_cast<std::uint8_t>(cell));
}

// Strikes digit from every cell of targets where it is a candidate; false when the list ran
// out of room.
inline bool StrikeFrom(Step& step, const CandidateBoard& board, CellBits targets, int digit)
{
    bool fits = true;
    ForEachCell(targets, [&](int cell) {
        if (board.candidates[cell] & DigitSetOf(digit))
            fits &= AddElimination(step, cell, DigitSetOf(digit));
    });
    return fits;
}
