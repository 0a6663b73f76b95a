#include "tovalin/core/processing/prompt_template.h"

#include <array>

#include "foundation/enum_fallback.h"
#include "foundation/enum_texts.h"
#include "processing/placeholders.h"
#include "processing/template_reader.h"
#include "tovalin/core/settings/starter_content.h"

namespace tovalin::core {
namespace {

using Json = nlohmann::json;

constexpr std::array<std::string_view, 9> kShapeTexts{"plain", "list", "labels", "score",  "rubric",
                                                      "flags", "qa",   "json",   "moments"};
constexpr std::array<std::string_view, 13> kKindTexts{
    "summary",   "super_summary", "action_items", "topics", "entities", "categorise", "tags",
    "red_flags", "translation",   "qa",           "score",  "custom",   "realtime"};
constexpr std::array<std::string_view, 3> kPolicyTexts{"as_spoken", "interface", "fixed"};
constexpr std::array<std::string_view, 4> kModeTexts{"subtitles", "prompt", "translate", "knowledge"};
constexpr std::array<std::string_view, 3> kTurnTexts{"provider", "silence", "manual"};

std::string textMember(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string{};
}

bool flagMember(const Json& object, const char* name, bool fallback) {
    const auto found = object.find(name);
    return found != object.end() && found->is_boolean() ? found->get<bool>() : fallback;
}

}  // namespace

std::string_view toString(AnswerShape shape) {
    return enum_texts::textOr(shape, kShapeTexts, 0);
}

std::string_view toString(ArtifactKind kind) {
    return enum_texts::textOr(kind, kKindTexts, 11);
}

std::string_view toString(LanguagePolicy policy) {
    return enum_texts::textOr(policy, kPolicyTexts, 0);
}

std::string_view toString(RealtimeMode mode) {
    return enum_texts::textOr(mode, kModeTexts, 0);
}

std::string_view toString(TurnPolicy policy) {
    return enum_texts::textOr(policy, kTurnTexts, 0);
}

std::optional<AnswerShape> parseAnswerShape(std::string_view text) {
    return enum_texts::valueOf<AnswerShape>(text, kShapeTexts);
}

std::optional<ArtifactKind> parseArtifactKind(std::string_view text) {
    return enum_texts::valueOf<ArtifactKind>(text, kKindTexts);
}

std::optional<LanguagePolicy> parseLanguagePolicy(std::string_view text) {
    return enum_texts::valueOf<LanguagePolicy>(text, kPolicyTexts);
}

std::optional<RealtimeMode> parseRealtimeMode(std::string_view text) {
    return enum_texts::valueOf<RealtimeMode>(text, kModeTexts);
}

std::optional<TurnPolicy> parseTurnPolicy(std::string_view text) {
    return enum_texts::valueOf<TurnPolicy>(text, kTurnTexts);
}

bool wantsAModel(const PromptTemplate& prompt) {
    // A subtitles-only prompter needs no model.
    return prompt.kind != ArtifactKind::realtime || !prompt.body.empty();
}

RealtimeMode modeFor(const PromptTemplate& prompt) {
    return prompt.body.empty() ? RealtimeMode::subtitles : RealtimeMode::prompt;
}

bool asksAQuestion(const PromptTemplate& prompt) {
    bool asks = false;
    scanPlaceholders(
        prompt.body, [](std::string_view) {},
        [&asks](std::string_view name) { asks = asks || name == "question"; });
    return asks;
}

std::string instructionCode(AnswerShape shape) {
    switch (shape) {
        case AnswerShape::list:
            return "shape-list";
        case AnswerShape::labels:
            return "shape-labels";
        case AnswerShape::score:
            return "shape-score";
        case AnswerShape::rubric:
            return "shape-rubric";
        case AnswerShape::flags:
            return "shape-flags";
        case AnswerShape::qa:
            return "shape-qa";
        case AnswerShape::json:
            return "shape-json";
        case AnswerShape::plain:
        case AnswerShape::moments:
            break;
    }
    return "shape-plain";
}

std::vector<std::string> knownPlaceholders() {
    return {"transcript", "transcript.near", "transcript.far",  "duration",   "direction",
            "party",      "account",         "language",        "categories", "tags",
            "red_flags",  "question",        "artifact:<kind>", "reply",      "conversation"};
}

std::vector<PromptTemplate> promptTemplatesFrom(const Json& list) {
    std::vector<PromptTemplate> prompts;
    if (!list.is_array()) {
        return prompts;
    }
    prompts.reserve(list.size());
    for (const Json& element : list) {
        if (!element.is_object()) {
            continue;
        }
        const auto kind = parseArtifactKind(textMember(element, "kind"));
        const auto shape = parseAnswerShape(textMember(element, "shape"));
        std::string code = textMember(element, "code");
        if (!kind || !shape || code.empty()) {
            continue;
        }
        PromptTemplate prompt;
        prompt.kind = *kind;
        prompt.shape = *shape;
        prompt.code = std::move(code);
        prompt.name = textMember(element, "name");
        prompt.system = textMember(element, "system");
        prompt.body = textMember(element, "body");
        if (const auto policy = parseLanguagePolicy(textMember(element, "languagePolicy"))) {
            prompt.languagePolicy = *policy;
        }
        prompt.language = textMember(element, "language");
        prompt.providerId = textMember(element, "model");
        prompt.enabled = flagMember(element, "enabled", true);
        if (const auto instructions = element.find("instructions");
            instructions != element.end() && instructions->is_array()) {
            for (const Json& entry : *instructions) {
                if (entry.is_string()) {
                    prompt.instructions.push_back(entry.get<std::string>());
                }
            }
        }
        if (const auto mode = parseRealtimeMode(textMember(element, "realtimeMode"))) {
            prompt.realtimeMode = *mode;
        }
        prompt.realtimeNear = flagMember(element, "realtimeNear", false);
        prompt.asrProviderId = textMember(element, "recogniser");
        if (const auto turns = parseTurnPolicy(textMember(element, "turnPolicy"))) {
            prompt.turnPolicy = *turns;
        }
        prompt.builtIn = true;
        prompt.version = 1;
        prompt.position = static_cast<std::int32_t>(prompts.size());
        prompts.push_back(std::move(prompt));
    }
    return prompts;
}

std::vector<PromptTemplate> shippedTemplates(std::string_view language) {
    return promptTemplatesFrom(content::listOf(language, "prompts"));
}

std::optional<PromptTemplate> shippedTemplate(std::string_view code, std::string_view language) {
    for (PromptTemplate& prompt : shippedTemplates(language)) {
        if (prompt.code == code) {
            return std::move(prompt);
        }
    }
    return std::nullopt;
}

std::optional<std::string> shippedLanguageOf(const PromptTemplate& prompt, std::string_view first) {
    if (prompt.code.empty()) {
        return std::nullopt;
    }
    for (std::string& language : content::languages(first)) {
        const std::optional<PromptTemplate> shipped = shippedTemplate(prompt.code, language);
        if (shipped && shipped->system == prompt.system && shipped->body == prompt.body) {
            return std::move(language);
        }
    }
    return std::nullopt;
}

}  // namespace tovalin::core
