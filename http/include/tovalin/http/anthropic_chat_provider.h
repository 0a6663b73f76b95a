#pragma once

#include <functional>
#include <vector>

#include "tovalin/core/outward/http_client.h"
#include "tovalin/core/processing/llm_provider.h"

namespace tovalin::http {

// The Anthropic messages service: system prompts travel apart from the turns, JSON is asked for by
// starting the answer with "{", and the model's thinking is switched off or turned down as its
// dialect says. Keeps nothing between asks.
class AnthropicChatProvider final : public core::ILlmProvider {
public:
    // The client must outlive the provider.
    explicit AnthropicChatProvider(core::IHttpClient& client);
    ~AnthropicChatProvider() override = default;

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
};

}  // namespace tovalin::http
