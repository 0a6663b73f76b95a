#include "tovalin/core/processing/prompt_render.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_set>
#include <utility>

#include "processing/placeholders.h"
#include "tovalin/core/processing/answer_render.h"

namespace tovalin::core {
namespace {

struct LanguageRow {
    std::string_view code;
    std::string_view name;
};

constexpr std::array<LanguageRow, 36> kLanguageNames{{
    {"en", "English"},
    {"ru", "Russian"},
    {"de", "German"},
    {"fr", "French"},
    {"es", "Spanish"},
    {"it", "Italian"},
    {"pt", "Portuguese"},
    {"nl", "Dutch"},
    {"sv", "Swedish"},
    {"da", "Danish"},
    {"nb", "Norwegian"},
    {"fi", "Finnish"},
    {"pl", "Polish"},
    {"cs", "Czech"},
    {"sk", "Slovak"},
    {"hu", "Hungarian"},
    {"ro", "Romanian"},
    {"bg", "Bulgarian"},
    {"hr", "Croatian"},
    {"sl", "Slovenian"},
    {"et", "Estonian"},
    {"lv", "Latvian"},
    {"lt", "Lithuanian"},
    {"el", "Greek"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"id", "Indonesian"},
    {"vi", "Vietnamese"},
    {"sr", "Serbian written in Cyrillic"},
    {"sr_Latn", "Serbian written in the Latin alphabet"},
    {"zh", "Chinese"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"ar", "Arabic"},
    {"he", "Hebrew"},
    {"hi", "Hindi"},
}};

constexpr std::string_view kArtifactPrefix = "artifact:";

// The instruction entry with exactly this code; its description, even an empty one, replaces the
// built-in sentence.
const TaxonomyEntry* instructionEntry(const std::vector<TaxonomyEntry>& instructions, std::string_view code) {
    const auto found = std::find_if(instructions.begin(), instructions.end(),
                                    [code](const TaxonomyEntry& entry) { return entry.code == code; });
    return found == instructions.end() ? nullptr : &*found;
}

std::string entryOr(const std::vector<TaxonomyEntry>& instructions, std::string_view code,
                    std::string_view fallback) {
    const TaxonomyEntry* entry = instructionEntry(instructions, code);
    return entry != nullptr ? entry->description : std::string{fallback};
}

// Every "{language}", the search going on after the inserted text, so a value that itself holds
// "{language}" is not expanded again.
std::string withLanguage(std::string text, std::string_view value) {
    constexpr std::string_view kMark = "{language}";
    for (std::size_t at = text.find(kMark); at != std::string::npos;
         at = text.find(kMark, at + value.size())) {
        text.replace(at, kMark.size(), value);
    }
    return text;
}

std::string policyLanguage(const PromptTemplate& prompt, std::string_view interfaceLanguage) {
    switch (prompt.languagePolicy) {
        case LanguagePolicy::fixed:
            return prompt.language;
        case LanguagePolicy::interface:
            return std::string{interfaceLanguage};
        case LanguagePolicy::asSpoken:
            break;
    }
    return {};
}

std::string languageInstruction(const PromptTemplate& prompt, const PromptContext& context,
                                std::string_view interfaceLanguage) {
    const std::string language = policyLanguage(prompt, interfaceLanguage);
    if (!language.empty()) {
        return withLanguage(entryOr(context.instructions, "language-named",
                                    "Write your answer in this language: {language}."),
                            languageName(language));
    }
    if (!context.language.empty()) {
        return withLanguage(
            entryOr(context.instructions, "language-as-spoken-named",
                    "Write your answer in the same language the conversation was in, which is "
                    "{language}."),
            languageName(context.language));
    }
    return entryOr(context.instructions, "language-as-spoken",
                   "Write your answer in the same language the conversation was in.");
}

// The value of a placeholder, or nothing for a name that is not one.
std::optional<std::string> placeholderValue(std::string_view name, const PromptTemplate& prompt,
                                            const PromptContext& context,
                                            std::string_view interfaceLanguage) {
    const std::pair<std::string_view, const std::string*> fields[] = {
        {"transcript", &context.transcript},
        {"transcript.near", &context.transcriptNear},
        {"transcript.far", &context.transcriptFar},
        {"direction", &context.direction},
        {"party", &context.party},
        {"account", &context.account},
        {"reply", &context.reply},
        {"conversation", &context.conversation},
        {"question", &context.question},
    };
    for (const auto& [fieldName, value] : fields) {
        if (name == fieldName) {
            return *value;
        }
    }
    if (name == "duration") {
        return atText(context.durationMs);
    }
    if (name == "language") {
        return std::string{languageName(answerLanguage(prompt, context, interfaceLanguage))};
    }
    if (name == "categories") {
        return renderDictionary(context.categories);
    }
    if (name == "tags") {
        return renderDictionary(context.tags);
    }
    if (name == "red_flags") {
        return renderDictionary(context.redFlags);
    }
    if (name.starts_with(kArtifactPrefix)) {
        const std::string_view kind = name.substr(kArtifactPrefix.size());
        if (parseArtifactKind(kind)) {
            const auto found = context.artifacts.find(std::string{kind});
            return found == context.artifacts.end() ? std::string{} : found->second;
        }
    }
    return std::nullopt;
}

// Names in the order first met, each once. The set keeps a template of many distinct names linear;
// its views point into the template's body, which outlives the rendering.
class NamesOnce {
public:
    explicit NamesOnce(std::vector<std::string>& names) : names_(names) {}

