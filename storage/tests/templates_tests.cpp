#include <gtest/gtest.h>

#include "processing_test_tables.h"

namespace tovalin::storage {
namespace {

using core::StoreStatus;

class TemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(testing::openWithProcessingTables(store_, databaseFileIn(folder_.path())), StoreStatus::ok)
            << store_.lastError();
    }
    core::PromptTemplate saved(const std::string& name, std::int32_t position = 0, const std::string& code = "") {
        core::PromptTemplate prompt;
        prompt.name = name;
        prompt.position = position;
        prompt.code = code;
        EXPECT_EQ(store_.save(prompt), StoreStatus::ok) << store_.lastError();
        return prompt;
    }
    testing::TemporaryFolder folder_;
    SqliteStore store_;
};

TEST_F(TemplatesTest, EverySaveRaisesTheVersion) {
    const struct {
        std::int32_t given;
        std::int32_t stored;
    } cases[] = {{1, 2}, {0, 2}, {-5, 2}, {7, 8}, {INT32_MAX, INT32_MAX}};
    for (const auto& c : cases) {
        core::PromptTemplate prompt;
        prompt.version = c.given;
        ASSERT_EQ(store_.save(prompt), StoreStatus::ok);
        EXPECT_EQ(prompt.version, c.stored) << c.given;
        core::PromptTemplate read;
        ASSERT_EQ(store_.prompt(prompt.id, read), StoreStatus::ok);
        EXPECT_EQ(read.version, c.stored);
    }
}

TEST_F(TemplatesTest, ASaveRoundTripsEveryFieldAndKeepsTheCreatedTime) {
    core::PromptTemplate prompt;
    prompt.code = "summary";
    prompt.name = "Summary";
    prompt.kind = core::ArtifactKind::summary;
    prompt.shape = core::AnswerShape::list;
    prompt.system = "sys";
    prompt.body = "body {{transcript}}";
    prompt.languagePolicy = core::LanguagePolicy::fixed;
    prompt.language = "de";
    prompt.params = {{"temperature", "0.2"}};
    prompt.providerId = "p1";
    prompt.instructions = {"be-brief", "Bad Code", "cite"};
    prompt.realtimeMode = core::RealtimeMode::knowledge;
    prompt.realtimeNear = true;
    prompt.asrProviderId = "asr";
    prompt.turnPolicy = core::TurnPolicy::manual;
    prompt.enabled = false;
    prompt.builtIn = true;
    prompt.position = 4;
    prompt.createdAt = testing::atSeconds(1000);
    ASSERT_EQ(store_.save(prompt), StoreStatus::ok);
    EXPECT_EQ(prompt.createdAt, testing::atSeconds(1000));
    core::PromptTemplate read;
    ASSERT_EQ(store_.prompt(prompt.id, read), StoreStatus::ok);
    core::PromptTemplate expected = prompt;
    expected.instructions = {"be-brief", "cite"};
    expected.updatedAt = testing::wholeSecondsOf(prompt.updatedAt);
    EXPECT_EQ(read, expected);

    prompt.createdAt = testing::atSeconds(5);
    ASSERT_EQ(store_.save(prompt), StoreStatus::ok);
    ASSERT_EQ(store_.prompt(prompt.id, read), StoreStatus::ok);
    EXPECT_EQ(read.createdAt, testing::atSeconds(1000));
    EXPECT_EQ(read.version, 3);
}

TEST_F(TemplatesTest, ListsByPositionNameAndIdAndAppends) {
    saved("b", 1);
    saved("a", 1);
    saved("z", 0);
    std::vector<core::PromptTemplate> list(1);
    ASSERT_EQ(store_.templates(list), StoreStatus::ok);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1].name, "z");
    EXPECT_EQ(list[2].name, "a");
    EXPECT_EQ(list[3].name, "b");
}

