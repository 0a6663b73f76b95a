#include "tovalin/core/processing/answer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tovalin::core {
namespace {

constexpr const char* kNotInShape = "the model did not answer in the shape it was asked for";

// An answer with only the fields a row sets; json is compared only when the row gives it.
struct ReadRow {
    std::string name;
    AnswerShape shape;
    std::string text;
    Answer expected;
    std::optional<std::string> json;
};

Answer failure(AnswerShape shape, std::string error) {
    Answer answer;
    answer.shape = shape;
    answer.error = std::move(error);
    return answer;
}

Answer answerOf(AnswerShape shape) {
    Answer answer;
    answer.shape = shape;
    return answer;
}

std::string nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

std::vector<ReadRow> plainAndListRows() {
    std::vector<ReadRow> rows;
    Answer trimmed = answerOf(AnswerShape::plain);
    trimmed.text = "Ein Gespräch über  den Preis.\n\nMehr nicht.";
    rows.push_back({"plain keeps its inner text", AnswerShape::plain,
                    " \t\r\nEin Gespräch über  den Preis.\n\nMehr nicht.\v\f ", trimmed, ""});
    Answer braces = answerOf(AnswerShape::plain);
    braces.text = "{\"items\": []} {{artifact:summary}}";
    rows.push_back(
        {"plain looks for no JSON", AnswerShape::plain, "{\"items\": []} {{artifact:summary}}", braces, ""});
    rows.push_back({"plain made of white space", AnswerShape::plain, " \n\t\n ",
                    failure(AnswerShape::plain, "the model answered with nothing"), std::nullopt});
    rows.push_back({"plain empty", AnswerShape::plain, "",
                    failure(AnswerShape::plain, "the model answered with nothing"), std::nullopt});

    Answer list = answerOf(AnswerShape::list);
    list.items = {{"Call back", "Ann", "Friday"}, {"Send the offer", "", ""}, {"{\"a\":1}", "[\"x\"]", "5"}};
    rows.push_back(
        {"list of objects, strings and odd values", AnswerShape::list,
         R"({"items": [{"text": "Call back", "owner": "Ann", "due": "Friday"}, "Send the offer",
                       {"text": ""}, 42, null, {"owner": "Bob"},
                       {"text": {"a": 1}, "owner": ["x"], "due": 5}]})",
         list,
         "{\n  \"items\": [\n    {\n      \"text\": \"Call back\",\n      \"owner\": \"Ann\",\n"
         "      \"due\": \"Friday\"\n    },\n    {\n      \"text\": \"Send the offer\",\n"
         "      \"owner\": \"\",\n      \"due\": \"\"\n    },\n    {\n      \"text\": \"{\\\"a\\\":1}\",\n"
         "      \"owner\": \"[\\\"x\\\"]\",\n      \"due\": \"5\"\n    }\n  ]\n}"});
    Answer fenced = answerOf(AnswerShape::list);
    fenced.items = {{"Zoë anrufen", "", ""}};
    rows.push_back({"list read from a fenced block inside prose, names spelt loosely", AnswerShape::list,
                    "Here is the list {\"items\": [\"not this\"]}:\n```json\n{\"Items\": [{\"TEXT\": \"Zoë "
                    "anrufen\"}]}\n"
                    "```\nAnything else?",
                    fenced,
                    "{\n  \"items\": [\n    {\n      \"text\": \"Zoë anrufen\",\n      \"owner\": \"\",\n"
                    "      \"due\": \"\"\n    }\n  ]\n}"});
    Answer backquoted = answerOf(AnswerShape::list);
    backquoted.items = {{"run ```make``` first", "", ""}, {"then test", "", ""}};
    rows.push_back({"an unfenced list whose items hold backquotes", AnswerShape::list,
                    "{\"items\": [{\"text\": \"run ```make``` first\"},\n {\"text\": \"then test\"}]}",
                    backquoted,
                    "{\n  \"items\": [\n    {\n      \"text\": \"run ```make``` first\",\n      \"owner\": \"\",\n"
                    "      \"due\": \"\"\n    },\n    {\n      \"text\": \"then test\",\n      \"owner\": \"\",\n"
                    "      \"due\": \"\"\n    }\n  ]\n}"});
    rows.push_back({"an empty list", AnswerShape::list, "{\"items\": []}", answerOf(AnswerShape::list),
                    "{\n  \"items\": []\n}"});
    rows.push_back({"the exact member wins even when it is null", AnswerShape::list,
                    "{\"items\": null, \"Items\": [\"a\"]}",
                    failure(AnswerShape::list, "the answer carried no list of items"), std::nullopt});
    rows.push_back({"a list that is not under items", AnswerShape::list, "[{\"text\": \"a\"}]",
                    failure(AnswerShape::list, "the answer carried no list of items"), std::nullopt});
    rows.push_back({"no brace or bracket at all", AnswerShape::list, "Nothing needs doing.",
                    failure(AnswerShape::list, kNotInShape), std::nullopt});
    rows.push_back({"a trailing comma", AnswerShape::list, "{\"items\": [\"a\",]}",
                    failure(AnswerShape::list, kNotInShape), std::nullopt});
    rows.push_back({"a comment", AnswerShape::list, "{\"items\": [] /* none */}",
                    failure(AnswerShape::list, kNotInShape), std::nullopt});
    rows.push_back({"cut off in the middle: the one closed item is no list", AnswerShape::list,
                    "{\"items\": [{\"text\": \"a\"}, {\"text\": \"b",
                    failure(AnswerShape::list, "the answer carried no list of items"), std::nullopt});
    rows.push_back({"cut off before anything closed", AnswerShape::list, "```json\n{\"items\": [\"a\", \"b",
                    failure(AnswerShape::list, kNotInShape), std::nullopt});
    rows.push_back({"nested deeper than anything is read", AnswerShape::list,
                    "{\"items\": " + nested(100'000) + "}", failure(AnswerShape::list, kNotInShape),
                    std::nullopt});
    rows.push_back({"bytes that are not UTF-8 inside a string", AnswerShape::list,
                    "{\"items\": [\"\xff\xfe\"]}", failure(AnswerShape::list, kNotInShape), std::nullopt});
    return rows;
}

