#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/processing/llm_provider.h"
#include "tovalin/core/processing/prompt_template.h"
#include "tovalin/core/processing/taxonomy_entry.h"

namespace tovalin::core {

// What a template is rendered over: one conversation, its facts and the dictionaries.
struct PromptContext {
    std::string transcript;      // the whole conversation as turns
    std::string transcriptNear;  // our side's turns
    std::string transcriptFar;   // the other party's turns
    std::int64_t durationMs = 0;
    std::string direction;  // "incoming" or "outgoing"
    std::string party;
    std::string account;
    std::string language;  // the code the conversation was spoken in
    std::string reply;
    std::string conversation;
    std::vector<TaxonomyEntry> categories;
    std::vector<TaxonomyEntry> tags;
    std::vector<TaxonomyEntry> redFlags;
    std::vector<TaxonomyEntry> instructions;       // looked up by code
    std::map<std::string, std::string> artifacts;  // an ArtifactKind text to an earlier artifact's content
    std::string question;
    // Partial answers being folded into one. A model wrote them, so they follow the body as they stand
    // and are never read for placeholders: an answer quoting "{{x}}" is sent as written.
    std::string foldedAnswers;
};

struct RenderedPrompt {
    // The system message when there is a system text, then the user message; none when
    // notPlaceholders is not empty.
    std::vector<LlmMessage> messages;
    std::vector<std::string> notPlaceholders;  // each once, in the order first met
    std::vector<std::string> emptyNames;       // placeholders whose value was empty, each once

    friend bool operator==(const RenderedPrompt&, const RenderedPrompt&) = default;
};

// The template's system text with the language, shape and template instructions, and its body with
// every placeholder filled. Reads no store; safe on any thread.
RenderedPrompt renderPrompt(const PromptTemplate& prompt, const PromptContext& context,
                            std::string_view interfaceLanguage);
// One line per entry in use: code, then " — " and the title, then ": " and the description.
std::string renderDictionary(const std::vector<TaxonomyEntry>& entries);
// The built-in instruction of a shape; empty for moments.
std::string shapeInstruction(AnswerShape shape);
// The English name of a language code, or the code itself.
std::string_view languageName(std::string_view code);
// The code of the language the answer is to be written in.
std::string answerLanguage(const PromptTemplate& prompt, const PromptContext& context,
                           std::string_view interfaceLanguage);

}  // namespace tovalin::core
