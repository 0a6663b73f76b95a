// Shared with the HTTP library, whose chat providers implement the language-model face.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovalin::core {

// One model configuration as handed to a provider.
struct LlmEndpoint {
    std::string address;  // base address of the service
    std::string model;
    std::string region;
    // Provider parameters in order, the dialect overrides and a template's additions among them.
    std::vector<std::pair<std::string, std::string>> params;
    std::string key;  // filled in by the caller from the credential store
    std::int64_t timeoutSeconds = 120;

    friend bool operator==(const LlmEndpoint&, const LlmEndpoint&) = default;
};

enum class LlmRole : std::int32_t {
    system = 0,
    user = 1,
    assistant = 2,
};

// "user" outside the table.
std::string_view toString(LlmRole role);
std::optional<LlmRole> parseLlmRole(std::string_view text);

struct LlmMessage {
    LlmRole role = LlmRole::user;
    std::string text;  // UTF-8

    friend bool operator==(const LlmMessage&, const LlmMessage&) = default;
};

struct LlmOptions {
    std::int32_t answerTokens = 0;  // 0 or less leaves the choice to the provider
    bool json = false;              // the caller wants a JSON answer
    std::string prefill;            // the start of the assistant's turn; empty for none

    friend bool operator==(const LlmOptions&, const LlmOptions&) = default;
};

// Tokens as the service reports them.
struct LlmUsage {
    std::int32_t promptTokens = 0;
    std::int32_t answerTokens = 0;

    friend bool operator==(const LlmUsage&, const LlmUsage&) = default;
};

enum class LlmStatus : std::int32_t {
    ok = 0,
    unauthorised = 1,
    rateLimited = 2,
    tooLarge = 3,
    unreachable = 4,
    refused = 5,  // the service objected to the request; dialects are learnt from it
    unsupported = 6,
    malformed = 7,
    cancelled = 8,
    failed = 9,
};

// "failed" outside the table.
std::string_view toString(LlmStatus status);

// What came back was not an answer from a model service at all (another page at that address).
inline constexpr std::string_view kAnswerNotJson = "the answer was not JSON";
// The model answered, but not in the shape the prompt asked for.
inline constexpr std::string_view kAnswerNotInShape =
    "the model did not answer in the shape it was asked for";
// Whether a job that ended so is worth asking again later.
bool worthRetrying(LlmStatus status);

struct LlmAnswer {
    LlmStatus status = LlmStatus::failed;
    std::string text;
    std::string error;  // a whole sentence; empty when ok
    LlmUsage usage;
    std::string model;     // the model the service says answered; empty when it named none
    std::string response;  // the raw response body, for the exchange log
    std::string request;   // the raw request body, for the exchange log
    std::vector<std::pair<std::string, std::string>> learned;  // dialect corrections learnt while asking

    friend bool operator==(const LlmAnswer&, const LlmAnswer&) = default;
};

// A connection test that also lists the service's models.
struct LlmProbe {
    bool ok = false;
    LlmStatus status = LlmStatus::failed;
    std::string message;
    std::vector<std::string> models;
    std::vector<std::pair<std::string, std::string>> learned;

    friend bool operator==(const LlmProbe&, const LlmProbe&) = default;
};

struct LlmCapabilities {
    std::int32_t contextTokens = 0;
    std::int32_t answerTokens = 0;  // 0 when none is known
    bool jsonMode = false;          // the service can be asked for a JSON object
    bool prefill = false;           // the model can be steered with a prefilled start of its answer
    std::int32_t concurrency = 1;   // asks that may run at once; at least 1

    friend bool operator==(const LlmCapabilities&, const LlmCapabilities&) = default;
};

// A language-model service; implementations live in the HTTP library.
class ILlmProvider {
public:
    virtual ~ILlmProvider() = default;

    virtual LlmCapabilities capabilities(const LlmEndpoint& endpoint) const = 0;
    // Polls `cancelled`; once it answers true the ask ends as cancelled.
    virtual LlmAnswer ask(const LlmEndpoint& endpoint, const std::vector<LlmMessage>& messages,
                          const LlmOptions& options, const std::function<bool()>& cancelled) = 0;
    virtual LlmProbe probe(const LlmEndpoint& endpoint) = 0;
};

// One token per three bytes, a remainder counting whole.
std::size_t estimateTokens(std::string_view text);
// 8, plus each message's text estimate and 4.
std::int32_t estimateTokens(const std::vector<LlmMessage>& messages);
// Prices are millionths of the currency per million tokens; a half millionth goes up. 0 when both
// prices are 0 or less.
std::int64_t costMicros(const LlmUsage& usage, std::int64_t inPrice, std::int64_t outPrice);
// The first JSON object or array in a model's text, a fenced block preferred; empty when none. A
// fence is "```" at the start of a line.
// Nothing is parsed: the brackets are only balanced. A text so full of brackets that never close
// that the search would scan it more than 64 times over gives nothing.
std::string firstJsonValue(std::string_view text);
// The model choices offered for a vendor type.
std::vector<std::string> knownChatModels(std::string_view vendor);

}  // namespace tovalin::core
