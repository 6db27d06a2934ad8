// rating.h: a puzzle's rating, the rating of its hardest step on the published Sudoku
// Explainer scale (1.0 to about 11), with its grade and the number of steps it takes along
// the grader's path; and the techniques' names.
//
// Each technique has a base rating (techniques.h lists them); a chain or trial adds a tenth
// each time its links pass 4, 6, 8, 12, 16, 24, 32, ... (each bound half or a third again
// the last), so that a long chain rates above a short one of the same kind.
#pragma once

#include <string>

#include "grader.h"
#include "techniques.h"

struct PuzzleRating {
    int solutions = 0;  // of the clues, counted up to 2
    bool rated = false; // one solution, and the techniques finished it
    int tenths = 0;     // the hardest step's rating in tenths: 66 for 6.6
    Technique hardest = Technique::HiddenSingleBox;
    Grade grade = Grade::Easy;
    int steps = 0;
};

// A step's rating in tenths.
int StepRating(const Step& step);
// Rates the givens of grid (other cells are ignored).
PuzzleRating RatePuzzle(const CellGrid& grid);
// "Rated 6.6 (Expert): its hardest step is an X-Chain; 52 steps." Texts and names are in the
// player's language (translation.h); with no translator, English.
std::string RatingText(const PuzzleRating& rating);

// "X-Chain", "hidden single".
std::string TechniqueName(Technique technique);
// "an X-Chain", "a hidden single", "pointing".
std::string TechniqueWithArticle(Technique technique);
// "Easy" ... "Extreme", in English: shown as Translate("Grades", name).
const char* GradeName(Grade grade);
