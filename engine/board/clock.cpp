// clock.cpp: the system's calendar and steady clocks.
#include "clock.h"

#include <chrono>
#include <ctime>

std::int64_t LocalDayOf(std::int64_t seconds)
{
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &time);
#else
    localtime_r(&time, &local);
#endif
    // Days from the civil date (Howard Hinnant's days_from_civil), so no time zone is
    // applied twice.
    const int year = local.tm_year + 1900 - (local.tm_mon < 2 ? 1 : 0);
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int month = local.tm_mon + 1;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + local.tm_mday - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 719468;
}

std::int64_t SystemClock::Seconds() const { return static_cast<std::int64_t>(std::time(nullptr)); }

std::int64_t SystemSteadyClock::Milliseconds() const
{
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
}
