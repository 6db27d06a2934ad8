// random.cpp: the portable generator of the C standard's example.
#include "random.h"

void SeedRandom(RandomSource& source, std::uint32_t seed) { source.next = seed; }

int NextRandom(RandomSource& source)
{
    // Unsigned 32-bit arithmetic wraps the same way everywhere.
    source.next = source.next * 1103515245u + 12345u;
    return static_cast<int>((source.next / 65536u) % 32768u);
}

void SeedFromClock(RandomSource& source, const Clock& clock)
{
    // Like srand((unsigned)time(NULL)): the low 32 bits of the time.
    SeedRandom(source, static_cast<std::uint32_t>(clock.Seconds()));
}
