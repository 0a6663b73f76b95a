// OpenAI's realtime service in its transcription-only mode: audio as base64 append events, the
// service's own voice detection off, a commit at each end of turn, and the transcript of each
// committed item as deltas and then one completed text.
#include <atomic>
#include <mutex>

#include "llm/provider_answers.h"
#include "tovalin/core/foundation/json_guard.h"
#include "tovalin/http/streaming_protocol.h"

namespace tovalin::http {

namespace streaming {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

constexpr std::string_view kConfigurePrefix = "tovalin-configure-";

void refusal(const nlohmann::json& event, StreamingHeard& heard, RealtimeGrowing& state) {
    const auto error = event.find("error");
    const nlohmann::json& detail = error != event.end() && error->is_object() ? *error : event;
    const std::string eventId = readOr<std::string>(detail, "event_id", std::string());
    if (startsWith(eventId, kConfigurePrefix)) {
        ++state.configurationsRefused;
        if (state.configured || state.configurationsRefused < state.configurationsSent) {
            heard.message = firstString(detail, "message", "code");
            heard.remark = true;
            return;
        }
    }
    heard.message = firstString(detail, "message", "code");
    const std::string code = readOr<std::string>(detail, "code", std::string());
    heard.status = code == "unsupported_value" || code == "invalid_request_error" ? core::AsrStatus::unsupported
                                                                                  : core::AsrStatus::failed;
    heard.failed = true;
    if (heard.message.empty()) {
        heard.message = "the recogniser refused the session";
    }
}

}  // namespace

std::string realtimeUrl(const std::string& address) {
    std::string url = asSocket(address, "/v1/realtime");
    if (url.empty()) {
        return url;
    }
    url += url.find('?') == std::string::npos ? "?" : "&";
    url += "intent=transcription";
    return url;
}

void keepWhatWasParked(StreamingHeard& heard, RealtimeGrowing& state) {
    if (state.parked.empty()) {
        return;
    }
    core::AsrTurn turn;
    turn.text = std::move(state.parked);
    state.parked.clear();
    heard.turns.push_back(std::move(turn));
}

void RealtimeReader::reset(std::uint64_t configurationsSent) {
    std::lock_guard lock(mutex_);
    state_ = RealtimeGrowing{};
    state_.configurationsSent = configurationsSent;
}

nlohmann::json RealtimeReader::read(std::string_view message, StreamingHeard& heard,
                                    const std::function<void(RealtimeGrowing&)>& first) {
    nlohmann::json event = core::json_guard::parsed(message);
    if (!event.is_object()) {
        heard.shape = "(not json)";
        return nullptr;
    }
    std::lock_guard lock(mutex_);
    if (first) {
        first(state_);
    }
    readRealtimeEvent(event, heard, state_);
    return event;
}

void RealtimeReader::keepParked(StreamingHeard& heard) {
    std::lock_guard lock(mutex_);
    keepWhatWasParked(heard, state_);
}

bool readRealtimeEvent(const nlohmann::json& event, StreamingHeard& heard, RealtimeGrowing& state) {
    const std::string type = readOr<std::string>(event, "type", std::string());
    heard.shape = type;
    if (type == "conversation.item.input_audio_transcription.delta") {
        heard.understood = true;
        keepWhatWasParked(heard, state);
        const std::string delta = readOr<std::string>(event, "delta", std::string());
        if (!delta.empty()) {
            state.growing += delta;
        } else if (std::string whole = firstString(event, "transcript", "text"); !whole.empty()) {
            state.growing = std::move(whole);
        }
        if (!state.growing.empty()) {
            core::AsrPartial partial;
            partial.text = state.growing;
            heard.partials.push_back(std::move(partial));
        }
    } else if (type == "conversation.item.input_audio_transcription.completed") {
        heard.understood = true;
        std::string transcript = firstString(event, "transcript", "text");
        state.completedSeen = true;
        state.parked.clear();
        state.growing.clear();
        if (!transcript.empty()) {
            core::AsrTurn turn;
            turn.text = std::move(transcript);
            heard.turns.push_back(std::move(turn));
        }
    } else if (type == "input_audio_buffer.speech_started" || type == "input_audio_buffer.committed" ||
               type == "input_audio_buffer.cleared") {
        heard.understood = true;
        keepWhatWasParked(heard, state);
        if (!state.completedSeen) {
            state.parked = std::move(state.growing);
        }
        state.growing.clear();
    } else if (type == "session.created" || type == "session.updated" || type == "transcription_session.created" ||
               type == "transcription_session.updated") {
        heard.understood = true;
        state.configured = true;
    } else if (type == "error" || type == "conversation.item.input_audio_transcription.failed") {
        heard.understood = true;
        refusal(event, heard, state);
    } else if (type == "rate_limits.updated" || startsWith(type, "transcription_session.") ||
               startsWith(type, "session.") || startsWith(type, "input_audio_buffer.") ||
               startsWith(type, "conversation.")) {
        heard.understood = true;
    }
    return heard.understood;
}

}  // namespace streaming

