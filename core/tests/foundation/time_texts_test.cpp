#include "tovalin/core/foundation/time_texts.h"

#include <gtest/gtest.h>

namespace tovalin::core {
namespace {

using std::chrono::microseconds;

WallTime at(std::int64_t micros) {
    return WallTime{microseconds{micros}};
}

TEST(TimeTexts, IsoUtcRoundsTowardsThePast) {
    EXPECT_EQ(isoUtc(at(0)), "1970-01-01T00:00:00Z");
    EXPECT_EQ(isoUtc(at(-1)), "1969-12-31T23:59:59Z");
    EXPECT_EQ(isoUtc(at(1'772'615'702'999'999)), "2026-03-04T09:15:02Z");
    EXPECT_EQ(isoUtc(at(951'782'400'000'000)), "2000-02-29T00:00:00Z");
}

TEST(TimeTexts, UtcPartsFillWeekdayAndDayOfYear) {
    const std::tm epoch = utcParts(at(0));
    EXPECT_EQ(epoch.tm_wday, 4);
    EXPECT_EQ(epoch.tm_yday, 0);
    EXPECT_EQ(epoch.tm_isdst, -1);

    const std::tm beforeEpoch = utcParts(at(-1));
    EXPECT_EQ(beforeEpoch.tm_wday, 3);
    EXPECT_EQ(beforeEpoch.tm_yday, 364);

    const std::tm leapDay = utcParts(at(951'782'400'000'000));  // 2000-02-29, a Tuesday
    EXPECT_EQ(leapDay.tm_wday, 2);
    EXPECT_EQ(leapDay.tm_yday, 59);
    const std::tm endOfLeapYear = utcParts(at(978'220'800'000'000));  // 2000-12-31
    EXPECT_EQ(endOfLeapYear.tm_yday, 365);
}

TEST(TimeTexts, UnixMillisecondsTruncatesAndLeavesZeroEmpty) {
    EXPECT_EQ(unixMilliseconds(at(1'234'567)), "1234");
    EXPECT_EQ(unixMilliseconds(at(0)), "");
}

}  // namespace
}  // namespace tovalin::core
