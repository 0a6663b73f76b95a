#pragma once

#include <functional>
#include <string_view>

#include "tovalin/core/outward/http_client.h"
#include "tovalin/core/speech/asr_provider.h"

namespace tovalin::http {

// Deepgram's pre-recorded transcription: the file is the body of one request, every option rides
// in the query, the transcript comes back in the same exchange. Keeps nothing between calls.
class DeepgramAsrProvider final : public core::IAsrProvider {
public:
    // The client must outlive the provider.
    explicit DeepgramAsrProvider(core::IHttpClient& client);
    ~DeepgramAsrProvider() override = default;

    std::string_view type() const override { return "deepgram"; }
    core::AsrCapabilities capabilities(const core::AsrEndpoint& endpoint) override;
    core::AsrResult transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                               const core::AsrOptions& options, const std::function<bool()>& cancelled) override;
    core::AsrProbe probe(const core::AsrEndpoint& endpoint) override;

private:
    core::IHttpClient& client;
};

// Deepgram's answer as a result: utterances when there are any, else one segment per channel.
core::AsrResult readDeepgramTranscription(std::string_view text);

}  // namespace tovalin::http
