#include <gtest/gtest.h>

#include "processing_test_tables.h"

namespace tovalin::storage {
namespace {

using core::StoreStatus;
using core::TaxonomyKind;

class TaxonomyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(testing::openWithProcessingTables(store_, file()), StoreStatus::ok) << store_.lastError();
        ASSERT_EQ(raw_.run("INSERT INTO recordings (id, category_code, deleted_at) VALUES ('r1', 'sales', 0),"
                           " ('r2', 'gone', 5), ('r3', '', 0);"),
                  SQLITE_OK);
    }
    std::filesystem::path file() const { return databaseFileIn(folder_.path()); }
    core::TaxonomyEntry saved(TaxonomyKind kind, const std::string& code, std::int32_t ordinal = 0) {
        core::TaxonomyEntry entry;
        entry.kind = kind;
        entry.code = code;
        entry.ordinal = ordinal;
        EXPECT_EQ(store_.save(entry), StoreStatus::ok) << store_.lastError();
        return entry;
    }
    core::RedFlagHit flag(const std::string& code, bool dismissed = false, const std::string& artifact = "") {
        core::RedFlagHit hit;
        hit.recordingId = "r1";
        hit.flagCode = code;
        hit.dismissed = dismissed;
        hit.artifactId = artifact;
        EXPECT_EQ(store_.saveRedFlag(hit), StoreStatus::ok) << store_.lastError();
        return hit;
    }
    long long openFlags() { return raw_.number("SELECT red_flag_count FROM recordings WHERE id = 'r1'"); }

    testing::TemporaryFolder folder_;
    SqliteStore store_;
    testing::RawDatabase raw_{databaseFileIn(folder_.path())};
};

TEST_F(TaxonomyTest, CodesAreChecked) {
    const struct {
        std::string code;
        StoreStatus status;
    } cases[] = {{"Capital", StoreStatus::failed},
                 {"-lead", StoreStatus::failed},
                 {std::string(65, 'a'), StoreStatus::failed},
                 {"", StoreStatus::failed},
                 {"late-payment2", StoreStatus::ok}};
    for (const auto& c : cases) {
        core::TaxonomyEntry entry;
        entry.code = c.code;
        EXPECT_EQ(store_.save(entry), c.status) << c.code;
        if (c.status != StoreStatus::ok) {
            EXPECT_TRUE(entry.id.empty());
            EXPECT_EQ(store_.lastError(), "a taxonomy code must be lowercase letters, digits and hyphens");
        }
    }
    EXPECT_EQ(raw_.number("SELECT COUNT(*) FROM taxonomy_entries"), 1);
}

TEST_F(TaxonomyTest, KindAndCodeNameOneEntry) {
    saved(TaxonomyKind::category, "vip");
    saved(TaxonomyKind::tag, "vip");
    core::TaxonomyEntry again;
    again.code = "vip";
    EXPECT_EQ(store_.save(again), StoreStatus::failed);
}

TEST_F(TaxonomyTest, ASaveRoundTripsAndUnknownSeverityReadsAsNone) {
    core::TaxonomyEntry entry;
    entry.kind = TaxonomyKind::redFlag;
    entry.code = "threat";
    entry.title = "Threat";
    entry.description = "d";
    entry.severity = core::Severity::high;
    entry.colour = "#f00";
    entry.ordinal = 7;
    entry.builtIn = true;
    entry.retiredAt = testing::atSeconds(50);
    ASSERT_EQ(store_.save(entry), StoreStatus::ok);
    core::TaxonomyEntry read;
    ASSERT_EQ(store_.entry(TaxonomyKind::redFlag, "threat", read), StoreStatus::ok);
    EXPECT_EQ(read.id, entry.id);
    EXPECT_EQ(read.severity, core::Severity::high);
    EXPECT_EQ(read.retiredAt, testing::atSeconds(50));
    EXPECT_EQ(read.colour, "#f00");
    EXPECT_EQ(read.ordinal, 7);
    EXPECT_TRUE(read.builtIn);
    ASSERT_EQ(raw_.run("UPDATE taxonomy_entries SET severity = 'odd'"), SQLITE_OK);
    ASSERT_EQ(store_.entry(TaxonomyKind::redFlag, "threat", read), StoreStatus::ok);
    EXPECT_FALSE(read.severity.has_value());
    EXPECT_EQ(store_.entry(TaxonomyKind::tag, "threat", read), StoreStatus::missing);
}