std::vector<ReadRow> codedRows() {
    std::vector<ReadRow> rows;
    Answer labels = answerOf(AnswerShape::labels);
    labels.labels = {
        {"sales", 1.0}, {"vip", 0.0}, {"quoted", std::nullopt}, {"support", std::nullopt}, {"billing", 0.25}};
    rows.push_back(
        {"labels held between 0 and 1", AnswerShape::labels,
         R"({"labels": [{"code": "sales", "confidence": 1.7}, {"code": "vip", "confidence": -0.2},
                        {"code": "quoted", "confidence": "0.5"}, "support", {"code": ""}, 7,
                        {"Code": "billing", "Confidence": 0.25}]})",
         labels,
         "{\n  \"labels\": [\n    {\n      \"code\": \"sales\",\n      \"confidence\": 1.0\n    },\n"
         "    {\n      \"code\": \"vip\",\n      \"confidence\": 0.0\n    },\n    {\n"
         "      \"code\": \"quoted\"\n    },\n    {\n      \"code\": \"support\"\n    },\n    {\n"
         "      \"code\": \"billing\",\n      \"confidence\": 0.25\n    }\n  ]\n}"});
    rows.push_back({"no labels is an answer", AnswerShape::labels, "Sure! {\"labels\": []}",
                    answerOf(AnswerShape::labels), "{\n  \"labels\": []\n}"});
    rows.push_back({"labels that are not a list", AnswerShape::labels, "{\"labels\": \"sales\"}",
                    failure(AnswerShape::labels, "the answer carried no codes"), std::nullopt});

    Answer flags = answerOf(AnswerShape::flags);
    flags.flags = {{"churn-risk", Severity::medium, "I will cancel", std::nullopt},
                   {"angry-customer", Severity::high, "", 15},
                   {"competitor", Severity::low, "{\"x\":[1]}", 0}};
    rows.push_back(
        {"flags: severities read exactly, moments cut and never negative", AnswerShape::flags,
         R"({"flags": [{"code": "churn-risk", "severity": "High", "evidence": "I will cancel", "at_ms": -10},
                       {"code": "angry-customer", "severity": "high", "at_ms": 15.9}, {"severity": "low"}, "x",
                       {"code": "competitor", "severity": "low", "evidence": {"x": [1]}, "AT MS": 0}]})",
         flags,
         "{\n  \"flags\": [\n    {\n      \"code\": \"churn-risk\",\n      \"severity\": \"medium\",\n"
         "      \"evidence\": \"I will cancel\"\n    },\n    {\n      \"code\": \"angry-customer\",\n"
         "      \"severity\": \"high\",\n      \"evidence\": \"\",\n      \"at_ms\": 15\n    },\n    {\n"
         "      \"code\": \"competitor\",\n      \"severity\": \"low\",\n      \"evidence\": "
         "\"{\\\"x\\\":[1]}\",\n"
         "      \"at_ms\": 0\n    }\n  ]\n}"});
    rows.push_back({"no flags is an answer", AnswerShape::flags, "{\"flags\": []}",
                    answerOf(AnswerShape::flags), "{\n  \"flags\": []\n}"});
    rows.push_back({"flags missing", AnswerShape::flags, "{\"flag\": []}",
                    failure(AnswerShape::flags, "the answer carried no flags"), std::nullopt});
    return rows;
}

