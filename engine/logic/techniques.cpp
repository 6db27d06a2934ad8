// techniques.cpp: choosing a technique's finder, the simplest step, and applying a step.
#include "techniques.h"

#include "technique_finders.h"

std::optional<Step> FindStep(const CandidateBoard& board, Technique technique, const PuzzleFacts& facts)
{
    if (NeedsOneSolution(technique) && !facts.oneSolution)
        return std::nullopt;
    switch (technique) {
    case Technique::HiddenSingleBox:
    case Technique::HiddenSingleLine:
        return FindHiddenSingle(board, technique);
    case Technique::NakedSingle:
        return FindNakedSingle(board);
    case Technique::Pointing:
        return FindPointing(board);
    case Technique::Claiming:
        return FindClaiming(board);
    case Technique::NakedPair:
        return FindNakedSubset(board, 2);
    case Technique::NakedTriple:
        return FindNakedSubset(board, 3);
    case Technique::NakedQuad:
        return FindNakedSubset(board, 4);
    case Technique::HiddenPair:
        return FindHiddenSubset(board, 2);
    case Technique::HiddenTriple:
        return FindHiddenSubset(board, 3);
    case Technique::HiddenQuad:
        return FindHiddenSubset(board, 4);
    case Technique::XWing:
        return FindFish(board, 2);
    case Technique::Swordfish:
        return FindFish(board, 3);
    case Technique::Jellyfish:
        return FindFish(board, 4);
    case Technique::XYWing:
        return FindXYWing(board);
    case Technique::XYZWing:
        return FindXYZWing(board);
    case Technique::UniqueRectangle1:
    case Technique::UniqueRectangle2:
    case Technique::UniqueRectangle3:
    case Technique::UniqueRectangle4:
        return FindUniqueRectangle(board, technique);
    case Technique::BivalueGrave:
        return FindBivalueGrave(board);
    case Technique::Skyscraper:
    case Technique::TwoStringKite:
    case Technique::TurbotFish:
        return FindShortXChain(board, technique);
    case Technique::FinnedXWing:
        return FindFinnedFish(board, 2, false);
    case Technique::SashimiXWing:
        return FindFinnedFish(board, 2, true);
    case Technique::FinnedSwordfish:
        return FindFinnedFish(board, 3, false);
    case Technique::SashimiSwordfish:
        return FindFinnedFish(board, 3, true);
    case Technique::WWing:
        return FindWWing(board);
    case Technique::SimpleColouring:
        return FindSimpleColouring(board);
    case Technique::XChain:
    case Technique::XYChain:
    case Technique::AlternatingChain:
        return FindChain(board, technique);
    case Technique::AlsXz:
        return FindAlsXz(board);
    case Technique::AlsXyWing:
        return FindAlsXyWing(board);
    case Technique::UnitForcingChain:
    case Technique::CellForcingChain:
    case Technique::Contradiction:
        return FindTrialStep(board, technique, facts);
    }
    return std::nullopt;
}

std::optional<Step> SimplestStep(const CandidateBoard& board, const PuzzleFacts& facts, Technique hardest)
{
    // A default optional would clear all of a step's room first; each found step is returned
    // as it is found instead.
    for (int technique = 0; technique <= static_cast<int>(hardest); ++technique)
        if (std::optional<Step> step = FindStep(board, static_cast<Technique>(technique), facts))
            return step;
    return std::nullopt;
}

void ApplyStep(CandidateBoard& board, const Step& step)
{
    if (step.placeCell >= 0)
        PlaceDigit(board, step.placeCell, LowestDigit(step.digits));
    for (const Elimination& elimination : step.eliminations)
        RemoveCandidates(board, elimination.cell, elimination.digits);
}

bool AddElimination(Step& step, int cell, DigitSet digits)
{
    for (int i = 0; i < step.eliminations.count; ++i) {
        if (step.eliminations[i].cell == cell) {
            step.eliminations[i].digits |= digits;
            return true;
        }
    }
    return step.eliminations.Add(Elimination{static_cast<std::uint8_t>(cell), digits});
}
