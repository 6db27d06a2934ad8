// explain_command.h: Edit > Explain Next Step on the game: three presses, the first two
// telling, the third doing, and any change to the grid starting again at the first.
#pragma once

#include "explain.h"
#include "game.h"

inline constexpr const char* STEP_DONE_MESSAGE =
    TRANSLATABLE("Explain", "Done.  Choose Explain Next Step again for the next one.");

// Where the presses have got to, and the grid the explanation was found on; the play
// session keeps one and starts it again (presses = 0) when the grid is no longer that one.
struct ExplainState {
    int presses = 0;
    Explanation explanation;
    GameCells grid{};
    // Whether the explanation still fits the grid shown: any change to the digits or the
    // marks that the presses did not make starts them again.
    bool Fits(const GameCells& shown) const { return presses == 0 || grid == shown; }
};

// What the second press says: the deduction, the cells that lose candidates where it leaves
// them unnamed, then the other cells that show it, so that a screen reader hears them without
// hunting: "...  Row 8, column 2 loses 6.  Highlighted: row 2, column 1 and row 3, column 2."
std::string SecondPressText(const Explanation& explanation);
// The cells the third press strikes candidates from that are no other part of the pattern,
// named with what they lose: "Row 6, columns 2 and 3 lose 6."; empty when there are none,
// or the deduction names them already ("... so row 6, columns 2 and 3 cannot hold 6.").
std::string LosesText(const Explanation& explanation);

// One press of Explain Next Step: the first finds the next step and names it, the second says
// its deduction (the cells to highlight are then in state.explanation.highlights), the third
// makes its change to the game and starts again; where there is nothing to change, the third
// looks again as a first does.
void OnExplainNextStep(Game& game, ExplainState& state);

// The third press's change: a digit taken away, marks written or struck, a digit placed as
// HINT places it.
void ApplyExplanation(Game& game, const Explanation& explanation);
