#include "tovalin/core/settings/starter_content.h"

#include "settings/taxonomy_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tovalin::core {
namespace {

using Json = nlohmann::json;

const std::vector<std::string> kLanguages = {"bg", "cs", "da", "de", "el", "en", "es", "et", "fi", "fr",
                                             "hr", "hu", "id", "it", "lt", "lv", "nb", "nl", "pl", "pt",
                                             "ro", "ru", "sk", "sl", "sr", "sr_Latn", "sv", "tr", "uk", "vi"};

std::vector<std::string> codesOf(const Json& list) {
    std::vector<std::string> codes;
    for (const Json& element : list) {
        codes.push_back(element.value("code", std::string()));
    }
    return codes;
}

TEST(StarterContent, EnglishDictionaryHasTheShippedCodesKindsAndSeverities) {
    struct Row {
        TaxonomyKind kind;
        std::string code;
        std::optional<Severity> severity;
        int ordinal;
    };
    const std::vector<Row> expected = {
        {TaxonomyKind::category, "sales", std::nullopt, 0},
        {TaxonomyKind::category, "support", std::nullopt, 1},
        {TaxonomyKind::category, "personal", std::nullopt, 2},
        {TaxonomyKind::category, "other", std::nullopt, 3},
        {TaxonomyKind::tag, "callback", std::nullopt, 0},
        {TaxonomyKind::tag, "complaint", std::nullopt, 1},
        {TaxonomyKind::tag, "escalation", std::nullopt, 2},
        {TaxonomyKind::tag, "vip", std::nullopt, 3},
        {TaxonomyKind::redFlag, "angry-customer", Severity::high, 0},
        {TaxonomyKind::redFlag, "churn-risk", Severity::high, 1},
        {TaxonomyKind::redFlag, "promise-made", Severity::medium, 2},
        {TaxonomyKind::redFlag, "sensitive-data", Severity::high, 3},
        {TaxonomyKind::redFlag, "competitor", Severity::low, 4},
        {TaxonomyKind::instruction, "shape-plain", std::nullopt, 0},
        {TaxonomyKind::instruction, "shape-list", std::nullopt, 1},
        {TaxonomyKind::instruction, "shape-labels", std::nullopt, 2},
        {TaxonomyKind::instruction, "shape-score", std::nullopt, 3},
        {TaxonomyKind::instruction, "shape-rubric", std::nullopt, 4},
        {TaxonomyKind::instruction, "shape-flags", std::nullopt, 5},
        {TaxonomyKind::instruction, "shape-qa", std::nullopt, 6},
        {TaxonomyKind::instruction, "shape-json", std::nullopt, 7},
        {TaxonomyKind::instruction, "language-as-spoken", std::nullopt, 8},
        {TaxonomyKind::instruction, "language-as-spoken-named", std::nullopt, 9},
        {TaxonomyKind::instruction, "language-named", std::nullopt, 10},
    };
    const std::vector<TaxonomyEntry> entries = starterTaxonomy("en");
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].code);
        EXPECT_EQ(entries[i].kind, expected[i].kind);
        EXPECT_EQ(entries[i].code, expected[i].code);
        EXPECT_EQ(entries[i].severity, expected[i].severity);
        EXPECT_EQ(entries[i].ordinal, expected[i].ordinal);
        EXPECT_TRUE(entries[i].builtIn);
        EXPECT_FALSE(entries[i].title.empty());
        EXPECT_FALSE(entries[i].description.empty());
    }
}

TEST(StarterContent, EnglishSamplesReadAsShipped) {
    const std::vector<TaxonomyEntry> entries = starterTaxonomy("en");
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries[0].title, "Sales");
    EXPECT_EQ(entries[0].description,
              "Selling, quoting, negotiating or following up on a purchase — including a customer asking what "
              "something costs.");
    EXPECT_EQ(entries[13].code, "shape-plain");
    EXPECT_EQ(entries[13].description, "Answer in plain prose. Do not use JSON, lists or headings.");
    EXPECT_NE(entries[22].description.find("{language}"), std::string::npos);
    EXPECT_NE(entries[23].description.find("{language}"), std::string::npos);
}

