#include <gtest/gtest.h>

#include "processing_test_tables.h"
#include "tovalin/core/processing/automation_rules.h"
#include "tovalin/core/processing/prompt_template.h"
#include "tovalin/core/settings/starter_content.h"

namespace tovalin::storage {
namespace {

using core::StoreStatus;

class SeedingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(testing::openWithProcessingTables(store_, file()), StoreStatus::ok) << store_.lastError();
        ASSERT_FALSE(core::starterTaxonomy("en").empty());
        ASSERT_FALSE(core::shippedTemplates("en").empty());
    }
    std::filesystem::path file() const { return databaseFileIn(folder_.path()); }
    long long count(const std::string& sql) { return raw_.number(sql); }
    std::vector<std::string> infoLines(const testing::LogCapture& capture) {
        std::vector<std::string> lines;
        for (const auto& line : capture.lines()) {
            if (line.component == "storage" && line.level == core::LogLevel::info) {
                lines.push_back(line.message);
            }
        }
        return lines;
    }

    testing::TemporaryFolder folder_;
    SqliteStore store_;
    testing::RawDatabase raw_{databaseFileIn(folder_.path())};
};

TEST_F(SeedingTest, ANewDatabaseGetsTheShippedContentOnce) {
    const auto taxonomy = core::starterTaxonomy("en");
    const auto prompts = core::shippedTemplates("en");
    const auto rules = core::shippedAutomations("en");
    {
        testing::LogCapture capture;
        ASSERT_EQ(store_.installShippedTaxonomy(), StoreStatus::ok) << store_.lastError();
        ASSERT_EQ(store_.installShippedPrompts(), StoreStatus::ok) << store_.lastError();
        const auto lines = infoLines(capture);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], "offered " + std::to_string(taxonomy.size()) +
                                " shipped dictionary entries this database had not seen");
        EXPECT_EQ(lines[1], "offered " + std::to_string(prompts.size() + rules.size()) +
                                " shipped prompts and rules this database had not seen");
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM taxonomy_entries WHERE built_in = 1"), static_cast<long long>(taxonomy.size()));
    EXPECT_EQ(count("SELECT COUNT(*) FROM seeded WHERE kind = 'taxonomy' AND seeded_at > 0"),
              static_cast<long long>(taxonomy.size()));
    EXPECT_EQ(count("SELECT COUNT(*) FROM prompt_templates WHERE built_in = 1 AND version = 1"),
              static_cast<long long>(prompts.size()));
    EXPECT_EQ(count("SELECT COUNT(*) FROM automations WHERE built_in = 1"), static_cast<long long>(rules.size()));
    EXPECT_EQ(count("SELECT COUNT(*) FROM seeded"),
              static_cast<long long>(taxonomy.size() + prompts.size() + rules.size()));

    core::TaxonomyEntry first;
    ASSERT_EQ(store_.entry(taxonomy[0].kind, taxonomy[0].code, first), StoreStatus::ok);
    EXPECT_EQ(first.title, taxonomy[0].title);
    EXPECT_EQ(first.severity, taxonomy[0].severity);
    EXPECT_TRUE(first.builtIn);
    std::vector<core::PromptTemplate> stored;
    ASSERT_EQ(store_.templates(stored), StoreStatus::ok);
    for (const auto& prompt : stored) {
        const auto shipped = core::shippedTemplate(prompt.code, "en");
        ASSERT_TRUE(shipped.has_value()) << prompt.code;
        EXPECT_EQ(prompt.body, shipped->body);
        EXPECT_EQ(prompt.params, shipped->params);
        EXPECT_EQ(prompt.instructions, shipped->instructions);
        EXPECT_EQ(prompt.kind, shipped->kind);
    }

    testing::LogCapture quiet;
    ASSERT_EQ(store_.installShippedTaxonomy(), StoreStatus::ok);
    ASSERT_EQ(store_.installShippedPrompts(), StoreStatus::ok);
    EXPECT_TRUE(infoLines(quiet).empty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM taxonomy_entries"), static_cast<long long>(taxonomy.size()));
}

