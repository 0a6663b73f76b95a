#include <gtest/gtest.h>

#include "processing_test_tables.h"

namespace tovalin::storage {
namespace {

using core::StoreStatus;

class ArtifactsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(testing::openWithProcessingTables(store_, file()), StoreStatus::ok) << store_.lastError();
        testing::RawDatabase raw(file());
        ASSERT_EQ(raw.run("INSERT INTO recordings (id) VALUES ('r1'), ('r2');"), SQLITE_OK);
    }
    std::filesystem::path file() const { return databaseFileIn(folder_.path()); }
    core::Artifact saved(const std::string& id, std::int64_t at, const std::string& recording = "r1",
                         const std::string& supersedes = "") {
        core::Artifact artifact;
        artifact.id = id;
        artifact.recordingId = recording;
        artifact.requestedAt = testing::atSeconds(at);
        artifact.supersedes = supersedes;
        EXPECT_EQ(store_.save(artifact), StoreStatus::ok) << store_.lastError();
        return artifact;
    }
    std::vector<std::string> ids(const core::ArtifactQuery& query) {
        std::vector<core::Artifact> list;
        EXPECT_EQ(store_.artifacts(query, list), StoreStatus::ok);
        std::vector<std::string> found;
        for (const auto& artifact : list) {
            found.push_back(artifact.id);
        }
        return found;
    }
    testing::TemporaryFolder folder_;
    SqliteStore store_;
};

TEST_F(ArtifactsTest, AFirstSaveFillsIdAndTimeAndLaterSavesKeepRecordingAndTime) {
    core::Artifact artifact;
    artifact.recordingId = "r1";
    artifact.kind = core::ArtifactKind::summary;
    artifact.shape = core::AnswerShape::json;
    artifact.status = core::ArtifactStatus::done;
    artifact.content = "words";
    artifact.parts = 0;
    artifact.costMicros = 1'234'567'890'123;
    artifact.turnFrom = 2;
    artifact.turnTo = 4;
    artifact.question = "why?";
    artifact.completedAt = testing::atSeconds(77);
    ASSERT_EQ(store_.save(artifact), StoreStatus::ok);
    EXPECT_FALSE(artifact.id.empty());
    EXPECT_NE(artifact.requestedAt, core::WallTime());
    core::Artifact read;
    ASSERT_EQ(store_.artifact(artifact.id, read), StoreStatus::ok);
    core::Artifact expected = artifact;
    expected.parts = 1;
    expected.requestedAt = testing::wholeSecondsOf(artifact.requestedAt);
    EXPECT_EQ(read, expected);

    core::Artifact changed = read;
    changed.recordingId = "r2";
    changed.requestedAt = testing::atSeconds(5);
    changed.content = "new";
    ASSERT_EQ(store_.save(changed), StoreStatus::ok);
    ASSERT_EQ(store_.artifact(artifact.id, read), StoreStatus::ok);
    EXPECT_EQ(read.recordingId, "r1");
    EXPECT_EQ(read.requestedAt, expected.requestedAt);
    EXPECT_EQ(read.content, "new");
}

