#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tovalin/core/speech/asr_provider.h"
#include "tovalin/core/speech/audio_functions.h"
#include "tovalin/core/speech/speech_records.h"
#include "tovalin/core/speech/transcription_plan.h"
#include "tovalin/core/telephony/call_history.h"

namespace tovalin::core {

// Runs one file recogniser over one recording: plans the requests, prepares and sends each in turn,
// keeps every raw answer, stops at the first failure with a retry verdict, and merges the answers
// into one transcript. Made for one job; blocks the calling thread for as long as the requests take.
class Transcriber {
public:
    struct Request {
        std::string recording_id;
        AsrSubject subject;
        std::string provider_id;
        AsrEndpoint endpoint;
        AsrOptions options;
    };

    struct Outcome {
        // One raw answer as the service gave it, with whose voice and where it belongs.
        struct Kept {
            std::string voice;  // in its voiceText form
            std::int64_t offset_ms = 0;
            std::string answer;

            friend bool operator==(const Kept&, const Kept&) = default;
        };

        Transcript transcript;
        AsrStatus status = AsrStatus::ok;
        std::string error;
        bool retry = false;
        std::vector<Kept> kept;  // in sending order
    };

    // The provider must outlive the run; the preparer and the finder may be empty, an empty clock is
    // the system clock.
    Transcriber(IAsrProvider& provider, AsrPreparer preparer, WallClock clock, SpeechFinder finder);

    Outcome run(const Request& request, const std::function<bool()>& cancelled);

private:
    IAsrProvider& provider_;
    AsrPreparer preparer_;
    WallClock clock_;
    SpeechFinder finder_;
};

}  // namespace tovalin::core
