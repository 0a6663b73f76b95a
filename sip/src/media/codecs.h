#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tovalin::sip {

// Every codec carries 20 ms of audio in one RTP packet.
constexpr unsigned kCodecFrameMilliseconds = 20;
// Room for one encoded frame of any codec here (G.711 needs the most: 160 bytes).
constexpr std::size_t kMostPayloadBytes = 400;

// One audio codec's encoder and decoder: 20 ms frames of 16-bit mono samples at the codec's own
// sample rate in, one RTP payload out, and back. Each instance keeps the state of one stream.
class AudioCodec {
public:
    virtual ~AudioCodec() = default;
    // The payload's length, 0 when the codec could not encode the frame.
    virtual std::size_t encode(std::span<const std::int16_t> frame, std::span<std::uint8_t> payload) = 0;
    // The samples written (one frame), 0 when the payload could not be decoded.
    virtual std::size_t decode(std::span<const std::uint8_t> payload, std::span<std::int16_t> frame) = 0;
};

// What the SDP says of a codec and how to make one.
struct CodecSpec {
    std::string_view id;        // the stack's name for it: "opus/48000/2"
    std::string_view encoding;  // as rtpmap names it
    unsigned clockRate = 0;     // of the RTP timestamps, as rtpmap gives it
    unsigned channels = 1;      // as rtpmap gives it
    unsigned sampleRate = 0;    // of the samples the codec takes and gives
    std::uint8_t payloadType = 0;  // what this side offers
    std::string_view fmtp;      // empty when none
    std::unique_ptr<AudioCodec> (*make)() = nullptr;

    std::size_t frameSamples() const { return sampleRate * kCodecFrameMilliseconds / 1000; }
    unsigned timestampStep() const { return clockRate * kCodecFrameMilliseconds / 1000; }
};

// Every codec this stack speaks, in its own order of preference.
std::span<const CodecSpec> knownCodecs();
// As rtpmap names one (encoding without regard to case); null when it is not one of ours.
const CodecSpec* findCodec(std::string_view encoding, unsigned clockRate, unsigned channels);
// One of ours by its identifier; null when none has it.
const CodecSpec* codecWithId(std::string_view id);
// One of ours by its static payload type or the dynamic one this side offers; null otherwise.
const CodecSpec* codecWithPayloadType(std::uint8_t payloadType);

// The stack's codec priorities (0 to 255, 0 is off), set from the engine loop and read by the
// stack thread when it makes an offer or an answer.
class CodecTable {
public:
    CodecTable();

    // False when no codec of ours has that identifier.
    bool setPriority(std::string_view id, std::uint8_t priority);
    std::optional<std::uint8_t> priority(std::string_view id) const;
    // Every codec, highest priority first; equal ones keep the stack's order, disabled ones last.
    std::vector<const CodecSpec*> listed() const;
    // Only the enabled ones, in the same order: what an offer or answer carries.
    std::vector<const CodecSpec*> offered() const;

private:
    std::vector<const CodecSpec*> inOrder(bool enabledOnly) const;

    mutable std::mutex mutex_;
    std::vector<std::uint8_t> priorities_;  // beside knownCodecs()
};

}  // namespace tovalin::sip
