#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tovalin/core/foundation/time_texts.h"

namespace tovalin::core {

// The shape an answer must come in.
enum class AnswerShape : std::int32_t {
    plain = 0,
    list = 1,
    labels = 2,
    score = 3,
    rubric = 4,
    flags = 5,
    qa = 6,
    json = 7,
    moments = 8,
};

// Which kind of artifact an answer becomes.
enum class ArtifactKind : std::int32_t {
    summary = 0,
    superSummary = 1,
    actionItems = 2,
    topics = 3,
    entities = 4,
    categorise = 5,
    tags = 6,
    redFlags = 7,
    translation = 8,
    qa = 9,
    score = 10,
    custom = 11,
    realtime = 12,
};

// Which language an answer is written in.
enum class LanguagePolicy : std::int32_t {
    asSpoken = 0,
    interface = 1,
    fixed = 2,
};

// What the live prompter does with a template.
enum class RealtimeMode : std::int32_t {
    subtitles = 0,
    prompt = 1,
    translate = 2,
    knowledge = 3,
};

// How live speech is cut into turns.
enum class TurnPolicy : std::int32_t {
    provider = 0,
    silence = 1,
    manual = 2,
};

// Outside the tables: "plain", "custom", "as_spoken", "subtitles", "provider".
std::string_view toString(AnswerShape shape);
std::string_view toString(ArtifactKind kind);
std::string_view toString(LanguagePolicy policy);
std::string_view toString(RealtimeMode mode);
std::string_view toString(TurnPolicy policy);
std::optional<AnswerShape> parseAnswerShape(std::string_view text);
std::optional<ArtifactKind> parseArtifactKind(std::string_view text);
std::optional<LanguagePolicy> parseLanguagePolicy(std::string_view text);
std::optional<RealtimeMode> parseRealtimeMode(std::string_view text);
std::optional<TurnPolicy> parseTurnPolicy(std::string_view text);

// What a language model is asked about a conversation, and what its answer becomes.
struct PromptTemplate {
    std::string id;    // empty until the store gives it one
    std::string code;  // by which shipped templates are recognised
    std::string name;
    ArtifactKind kind = ArtifactKind::custom;
    AnswerShape shape = AnswerShape::plain;
    std::string system;  // used literally
    std::string body;    // with placeholders
    LanguagePolicy languagePolicy = LanguagePolicy::interface;
    std::string language;  // used when the policy is fixed
    std::vector<std::pair<std::string, std::string>> params;
    std::string providerId;                 // empty: the default language model
    std::vector<std::string> instructions;  // codes of instruction entries
    RealtimeMode realtimeMode = RealtimeMode::subtitles;
    bool realtimeNear = false;
    std::string asrProviderId;  // empty: the default streaming recogniser
    TurnPolicy turnPolicy = TurnPolicy::provider;
    bool builtIn = false;
    bool enabled = true;
    std::int32_t position = 0;
    std::int32_t version = 1;
    WallTime createdAt;
    WallTime updatedAt;

    friend bool operator==(const PromptTemplate&, const PromptTemplate&) = default;
};

// Every kind wants a model; a realtime template only when it has a body to send.
bool wantsAModel(const PromptTemplate& prompt);
// prompt when the body is not empty, subtitles when it is.
RealtimeMode modeFor(const PromptTemplate& prompt);
// Whether a closed placeholder of the body is named "question".
bool asksAQuestion(const PromptTemplate& prompt);
// The code of the instruction entry that explains the shape.
std::string instructionCode(AnswerShape shape);
// The placeholder names a body may use, "artifact:<kind>" standing for each kind.
std::vector<std::string> knownPlaceholders();

// The starter templates of the content language (English when it has none), numbered in list order;
// elements that do not read are skipped.
std::vector<PromptTemplate> shippedTemplates(std::string_view language);
// The first shipped template with exactly this code.
std::optional<PromptTemplate> shippedTemplate(std::string_view code, std::string_view language);
// The language whose shipped template of the same code has these system and body words, `first` tried
// before the others; none when no language's has them (a person changed them, or it is not shipped).
std::optional<std::string> shippedLanguageOf(const PromptTemplate& prompt, std::string_view first);

}  // namespace tovalin::core
