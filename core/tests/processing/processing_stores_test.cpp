#include "tovalin/core/processing/processing_stores.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temporary_folder.h"
#include "tovalin/core/processing/answer.h"
#include "tovalin/core/processing/answer_render.h"
#include "tovalin/plugins/mediastorage/collections.h"
#include "tovalin/plugins/processing/collections.h"
#include "tovalin/plugins/taxonomy/collections.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::core {
namespace {

WallTime storedSecondsOf(WallTime time) {
    return std::chrono::time_point_cast<std::chrono::seconds>(time);
}

// The processing core's five stores over a real database file that holds the tables exactly as
// the media storage, taxonomy and processing plug-ins declare them.
class ProcessingStores : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(database_.open(file_), StoreStatus::ok) << database_.lastError();
        declare(plugins::mediastorage::collectionsOwner, plugins::mediastorage::collectionsVersion,
                plugins::mediastorage::collectionsDdl);
        declare(plugins::taxonomy::collectionsOwner, plugins::taxonomy::collectionsVersion,
                plugins::taxonomy::collectionsDdl);
        declare(plugins::processing::collectionsOwner, plugins::processing::collectionsVersion,
                plugins::processing::collectionsDdl);
        rawRun("INSERT INTO recordings (id) VALUES ('rec-1'), ('rec-2');");
    }
    void declare(std::string_view owner, int version, std::string_view ddl) {
        ASSERT_EQ(database_.declareCollections(std::string(owner), version, std::string(ddl)),
                  StoreStatus::ok)
            << owner << ": " << database_.lastError();
    }
    // A second connection, so the test sees what is in the file and not what the store says.
    void rawRun(const std::string& sql) {
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open(file_.c_str(), &handle), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(handle);
    }
    std::vector<std::string> rawTexts(const std::string& sql) {
        std::vector<std::string> texts;
        sqlite3* handle = nullptr;
        EXPECT_EQ(sqlite3_open(file_.c_str(), &handle), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            texts.emplace_back(text == nullptr ? "" : text);
        }
        sqlite3_finalize(statement);
        sqlite3_close(handle);
        return texts;
    }

    testing::TemporaryFolder folder_;
    std::filesystem::path file_ = folder_.path() / "tovalin.db";
    storage::SqliteStore database_;
    ITemplateStore& templates_ = database_;
    IAutomationStore& automations_ = database_;
    IArtifactStore& artifacts_ = database_;
    ITaxonomyStore& taxonomy_ = database_;
    IUsageStore& usage_ = database_;
};

TEST_F(ProcessingStores, ATemplateRoundTripsWithEveryField) {
    PromptTemplate prompt;
    prompt.code = "ruckruf-prüfen";
    prompt.name = "Rückruf prüfen";
    prompt.kind = ArtifactKind::redFlags;
    prompt.shape = AnswerShape::flags;
    prompt.system = "Sei genau.";
    prompt.body = "{{red_flags}}\n\n{{transcript}} — «{{question}}»";
    prompt.languagePolicy = LanguagePolicy::fixed;
    prompt.language = "sr_Latn";
    prompt.params = {{"temperature", "0.2"}, {"top_p", "0.9"}};
    prompt.providerId = "llm-1";
    prompt.instructions = {"tone", "Not Valid", "style"};
    prompt.realtimeMode = RealtimeMode::knowledge;
    prompt.realtimeNear = true;
    prompt.asrProviderId = "asr-1";
    prompt.turnPolicy = TurnPolicy::manual;
    prompt.builtIn = true;
    prompt.enabled = false;
    prompt.position = 7;
    prompt.version = 3;
    ASSERT_EQ(templates_.save(prompt), StoreStatus::ok) << database_.lastError();
    EXPECT_EQ(prompt.version, 4);

    PromptTemplate read;
    ASSERT_EQ(templates_.prompt(prompt.id, read), StoreStatus::ok);
    PromptTemplate expected = prompt;
    expected.instructions = {"tone", "style"};
    expected.createdAt = storedSecondsOf(prompt.createdAt);
    expected.updatedAt = storedSecondsOf(prompt.updatedAt);
    EXPECT_EQ(read, expected);
    EXPECT_EQ(
        rawTexts("SELECT language_policy || '|' || instructions || '|' || params FROM prompt_templates;"),
        std::vector<std::string>{R"(fixed|tone,style|{"temperature":"0.2","top_p":"0.9"})"});
}

