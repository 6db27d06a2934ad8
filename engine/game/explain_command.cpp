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

std::string LosesText(const Explanation& explanation)
{
    // Cells that lose the same digits are named together, in reading order, the digits in
    // the order the step first strikes them.
    std::vector<std::pair<DigitSet, std::vector<int>>> groups;
    for (const MarkChange& change : explanation.removeMarks) {
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&change](const auto& known) { return known.first == change.digits; });
        if (group == groups.end())
            group = groups.insert(groups.end(), {change.digits, {}});
        group->second.push_back(change.cell);
    }
    std::string text;
    for (auto& [digits, cells] : groups) {
        std::sort(cells.begin(), cells.end());
        cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
        const std::string sentence = FillArguments(
            cells.size() == 1 ? Translate("Explain", "%1 loses %2.", "one cell loses digits")
                              : Translate("Explain", "%1 lose %2.", "several cells lose digits"),
            {Capitalized(CellList(cells)), DigitList(digits, "and")});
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
    const std::string loses = LosesText(explanation);
    return FillArguments(
        Translate("Explain", "%1  Highlighted: %2."),
        {loses.empty() ? explanation.second : JoinSentences(explanation.second, loses), CellNames(shown)});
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
