#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "tovalin/core/outward/http_client.h"
#include "tovalin/core/speech/asr_provider.h"

namespace tovalin::http {

// AssemblyAI's three steps: the file is uploaded, a transcript job naming the upload is created,
// and the job is polled until it has completed, failed or run out of time; the finished job is read
// by utterance. Keeps nothing between calls; nothing is deleted at the service.
class AssemblyAiAsrProvider final : public core::IAsrProvider {
public:
    // The client must outlive the provider. `sleep` waits between polls (whole milliseconds); an
    // empty one blocks the calling thread.
    explicit AssemblyAiAsrProvider(core::IHttpClient& client,
                                   std::function<void(std::int64_t milliseconds)> sleep = {});
    ~AssemblyAiAsrProvider() override = default;

    std::string_view type() const override { return "assemblyai"; }
    core::AsrCapabilities capabilities(const core::AsrEndpoint& endpoint) override;
    core::AsrResult transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                               const core::AsrOptions& options, const std::function<bool()>& cancelled) override;
    core::AsrProbe probe(const core::AsrEndpoint& endpoint) override;

private:
    core::IHttpClient& client;
    std::function<void(std::int64_t milliseconds)> sleep;
};

// A finished job as a result: one segment per utterance, else the whole text as one segment.
core::AsrResult readAssemblyAiTranscription(std::string_view text);

}  // namespace tovalin::http
