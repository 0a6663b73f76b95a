#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tovalin/core/outward/http_client.h"
#include "tovalin/core/processing/llm_provider.h"

namespace tovalin::http {

// Services that speak the chat-completions protocol. The dialect ("openai", "xai" or "yandex";
// anything else behaves as "openai") chooses the settings list and, for "yandex", how the model is
// named and the request authorised. Keeps nothing between asks.
class OpenAiChatProvider final : public core::ILlmProvider {
public:
    // The client must outlive the provider.
    OpenAiChatProvider(core::IHttpClient& client, std::string dialect);
    ~OpenAiChatProvider() override = default;

    core::LlmCapabilities capabilities(const core::LlmEndpoint& endpoint) const override;
    // One exchange after another while the service's refusals teach a corrected dialect.
    core::LlmAnswer ask(const core::LlmEndpoint& endpoint, const std::vector<core::LlmMessage>& messages,
                        const core::LlmOptions& options, const std::function<bool()>& cancelled) override;
    core::LlmProbe probe(const core::LlmEndpoint& endpoint) override;

    // One exchange.
    core::LlmAnswer askOnce(const core::LlmEndpoint& endpoint, const std::vector<core::LlmMessage>& messages,
                            const core::LlmOptions& options, const std::function<bool()>& cancelled);

private:
    core::IHttpClient& client;
    std::string dialect;
};

}  // namespace tovalin::http
