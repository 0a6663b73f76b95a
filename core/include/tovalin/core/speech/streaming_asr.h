#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tovalin/core/recording/consent_posture.h"
#include "tovalin/core/speech/speech_records.h"

namespace tovalin::core {

// How samples travel to a live recogniser.
enum class AsrEncoding : std::int32_t {
    pcm16 = 0,  // signed 16-bit little-endian linear samples
    mulaw = 1,  // G.711 mu-law, 8 bits a sample
    opus = 2,
};

// "mulaw", "opus"; "pcm16" for every other value.
std::string_view toString(AsrEncoding encoding);

// One audio format a live recogniser accepts.
struct AsrWireFormat {
    AsrEncoding encoding = AsrEncoding::pcm16;
    std::uint32_t sample_rate = 16000;
    std::uint32_t channels = 1;

    friend bool operator==(const AsrWireFormat&, const AsrWireFormat&) = default;
};

// What a live recogniser takes and does with an endpoint.
struct StreamingCapabilities {
    bool marks_turns = false;      // it ends turns of speech on its own
    bool takes_turn_ends = false;  // it can be told a turn has ended, and answers with that turn
    bool takes_prompt = false;
    bool takes_language = true;
    bool extra_flag = false;             // copied into AsrCapabilities::extra_flag by the file adapter
    std::vector<std::string> languages;  // in the recogniser's own order
    std::vector<AsrWireFormat> formats{AsrWireFormat{}};  // in its order of preference
    bool diarises = false;
    std::int64_t min_frame_ms = 0;  // the shortest piece one send may carry; 0 for no minimum
    bool translates = false;        // it takes StreamingOptions::translate_to

    friend bool operator==(const StreamingCapabilities&, const StreamingCapabilities&) = default;
};

// What one live session is opened with.
struct StreamingOptions {
    std::string language;  // empty lets the recogniser decide
    std::string translate_to;  // the language to translate into, for a recogniser that translates; empty for none
    std::string prompt;    // vocabulary to steer the recogniser; empty for none
    Voice voice = Voice::far;  // borne by every turn and partial of the session
    AsrWireFormat wire;
    bool interim = true;
    bool diarise = false;
    std::vector<std::pair<std::string, std::string>> params;  // the provider's configured knobs
    std::int64_t silence_ms = 0;  // the silence that ends a turn; 0 leaves it to the recogniser

    friend bool operator==(const StreamingOptions&, const StreamingOptions&) = default;
};

// Text of the turn in progress, which may still change; times are session time.
struct AsrPartial {
    Voice voice = Voice::far;
    std::int64_t start_ms = 0;
    std::int64_t end_ms = 0;
    std::string text;  // the whole turn so far, not an increment
    std::vector<AsrWord> words;

    friend bool operator==(const AsrPartial&, const AsrPartial&) = default;
};

// What ended a turn; the code is what the turn engine logs.
enum class TurnBoundary : std::int32_t {
    provider = 0,  // the recogniser
    silence = 1,   // enough quiet
    ours = 2,      // asked for
    overlong = 3,  // a line grown past the longest allowed
};

// "provider", "silence", "ours", "overlong"; "unknown" outside the table.
std::string_view toString(TurnBoundary boundary);

// One finished turn of speech, live or from a file; times are session time.
struct AsrTurn {
    Voice voice = Voice::far;
    std::int64_t start_ms = 0;
    std::int64_t end_ms = 0;
    std::string text;
    std::vector<AsrWord> words;
    double confidence = 0.0;
    std::string language;
    std::string translation;  // the turn in the options' translate_to, from a recogniser that translates
    std::string speaker;  // the recogniser's label within the voice, when it diarises
    TurnBoundary boundary = TurnBoundary::provider;
    std::int32_t turn_id = 0;  // 0 when the recogniser numbers none
    // A later turn of the same voice and turn_id, also revisable, replaces this one.
    bool revisable = false;

    friend bool operator==(const AsrTurn&, const AsrTurn&) = default;
};

// Why the prompter may not listen; 0 means it may.
enum class PromptingRefused : std::int32_t {
    nobodyWasTold = 1,
};

// "nobody-was-told" for 1, the empty text for every other value.
std::string_view toString(PromptingRefused refused);

// Whether the prompter may listen: not while the far end is yet to hear its notice or tone.
PromptingRefused promptingAllowed(ConsentPosture posture, bool told);

// One WebSocket connection as a live recogniser asks the socket layer to make it.
struct WebSocketEndpoint {
    std::string url;  // "wss" or "ws", with its query
    std::vector<std::pair<std::string, std::string>> headers;
    std::string subprotocol;  // none offered when empty
    std::string secret;       // the key the address or headers carry, so that logs can hide it
    std::int64_t handshake_timeout_s = 10;
    std::int64_t ping_interval_s = 15;  // 0 or less sends none
    std::string proxy;                  // live recognition goes through none; a named one is refused
    std::uint32_t reconnect_attempts = 4;
    std::int64_t first_reconnect_wait_ms = 250;
    std::int64_t longest_reconnect_wait_ms = 4000;

    // The address fit for a log: the key hidden as written and percent-encoded, and a query that
    // might carry a token made from the key dropped when the key itself was not found.
    std::string redacted() const;

