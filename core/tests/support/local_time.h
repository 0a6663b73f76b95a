#pragma once

#include <chrono>
#include <ctime>

#include "tovalin/core/foundation/time_texts.h"

namespace tovalin::core::testing {

// The time point of a moment on the local calendar.
inline WallTime localWallTime(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1;
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::from_time_t(std::mktime(&parts)));
}

}  // namespace tovalin::core::testing