// A fresh template asks for the interface language, and so does a row written without the column.
TEST_F(ProcessingStores, AFreshTemplateAndABareRowShareTheInterfacePolicy) {
    PromptTemplate fresh;
    ASSERT_EQ(templates_.save(fresh), StoreStatus::ok);
    PromptTemplate read;
    ASSERT_EQ(templates_.prompt(fresh.id, read), StoreStatus::ok);
    EXPECT_EQ(read.languagePolicy, LanguagePolicy::interface);
    rawRun("INSERT INTO prompt_templates (id) VALUES ('bare');");
    ASSERT_EQ(templates_.prompt("bare", read), StoreStatus::ok);
    EXPECT_EQ(read.languagePolicy, PromptTemplate{}.languagePolicy);
}

TEST_F(ProcessingStores, ShippedTemplatesAndRulesAreStoredAsTheyRead) {
    database_.setContentLanguage("de");
    ASSERT_EQ(templates_.restoreShippedTemplates(), StoreStatus::ok) << database_.lastError();
    ASSERT_EQ(automations_.restoreShippedAutomations(), StoreStatus::ok) << database_.lastError();

    std::vector<PromptTemplate> stored;
    ASSERT_EQ(templates_.templates(stored), StoreStatus::ok);
    std::vector<PromptTemplate> shipped = shippedTemplates("de");
    ASSERT_EQ(stored.size(), shipped.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        EXPECT_FALSE(stored[i].id.empty());
        stored[i].id.clear();
        stored[i].createdAt = stored[i].updatedAt = WallTime{};
        EXPECT_EQ(stored[i], shipped[i]) << shipped[i].code;
    }

    std::vector<Automation> rules;
    ASSERT_EQ(automations_.automations(rules), StoreStatus::ok);
    std::vector<Automation> shippedRules = shippedAutomations("de");
    ASSERT_EQ(rules.size(), shippedRules.size());
    for (std::size_t i = 0; i < rules.size(); ++i) {
        rules[i].id.clear();
        rules[i].createdAt = rules[i].updatedAt = WallTime{};
        EXPECT_EQ(rules[i], shippedRules[i]) << shippedRules[i].code;
    }
    EXPECT_EQ(rawTexts("SELECT code || '=' || conditions FROM automations ORDER BY ordinal;"),
              (std::vector<std::string>{
                  "transcribe=", "summary=", "super-summary=", "categorise=", "tags=", "red-flags=",
                  R"(sales-quality=[{"field":"category","op":"is","value":"sales"}])",
                  R"(support-quality=[{"field":"category","op":"is","value":"support"}])"}));
}

