// explain_text.h: every text Explain Next Step says, and the names of cells, units and digit
// lists they are made of. Rows, columns, boxes and digits are counted from 1; boxes run
// row by row from the top left. Sentences are separated by two blanks. Each text is in the
// player's language (translation.h, context "Explain"); with no translator, English.
#pragma once

#include <string>
#include <vector>

#include "candidates.h"
#include "techniques.h"
#include "translation.h"

// The word before a list's last item.
enum class Conjunction { And, Or };

// "4", "4 and 8", "1, 4 and 8" (or "1, 4 or 8").
std::string DigitList(DigitSet digits, Conjunction conjunction);
// Cells by their names, shortened where they share a line: "row 3, columns 2 and 5",
// "column 4, rows 1 and 5", "row 1, column 4 and row 2, column 6".
std::string CellList(const std::vector<int>& cells);
// The text with its first letter a capital.
std::string Capitalized(std::string text);

// The first press: the step's technique and where ("Hidden single in box 5.").
std::string StepTitle(const Step& step);
// The second press: the deduction, told from the board the step was found on.
std::string StepDeduction(const Step& step, const CandidateBoard& board);

// Why each highlighted cell of a step is highlighted.
std::string TargetWhy(const Step& step);             // a single's cell
std::string WitnessWhy(const Step& step, int digit); // a digit that rules a single's digit out
std::string PatternWhy(const Step& step, const CandidateBoard& board,
                       int cell);      // the other cells that show it
std::string LosesWhy(DigitSet digits); // a cell that loses candidates

std::string ClashTitle(int cell, int digit, int partner);
std::string ClashDeduction(int unit, int digit, const std::vector<int>& cells);
std::string ClashWhy(int digit, int partner);
std::string ClashPartnerWhy(int unit, int digit);

std::string WrongDigitTitle(int cell, int digit);
std::string WrongDigitDeduction(int cell);
std::string WrongDigitWhy(int digit);

std::string WrongMarksTitle(int cell);
std::string WrongMarksDeduction(int cell, DigitSet marks);
std::string WrongMarksWhy(DigitSet marks);

// clues: whether the clues are known (false for a grid typed in by hand).
std::string NoCompletionText(bool clues);
std::string SeveralSolutionsText(bool clues);

// In English; shown as Translate("Explain", text).
inline constexpr const char* SOLVED_TEXT =
    TRANSLATABLE("Explain", "The puzzle is solved.  There is no next step.");
inline constexpr const char* STUCK_TEXT =
    TRANSLATABLE("Explain", "No step is left that singles, locked candidates, pairs, triples, "
                            "X-Wings, Swordfish or XY-Wings can find.  Press HINT to reveal a digit.");
