#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "tovalin/core/outward/http_client.h"
#include "tovalin/core/speech/asr_provider.h"

namespace tovalin::http {

// Soniox's asynchronous transcription: the file is uploaded as a form, a transcription naming it is
// created and polled until it has completed, failed or run out of time, then its tokens are fetched
// and joined into segments. Keeps nothing between calls; nothing is deleted at the service.
class SonioxAsrProvider final : public core::IAsrProvider {
public:
    // The client must outlive the provider. `sleep` waits between polls (whole milliseconds); an
    // empty one blocks the calling thread.
    explicit SonioxAsrProvider(core::IHttpClient& client, std::function<void(std::int64_t milliseconds)> sleep = {});
    ~SonioxAsrProvider() override = default;

    std::string_view type() const override { return "soniox"; }
    core::AsrCapabilities capabilities(const core::AsrEndpoint& endpoint) override;
    core::AsrResult transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                               const core::AsrOptions& options, const std::function<bool()>& cancelled) override;
    core::AsrProbe probe(const core::AsrEndpoint& endpoint) override;

private:
    core::IHttpClient& client;
    std::function<void(std::int64_t milliseconds)> sleep;
};

// A transcript as a result: one segment per run of tokens of one speaker without a pause longer
// than 700 ms; translated tokens left out.
core::AsrResult readSonioxTranscription(std::string_view text);

}  // namespace tovalin::http
