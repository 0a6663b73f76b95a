#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "media/codecs.h"
#include "media/media_direction.h"
#include "media/media_port.h"

struct rtp_sock;
struct rtp_header;
struct jbuf;
struct mbuf;
struct sa;
struct rtcp_msg;
struct SpeexResamplerState_;

namespace tovalin::sip {

class StreamPort;
class SrtpLayer;
struct SrtpKeys;

// The static RTP payload types of G.711.
constexpr std::uint8_t kPayloadPcmu = 0;
constexpr std::uint8_t kPayloadPcma = 8;

// The codec a stream speaks and the payload types each way: the far end may number a dynamic
// codec differently from this side.
struct StreamCodec {
    const CodecSpec* spec = nullptr;
    std::uint8_t sendPayloadType = 0;
    std::uint8_t receivePayloadType = 0;
};

struct AudioStreamStats {
    std::uint32_t packetsSent = 0;
    std::uint64_t bytesSent = 0;
    std::uint32_t packetsReceived = 0;
    std::uint64_t bytesReceived = 0;
    std::uint32_t packetsLost = 0;       // gaps the jitter buffer saw
    std::uint32_t packetsDiscarded = 0;  // late, duplicate or dropped on overflow
    // Of those, the ones SRTP refused: a tag that did not check out, or a replay.
    std::uint32_t packetsRefused = 0;
    // Frames made to be sent that never left: the stack thread fell behind the bridge, or the
    // socket refused the packet.
    std::uint32_t sentDiscarded = 0;
    std::uint32_t receivedJitterMicros = 0;  // mean of the interarrival jitter over every packet
    std::uint32_t roundTripMicros = 0;   // mean over the far end's reports, once they came back
    // Peaks, and what the far end's RTCP reports say of the sent stream.
    std::uint32_t receivedJitterMaxMicros = 0;
    std::uint32_t roundTripMaxMicros = 0;
    std::uint32_t sentLost = 0;
    std::uint32_t sentJitterMicros = 0;  // mean over the reports
    std::uint32_t sentJitterMaxMicros = 0;
    std::string localAddress;   // "host:port" of the RTP socket
    std::string sourceAddress;  // where RTP arrives from; empty until the first packet
    bool encrypted = false;     // SRTP protects what is sent and checks what arrives
};

// One call's audio stream: RTP and RTCP over libre, a jitter buffer, one codec. The stream lives on
// the stack thread: it is opened, started, changed and closed there, and so is every libre object it
// holds. The bridge sees only its port, which holds 16 kHz frames; the bridge is ticked on the
// stack thread too (StackClock), and around each tick the stream decodes one received frame from
// the jitter buffer for the bridge and encodes and sends the frame the bridge mixed, resampling
// where the codec runs at another rate. So the bridge's clock paces both directions.
class AudioStream {
public:
    struct Opened;
    // Binds RTP on an even port and RTCP on the next one, on the given local address, within the
    // port range. Stack thread only.
    static Opened open(const std::string& localAddress, std::uint16_t minPort, std::uint16_t maxPort);

    ~AudioStream();  // stack thread only; closes
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    std::shared_ptr<MediaPort> port() const;
    std::uint16_t localPort() const { return localPort_; }

