// explain.h: Explain Next Step: the next thing to do on the grid as the player sees it,
// told in three presses.
//
// First press: what and where ("Hidden single in box 5."). Second press: the deduction,
// with the cells that show it highlighted, each with why. Third press: the step's effect.
// Before any technique the grid itself is checked, one finding at a time: a clash, then a
// digit that does not fit the one solution of the clues, then pencil marks that leave out a
// cell's digit (steps taken from such marks could place wrong digits, so the marks are put
// right first). Digits with no completion, clues with several solutions and a solved grid
// are said plainly, with nothing to highlight or do. On clues with one solution the
// techniques always find a step, the last of them a proof by contradiction; should none ever
// be found, that is said plainly too (Finding::Stuck).
//
// The techniques work on the candidates the digits allow, narrowed by the player's marks
// where a cell shows any; a cell without marks counts as holding every candidate its digits
// allow, so striking there first fills its marks in. Since the clues' one solution is known,
// the uniqueness techniques may rely on it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "candidates.h"
#include "cells.h"
#include "techniques.h"

enum class Finding { Step, Clash, WrongDigit, WrongMarks, NoCompletion, SeveralSolutions, Solved, Stuck };

// What a highlighted cell is to the step, which the window shows by shape as well as colour.
enum class HighlightRole : std::uint8_t {
    Pattern,   // a cell of the pattern: locked candidates, a subset, a fish's body, a rectangle
    Placed,    // the cell that gets the step's digit
    Witness,   // holds a digit that rules a single's digit out elsewhere, or clashes
    Pivot,     // a wing's pivot; a forcing chain's or trial's starting cell
    Wing,      // a wing of an XY-, XYZ- or W-Wing
    Fin,       // a finned fish's fin
    ChainNode, // a candidate of a chain, or of a pattern of strong links
    Colour,    // a place of a colouring's digit; group tells the colour
    Set,       // a cell of an almost locked set; group tells the set
    Loses,     // loses candidates, and is no other part of the pattern
    Mistake,   // a digit or pencil marks that Explain takes away or puts right
};

struct HighlightedCell {
    int cell = 0;
    std::string why; // for the cell's description
    HighlightRole role = HighlightRole::Pattern;
    // The colour or set (0 for the first), or the place on a chain (1 for its first cell); 0
    // for the other roles.
    int group = 0;
    // The candidates the step works with in an empty cell (the player's marks where the cell
    // shows any); what matters of them (a chain's candidates, the digit a pattern confines or
    // places); and what the step strikes here.
    DigitSet candidates = 0;
    DigitSet key = 0;
    DigitSet struck = 0;
};

struct MarkChange {
    int cell = 0;
    DigitSet digits = 0;
};

struct Explanation {
    Finding finding = Finding::Stuck;
    std::optional<Step> step; // the step, for Finding::Step
    std::string first;        // said at the first press
    std::string second;       // said at the second press; the first again when nothing is shown
    std::vector<HighlightedCell> highlights; // shown at the second press
    // A chain's links, end to end, or a colouring's strong links, drawn at the second press
    // from candidate to candidate; and the two ends of a chain (none for a colouring).
    std::vector<ChainLink> links;
    std::vector<ChainNode> ends;
    // The third press, as one undo step in this order: take away the digit at clearCell, write
    // setMarks over a cell's marks, strike removeMarks from them, place placeDigit at placeCell.
    int clearCell = -1;
    std::vector<MarkChange> setMarks;
    std::vector<MarkChange> removeMarks;
    int placeCell = -1;
    int placeDigit = 0;
};

// The next finding on the grid as the player sees it (digits, which of them are clues, and
// pencil marks), with its texts, highlights and effect.
Explanation ExplainNextStep(const GameCells& shown);

// True when the third press changes the grid.
bool HasEffect(const Explanation& explanation);
