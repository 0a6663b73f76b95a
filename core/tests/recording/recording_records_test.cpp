#include "tovalin/core/recording/recording_records.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tovalin::core {
namespace {

TEST(RecordingSourceText, GivesEachSourcesTextAndNativeOutsideTheTable) {
    struct Row {
        RecordingSource source;
        std::string text;
    };
    const std::vector<Row> rows = {
        {RecordingSource::native, "native"},          {RecordingSource::external, "external"},
        {RecordingSource::imported, "imported"},      {static_cast<RecordingSource>(3), "native"},
        {static_cast<RecordingSource>(-1), "native"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(toString(row.source), row.text) << static_cast<int>(row.source);
    }
}

TEST(RecordingSourceText, ParsesOnlyTheExactTexts) {
    struct Row {
        std::string text;
        std::optional<RecordingSource> source;
    };
    const std::vector<Row> rows = {
        {"native", RecordingSource::native},
        {"external", RecordingSource::external},
        {"imported", RecordingSource::imported},
        {"", std::nullopt},
        {"Native", std::nullopt},
        {" imported", std::nullopt},
        {"imported ", std::nullopt},
        {"0", std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(parseRecordingSource(row.text), row.source) << '"' << row.text << '"';
    }
}

TEST(RecordingAccessText, GivesEachActionsTextAndPlayedOutsideTheTable) {
    struct Row {
        RecordingAccess access;
        std::string text;
    };
    const std::vector<Row> rows = {
        {RecordingAccess::created, "created"},        {RecordingAccess::played, "played"},
        {RecordingAccess::exported, "exported"},      {RecordingAccess::deleted, "deleted"},
        {RecordingAccess::expired, "expired"},        {static_cast<RecordingAccess>(5), "played"},
        {static_cast<RecordingAccess>(-3), "played"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(toString(row.access), row.text) << static_cast<int>(row.access);
    }
}

TEST(RecordingDefaults, DescribeAnMp3OfTwoSidesRecordedHere) {
    const Recording recording;
    EXPECT_EQ(recording.format, "mp3");
    EXPECT_EQ(recording.channels, 2);
    EXPECT_EQ(recording.channel_layout, "near-far");
    EXPECT_EQ(recording.consent, ConsentPosture::announce);
    EXPECT_EQ(recording.source, RecordingSource::native);
    EXPECT_EQ(recording.direction, CallDirection::outgoing);
    EXPECT_TRUE(recording.id.empty());
    EXPECT_EQ(recording.duration_ms, 0);
    EXPECT_EQ(recording.started_at, WallTime{});
    EXPECT_FALSE(recording.pinned);
    EXPECT_TRUE(recording.legs.empty());
}

Recording storedRow(RecordingSource source) {
    Recording stored;
    stored.source = source;
    stored.title = "Quarterly review";
    stored.pinned = true;
    stored.remote_name = "Renamed by hand";
    stored.remote_number = "+441234";
    stored.super_summary = "old summary";
    return stored;
}

TEST(KeepWhatAPersonChanged, CarriesTitleAndPinAndTheFarNameOnlyOfRowsNotRecordedHere) {
    struct Row {
        RecordingSource source;
        std::string expectedName;
    };
    const std::vector<Row> rows = {
        {RecordingSource::native, "From the call"},
        {RecordingSource::external, "Renamed by hand"},
        {RecordingSource::imported, "Renamed by hand"},
    };
    for (const auto& row : rows) {
        const Recording stored = storedRow(row.source);
        Recording fresh;
        fresh.source = row.source;
        fresh.title = "";
        fresh.pinned = false;
        fresh.remote_name = "From the call";
        fresh.remote_number = "+449999";
        fresh.super_summary = "new summary";
        keepWhatAPersonChanged(stored, fresh);
        EXPECT_EQ(fresh.title, "Quarterly review") << toString(row.source);
        EXPECT_TRUE(fresh.pinned) << toString(row.source);
        EXPECT_EQ(fresh.remote_name, row.expectedName) << toString(row.source);
        EXPECT_EQ(fresh.remote_number, "+449999") << toString(row.source);
        EXPECT_EQ(fresh.super_summary, "new summary") << toString(row.source);
    }
}

TEST(KeepWhatAPersonChanged, TakesTheStoredUnpinAndEmptyTitleToo) {
    Recording stored = storedRow(RecordingSource::native);
    stored.pinned = false;
    stored.title.clear();
    Recording fresh;
    fresh.pinned = true;
    fresh.title = "Draft";
    keepWhatAPersonChanged(stored, fresh);
    EXPECT_FALSE(fresh.pinned);
    EXPECT_TRUE(fresh.title.empty());
}

TEST(KeepWhatAPersonChanged, ChangesNothingWhenBothAreOneRecording) {
    Recording recording = storedRow(RecordingSource::imported);
    const Recording before = recording;
    keepWhatAPersonChanged(recording, recording);
    EXPECT_EQ(recording, before);
}

}  // namespace
}  // namespace tovalin::core
