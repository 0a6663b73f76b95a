// A whisper-live server the user runs: a JSON greeting, raw audio in binary frames, segments that
// are still growing or completed, server notices, and a binary end marker when the audio is over.
#include <cerrno>
#include <cstdlib>

#include "llm/provider_answers.h"
#include "tovalin/core/foundation/json_guard.h"
#include "tovalin/http/streaming_protocol.h"

namespace tovalin::http {
namespace {

using streaming::readOr;

constexpr std::string_view kEndOfAudio = "END_OF_AUDIO";

class WhisperStreaming final : public IStreamingProtocol {
public:
    std::string_view type() const override { return "whisper-live"; }

    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override {
        core::StreamingCapabilities capabilities;
        capabilities.marks_turns = false;
        capabilities.takes_turn_ends = false;
        capabilities.takes_prompt = false;
        capabilities.takes_language = true;
        capabilities.extra_flag = true;
        capabilities.languages = {"en", "es", "fr", "de", "it", "pt", "nl", "pl", "ru", "uk", "cs", "sk", "sl",
                                  "hr", "sr", "bg", "ro", "hu", "el", "tr", "fi", "sv", "da", "nb", "et", "lv",
                                  "lt", "id", "vi", "ja", "ko", "zh", "hi", "ar", "he", "ta", "th", "ms", "ca"};
        capabilities.formats = {{core::AsrEncoding::pcm16, 16000, 1}};
        capabilities.diarises = false;
        capabilities.min_frame_ms = 0;
        return capabilities;
    }

    std::string url(const core::AsrEndpoint& endpoint, const core::StreamingOptions&) const override {
        return streaming::asSocket(endpoint.address, "/");
    }

    std::vector<std::string> opening(const core::AsrEndpoint& endpoint,
                                     const core::StreamingOptions& options) const override {
        nlohmann::json greeting{{"uid", "tovalin"},       {"task", "transcribe"},
                                {"use_vad", true},        {"audio_format", "int16"},
                                {"send_last_n_segments", 1}};
        if (!endpoint.model.empty()) {
            greeting["model"] = endpoint.model;
        }
        if (!options.language.empty()) {
            greeting["language"] = options.language;
        }
        return {greeting.dump()};
    }

    bool closingIsBinary() const override { return true; }

    std::vector<std::string> closing(std::size_t) const override { return {std::string(kEndOfAudio)}; }

    void read(std::string_view message, StreamingHeard& heard) override {
        const nlohmann::json document = core::json_guard::parsed(message);
        if (!document.is_object()) {
            heard.shape = "(not json)";
            return;
        }
        if (std::string notice = readOr<std::string>(document, "message", std::string()); !notice.empty()) {
            heard.understood = true;
            if (notice == "ENDED" || notice == "DISCONNECT") {
                heard.ended = true;
            } else if (notice == "ERROR") {
                heard.status = core::AsrStatus::failed;
                heard.failed = true;
                heard.message = streaming::firstString(document, "detail", "error");
                if (heard.message.empty()) {
                    heard.message = "the recogniser refused the session";
                }
            }
            heard.shape = std::move(notice);
            return;
        }
        if (readOr<std::string>(document, "status", std::string()) == "WAIT") {
            heard.shape = "status";
            heard.understood = true;
            heard.status = core::AsrStatus::unavailable;
            heard.failed = true;
            heard.message = "the recogniser is busy with another client";
            return;
        }
        const auto segments = document.find("segments");
        if (segments == document.end() || !segments->is_array()) {
            heard.shape = streaming::firstString(document, "type", "status");
            return;
        }
        heard.shape = "segments";
        heard.understood = true;
        for (const auto& segment : *segments) {
            if (segment.is_object()) {
                readSegment(document, segment, heard);
            }
        }
    }

    // Segment times come as numbers or as decimal texts.
    static double asNumber(const nlohmann::json& object, const char* name) {
        const double number = readOr<double>(object, name, 0.0);
        if (number != 0.0) {
            return number;
        }
        const std::string text = readOr<std::string>(object, name, std::string());
        if (text.empty()) {
            return 0.0;
        }
        char* end = nullptr;
        errno = 0;
        const double parsed = std::strtod(text.c_str(), &end);
        if (end == text.c_str() || errno == ERANGE) {
            return 0.0;
        }
        return parsed;
    }

private:
    static void readSegment(const nlohmann::json& document, const nlohmann::json& segment, StreamingHeard& heard) {
        std::string text = readOr<std::string>(segment, "text", std::string());
        if (text.empty()) {
            return;
        }
        const std::int64_t start = streaming::secondsToMs(asNumber(segment, "start"));
        const std::int64_t end = streaming::secondsToMs(asNumber(segment, "end"));
        if (readOr<bool>(segment, "completed", false)) {
            core::AsrTurn turn;
            turn.start_ms = start;
            turn.end_ms = end;
            turn.text = std::move(text);
            turn.language = readOr<std::string>(document, "language", std::string());
            turn.boundary = core::TurnBoundary::silence;
            heard.turns.push_back(std::move(turn));
        } else {
            core::AsrPartial partial;
            partial.start_ms = start;
            partial.end_ms = end;
            partial.text = std::move(text);
            heard.partials.push_back(std::move(partial));
        }
    }
};

}  // namespace

std::unique_ptr<IStreamingProtocol> makeWhisperStreaming() {
    return std::make_unique<WhisperStreaming>();
}

}  // namespace tovalin::http
