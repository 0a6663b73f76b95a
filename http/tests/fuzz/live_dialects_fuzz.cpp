// The messages of a live service, read by the dialect the first byte chooses: the rest is split at
// NUL bytes into the messages of one connection. Every confidence handed on lies between 0 and 1.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "answer_checks.h"
#include "tovalin/http/streaming_protocol.h"

namespace {

using tovalin::http::IStreamingProtocol;
using tovalin::http::StreamingHeard;

void checkHeard(const StreamingHeard& heard) {
    using tovalin::http::fuzzing::checkConfidence;
    for (const auto& turn : heard.turns) {
        checkConfidence(turn.confidence);
        for (const auto& word : turn.words) {
            checkConfidence(word.confidence);
        }
    }
    for (const auto& partial : heard.partials) {
        for (const auto& word : partial.words) {
            checkConfidence(word.confidence);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    using Maker = std::unique_ptr<IStreamingProtocol> (*)();
    constexpr Maker kMakers[] = {&tovalin::http::makeDeepgramStreaming,   &tovalin::http::makeOpenAiStreaming,
                                 &tovalin::http::makeXaiStreaming,        &tovalin::http::makeElevenLabsStreaming,
                                 &tovalin::http::makeSpeechmaticsStreaming, &tovalin::http::makeSonioxStreaming,
                                 &tovalin::http::makeAssemblyAiStreaming, &tovalin::http::makeVoskStreaming,
                                 &tovalin::http::makeWhisperStreaming,    &tovalin::http::makeRivaStreaming};
    const auto dialect = kMakers[data[0] % (sizeof kMakers / sizeof kMakers[0])]();
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    while (true) {
        const std::size_t end = rest.find('\0');
        StreamingHeard heard;
        dialect->read(rest.substr(0, end), heard);
        checkHeard(heard);
        if (end == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(end + 1);
    }
    StreamingHeard gathered;
    dialect->gathered(gathered);
    checkHeard(gathered);
    return 0;
}
