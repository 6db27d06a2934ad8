// explain_command.cpp: the three presses of Explain Next Step.
#include "explain_command.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "explain_text.h"

void ApplyExplanation(Game& game, const Explanation& explanation)
{
    if (explanation.clearCell >= 0)
        game.ClearCell(explanation.clearCell);
    for (const MarkChange& change : explanation.setMarks)
        game.SetMarks(change.cell, change.digits);
    for (const MarkChange& change : explanation.removeMarks)
        game.SetMarks(change.cell, static_cast<DigitSet>(game.Cell(change.cell).marks & ~change.digits));
    if (explanation.placeCell >= 0)
        game.PlaceHelp(explanation.placeCell, explanation.placeDigit);
}

namespace {

// The cells that lose the same digits, the digits in the order the step first strikes them.
std::vector<std::pair<DigitSet, std::vector<int>>> LosingGroups(const Explanation& explanation)
{
    std::vector<std::pair<DigitSet, std::vector<int>>> groups;
    for (const MarkChange& change : explanation.removeMarks) {
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&change](const auto& known) { return known.first == change.digits; });
        if (group == groups.end())
            group = groups.insert(groups.end(), {change.digits, {}});
        if (std::find(group->second.begin(), group->second.end(), change.cell) == group->second.end())
            group->second.push_back(change.cell);
    }
    return groups;
}

// Whether the deduction names these cells and what they lose already, in the words it says
// what a step strikes ("... so row 6, columns 2 and 3 cannot hold 6.").
bool DeductionNames(const Explanation& explanation, const std::vector<int>& cells, DigitSet digits)
{
    const std::string said =
        FillArguments(Translate("Explain", "%1 cannot hold %2", "cells and the digits they lose"),
                      {CellList(cells), DigitList(digits, Conjunction::Or)});
    return explanation.second.find(said) != std::string::npos;
}

// The cells that lose candidates and are no other part of the pattern, which the deduction
// leaves unnamed ("no cell that sees both can hold 6"), with the digits each loses.
std::vector<std::pair<DigitSet, std::vector<int>>> UnnamedLosers(const Explanation& explanation)
{
    CellSet pattern;
    for (const HighlightedCell& highlighted : explanation.highlights)
        if (highlighted.role != HighlightRole::Loses)
            pattern.set(static_cast<std::size_t>(highlighted.cell));
    std::vector<std::pair<DigitSet, std::vector<int>>> unnamed;
    for (auto [digits, cells] : LosingGroups(explanation)) {
        if (DeductionNames(explanation, cells, digits))
            continue;
        std::erase_if(cells, [&pattern](int cell) { return pattern.test(static_cast<std::size_t>(cell)); });
        std::sort(cells.begin(), cells.end());
        if (!cells.empty())
            unnamed.emplace_back(digits, cells);
    }
    return unnamed;
}

} // namespace

std::string LosesText(const Explanation& explanation)
{
    std::string text;
    for (const auto& [digits, cells] : UnnamedLosers(explanation)) {
        const std::string sentence = FillArguments(
            cells.size() == 1 ? Translate("Explain", "%1 loses %2.", "one cell loses digits")
                              : Translate("Explain", "%1 lose %2.", "several cells lose digits"),
            {Capitalized(CellList(cells)), DigitList(digits, Conjunction::And)});
        text = text.empty() ? sentence : JoinSentences(text, sentence);
    }
    return text;
}

std::string SecondPressText(const Explanation& explanation)
{
    CellSet shown;
    for (const HighlightedCell& highlighted : explanation.highlights)
        shown.set(static_cast<std::size_t>(highlighted.cell));
    if (shown.none())
        return explanation.second;
    // The cells named as losing are not named again among the others, and the list of the
    // others names fewer the more those name (six in all, as the list alone names, but never
    // fewer than two), counting the rest.
    int losers = 0;
    for (const auto& [digits, cells] : UnnamedLosers(explanation))
        for (const int cell : cells) {
            losers += shown.test(static_cast<std::size_t>(cell)) ? 1 : 0;
            shown.reset(static_cast<std::size_t>(cell));
        }
    const std::string loses = LosesText(explanation);
    const std::string deduction =
        loses.empty() ? explanation.second : JoinSentences(explanation.second, loses);
    if (shown.none())
        return deduction;
    return FillArguments(Translate("Explain", "%1  Highlighted: %2."),
                         {deduction, CellNames(shown, std::max(2, 6 - losers))});
}

void OnExplainNextStep(Game& game, ExplainState& state)
{
    // Once shown, a finding with nothing to do (a clash between two clues, say) is looked
    // for again at the next press.
    if (state.presses == 2 && !HasEffect(state.explanation))
        state = {};
    switch (state.presses) {
    case 0:
        state.explanation = ExplainNextStep(game.Cells());
        state.grid = game.Cells();
        game.SetStatus(state.explanation.first, StatusKind::DescribesGrid);
        // Nothing more to show or do: the next press looks again.
        state.presses = HasEffect(state.explanation) || !state.explanation.highlights.empty() ? 1 : 0;
        return;
    case 1:
        game.SetStatus(SecondPressText(state.explanation), StatusKind::DescribesGrid);
        state.presses = 2;
        return;
    default:
        ApplyExplanation(game, state.explanation);
        game.MarkHelped();
        state = {};
        // A step that finishes the puzzle says so, not that there is a next one.
        game.SetStatus(game.IsSolved() ? Translate("Explain", SOLVED_TEXT)
                                       : Translate("Explain", STEP_DONE_MESSAGE),
                       StatusKind::DescribesGrid);
        return;
    }
}