TEST_F(TaxonomyTest, ListingsLeaveOutRetiredUnlessAsked) {
    saved(TaxonomyKind::tag, "b", 1);
    const auto retired = saved(TaxonomyKind::tag, "a", 1);
    saved(TaxonomyKind::tag, "z", 0);
    ASSERT_EQ(store_.retireEntry(retired.id, true), StoreStatus::ok);
    EXPECT_EQ(store_.retireEntry("nobody", true), StoreStatus::missing);
    std::vector<core::TaxonomyEntry> list;
    ASSERT_EQ(store_.entries(TaxonomyKind::tag, false, list), StoreStatus::ok);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].code, "z");
    EXPECT_EQ(list[1].code, "b");
    list.clear();
    ASSERT_EQ(store_.entries(TaxonomyKind::tag, true, list), StoreStatus::ok);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].code, "a");
    EXPECT_TRUE(list[1].retiredAt.has_value());
    ASSERT_EQ(store_.retireEntry(retired.id, false), StoreStatus::ok);
    list.clear();
    ASSERT_EQ(store_.entries(TaxonomyKind::tag, false, list), StoreStatus::ok);
    EXPECT_EQ(list.size(), 3u);
}

TEST_F(TaxonomyTest, RemovingAnEntryInUseRetiresIt) {
    const auto used = saved(TaxonomyKind::tag, "vip");
    const auto unused = saved(TaxonomyKind::tag, "calm");
    const auto instruction = saved(TaxonomyKind::instruction, "be-brief");
    const auto deletedCategory = saved(TaxonomyKind::category, "gone");
    ASSERT_EQ(store_.setTag("r1", {"vip", core::TagSource::manual, ""}), StoreStatus::ok);
    bool retired = true;
    EXPECT_EQ(store_.removeEntry(unused.id, retired), StoreStatus::ok);
    EXPECT_FALSE(retired);
    EXPECT_EQ(store_.removeEntry(used.id, retired), StoreStatus::ok);
    EXPECT_TRUE(retired);
    EXPECT_EQ(store_.removeEntry(instruction.id, retired), StoreStatus::ok);
    EXPECT_FALSE(retired);
    EXPECT_EQ(store_.removeEntry(deletedCategory.id, retired), StoreStatus::ok);
    EXPECT_TRUE(retired);
    EXPECT_EQ(store_.removeEntry("nobody", retired), StoreStatus::missing);
    EXPECT_EQ(raw_.column("SELECT code FROM taxonomy_entries WHERE retired_at <> 0 ORDER BY code"),
              (std::vector<std::string>{"gone", "vip"}));
    EXPECT_EQ(raw_.number("SELECT COUNT(*) FROM taxonomy_entries"), 2);
}

TEST_F(TaxonomyTest, UsedCodes) {
    ASSERT_EQ(store_.setTag("r1", {"vip", core::TagSource::llm, ""}), StoreStatus::ok);
    flag("threat");
    flag("old", true);
    std::vector<std::string> codes;
    ASSERT_EQ(store_.usedCodes(TaxonomyKind::category, codes), StoreStatus::ok);
    EXPECT_EQ(codes, std::vector<std::string>{"sales"});
    ASSERT_EQ(store_.usedCodes(TaxonomyKind::tag, codes), StoreStatus::ok);
    EXPECT_EQ(codes, (std::vector<std::string>{"sales", "vip"}));
    codes.clear();
    ASSERT_EQ(store_.usedCodes(TaxonomyKind::redFlag, codes), StoreStatus::ok);
    EXPECT_EQ(codes, std::vector<std::string>{"threat"});
    ASSERT_EQ(store_.usedCodes(TaxonomyKind::instruction, codes), StoreStatus::ok);
    EXPECT_TRUE(codes.empty());
}

