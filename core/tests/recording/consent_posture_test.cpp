#include "tovalin/core/recording/consent_posture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tovalin::core {
namespace {

TEST(ConsentPostureText, GivesEachPosturesTextAndAnnounceOutsideTheTable) {
    struct Row {
        ConsentPosture posture;
        std::string text;
    };
    const std::vector<Row> rows = {
        {ConsentPosture::announce, "announce"},       {ConsentPosture::tone, "tone"},
        {ConsentPosture::confirm, "confirm"},         {ConsentPosture::silent, "silent"},
        {static_cast<ConsentPosture>(4), "announce"}, {static_cast<ConsentPosture>(-1), "announce"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(toString(row.posture), row.text) << static_cast<int>(row.posture);
    }
}

TEST(ConsentPostureText, ParsesOnlyTheExactTexts) {
    struct Row {
        std::string text;
        std::optional<ConsentPosture> posture;
    };
    const std::vector<Row> rows = {
        {"announce", ConsentPosture::announce},
        {"tone", ConsentPosture::tone},
        {"confirm", ConsentPosture::confirm},
        {"silent", ConsentPosture::silent},
        {"", std::nullopt},
        {"Tone", std::nullopt},
        {"SILENT", std::nullopt},
        {" tone", std::nullopt},
        {"tone ", std::nullopt},
        {"unknown", std::nullopt},
        {"1", std::nullopt},
        {std::string("tone\0", 5), std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(parseConsentPosture(row.text), row.posture) << '"' << row.text << '"';
    }
}

}  // namespace
}  // namespace tovalin::core
