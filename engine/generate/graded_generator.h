// graded_generator.h: New Puzzle by difficulty: one solution, a varied solution grid, clues
// in 180-degree rotational symmetry, graded Easy to Extreme.
//
// A solution grid is drawn at random (a search that tries digits in a random order). Clues
// are then taken away in symmetric pairs, in a random order, keeping a pair only where its
// removal would leave more than one solution or need a harder technique than the grade
// allows (see grader.h); Hard, Expert and Extreme allow any technique, and Hard and Expert
// then give pairs back while the grade is above the one asked for. The puzzle is kept when
// its grade is the one asked for; otherwise the next attempt draws a new grid. Every draw
// comes from the program's random source seeded from the clock, so a second gives the same
// puzzle.
#pragma once

#include <string>

#include "grader.h"
#include "grid.h"
#include "random.h"

struct GradedPuzzle {
    CellGrid puzzle;   // the clues as givens, every other cell 0
    CellGrid solution; // the one solution, as values
    Grade grade = Grade::Easy;
    int clues = 0;
    int attempts = 0;
};

// Attempts made before the closest puzzle so far is taken instead.
inline constexpr int MAX_GRADED_ATTEMPTS = 400;

// A puzzle of the grade, from the random source: made by the search below, but for Extreme,
// drawn from a pool made ahead of time by that search (practice_pool.h) and relabelled and
// reordered by the random source in ways that keep its symmetry. Either way the same seed
// gives the same puzzle; the Extreme ones are the pool's, seen afresh.
GradedPuzzle MakeGradedPuzzle(RandomSource& random, Grade grade);
// The search: solution grids drawn and dug as described above until one has the grade (or
// MAX_GRADED_ATTEMPTS pass). Extreme puzzles are rare among those dug, so for Extreme it
// takes seconds.
GradedPuzzle SearchGradedPuzzle(RandomSource& random, Grade grade);
// A solution grid drawn at random: the first open cell filled with its digits in a random
// order, and so on.
CellGrid RandomSolutionGrid(RandomSource& random);