TEST_F(SeedingTest, WhatAPersonDeletedDoesNotComeBack) {
    ASSERT_EQ(store_.installShippedTaxonomy(), StoreStatus::ok);
    ASSERT_EQ(store_.installShippedPrompts(), StoreStatus::ok);
    const auto before = count("SELECT COUNT(*) FROM taxonomy_entries");
    ASSERT_EQ(raw_.run("DELETE FROM taxonomy_entries WHERE rowid = (SELECT MIN(rowid) FROM taxonomy_entries);"
                       "DELETE FROM prompt_templates WHERE rowid = (SELECT MIN(rowid) FROM prompt_templates);"),
              SQLITE_OK);
    ASSERT_EQ(store_.installShippedTaxonomy(), StoreStatus::ok);
    ASSERT_EQ(store_.installShippedPrompts(), StoreStatus::ok);
    EXPECT_EQ(count("SELECT COUNT(*) FROM taxonomy_entries"), before - 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM prompt_templates"),
              static_cast<long long>(core::shippedTemplates("en").size()) - 1);
}

TEST_F(SeedingTest, ATemplateTheDatabaseHasNotSeenIsOfferedAlone) {
    ASSERT_EQ(store_.installShippedPrompts(), StoreStatus::ok);
    const std::string code = core::shippedTemplates("en").back().code;
    ASSERT_EQ(raw_.run("DELETE FROM prompt_templates WHERE code = '" + code + "';"
                       "DELETE FROM seeded WHERE kind = 'template' AND code = '" + code + "';"),
              SQLITE_OK);
    testing::LogCapture capture;
    ASSERT_EQ(store_.installShippedPrompts(), StoreStatus::ok);
    EXPECT_EQ(infoLines(capture), std::vector<std::string>{"offered 1 shipped prompts and rules this database had not seen"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM prompt_templates WHERE code = '" + code + "'"), 1);
}

TEST_F(SeedingTest, CategoryAndTagOfOneSpellingAreRememberedApart) {
    ASSERT_EQ(store_.installShippedTaxonomy(), StoreStatus::ok);
    const auto codes = raw_.column("SELECT code FROM seeded WHERE kind = 'taxonomy'");
    for (const auto& entry : core::starterTaxonomy("en")) {
        const std::string seeded = std::string(core::toString(entry.kind)) + "/" + entry.code;
        EXPECT_NE(std::find(codes.begin(), codes.end(), seeded), codes.end()) << seeded;
    }
}

TEST_F(SeedingTest, ABuiltInTemplateWithNoWordsIsFilledAgain) {
    ASSERT_EQ(store_.installShippedPrompts(), StoreStatus::ok);
    // Some shipped templates (live subtitles) come with no body at all.
    const auto emptyAsShipped = count("SELECT COUNT(*) FROM prompt_templates WHERE body = ''");
    ASSERT_EQ(raw_.run("UPDATE prompt_templates SET body = '', system = '' WHERE rowid IN "
                       "(SELECT rowid FROM prompt_templates WHERE body <> '' ORDER BY rowid LIMIT 2);"
                       "UPDATE prompt_templates SET built_in = 0, body = '' WHERE rowid = "
                       "(SELECT MAX(rowid) FROM prompt_templates WHERE body <> '');"),
              SQLITE_OK);
    testing::LogCapture capture;
    ASSERT_EQ(store_.installShippedPrompts(), StoreStatus::ok);
    EXPECT_EQ(infoLines(capture),
              std::vector<std::string>{"filled in 2 shipped prompt(s) that had been seeded with no words"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM prompt_templates WHERE body = ''"), emptyAsShipped + 1);
}

TEST_F(SeedingTest, AnEntryAPersonMadeWithAShippedCodeDoesNotBlockSeeding) {
    const auto shipped = core::starterTaxonomy("en").front();
    core::TaxonomyEntry own;
    own.kind = shipped.kind;
    own.code = shipped.code;
    own.title = "mine";
    ASSERT_EQ(store_.save(own), StoreStatus::ok);
    ASSERT_EQ(store_.installShippedTaxonomy(), StoreStatus::ok) << store_.lastError();
    core::TaxonomyEntry read;
    ASSERT_EQ(store_.entry(shipped.kind, shipped.code, read), StoreStatus::ok);
    EXPECT_EQ(read.title, "mine");
    EXPECT_EQ(count("SELECT COUNT(*) FROM taxonomy_entries"),
              static_cast<long long>(core::starterTaxonomy("en").size()));
}

TEST_F(SeedingTest, RestoringTemplatesReplacesEveryRowWithNewIds) {
    ASSERT_EQ(store_.installShippedPrompts(), StoreStatus::ok);
    const auto oldIds = raw_.column("SELECT id FROM prompt_templates ORDER BY id");
    core::PromptTemplate own;
    own.name = "mine";
    ASSERT_EQ(store_.save(own), StoreStatus::ok);
    ASSERT_EQ(raw_.run("DELETE FROM prompt_templates WHERE built_in = 1 AND rowid = 1;"), SQLITE_OK);
    ASSERT_EQ(store_.restoreShippedTemplates(), StoreStatus::ok) << store_.lastError();
    EXPECT_EQ(count("SELECT COUNT(*) FROM prompt_templates WHERE name = 'mine'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM prompt_templates"), static_cast<long long>(core::shippedTemplates("en").size()));
    EXPECT_EQ(count("SELECT COUNT(DISTINCT code) FROM prompt_templates"),
              static_cast<long long>(core::shippedTemplates("en").size()));
    for (const auto& id : raw_.column("SELECT id FROM prompt_templates")) {
        EXPECT_EQ(std::find(oldIds.begin(), oldIds.end(), id), oldIds.end());
    }
}

TEST_F(SeedingTest, RestoringRulesAndDictionaryDropsTheirRowsAndRuns) {
    ASSERT_EQ(store_.installShippedTaxonomy(), StoreStatus::ok);
    ASSERT_EQ(raw_.run("INSERT INTO recordings (id) VALUES ('r1');"), SQLITE_OK);
    ASSERT_EQ(store_.noteRun({"some-rule", "r1", testing::atSeconds(1), ""}), StoreStatus::ok);
    core::TaxonomyEntry own;
    own.kind = core::TaxonomyKind::tag;
    own.code = "my-own-tag";
    ASSERT_EQ(store_.save(own), StoreStatus::ok);
    ASSERT_EQ(store_.restoreShippedAutomations(), StoreStatus::ok) << store_.lastError();
    EXPECT_EQ(count("SELECT COUNT(*) FROM automation_runs"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM automations"), static_cast<long long>(core::shippedAutomations("en").size()));
    ASSERT_EQ(store_.restoreShippedTaxonomy(), StoreStatus::ok) << store_.lastError();
    EXPECT_EQ(count("SELECT COUNT(*) FROM taxonomy_entries WHERE code = 'my-own-tag'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM taxonomy_entries"), static_cast<long long>(core::starterTaxonomy("en").size()));
}

TEST_F(SeedingTest, TheContentLanguageChoosesTheTexts) {
    const struct {
        std::string language;
        std::string contentOf;
    } cases[] = {{"de", "de"}, {"xx-none", "en"}};
    for (const auto& c : cases) {
        ASSERT_EQ(raw_.run("DELETE FROM taxonomy_entries; DELETE FROM seeded;"), SQLITE_OK);
        store_.setContentLanguage(c.language);
        ASSERT_EQ(store_.installShippedTaxonomy(), StoreStatus::ok) << c.language;
        const auto expected = core::starterTaxonomy(c.contentOf);
        ASSERT_FALSE(expected.empty());
        core::TaxonomyEntry read;
        ASSERT_EQ(store_.entry(expected[0].kind, expected[0].code, read), StoreStatus::ok);
        EXPECT_EQ(read.title, expected[0].title) << c.language;
        EXPECT_EQ(count("SELECT COUNT(*) FROM taxonomy_entries"), static_cast<long long>(expected.size()));
    }
}

TEST_F(SeedingTest, AFailureLeavesNothingBehind) {
    ASSERT_EQ(raw_.run("DROP TABLE automations;"), SQLITE_OK);
    EXPECT_EQ(store_.installShippedPrompts(), StoreStatus::failed);
    EXPECT_EQ(count("SELECT COUNT(*) FROM prompt_templates"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM seeded"), 0);
}

}  // namespace
}  // namespace tovalin::storage
