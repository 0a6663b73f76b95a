#include "tovalin/core/speech/speech_records.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tovalin::core {
namespace {

TEST(VoiceText, GivesEachVoicesNameAndMixedOutsideTheTable) {
    struct Row {
        Voice voice;
        std::string text;
    };
    const std::vector<Row> rows = {
        {Voice::near, "near"},
        {Voice::far, "far"},
        {Voice::mixed, "mixed"},
        {Voice::stem, "stem"},
        {static_cast<Voice>(4), "mixed"},
        {static_cast<Voice>(-1), "mixed"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(toString(row.voice), row.text) << static_cast<int>(row.voice);
    }
}

TEST(VoiceText, WritesTheStoredFormWithTheNameOnlyForAStem) {
    struct Row {
        Voice voice;
        std::string name;
        std::string text;
    };
    const std::vector<Row> rows = {
        {Voice::near, "ignored", "near"},    {Voice::far, "", "far"},
        {Voice::mixed, "anything", "mixed"}, {Voice::stem, "call-7", "stem:call-7"},
        {Voice::stem, "", "stem:"},          {static_cast<Voice>(9), "x", "mixed"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(voiceText(row.voice, row.name), row.text) << row.text;
    }
}

TEST(VoiceText, ReadsTheStoredFormBack) {
    using Parsed = std::optional<std::pair<Voice, std::string>>;
    struct Row {
        std::string text;
        Parsed parsed;
    };
    const std::vector<Row> rows = {
        {"near", std::pair{Voice::near, std::string{}}},
        {"far", std::pair{Voice::far, std::string{}}},
        {"mixed", std::pair{Voice::mixed, std::string{}}},
        {"stem:a", std::pair{Voice::stem, std::string{"a"}}},
        {"stem:call:2", std::pair{Voice::stem, std::string{"call:2"}}},
        {"stem:", std::nullopt},
        {"stem", std::nullopt},
        {"Near", std::nullopt},
        {"near ", std::nullopt},
        {"", std::nullopt},
        {"Stem:a", std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(parseVoice(row.text), row.parsed) << '"' << row.text << '"';
    }
}

TEST(SpeakerWord, PicksTheColumnOfTheVoiceInTheRowOfTheExactLanguage) {
    struct Row {
        Voice voice;
        std::string language;
        std::string word;
    };
    const std::vector<Row> rows = {
        {Voice::near, "en", "Operator"},
        {Voice::far, "en", "Caller"},
        {Voice::stem, "en", "Participant"},
        {Voice::far, "en_GB", "Caller"},
        {Voice::far, "EN", "Caller"},
        {Voice::near, "", "Operator"},
        {Voice::mixed, "de", "Gesprächspartner"},
        {static_cast<Voice>(12), "de", "Gesprächspartner"},
        {Voice::stem, "sr_Latn", "Učesnik"},
        {Voice::stem, "sr", "Учесник"},
        {Voice::near, "hi", "ऑपरेटर"},
        {Voice::far, "tr", "Görüşülen kişi"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(speakerWord(row.voice, row.language), row.word) << row.language;
    }
}

TEST(AsrStatusText, GivesEachStatusTextAndWhetherAnotherAttemptMayHelp) {
    struct Row {
        AsrStatus status;
        std::string text;
        bool retry;
    };
    const std::vector<Row> rows = {
        {AsrStatus::ok, "ok", false},
        {AsrStatus::unauthorised, "unauthorised", false},
        {AsrStatus::unsupported, "unsupported", false},
        {AsrStatus::tooLarge, "too-large", false},
        {AsrStatus::unavailable, "unavailable", true},
        {AsrStatus::timeout, "timeout", true},
        {AsrStatus::malformed, "malformed", false},
        {AsrStatus::cancelled, "cancelled", false},
        {AsrStatus::failed, "failed", false},
        {static_cast<AsrStatus>(9), "failed", false},
        {static_cast<AsrStatus>(-1), "failed", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(toString(row.status), row.text) << static_cast<int>(row.status);
        EXPECT_EQ(worthRetrying(row.status), row.retry) << static_cast<int>(row.status);
    }
}

TEST(TranscriptStatusText, GivesEachStatusTextAndQueuedOutsideTheTable) {
    struct Row {
        TranscriptStatus status;
        std::string text;
    };
    const std::vector<Row> rows = {
        {TranscriptStatus::queued, "queued"},
        {TranscriptStatus::running, "running"},
        {TranscriptStatus::done, "done"},
        {TranscriptStatus::failed, "failed"},
        {TranscriptStatus::cancelled, "cancelled"},
        {static_cast<TranscriptStatus>(5), "queued"},
        {static_cast<TranscriptStatus>(-2), "queued"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(toString(row.status), row.text) << static_cast<int>(row.status);
    }
}

TEST(TranscriptStatusText, ParsesOnlyTheExactTexts) {
    struct Row {
        std::string text;
        std::optional<TranscriptStatus> status;
    };
    const std::vector<Row> rows = {
        {"queued", TranscriptStatus::queued},
        {"running", TranscriptStatus::running},
        {"done", TranscriptStatus::done},
        {"failed", TranscriptStatus::failed},
        {"cancelled", TranscriptStatus::cancelled},
        {"Done", std::nullopt},
        {"canceled", std::nullopt},
        {"", std::nullopt},
        {" queued", std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(parseTranscriptStatus(row.text), row.status) << '"' << row.text << '"';
    }
}

}  // namespace
}  // namespace tovalin::core