TEST_F(ProcessingStores, ARuleKeepsItsConditionsAsTheirStoredText) {
    Automation rule;
    rule.code = "long-angry";
    rule.name = "Lange, verärgerte Gespräche";
    rule.ordinal = 15;
    rule.conditions = {{ConditionField::duration, ConditionOp::atLeast, "600"},
                       {ConditionField::redFlag, ConditionOp::present, "angry-customer"},
                       {ConditionField::number, ConditionOp::contains, "+49 \"30\" ü\\"},
                       {ConditionField::hour, ConditionOp::absent, ""}};
    rule.action = Action::tag;
    rule.tagCode = "escalation";
    ASSERT_EQ(automations_.save(rule), StoreStatus::ok) << database_.lastError();
    EXPECT_EQ(rawTexts("SELECT conditions FROM automations WHERE code = 'long-angry';"),
              std::vector<std::string>{R"([{"field":"duration","op":"at_least","value":"600"},)"
                                       R"({"field":"red_flag","op":"present","value":"angry-customer"},)"
                                       R"({"field":"number","op":"contains","value":"+49 \"30\" ü\\"},)"
                                       R"({"field":"hour","op":"absent","value":""}])"});
    Automation read;
    ASSERT_EQ(automations_.automation(rule.id, read), StoreStatus::ok);
    Automation expected = rule;
    expected.createdAt = storedSecondsOf(rule.createdAt);
    expected.updatedAt = storedSecondsOf(rule.updatedAt);
    EXPECT_EQ(read, expected);

    Automation bare;
    bare.code = "every-call";
    ASSERT_EQ(automations_.save(bare), StoreStatus::ok);
    EXPECT_EQ(rawTexts("SELECT conditions FROM automations WHERE code = 'every-call';"),
              std::vector<std::string>{""});

    const AutomationRun run{rule.id, "rec-1", WallTime{std::chrono::seconds(1'700'000'000)}, "job-1"};
    ASSERT_EQ(automations_.noteRun(run), StoreStatus::ok) << database_.lastError();
    std::vector<AutomationRun> runs;
    ASSERT_EQ(automations_.runsFor("rec-1", runs), StoreStatus::ok);
    EXPECT_EQ(runs, std::vector<AutomationRun>{run});
}

TEST_F(ProcessingStores, AnArtifactOfAReadAnswerRoundTripsAndReadsAgainAsTheSameAnswer) {
    const std::string raw =
        "Here:\n```json\n{\"flags\": [{\"code\": \"churn-risk\", \"severity\": \"high\", \"evidence\": \"Ich "
        "kündige\","
        " \"at_ms\": 83000.5}, {\"code\": \"Not A Code\"}]}\n```";
    const Answer answer = readAnswer(AnswerShape::flags, raw);
    ASSERT_TRUE(answer.error.empty()) << answer.error;

    Artifact first;
    first.recordingId = "rec-1";
    first.transcriptId = "tr-1";
    first.templateId = "tpl-1";
    first.templateCode = "red-flags";
    first.templateName = "Warnsignale";
    first.templateVersion = 5;
    first.providerId = "llm-1";
    first.providerType = "anthropic";
    first.model = "claude";
    first.kind = ArtifactKind::redFlags;
    first.shape = AnswerShape::flags;
    first.status = ArtifactStatus::done;
    first.content = renderAnswer(answer, {});
    first.structured = answer.json;
    first.raw = raw;
    first.language = "de";
    first.question = "Wer?";
    first.turnFrom = 2;
    first.turnTo = 9;
    first.parts = 3;
    first.completedAt = WallTime{std::chrono::seconds(1'700'000'100)};
    first.error = "";
    first.promptTokens = 1200;
    first.answerTokens = 80;
    first.costMicros = 4'500;
    first.currency = "EUR";
    ASSERT_EQ(artifacts_.save(first), StoreStatus::ok) << database_.lastError();

    Artifact read;
    ASSERT_EQ(artifacts_.artifact(first.id, read), StoreStatus::ok);
    Artifact expected = first;
    expected.requestedAt = storedSecondsOf(first.requestedAt);
    EXPECT_EQ(read, expected);
    EXPECT_EQ(read.content, "churn-risk (high): Ich kündige — 1:23\nNot A Code (medium)\n");
    EXPECT_EQ(readAnswer(read.shape, read.structured), answer);

    const std::optional<Artifact> live = asRealtimeSuggestions(
        "rec-1", "tr-live", {{"Fragen Sie nach dem Budget.", 0, 3, 800}, {"", 4, 6, 950}}, PromptTemplate{});
    ASSERT_TRUE(live.has_value());
    Artifact suggestions = *live;
    suggestions.supersedes = first.id;
    ASSERT_EQ(artifacts_.save(suggestions), StoreStatus::ok) << database_.lastError();
    ASSERT_EQ(artifacts_.artifact(suggestions.id, read), StoreStatus::ok);
    EXPECT_EQ(read.structured, live->structured);
    EXPECT_EQ(read.turnTo, 6);
    std::vector<Artifact> current;
    ASSERT_EQ(artifacts_.artifacts({"rec-1", std::nullopt, true}, current), StoreStatus::ok);
    ASSERT_EQ(current.size(), 1U);
    EXPECT_EQ(current[0].id, suggestions.id);
}

// Only what could be a dictionary code reaches the suggestions, however the model spelt the rest.
TEST_F(ProcessingStores, OnlyValidUndefinedCodesBecomeSuggestions) {
    TaxonomyEntry vip;
    vip.kind = TaxonomyKind::tag;
    vip.code = "vip";
    vip.title = "VIP";
    ASSERT_EQ(taxonomy_.save(vip), StoreStatus::ok);
    std::vector<TaxonomyEntry> tags;
    ASSERT_EQ(taxonomy_.entries(TaxonomyKind::tag, false, tags), StoreStatus::ok);

    const Answer answer = readAnswer(
        AnswerShape::labels,
        R"({"labels": ["vip", "renewal", "Renewal", "'); DELETE FROM code_suggestions; --", "renewal", "x y"]})");
    std::int32_t dropped = 0;
    for (int round = 0; round < 2; ++round) {
        for (const std::string& code : unknownCodes(answer.labels, tags, &dropped)) {
            CodeSuggestion suggestion;
            suggestion.kind = TaxonomyKind::tag;
            suggestion.code = code;
            suggestion.recordingId = "rec-1";
            ASSERT_EQ(artifacts_.suggestCode(suggestion), StoreStatus::ok);
        }
    }
    EXPECT_EQ(dropped, 3);
    std::vector<CodeSuggestion> suggestions;
    ASSERT_EQ(artifacts_.suggestions(TaxonomyKind::tag, suggestions), StoreStatus::ok);
    ASSERT_EQ(suggestions.size(), 1U);
    EXPECT_EQ(suggestions[0].code, "renewal");
    EXPECT_EQ(suggestions[0].seen, 2);
    EXPECT_EQ(rawTexts("SELECT count(*) FROM code_suggestions;"), std::vector<std::string>{"1"});
}

TEST_F(ProcessingStores, DictionaryEntriesTagsRedFlagsAndUsageRoundTrip) {
    TaxonomyEntry flag;
    flag.kind = TaxonomyKind::redFlag;
    flag.code = "churn-risk";
    flag.title = "Abwanderung";
    flag.description = "Der Kunde will gehen";
    flag.severity = Severity::high;
    flag.colour = "#c00";
    flag.ordinal = 4;
    flag.builtIn = true;
    ASSERT_EQ(taxonomy_.save(flag), StoreStatus::ok) << database_.lastError();
    TaxonomyEntry entry;
    ASSERT_EQ(taxonomy_.entry(TaxonomyKind::redFlag, "churn-risk", entry), StoreStatus::ok);
    EXPECT_EQ(entry.id, flag.id);
    EXPECT_EQ(entry.title, flag.title);
    EXPECT_EQ(entry.description, flag.description);
    EXPECT_EQ(entry.severity, flag.severity);
    EXPECT_EQ(entry.colour, flag.colour);
    EXPECT_EQ(entry.ordinal, flag.ordinal);
    EXPECT_EQ(entry.builtIn, flag.builtIn);
    EXPECT_EQ(entry.retiredAt, std::nullopt);
    EXPECT_EQ(entry.createdAt, storedSecondsOf(flag.createdAt));

    const RecordingTag tag{"vip", TagSource::manual, "art-9"};
    ASSERT_EQ(taxonomy_.setTag("rec-2", tag), StoreStatus::ok) << database_.lastError();
    std::vector<RecordingTag> tags;
    ASSERT_EQ(taxonomy_.tags("rec-2", tags), StoreStatus::ok);
    EXPECT_EQ(tags, std::vector<RecordingTag>{tag});

    RedFlagHit hit;
    hit.recordingId = "rec-2";
    hit.artifactId = "art-9";
    hit.flagCode = "churn-risk";
    hit.severity = Severity::low;
    hit.evidence = "„Ich gehe“";
    hit.atMs = 0;
    ASSERT_EQ(taxonomy_.saveRedFlag(hit), StoreStatus::ok) << database_.lastError();
    std::vector<RedFlagHit> hits;
    ASSERT_EQ(taxonomy_.redFlags("rec-2", hits), StoreStatus::ok);
    RedFlagHit expectedHit = hit;
    expectedHit.createdAt = storedSecondsOf(hit.createdAt);
    EXPECT_EQ(hits, std::vector<RedFlagHit>{expectedHit});

    UsageEntry use;
    use.at = WallTime{std::chrono::seconds(1'700'000'000)};
    use.providerId = "llm-1";
    use.providerType = "openai";
    use.model = "gpt";
    use.kind = JobKind::generate;
    use.jobId = "job-1";
    use.recordingId = "rec-2";
    use.promptTokens = 1000;
    use.answerTokens = 200;
    use.costMicros = 1'234;
    use.currency = "USD";
    ASSERT_EQ(usage_.recordUsage(use), StoreStatus::ok) << database_.lastError();
    UsageTotals totals;
    ASSERT_EQ(usage_.usageFor("rec-2", totals), StoreStatus::ok);
    EXPECT_EQ(totals, (UsageTotals{1, 1000, 200, 1'234, "USD"}));
    EXPECT_EQ(rawTexts("SELECT kind || '|' || provider_type || '|' || at FROM usage_ledger;"),
              std::vector<std::string>{"generate|openai|1700000000"});
}

}  // namespace
}  // namespace tovalin::core
