#include "tovalin/core/foundation/time_texts.h"

#include <cstdint>
#include <cstdio>

namespace tovalin::core {
namespace {

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

std::int64_t wholeSeconds(WallTime time) {
    return floorDiv(time.time_since_epoch().count(), 1'000'000);
}

bool isLeap(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

std::tm utcParts(WallTime time) {
    const std::int64_t seconds = wholeSeconds(time);
    const std::int64_t days = floorDiv(seconds, 86'400);
    const std::int64_t secondOfDay = seconds - days * 86'400;

    // Civil date from days since 1970-01-01 in the proleptic Gregorian calendar.
    const std::int64_t z = days + 719'468;
    const std::int64_t era = floorDiv(z, 146'097);
    const std::int64_t dayOfEra = z - era * 146'097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYearMarch = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthMarch = (5 * dayOfYearMarch + 2) / 153;
    const std::int64_t day = dayOfYearMarch - (153 * monthMarch + 2) / 5 + 1;
    const std::int64_t month = monthMarch < 10 ? monthMarch + 3 : monthMarch - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

    static constexpr int daysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    std::int64_t dayOfYear = daysBeforeMonth[month - 1] + day - 1;
    if (month > 2 && isLeap(year)) {
        ++dayOfYear;
    }

    std::tm parts{};
    parts.tm_year = static_cast<int>(year - 1900);
    parts.tm_mon = static_cast<int>(month - 1);
    parts.tm_mday = static_cast<int>(day);
    parts.tm_hour = static_cast<int>(secondOfDay / 3600);
    parts.tm_min = static_cast<int>(secondOfDay / 60 % 60);
    parts.tm_sec = static_cast<int>(secondOfDay % 60);
    // 1 January 1970 was a Thursday.
    parts.tm_wday = static_cast<int>(((days + 4) % 7 + 7) % 7);
    parts.tm_yday = static_cast<int>(dayOfYear);
    parts.tm_isdst = -1;
    return parts;
}

std::tm localParts(WallTime time) {
    const auto seconds = static_cast<std::time_t>(wholeSeconds(time));
    std::tm parts{};
    if (localtime_r(&seconds, &parts) == nullptr) {
        return utcParts(time);
    }
    return parts;
}

std::string isoUtc(WallTime time) {
    const std::tm parts = utcParts(time);
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return std::string(text, length);
}

std::string unixMilliseconds(WallTime time) {
    const auto microseconds = time.time_since_epoch().count();
    if (microseconds == 0) {
        return {};
    }
    return std::to_string(microseconds / 1000);
}

}  // namespace tovalin::core