TEST(StarterContent, PromptAndAutomationCodesComeInTheirOrder) {
    EXPECT_EQ(codesOf(content::listOf("en", "prompts")),
              (std::vector<std::string>{"summary", "super-summary", "action-items", "topics", "entities",
                                        "categorise", "tags", "red-flags", "qa", "sales-quality",
                                        "support-quality", "rt-subtitles", "rt-translate", "rt-objections",
                                        "rt-interview"}));
    const Json& automations = content::listOf("en", "automations");
    EXPECT_EQ(codesOf(automations),
              (std::vector<std::string>{"transcribe", "summary", "super-summary", "categorise", "tags",
                                        "red-flags", "sales-quality", "support-quality"}));
    for (std::size_t i = 0; i < automations.size(); ++i) {
        EXPECT_EQ(automations[i].value("ordinal", -1), static_cast<int>(i * 10));
    }
}

// Translations must keep every code in the English order; a missing document is served by English.
TEST(StarterContent, EveryShippedContentDocumentHasTheEnglishCodesInOrder) {
    for (const std::string& language : kLanguages) {
        SCOPED_TRACE(language);
        const std::string_view bytes = content::shippedBytes(language);
        if (bytes.empty()) {
            EXPECT_EQ(&content::shipped(language), &content::shipped("en"));
            continue;
        }
        const Json document = Json::parse(bytes, nullptr, false);
        ASSERT_TRUE(document.is_object());
        EXPECT_EQ(document.value("language", std::string()), language);
        for (const char* list : {"taxonomy", "prompts", "automations"}) {
            SCOPED_TRACE(list);
            ASSERT_TRUE(document.contains(list) && document[list].is_array());
            EXPECT_EQ(codesOf(document[list]), codesOf(content::listOf("en", list)));
        }
    }
}

TEST(StarterContent, ListOfFallsBackOnlyForAMissingLanguage) {
    const Json& english = content::listOf("en", "taxonomy");
    EXPECT_EQ(english.size(), 24U);
    EXPECT_EQ(&content::listOf("xx", "taxonomy"), &english);
    EXPECT_EQ(&content::listOf("EN", "taxonomy"), &english);
    EXPECT_TRUE(content::listOf("de", "nothing").is_array());
    EXPECT_TRUE(content::listOf("de", "nothing").empty());
    EXPECT_TRUE(content::listOf("en", "language").empty());
}

TEST(StarterContent, ShippedBytesNeedsTheExactKey) {
    EXPECT_TRUE(content::shippedBytes("EN").empty());
    EXPECT_TRUE(content::shippedBytes("countries-xx").empty());
    EXPECT_TRUE(content::shippedBytes("").empty());
    const Json countries = Json::parse(content::shippedBytes("countries-en"), nullptr, false);
    ASSERT_TRUE(countries.is_object());
    EXPECT_EQ(countries.value("language", std::string()), "en");
    EXPECT_EQ(countries["countries"].size(), 249U);
}

TEST(StarterContent, ShippedIsParsedOnceAcrossThreads) {
    std::vector<const Json*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = &content::shipped("en"); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const Json* document : seen) {
        EXPECT_EQ(document, seen[0]);
    }
    EXPECT_EQ(seen[0]->value("language", std::string()), "en");
}

TEST(StarterContent, UnknownLanguageGivesTheEnglishDictionary) {
    const std::vector<TaxonomyEntry> unknown = starterTaxonomy("xx");
    const std::vector<TaxonomyEntry> english = starterTaxonomy("en");
    ASSERT_EQ(unknown.size(), english.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_EQ(unknown[i].code, english[i].code);
        EXPECT_EQ(unknown[i].title, english[i].title);
    }
}

TEST(StarterContent, SkippedElementsDoNotCountForOrdinals) {
    const Json list = Json::parse(R"([
        {"kind": "category", "code": "sales", "title": "Sales"},
        {"kind": "flag", "code": "odd", "title": "Odd"},
        {"kind": "category", "code": "Sales", "title": "Bad code"},
        "not an object",
        {"kind": "category", "code": "support"},
        {"kind": "red_flag", "code": "churn-risk", "severity": "High"},
        {"kind": "red_flag", "code": "competitor", "severity": "low"},
        {"kind": "category", "code": "other", "title": 5}
    ])");
    const std::vector<TaxonomyEntry> entries = taxonomyEntriesFrom(list);
    const struct {
        std::string code;
        TaxonomyKind kind;
        int ordinal;
        std::optional<Severity> severity;
    } expected[] = {
        {"sales", TaxonomyKind::category, 0, std::nullopt},
        {"support", TaxonomyKind::category, 1, std::nullopt},
        {"churn-risk", TaxonomyKind::redFlag, 0, std::nullopt},
        {"competitor", TaxonomyKind::redFlag, 1, Severity::low},
        {"other", TaxonomyKind::category, 0, std::nullopt},
    };
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(expected[i].code);
        EXPECT_EQ(entries[i].code, expected[i].code);
        EXPECT_EQ(entries[i].kind, expected[i].kind);
        EXPECT_EQ(entries[i].ordinal, expected[i].ordinal);
        EXPECT_EQ(entries[i].severity, expected[i].severity);
    }
    EXPECT_EQ(entries[0].title, "Sales");
    EXPECT_EQ(entries[4].title, "");
    EXPECT_TRUE(taxonomyEntriesFrom(Json::object()).empty());
}