    void add(std::string_view name) {
        if (seen_.insert(name).second) {
            names_.emplace_back(name);
        }
    }

private:
    std::vector<std::string>& names_;
    std::unordered_set<std::string_view> seen_;
};

void addPiece(std::string& system, const std::string& piece) {
    if (piece.empty()) {
        return;
    }
    if (!system.empty()) {
        system += "\n\n";
    }
    system += piece;
}

}  // namespace

RenderedPrompt renderPrompt(const PromptTemplate& prompt, const PromptContext& context,
                            std::string_view interfaceLanguage) {
    RenderedPrompt rendered;
    NamesOnce unknown(rendered.notPlaceholders);
    NamesOnce empty(rendered.emptyNames);
    std::string user;
    user.reserve(prompt.body.size() + context.foldedAnswers.size());
    // Values are appended and never scanned again: a transcript or an earlier answer that holds
    // braces is sent as it stands.
    scanPlaceholders(
        prompt.body, [&user](std::string_view text) { user += text; },
        [&](std::string_view name) {
            const std::optional<std::string> value =
                placeholderValue(name, prompt, context, interfaceLanguage);
            if (!value) {
                unknown.add(name);
                return;
            }
            if (value->empty()) {
                empty.add(name);
            }
            user += *value;
        });
    if (!rendered.notPlaceholders.empty()) {
        return rendered;
    }
    user += context.foldedAnswers;

    std::string system = prompt.system;
    addPiece(system, languageInstruction(prompt, context, interfaceLanguage));
    if (const TaxonomyEntry* entry = instructionEntry(context.instructions, instructionCode(prompt.shape))) {
        addPiece(system, entry->description);
    } else {
        addPiece(system, shapeInstruction(prompt.shape));
    }
    for (const std::string& code : prompt.instructions) {
        if (const TaxonomyEntry* entry = instructionEntry(context.instructions, code)) {
            addPiece(system, withLanguage(entry->description, context.language));
        }
    }
    if (!system.empty()) {
        rendered.messages.push_back({LlmRole::system, std::move(system)});
    }
    rendered.messages.push_back({LlmRole::user, std::move(user)});
    return rendered;
}

std::string renderDictionary(const std::vector<TaxonomyEntry>& entries) {
    std::string text;
    for (const TaxonomyEntry& entry : entries) {
        if (entry.retiredAt) {
            continue;
        }
        text += entry.code;
        if (!entry.title.empty()) {
            text += " — ";
            text += entry.title;
        }
        if (!entry.description.empty()) {
            text += ": ";
            text += entry.description;
        }
        text += '\n';
    }
    return text;
}

std::string shapeInstruction(AnswerShape shape) {
    switch (shape) {
        case AnswerShape::plain:
            return "Answer in plain prose. Do not use JSON, lists or headings.";
        case AnswerShape::list:
            return R"shape(Answer with JSON only, of exactly this shape:
{"items": [{"text": "what is to be done", "owner": "who, or empty", "due": "when, or empty"}]}
Use an empty array when there is nothing to list. Do not write anything outside the JSON.)shape";
        case AnswerShape::labels:
            return R"shape(Answer with JSON only, of exactly this shape:
{"labels": [{"code": "a code from the list you were given", "confidence": 0.0}]}
Use only codes from the list. Use an empty array when none of them fits. Do not
invent a code, and do not write anything outside the JSON.)shape";
        case AnswerShape::score:
            return R"shape(Answer with JSON only, of exactly this shape:
{"score": 3, "rationale": "why that number and not one higher",
 "evidence": [{"at_ms": 0, "quote": "the words you based it on"}]}
The score is a whole number from 1 to 5. Do not write anything outside the JSON.)shape";
        case AnswerShape::rubric:
            return R"shape(Answer with JSON only, of exactly this shape:
{"overall": 3, "rationale": "why that number and not one higher",
 "criteria": [{"name": "the criterion as it was given to you",
               "verdict": "pass" or "weak" or "fail" or "n/a",
               "note": "one sentence"}]}
Judge every criterion you were given and no others. The overall score is a whole
number from 1 to 5. Do not write anything outside the JSON.)shape";
        case AnswerShape::flags:
            return R"shape(Answer with JSON only, of exactly this shape:
{"flags": [{"code": "a code from the list you were given",
            "severity": "low" or "medium" or "high",
            "evidence": "the words you based it on",
            "at_ms": 0}]}
Use only codes from the list, and raise each one at most once. Use an empty
array when nothing applies. Do not write anything outside the JSON.)shape";
        case AnswerShape::qa:
            return R"shape(Answer with JSON only, of exactly this shape:
{"answer": "your answer, or say plainly that the conversation does not say",
 "citations": [{"at_ms": 0, "quote": "the words your answer rests on"}]}
Do not answer from anything but the conversation. Do not write anything outside
the JSON.)shape";
        case AnswerShape::json:
            return "Answer with JSON only, in the shape asked for above. Do not write anything outside the "
                   "JSON.";
        case AnswerShape::moments:
            break;
    }
    return {};
}

std::string_view languageName(std::string_view code) {
    for (const LanguageRow& row : kLanguageNames) {
        if (row.code == code) {
            return row.name;
        }
    }
    return code;
}

std::string answerLanguage(const PromptTemplate& prompt, const PromptContext& context,
                           std::string_view interfaceLanguage) {
    std::string language = policyLanguage(prompt, interfaceLanguage);
    return language.empty() ? context.language : language;
}

}  // namespace tovalin::core
