// Deepgram's live transcription: raw audio in binary frames, "Results" messages with interim and
// speech-final transcripts, "TurnInfo" messages with end-of-turn events, "Metadata" at the end.
#include <cmath>

#include "asr/batch_frame.h"
#include "llm/provider_answers.h"
#include "tovalin/core/foundation/json_guard.h"
#include "tovalin/http/streaming_protocol.h"

namespace tovalin::http {
namespace {

using streaming::readOr;

constexpr std::string_view kLiveEndpoint = "wss://api.deepgram.com";

std::int64_t msOf(double seconds) {
    return streaming::secondsToMs(seconds);
}

core::AsrPartial partialOf(std::int64_t start, std::int64_t end, std::string text, std::vector<core::AsrWord> words) {
    core::AsrPartial partial;
    partial.start_ms = start;
    partial.end_ms = end;
    partial.text = std::move(text);
    partial.words = std::move(words);
    return partial;
}

class Deepgram final : public IStreamingProtocol {
public:
    std::string_view type() const override { return "deepgram"; }

    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override {
        core::StreamingCapabilities capabilities;
        capabilities.marks_turns = true;
        capabilities.takes_turn_ends = false;
        capabilities.takes_prompt = false;
        capabilities.takes_language = true;
        capabilities.extra_flag = true;
        capabilities.languages = {"en", "en-US", "en-GB", "en-AU", "en-IN", "en-NZ", "es", "es-419", "fr", "fr-CA",
                                  "de", "de-CH", "it",    "pt",    "pt-BR", "nl",    "hi", "ja",     "ko", "zh",
                                  "zh-CN", "zh-TW", "ru", "uk",    "sv",    "da",    "no", "fi",     "pl", "cs",
                                  "sk", "el", "tr", "id", "vi", "th", "ms", "ta", "multi"};
        capabilities.formats = {{core::AsrEncoding::pcm16, 16000, 1},
                                {core::AsrEncoding::pcm16, 8000, 1},
                                {core::AsrEncoding::pcm16, 48000, 1},
                                {core::AsrEncoding::mulaw, 8000, 1}};
        capabilities.diarises = true;
        capabilities.min_frame_ms = 0;
        return capabilities;
    }

    std::string url(const core::AsrEndpoint& endpoint, const core::StreamingOptions& options) const override {
        std::string base = endpoint.address.empty() ? std::string(kLiveEndpoint) : endpoint.address;
        std::string url = streaming::asSocket(std::move(base), "/v1/listen");
        streaming::addQuery(url, "encoding", options.wire.encoding == core::AsrEncoding::mulaw ? "mulaw" : "linear16");
        streaming::addQuery(url, "sample_rate", std::to_string(options.wire.sample_rate));
        url += "&channels=1&interim_results=true&punctuate=true&smart_format=true&endpointing=300";
        if (!endpoint.model.empty()) {
            streaming::addQuery(url, "model", endpoint.model);
        }
        if (!options.language.empty()) {
            streaming::addQuery(url, "language", options.language);
        }
        if (options.diarise) {
            url += "&diarize=true";
        }
        return url;
    }

    std::vector<std::pair<std::string, std::string>> headers(const core::AsrEndpoint& endpoint) const override {
        if (endpoint.key.empty()) {
            return {};
        }
        return {{"Authorization", "Token " + endpoint.key}};
    }

    std::vector<std::string> closing(std::size_t) const override {
        return {R"({"type":"Finalize"})", R"({"type":"CloseStream"})"};
    }

