#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "media/codecs.h"
#include "media/media_direction.h"
#include "media/sdes_keying.h"

struct sdp_session;
struct sdp_media;

namespace tovalin::sip {

// What an offer/answer exchange settled for the one audio stream.
struct NegotiatedAudio {
    std::string remoteHost;
    std::uint16_t remoteRtpPort = 0;
    std::uint16_t remoteRtcpPort = 0;
    std::uint8_t payloadType = 0;         // what the far end takes: this side sends with it
    std::uint8_t localPayloadType = 0;    // what this side announced for the codec: it comes back with it
    std::string codec;                    // "opus", "G722", "PCMU", ...
    std::uint32_t clockRate = 0;          // of the RTP timestamps
    std::uint32_t channels = 1;
    const CodecSpec* spec = nullptr;      // ours for it; null when the far end chose one we lack
    MediaDirection direction = MediaDirection::Inactive;        // what flows, seen from this side
    MediaDirection remoteDirection = MediaDirection::Inactive;  // what the far end announced, its side
    // The payload type the far end takes DTMF telephone events in; none when it takes none.
    std::optional<std::uint8_t> telephoneEventType;
    std::uint32_t telephoneEventRate = 8000;  // the clock its durations count in
    // SRTP (sdes_keying.*): what the exchanges settled, and the keys while it is encrypted.
    SrtpVerdict srtp = SrtpVerdict::plain;
    std::optional<SrtpKeys> srtpKeys;
};

// Gives an encoded SDP the program's name as its session name ("s=" line).
void markSdpAsOurs(std::string& sdp);

// The SDP with every RTP payload type above 127 left out of its audio m-lines, with its rtpmap and
// fmtp lines: an RTP header carries the type in 7 bits (RFC 3551), so such a codec can never be sent.
std::string withoutUnsendablePayloadTypes(std::string_view sdp);
// Whether the SDP has an audio stream with no payload type left to send with.
bool audioWithoutPayloadTypes(std::string_view sdp);

// Why this side could play no audio of an offer, a sentence; empty when it could. The offer is read
// by the stack's own SDP decoder against the codecs given, as the answer would be made: a payload
// type the decoder does not take for a codec (an unassigned number without its rtpmap, "00" for 0)
// plays nothing. An audio port past 65535 is refused before the decoder, which would take it modulo
// 65536. Stack thread.
std::string unplayableOffer(const std::string& offer, const std::string& localAddress,
                            const std::vector<const CodecSpec*>& codecs, core::MediaEncryption srtp);

// The direction to offer when putting a call on hold, given what flows now: send-only, or inactive
// when this side sends nothing already (the far end holds the call).
MediaDirection holdDirection(MediaDirection flowing);
// The far end holds the call when it announces it will not receive (send-only or inactive).
bool heldByFarEnd(MediaDirection remoteDirection);

// The SDP of one call with one audio stream (the given codecs offered in their order, 20 ms
// packets), over libre's SDP session. Every address it announces is the local address given. Stack
// thread only.
class AudioSdp {
public:
    struct Made;
    // With SRTP in the line's mode: required offers RTP/SAVP, offered RTP/AVP, both with a=crypto.
    static Made create(const std::string& localAddress, std::uint16_t rtpPort,
                       const std::vector<const CodecSpec*>& codecs,
                       core::MediaEncryption srtp = core::MediaEncryption::off);
    ~AudioSdp();
    AudioSdp(const AudioSdp&) = delete;
    AudioSdp& operator=(const AudioSdp&) = delete;

    // The direction this side wants (send-only to hold, send-receive to resume); used by the next
    // offer or answer.
    void setLocalDirection(MediaDirection direction);
    MediaDirection localDirection() const;

    // Each returns 0 or an errno; the text is set only on success. An offer whose SRTP the line
    // cannot take, or whose audio has no payload type left to send with, gets EPROTO and no answer.
    int makeOffer(std::string& offer);
    int takeAnswer(const std::string& answer);
    int answerOffer(const std::string& offer, std::string& answer);

    // After an exchange: the far end's address and the codec both sides share; none when the far end
    // rejected the stream or shares no codec.
    std::optional<NegotiatedAudio> negotiated() const;

private:
    friend std::string unplayableOffer(const std::string& offer, const std::string& localAddress,
                                       const std::vector<const CodecSpec*>& codecs, core::MediaEncryption srtp);
    AudioSdp() = default;
    struct sdp_session* session_ = nullptr;
    struct sdp_media* media_ = nullptr;
    std::optional<SdesKeying> sdes_;
};

struct AudioSdp::Made {
    std::unique_ptr<AudioSdp> sdp;
    int error = 0;
};

}  // namespace tovalin::sip
