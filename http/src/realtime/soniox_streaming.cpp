// Soniox's real-time service, optionally translating one way: raw audio in binary frames, answers
// as lists of tokens, final or not yet; the final tokens of an utterance are gathered and shown with
// the tail still changing, and the endpoint marker "<end>" closes the utterance as a turn.
#include <mutex>

#include "asr/batch_frame.h"
#include "llm/provider_answers.h"
#include "tovalin/core/foundation/json_guard.h"
#include "tovalin/http/streaming_protocol.h"

namespace tovalin::http {
namespace {

using streaming::readOr;

constexpr std::string_view kLiveEndpoint = "wss://stt-rt.soniox.com";
constexpr std::string_view kEndMarker = "<end>";

// What the tokens of one message said.
struct Tokens {
    std::string finals;
    std::string interim;
    std::string translation;
    std::int64_t startMs = 0;
    std::int64_t endMs = 0;
    double confidence = 0.0;
    std::string language;
    bool heldFinal = false;
    bool endMarked = false;
};

Tokens tokensOf(const nlohmann::json& list) {
    Tokens tokens;
    if (!list.is_array()) {
        return tokens;
    }
    bool first = true;
    double sum = 0.0;
    int counted = 0;
    for (const auto& token : list) {
        if (!token.is_object()) {
            continue;
        }
        const std::string text = readOr<std::string>(token, "text", std::string());
        if (text.empty()) {
            continue;
        }
        if (text == kEndMarker) {
            tokens.endMarked = true;
            continue;
        }
        const bool final = readOr<bool>(token, "is_final", false);
        tokens.heldFinal = tokens.heldFinal || final;
        if (readOr<std::string>(token, "translation_status", std::string()) == "translation") {
            tokens.translation += text;
            if (tokens.language.empty()) {
                tokens.language = readOr<std::string>(token, "source_language", std::string());
            }
            continue;
        }
        (final ? tokens.finals : tokens.interim) += text;
        if (first) {
            tokens.startMs = batch::msAt(token, "start_ms");
            first = false;
        }
        tokens.endMs = batch::msAt(token, "end_ms");
        if (const double confidence = batch::confidenceAt(token, "confidence"); confidence > 0) {
            sum += confidence;
            ++counted;
        }
        if (tokens.language.empty()) {
            tokens.language = readOr<std::string>(token, "language", std::string());
        }
    }
    tokens.confidence = counted > 0 ? sum / counted : 0.0;
    return tokens;
}

class SonioxStreaming final : public IStreamingProtocol {
public:
    std::string_view type() const override { return "soniox"; }

    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override {
        core::StreamingCapabilities capabilities;
        capabilities.marks_turns = true;
        capabilities.takes_turn_ends = false;
        capabilities.takes_prompt = true;
        capabilities.takes_language = true;
        capabilities.extra_flag = true;
        capabilities.languages = {"en", "es", "fr", "de", "it", "pt", "nl", "pl", "ru", "uk", "cs", "sk", "sl",
                                  "hr", "sr", "bg", "ro", "hu", "el", "tr", "fi", "sv", "da", "nb", "et", "lv",
                                  "lt", "id", "vi", "ja", "ko", "zh", "hi", "ar", "he", "ta", "th", "ms", "ca"};
        capabilities.formats = {{core::AsrEncoding::pcm16, 16000, 1},
                                {core::AsrEncoding::pcm16, 8000, 1},
                                {core::AsrEncoding::pcm16, 44100, 1},
                                {core::AsrEncoding::pcm16, 48000, 1}};
        capabilities.diarises = true;
        capabilities.min_frame_ms = 0;
        capabilities.translates = true;
        return capabilities;
    }

    std::string url(const core::AsrEndpoint& endpoint, const core::StreamingOptions&) const override {
        return streaming::asSocket(endpoint.address.empty() ? std::string(kLiveEndpoint) : endpoint.address,
                                   "/transcribe-websocket");
    }

    std::vector<std::pair<std::string, std::string>> headers(const core::AsrEndpoint& endpoint) const override {
        return batch::keyHeader("Authorization", "Bearer ", endpoint.key);
    }

