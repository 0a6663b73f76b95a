#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "tovalin/core/outward/http_client.h"
#include "tovalin/core/speech/asr_provider.h"
#include "tovalin/http/yandex_terms.h"

namespace tovalin::http {

// Yandex SpeechKit's asynchronous file recognition: the file goes inline as Base64 in one JSON
// request, the long-running operation it starts is polled until done, then the results, a stream
// of JSON objects, are fetched. Keeps nothing between calls; nothing is deleted at the service.
class YandexAsrProvider final : public core::IAsrProvider {
public:
    // The client must outlive the provider. `sleep` waits between polls (whole milliseconds); an
    // empty one blocks the calling thread.
    YandexAsrProvider(core::IHttpClient& client, std::function<void(std::int64_t milliseconds)> sleep);
    ~YandexAsrProvider() override = default;

    std::string_view type() const override { return "yandex"; }
    core::AsrCapabilities capabilities(const core::AsrEndpoint& endpoint) override;
    core::AsrResult transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                               const core::AsrOptions& options, const std::function<bool()>& cancelled) override;
    core::AsrProbe probe(const core::AsrEndpoint& endpoint) override;

private:
    core::IHttpClient& client;
    std::function<void(std::int64_t milliseconds)> sleep;
};

// The recognition results (one JSON value, an array of them, or one per line) as a result: one
// segment per final, in the order of the finals' indexes, a refined text in place of its final's.
core::AsrResult readYandexTranscription(std::string_view text);

// Standard Base64 with "=" padding and no line breaks.
std::string base64Of(std::string_view bytes);

}  // namespace tovalin::http