TEST_F(TaxonomyTest, APersonsTagStaysTheirs) {
    ASSERT_EQ(store_.setTag("r1", {"vip", core::TagSource::manual, "m"}), StoreStatus::ok);
    ASSERT_EQ(store_.setTag("r1", {"vip", core::TagSource::llm, "a1"}), StoreStatus::ok);
    ASSERT_EQ(store_.setTag("r1", {"calm", core::TagSource::llm, "a1"}), StoreStatus::ok);
    ASSERT_EQ(store_.setTag("r1", {"calm", core::TagSource::manual, "m2"}), StoreStatus::ok);
    std::vector<core::RecordingTag> tags;
    ASSERT_EQ(store_.tags("r1", tags), StoreStatus::ok);
    EXPECT_EQ(tags, (std::vector<core::RecordingTag>{{"calm", core::TagSource::manual, "m2"},
                                                     {"vip", core::TagSource::manual, "m"}}));
    EXPECT_EQ(store_.setTag("none", {"vip", core::TagSource::manual, ""}), StoreStatus::failed);
    EXPECT_EQ(store_.clearTag("r1", "vip"), StoreStatus::ok);
    EXPECT_EQ(store_.clearTag("r1", "vip"), StoreStatus::missing);
}

TEST_F(TaxonomyTest, ClearingATemplatesAnswersKeepsTheRest) {
    ASSERT_EQ(raw_.run("INSERT INTO artifacts (id, recording_id, template_code) VALUES ('a1', 'r1', 'tags'),"
                       " ('a2', 'r1', 'other');"),
              SQLITE_OK);
    ASSERT_EQ(store_.setTag("r1", {"from-tags", core::TagSource::llm, "a1"}), StoreStatus::ok);
    ASSERT_EQ(store_.setTag("r1", {"from-other", core::TagSource::llm, "a2"}), StoreStatus::ok);
    ASSERT_EQ(store_.setTag("r1", {"by-hand", core::TagSource::manual, "a1"}), StoreStatus::ok);
    ASSERT_EQ(store_.clearTagsFrom("r1", "tags"), StoreStatus::ok);
    EXPECT_EQ(raw_.column("SELECT tag_code FROM recording_tags ORDER BY tag_code"),
              (std::vector<std::string>{"by-hand", "from-other"}));

    flag("open-tags", false, "a1");
    flag("dismissed-tags", true, "a1");
    flag("open-other", false, "a2");
    EXPECT_EQ(openFlags(), 2);
    ASSERT_EQ(store_.clearRedFlagsFrom("r1", "tags"), StoreStatus::ok);
    EXPECT_EQ(raw_.column("SELECT flag_code FROM red_flags ORDER BY flag_code"),
              (std::vector<std::string>{"dismissed-tags", "open-other"}));
    EXPECT_EQ(openFlags(), 1);
}

