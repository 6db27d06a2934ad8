// practice.h: a puzzle to practise one technique: one solution, and a simplest-first path
// (the grader's, which Explain Next Step teaches) that takes the technique at least once and
// nothing harder, shown with every candidate filled in.
//
// Two ways to one: a search, which draws solution grids at random and takes clues away while
// the puzzle keeps one solution and needs nothing harder than the technique, until its path
// takes the technique; and a small pool made ahead of time by that search
// (bench/practice_hunt), of which one is drawn and relabelled and reordered as the random
// source says. The search takes from milliseconds for the common techniques to minutes for
// the rarest (bench/practice_bench measures it); the pool answers at once, so New Puzzle >
// Practice draws from it, and the same second gives the same puzzle.
#pragma once

#include <array>
#include <functional>

#include "grid.h"
#include "random.h"
#include "techniques.h"

struct PracticePuzzle {
    bool found = false;                       // false when the search was stopped first
    CellGrid puzzle;                          // the clues as givens, every other cell 0
    CellGrid solution;                        // the one solution, as values
    std::array<DigitSet, CELL_COUNT> marks{}; // each empty cell's candidates, as Fill In writes them
    Technique technique = Technique::Pointing;
    int firstUse = 0; // how many steps the path takes before the technique's first
    int attempts = 0; // solution grids the search drew
};

// The techniques there are puzzles to practise: pointing and every one after it.
constexpr bool CanPractise(Technique technique) { return technique >= Technique::Pointing; }

// Whether the puzzle (its givens) practises the technique: one solution, and a path with the
// techniques up to it that finishes the puzzle and takes it; firstUse receives how many
// steps come before its first.
bool Practises(const CellGrid& puzzle, Technique technique, int* firstUse = nullptr);

// Searches from the random source. keepGoing is asked before every attempt with the number of
// attempts made so far, for progress; when it answers false, the search stops and returns
// nothing found. Runs as long as it takes otherwise, so a window runs it away from its own
// thread.
PracticePuzzle SearchPracticePuzzle(RandomSource& random, Technique technique,
                                    const std::function<bool(int attempts)>& keepGoing);

// A puzzle from the pool made ahead of time, drawn, relabelled and reordered by the random
// source: at once, and the same puzzle for the same seed.
PracticePuzzle MakePracticePuzzle(RandomSource& random, Technique technique);

// How many puzzles the pool keeps for the technique (none for those below pointing).
int PracticePoolSize(Technique technique);
// The pool's puzzle at index, its clues as 81 characters, '.' for an empty cell.
const char* PracticePoolPuzzle(Technique technique, int index);
