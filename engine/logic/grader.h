// grader.h: how hard a puzzle is for a person, by the hardest technique it needs.
//
// The grader solves on pencil marks the way a person does, one step at a time, always with
// the simplest technique of the lowest grade that makes progress (techniques.h):
//   Easy:    naked and hidden singles;
//   Medium:  also locked candidates (pointing and claiming) and naked or hidden pairs;
//   Hard:    also X-Wing, naked and hidden triples, Swordfish and the XY-Wing;
//   Expert:  also techniques beyond those but no forcing chain: the XYZ-Wing, unique
//            rectangles, quads, Jellyfish, the bivalue universal grave, the single-digit
//            patterns, finned fish, the W-Wing, colouring, chains and almost locked sets;
//   Extreme: also forcing chains or the proof by contradiction.
// The techniques are tried in the library's one order (techniques.h), which Explain Next
// Step follows too, so the grader's path is the one Explain teaches. The uniqueness
// techniques are used once the grader has found that the puzzle has one solution.
#pragma once

#include <array>
#include <vector>

#include "grid.h"
#include "techniques.h"

enum class Grade { Easy = 1, Medium = 2, Hard = 3, Expert = 4, Extreme = 5 };

// The grade a technique belongs to.
Grade GradeOfTechnique(Technique technique);
// The hardest technique of a grade.
Technique HardestTechniqueOf(Grade grade);

struct GradeResult {
    Grade grade = Grade::Extreme;
    bool solved = false;                      // whether the techniques tried finished the grid
    CellGrid grid;                            // the grid as far as they took it (values only)
    std::array<int, TECHNIQUE_COUNT> steps{}; // how many steps of each technique it took
};

// Grades the givens of grid (other cells are ignored) with the techniques up to the grade
// ceiling; a puzzle they cannot finish gets the grade above it (Extreme when the ceiling is
// Extreme). A puzzle with no or several solutions gets stuck, so grade only puzzles with one
// solution. When path is given, it receives the technique of every step in the order they
// were taken; when steps is given, every step.
GradeResult GradePuzzle(const CellGrid& grid, std::vector<Technique>* path = nullptr,
                        Grade ceiling = Grade::Extreme, std::vector<Step>* steps = nullptr);
// Solves the givens of grid along the same path with the techniques up to hardest only; true
// when they finish it. path and steps as above.
bool SolveWithTechniques(const CellGrid& grid, Technique hardest, std::vector<Technique>* path = nullptr,
                         std::vector<Step>* steps = nullptr);
