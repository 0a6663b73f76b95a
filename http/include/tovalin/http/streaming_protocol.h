// Live recognition over WebSocket: the dialect one service speaks, the recogniser that opens
// sessions for any dialect, the table of dialects, and the helpers the dialects share.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tovalin/core/speech/grpc_transport.h"
#include "tovalin/core/speech/streaming_asr.h"

namespace tovalin::http {

// What one received message said, as a dialect read it.
struct StreamingHeard {
    std::vector<core::AsrPartial> partials;
    std::vector<core::AsrTurn> turns;
    std::optional<std::int64_t> spent;  // in the service's own unit
    core::AsrStatus status = core::AsrStatus::ok;
    bool failed = false;   // the service refused or failed: the session ends with status and message
    std::string message;   // the service's complaint or remark in its own words
    bool ended = false;    // the stream is complete
    bool understood = false;
    std::string shape;  // the message's own type name
    bool ready = false;  // the service is ready for audio
    bool remark = false;  // a warning or notice: logged once, and the session goes on
};

// The dialect of one live service. An object belongs to one session; `url` and `headers` are asked
// on the opening thread, `opening`, `read` and `readBinary` on the socket's thread, the rest on the
// threads that send, end turns and drain. A dialect whose reading and sending share state guards it.
class IStreamingProtocol {
public:
    virtual ~IStreamingProtocol() = default;

    virtual std::string_view type() const = 0;
    virtual core::StreamingCapabilities capabilities(const core::AsrEndpoint& endpoint) const = 0;
    virtual std::string url(const core::AsrEndpoint& endpoint, const core::StreamingOptions& options) const = 0;
    virtual std::vector<std::pair<std::string, std::string>> headers(const core::AsrEndpoint& endpoint) const;
    // Sent as text frames each time a socket opens.
    virtual std::vector<std::string> opening(const core::AsrEndpoint& endpoint,
                                             const core::StreamingOptions& options) const;
    virtual bool closingIsBinary() const;
    // What ends the stream, given the audio messages sent on this connection.
    virtual std::vector<std::string> closing(std::size_t sentMessages) const = 0;
    // Whether the service, once closed, ends the stream by itself (an end message, or closing the
    // socket) after its last turns; one that does not has answered the closing with its next turn.
    virtual bool endsByItself() const;
    virtual std::vector<std::string> endOfTurn();
    virtual bool audioIsBinary() const;
    virtual bool waitsToBeTold() const;
    // The text frame carrying one chunk; empty sends nothing.
    virtual std::string wrapAudio(std::span<const std::uint8_t> bytes) const;
    virtual void read(std::string_view message, StreamingHeard& heard) = 0;
    virtual void readBinary(std::span<const std::uint8_t> message, StreamingHeard& heard);
    // What the dialect still holds when the stream ends (text it gathered and never handed on).
    virtual void gathered(StreamingHeard& heard);
};

using StreamingProtocolMaker = std::unique_ptr<IStreamingProtocol> (*)();

// The core's live recogniser for one dialect; every session and probe has a dialect object of its own.
class ProtocolRecogniser final : public core::IStreamingAsr {
public:
    // The factory must outlive the recogniser and its sessions.
    ProtocolRecogniser(core::IWebSocketFactory& factory, StreamingProtocolMaker make);
    ~ProtocolRecogniser() override = default;

