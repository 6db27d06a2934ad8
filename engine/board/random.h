// random.h: the pseudo-random source, seeded from the calendar clock.
//
// The source keeps the C library's contract (values 0 to 32767, the same sequence for the
// same seed) with a generator of our own, so a given second gives the same puzzle and the
// same hints on every platform.
#pragma once

#include <cstdint>

#include "clock.h"

inline constexpr int RANDOM_MAX = 32767;

struct RandomSource {
    std::uint32_t next = 1;
};

void SeedRandom(RandomSource& source, std::uint32_t seed);
// The next value, 0 to RANDOM_MAX.
int NextRandom(RandomSource& source);

// Seeds the source from the clock, as srand(time(NULL)) would.
void SeedFromClock(RandomSource& source, const Clock& clock);
