#include "tovalin/core/processing/llm_dialect.h"

#include <array>
#include <initializer_list>

#include "foundation/ascii_text.h"
#include "foundation/enum_fallback.h"
#include "foundation/enum_texts.h"

namespace tovalin::core {
namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

constexpr std::array<std::string_view, 3> kJsonAskTexts{"words", "response_format", "prefill"};
constexpr std::array<std::string_view, 3> kThinkingTexts{"as-the-model-likes", "off", "low"};

constexpr std::string_view kAnswerLimitName = "dialect_answer_limit";
constexpr std::string_view kTemperatureName = "dialect_temperature";
constexpr std::string_view kJsonName = "dialect_json";
constexpr std::string_view kThinkingName = "dialect_thinking";

// At most three asks in all: the first and two that carry corrections.
constexpr int kMostAsks = 3;

std::string lowered(std::string_view text) {
    std::string result{text};
    for (char& c : result) {
        c = ascii::lower(c);
    }
    return result;
}

bool mentionsAny(std::string_view text, std::initializer_list<std::string_view> words) {
    for (const std::string_view word : words) {
        if (text.find(word) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

bool mentions(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

const std::string* firstValueOf(const Params& params, std::string_view name) {
    for (const auto& [parameter, value] : params) {
        if (parameter == name) {
            return &value;
        }
    }
    return nullptr;
}

void put(Params& params, const std::pair<std::string, std::string>& pair) {
    for (auto& [name, value] : params) {
        if (name == pair.first) {
            value = pair.second;
            return;
        }
    }
    params.push_back(pair);
}

std::vector<Rule> makeRules() {
    const LlmDialect reasoning{"max_completion_tokens", false, 2.0, JsonAsk::responseFormat, Thinking::asTheModelLikes};
    const LlmDialect openAi{"max_tokens", true, 2.0, JsonAsk::responseFormat, Thinking::asTheModelLikes};
    const LlmDialect thinkingOff{"max_tokens", false, 1.0, JsonAsk::words, Thinking::off};
    const LlmDialect thinkingLow{"max_tokens", false, 1.0, JsonAsk::words, Thinking::low};
    const LlmDialect anthropic{"max_tokens", true, 1.0, JsonAsk::words, Thinking::asTheModelLikes};
    return {
        {"openai", "gpt-5", true, reasoning},
        {"openai", "o1", true, reasoning},
        {"openai", "o3", true, reasoning},
        {"openai", "o4", true, reasoning},
        {"openai", "", true, openAi},
        {"anthropic", "opus-5", false, thinkingOff},
        {"anthropic", "sonnet-5", false, thinkingOff},
        {"anthropic", "fable-5", false, thinkingLow},
        {"anthropic", "", false, anthropic},
    };
}

}  // namespace

std::string_view toString(JsonAsk ask) {
    return enum_texts::textOr(ask, kJsonAskTexts, 0);
}

std::string_view toString(Thinking thinking) {
    return enum_texts::textOr(thinking, kThinkingTexts, 0);
}

JsonAsk parseJsonAsk(std::string_view text, JsonAsk fallback) {
    return enum_texts::valueOf<JsonAsk>(text, kJsonAskTexts).value_or(fallback);
}

Thinking parseThinking(std::string_view text, Thinking fallback) {
    return enum_texts::valueOf<Thinking>(text, kThinkingTexts).value_or(fallback);
}

const std::vector<Rule>& rules() {
    static const std::vector<Rule> table = makeRules();
    return table;
}

bool isDialectName(std::string_view name) {
    return name == kAnswerLimitName || name == kTemperatureName || name == kJsonName || name == kThinkingName;
}

LlmDialect dialectFor(std::string_view vendor, std::string_view model) {
    const std::string name = lowered(model);
    for (const Rule& rule : rules()) {
        if (rule.vendor != vendor) {
            continue;
        }
        const bool matches = rule.fragment.empty() || (rule.prefix ? name.starts_with(rule.fragment)
                                                                   : mentions(name, rule.fragment));
        if (matches) {
            return rule.dialect;
        }
    }
    return LlmDialect{};
}

LlmDialect dialectFor(std::string_view vendor, std::string_view model, const Params& params) {
    LlmDialect dialect = dialectFor(vendor, model);
    if (const std::string* limit = firstValueOf(params, kAnswerLimitName)) {
        dialect.answerLimit = *limit;
    }
    if (const std::string* temperature = firstValueOf(params, kTemperatureName); temperature && !temperature->empty()) {
        dialect.temperature = *temperature == "1" || *temperature == "yes" || *temperature == "true";
    }
    if (const std::string* json = firstValueOf(params, kJsonName)) {
        dialect.json = parseJsonAsk(*json, dialect.json);
    }
    if (const std::string* thinking = firstValueOf(params, kThinkingName)) {
        dialect.thinking = parseThinking(*thinking, dialect.thinking);
    }
    return dialect;
}

Params correctionsFor(std::string_view refusal, const LlmDialect& dialect) {
    Params corrections;
    if (refusal.empty()) {
        return corrections;
    }
    const std::string text = lowered(refusal);

    if (!dialect.answerLimit.empty() && mentions(text, lowered(dialect.answerLimit))) {
        bool named = false;
        for (const std::string_view limit : {"max_completion_tokens", "max_output_tokens", "max_tokens"}) {
            if (limit != dialect.answerLimit && mentions(text, limit)) {
                corrections.emplace_back(kAnswerLimitName, limit);
                named = true;
                break;
            }
        }
        if (!named && mentionsAny(text, {"unsupported", "not supported", "not permitted"})) {
            corrections.emplace_back(kAnswerLimitName, "");
        }
    }

    if (dialect.temperature && mentions(text, "temperature") &&
        mentionsAny(text, {"unsupported", "not supported", "not permitted", "deprecated", "only the default"})) {
        corrections.emplace_back(kTemperatureName, "false");
    }

    if ((dialect.json == JsonAsk::responseFormat && mentions(text, "response_format")) ||
        (dialect.json == JsonAsk::prefill && mentionsAny(text, {"prefill", "end with a user message"}))) {
        corrections.emplace_back(kJsonName, "words");
    }

    const bool refusing = mentionsAny(text, {"unsupported", "not supported", "not permitted", "disabled",
                                             "extra inputs", "not allowed", "input should"});
    if (dialect.thinking == Thinking::low) {
        const bool objects = mentions(text, "effort") || mentions(text, "output_config");
        if (objects && refusing) {
            corrections.emplace_back(kThinkingName, toString(Thinking::asTheModelLikes));
        }
    } else if (dialect.thinking == Thinking::off && mentions(text, "thinking") && refusing) {
        corrections.emplace_back(kThinkingName, toString(Thinking::low));
    }
    return corrections;
}

LlmAnswer askLearning(const std::function<LlmAnswer(const LlmEndpoint&)>& ask, std::string_view vendor,
                      const LlmEndpoint& endpoint) {
    LlmEndpoint copy = endpoint;
    Params learned;
    for (int asked = 1;; ++asked) {
        LlmAnswer answer = ask(copy);
        if (answer.status != LlmStatus::refused) {
            answer.learned = learned;
            return answer;
        }
        if (asked == kMostAsks) {
            return answer;
        }
        const Params corrections = correctionsFor(answer.error, dialectFor(vendor, copy.model, copy.params));
        if (corrections.empty()) {
            return answer;
        }
        for (const auto& correction : corrections) {
            put(copy.params, correction);
            put(learned, correction);
        }
    }
}

}  // namespace tovalin::core