    std::string_view type() const override;
    core::StreamingCapabilities capabilities(const core::AsrEndpoint& endpoint) const override;
    std::unique_ptr<core::IStreamingAsrSession> open(const core::AsrEndpoint& endpoint,
                                                     const core::StreamingOptions& options,
                                                     core::IStreamingAsrSink& sink,
                                                     const std::function<bool()>& cancelled) override;
    // A short real session: ok once the socket opened and the opening messages went, within 8 s.
    core::AsrProbe probe(const core::AsrEndpoint& endpoint) override;

private:
    core::IWebSocketFactory& factory_;
    StreamingProtocolMaker make_;
    std::unique_ptr<IStreamingProtocol> dialect_;
};

// The recogniser of a dialect of the table; null for any other type.
std::unique_ptr<core::IStreamingAsr> makeStreamingAsr(std::string_view type, core::IWebSocketFactory& factory);
// The same, and for "yandex" the live recogniser over gRPC; both must outlive what is made.
std::unique_ptr<core::IStreamingAsr> makeStreamingAsr(std::string_view type, core::IWebSocketFactory& factory,
                                                      core::IGrpcTransport& grpc);
// The table's types, in its order.
const std::vector<std::string>& streamingAsrTypes();
// Whether the type streams at all (also over gRPC).
bool canStream(std::string_view type);

std::unique_ptr<IStreamingProtocol> makeDeepgramStreaming();
std::unique_ptr<IStreamingProtocol> makeOpenAiStreaming();
std::unique_ptr<IStreamingProtocol> makeXaiStreaming();
std::unique_ptr<IStreamingProtocol> makeElevenLabsStreaming();
std::unique_ptr<IStreamingProtocol> makeSpeechmaticsStreaming();
std::unique_ptr<IStreamingProtocol> makeSonioxStreaming();
std::unique_ptr<IStreamingProtocol> makeAssemblyAiStreaming();
std::unique_ptr<IStreamingProtocol> makeVoskStreaming();
std::unique_ptr<IStreamingProtocol> makeWhisperStreaming();
std::unique_ptr<IStreamingProtocol> makeRivaStreaming();

namespace streaming {

// The socket address of a service: http(s) becomes ws(s), trailing slashes go, and the path is
// added unless the address names one already. Empty for an empty address.
std::string asSocket(std::string address, std::string_view path);
// The first of the named members that holds a non-empty string; empty when none does.
std::string firstString(const nlohmann::json& value, const char* first, const char* second,
                        const char* third = nullptr);
// Standard base64 with padding.
std::string asBase64(std::span<const std::uint8_t> bytes);
// {"type":"input_audio_buffer.append","audio":"<base64>"}
std::string appendAudio(std::span<const std::uint8_t> bytes);
std::string base64Frame(std::string_view before, std::span<const std::uint8_t> bytes, std::string_view after);

// A service's seconds as whole milliseconds, cut towards zero: 0 for a time that is not finite, the
// nearest count that holds for one too large either way.
std::int64_t secondsToMs(double seconds);
// A time moved by a span, held at the nearest count that holds when a service's absurd time would
// overflow it.
std::int64_t saturatingSum(std::int64_t ms, std::int64_t by);
// Adds name=value to the address, the value escaped: after "?" when the address has no query yet,
// else after "&".
void addQuery(std::string& url, std::string_view name, std::string_view value);
// The words listed under the member: "audio_event" and "spacing" entries skipped, the text the first
// of "text", "word" and "punctuated_word", times in seconds, the confidence else the log-probability.
std::vector<core::AsrWord> flatWords(const nlohmann::json& value, std::string_view name);

// What the reader of realtime events keeps between the events of one connection.
struct RealtimeGrowing {
    std::string growing;  // the item in progress, from deltas
    std::string parked;   // what growing held at a buffer boundary before any completion was seen
    bool completedSeen = false;
    std::uint64_t configurationsSent = 1;
    std::uint64_t configurationsRefused = 0;
    bool configured = false;
};

// The realtime service's socket below the address, asked for transcription; empty without an address.
std::string realtimeUrl(const std::string& address);
// Reads one realtime event; true when its type is one the reader knows.
bool readRealtimeEvent(const nlohmann::json& event, StreamingHeard& heard, RealtimeGrowing& state);
// Hands the parked text on as a turn of its own.
void keepWhatWasParked(StreamingHeard& heard, RealtimeGrowing& state);

// One session's reader of realtime events, guarded: messages are read on the socket's thread, and
// what is parked is handed on by the thread that drains.
class RealtimeReader {
public:
    // Starts afresh for a new connection.
    void reset(std::uint64_t configurationsSent);
    // Reads one message (not JSON: the shape "(not json)"); `first` sees the state before the event
    // is read. Returns the event, a JSON object, or null when the message was none.
    nlohmann::json read(std::string_view message, StreamingHeard& heard,
                        const std::function<void(RealtimeGrowing&)>& first = {});
    void keepParked(StreamingHeard& heard);

private:
    std::mutex mutex_;
    RealtimeGrowing state_;
};

}  // namespace streaming

}  // namespace tovalin::http
