// AssemblyAI's streaming service (v3): everything it needs is in the query, audio goes as raw binary
// frames, and "Turn" messages grow while a person speaks. A turn counts as finished only once it is
// both ended and formatted; its turn number lets a later message about it replace the earlier one.
#include <algorithm>
#include <limits>

#include "asr/batch_frame.h"
#include "llm/provider_answers.h"
#include "tovalin/core/foundation/json_guard.h"
#include "tovalin/core/speech/recogniser_catalogue.h"
#include "tovalin/http/streaming_protocol.h"

namespace tovalin::http {
namespace {

using streaming::readOr;

constexpr std::string_view kType = "assemblyai";

class AssemblyAiStreaming final : public IStreamingProtocol {
public:
    std::string_view type() const override { return kType; }

    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override {
        core::StreamingCapabilities capabilities;
        capabilities.marks_turns = true;
        capabilities.takes_turn_ends = false;
        capabilities.takes_prompt = false;
        // Its streaming models name no language in the address: the service finds it itself.
        capabilities.takes_language = false;
        capabilities.extra_flag = true;
        capabilities.languages = {"en", "es", "fr", "de", "it", "pt", "nl", "pl", "ru", "uk",
                                  "tr", "fi", "ja", "ko", "zh", "hi", "vi", "id", "multi"};
        capabilities.formats = {{core::AsrEncoding::pcm16, 16000, 1},
                                {core::AsrEncoding::pcm16, 8000, 1},
                                {core::AsrEncoding::mulaw, 8000, 1}};
        capabilities.diarises = false;
        capabilities.min_frame_ms = 50;
        return capabilities;
    }

    std::string url(const core::AsrEndpoint& endpoint, const core::StreamingOptions& options) const override {
        std::string base = endpoint.address.empty() ? std::string(core::liveAddressFor(kType)) : endpoint.address;
        std::string url = streaming::asSocket(std::move(base), "/v3/ws");
        streaming::addQuery(url, "sample_rate", std::to_string(options.wire.sample_rate));
        streaming::addQuery(url, "encoding",
                            options.wire.encoding == core::AsrEncoding::mulaw ? "pcm_mulaw" : "pcm_s16le");
        streaming::addQuery(url, "format_turns", "true");
        if (!endpoint.model.empty()) {
            streaming::addQuery(url, "speech_model", endpoint.model);
        }
        return url;
    }

    std::vector<std::pair<std::string, std::string>> headers(const core::AsrEndpoint& endpoint) const override {
        if (endpoint.key.empty()) {
            return {};
        }
        return {{"Authorization", endpoint.key}};
    }

    // The service numbers turns from 0 on every connection: the turns of a later connection are
    // numbered on from the highest key so far, so that they never replace the turns heard before.
    std::vector<std::string> opening(const core::AsrEndpoint&, const core::StreamingOptions&) const override {
        keyBase_ = nextKey_;
        return {};
    }

    std::vector<std::string> closing(std::size_t) const override { return {R"({"type":"Terminate"})"}; }

    void read(std::string_view message, StreamingHeard& heard) override {
        const nlohmann::json document = core::json_guard::parsed(message);
        if (!document.is_object()) {
            heard.shape = "(not json)";
            return;
        }
        const std::string type = readOr<std::string>(document, "type", std::string());
        heard.shape = type;
        if (type == "Turn") {
            heard.understood = true;
            readTurn(document, heard);
        } else if (type == "Termination") {
            heard.understood = true;
            heard.ended = true;
        } else if (type == "Error") {
            heard.understood = true;
            heard.message = streaming::firstString(document, "error", "message");
            heard.status = core::AsrStatus::failed;
            heard.failed = true;
            if (heard.message.empty()) {
                heard.message = "the recogniser refused the session";
            }
        } else if (type == "Begin") {
            heard.understood = true;
        }
    }

    static std::vector<core::AsrWord> wordsOf(const nlohmann::json& message) {
        std::vector<core::AsrWord> words;
        const auto list = message.find("words");
        if (list == message.end() || !list->is_array()) {
            return words;
        }
        for (const auto& element : *list) {
            if (!element.is_object()) {
                continue;
            }
            core::AsrWord word;
            word.text = streaming::firstString(element, "text", "word");
            if (word.text.empty()) {
                continue;
            }
            word.start_ms = batch::msAt(element, "start");
            word.end_ms = batch::msAt(element, "end");
            word.confidence = batch::confidenceAt(element, "confidence");
            words.push_back(std::move(word));
        }
        return words;
    }

    static bool turnIsComplete(const nlohmann::json& message) {
        return readOr<bool>(message, "end_of_turn", false) && readOr<bool>(message, "turn_is_formatted", false);
    }

private:
    void readTurn(const nlohmann::json& document, StreamingHeard& heard) {
        std::string text = streaming::firstString(document, "transcript", "text");
        if (text.empty()) {
            return;
        }
        std::vector<core::AsrWord> words = wordsOf(document);
        const std::int64_t start = words.empty() ? 0 : words.front().start_ms;
        const std::int64_t end = words.empty() ? 0 : words.back().end_ms;
        if (!turnIsComplete(document)) {
            core::AsrPartial partial;
            partial.start_ms = start;
            partial.end_ms = end;
            partial.text = std::move(text);
            partial.words = std::move(words);
            heard.partials.push_back(std::move(partial));
            return;
        }
        core::AsrTurn turn;
        turn.start_ms = start;
        turn.end_ms = end;
        turn.text = std::move(text);
        turn.words = std::move(words);
        turn.confidence = batch::confidenceAt(document, "end_of_turn_confidence");
        turn.boundary = core::TurnBoundary::provider;
        const double order = readOr<double>(document, "turn_order", -1.0);
        if (order >= 0.0) {  // false for NaN too
            turn.turn_id = keyFor(order);
            turn.revisable = true;
        }
        heard.turns.push_back(std::move(turn));
    }

    // The turn number on this connection as a key of the session, saturated at the largest key.
    std::int32_t keyFor(double order) {
        constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
        const double key = static_cast<double>(keyBase_) + order;
        const std::int32_t made = key >= static_cast<double>(kLargest) ? kLargest : static_cast<std::int32_t>(key);
        nextKey_ = std::max(nextKey_, made == kLargest ? kLargest : made + 1);
        return made;
    }

    // Both are used on the socket's thread only (opening and read).
    mutable std::int32_t keyBase_ = 0;
    std::int32_t nextKey_ = 0;
};

}  // namespace

std::unique_ptr<IStreamingProtocol> makeAssemblyAiStreaming() {
    return std::make_unique<AssemblyAiStreaming>();
}

}  // namespace tovalin::http