std::vector<ReadRow> judgedRows() {
    std::vector<ReadRow> rows;
    Answer score = answerOf(AnswerShape::score);
    score.score = 4;
    score.rationale = "Friendly, but no close";
    score.evidence = {{1200, "Gern geschehen"}, {std::nullopt, "Tschüss"}};
    rows.push_back(
        {"score with evidence", AnswerShape::score,
         R"(```
{"score": 3.5, "rationale": "Friendly, but no close",
 "evidence": [{"at_ms": 1200.9, "quote": "Gern geschehen"}, {"quote": ""}, "x", {"atMs": -5, "quote": "Tschüss"}]}
```)",
         score,
         "{\n  \"score\": 4,\n  \"rationale\": \"Friendly, but no close\",\n  \"evidence\": [\n    {\n"
         "      \"quote\": \"Gern geschehen\",\n      \"at_ms\": 1200\n    },\n    {\n"
         "      \"quote\": \"Tschüss\"\n    }\n  ]\n}"});
    for (const auto& [number, whole] :
         std::vector<std::pair<std::string, std::int32_t>>{{"-2.5", -3},
                                                           {"9", 9},
                                                           {"2.49", 2},
                                                           {"1e300", 2147483647},
                                                           {"-1e300", -2147483647 - 1},
                                                           {"18446744073709551615", 2147483647}}) {
        Answer held = answerOf(AnswerShape::score);
        held.score = whole;
        rows.push_back(
            {"score " + number, AnswerShape::score, "{\"score\": " + number + "}", held, std::nullopt});
    }
    rows.push_back({"a quoted score is no number", AnswerShape::score, "{\"score\": \"3\"}",
                    failure(AnswerShape::score, "the answer carried no score"), std::nullopt});

    Answer rubric = answerOf(AnswerShape::rubric);
    rubric.score = 4;
    rubric.rationale = "Solid";
    rubric.criteria = {{"Greeting", "pass", "Warm"}, {"Close", "Weak", ""}};
    rows.push_back(
        {"rubric keeps named criteria and the verdict as written", AnswerShape::rubric,
         R"({"overall": 4, "rationale": "Solid", "criteria": [{"name": "Greeting", "verdict": "pass",
                        "note": "Warm"}, {"name": "", "verdict": "fail"}, "Tone", {"name": "Close", "verdict": "Weak"}]})",
         rubric,
         "{\n  \"overall\": 4,\n  \"rationale\": \"Solid\",\n  \"criteria\": [\n    {\n"
         "      \"name\": \"Greeting\",\n      \"verdict\": \"pass\",\n      \"note\": \"Warm\"\n    },\n"
         "    {\n      \"name\": \"Close\",\n      \"verdict\": \"Weak\",\n      \"note\": \"\"\n    }\n  "
         "]\n}"});
    rows.push_back({"rubric whose criteria have no names", AnswerShape::rubric,
                    "{\"overall\": 3, \"criteria\": [{\"verdict\": \"pass\"}]}",
                    failure(AnswerShape::rubric, "the answer judged no criteria"), std::nullopt});
    rows.push_back({"rubric without criteria", AnswerShape::rubric, "{\"overall\": 3}",
                    failure(AnswerShape::rubric, "the answer judged no criteria"), std::nullopt});
    rows.push_back({"rubric without an overall score", AnswerShape::rubric,
                    "{\"criteria\": [{\"name\": \"Greeting\"}]}",
                    failure(AnswerShape::rubric, "the answer carried no overall score"), std::nullopt});

    Answer qa = answerOf(AnswerShape::qa);
    qa.text = "42";
    qa.evidence = {{10, "{{artifact:summary}}"}};
    rows.push_back(
        {"qa whose answer is a number", AnswerShape::qa,
         R"({"answer": 42, "citations": [{"at_ms": 10, "quote": "{{artifact:summary}}"}]})", qa,
         "{\n  \"answer\": \"42\",\n  \"citations\": [\n    {\n      \"quote\": \"{{artifact:summary}}\",\n"
         "      \"at_ms\": 10\n    }\n  ]\n}"});
    Answer loose = answerOf(AnswerShape::qa);
    loose.text = "Ja";
    rows.push_back({"qa under a loosely spelt name", AnswerShape::qa, "{\"Answer \": \"Ja\"}", loose,
                    "{\n  \"answer\": \"Ja\",\n  \"citations\": []\n}"});
    rows.push_back({"qa that says nothing", AnswerShape::qa, "{\"answer\": \"\", \"citations\": []}",
                    failure(AnswerShape::qa, "the answer said nothing"), std::nullopt});

    Answer json = answerOf(AnswerShape::json);
    rows.push_back({"json written again with its members in name order", AnswerShape::json,
                    "Sure: {\"b\": 1, \"a\": [true, null, \"ü\"]} and more", json,
                    "{\n  \"a\": [\n    true,\n    null,\n    \"ü\"\n  ],\n  \"b\": 1\n}"});
    rows.push_back({"json that does not parse", AnswerShape::json, "{\"b\": 1,}",
                    failure(AnswerShape::json, kNotInShape), std::nullopt});
    rows.push_back({"moments carry nothing", AnswerShape::moments, "{\"anything\": [1, 2]}",
                    answerOf(AnswerShape::moments), "null"});
    rows.push_back({"moments without JSON", AnswerShape::moments, "Say hello.",
                    failure(AnswerShape::moments, kNotInShape), std::nullopt});
    return rows;
}

void expectRead(const std::vector<ReadRow>& rows) {
    for (const ReadRow& row : rows) {
        SCOPED_TRACE(row.name);
        Answer read = readAnswer(row.shape, row.text);
        if (row.json) {
            EXPECT_EQ(read.json, *row.json);
        }
        if (row.expected.error.empty()) {
            read.json.clear();
        }
        EXPECT_EQ(read, row.expected);
    }
}

TEST(AnswerReading, ReadsPlainAnswersAndLists) {
    expectRead(plainAndListRows());
}

TEST(AnswerReading, ReadsLabelsAndFlags) {
    expectRead(codedRows());
}

TEST(AnswerReading, ReadsScoresRubricsQuestionsJsonAndMoments) {
    expectRead(judgedRows());
}

// The normalised JSON reads back to the same answer, so a kept artifact shows as it was first read.
TEST(AnswerReading, ReadsItsOwnNormalisedJsonToTheSameAnswer) {
    for (const auto& rows : {plainAndListRows(), codedRows(), judgedRows()}) {
        for (const ReadRow& row : rows) {
            const Answer first = readAnswer(row.shape, row.text);
            if (!first.error.empty() || first.json.empty() || row.shape == AnswerShape::moments) {
                continue;
            }
            EXPECT_EQ(readAnswer(row.shape, first.json), first) << row.name;
        }
    }
}

TEST(AnswerReading, GivesUpOnAnAnswerOfBracketsThatNeverClose) {
    // Each opening that never closes would otherwise be scanned to the end again.
    const std::string brackets(1 << 20, '[');
    EXPECT_EQ(readAnswer(AnswerShape::list, brackets).error, kNotInShape);
    EXPECT_EQ(readAnswer(AnswerShape::list, "[[[ {\"items\": [\"a\"]}").items.size(), 1U);
}

TEST(AnswerCodes, OffersEachUndefinedValidCodeOnceAndCountsTheRest) {
    TaxonomyEntry sales;
    sales.code = "sales";
    const std::vector<TaxonomyEntry> entries = {sales};
    std::int32_t dropped = -1;
    EXPECT_EQ(unknownCodes(std::vector<AnswerLabel>{{"sales", {}}, {"vip", {}}, {"sales", {}}, {"vip", 0.5}},
                           entries, &dropped),
              std::vector<std::string>{"vip"});
    EXPECT_EQ(dropped, 0);

    const std::string tooLong(65, 'a');
    const std::vector<AnswerLabel> hostile = {{"Sales", {}},
                                              {"-leading", {}},
                                              {"ok-code", {}},
                                              {"{{x}}", {}},
                                              {tooLong, {}},
                                              {"Sales", {}},
                                              {"a b", {}},
                                              {"ünï", {}},
                                              {std::string(64, 'b'), {}},
                                              {"'; DROP TABLE x", {}}};
    EXPECT_EQ(unknownCodes(hostile, entries, &dropped),
              (std::vector<std::string>{"ok-code", std::string(64, 'b')}));
    EXPECT_EQ(dropped, 7);
    EXPECT_EQ(unknownCodes(hostile, entries), (std::vector<std::string>{"ok-code", std::string(64, 'b')}));

    const std::vector<AnswerFlag> flags = {{"churn-risk", Severity::high, "", {}},
                                           {"sales", Severity::low, "", {}},
                                           {"Churn Risk", Severity::low, "", {}},
                                           {"churn-risk", Severity::low, "", {}}};
    EXPECT_EQ(unknownCodes(flags, entries, &dropped), std::vector<std::string>{"churn-risk"});
    EXPECT_EQ(dropped, 1);
}

}  // namespace
}  // namespace tovalin::core