TEST(StarterContent, EnumTextsRoundTripAndOtherValuesGiveTheDefault) {
    for (const TaxonomyKind kind :
         {TaxonomyKind::category, TaxonomyKind::tag, TaxonomyKind::redFlag, TaxonomyKind::instruction}) {
        EXPECT_EQ(parseTaxonomyKind(toString(kind)), kind);
    }
    for (const Severity severity : {Severity::low, Severity::medium, Severity::high}) {
        EXPECT_EQ(parseSeverity(toString(severity)), severity);
    }
    for (const TagSource source : {TagSource::llm, TagSource::manual}) {
        EXPECT_EQ(parseTagSource(toString(source)), source);
    }
    EXPECT_EQ(toString(TaxonomyKind::redFlag), "red_flag");
    EXPECT_EQ(toString(static_cast<TaxonomyKind>(7)), "category");
    EXPECT_EQ(toString(static_cast<Severity>(5)), "medium");
    EXPECT_EQ(toString(static_cast<TagSource>(2)), "llm");
}

TEST(StarterContent, ParsersAcceptOnlyTheExactTexts) {
    EXPECT_EQ(parseSeverity("High"), std::nullopt);
    EXPECT_EQ(parseSeverity(" high"), std::nullopt);
    EXPECT_EQ(parseTaxonomyKind("flag"), std::nullopt);
    EXPECT_EQ(parseTaxonomyKind("red-flag"), std::nullopt);
    EXPECT_EQ(parseTagSource(""), std::nullopt);
    EXPECT_EQ(parseTagSource("LLM"), std::nullopt);
}

TEST(StarterContent, ValidTaxonomyCodeFollowsTheCodeRules) {
    const struct {
        std::string text;
        bool valid;
    } rows[] = {
        {"a", true},
        {"a--b", true},
        {std::string(64, 'x'), true},
        {"shape-qa", true},
        {"", false},
        {"-a", false},
        {"a-", false},
        {std::string(65, 'x'), false},
        {"Sales", false},
        {"a b", false},
        {"a_b", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(validTaxonomyCode(row.text), row.valid) << row.text;
    }
}

TEST(StarterContent, SuggestTaxonomyCodeMakesACodeFromATitle) {
    const struct {
        std::string title;
        std::string code;
    } rows[] = {
        {"Angry Customer!", "angry-customer"},
        {"  VIP  ", "vip"},
        {"M\xC3\xBCller", "m-ller"},
        {"!!!", ""},
        {"", ""},
        {std::string(63, 'a') + " b", std::string(63, 'a')},
        {std::string(70, 'z'), std::string(64, 'z')},
    };
    for (const auto& row : rows) {
        const std::string code = suggestTaxonomyCode(row.title);
        EXPECT_EQ(code, row.code) << row.title;
        EXPECT_TRUE(code.empty() || validTaxonomyCode(code)) << code;
    }
}

TEST(StarterContent, JoinAndSplitKeepOnlyValidCodes) {
    EXPECT_EQ(joinCodes({"sales", "Bad", "vip"}), "sales,vip");
    EXPECT_EQ(joinCodes({}), "");
    EXPECT_EQ(joinCodes({"", "-x"}), "");
    EXPECT_EQ(splitCodes("sales, vip,,vip"), (std::vector<std::string>{"sales", "vip"}));
    EXPECT_EQ(splitCodes("a,a"), (std::vector<std::string>{"a", "a"}));
    EXPECT_TRUE(splitCodes("").empty());
    EXPECT_TRUE(splitCodes(",").empty());
}

}  // namespace
}  // namespace tovalin::core