TEST_F(TemplatesTest, CodesAreUniqueOnlyWhenNotEmpty) {
    saved("one");
    saved("two");
    saved("three", 0, "shared");
    core::PromptTemplate clash;
    clash.code = "shared";
    EXPECT_EQ(store_.save(clash), StoreStatus::failed);
}

TEST_F(TemplatesTest, UnknownTextsReadAsTheDefaults) {
    const auto prompt = saved("x");
    testing::RawDatabase raw(databaseFileIn(folder_.path()));
    ASSERT_EQ(raw.run("UPDATE prompt_templates SET language_policy = 'odd', kind = 'odd', shape = 'odd', "
                      "realtime_mode = 'odd', turn_policy = 'odd', params = '[1]', instructions = ',,a-b,'"),
              SQLITE_OK);
    core::PromptTemplate read;
    ASSERT_EQ(store_.prompt(prompt.id, read), StoreStatus::ok);
    EXPECT_EQ(read.languagePolicy, core::LanguagePolicy::interface);
    EXPECT_EQ(read.kind, core::ArtifactKind::custom);
    EXPECT_EQ(read.shape, core::AnswerShape::plain);
    EXPECT_EQ(read.realtimeMode, core::RealtimeMode::subtitles);
    EXPECT_EQ(read.turnPolicy, core::TurnPolicy::provider);
    EXPECT_TRUE(read.params.empty());
    EXPECT_EQ(read.instructions, std::vector<std::string>{"a-b"});
    ASSERT_EQ(raw.run("UPDATE prompt_templates SET language_policy = 'as_spoken'"), SQLITE_OK);
    ASSERT_EQ(store_.prompt(prompt.id, read), StoreStatus::ok);
    EXPECT_EQ(read.languagePolicy, core::LanguagePolicy::asSpoken);
}

TEST_F(TemplatesTest, OrderingSetsNamedPositionsOnlyAndKeepsTheVersion) {
    const auto a = saved("a", 0);
    const auto b = saved("b", 1);
    const auto c = saved("c", 2);
    ASSERT_EQ(store_.orderTemplates({{c.id, 0}, {a.id, 5}, {"nobody", 9}}), StoreStatus::ok);
    EXPECT_EQ(store_.orderTemplates({}), StoreStatus::ok);
    std::vector<core::PromptTemplate> list;
    ASSERT_EQ(store_.templates(list), StoreStatus::ok);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, c.id);
    EXPECT_EQ(list[1].id, b.id);
    EXPECT_EQ(list[2].id, a.id);
    EXPECT_EQ(list[2].position, 5);
    EXPECT_EQ(list[2].version, 2);
}

TEST_F(TemplatesTest, ReadAndRemoveByIdOnly) {
    const auto prompt = saved("x", 0, "the-code");
    core::PromptTemplate read;
    read.name = "untouched";
    EXPECT_EQ(store_.prompt("the-code", read), StoreStatus::missing);
    EXPECT_EQ(read.name, "untouched");
    EXPECT_EQ(store_.removeTemplate(prompt.id), StoreStatus::ok);
    EXPECT_EQ(store_.removeTemplate(prompt.id), StoreStatus::missing);
}

TEST(TemplatesClosedTest, EveryOperationIsUnavailable) {
    SqliteStore store;
    core::PromptTemplate prompt;
    std::vector<core::PromptTemplate> list;
    EXPECT_EQ(store.save(prompt), StoreStatus::unavailable);
    EXPECT_TRUE(prompt.id.empty());
    EXPECT_EQ(store.templates(list), StoreStatus::unavailable);
    EXPECT_EQ(store.orderTemplates({}), StoreStatus::unavailable);
    EXPECT_EQ(store.prompt("x", prompt), StoreStatus::unavailable);
    EXPECT_EQ(store.removeTemplate("x"), StoreStatus::unavailable);
    EXPECT_EQ(store.restoreShippedTemplates(), StoreStatus::unavailable);
    EXPECT_EQ(store.installShippedPrompts(), StoreStatus::unavailable);
}

}  // namespace
}  // namespace tovalin::storage
