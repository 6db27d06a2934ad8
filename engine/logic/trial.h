// trial.h: what one assumption leads to by singles alone, each deduction with its reason, for
// the forcing chains and the proof by contradiction.
//
// A trial assumes a candidate true and follows it: a digit placed strikes itself from the
// cell's peers and the cell's other digits from it; a cell left with one candidate, or a unit
// left with one place for a digit, places it. It stops when nothing more follows, or at a
// contradiction: a cell with no candidate left, or a unit with no place left for a digit. The
// deductions are kept in the order they are made, each with the one it follows from, so that
// the ones a conclusion needs can be told in order.
#pragma once

#include <cstdint>

#include "candidates.h"
#include "cell_bits.h"

enum class Reason : std::uint8_t { Assumed, Excluded, NakedSingle, HiddenSingle, Locked, Refuted };

struct Fact {
    std::uint8_t cell = 0;
    std::uint8_t digit = 0;
    bool on = false; // placed, rather than struck
    Reason reason = Reason::Assumed;
    std::uint8_t unit = 0xFF;   // a hidden single's unit; the unit locked candidates are confined in
    std::uint8_t across = 0xFF; // locked candidates: the unit they are confined to
    std::int16_t cause = -1;    // the deduction it follows from: for a single, the last one it needed
    std::int16_t inner = -1;    // Refuted: the trial, kept in the refutations, that refutes it
    std::uint8_t depth = 0;     // the longest run of deductions it ends, from the assumption
};

inline constexpr int MAX_FACTS = 2 * CELL_COUNT * GRID_SIZE;

// StartTrial sets a trial up; until then it holds nothing to read. It is large, so it is not
// cleared on construction.
struct Trial {
    Trial() {}

    DigitSet candidates[CELL_COUNT];
    std::uint8_t placed[CELL_COUNT];
    CellBits places[GRID_SIZE];
    std::int16_t onFact[CELL_COUNT];
    std::int16_t offFact[CELL_COUNT][GRID_SIZE];
    union {
        Fact facts[MAX_FACTS];
    };
    int factCount = 0;
    // The contradiction, when one was met: a cell with no candidate (endUnit -1) or a unit
    // with no place for endDigit.
    bool locked = false; // whether locked candidates are followed too
    bool contradiction = false;
    int endCell = -1;
    int endUnit = -1;
    int endDigit = 0;
};

// Sets the trial to the board, before any assumption.
void StartTrial(Trial& trial, const CandidateBoard& board);
// Sets the trial to the state of another, started on a board, before any assumption.
void RestartTrial(Trial& trial, const Trial& started);
// Assumes digit at cell (from the state StartTrial or earlier calls left) and follows it;
// true at a contradiction.
bool Assume(Trial& trial, int cell, int digit);
// Strikes digit from cell, as refuted by an inner trial, and follows it; true at a
// contradiction.
bool Refute(Trial& trial, int cell, int digit, int inner);
// Whether assuming digit at cell, from the trial's state as it stands, leads to a
// contradiction; nothing is kept, and the trial is left as it was.
bool LeadsToContradiction(const Trial& trial, int cell, int digit);
// Marks in needed (one flag a fact) the facts that fact follows from, itself included.
void MarkNeeded(const Trial& trial, int fact, bool needed[MAX_FACTS]);
// Marks the facts the contradiction follows from.
void MarkContradiction(const Trial& trial, bool needed[MAX_FACTS]);
