#include "tovalin/core/processing/job_records.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tovalin::core {
namespace {

TEST(JobKindText, GivesEachKindsTextAndTranscribeOutsideTheTable) {
    struct Row {
        JobKind kind;
        std::string text;
    };
    const std::vector<Row> rows = {
        {JobKind::transcribe, "transcribe"},
        {JobKind::generate, "generate"},
        {JobKind::remove, "delete"},
        {static_cast<JobKind>(3), "transcribe"},
        {static_cast<JobKind>(-1), "transcribe"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(toString(row.kind), row.text) << static_cast<int>(row.kind);
    }
}

TEST(JobKindText, ParsesOnlyTheExactTexts) {
    struct Row {
        std::string text;
        std::optional<JobKind> kind;
    };
    const std::vector<Row> rows = {
        {"transcribe", JobKind::transcribe}, {"generate", JobKind::generate},
        {"delete", JobKind::remove},         {"remove", std::nullopt},
        {"Generate", std::nullopt},          {"", std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(parseJobKind(row.text), row.kind) << '"' << row.text << '"';
    }
}

TEST(JobStateText, GivesEachStatesTextAndQueuedOutsideTheTable) {
    struct Row {
        JobState state;
        std::string text;
    };
    const std::vector<Row> rows = {
        {JobState::queued, "queued"},       {JobState::running, "running"},
        {JobState::done, "done"},           {JobState::failed, "failed"},
        {JobState::cancelled, "cancelled"}, {static_cast<JobState>(5), "queued"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(toString(row.state), row.text) << static_cast<int>(row.state);
    }
}

TEST(JobStateText, ParsesOnlyTheExactTexts) {
    struct Row {
        std::string text;
        std::optional<JobState> state;
    };
    const std::vector<Row> rows = {
        {"queued", JobState::queued},
        {"running", JobState::running},
        {"done", JobState::done},
        {"failed", JobState::failed},
        {"cancelled", JobState::cancelled},
        {"Queued", std::nullopt},
        {"", std::nullopt},
        {"done ", std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(parseJobState(row.text), row.state) << '"' << row.text << '"';
    }
}

}  // namespace
}  // namespace tovalin::core