    std::vector<std::string> opening(const core::AsrEndpoint& endpoint,
                                     const core::StreamingOptions& options) const override {
        nlohmann::json config{{"audio_format", options.wire.encoding == core::AsrEncoding::mulaw ? "mulaw" : "pcm_s16le"},
                              {"sample_rate", options.wire.sample_rate},
                              {"num_channels", 1},
                              {"enable_endpoint_detection", true}};
        if (!endpoint.model.empty()) {
            config["model"] = endpoint.model;
        }
        if (options.language.empty()) {
            config["enable_language_identification"] = true;
        } else {
            config["language_hints"] = nlohmann::json::array({options.language});
        }
        if (options.diarise) {
            config["enable_speaker_diarization"] = true;
        }
        if (!options.translate_to.empty()) {
            config["translation"] = {{"type", "one_way"}, {"target_language", options.translate_to}};
        }
        return {config.dump()};
    }

    // An empty text frame ends the stream.
    std::vector<std::string> closing(std::size_t) const override { return {std::string()}; }

    void read(std::string_view message, StreamingHeard& heard) override {
        const nlohmann::json document = core::json_guard::parsed(message);
        if (!document.is_object()) {
            heard.shape = "(not json)";
            return;
        }
        if (document.contains("error_code") || document.contains("error_message")) {
            heard.shape = "error";
            heard.understood = true;
            heard.message = streaming::firstString(document, "error_message", "error_type");
            const int code = readOr<int>(document, "error_code", 0);
            heard.status = code == 401 || code == 403 ? core::AsrStatus::unauthorised : core::AsrStatus::failed;
            heard.failed = true;
            if (heard.message.empty()) {
                heard.message = "the recogniser refused the session";
            }
            return;
        }
        if (!document.contains("tokens")) {
            heard.shape = streaming::firstString(document, "type", "message");
            return;
        }
        heard.shape = "tokens";
        heard.understood = true;
        const Tokens tokens = tokensOf(document["tokens"]);
        heard.ended = readOr<bool>(document, "finished", false);
        std::lock_guard lock(mutex_);
        if (tokens.heldFinal) {
            if (finalText_.empty()) {
                finalStartMs_ = tokens.startMs;
            }
            finalText_ += tokens.finals;
            finalEndMs_ = tokens.endMs;
            finalTranslation_ += tokens.translation;
            if (tokens.confidence > 0) {
                finalConfidence_ = tokens.confidence;
            }
            if (!tokens.language.empty()) {
                finalLanguage_ = tokens.language;
            }
        }
        // The last message of the stream closes what it gathered even without the marker.
        if ((tokens.endMarked || heard.ended) && !finalText_.empty()) {
            closeTheUtterance(heard);
            return;
        }
        std::string shown = finalText_ + tokens.interim;
        if (shown.empty()) {
            shown = tokens.translation;
        }
        if (!shown.empty()) {
            core::AsrPartial partial;
            partial.start_ms = finalStartMs_;
            partial.end_ms = tokens.endMs;
            partial.text = std::move(shown);
            heard.partials.push_back(std::move(partial));
        }
    }

    // Final tokens the service never closed with its marker would otherwise be lost at the end.
    void gathered(StreamingHeard& heard) override {
        std::lock_guard lock(mutex_);
        closeTheUtterance(heard);
    }

private:
    void closeTheUtterance(StreamingHeard& heard) {
        if (finalText_.empty()) {
            return;
        }
        core::AsrTurn turn;
        turn.start_ms = finalStartMs_;
        turn.end_ms = finalEndMs_;
        turn.text = std::move(finalText_);
        turn.confidence = finalConfidence_;
        turn.language = std::move(finalLanguage_);
        turn.translation = std::move(finalTranslation_);
        heard.turns.push_back(std::move(turn));
        finalText_.clear();
        finalTranslation_.clear();
        finalLanguage_.clear();
        finalConfidence_ = 0.0;
    }

    std::mutex mutex_;  // the utterance is read on the socket's thread and flushed by the one that drains
    std::string finalText_;
    std::string finalTranslation_;
    std::string finalLanguage_;
    std::int64_t finalStartMs_ = 0;
    std::int64_t finalEndMs_ = 0;
    double finalConfidence_ = 0.0;
};

}  // namespace

std::unique_ptr<IStreamingProtocol> makeSonioxStreaming() {
    return std::make_unique<SonioxStreaming>();
}

}  // namespace tovalin::http
