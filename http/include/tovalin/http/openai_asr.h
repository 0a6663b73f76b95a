#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "tovalin/core/outward/http_client.h"
#include "tovalin/core/speech/asr_provider.h"

namespace tovalin::http {

// The audio transcriptions route of an OpenAI-style API: one multipart upload per request, the
// answer shape chosen by the model, and a refused shape asked for again in the shape the refusal
// names (at most three requests). Keeps nothing between calls.
class OpenAiAsrProvider final : public core::IAsrProvider {
public:
    // The client must outlive the provider.
    explicit OpenAiAsrProvider(core::IHttpClient& client);
    ~OpenAiAsrProvider() override = default;

    std::string_view type() const override { return "openai"; }
    core::AsrCapabilities capabilities(const core::AsrEndpoint& endpoint) override;
    core::AsrResult transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                               const core::AsrOptions& options, const std::function<bool()>& cancelled) override;
    core::AsrProbe probe(const core::AsrEndpoint& endpoint) override;

private:
    core::IHttpClient& client;
};

// The service's answer as a result; an answer of text alone becomes one untimed segment that ends
// at the reported duration, else at `lengthMs`.
core::AsrResult readOpenAiTranscription(std::string_view text, std::int64_t lengthMs);

}  // namespace tovalin::http
