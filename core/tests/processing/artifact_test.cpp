#include "tovalin/core/processing/artifact.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace tovalin::core {
namespace {

TEST(ArtifactStatusText, GivesEachStatusTextAndQueuedOutsideTheTable) {
    struct Row {
        ArtifactStatus status;
        std::string text;
    };
    const std::vector<Row> rows = {
        {ArtifactStatus::queued, "queued"},
        {ArtifactStatus::running, "running"},
        {ArtifactStatus::done, "done"},
        {ArtifactStatus::failed, "failed"},
        {static_cast<ArtifactStatus>(9), "queued"},
        {static_cast<ArtifactStatus>(-1), "queued"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(toString(row.status), row.text) << static_cast<int>(row.status);
    }
}

TEST(ArtifactStatusText, ParsesOnlyTheExactTexts) {
    struct Row {
        std::string text;
        std::optional<ArtifactStatus> status;
    };
    const std::vector<Row> rows = {
        {"queued", ArtifactStatus::queued},
        {"running", ArtifactStatus::running},
        {"done", ArtifactStatus::done},
        {"failed", ArtifactStatus::failed},
        {"Done", std::nullopt},
        {"cancelled", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(parseArtifactStatus(row.text), row.status) << '"' << row.text << '"';
    }
}

PromptTemplate interviewTemplate() {
    PromptTemplate prompt;
    prompt.id = "t-1";
    prompt.code = "rt-interview";
    prompt.name = "Interview";
    prompt.version = 4;
    prompt.language = "de";
    return prompt;
}

TEST(RealtimeSuggestions, GivesNothingWithoutAnAnswerThatHasText) {
    const std::vector<std::vector<PromptedAnswer>> cases = {
        {},
        {{"", 0, 1, 100}},
        {{"", 0, 1, 100}, {"", 2, 3, 200}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(asRealtimeSuggestions("r", "t", cases[i], interviewTemplate()), std::nullopt)
            << "case " << i;
    }
}

TEST(RealtimeSuggestions, WritesEachMomentIntoTheContentAndTheStructuredList) {
    const std::optional<Artifact> artifact =
        asRealtimeSuggestions("rec-1", "tr-1", {{"a", 0, 1, 800}, {"b", 2, 3, 950}}, interviewTemplate());
    ASSERT_TRUE(artifact.has_value());
    EXPECT_EQ(artifact->content, "[800 ms] a\n\n[950 ms] b");
    EXPECT_EQ(artifact->structured,
              "{\n  \"moments\": [\n    {\n      \"at_ms\": 800,\n      \"text\": \"a\"\n    },\n"
              "    {\n      \"at_ms\": 950,\n      \"text\": \"b\"\n    }\n  ]\n}");
    EXPECT_EQ(artifact->recordingId, "rec-1");
    EXPECT_EQ(artifact->transcriptId, "tr-1");
    EXPECT_EQ(artifact->templateId, "t-1");
    EXPECT_EQ(artifact->templateCode, "rt-interview");
    EXPECT_EQ(artifact->templateName, "Interview");
    EXPECT_EQ(artifact->templateVersion, 4);
    EXPECT_EQ(artifact->language, "de");
    EXPECT_EQ(artifact->kind, ArtifactKind::realtime);
    EXPECT_EQ(artifact->shape, AnswerShape::moments);
    EXPECT_EQ(artifact->status, ArtifactStatus::done);
    EXPECT_TRUE(artifact->id.empty());
    EXPECT_TRUE(artifact->providerId.empty());
    EXPECT_NE(artifact->requestedAt, WallTime{});
    EXPECT_EQ(artifact->requestedAt, artifact->completedAt);
}

TEST(RealtimeSuggestions, CoversTheTurnsOfTheWholeListSilentAnswersIncluded) {
    const std::optional<Artifact> artifact = asRealtimeSuggestions(
        "r", "t", {{"", 0, 2, 10}, {"middle", 3, 6, 20}, {"", 7, 9, 30}}, interviewTemplate());
    ASSERT_TRUE(artifact.has_value());
    EXPECT_EQ(artifact->turnFrom, 0);
    EXPECT_EQ(artifact->turnTo, 9);
    EXPECT_EQ(artifact->content, "[20 ms] middle");
    const auto structured = nlohmann::json::parse(artifact->structured);
    EXPECT_EQ(structured.at("moments").size(), 1U);
}

}  // namespace
}  // namespace tovalin::core
