// An NVIDIA Riva server the user runs, speaking the realtime transcription events over WebSocket:
// one configuration with the audio's rate, audio as base64 append events, no end-of-turn message
// (the server decides where items end), and the buffer's end marked when the audio is over.
#include "tovalin/http/streaming_protocol.h"

namespace tovalin::http {
namespace {

constexpr std::string_view kType = "riva";

class RivaStreaming final : public IStreamingProtocol {
public:
    std::string_view type() const override { return kType; }

    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override {
        core::StreamingCapabilities capabilities;
        capabilities.marks_turns = true;
        capabilities.takes_turn_ends = false;
        capabilities.takes_prompt = false;
        capabilities.takes_language = true;
        capabilities.extra_flag = false;
        capabilities.languages = {"en", "es", "fr", "de", "it", "pt", "ru", "ja", "ko", "zh", "ar", "hi"};
        capabilities.formats = {{core::AsrEncoding::pcm16, 16000, 1}, {core::AsrEncoding::pcm16, 8000, 1}};
        capabilities.diarises = true;
        capabilities.min_frame_ms = 0;
        return capabilities;
    }

    std::string url(const core::AsrEndpoint& endpoint, const core::StreamingOptions&) const override {
        return streaming::realtimeUrl(endpoint.address);
    }

    std::vector<std::string> opening(const core::AsrEndpoint& endpoint,
                                     const core::StreamingOptions& options) const override {
        reader_.reset(1);
        nlohmann::json session{
            {"modalities", nlohmann::json::array({"text"})},
            {"input_audio_format", "pcm16"},
            {"input_audio_params", {{"sample_rate_hz", options.wire.sample_rate}, {"num_channels", 1}}},
            {"recognition_config", {{"enable_automatic_punctuation", true}, {"enable_word_time_offsets", true}}}};
        nlohmann::json transcription = nlohmann::json::object();
        if (!options.language.empty()) {
            transcription["language"] = options.language;
        }
        if (!endpoint.model.empty()) {
            transcription["model"] = endpoint.model;
        }
        if (!transcription.empty()) {
            session["input_audio_transcription"] = std::move(transcription);
        }
        if (options.diarise) {
            session["speaker_diarization"] = {{"enable_speaker_diarization", true}};
        }
        const nlohmann::json update{{"event_id", "tovalin-configure-" + std::string(kType)},
                                    {"type", "transcription_session.update"},
                                    {"session", std::move(session)}};
        return {update.dump()};
    }

    std::vector<std::string> closing(std::size_t) const override { return {R"({"type":"input_audio_buffer.done"})"}; }
    // Like the realtime service it follows, the server keeps the session open after the buffer's end.
    bool endsByItself() const override { return false; }

    bool audioIsBinary() const override { return false; }

    std::string wrapAudio(std::span<const std::uint8_t> bytes) const override {
        return streaming::appendAudio(bytes);
    }

    void read(std::string_view message, StreamingHeard& heard) override { reader_.read(message, heard); }

    // A server that marks buffer boundaries but never completes an item would otherwise lose the
    // text parked at the last boundary when the stream ends.
    void gathered(StreamingHeard& heard) override { reader_.keepParked(heard); }

private:
    mutable streaming::RealtimeReader reader_;
};

}  // namespace

std::unique_ptr<IStreamingProtocol> makeRivaStreaming() {
    return std::make_unique<RivaStreaming>();
}

}  // namespace tovalin::http