namespace {

constexpr std::string_view kCommit = R"({"type":"input_audio_buffer.commit"})";

class OpenAiStreaming final : public IStreamingProtocol {
public:
    std::string_view type() const override { return "openai"; }

    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override {
        core::StreamingCapabilities capabilities;
        capabilities.marks_turns = false;
        capabilities.takes_turn_ends = true;
        capabilities.takes_prompt = false;
        capabilities.takes_language = true;
        capabilities.extra_flag = false;
        capabilities.languages = {"en", "es", "fr", "de", "it", "pt", "nl", "pl", "ru", "uk",
                                  "cs", "sk", "ro", "hu", "el", "tr", "fi", "sv", "da", "nb",
                                  "id", "vi", "ja", "ko", "zh", "hi", "ar", "he"};
        capabilities.formats = {{core::AsrEncoding::pcm16, 24000, 1}};
        capabilities.diarises = false;
        capabilities.min_frame_ms = 0;
        return capabilities;
    }

    std::string url(const core::AsrEndpoint& endpoint, const core::StreamingOptions&) const override {
        return streaming::realtimeUrl(endpoint.address);
    }

    std::vector<std::pair<std::string, std::string>> headers(const core::AsrEndpoint& endpoint) const override {
        if (endpoint.key.empty()) {
            return {};
        }
        return {{"Authorization", "Bearer " + endpoint.key}};
    }

    std::vector<std::string> opening(const core::AsrEndpoint& endpoint,
                                     const core::StreamingOptions& options) const override {
        reader_.reset(2);
        nlohmann::json transcription;  // null unless something is set
        if (!endpoint.model.empty()) {
            transcription["model"] = endpoint.model;
        }
        if (!options.language.empty()) {
            transcription["language"] = options.language;
        }
        nlohmann::json general{
            {"event_id", std::string(kConfigurePrefix) + "ga"},
            {"type", "session.update"},
            {"session",
             {{"type", "transcription"},
              {"audio",
               {{"input",
                 {{"format", {{"type", "audio/pcm"}, {"rate", options.wire.sample_rate}}},
                  {"transcription", transcription},
                  {"turn_detection", nullptr}}}}}}}};
        nlohmann::json preview{{"event_id", std::string(kConfigurePrefix) + "preview"},
                               {"type", "transcription_session.update"},
                               {"session",
                                {{"input_audio_format", "pcm16"},
                                 {"input_audio_transcription", transcription},
                                 {"turn_detection", nullptr}}}};
        return {general.dump(), preview.dump()};
    }

    std::vector<std::string> closing(std::size_t) const override { return {std::string(kCommit)}; }
    // The service keeps the session open: the transcript of the last commit is its answer.
    bool endsByItself() const override { return false; }

    std::vector<std::string> endOfTurn() override {
        commitSent_ = true;
        return {std::string(kCommit)};
    }

    bool audioIsBinary() const override { return false; }

    std::string wrapAudio(std::span<const std::uint8_t> bytes) const override {
        return streaming::appendAudio(bytes);
    }

    void read(std::string_view message, StreamingHeard& heard) override {
        const nlohmann::json event = reader_.read(message, heard, [this](streaming::RealtimeGrowing& state) {
            if (commitSent_.exchange(false)) {
                // The committed item's transcript comes whole; the deltas before the commit end here.
                state.growing.clear();
            }
        });
        if (event.is_null()) {
            return;
        }
        const auto error = event.find("error");
        const std::string code = error != event.end() && error->is_object()
                                     ? streaming::readOr<std::string>(*error, "code", std::string())
                                     : streaming::readOr<std::string>(event, "code", std::string());
        if (code == "input_audio_buffer_commit_empty") {
            heard.failed = false;
            heard.status = core::AsrStatus::ok;
            heard.remark = true;
        }
    }

    // Text parked at a boundary that no completion settled would otherwise be lost at the end.
    void gathered(StreamingHeard& heard) override { reader_.keepParked(heard); }

private:
    static constexpr std::string_view kConfigurePrefix = "tovalin-configure-";

    mutable streaming::RealtimeReader reader_;
    std::atomic<bool> commitSent_{false};
};

}  // namespace

std::unique_ptr<IStreamingProtocol> makeOpenAiStreaming() {
    auto made = std::make_unique<OpenAiStreaming>();
    return made;
}

}  // namespace tovalin::http