    void read(std::string_view message, StreamingHeard& heard) override {
        const nlohmann::json document = core::json_guard::parsed(message);
        if (!document.is_object()) {
            return;
        }
        const std::string type = readOr<std::string>(document, "type", std::string());
        heard.shape = type;
        if (type == "Metadata") {
            heard.ended = true;
            heard.understood = true;
        } else if (type == "TurnInfo") {
            heard.understood = true;
            readTurnInfo(document, heard);
        } else if (type == "Results") {
            readResult(document, heard);
        } else if (type == "Error") {
            heard.understood = true;
            heard.status = core::AsrStatus::failed;
            heard.failed = true;
            const auto text = [&](const char* name) -> std::optional<std::string> {
                const auto member = document.find(name);
                if (member != document.end() && member->is_string()) {
                    return member->get<std::string>();
                }
                return std::nullopt;
            };
            heard.message = text("description").value_or(text("message").value_or("refused"));
        } else if (document.contains("channel")) {
            readResult(document, heard);
        } else if (type == "SpeechStarted" || type == "UtteranceEnd" || type == "Warning" || type == "KeepAlive") {
            heard.understood = true;
        }
    }

    static std::vector<core::AsrWord> wordsOf(const nlohmann::json& alternative) {
        std::vector<core::AsrWord> words;
        if (!alternative.is_object() || !alternative.contains("words") || !alternative["words"].is_array()) {
            return words;
        }
        for (const auto& element : alternative["words"]) {
            if (!element.is_object()) {
                continue;
            }
            core::AsrWord word;
            const auto punctuated = element.find("punctuated_word");
            word.text = punctuated != element.end() && punctuated->is_string()
                            ? punctuated->get<std::string>()
                            : readOr<std::string>(element, "word", std::string());
            if (word.text.empty()) {
                continue;
            }
            word.start_ms = msOf(readOr<double>(element, "start", 0.0));
            word.end_ms = msOf(readOr<double>(element, "end", 0.0));
            word.confidence = batch::confidenceAt(element, "confidence");
            words.push_back(std::move(word));
        }
        return words;
    }

private:
    static void readTurnInfo(const nlohmann::json& document, StreamingHeard& heard) {
        const std::string event = readOr<std::string>(document, "event", std::string());
        std::string transcript = readOr<std::string>(document, "transcript", std::string());
        if (transcript.empty()) {
            return;
        }
        const std::int64_t start = msOf(readOr<double>(document, "audio_window_start", 0.0));
        const std::int64_t end = msOf(readOr<double>(document, "audio_window_end", 0.0));
        if (event == "EndOfTurn") {
            core::AsrTurn turn;
            turn.start_ms = start;
            turn.end_ms = end;
            turn.text = std::move(transcript);
            turn.confidence = batch::confidenceAt(document, "end_of_turn_confidence");
            heard.turns.push_back(std::move(turn));
        } else {
            heard.partials.push_back(partialOf(start, end, std::move(transcript), {}));
        }
    }

    static void readResult(const nlohmann::json& document, StreamingHeard& heard) {
        heard.understood = true;
        const auto channel = document.find("channel");
        if (channel == document.end() || !channel->is_object()) {
            return;
        }
        const auto alternatives = channel->find("alternatives");
        if (alternatives == channel->end() || !alternatives->is_array() || alternatives->empty()) {
            return;
        }
        const nlohmann::json& alternative = alternatives->front();
        std::string transcript = readOr<std::string>(alternative, "transcript", std::string());
        if (transcript.empty()) {
            return;
        }
        const std::int64_t start = msOf(readOr<double>(document, "start", 0.0));
        const std::int64_t end = streaming::saturatingSum(start, msOf(readOr<double>(document, "duration", 0.0)));
        if (readOr<bool>(document, "speech_final", false)) {
            core::AsrTurn turn;
            turn.start_ms = start;
            turn.end_ms = end;
            turn.text = std::move(transcript);
            turn.confidence = batch::confidenceAt(alternative, "confidence");
            turn.words = wordsOf(alternative);
            heard.turns.push_back(std::move(turn));
        } else {
            heard.partials.push_back(partialOf(start, end, std::move(transcript), wordsOf(alternative)));
        }
    }
};

}  // namespace

std::unique_ptr<IStreamingProtocol> makeDeepgramStreaming() {
    return std::make_unique<Deepgram>();
}

}  // namespace tovalin::http
