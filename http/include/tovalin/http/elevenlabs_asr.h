#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "tovalin/core/outward/http_client.h"
#include "tovalin/core/speech/asr_provider.h"

namespace tovalin::http {

// ElevenLabs' speech-to-text: one multipart upload answered with the transcript, a flat list of
// words and spacings that is joined into segments here. Keeps nothing between calls.
class ElevenLabsAsrProvider final : public core::IAsrProvider {
public:
    // The client must outlive the provider.
    explicit ElevenLabsAsrProvider(core::IHttpClient& client);
    ~ElevenLabsAsrProvider() override = default;

    std::string_view type() const override { return "elevenlabs"; }
    core::AsrCapabilities capabilities(const core::AsrEndpoint& endpoint) override;
    core::AsrResult transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                               const core::AsrOptions& options, const std::function<bool()>& cancelled) override;
    core::AsrProbe probe(const core::AsrEndpoint& endpoint) override;

private:
    core::IHttpClient& client;
};

// ElevenLabs' answer as a result: consecutive words of one speaker form a segment while the silence
// before each stays within `gapMs`.
core::AsrResult readElevenLabsTranscription(std::string_view text, std::int64_t gapMs);

// The language code lower-cased and, when longer than two letters, the ISO 639-1 code of it.
std::string asTwoLetterCode(std::string_view code);

}  // namespace tovalin::http
