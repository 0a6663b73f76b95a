#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "tovalin/core/outward/http_client.h"
#include "tovalin/core/speech/asr_provider.h"

namespace tovalin::http {

// Speechmatics' batch jobs: one multipart request creates a job with the audio and its
// configuration, the job is polled with growing waits until it ends, then its "json-v2" transcript
// is fetched. Keeps nothing between calls; nothing is deleted at the service.
class SpeechmaticsAsrProvider final : public core::IAsrProvider {
public:
    // The client must outlive the provider. `sleep` waits between polls (whole milliseconds); an
    // empty one blocks the calling thread.
    SpeechmaticsAsrProvider(core::IHttpClient& client, std::function<void(std::int64_t milliseconds)> sleep);
    ~SpeechmaticsAsrProvider() override = default;

    std::string_view type() const override { return "speechmatics"; }
    core::AsrCapabilities capabilities(const core::AsrEndpoint& endpoint) override;
    core::AsrResult transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                               const core::AsrOptions& options, const std::function<bool()>& cancelled) override;
    core::AsrProbe probe(const core::AsrEndpoint& endpoint) override;

private:
    core::IHttpClient& client;
    std::function<void(std::int64_t milliseconds)> sleep;
};

// A "json-v2" transcript as a result: words and punctuation joined into segments, a new one when
// the speaker or the channel changes or the silence before a word is longer than `gapMs`.
core::AsrResult readSpeechmaticsTranscription(std::string_view text, std::int64_t gapMs);

}  // namespace tovalin::http
