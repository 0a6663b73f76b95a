#include <gtest/gtest.h>

#include "processing_test_tables.h"

namespace tovalin::storage {
namespace {

using core::StoreStatus;

class AutomationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(testing::openWithProcessingTables(store_, file()), StoreStatus::ok) << store_.lastError();
        testing::RawDatabase raw(file());
        ASSERT_EQ(raw.run("INSERT INTO recordings (id) VALUES ('r1'), ('r2');"), SQLITE_OK);
    }
    std::filesystem::path file() const { return databaseFileIn(folder_.path()); }
    core::Automation saved(const std::string& code, std::int32_t ordinal = 0) {
        core::Automation rule;
        rule.code = code;
        rule.ordinal = ordinal;
        EXPECT_EQ(store_.save(rule), StoreStatus::ok) << store_.lastError();
        return rule;
    }
    static core::AutomationRun run(const std::string& rule, const std::string& recording, std::int64_t at,
                                   const std::string& job) {
        return {rule, recording, testing::atSeconds(at), job};
    }
    testing::TemporaryFolder folder_;
    SqliteStore store_;
};

TEST_F(AutomationsTest, ASaveRoundTripsAndKeepsTheCreatedTime) {
    core::Automation rule;
    rule.code = "summarise-long";
    rule.name = "Summarise";
    rule.enabled = false;
    rule.ordinal = 3;
    rule.conditions = {{core::ConditionField::duration, core::ConditionOp::atLeast, "60"}};
    rule.action = core::Action::tag;
    rule.templateCode = "summary";
    rule.tagCode = "long";
    rule.builtIn = true;
    ASSERT_EQ(store_.save(rule), StoreStatus::ok);
    EXPECT_FALSE(rule.id.empty());
    EXPECT_NE(rule.createdAt, core::WallTime());
    core::Automation read;
    ASSERT_EQ(store_.automation(rule.id, read), StoreStatus::ok);
    core::Automation expected = rule;
    expected.createdAt = testing::wholeSecondsOf(rule.createdAt);
    expected.updatedAt = testing::wholeSecondsOf(rule.updatedAt);
    EXPECT_EQ(read, expected);

    const core::WallTime created = rule.createdAt;
    ASSERT_EQ(store_.save(rule), StoreStatus::ok);
    EXPECT_EQ(rule.createdAt, created);
}

TEST_F(AutomationsTest, ListsByOrdinalCodeAndIdAndAppends) {
    saved("b", 1);
    saved("a", 1);
    const auto first = saved("", 0);
    const auto second = saved("", 0);
    std::vector<core::Automation> list(1);
    ASSERT_EQ(store_.automations(list), StoreStatus::ok);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[1].id, std::min(first.id, second.id));
    EXPECT_EQ(list[2].id, std::max(first.id, second.id));
    EXPECT_EQ(list[3].code, "a");
    EXPECT_EQ(list[4].code, "b");
    core::Automation clash;
    clash.code = "a";
    EXPECT_EQ(store_.save(clash), StoreStatus::failed);
}

TEST_F(AutomationsTest, UnreadableStoredTextsReadAsDefaults) {
    const auto rule = saved("x");
    testing::RawDatabase raw(file());
    const char* texts[] = {"", "[{\"field\":\"nope\",\"op\":\"is\",\"value\":\"\"}]", "not json"};
    for (const char* conditions : texts) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(raw.handle(), "UPDATE automations SET conditions = ?, action = 'odd';", -1, &statement,
                           nullptr);
        sqlite3_bind_text(statement, 1, conditions, -1, SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_finalize(statement);
        core::Automation read;
        ASSERT_EQ(store_.automation(rule.id, read), StoreStatus::ok);
        EXPECT_TRUE(read.conditions.empty()) << conditions;
        EXPECT_EQ(read.action, core::Action::generate);
    }
}

