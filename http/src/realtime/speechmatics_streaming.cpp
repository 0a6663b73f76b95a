// Speechmatics' realtime transcription: the whole configuration in one "StartRecognition" message,
// raw audio in binary frames, "EndOfStream" with the count of audio messages. The service sends the
// final pieces of an utterance one by one and then marks its end; the dialect gathers the pieces and
// makes one turn of each utterance.
#include <algorithm>
#include <mutex>
#include <optional>

#include "asr/batch_frame.h"
#include "llm/provider_answers.h"
#include "tovalin/core/foundation/json_guard.h"
#include "tovalin/http/streaming_protocol.h"

namespace tovalin::http {
namespace {

using streaming::readOr;

// The host suffix every regional realtime endpoint of the vendor shares.
constexpr std::string_view kRealtimeDomain = "rt.speechmatics.com";

// A region goes into the host name only as one plain DNS label.
bool isHostLabel(std::string_view text) {
    return !text.empty() && text.size() <= 63 && text.front() != '-' && text.back() != '-' &&
           std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
           });
}

struct Piece {
    std::string text;
    std::int64_t startMs = 0;
    std::int64_t endMs = 0;
    std::vector<core::AsrWord> words;
    double meanConfidence = 0.0;
};

// The transcript and words of one piece; none when it carries no text.
std::optional<Piece> pieceOf(const nlohmann::json& document) {
    const auto metadata = document.find("metadata");
    if (metadata == document.end() || !metadata->is_object()) {
        return std::nullopt;
    }
    Piece piece;
    piece.text = readOr<std::string>(*metadata, "transcript", std::string());
    if (piece.text.empty()) {
        return std::nullopt;
    }
    piece.startMs = streaming::secondsToMs(readOr<double>(*metadata, "start_time", 0.0));
    piece.endMs = streaming::secondsToMs(readOr<double>(*metadata, "end_time", 0.0));
    const auto results = document.find("results");
    double sum = 0.0;
    if (results != document.end() && results->is_array()) {
        for (const auto& result : *results) {
            if (!result.is_object() || readOr<std::string>(result, "type", std::string()) != "word") {
                continue;
            }
            const auto alternatives = result.find("alternatives");
            if (alternatives == result.end() || !alternatives->is_array() || alternatives->empty()) {
                continue;
            }
            const nlohmann::json& first = alternatives->front();
            core::AsrWord word;
            word.text = readOr<std::string>(first, "content", std::string());
            if (word.text.empty()) {
                continue;
            }
            word.confidence = batch::confidenceAt(first, "confidence");
            word.start_ms = streaming::secondsToMs(readOr<double>(result, "start_time", 0.0));
            word.end_ms = streaming::secondsToMs(readOr<double>(result, "end_time", 0.0));
            sum += word.confidence;
            piece.words.push_back(std::move(word));
        }
    }
    piece.meanConfidence = piece.words.empty() ? 0.0 : sum / static_cast<double>(piece.words.size());
    return piece;
}

class SpeechmaticsStreaming final : public IStreamingProtocol {
public:
    std::string_view type() const override { return "speechmatics"; }

    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override {
        core::StreamingCapabilities capabilities;
        capabilities.marks_turns = true;
        capabilities.takes_turn_ends = false;
        capabilities.takes_prompt = false;
        capabilities.takes_language = true;
        capabilities.extra_flag = false;
        capabilities.languages = {"en", "es", "fr", "de", "it", "pt", "nl", "pl", "ru", "uk", "cs", "sk", "sl", "hr",
                                  "bg", "ro", "hu", "el", "tr", "fi", "sv", "da", "no", "et", "lv", "lt", "id", "vi",
                                  "ja", "ko", "zh", "hi", "ar", "he", "ta", "th", "ms", "ca", "ga", "mt"};
        capabilities.formats = {{core::AsrEncoding::pcm16, 16000, 1},
                                {core::AsrEncoding::pcm16, 8000, 1},
                                {core::AsrEncoding::pcm16, 44100, 1},
                                {core::AsrEncoding::mulaw, 8000, 1}};
        capabilities.diarises = true;
        capabilities.min_frame_ms = 0;
        return capabilities;
    }

    std::string url(const core::AsrEndpoint& endpoint, const core::StreamingOptions&) const override {
        std::string url = streaming::asSocket(endpoint.address, "/v2");
        const std::size_t domain = url.find(kRealtimeDomain);
        if (!endpoint.region.empty() && domain != std::string::npos &&
            url.find(endpoint.region) == std::string::npos && isHostLabel(endpoint.region)) {
            url.insert(domain, endpoint.region + ".");
        }
        return url;
    }

    std::vector<std::pair<std::string, std::string>> headers(const core::AsrEndpoint& endpoint) const override {
        return batch::keyHeader("Authorization", "Bearer ", endpoint.key);
    }

