// ElevenLabs' realtime speech-to-text: every chunk goes as a JSON text message with the audio in
// base64, an empty committing chunk ends the stream, and a committed text that comes again in its
// other form (with or without timestamps) is kept once.
#include "asr/batch_frame.h"
#include "llm/provider_answers.h"
#include "tovalin/core/foundation/json_guard.h"
#include "tovalin/http/streaming_protocol.h"

namespace tovalin::http {
namespace {

using streaming::readOr;

constexpr std::string_view kLiveEndpoint = "wss://api.elevenlabs.io";
constexpr std::string_view kChunkBefore = R"({"message_type":"input_audio_chunk","audio_base_64":")";
constexpr std::string_view kChunkAfter = R"("})";

class ElevenLabsStreaming final : public IStreamingProtocol {
public:
    std::string_view type() const override { return "elevenlabs"; }

    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override {
        core::StreamingCapabilities capabilities;
        capabilities.marks_turns = true;
        capabilities.takes_turn_ends = false;
        capabilities.takes_prompt = false;
        capabilities.takes_language = true;
        capabilities.extra_flag = true;
        capabilities.languages = {"en", "es", "fr", "de", "it", "pt", "nl", "pl", "ru", "uk", "cs", "sk", "sl",
                                  "hr", "sr", "bg", "ro", "hu", "el", "tr", "fi", "sv", "da", "nb", "et", "lv",
                                  "lt", "id", "vi", "ja", "ko", "zh", "hi", "ar", "he", "ta", "th", "ms"};
        capabilities.formats = {{core::AsrEncoding::pcm16, 16000, 1},
                                {core::AsrEncoding::pcm16, 8000, 1},
                                {core::AsrEncoding::pcm16, 24000, 1},
                                {core::AsrEncoding::pcm16, 48000, 1},
                                {core::AsrEncoding::mulaw, 8000, 1}};
        capabilities.diarises = false;
        capabilities.min_frame_ms = 0;
        return capabilities;
    }

    std::string url(const core::AsrEndpoint& endpoint, const core::StreamingOptions& options) const override {
        std::string url = streaming::asSocket(endpoint.address.empty() ? std::string(kLiveEndpoint) : endpoint.address,
                                              "/v1/speech-to-text/realtime");
        if (!endpoint.model.empty()) {
            streaming::addQuery(url, "model_id", endpoint.model);
        }
        streaming::addQuery(url, "audio_format",
                            (options.wire.encoding == core::AsrEncoding::mulaw ? "ulaw_" : "pcm_") +
                                std::to_string(options.wire.sample_rate));
        if (!options.language.empty()) {
            streaming::addQuery(url, "language_code", options.language);
        }
        streaming::addQuery(url, "include_timestamps", "true");
        streaming::addQuery(url, "include_language_detection", "true");
        return url;
    }

    std::vector<std::pair<std::string, std::string>> headers(const core::AsrEndpoint& endpoint) const override {
        return batch::keyHeader("xi-api-key", "", endpoint.key);
    }

    std::vector<std::string> closing(std::size_t) const override {
        return {R"({"message_type":"input_audio_chunk","audio_base_64":"","commit":true})"};
    }

    bool audioIsBinary() const override { return false; }

    std::string wrapAudio(std::span<const std::uint8_t> bytes) const override {
        return streaming::base64Frame(kChunkBefore, bytes, kChunkAfter);
    }

    void read(std::string_view message, StreamingHeard& heard) override {
        const nlohmann::json document = core::json_guard::parsed(message);
        if (!document.is_object()) {
            heard.shape = "(not json)";
            return;
        }
        const std::string type = streaming::firstString(document, "type", "message_type");
        heard.shape = type;
        if (type == "pong" || type == "audio_received" || type == "session_started") {
            heard.understood = true;
        } else if (type == "error") {
            heard.understood = true;
            heard.status = core::AsrStatus::failed;
            heard.failed = true;
            heard.message = streaming::firstString(document, "message", "detail", "error");
            if (heard.message.empty()) {
                heard.message = "the recogniser refused the session";
            }
        } else if (type == "partial_transcript") {
            heard.understood = true;
            addHeard(document, false, "language_code", heard);
        } else if (type == "committed_transcript" || type == "committed_transcript_with_timestamps") {
            heard.understood = true;
            const std::string text = streaming::firstString(document, "text", "transcript");
            const bool repeated = text == lastCommittedText_ && type != lastCommittedType_;
            lastCommittedType_ = type;
            if (repeated) {
                return;  // the text just committed, in its other form
            }
            lastCommittedText_ = text;
            addHeard(document, true, "language_code", heard);
        } else if (type == "session_ended" || type == "closed") {
            heard.understood = true;
            heard.ended = true;
        } else if (!streaming::firstString(document, "text", "transcript").empty()) {
            heard.understood = true;
            const bool final =
                type == "final_transcript" || type == "transcript" || readOr<bool>(document, "is_final", false);
            addHeard(document, final, "language", heard);
        }
    }

private:
    // A partial, or a turn in the language of "language_code" (else of the fallback member).
    static void addHeard(const nlohmann::json& document, bool turn, const char* languageFallback,
                         StreamingHeard& heard) {
        std::string text = streaming::firstString(document, "text", "transcript");
        if (text.empty()) {
            return;
        }
        const std::int64_t start = streaming::secondsToMs(readOr<double>(document, "start", 0.0));
        const std::int64_t end = streaming::secondsToMs(readOr<double>(document, "end", 0.0));
        if (!turn) {
            core::AsrPartial partial;
            partial.start_ms = start;
            partial.end_ms = end;
            partial.text = std::move(text);
            partial.words = streaming::flatWords(document, "words");
            heard.partials.push_back(std::move(partial));
            return;
        }
        core::AsrTurn heardTurn;
        heardTurn.start_ms = start;
        heardTurn.end_ms = end;
        heardTurn.text = std::move(text);
        heardTurn.confidence = batch::confidenceAt(document, "confidence");
        heardTurn.language = streaming::firstString(document, "language_code", languageFallback);
        heardTurn.words = streaming::flatWords(document, "words");
        heard.turns.push_back(std::move(heardTurn));
    }

    std::string lastCommittedText_;
    std::string lastCommittedType_;
};

}  // namespace

std::unique_ptr<IStreamingProtocol> makeElevenLabsStreaming() {
    return std::make_unique<ElevenLabsStreaming>();
}

}  // namespace tovalin::http