    friend bool operator==(const WebSocketEndpoint&, const WebSocketEndpoint&) = default;
};

// How a WebSocket connection ended.
enum class WebSocketStatus : std::int32_t {
    ok = 0,
    unauthorised = 1,  // the handshake answered 401 or 403
    unreachable = 2,
    refused = 3,  // the handshake was refused otherwise, or no connection was made
    untrusted = 4,
    timeout = 5,
    cancelled = 6,  // closed from this side
    dropped = 7,    // the server ended the connection
    failed = 8,
};

// "failed" for any value outside the table.
std::string_view toString(WebSocketStatus status);
// Unreachable, timeout and dropped may go better on another connection.
bool worthReconnecting(WebSocketStatus status);
// The wait before reconnect attempt `attempt`: none for 0, then doubling from the first wait up to
// the longest.
std::int64_t reconnectWait(const WebSocketEndpoint& endpoint, std::uint32_t attempt);

// What the opener of a WebSocket hears. `opened`, `text` and `binary` come on the socket's network
// thread, `reconnecting` and `closed` on its supervising thread (or, for a socket refused before it
// connected, on the thread that asked to connect). A sink must not destroy its socket from a call.
class IWebSocketSink {
public:
    virtual ~IWebSocketSink() = default;

    // Open, also after each reconnection.
    virtual void opened() = 0;
    virtual void text(std::string_view message) = 0;
    virtual void binary(std::span<const std::uint8_t> message) = 0;
    // The connection went away; another is tried after the wait.
    virtual void reconnecting(std::uint32_t attempt, std::int64_t waitMs) = 0;
    // The socket has ended for good; at most once.
    virtual void closed(WebSocketStatus status, std::string_view text) = 0;
};

// One socket, owned by whoever connected it. Destroying it closes it as close(500) does.
class IWebSocket {
public:
    virtual ~IWebSocket() = default;

    // One binary message; false unless the socket is open and the message was taken.
    virtual bool send(std::span<const std::uint8_t> message) = 0;
    // One text message; the same answer.
    virtual bool sendText(std::string_view message) = 0;
    virtual bool open() const = 0;
    // Bytes taken but not yet written.
    virtual std::size_t waiting() const = 0;
    // Closes from this side and waits up to that long for the end to be reported; 0 does not wait.
    virtual void close(std::int64_t waitMs) = 0;
};

// Opens sockets; the connection proceeds in the background and every event reaches the sink.
class IWebSocketFactory {
public:
    virtual ~IWebSocketFactory() = default;

    // Never null. The sink must outlive the socket.
    virtual std::unique_ptr<IWebSocket> connect(const WebSocketEndpoint& endpoint, IWebSocketSink& sink) = 0;
};

// The format to send a stream of that rate in: the first entry this system can encode decides the
// encoding, an entry of that encoding at the exact rate is preferred; none when nothing fits.
std::optional<AsrWireFormat> wireFor(const StreamingCapabilities& capabilities, std::uint32_t sample_rate);

// The receiver of one live session's results. A session calls it from its own threads, one call at
// a time.
class IStreamingAsrSink {
public:
    virtual ~IStreamingAsrSink() = default;

    // The connection is open and the opening messages have gone: audio may flow.
    virtual void listening() = 0;
    virtual void partial(const AsrPartial& partial) = 0;
    // A finished turn, or a revisable one revised.
    virtual void turn(const AsrTurn& turn) = 0;
    // Audio of that length starting at `at` was lost on the way.
    virtual void gap(std::int64_t at, std::int64_t length) = 0;
    // The cost so far, in millionths of the currency unit.
    virtual void spent(std::int64_t micros) = 0;
    // Once per session: its finished turns as segments, with ok or why it failed.
    virtual void finished(const AsrResult& result) = 0;
};

// One open live session; whoever opened it owns it.
class IStreamingAsrSession {
public:
    virtual ~IStreamingAsrSession() = default;

    // Samples at the wire rate from session time `at`. An empty span does nothing and answers true;
    // false means the audio was not taken (finished, not open yet, or refused).
    virtual bool send(std::int64_t at, std::span<const std::int16_t> samples) = 0;
    // No more audio: closes the stream after the last turn or 600 ms, and finishes with ok. Blocks.
    virtual void drain() = 0;
    // The current turn is over, for a recogniser that takes turn ends.
    virtual void turnEnded() = 0;
    virtual bool listening() const = 0;
};

// A live recogniser of one provider type.
class IStreamingAsr {
public:
    virtual ~IStreamingAsr() = default;

    virtual std::string_view type() const = 0;
    virtual StreamingCapabilities capabilities(const AsrEndpoint& endpoint) const = 0;
    // Connects in the background and returns at once; null when no session could be started. The
    // sink must outlive the session.
    virtual std::unique_ptr<IStreamingAsrSession> open(const AsrEndpoint& endpoint, const StreamingOptions& options,
                                                       IStreamingAsrSink& sink,
                                                       const std::function<bool()>& cancelled) = 0;
    virtual AsrProbe probe(const AsrEndpoint& endpoint) = 0;
};

}  // namespace tovalin::core
