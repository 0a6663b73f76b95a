#include "tovalin/core/processing/prompt_render.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace tovalin::core {
namespace {

constexpr const char* kAsSpoken = "Write your answer in the same language the conversation was in.";
constexpr const char* kPlain = "Answer in plain prose. Do not use JSON, lists or headings.";
constexpr const char* kList =
    "Answer with JSON only, of exactly this shape:\n"
    "{\"items\": [{\"text\": \"what is to be done\", \"owner\": \"who, or empty\", \"due\": \"when, or "
    "empty\"}]}\n"
    "Use an empty array when there is nothing to list. Do not write anything outside the JSON.";

TaxonomyEntry dictionaryEntry(TaxonomyKind kind, std::string code, std::string title, std::string description,
                              bool retired = false) {
    TaxonomyEntry entry;
    entry.kind = kind;
    entry.code = std::move(code);
    entry.title = std::move(title);
    entry.description = std::move(description);
    if (retired) {
        entry.retiredAt = WallTime{std::chrono::seconds(1700000000)};
    }
    return entry;
}

TaxonomyEntry instruction(std::string code, std::string text) {
    return dictionaryEntry(TaxonomyKind::instruction, std::move(code), "", std::move(text));
}

PromptTemplate promptOf(std::string system, std::string body,
                        LanguagePolicy policy = LanguagePolicy::asSpoken,
                        AnswerShape shape = AnswerShape::plain, std::string language = "") {
    PromptTemplate prompt;
    prompt.system = std::move(system);
    prompt.body = std::move(body);
    prompt.languagePolicy = policy;
    prompt.shape = shape;
    prompt.language = std::move(language);
    return prompt;
}

// A call whose transcript and earlier answer hold text that looks like placeholders.
PromptContext callContext() {
    PromptContext context;
    context.transcript =
        "[0 ms] Operator: Guten Tag\n[1500 ms] Caller: Es geht um {{artifact:summary}} und {{x}}";
    context.transcriptNear = "[0 ms] Operator: Guten Tag";
    context.transcriptFar = "[1500 ms] Caller: Es geht um {{artifact:summary}} und {{x}}";
    context.durationMs = 125'000;
    context.direction = "incoming";
    context.party = "Zoë Ångström";
    context.account = "work";
    context.language = "de";
    context.reply = "Und der Preis?";
    context.conversation = "[0 ms] Operator: Guten Tag";
    context.question = "Wer ruft an?";
    context.artifacts = {{"summary", "Earlier: {{transcript}} {{question}}"}, {"tags", "vip"}};
    context.categories = {dictionaryEntry(TaxonomyKind::category, "sales", "Sales", "Buying or quoting"),
                          dictionaryEntry(TaxonomyKind::category, "old", "Old", "", true),
                          dictionaryEntry(TaxonomyKind::category, "other", "", "")};
    context.tags = {dictionaryEntry(TaxonomyKind::tag, "vip", "", "An important caller")};
    context.redFlags = {dictionaryEntry(TaxonomyKind::redFlag, "churn-risk", "Churn risk", "")};
    return context;
}

struct RenderRow {
    std::string name;
    PromptTemplate prompt;
    PromptContext context;
    std::string interfaceLanguage;
    std::vector<LlmMessage> messages;
    std::vector<std::string> notPlaceholders;
    std::vector<std::string> emptyNames;
};

LlmMessage systemMessage(std::string text) {
    return {LlmRole::system, std::move(text)};
}

LlmMessage userMessage(std::string text) {
    return {LlmRole::user, std::move(text)};
}

std::vector<RenderRow> renderRows() {
    std::vector<RenderRow> rows;

    rows.push_back({"a body without placeholders over nothing",
                    promptOf("", "Summarise."),
                    {},
                    "en",
                    {systemMessage(std::string(kAsSpoken) + "\n\n" + kPlain), userMessage("Summarise.")},
                    {},
                    {}});

    rows.push_back(
        {"every field placeholder, blanks inside the braces",
         promptOf("Be brief.",
                  "{{transcript}}|{{ transcript.near }}|{{\ttranscript.far}}|{{duration}}|{{direction}}|"
                  "{{party}}|{{account}}|{{language}}|{{question}}|{{reply}}|{{conversation}}",
                  LanguagePolicy::interface),
         callContext(),
         "fr",
         {systemMessage("Be brief.\n\nWrite your answer in this language: French.\n\n" + std::string(kPlain)),
          userMessage("[0 ms] Operator: Guten Tag\n[1500 ms] Caller: Es geht um {{artifact:summary}} und "
                      "{{x}}|[0 ms] Operator: Guten Tag|[1500 ms] Caller: Es geht um {{artifact:summary}} "
                      "und {{x}}|2:05|incoming|Zoë Ångström|work|French|Wer ruft an?|Und der Preis?|"
                      "[0 ms] Operator: Guten Tag")},
         {},
         {}});

    rows.push_back(
        {"dictionaries leave out retired entries; an earlier answer is not read for placeholders",
         promptOf("", "{{categories}}--\n{{tags}}--\n{{red_flags}}--\n{{artifact:summary}}|{{artifact:tags}}",
                  LanguagePolicy::asSpoken, AnswerShape::list),
         callContext(),
         "en",
         {systemMessage(
              "Write your answer in the same language the conversation was in, which is German.\n\n" +
              std::string(kList)),
          userMessage("sales — Sales: Buying or quoting\nother\n--\nvip: An important caller\n--\n"
                      "churn-risk — Churn risk\n--\nEarlier: {{transcript}} {{question}}|vip")},
         {},
         {}});

    rows.push_back(
        {"every name that is not a placeholder, once, and no messages",
         promptOf("System",
                  "{{total}} {{ total }} {{artifact:summaries}} {{}} {{Transcript}} {{transcript}}"),
         callContext(),
         "en",
         {},
         {"total", "artifact:summaries", "", "Transcript"},
         {}});

    rows.push_back(
        {"empty values of placeholders that are there",
         promptOf("", "[{{transcript}}] [{{ transcript }}] {{artifact:summary}} {{question}} {{duration}}"),
         {},
         "",
         {systemMessage(std::string(kAsSpoken) + "\n\n" + kPlain), userMessage("[] []   0:00")},
         {},
         {"transcript", "artifact:summary", "question"}});

    PromptContext dictionary = callContext();
    dictionary.instructions = {
        instruction("language-named", "Antworte auf {language}, nur {language}."),
        instruction("shape-list", "Nur JSON."), instruction("tone", "Förmlich ({language})."),
        instruction("tone", "second entry of the same code is never read"), instruction("style", "")};
    PromptTemplate fixedSerbian = promptOf("", "Los.", LanguagePolicy::fixed, AnswerShape::list, "sr_Latn");
    fixedSerbian.instructions = {"tone", "missing", "style"};
    rows.push_back(
        {"the dictionary's instructions stand in for the built-in ones; template instructions take the code",
         fixedSerbian,
         dictionary,
         "en",
         {systemMessage(
              "Antworte auf Serbian written in the Latin alphabet, nur Serbian written in the Latin "
              "alphabet.\n\nNur JSON.\n\nFörmlich (de)."),
          userMessage("Los.")},
         {},
         {}});

    PromptContext silent;
    silent.instructions = {instruction("language-as-spoken", ""), instruction("shape-plain", "")};
    rows.push_back({"empty instruction entries leave only the user message",
                    promptOf("", "Nur dies."),
                    silent,
                    "en",
                    {userMessage("Nur dies.")},
                    {},
                    {}});

    PromptContext unknownLanguage;
    unknownLanguage.language = "xx";
    rows.push_back(
        {"moments get no built-in shape text; an unknown language is named by its code",
         promptOf("", "Hilf.", LanguagePolicy::interface, AnswerShape::moments),
         unknownLanguage,
         "",
         {systemMessage("Write your answer in the same language the conversation was in, which is xx."),
          userMessage("Hilf.")},
         {},
         {}});

    PromptContext proseInstruction;
    proseInstruction.instructions = {instruction("shape-plain", "Prosa, bitte.")};
    rows.push_back({"moments take the dictionary's prose instruction",
                    promptOf("", "Hilf.", LanguagePolicy::asSpoken, AnswerShape::moments),
                    proseInstruction,
                    "",
                    {systemMessage(std::string(kAsSpoken) + "\n\nProsa, bitte."), userMessage("Hilf.")},
                    {},
                    {}});

    rows.push_back(
        {"a language code that holds the mark itself is not expanded again",
         promptOf("", "x", LanguagePolicy::fixed, AnswerShape::plain, "{language}"),
         {},
         "",
         {systemMessage("Write your answer in this language: {language}.\n\n" + std::string(kPlain)),
          userMessage("x")},
         {},
         {}});

    PromptContext folding = callContext();
    folding.foldedAnswers =
        "\n--- part 1 of 2 ---\nSaw {{artifact:summary}}\n\n--- part 2 of 2 ---\n{{x}} {{\n";
    rows.push_back(
        {"folded answers follow the body as the model wrote them",
         promptOf("", "Bring these together.\n", LanguagePolicy::asSpoken, AnswerShape::plain),
         folding,
         "",
         {systemMessage(
              "Write your answer in the same language the conversation was in, which is German.\n\n" +
              std::string(kPlain)),
          userMessage("Bring these together.\n\n--- part 1 of 2 ---\nSaw {{artifact:summary}}\n\n"
                      "--- part 2 of 2 ---\n{{x}} {{\n")},
         {},
         {}});

    rows.push_back(
        {"an opening never closed is kept as written, placeholders before it filled",
         promptOf("", "Für {{party}}: {{transcript.near", LanguagePolicy::fixed, AnswerShape::plain, "ja"),
         callContext(),
         "",
         {systemMessage("Write your answer in this language: Japanese.\n\n" + std::string(kPlain)),
          userMessage("Für Zoë Ångström: {{transcript.near")},
         {},
         {}});

    return rows;
}

TEST(PromptRendering, RendersEachTemplateOverEachContextIntoTheExpectedMessages) {
    for (const RenderRow& row : renderRows()) {
        SCOPED_TRACE(row.name);
        const RenderedPrompt rendered = renderPrompt(row.prompt, row.context, row.interfaceLanguage);
        ASSERT_EQ(rendered.messages.size(), row.messages.size());
        for (std::size_t i = 0; i < row.messages.size(); ++i) {
            EXPECT_EQ(rendered.messages[i].role, row.messages[i].role) << i;
            EXPECT_EQ(rendered.messages[i].text, row.messages[i].text) << i;
        }
        EXPECT_EQ(rendered.notPlaceholders, row.notPlaceholders);
        EXPECT_EQ(rendered.emptyNames, row.emptyNames);
    }
}

// Each unknown name is listed once, in the order met: a hundred thousand distinct ones take a
// fraction of a second where comparing each with those before took many seconds. The time counted
// is this process's processor time, which other programs on the machine do not stretch.
TEST(PromptRendering, ListsAHundredThousandUnknownNamesInLinearTime) {
    constexpr int kNames = 100'000;
    PromptTemplate prompt;
    for (int i = 0; i < kNames; ++i) {
        prompt.body += "{{unknown" + std::to_string(i) + "}} ";
    }
    prompt.body += "{{unknown0}} {{ unknown7 }}";
    const std::clock_t began = std::clock();
    const RenderedPrompt rendered = renderPrompt(prompt, PromptContext{}, "en");
    const double seconds = static_cast<double>(std::clock() - began) / CLOCKS_PER_SEC;
    ASSERT_EQ(rendered.notPlaceholders.size(), static_cast<std::size_t>(kNames));
    EXPECT_EQ(rendered.notPlaceholders.front(), "unknown0");
    EXPECT_EQ(rendered.notPlaceholders.back(), "unknown" + std::to_string(kNames - 1));
    EXPECT_TRUE(rendered.messages.empty());
    EXPECT_LT(seconds, 3.0);
}

TEST(PromptRendering, WritesDurationsAsMinutesAndTwoDigitSeconds) {
    struct Row {
        std::int64_t ms;
        std::string text;
    };
    const std::vector<Row> rows = {{0, "0:00"},         {59'999, "0:59"},     {60'000, "1:00"},
                                   {125'000, "2:05"},   {3'600'000, "60:00"}, {-5, "0:00"},
                                   {-3'600'000, "0:00"}};
    for (const Row& row : rows) {
        PromptContext context;
        context.durationMs = row.ms;
        const RenderedPrompt rendered = renderPrompt(promptOf("", "{{duration}}"), context, "");
        ASSERT_FALSE(rendered.messages.empty());
        EXPECT_EQ(rendered.messages.back().text, row.text) << row.ms;
    }
}

TEST(PromptRendering, ChoosesTheAnswerLanguageByPolicy) {
    struct Row {
        LanguagePolicy policy;
        std::string templateLanguage;
        std::string spoken;
        std::string interfaceLanguage;
        std::string answer;
    };
    const std::vector<Row> rows = {
        {LanguagePolicy::fixed, "sr_Latn", "de", "fr", "sr_Latn"},
        {LanguagePolicy::fixed, "", "de", "fr", "de"},
        {LanguagePolicy::interface, "it", "de", "fr", "fr"},
        {LanguagePolicy::interface, "it", "de", "", "de"},
        {LanguagePolicy::asSpoken, "it", "de", "fr", "de"},
        {LanguagePolicy::asSpoken, "it", "", "fr", ""},
        {static_cast<LanguagePolicy>(7), "it", "pl", "fr", "pl"},
    };
    for (const Row& row : rows) {
        PromptContext context;
        context.language = row.spoken;
        const PromptTemplate prompt =
            promptOf("", "{{language}}", row.policy, AnswerShape::plain, row.templateLanguage);
        EXPECT_EQ(answerLanguage(prompt, context, row.interfaceLanguage), row.answer) << toString(row.policy);
        const RenderedPrompt rendered = renderPrompt(prompt, context, row.interfaceLanguage);
        ASSERT_FALSE(rendered.messages.empty());
        EXPECT_EQ(rendered.messages.back().text, languageName(row.answer));
    }
}

TEST(PromptRendering, NamesEveryLanguageOfTheTableAndGivesOtherCodesBack) {
    EXPECT_EQ(languageName("en"), "English");
    EXPECT_EQ(languageName("nb"), "Norwegian");
    EXPECT_EQ(languageName("sr"), "Serbian written in Cyrillic");
    EXPECT_EQ(languageName("sr_Latn"), "Serbian written in the Latin alphabet");
    EXPECT_EQ(languageName("hi"), "Hindi");
    EXPECT_EQ(languageName("EN"), "EN");
    EXPECT_EQ(languageName("sr-Latn"), "sr-Latn");
    EXPECT_EQ(languageName(""), "");
    for (const char* code :
         {"ru", "de", "fr", "es", "it", "pt", "nl", "sv", "da", "fi", "pl", "cs", "sk", "hu", "ro", "bg",
          "hr", "sl", "et", "lv", "lt", "el", "tr", "uk", "id", "vi", "zh", "ja", "ko", "ar", "he"}) {
        EXPECT_NE(languageName(code), code);
    }
}

TEST(PromptRendering, WritesADictionaryOneEntryInUseALine) {
    EXPECT_EQ(renderDictionary({}), "");
    EXPECT_EQ(renderDictionary({dictionaryEntry(TaxonomyKind::category, "sales", "", "")}), "sales\n");
    EXPECT_EQ(renderDictionary({dictionaryEntry(TaxonomyKind::tag, "vip", "VIP", "Important"),
                                dictionaryEntry(TaxonomyKind::tag, "gone", "Gone", "", true),
                                dictionaryEntry(TaxonomyKind::tag, "ünï", "", "Ärger: groß")}),
              "vip — VIP: Important\nünï: Ärger: groß\n");
    EXPECT_EQ(renderDictionary({dictionaryEntry(TaxonomyKind::tag, "gone", "Gone", "", true)}), "");
}

TEST(PromptRendering, GivesABuiltInInstructionForEveryShapeButMoments) {
    EXPECT_EQ(shapeInstruction(AnswerShape::plain), kPlain);
    EXPECT_EQ(shapeInstruction(AnswerShape::list), kList);
    EXPECT_EQ(shapeInstruction(AnswerShape::json),
              "Answer with JSON only, in the shape asked for above. Do not write anything outside the JSON.");
    for (const AnswerShape shape : {AnswerShape::labels, AnswerShape::score, AnswerShape::rubric,
                                    AnswerShape::flags, AnswerShape::qa}) {
        const std::string text = shapeInstruction(shape);
        EXPECT_TRUE(text.starts_with("Answer with JSON only, of exactly this shape:\n{\""))
            << toString(shape);
        EXPECT_TRUE(text.ends_with("the JSON.")) << toString(shape);
    }
    EXPECT_NE(
        shapeInstruction(AnswerShape::rubric).find("\n               \"verdict\": \"pass\" or \"weak\""),
        std::string::npos);
    EXPECT_EQ(shapeInstruction(AnswerShape::moments), "");
    EXPECT_EQ(shapeInstruction(static_cast<AnswerShape>(42)), "");
}

}  // namespace
}  // namespace tovalin::core
