// clock.h: the two clocks the program reads: the calendar, whose second seeds the random
// source (so a second gives the same puzzle), and a steady clock that times play and that
// setting the system time never moves. Tests fix both.
#pragma once

#include <cstdint>

// Calendar time in whole seconds.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t Seconds() const = 0;
};

// A monotonic count of milliseconds from some fixed point.
class SteadyClock {
public:
    virtual ~SteadyClock() = default;
    virtual std::int64_t Milliseconds() const = 0;
};

// The local calendar day of a second: days since 1970-01-01 in the system's time zone.
std::int64_t LocalDayOf(std::int64_t seconds);

class SystemClock final : public Clock {
public:
    std::int64_t Seconds() const override;
};

class SystemSteadyClock final : public SteadyClock {
public:
    std::int64_t Milliseconds() const override;
};