    // Where to send, in which codec, and which ways audio flows. RTCP goes to the remote RTCP port
    // (RTP port + 1 when 0). Starting again with another codec switches to it. 0 or an errno.
    // Stack thread only.
    int start(const std::string& remoteHost, std::uint16_t remoteRtpPort, std::uint16_t remoteRtcpPort,
              const StreamCodec& codec, MediaDirection direction);
    // The same with one of this side's codecs by its payload type, used both ways.
    int start(const std::string& remoteHost, std::uint16_t remoteRtpPort, std::uint16_t remoteRtcpPort,
              std::uint8_t payloadType, MediaDirection direction);
    // The codec in use; null before the stream started.
    const CodecSpec* codec() const { return codec_.spec; }
    void setDirection(MediaDirection direction);
    MediaDirection direction() const { return direction_; }
    // Held here: the bridge's mix is not sent (silence goes in its place) and what arrives is not
    // given to the bridge, whatever the bridge still connects to the call.
    void setHeld(bool held);
    AudioStreamStats stats() const;
    // Sends one DTMF digit as RFC 4733 telephone events in the given payload type, durations in the
    // events' clock, in place of the sound while it lasts (160 ms); digits queue behind each other.
    // 0, EINVAL for a character that is no digit or an unusable clock, ENOTCONN while the stream
    // sends nothing. Stack thread only.
    int sendDigit(char digit, std::uint8_t payloadType, std::uint32_t clockRate);
    // Once per bridge tick, on the stack thread: before it, the next received frame is decoded for
    // the bridge to take; after it, what the bridge handed the port is encoded and sent.
    void beforeTick();
    void afterTick();
    // Called on the stack thread as each packet of audio arrives (the bridge's clock listens).
    void setArrivalHook(std::function<void()> hook) { arrived_ = std::move(hook); }
    // Frees the sockets and the jitter buffer; the port falls silent. Safe twice.
    void close();
    // SRTP (srtp_layer.*) with these keys from now on, or plain RTP for null; the same keys again
    // keep the running state. A packet that fails its check is dropped and counted as discarded.
    // 0 or an errno (the stream is then plain). Stack thread only.
    int secure(const SrtpKeys* keys);

private:
    AudioStream() = default;
    static void onRtp(const struct sa* source, const struct rtp_header* header, struct mbuf* payload, void* arg);
    static void onRtcp(const struct sa* source, struct rtcp_msg* message, void* arg);
    // An empty frame is silence.
    void sendFrame(std::span<const int16_t> frame);
    void receiveFrame();
    int useCodec(const StreamCodec& codec);
    void dropCodec();

    std::shared_ptr<StreamPort> port_;
    struct rtp_sock* rtp_ = nullptr;
    struct jbuf* jitter_ = nullptr;
    struct mbuf* packet_ = nullptr;
    struct Remote;
    std::unique_ptr<Remote> remote_;
    std::uint16_t localPort_ = 0;
    StreamCodec codec_;
    std::unique_ptr<AudioCodec> coder_;
    // Between the port's rate and the codec's; null when they are the same.
    struct SpeexResamplerState_* toCodec_ = nullptr;
    struct SpeexResamplerState_* fromCodec_ = nullptr;
    MediaDirection direction_ = MediaDirection::Inactive;
    bool started_ = false;
    bool marker_ = true;
    bool resamplerIdle_ = false;  // the last frame sent was silence
    std::uint32_t timestamp_ = 0;
    std::uint32_t remoteSsrc_ = 0;
    AudioStreamStats counters_;

    // Telephone events and the running figures of the statistics.
    struct Event {
        std::uint8_t code = 0;
        std::uint8_t payloadType = 0;
        std::uint32_t clockRate = 8000;
    };
    bool sendEventPacket();
    void noteArrival(const struct rtp_header* header);
    void noteReport();
    std::deque<Event> events_;
    std::uint32_t eventTimestamp_ = 0;
    std::uint16_t eventDuration_ = 0;
    int eventEndsSent_ = 0;
    bool haveSequence_ = false;
    std::uint32_t firstSequence_ = 0;
    std::uint32_t highestSequence_ = 0;  // extended by the wraps seen
    std::uint32_t inSequence_ = 0;
    bool haveTransit_ = false;
    std::int64_t lastTransit_ = 0;
    double jitterEstimate_ = 0.0;  // RFC 3550 interarrival jitter, in samples
    double jitterSum_ = 0.0;
    std::uint64_t jitterCount_ = 0;
    double sentJitterSum_ = 0.0;
    double roundTripSum_ = 0.0;
    std::uint64_t reports_ = 0;
    std::uint64_t roundTrips_ = 0;
    std::unique_ptr<struct sa> source_;
    std::unique_ptr<SrtpLayer> srtp_;
    std::function<void()> arrived_;
};

struct AudioStream::Opened {
    std::unique_ptr<AudioStream> stream;
    int error = 0;
};

}  // namespace tovalin::sip
