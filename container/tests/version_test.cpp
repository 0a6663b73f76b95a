#include "tovalin/container/version.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tovalin/container/manifest.h"

namespace tovalin::container {
namespace {

struct VersionRow {
    std::string text;
    std::optional<Version> expected;
};

TEST(Version, ReadsOneToThreeGroupsOfDigitsAndNothingElse) {
    const std::vector<VersionRow> rows = {
        {" 1.2 ", Version{1, 2, 0}},
        {"01.002", Version{1, 2, 0}},
        {"2", Version{2, 0, 0}},
        {"\t3.4.5\t", Version{3, 4, 5}},
        {"2147483647", Version{2147483647, 0, 0}},
        {"0.0.2147483647", Version{0, 0, 2147483647}},
        {"1.", std::nullopt},
        {".1", std::nullopt},
        {"1..2", std::nullopt},
        {"1.2.3.4", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"1.a", std::nullopt},
        {"1. 2", std::nullopt},
        {"2147483648", std::nullopt},
        {"1.99999999999999999999", std::nullopt},
    };
    for (const VersionRow& row : rows) {
        EXPECT_EQ(parseVersion(row.text), row.expected) << "'" << row.text << "'";
    }
}

TEST(Version, WritesAllThreeNumbers) {
    EXPECT_EQ(toString(Version{1, 0, 0}), "1.0.0");
    EXPECT_EQ(toString(Version{1, 1, 7}), "1.1.7");
    EXPECT_EQ(toString(*parseVersion("01.002")), "1.2.0");
}

TEST(Version, OrdersMajorThenMinorThenPatch) {
    EXPECT_LT((Version{1, 9, 9}), (Version{2, 0, 0}));
    EXPECT_LT((Version{1, 1, 9}), (Version{1, 2, 0}));
    EXPECT_LT((Version{1, 1, 7}), (Version{1, 1, 8}));
    EXPECT_EQ((Version{1, 1, 7}), (Version{1, 1, 7}));
}

struct RangeRow {
    std::string text;
    bool valid;
    std::optional<Version> lower;
    std::optional<Version> upper;
    std::string written;
};

TEST(VersionRange, ReadsBoundsInEitherOrderAndRefusesEverythingElse) {
    const std::vector<RangeRow> rows = {
        {"", true, std::nullopt, std::nullopt, ""},
        {"    ", true, std::nullopt, std::nullopt, ""},
        {">=1.0", true, Version{1, 0, 0}, std::nullopt, ">=1.0.0"},
        {"<2", true, std::nullopt, Version{2, 0, 0}, "<2.0.0"},
        {"<2 >=1", true, Version{1, 0, 0}, Version{2, 0, 0}, ">=1.0.0 <2.0.0"},
        {">=1.2 <2", true, Version{1, 2, 0}, Version{2, 0, 0}, ">=1.2.0 <2.0.0"},
        {"  >=1.2    <2  ", true, Version{1, 2, 0}, Version{2, 0, 0}, ">=1.2.0 <2.0.0"},
        {">=2 <2", false, {}, {}, {}},
        {">=3 <2", false, {}, {}, {}},
        {">= 1.0", false, {}, {}, {}},
        {">1.0", false, {}, {}, {}},
        {"<=2", false, {}, {}, {}},
        {"=1", false, {}, {}, {}},
        {"1.0", false, {}, {}, {}},
        {">=1 >=2", false, {}, {}, {}},
        {"<1 <2", false, {}, {}, {}},
        {">=1.x", false, {}, {}, {}},
        {"<99999999999", false, {}, {}, {}},
    };
    for (const RangeRow& row : rows) {
        const auto range = parseVersionRange(row.text);
        ASSERT_EQ(range.has_value(), row.valid) << "'" << row.text << "'";
        if (range) {
            EXPECT_EQ(range->lower, row.lower) << "'" << row.text << "'";
            EXPECT_EQ(range->upper, row.upper) << "'" << row.text << "'";
            EXPECT_EQ(toString(*range), row.written) << "'" << row.text << "'";
        }
    }
}

TEST(VersionRange, AllowsItsLowerBoundAndNeverItsUpperBound) {
    const VersionRange fromOne{Version{1, 0, 0}, std::nullopt};
    EXPECT_TRUE(fromOne.allows(Version{1, 0, 0}));
    EXPECT_FALSE(fromOne.allows(Version{0, 99, 99}));

    const VersionRange belowTwo{std::nullopt, Version{2, 0, 0}};
    EXPECT_FALSE(belowTwo.allows(Version{2, 0, 0}));
    EXPECT_TRUE(belowTwo.allows(Version{1, 99, 99}));

    EXPECT_TRUE(VersionRange{}.allows(Version{-5, 0, 0}));
}

TEST(VersionRange, BuiltInCodeMayHoldBoundsThatAllowNothing) {
    const VersionRange upsideDown{Version{3, 0, 0}, Version{2, 0, 0}};
    EXPECT_FALSE(upsideDown.allows(Version{2, 5, 0}));
    EXPECT_FALSE(upsideDown.allows(Version{3, 0, 0}));
    EXPECT_EQ(toString(upsideDown), ">=3.0.0 <2.0.0");
}

TEST(PluginId, FollowsTheIdRule) {
    const std::vector<std::string> valid = {"a", "a1", "a--b", "storage", "sip-2", std::string(40, 'x')};
    const std::vector<std::string> invalid = {
        "", "A", "1a", "-a", "a-", "a_b", "a.b", "a b", "é", "a\n", std::string(41, 'x')};
    for (const std::string& id : valid) {
        EXPECT_TRUE(isValidPluginId(id)) << id;
    }
    for (const std::string& id : invalid) {
        EXPECT_FALSE(isValidPluginId(id)) << id;
    }
}

}  // namespace
}  // namespace tovalin::container