TEST_F(TaxonomyTest, RedFlagsKeepTheCountOfOpenHits) {
    core::RedFlagHit first = flag("threat");
    EXPECT_EQ(openFlags(), 1);
    core::RedFlagHit timed;
    timed.recordingId = "r1";
    timed.flagCode = "late";
    timed.severity = core::Severity::high;
    timed.atMs = 0;
    ASSERT_EQ(store_.saveRedFlag(timed), StoreStatus::ok);
    EXPECT_EQ(openFlags(), 2);
    ASSERT_EQ(store_.dismissRedFlag(first.id, true), StoreStatus::ok);
    EXPECT_EQ(openFlags(), 1);
    ASSERT_EQ(store_.dismissRedFlag(first.id, false), StoreStatus::ok);
    EXPECT_EQ(openFlags(), 2);
    EXPECT_EQ(store_.dismissRedFlag("nobody", true), StoreStatus::missing);
    first.dismissed = true;
    ASSERT_EQ(store_.saveRedFlag(first), StoreStatus::ok);
    EXPECT_EQ(openFlags(), 1);

    std::vector<core::RedFlagHit> flags;
    ASSERT_EQ(store_.redFlags("r1", flags), StoreStatus::ok);
    ASSERT_EQ(flags.size(), 2u);
    EXPECT_EQ(flags[0].flagCode, "threat");
    EXPECT_FALSE(flags[0].atMs.has_value());
    EXPECT_EQ(flags[1].atMs, 0);
    EXPECT_EQ(flags[1].severity, core::Severity::high);
    EXPECT_EQ(raw_.number("SELECT at_ms FROM red_flags WHERE flag_code = 'threat'"), -1);
    ASSERT_EQ(raw_.run("UPDATE red_flags SET severity = 'odd'"), SQLITE_OK);
    flags.clear();
    ASSERT_EQ(store_.redFlags("r1", flags), StoreStatus::ok);
    EXPECT_EQ(flags[0].severity, core::Severity::medium);
}

TEST(TaxonomyWithoutArtifactsTest, ClearingFromATemplateDoesNothing) {
    testing::TemporaryFolder folder;
    SqliteStore store;
    ASSERT_EQ(store.open(databaseFileIn(folder.path())), StoreStatus::ok);
    ASSERT_EQ(store.declareCollections("mediastorage", 1, testing::kFlaggedRecordingTables), StoreStatus::ok);
    EXPECT_EQ(store.clearTagsFrom("r1", "x"), StoreStatus::ok);
    EXPECT_EQ(store.clearRedFlagsFrom("r1", "x"), StoreStatus::ok);
}

TEST(TaxonomyClosedTest, EveryOperationIsUnavailable) {
    SqliteStore store;
    core::TaxonomyEntry entry;
    core::RedFlagHit hit;
    std::vector<core::TaxonomyEntry> entries;
    std::vector<std::string> codes;
    std::vector<core::RecordingTag> tags;
    std::vector<core::RedFlagHit> flags;
    bool retired = true;
    EXPECT_EQ(store.save(entry), StoreStatus::unavailable);
    EXPECT_EQ(store.entries(TaxonomyKind::tag, true, entries), StoreStatus::unavailable);
    EXPECT_EQ(store.entry(TaxonomyKind::tag, "x", entry), StoreStatus::unavailable);
    EXPECT_EQ(store.retireEntry("x", true), StoreStatus::unavailable);
    EXPECT_EQ(store.restoreShippedTaxonomy(), StoreStatus::unavailable);
    EXPECT_EQ(store.installShippedTaxonomy(), StoreStatus::unavailable);
    EXPECT_EQ(store.removeEntry("x", retired), StoreStatus::unavailable);
    EXPECT_TRUE(retired);
    EXPECT_EQ(store.usedCodes(TaxonomyKind::tag, codes), StoreStatus::unavailable);
    EXPECT_EQ(store.tags("r", tags), StoreStatus::unavailable);
    EXPECT_EQ(store.setTag("r", {}), StoreStatus::unavailable);
    EXPECT_EQ(store.clearTag("r", "x"), StoreStatus::unavailable);
    EXPECT_EQ(store.clearTagsFrom("r", "x"), StoreStatus::unavailable);
    EXPECT_EQ(store.redFlags("r", flags), StoreStatus::unavailable);
    EXPECT_EQ(store.saveRedFlag(hit), StoreStatus::unavailable);
    EXPECT_EQ(store.dismissRedFlag("x", true), StoreStatus::unavailable);
    EXPECT_EQ(store.clearRedFlagsFrom("r", "x"), StoreStatus::unavailable);
}

}  // namespace
}  // namespace tovalin::storage
