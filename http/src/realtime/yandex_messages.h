// The protobuf messages of Yandex SpeechKit's v3 streaming recognition, written and read by hand:
// the session options and audio requests this side sends, and the responses it reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/speech/speech_records.h"
#include "tovalin/core/speech/streaming_asr.h"

namespace tovalin::http::yandex {

// What one streaming response said.
struct Heard {
    bool isPartial = false;
    bool isFinal = false;  // also a final refinement that carries text
    std::string text;
    std::string language;  // empty when the response gave none
    std::int64_t startMs = 0;
    std::int64_t endMs = 0;
    bool hasStart = false;
    double confidence = 0.0;
    std::vector<core::AsrWord> words;  // their confidence stays 0
    std::string statusMessage;
    bool understood = false;  // a known field was read and the bytes were protobuf
    // For logs: "partial", "final", "eou_update", "final_refinement", "status_code", "progress",
    // "field " and a number, or "(not protobuf)".
    std::string kind;
    std::uint32_t finalIndex = 0;  // the earlier final a refinement replaces
    bool hasFinalIndex = false;

    friend bool operator==(const Heard&, const Heard&) = default;
};

// The first request of a stream: the model, 16-bit PCM at the wire rate, mono, text normalisation,
// the language (as the service's locale) as the only one allowed when one is given, real-time
// processing.
std::string sessionOptions(const core::AsrEndpoint& endpoint, const core::StreamingOptions& options);

// One audio request carrying the bytes as given.
std::string audioChunk(std::string_view audio);

// Never fails: bytes that are not protobuf give a record that is not understood.
Heard readResponse(std::string_view bytes);

}  // namespace tovalin::http::yandex