TEST_F(ArtifactsTest, SupersedingMarksTheOlderAnswerInTheSameSave) {
    saved("a", 10);
    saved("b", 20, "r1", "a");
    saved("c", 30, "r1", "nobody");
    core::ArtifactQuery current;
    current.currentOnly = true;
    EXPECT_EQ(ids(current), (std::vector<std::string>{"c", "b"}));
    core::Artifact a;
    ASSERT_EQ(store_.artifact("a", a), StoreStatus::ok);
    EXPECT_TRUE(a.superseded);
    a.superseded = false;
    ASSERT_EQ(store_.save(a), StoreStatus::ok);
    EXPECT_EQ(ids(current), (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(ArtifactsTest, FiltersAndOrder) {
    saved("b", 10);
    saved("a", 10);
    saved("c", 30, "r2");
    core::Artifact summary;
    summary.id = "d";
    summary.recordingId = "r1";
    summary.kind = core::ArtifactKind::summary;
    summary.requestedAt = testing::atSeconds(5);
    ASSERT_EQ(store_.save(summary), StoreStatus::ok);
    EXPECT_EQ(ids({}), (std::vector<std::string>{"c", "a", "b", "d"}));
    core::ArtifactQuery ofOne;
    ofOne.recordingId = "r1";
    EXPECT_EQ(ids(ofOne), (std::vector<std::string>{"a", "b", "d"}));
    ofOne.kind = core::ArtifactKind::summary;
    EXPECT_EQ(ids(ofOne), (std::vector<std::string>{"d"}));
    std::vector<core::Artifact> list(2);
    ASSERT_EQ(store_.artifacts(ofOne, list), StoreStatus::ok);
    EXPECT_EQ(list.size(), 3u);
}

TEST_F(ArtifactsTest, UnknownTextsReadAsDefaults) {
    saved("a", 1);
    testing::RawDatabase raw(file());
    ASSERT_EQ(raw.run("UPDATE artifacts SET kind = 'x', shape = 'x', status = 'x';"), SQLITE_OK);
    core::Artifact read;
    ASSERT_EQ(store_.artifact("a", read), StoreStatus::ok);
    EXPECT_EQ(read.kind, core::ArtifactKind::custom);
    EXPECT_EQ(read.shape, core::AnswerShape::plain);
    EXPECT_EQ(read.status, core::ArtifactStatus::queued);
}

TEST_F(ArtifactsTest, AnArtifactOfNoRecordingFailsAndWritesNothing) {
    saved("a", 1);
    core::Artifact orphan;
    orphan.recordingId = "none";
    orphan.supersedes = "a";
    EXPECT_EQ(store_.save(orphan), StoreStatus::failed);
    testing::RawDatabase raw(file());
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM artifacts"), 1);
    EXPECT_EQ(raw.number("SELECT superseded FROM artifacts"), 0);
}

TEST_F(ArtifactsTest, ReadAndRemoveMissing) {
    core::Artifact read;
    read.model = "kept";
    EXPECT_EQ(store_.artifact("none", read), StoreStatus::missing);
    EXPECT_EQ(read.model, "kept");
    saved("a", 1);
    EXPECT_EQ(store_.removeArtifact("a"), StoreStatus::ok);
    EXPECT_EQ(store_.removeArtifact("a"), StoreStatus::missing);
}

TEST_F(ArtifactsTest, ASuggestionCountsUpAndKeepsItsFirstId) {
    std::string firstId;
    for (int i = 1; i <= 3; ++i) {
        core::CodeSuggestion suggestion;
        suggestion.kind = core::TaxonomyKind::tag;
        suggestion.code = "vip";
        suggestion.recordingId = "r" + std::to_string(i);
        suggestion.artifactId = "a" + std::to_string(i);
        suggestion.lastAt = testing::atSeconds(i * 10);
        ASSERT_EQ(store_.suggestCode(suggestion), StoreStatus::ok);
        if (i == 1) {
            firstId = suggestion.id;
        }
    }
    core::CodeSuggestion other;
    other.kind = core::TaxonomyKind::tag;
    other.code = "angry";
    ASSERT_EQ(store_.suggestCode(other), StoreStatus::ok);
    EXPECT_NE(other.lastAt, core::WallTime());
    std::vector<core::CodeSuggestion> list;
    ASSERT_EQ(store_.suggestions(core::TaxonomyKind::tag, list), StoreStatus::ok);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].code, "vip");
    EXPECT_EQ(list[0].id, firstId);
    EXPECT_EQ(list[0].seen, 3);
    EXPECT_EQ(list[0].recordingId, "r3");
    EXPECT_EQ(list[0].artifactId, "a3");
    EXPECT_EQ(list[0].lastAt, testing::atSeconds(30));
    EXPECT_EQ(list[1].code, "angry");
    list.clear();
    ASSERT_EQ(store_.suggestions(core::TaxonomyKind::category, list), StoreStatus::ok);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(store_.forgetSuggestion("vip", core::TaxonomyKind::tag), StoreStatus::ok);
    EXPECT_EQ(store_.forgetSuggestion("vip", core::TaxonomyKind::tag), StoreStatus::ok);
}

TEST(ArtifactsClosedTest, EveryOperationIsUnavailable) {
    SqliteStore store;
    core::Artifact artifact;
    core::CodeSuggestion suggestion;
    std::vector<core::Artifact> list;
    std::vector<core::CodeSuggestion> suggestions;
    EXPECT_EQ(store.save(artifact), StoreStatus::unavailable);
    EXPECT_EQ(store.artifacts({}, list), StoreStatus::unavailable);
    EXPECT_EQ(store.artifact("x", artifact), StoreStatus::unavailable);
    EXPECT_EQ(store.removeArtifact("x"), StoreStatus::unavailable);
    EXPECT_EQ(store.suggestCode(suggestion), StoreStatus::unavailable);
    EXPECT_EQ(store.suggestions(core::TaxonomyKind::tag, suggestions), StoreStatus::unavailable);
    EXPECT_EQ(store.forgetSuggestion("x", core::TaxonomyKind::tag), StoreStatus::unavailable);
}

}  // namespace
}  // namespace tovalin::storage
