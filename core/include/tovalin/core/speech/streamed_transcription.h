#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "tovalin/core/speech/asr_provider.h"
#include "tovalin/core/speech/audio_functions.h"
#include "tovalin/core/speech/streaming_asr.h"

namespace tovalin::core {

// Makes a fresh live recogniser of one type; may make none.
using StreamingAsrFactory = std::function<std::unique_ptr<IStreamingAsr>()>;

// A file recogniser made of a live one: the recording is decoded, fed through one live session at
// eight times real speed, drained, and the session's final result returned. Each transcription makes
// its own recogniser, session and sink.
class StreamedTranscription final : public IAsrProvider {
public:
    StreamedTranscription(std::string type, StreamingAsrFactory factory, PcmReader reader);

    std::string_view type() const override;
    AsrCapabilities capabilities(const AsrEndpoint& endpoint) override;
    // Streams the whole file, whatever piece, channel or offset the input names.
    AsrResult transcribe(const AsrEndpoint& endpoint, const AsrInput& input, const AsrOptions& options,
                         const std::function<bool()>& cancelled) override;
    AsrProbe probe(const AsrEndpoint& endpoint) override;

private:
    const std::string type_;
    const StreamingAsrFactory factory_;
    const PcmReader reader_;
};

}  // namespace tovalin::core
