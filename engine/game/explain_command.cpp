// explain_command.cpp: the three presses of Explain Next Step.
#include "explain_command.h"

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

std::string SecondPressText(const Explanation& explanation)
{
    CellSet shown;
    for (const HighlightedCell& highlighted : explanation.highlights)
        shown.set(static_cast<std::size_t>(highlighted.cell));
    if (shown.none())
        return explanation.second;
    return FillArguments(Translate("Explain", "%1  Highlighted: %2."),
                         {explanation.second, CellNames(shown)});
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
