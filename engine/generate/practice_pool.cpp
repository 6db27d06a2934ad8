// practice_pool.cpp: the pools, as bench/practice_hunt wrote them.
#include "practice_pool.h"

namespace {

// The practice puzzles, technique by technique in the library's order: those of technique t
// are PRACTICE[FIRST[t]] to PRACTICE[FIRST[t + 1] - 1].
constexpr const char* PRACTICE[] = {
    "",
};
constexpr int FIRST[TECHNIQUE_COUNT + 1] = {};

constexpr const char* EXTREME[] = {
    "",
};

} // namespace

std::span<const char* const> PracticePool(Technique technique)
{
    const int index = static_cast<int>(technique);
    return {PRACTICE + FIRST[index], static_cast<std::size_t>(FIRST[index + 1] - FIRST[index])};
}

std::span<const char* const> ExtremePool() { return {EXTREME, 0}; }