TEST_F(AutomationsTest, ARunIsNotedOnce) {
    const auto rule = saved("x");
    EXPECT_EQ(store_.noteRun(run(rule.id, "r1", 100, "job-1")), StoreStatus::ok);
    EXPECT_EQ(store_.noteRun(run(rule.id, "r1", 200, "job-2")), StoreStatus::missing);
    std::vector<core::AutomationRun> runs;
    ASSERT_EQ(store_.runsFor("r1", runs), StoreStatus::ok);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], run(rule.id, "r1", 100, "job-1"));
    EXPECT_EQ(store_.noteRun(run(rule.id, "no-recording", 1, "")), StoreStatus::failed);
}

TEST_F(AutomationsTest, HasRunFollowsNotesAndForgetting) {
    bool ran = true;
    ASSERT_EQ(store_.hasRun("a", "r1", ran), StoreStatus::ok);
    EXPECT_FALSE(ran);
    ASSERT_EQ(store_.noteRun(run("a", "r1", 1, "")), StoreStatus::ok);
    ASSERT_EQ(store_.hasRun("a", "r1", ran), StoreStatus::ok);
    EXPECT_TRUE(ran);
    EXPECT_EQ(store_.forgetRuns("r1"), StoreStatus::ok);
    EXPECT_EQ(store_.forgetRuns("r1"), StoreStatus::ok);
    ASSERT_EQ(store_.hasRun("a", "r1", ran), StoreStatus::ok);
    EXPECT_FALSE(ran);
}

TEST_F(AutomationsTest, RunsComeByTimeThenRule) {
    ASSERT_EQ(store_.noteRun(run("b", "r1", 5, "")), StoreStatus::ok);
    ASSERT_EQ(store_.noteRun(run("a", "r1", 5, "")), StoreStatus::ok);
    ASSERT_EQ(store_.noteRun(run("c", "r1", 1, "")), StoreStatus::ok);
    ASSERT_EQ(store_.noteRun(run("a", "r2", 1, "")), StoreStatus::ok);
    std::vector<core::AutomationRun> runs;
    ASSERT_EQ(store_.runsFor("r1", runs), StoreStatus::ok);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].automationId, "c");
    EXPECT_EQ(runs[1].automationId, "a");
    EXPECT_EQ(runs[2].automationId, "b");
}

TEST_F(AutomationsTest, RemovingARuleRemovesItsRuns) {
    const auto rule = saved("x");
    ASSERT_EQ(store_.noteRun(run(rule.id, "r1", 1, "")), StoreStatus::ok);
    ASSERT_EQ(store_.noteRun(run(rule.id, "r2", 1, "")), StoreStatus::ok);
    ASSERT_EQ(store_.noteRun(run("other", "r2", 1, "")), StoreStatus::ok);
    EXPECT_EQ(store_.removeAutomation(rule.id), StoreStatus::ok);
    EXPECT_EQ(store_.removeAutomation("nobody"), StoreStatus::ok);
    core::Automation read;
    EXPECT_EQ(store_.automation(rule.id, read), StoreStatus::missing);
    testing::RawDatabase raw(file());
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM automation_runs"), 1);
}

TEST(AutomationsClosedTest, EveryOperationIsUnavailableAndLeavesTheFlag) {
    SqliteStore store;
    core::Automation rule;
    std::vector<core::Automation> list;
    std::vector<core::AutomationRun> runs;
    bool ran = true;
    EXPECT_EQ(store.save(rule), StoreStatus::unavailable);
    EXPECT_EQ(store.automations(list), StoreStatus::unavailable);
    EXPECT_EQ(store.automation("x", rule), StoreStatus::unavailable);
    EXPECT_EQ(store.removeAutomation("x"), StoreStatus::unavailable);
    EXPECT_EQ(store.restoreShippedAutomations(), StoreStatus::unavailable);
    EXPECT_EQ(store.noteRun({}), StoreStatus::unavailable);
    EXPECT_EQ(store.hasRun("a", "b", ran), StoreStatus::unavailable);
    EXPECT_TRUE(ran);
    EXPECT_EQ(store.runsFor("r", runs), StoreStatus::unavailable);
    EXPECT_EQ(store.forgetRuns("r"), StoreStatus::unavailable);
}

}  // namespace
}  // namespace tovalin::storage
