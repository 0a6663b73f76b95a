#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "tovalin/core/outward/http_client.h"
#include "tovalin/core/speech/asr_provider.h"

namespace tovalin::http {

// xAI's speech-to-text: one multipart upload answered with the transcript, words with times and
// speakers for the whole file or per channel, joined into turns here. Keeps nothing between calls.
class XaiAsrProvider final : public core::IAsrProvider {
public:
    // The client must outlive the provider.
    explicit XaiAsrProvider(core::IHttpClient& client);
    ~XaiAsrProvider() override = default;

    std::string_view type() const override { return "xai"; }
    core::AsrCapabilities capabilities(const core::AsrEndpoint& endpoint) override;
    core::AsrResult transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                               const core::AsrOptions& options, const std::function<bool()>& cancelled) override;
    core::AsrProbe probe(const core::AsrEndpoint& endpoint) override;

private:
    core::IHttpClient& client;
};

// xAI's answer as a result: consecutive words of one speaker form a turn while the silence before
// each stays within `gapMs`; the turns of all channels in the order they start.
core::AsrResult readXaiTranscription(std::string_view text, std::int64_t gapMs);

}  // namespace tovalin::http
