// Shared with the HTTP library's chat providers, which shape every request by these dialects.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tovalin/core/processing/llm_provider.h"

namespace tovalin::core {

// How a JSON answer is asked for.
enum class JsonAsk : std::int32_t {
    words = 0,           // only the prompt's words ask for it
    responseFormat = 1,  // through the request's "response_format" member
    prefill = 2,         // the answer is started with "{"
};

// What the request says about the model's thinking.
enum class Thinking : std::int32_t {
    asTheModelLikes = 0,
    off = 1,  // "thinking": {"type": "disabled"}
    low = 2,  // "output_config": {"effort": "low"}
};

// "words" outside the table.
std::string_view toString(JsonAsk ask);
// "as-the-model-likes" outside the table.
std::string_view toString(Thinking thinking);
JsonAsk parseJsonAsk(std::string_view text, JsonAsk fallback);
Thinking parseThinking(std::string_view text, Thinking fallback);

// How one request to a vendor's model must be formed.
struct LlmDialect {
    std::string answerLimit = "max_tokens";  // the member carrying the token limit; empty sends none
    bool temperature = true;                 // false: no temperature is sent even if one is configured
    double temperatureCeiling = 2.0;
    JsonAsk json = JsonAsk::words;
    Thinking thinking = Thinking::asTheModelLikes;

    friend bool operator==(const LlmDialect&, const LlmDialect&) = default;
};

// One row of the built-in table: the first row whose vendor and fragment match wins.
struct Rule {
    std::string_view vendor;    // compared exactly
    std::string_view fragment;  // empty matches every model of the vendor
    bool prefix = false;        // a prefix of the lowered model name; else anywhere in it
    LlmDialect dialect;
};

// The built-in table, made once.
const std::vector<Rule>& rules();

// The four provider parameters that override the table.
bool isDialectName(std::string_view name);

LlmDialect dialectFor(std::string_view vendor, std::string_view model);
// The table's dialect with the first parameter of each override name applied.
LlmDialect dialectFor(std::string_view vendor, std::string_view model,
                      const std::vector<std::pair<std::string, std::string>>& params);

// What a refusal objects to, as dialect parameters, in the order answer limit, temperature, JSON,
// thinking; none when nothing is recognised.
std::vector<std::pair<std::string, std::string>> correctionsFor(std::string_view refusal, const LlmDialect& dialect);

// Asks; while a refusal teaches corrections, asks again with them on a copy of the endpoint, three
// asks at most. An answer that is not refused carries what was learnt.
LlmAnswer askLearning(const std::function<LlmAnswer(const LlmEndpoint&)>& ask, std::string_view vendor,
                      const LlmEndpoint& endpoint);

}  // namespace tovalin::core
