// A Vosk server the user runs: a JSON greeting with the rate, raw audio in binary frames, partial
// results while speech goes on and a final result with word times at each pause.
#include "asr/batch_frame.h"
#include "llm/provider_answers.h"
#include "tovalin/core/foundation/json_guard.h"
#include "tovalin/http/streaming_protocol.h"

namespace tovalin::http {
namespace {

using streaming::readOr;

class VoskStreaming final : public IStreamingProtocol {
public:
    std::string_view type() const override { return "vosk"; }

    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override {
        core::StreamingCapabilities capabilities;
        capabilities.marks_turns = false;
        capabilities.takes_turn_ends = false;
        capabilities.takes_prompt = false;
        // The server's model is its language; nothing in the protocol names one.
        capabilities.takes_language = false;
        capabilities.extra_flag = false;
        capabilities.languages = {};
        capabilities.formats = {{core::AsrEncoding::pcm16, 16000, 1}, {core::AsrEncoding::pcm16, 8000, 1}};
        capabilities.diarises = false;
        capabilities.min_frame_ms = 0;
        return capabilities;
    }

    std::string url(const core::AsrEndpoint& endpoint, const core::StreamingOptions&) const override {
        return streaming::asSocket(endpoint.address, "/");
    }

    std::vector<std::string> opening(const core::AsrEndpoint& endpoint,
                                     const core::StreamingOptions& options) const override {
        nlohmann::json config{{"sample_rate", options.wire.sample_rate}, {"words", true}};
        if (!endpoint.model.empty()) {
            config["model"] = endpoint.model;
        }
        return {nlohmann::json{{"config", std::move(config)}}.dump()};
    }

    std::vector<std::string> closing(std::size_t) const override { return {R"({"eof":1})"}; }

    void read(std::string_view message, StreamingHeard& heard) override {
        const nlohmann::json document = core::json_guard::parsed(message);
        if (!document.is_object()) {
            heard.shape = "(not json)";
            return;
        }
        if (document.contains("partial")) {
            heard.shape = "partial";
            heard.understood = true;
            if (std::string text = readOr<std::string>(document, "partial", std::string()); !text.empty()) {
                core::AsrPartial partial;
                partial.text = std::move(text);
                heard.partials.push_back(std::move(partial));
            }
            return;
        }
        if (document.contains("text")) {
            heard.shape = "text";
            heard.understood = true;
            readFinal(document, heard);
            return;
        }
        heard.shape = streaming::firstString(document, "type", "message");
    }

private:
    static void readFinal(const nlohmann::json& document, StreamingHeard& heard) {
        std::string text = readOr<std::string>(document, "text", std::string());
        if (text.empty()) {
            return;
        }
        core::AsrTurn turn;
        turn.text = std::move(text);
        turn.boundary = core::TurnBoundary::silence;
        const auto result = document.find("result");
        if (result != document.end() && result->is_array()) {
            for (const auto& element : *result) {
                if (!element.is_object()) {
                    continue;
                }
                core::AsrWord word;
                word.text = readOr<std::string>(element, "word", std::string());
                if (word.text.empty()) {
                    continue;
                }
                word.start_ms = streaming::secondsToMs(readOr<double>(element, "start", 0.0));
                word.end_ms = streaming::secondsToMs(readOr<double>(element, "end", 0.0));
                word.confidence = batch::confidenceAt(element, "conf");
                turn.words.push_back(std::move(word));
            }
        }
        if (!turn.words.empty()) {
            turn.start_ms = turn.words.front().start_ms;
            turn.end_ms = turn.words.back().end_ms;
            double sum = 0.0;
            for (const auto& word : turn.words) {
                sum += word.confidence;
            }
            turn.confidence = sum / static_cast<double>(turn.words.size());
        }
        heard.turns.push_back(std::move(turn));
    }
};

}  // namespace

std::unique_ptr<IStreamingProtocol> makeVoskStreaming() {
    return std::make_unique<VoskStreaming>();
}

}  // namespace tovalin::http
