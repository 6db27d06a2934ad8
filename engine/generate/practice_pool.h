// practice_pool.h: puzzles made ahead of time by bench/practice_hunt, for the techniques to
// practise and for Extreme puzzles; each 81 characters, '.' for an empty cell.
#pragma once

#include <span>

#include "techniques.h"

// The puzzles that practise the technique (practice.h); none below pointing.
std::span<const char* const> PracticePool(Technique technique);
// Puzzles graded Extreme, their clues symmetric under a half turn about the centre.
std::span<const char* const> ExtremePool();
