// The language models through a whole ask, each answer of the service (the reply, a refusal that
// teaches a corrected dialect and the ask again, any error body) as the fuzzer writes it: every ask
// ends, and the key is in no kept request, response, error or log line.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "scripted_answers.h"
#include "tovalin/http/anthropic_chat_provider.h"
#include "tovalin/http/openai_chat_provider.h"

namespace {

using namespace tovalin;
using http::fuzzing::ScriptedService;

std::unique_ptr<core::ILlmProvider> providerFor(std::uint8_t choice, core::IHttpClient& client) {
    switch (choice % 4) {
        case 0:
            return std::make_unique<http::AnthropicChatProvider>(client);
        case 1:
            return std::make_unique<http::OpenAiChatProvider>(client, "xai");
        case 2:
            return std::make_unique<http::OpenAiChatProvider>(client, "yandex");
        default:
            return std::make_unique<http::OpenAiChatProvider>(client, "openai");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzing::chosenInput(data, size);
    if (!input) {
        return 0;
    }
    ScriptedService service(input->text);
    const std::unique_ptr<core::ILlmProvider> provider = providerFor(input->choice, service);
    core::LlmEndpoint endpoint;
    endpoint.address = "https://models.example.test/v1";
    endpoint.model = "model";
    endpoint.region = "folder";
    endpoint.key = std::string(http::fuzzing::kServiceKey);
    endpoint.timeoutSeconds = 30;
    const std::vector<core::LlmMessage> messages{{core::LlmRole::system, "Summarise."},
                                                 {core::LlmRole::user, "A call about a parcel."}};
    core::LlmOptions options;
    options.json = (input->choice & 0x10) != 0;
    options.answerTokens = (input->choice & 0x20) != 0 ? 256 : 0;
    options.prefill = (input->choice & 0x40) != 0 ? "{" : "";
    const core::LlmAnswer answer = provider->ask(endpoint, messages, options, [] { return false; });
    http::fuzzing::abortWhenTheKeyShows(answer.request);
    http::fuzzing::abortWhenTheKeyShows(answer.response);
    http::fuzzing::abortWhenTheKeyShows(answer.error);
    return 0;
}
