#include "tovalin/core/processing/prompt_template.h"

#include "processing/placeholders.h"
#include "processing/template_reader.h"
#include "tovalin/core/processing/prompt_render.h"
#include "tovalin/core/settings/starter_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace tovalin::core {
namespace {

using Json = nlohmann::json;

// Every enumeration's texts in value order, its fallback, and its text and parse functions.
template <typename Enum>
struct TextTable {
    std::vector<std::string> texts;
    std::string fallback;
    std::optional<Enum> (*parse)(std::string_view);
};

template <typename Enum>
void expectTexts(const TextTable<Enum>& table) {
    for (std::size_t i = 0; i < table.texts.size(); ++i) {
        const auto value = static_cast<Enum>(i);
        EXPECT_EQ(toString(value), table.texts[i]);
        EXPECT_EQ(table.parse(table.texts[i]), value) << table.texts[i];
        std::string upper = table.texts[i];
        upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
        EXPECT_EQ(table.parse(upper), std::nullopt) << upper;
        EXPECT_EQ(table.parse(table.texts[i] + " "), std::nullopt) << table.texts[i];
    }
    EXPECT_EQ(toString(static_cast<Enum>(table.texts.size())), table.fallback);
    EXPECT_EQ(toString(static_cast<Enum>(-1)), table.fallback);
    EXPECT_EQ(table.parse(""), std::nullopt);
}

TEST(TemplateTexts, AnswerShapesReadAndWriteTheirTexts) {
    expectTexts<AnswerShape>(
        {{"plain", "list", "labels", "score", "rubric", "flags", "qa", "json", "moments"},
         "plain",
         parseAnswerShape});
}

TEST(TemplateTexts, ArtifactKindsReadAndWriteTheirTexts) {
    expectTexts<ArtifactKind>(
        {{"summary", "super_summary", "action_items", "topics", "entities", "categorise", "tags", "red_flags",
          "translation", "qa", "score", "custom", "realtime"},
         "custom",
         parseArtifactKind});
    EXPECT_EQ(parseArtifactKind("super-summary"), std::nullopt);
}

TEST(TemplateTexts, LanguagePoliciesReadAndWriteTheirTexts) {
    expectTexts<LanguagePolicy>({{"as_spoken", "interface", "fixed"}, "as_spoken", parseLanguagePolicy});
    EXPECT_EQ(toString(static_cast<LanguagePolicy>(7)), "as_spoken");
}

TEST(TemplateTexts, RealtimeModesReadAndWriteTheirTexts) {
    expectTexts<RealtimeMode>(
        {{"subtitles", "prompt", "translate", "knowledge"}, "subtitles", parseRealtimeMode});
}

TEST(TemplateTexts, TurnPoliciesReadAndWriteTheirTexts) {
    expectTexts<TurnPolicy>({{"provider", "silence", "manual"}, "provider", parseTurnPolicy});
}

TEST(TemplateQuestions, RealtimeTemplatesWantAModelOnlyWithABody) {
    struct Row {
        ArtifactKind kind;
        std::string body;
        bool wantsModel;
        RealtimeMode mode;
    };
    const std::vector<Row> rows = {
        {ArtifactKind::realtime, "", false, RealtimeMode::subtitles},
        {ArtifactKind::realtime, "Suggest a reply to {{reply}}", true, RealtimeMode::prompt},
        {ArtifactKind::realtime, " ", true, RealtimeMode::prompt},
        {ArtifactKind::summary, "", true, RealtimeMode::subtitles},
        {ArtifactKind::custom, "x", true, RealtimeMode::prompt},
    };
    for (const auto& row : rows) {
        PromptTemplate prompt;
        prompt.kind = row.kind;
        prompt.body = row.body;
        EXPECT_EQ(wantsAModel(prompt), row.wantsModel) << toString(row.kind) << " '" << row.body << "'";
        EXPECT_EQ(modeFor(prompt), row.mode) << toString(row.kind) << " '" << row.body << "'";
    }
}

TEST(TemplateQuestions, AsksAQuestionOnlyThroughAClosedPlaceholderNamedQuestion) {
    struct Row {
        std::string body;
        bool asks;
    };
    const std::vector<Row> rows = {
        {"", false},
        {"Answer {{question}}", true},
        {"Answer {{  question\t}} now", true},
        {"Answer {{ question", false},
        {"{{questions}}", false},
        {"{{ Question }}", false},
        {"{{\nquestion}}", false},
        {"{{transcript}} then {{question}}", true},
        {"{{transcript {{question}}", false},
        {"}} {{question}}", true},
        {"{{}}question}}", false},
        {"{{{question}}", false},
    };
    for (const auto& row : rows) {
        PromptTemplate prompt;
        prompt.body = row.body;
        EXPECT_EQ(asksAQuestion(prompt), row.asks) << '"' << row.body << '"';
    }
}

TEST(TemplateQuestions, NamesTheInstructionEntryOfEachShape) {
    struct Row {
        AnswerShape shape;
        std::string code;
    };
    const std::vector<Row> rows = {
        {AnswerShape::plain, "shape-plain"},   {AnswerShape::list, "shape-list"},
        {AnswerShape::labels, "shape-labels"}, {AnswerShape::score, "shape-score"},
        {AnswerShape::rubric, "shape-rubric"}, {AnswerShape::flags, "shape-flags"},
        {AnswerShape::qa, "shape-qa"},         {AnswerShape::json, "shape-json"},
        {AnswerShape::moments, "shape-plain"}, {static_cast<AnswerShape>(42), "shape-plain"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(instructionCode(row.shape), row.code) << static_cast<int>(row.shape);
    }
}

TEST(TemplateQuestions, OffersTheFifteenPlaceholderNamesInOrder) {
    const std::vector<std::string> names = knownPlaceholders();
    ASSERT_EQ(names.size(), 15U);
    EXPECT_EQ(names.front(), "transcript");
    EXPECT_EQ(names[11], "question");
    EXPECT_EQ(names[12], "artifact:<kind>");
    EXPECT_EQ(names.back(), "conversation");
}

TEST(TemplateDefaults, AFreshTemplateIsAnEnabledPlainCustomFirstEdition) {
    const PromptTemplate prompt;
    EXPECT_EQ(prompt.kind, ArtifactKind::custom);
    EXPECT_EQ(prompt.shape, AnswerShape::plain);
    EXPECT_EQ(prompt.languagePolicy, LanguagePolicy::interface);
    EXPECT_EQ(prompt.version, 1);
    EXPECT_TRUE(prompt.enabled);
}

TEST(ShippedTemplates, SkipsElementsThatDoNotReadAndNumbersTheRestWithoutGaps) {
    const Json list = Json::parse(R"([
        {"code": "summary", "kind": "summary", "shape": "plain", "name": "Summary", "body": "b"},
        {"code": "bad-kind", "kind": "Summary", "shape": "plain"},
        {"code": "no-shape", "kind": "summary"},
        {"kind": "summary", "shape": "plain"},
        "not an object",
        {"code": "rt", "kind": "realtime", "shape": "plain", "languagePolicy": "fixed", "language": "de",
         "instructions": ["one", 2, "two"], "realtimeMode": "translate", "realtimeNear": true,
         "recogniser": "asr-1", "turnPolicy": "silence", "model": "llm-1", "enabled": false},
        {"code": "odd", "kind": "qa", "shape": "qa", "languagePolicy": "as-spoken", "instructions": "one",
         "realtimeMode": "Prompt", "turnPolicy": 3, "realtimeNear": "yes"}
    ])");
    const std::vector<PromptTemplate> prompts = promptTemplatesFrom(list);
    ASSERT_EQ(prompts.size(), 3U);

    EXPECT_EQ(prompts[0].code, "summary");
    EXPECT_EQ(prompts[0].position, 0);
    EXPECT_TRUE(prompts[0].builtIn);
    EXPECT_TRUE(prompts[0].enabled);
    EXPECT_EQ(prompts[0].languagePolicy, LanguagePolicy::interface);

    EXPECT_EQ(prompts[1].code, "rt");
    EXPECT_EQ(prompts[1].position, 1);
    EXPECT_EQ(prompts[1].kind, ArtifactKind::realtime);
    EXPECT_EQ(prompts[1].languagePolicy, LanguagePolicy::fixed);
    EXPECT_EQ(prompts[1].language, "de");
    EXPECT_EQ(prompts[1].instructions, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(prompts[1].realtimeMode, RealtimeMode::translate);
    EXPECT_TRUE(prompts[1].realtimeNear);
    EXPECT_EQ(prompts[1].asrProviderId, "asr-1");
    EXPECT_EQ(prompts[1].turnPolicy, TurnPolicy::silence);
    EXPECT_EQ(prompts[1].providerId, "llm-1");
    EXPECT_FALSE(prompts[1].enabled);

    EXPECT_EQ(prompts[2].position, 2);
    EXPECT_EQ(prompts[2].languagePolicy, LanguagePolicy::interface);
    EXPECT_TRUE(prompts[2].instructions.empty());
    EXPECT_EQ(prompts[2].realtimeMode, RealtimeMode::subtitles);
    EXPECT_EQ(prompts[2].turnPolicy, TurnPolicy::provider);
    EXPECT_FALSE(prompts[2].realtimeNear);
}

constexpr const char* kContentLanguages[] = {"bg", "cs", "da", "de", "el", "en", "es", "et", "fi", "fr",
                                             "hr", "hu", "id", "it", "lt", "lv", "nb", "nl", "pl", "pt",
                                             "ro", "ru", "sk", "sl", "sr", "sr_Latn", "sv", "tr", "uk", "vi"};

// Every language ships the same fifteen templates, with their kinds, shapes and live settings.
TEST(ShippedTemplates, EveryLanguageShipsTheWholeSet) {
    struct Row {
        const char* code;
        ArtifactKind kind;
        AnswerShape shape;
    };
    const Row expected[] = {
        {"summary", ArtifactKind::summary, AnswerShape::plain},
        {"super-summary", ArtifactKind::superSummary, AnswerShape::plain},
        {"action-items", ArtifactKind::actionItems, AnswerShape::list},
        {"topics", ArtifactKind::topics, AnswerShape::list},
        {"entities", ArtifactKind::entities, AnswerShape::json},
        {"categorise", ArtifactKind::categorise, AnswerShape::labels},
        {"tags", ArtifactKind::tags, AnswerShape::labels},
        {"red-flags", ArtifactKind::redFlags, AnswerShape::flags},
        {"qa", ArtifactKind::qa, AnswerShape::qa},
        {"sales-quality", ArtifactKind::score, AnswerShape::rubric},
        {"support-quality", ArtifactKind::score, AnswerShape::rubric},
        {"rt-subtitles", ArtifactKind::realtime, AnswerShape::plain},
        {"rt-translate", ArtifactKind::realtime, AnswerShape::plain},
        {"rt-objections", ArtifactKind::realtime, AnswerShape::plain},
        {"rt-interview", ArtifactKind::realtime, AnswerShape::plain},
    };
    for (const char* language : kContentLanguages) {
        const std::vector<PromptTemplate> prompts = shippedTemplates(language);
        ASSERT_EQ(prompts.size(), std::size(expected)) << language;
        for (std::size_t i = 0; i < prompts.size(); ++i) {
            EXPECT_EQ(prompts[i].code, expected[i].code) << language;
            EXPECT_EQ(prompts[i].kind, expected[i].kind) << language << " " << expected[i].code;
            EXPECT_EQ(prompts[i].shape, expected[i].shape) << language << " " << expected[i].code;
            EXPECT_EQ(prompts[i].position, static_cast<std::int32_t>(i)) << language;
            EXPECT_FALSE(prompts[i].name.empty()) << language << " " << expected[i].code;
        }
        const PromptTemplate& subtitles = prompts[11];
        EXPECT_EQ(subtitles.realtimeMode, RealtimeMode::subtitles) << language;
        EXPECT_TRUE(subtitles.realtimeNear) << language;
        EXPECT_TRUE(subtitles.system.empty() && subtitles.body.empty()) << language;
        const PromptTemplate& translate = prompts[12];
        EXPECT_EQ(translate.realtimeMode, RealtimeMode::translate) << language;
        EXPECT_FALSE(translate.realtimeNear) << language;
        EXPECT_EQ(translate.languagePolicy, LanguagePolicy::interface) << language;
        for (const PromptTemplate& helper : {prompts[13], prompts[14]}) {
            EXPECT_EQ(helper.realtimeMode, RealtimeMode::prompt) << language;
            EXPECT_TRUE(helper.realtimeNear) << language;
            EXPECT_FALSE(helper.body.empty()) << language;
        }
        for (std::size_t i = 11; i < prompts.size(); ++i) {
            EXPECT_EQ(prompts[i].turnPolicy, TurnPolicy::provider) << language;
        }
    }
}

std::vector<std::string> placeholderNames(const std::string& body) {
    std::vector<std::string> names;
    scanPlaceholders(
        body, [](std::string_view) {}, [&names](std::string_view name) { names.emplace_back(name); });
    return names;
}

// The shipped bodies carry the conversation, the dictionaries and the question the same way in
// every language, so each template sends the model what its words speak of.
TEST(ShippedTemplates, EveryLanguageFillsTheSamePlaceholders) {
    const std::vector<std::vector<std::string>> expected = {
        {"transcript"}, {"transcript"}, {"transcript"}, {"transcript"}, {"transcript"},
        {"categories", "transcript"}, {"tags", "transcript"}, {"red_flags", "transcript"},
        {"question", "transcript"}, {"transcript"}, {"transcript"}, {}, {"reply"},
        {"conversation", "reply"}, {"conversation", "reply"},
    };
    PromptContext context;
    context.transcript = "[0 ms] Operator: Hallo";
    context.reply = "Zu teuer.";
    for (const char* language : kContentLanguages) {
        const std::vector<PromptTemplate> prompts = shippedTemplates(language);
        ASSERT_EQ(prompts.size(), expected.size()) << language;
        for (std::size_t i = 0; i < prompts.size(); ++i) {
            SCOPED_TRACE(std::string(language) + " " + prompts[i].code);
            EXPECT_EQ(placeholderNames(prompts[i].body), expected[i]);
            EXPECT_EQ(asksAQuestion(prompts[i]), prompts[i].code == "qa");
            const RenderedPrompt rendered = renderPrompt(prompts[i], context, language);
            EXPECT_TRUE(rendered.notPlaceholders.empty());
            ASSERT_FALSE(rendered.messages.empty());
            const std::string& user = rendered.messages.back().text;
            EXPECT_EQ(user.find("{{"), std::string::npos);
            if (!expected[i].empty()) {
                const bool live = prompts[i].kind == ArtifactKind::realtime;
                EXPECT_NE(user.find(live ? context.reply : context.transcript), std::string::npos);
            }
        }
    }
}

// The English dictionary holds the built-in instructions word for word; every language holds every
// instruction code, and the sentences that name a language have the place for its name.
TEST(ShippedTemplates, EveryDictionaryHoldsTheInstructionsRenderingLooksUp) {
    const std::vector<std::pair<std::string, AnswerShape>> shapes = {
        {"shape-plain", AnswerShape::plain},   {"shape-list", AnswerShape::list},
        {"shape-labels", AnswerShape::labels}, {"shape-score", AnswerShape::score},
        {"shape-rubric", AnswerShape::rubric}, {"shape-flags", AnswerShape::flags},
        {"shape-qa", AnswerShape::qa},         {"shape-json", AnswerShape::json}};
    std::vector<TaxonomyEntry> english;
    for (const TaxonomyEntry& entry : starterTaxonomy("en")) {
        if (entry.kind == TaxonomyKind::instruction) {
            english.push_back(entry);
        }
    }
    ASSERT_EQ(english.size(), 11U);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        EXPECT_EQ(english[i].code, shapes[i].first);
        EXPECT_EQ(english[i].description, shapeInstruction(shapes[i].second)) << shapes[i].first;
    }
    // Over the English dictionary a prompt reads as over none at all.
    PromptContext withDictionary;
    withDictionary.language = "de";
    withDictionary.instructions = english;
    PromptContext without;
    without.language = "de";
    for (const PromptTemplate& prompt : shippedTemplates("en")) {
        for (const char* interfaceLanguage : {"", "fr"}) {
            EXPECT_EQ(renderPrompt(prompt, withDictionary, interfaceLanguage),
                      renderPrompt(prompt, without, interfaceLanguage))
                << prompt.code;
        }
        PromptTemplate spoken = prompt;
        spoken.languagePolicy = LanguagePolicy::asSpoken;
        EXPECT_EQ(renderPrompt(spoken, withDictionary, ""), renderPrompt(spoken, without, "")) << prompt.code;
        withDictionary.language.clear();
        without.language.clear();
        EXPECT_EQ(renderPrompt(spoken, withDictionary, ""), renderPrompt(spoken, without, "")) << prompt.code;
        withDictionary.language = without.language = "de";
    }

    for (const char* language : kContentLanguages) {
        std::vector<std::string> codes;
        for (const TaxonomyEntry& entry : starterTaxonomy(language)) {
            if (entry.kind != TaxonomyKind::instruction) {
                continue;
            }
            codes.push_back(entry.code);
            EXPECT_FALSE(entry.description.empty()) << language << " " << entry.code;
            const bool named = entry.code == "language-named" || entry.code == "language-as-spoken-named";
            EXPECT_EQ(entry.description.find("{language}") != std::string::npos, named) << language << " " << entry.code;
        }
        std::vector<std::string> englishCodes;
        for (const TaxonomyEntry& entry : english) {
            englishCodes.push_back(entry.code);
        }
        EXPECT_EQ(codes, englishCodes) << language;
    }
}

TEST(ShippedTemplates, ReadNothingFromWhatIsNotAList) {
    EXPECT_TRUE(promptTemplatesFrom(Json::object()).empty());
    EXPECT_TRUE(promptTemplatesFrom(Json()).empty());
}

TEST(ShippedTemplates, PicksOneByItsExactCode) {
    for (const PromptTemplate& prompt : shippedTemplates("en")) {
        const std::optional<PromptTemplate> picked = shippedTemplate(prompt.code, "en");
        ASSERT_TRUE(picked.has_value()) << prompt.code;
        EXPECT_EQ(picked->position, prompt.position) << prompt.code;
    }
    EXPECT_EQ(shippedTemplate("no-such-template", "en"), std::nullopt);
}

TEST(ShippedTemplates, TheWordsTellTheLanguageATemplateWasSeededIn) {
    const std::optional<PromptTemplate> german = shippedTemplate("summary", "de");
    ASSERT_TRUE(german.has_value());
    PromptTemplate edited = *german;
    edited.body += " Kurz.";
    PromptTemplate renamed = *german;
    renamed.name = "Mine";
    PromptTemplate unshipped = *german;
    unshipped.code = "no-such-template";
    struct Case {
        const char* what;
        PromptTemplate prompt;
        std::string_view first;
        std::optional<std::string> language;
    };
    const Case cases[] = {
        {"seeded in German, asked in Russian", *german, "ru", "de"},
        {"seeded in German, asked in German", *german, "de", "de"},
        {"a name of its own keeps the words", renamed, "ru", "de"},
        {"words a person changed", edited, "ru", std::nullopt},
        {"a code nothing ships", unshipped, "ru", std::nullopt},
        {"no code", PromptTemplate{}, "ru", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shippedLanguageOf(c.prompt, c.first), c.language) << c.what;
    }
    for (const TaxonomyEntry& entry : starterTaxonomy("de")) {
        TaxonomyEntry changed = entry;
        changed.title += " (mine)";
        const std::optional<std::string> found = shippedLanguageOf(entry, "ru");
        ASSERT_TRUE(found.has_value()) << entry.code;
        // German, or a language tried before it that ships the very same words.
        const std::vector<TaxonomyEntry> there = starterTaxonomy(*found);
        const auto same = std::find_if(there.begin(), there.end(), [&entry](const TaxonomyEntry& each) {
            return each.kind == entry.kind && each.code == entry.code;
        });
        ASSERT_NE(same, there.end()) << entry.code;
        EXPECT_EQ(same->title, entry.title) << entry.code;
        EXPECT_EQ(same->description, entry.description) << entry.code;
        EXPECT_EQ(shippedLanguageOf(changed, "ru"), std::nullopt) << entry.code;
    }
}

}  // namespace
}  // namespace tovalin::core
