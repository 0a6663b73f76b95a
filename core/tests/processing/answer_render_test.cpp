#include "tovalin/core/processing/answer_render.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovalin::core {
namespace {

// The words the artifacts view gives: titles for a few codes, its own severity and verdict words.
AnswerWords germanWords(std::string labelKind) {
    AnswerWords words;
    words.codeTitle = [](std::string_view kind, std::string_view code) {
        if (kind == "category" && code == "sales") {
            return std::string("Vertrieb");
        }
        if (kind == "red_flag" && code == "churn-risk") {
            return std::string("Abwanderung");
        }
        return "?" + std::string(code);
    };
    words.severityWord = [](Severity severity) { return severity == Severity::high ? "hoch" : "niedrig"; };
    words.verdictWord = [](std::string_view verdict) { return verdict == "pass" ? "bestanden" : "schwach"; };
    words.labelKind = std::move(labelKind);
    return words;
}

struct RenderAnswerRow {
    std::string name;
    Answer answer;
    AnswerWords words;
    std::string text;
    std::vector<std::string> entries;  // renderAnswerEntry of 0, 1, ... in order
};

Answer shaped(AnswerShape shape) {
    Answer answer;
    answer.shape = shape;
    return answer;
}

std::vector<RenderAnswerRow> renderAnswerRows() {
    std::vector<RenderAnswerRow> rows;

    Answer plain = shaped(AnswerShape::plain);
    plain.text = "Kurz: {{x}}";
    rows.push_back({"plain is its text", plain, {}, "Kurz: {{x}}", {}});
    Answer moments = shaped(AnswerShape::moments);
    moments.text = "m";
    moments.json = "null";
    rows.push_back({"moments are their text", moments, {}, "m", {}});

    Answer list = shaped(AnswerShape::list);
    list.items = {{"call back", "the seller", "Friday"}, {"send the offer", "", ""}, {"ship", "", "soon"}};
    rows.push_back({"list items as bullets",
                    list,
                    {},
                    "• call back — the seller (Friday)\n• send the offer\n• ship (soon)\n",
                    {"• call back — the seller (Friday)", "• send the offer", "• ship (soon)"}});
    rows.push_back({"an empty list", shaped(AnswerShape::list), {}, "", {}});

    Answer labels = shaped(AnswerShape::labels);
    labels.labels = {{"sales", 0.9}, {"vip", std::nullopt}};
    rows.push_back({"labels as codes", labels, {}, "sales, vip", {"sales", "vip"}});
    rows.push_back({"labels named in their kind",
                    labels,
                    germanWords("category"),
                    "Vertrieb, ?vip",
                    {"Vertrieb", "?vip"}});
    AnswerWords kindOnly;
    kindOnly.labelKind = "tag";
    rows.push_back({"labels of a kind without names", labels, kindOnly, "sales, vip", {"sales", "vip"}});

    Answer flags = shaped(AnswerShape::flags);
    flags.flags = {{"churn-risk", Severity::high, "I will cancel", std::nullopt},
                   {"churn-risk", Severity::high, "", 83'000},
                   {"competitor", Severity::low, "Acme is cheaper", 3'661'000}};
    rows.push_back(
        {"flags with their severity, evidence and moment",
         flags,
         {},
         "churn-risk (high): I will cancel\nchurn-risk (high) — 1:23\ncompetitor (low): Acme is cheaper — "
         "61:01\n",
         {"churn-risk (high): I will cancel", "churn-risk (high) — 1:23",
          "competitor (low): Acme is cheaper — 61:01"}});
    rows.push_back(
        {"flags in the interface's words",
         flags,
         germanWords(""),
         "Abwanderung (hoch): I will cancel\nAbwanderung (hoch) — 1:23\n?competitor (niedrig): Acme is "
         "cheaper — 61:01\n",
         {"Abwanderung (hoch): I will cancel", "Abwanderung (hoch) — 1:23",
          "?competitor (niedrig): Acme is cheaper — 61:01"}});

    Answer score = shaped(AnswerShape::score);
    score.score = 3;
    score.rationale = "Polite";
    score.evidence = {{5'000, "Danke"}, {std::nullopt, "Bis bald"}};
    rows.push_back({"score, rationale and quotes",
                    score,
                    {},
                    "3\n\nPolite\n\n“Danke” — 0:05\n\n“Bis bald”",
                    {"“Danke” — 0:05", "“Bis bald”"}});
    Answer bareScore = shaped(AnswerShape::score);
    bareScore.score = 5;
    rows.push_back({"a score alone is the number", bareScore, {}, "5", {}});
    rows.push_back({"an absent score reads 0", shaped(AnswerShape::score), {}, "0", {}});

    Answer rubric = shaped(AnswerShape::rubric);
    rubric.score = 4;
    rubric.rationale = "Solid call";
    rubric.criteria = {{"Greeting", "pass", "Warm"}, {"Close", "weak", ""}};
    rows.push_back({"rubric with a blank line before the criteria",
                    rubric,
                    {},
                    "4\n\nSolid call\n\nGreeting: pass — Warm\nClose: weak",
                    {"Greeting: pass — Warm", "Close: weak"}});
    rows.push_back({"rubric in the interface's words",
                    rubric,
                    germanWords(""),
                    "4\n\nSolid call\n\nGreeting: bestanden — Warm\nClose: schwach",
                    {"Greeting: bestanden — Warm", "Close: schwach"}});
    Answer noRationale = rubric;
    noRationale.rationale.clear();
    rows.push_back({"rubric without a rationale",
                    noRationale,
                    {},
                    "4\n\nGreeting: pass — Warm\nClose: weak",
                    {"Greeting: pass — Warm", "Close: weak"}});

    Answer qa = shaped(AnswerShape::qa);
    qa.text = "Frau Ångström";
    qa.evidence = {{61'000, "Hier ist Zoë"}};
    rows.push_back({"qa with its citations",
                    qa,
                    {},
                    "Frau Ångström\n\n“Hier ist Zoë” — 1:01",
                    {"“Hier ist Zoë” — 1:01"}});

    Answer json = shaped(AnswerShape::json);
    json.json = "{\n  \"a\": 1\n}";
    json.items = {{"ignored", "", ""}};
    rows.push_back({"json is its normalised text", json, {}, "{\n  \"a\": 1\n}", {}});
    rows.push_back({"a shape outside the table", shaped(static_cast<AnswerShape>(42)), {}, "", {}});
    return rows;
}

TEST(AnswerRendering, RendersEveryShapeWholeAndEntryByEntry) {
    for (const RenderAnswerRow& row : renderAnswerRows()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(renderAnswer(row.answer, row.words), row.text);
        for (std::size_t i = 0; i < row.entries.size(); ++i) {
            EXPECT_EQ(renderAnswerEntry(row.answer, static_cast<std::int32_t>(i), row.words), row.entries[i])
                << i;
        }
        // Past either end there is no entry.
        EXPECT_EQ(renderAnswerEntry(row.answer, static_cast<std::int32_t>(row.entries.size()), row.words),
                  "");
        EXPECT_EQ(renderAnswerEntry(row.answer, -1, row.words), "");
    }
}

TEST(AnswerRendering, RendersWhatItReads) {
    const Answer read = readAnswer(AnswerShape::flags,
                                   "```json\n{\"flags\": [{\"code\": \"churn-risk\", \"severity\": \"high\", "
                                   "\"evidence\": \"weg\", \"at_ms\": 83000}]}\n```");
    ASSERT_TRUE(read.error.empty()) << read.error;
    EXPECT_EQ(renderAnswer(read, {}), "churn-risk (high): weg — 1:23\n");
}

TEST(AnswerRendering, WritesMomentsAsMinutesAndSeconds) {
    EXPECT_EQ(atText(-1), "0:00");
    EXPECT_EQ(atText(999), "0:00");
    EXPECT_EQ(atText(65'000), "1:05");
    EXPECT_EQ(atText(61 * 60'000), "61:00");
    EXPECT_EQ(atText(INT64_MAX), "153722867280912:55");
}

}  // namespace
}  // namespace tovalin::core
