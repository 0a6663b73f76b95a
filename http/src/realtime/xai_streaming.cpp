// xAI's live speech-to-text: raw audio in binary frames, but only once the service has said the
// transcript is created; two tuning knobs of the recogniser's row go into the address when in range.
#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>

#include "asr/batch_frame.h"
#include "llm/provider_answers.h"
#include "tovalin/core/foundation/json_guard.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/http/streaming_protocol.h"

namespace tovalin::http {

namespace streaming {

std::vector<core::AsrWord> flatWords(const nlohmann::json& value, std::string_view name) {
    std::vector<core::AsrWord> words;
    if (!value.is_object()) {
        return words;
    }
    const auto list = value.find(name);
    if (list == value.end() || !list->is_array()) {
        return words;
    }
    for (const auto& element : *list) {
        if (!element.is_object()) {
            continue;
        }
        const std::string kind = readOr<std::string>(element, "type", std::string());
        if (kind == "audio_event" || kind == "spacing") {
            continue;
        }
        core::AsrWord word;
        word.text = firstString(element, "text", "word", "punctuated_word");
        if (word.text.empty()) {
            continue;
        }
        word.start_ms = secondsToMs(readOr<double>(element, "start", 0.0));
        word.end_ms = secondsToMs(readOr<double>(element, "end", 0.0));
        const auto confidence = element.find("confidence");
        const auto logprob = element.find("logprob");
        // A log-probability becomes the probability it stands for, as the batch readers take it.
        word.confidence = confidence != element.end() && confidence->is_number()
                              ? batch::confidenceOf(confidence->get<double>())
                          : logprob != element.end() && logprob->is_number()
                              ? batch::confidenceOf(std::exp(logprob->get<double>()))
                              : 0.0;
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace streaming

namespace {

using streaming::readOr;

constexpr std::string_view kLiveEndpoint = "wss://api.x.ai";

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// A saved knob goes to the service only as a number it takes; anything else is left out, loudly.
void fromTheRow(std::string& url, const core::AsrEndpoint& endpoint, std::string_view name, double lowest,
                double highest) {
    const auto saved = std::find_if(endpoint.params.begin(), endpoint.params.end(),
                                    [&](const auto& pair) { return pair.first == name; });
    if (saved == endpoint.params.end() || saved->second.empty()) {
        return;
    }
    std::istringstream reading(saved->second);
    reading.imbue(std::locale::classic());
    double number = 0.0;
    reading >> number;
    const bool whole = !reading.fail() && reading.peek() == std::char_traits<char>::eof();
    if (!whole || !(number >= lowest && number <= highest)) {
        core::Logger::instance().log(
            core::LogLevel::warning, "realtime",
            "xai: a parameter from the recogniser's row is outside what the service takes, so nothing was sent for it",
            {{"parameter", name}, {"said", saved->second}});
        return;
    }
    streaming::addQuery(url, name, saved->second);
}

class XaiStreaming final : public IStreamingProtocol {
public:
    std::string_view type() const override { return "xai"; }

    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override {
        core::StreamingCapabilities capabilities;
        capabilities.marks_turns = true;
        capabilities.takes_turn_ends = false;
        capabilities.takes_prompt = false;
        capabilities.takes_language = true;
        capabilities.extra_flag = true;
        capabilities.languages = {"en", "es", "fr", "de", "it", "pt", "nl", "pl", "ru", "uk", "tr", "ar", "hi", "ja",
                                  "ko", "zh", "id", "vi", "sv", "da", "no", "fi", "cs", "el", "he", "ro", "hu", "th"};
        capabilities.formats = {{core::AsrEncoding::pcm16, 16000, 1},
                                {core::AsrEncoding::pcm16, 8000, 1},
                                {core::AsrEncoding::pcm16, 24000, 1},
                                {core::AsrEncoding::pcm16, 48000, 1}};
        capabilities.diarises = true;
        capabilities.min_frame_ms = 0;
        return capabilities;
    }

    std::string url(const core::AsrEndpoint& endpoint, const core::StreamingOptions& options) const override {
        std::string url = streaming::asSocket(endpoint.address.empty() ? std::string(kLiveEndpoint) : endpoint.address,
                                              "/v1/stt");
        if (!endpoint.model.empty()) {
            streaming::addQuery(url, "model", endpoint.model);
        }
        streaming::addQuery(url, "encoding", options.wire.encoding == core::AsrEncoding::mulaw ? "mulaw" : "pcm");
        streaming::addQuery(url, "sample_rate", std::to_string(options.wire.sample_rate));
        if (!options.language.empty()) {
            streaming::addQuery(url, "language", options.language);
        }
        streaming::addQuery(url, "interim_results", "true");
        if (options.diarise) {
            streaming::addQuery(url, "diarize", "true");
        }
        fromTheRow(url, endpoint, "smart_turn", 0.0, 1.0);
        fromTheRow(url, endpoint, "smart_turn_timeout", 1.0, 5000.0);
        return url;
    }

    std::vector<std::pair<std::string, std::string>> headers(const core::AsrEndpoint& endpoint) const override {
        return batch::keyHeader("Authorization", "Bearer ", endpoint.key);
    }

    std::vector<std::string> closing(std::size_t) const override {
        return {R"({"type":"finalize"})", R"({"type":"audio.done"})"};
    }

    bool waitsToBeTold() const override { return true; }

    void read(std::string_view message, StreamingHeard& heard) override {
        const nlohmann::json document = core::json_guard::parsed(message);
        if (!document.is_object()) {
            heard.shape = "(not json)";
            return;
        }
        const std::string type = streaming::firstString(document, "type", "event");
        heard.shape = type;
        const bool hasText = !streaming::firstString(document, "text", "transcript").empty();
        if (type == "error" || type == "session.error") {
            heard.understood = true;
            heard.status = core::AsrStatus::failed;
            heard.failed = true;
            heard.message = streaming::firstString(document, "message", "error", "detail");
            if (heard.message.empty()) {
                heard.message = "the recogniser refused the session";
            }
        } else if (type == "session.updated" || type == "session.created" || type == "speech.started") {
            heard.understood = true;
        } else if (type == "transcript.created") {
            heard.understood = true;
            heard.ready = true;
        } else if (type == "session.closed" || (type == "transcript.done" && !hasText)) {
            heard.understood = true;
            heard.ended = true;
        } else {
            readText(document, type, heard);
        }
    }

private:
    static void readText(const nlohmann::json& document, const std::string& type, StreamingHeard& heard) {
        std::string text = streaming::firstString(document, "text", "transcript", "delta");
        if (text.empty()) {
            heard.understood = startsWith(type, "session.") || startsWith(type, "transcript.") || type == "pong";
            return;
        }
        heard.understood = true;
        const double start = readOr<double>(document, "start", 0.0);
        const double duration = readOr<double>(document, "duration", 0.0);
        const std::int64_t startMs = start > 0 ? streaming::secondsToMs(start) : batch::msAt(document, "start_ms");
        const std::int64_t endMs =
            duration > 0 ? streaming::secondsToMs(start + duration) : batch::msAt(document, "end_ms");
        if (type == "transcript.done" || readOr<bool>(document, "speech_final", false)) {
            core::AsrTurn turn;
            turn.start_ms = startMs;
            turn.end_ms = endMs;
            turn.text = std::move(text);
            turn.confidence = batch::confidenceAt(document, "confidence");
            turn.language = readOr<std::string>(document, "language", std::string());
            turn.words = streaming::flatWords(document, "words");
            heard.turns.push_back(std::move(turn));
            heard.ended = type == "transcript.done";
        } else {
            core::AsrPartial partial;
            partial.start_ms = startMs;
            partial.end_ms = endMs;
            partial.text = std::move(text);
            partial.words = streaming::flatWords(document, "words");
            heard.partials.push_back(std::move(partial));
        }
    }
};

}  // namespace

std::unique_ptr<IStreamingProtocol> makeXaiStreaming() {
    return std::make_unique<XaiStreaming>();
}

}  // namespace tovalin::http