    std::vector<std::string> opening(const core::AsrEndpoint& endpoint,
                                     const core::StreamingOptions& options) const override {
        nlohmann::json config{{"enable_partials", true},
                              {"language", options.language.empty() ? std::string("en") : options.language},
                              {"max_delay", 1.0}};
        if (options.silence_ms > 0) {
            const double seconds = std::clamp(static_cast<double>(options.silence_ms) / 1000.0, 0.1, 2.0);
            config["conversation_config"] = {{"end_of_utterance_silence_trigger", seconds}};
        }
        if (options.diarise) {
            config["diarization"] = "speaker";
        }
        if (!endpoint.model.empty()) {
            config["model"] = endpoint.model;
        }
        const nlohmann::json start{
            {"audio_format",
             {{"encoding", options.wire.encoding == core::AsrEncoding::mulaw ? "mulaw" : "pcm_s16le"},
              {"sample_rate", options.wire.sample_rate},
              {"type", "raw"}}},
            {"message", "StartRecognition"},
            {"transcription_config", std::move(config)}};
        return {start.dump()};
    }

    std::vector<std::string> closing(std::size_t sentMessages) const override {
        return {R"({"last_seq_no":)" + std::to_string(sentMessages) + R"(,"message":"EndOfStream"})"};
    }

    void read(std::string_view message, StreamingHeard& heard) override {
        const nlohmann::json document = core::json_guard::parsed(message);
        if (!document.is_object()) {
            heard.shape = "(not json)";
            return;
        }
        const std::string name = readOr<std::string>(document, "message", std::string());
        heard.shape = name;
        if (name == "Error") {
            heard.understood = true;
            readError(document, heard);
        } else if (name == "EndOfUtterance" || name == "EndOfTranscript") {
            heard.understood = true;
            heard.ended = name == "EndOfTranscript";
            std::lock_guard lock(mutex_);
            closeTheUtterance(heard);
        } else if (name == "AddPartialTranscript" || name == "AddTranscript") {
            heard.understood = true;
            if (auto piece = pieceOf(document)) {
                std::lock_guard lock(mutex_);
                if (name == "AddTranscript") {
                    gather(std::move(*piece));
                } else {
                    show(std::move(*piece), heard);
                }
            }
        } else if (name == "RecognitionStarted" || name == "AudioAdded" || name == "Warning" || name == "Info") {
            heard.understood = true;
        }
    }

    // The final pieces after the last end of utterance would otherwise be lost when the stream ends
    // without the service's end of transcript.
    void gathered(StreamingHeard& heard) override {
        std::lock_guard lock(mutex_);
        closeTheUtterance(heard);
    }

private:
    static void readError(const nlohmann::json& document, StreamingHeard& heard) {
        heard.message = streaming::firstString(document, "reason", "type");
        if (heard.message.empty()) {
            heard.message = "the recogniser refused the session";
        }
        heard.failed = true;
        const std::string kind = readOr<std::string>(document, "type", std::string());
        heard.status = kind == "not_authorised"                                 ? core::AsrStatus::unauthorised
                       : kind == "invalid_audio_type" || kind == "invalid_model" ? core::AsrStatus::unsupported
                                                                                 : core::AsrStatus::failed;
    }

    void gather(Piece piece) {
        if (utteranceText_.empty()) {
            utteranceStartMs_ = piece.startMs;
        }
        utteranceText_ += piece.text;
        utteranceEndMs_ = piece.endMs;
        if (piece.meanConfidence > 0) {
            utteranceConfidence_ = piece.meanConfidence;
        }
        utteranceWords_.insert(utteranceWords_.end(), std::make_move_iterator(piece.words.begin()),
                               std::make_move_iterator(piece.words.end()));
    }

    void show(Piece piece, StreamingHeard& heard) const {
        core::AsrPartial partial;
        partial.start_ms = utteranceText_.empty() ? piece.startMs : utteranceStartMs_;
        partial.end_ms = piece.endMs;
        partial.text = utteranceText_ + piece.text;
        partial.words = std::move(piece.words);
        heard.partials.push_back(std::move(partial));
    }

    void closeTheUtterance(StreamingHeard& heard) {
        if (utteranceText_.empty()) {
            return;
        }
        core::AsrTurn turn;
        turn.start_ms = utteranceStartMs_;
        turn.end_ms = utteranceEndMs_;
        turn.text = std::move(utteranceText_);
        turn.words = std::move(utteranceWords_);
        turn.confidence = utteranceConfidence_;
        heard.turns.push_back(std::move(turn));
        utteranceText_.clear();
        utteranceWords_.clear();
        utteranceConfidence_ = 0.0;
    }

    std::mutex mutex_;  // the utterance is read on the socket's thread and flushed by the one that drains
    std::string utteranceText_;
    std::vector<core::AsrWord> utteranceWords_;
    std::int64_t utteranceStartMs_ = 0;
    std::int64_t utteranceEndMs_ = 0;
    double utteranceConfidence_ = 0.0;
};

}  // namespace

std::unique_ptr<IStreamingProtocol> makeSpeechmaticsStreaming() {
    return std::make_unique<SpeechmaticsStreaming>();
}

}  // namespace tovalin::http
