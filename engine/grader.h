// grader.h: how hard a puzzle is for a person, by the hardest technique it needs.
//
// The grader solves on pencil marks the way a person does, always trying the simplest
// technique that makes progress:
//   Easy:   naked singles (a cell with one candidate) and hidden singles (a digit with one
//           place in a row, column or box);
//   Medium: also locked candidates (a digit a box confines to one row or column, or a row or
//           column to one box) and naked or hidden pairs;
//   Hard:   also naked or hidden triples, X-Wing and Swordfish, and the XY-Wing;
//   Expert: the techniques above get stuck: it takes longer chains or trial and error.
#pragma once

#include "grid.h"

enum class Grade { Easy = 1, Medium = 2, Hard = 3, Expert = 4 };

struct GradeResult {
    Grade grade = Grade::Expert;
    bool solved = false; // whether the techniques up to Hard finished the grid
    CellGrid grid;       // the grid as far as they took it (values only)
};

// Grades the givens of grid (other cells are ignored). A puzzle with no or several
// solutions gets stuck too, so grade only puzzles with one solution.
GradeResult GradePuzzle(const CellGrid& grid);
