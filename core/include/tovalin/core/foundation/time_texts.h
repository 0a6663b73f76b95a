#pragma once

#include <chrono>
#include <ctime>
#include <string>

namespace tovalin::core {

using WallTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

// Calendar parts of the second the time point falls in (rounded towards the past).
std::tm utcParts(WallTime time);
// Local calendar parts; the UTC parts when the local conversion fails.
std::tm localParts(WallTime time);
// "%Y-%m-%dT%H:%M:%SZ".
std::string isoUtc(WallTime time);
// Milliseconds since the epoch as decimal text; the zero time point gives "".
std::string unixMilliseconds(WallTime time);

}  // namespace tovalin::core
