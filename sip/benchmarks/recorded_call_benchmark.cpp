// CPU cost of one second of a recorded call (50 ticks of 20 ms): the sound device and one call
// talking through the bridge, the call's audio encoded, the far end's decoded and both resampled
// between the bridge's 16 kHz and the codec's rate, while the near, far and per-call taps copy every
// frame into a recording's rings and a recorder drains them. The far end's payloads are made
// beforehand and no network is involved, so the figure is this side's media work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include <speex/speex_resampler.h>

#include "media/codecs.h"
#include "media/conference_bridge.h"
#include "media/media_port.h"
#include "media/sine_port.h"
#include "media/tap_port.h"
#include "tovalin/core/recording/recording_rings.h"

namespace {

using namespace tovalin;
using sip::AudioCodec;
using sip::CodecSpec;
using sip::ConferenceBridge;
using sip::MediaPort;

constexpr unsigned kBridgeRate = 16000;
constexpr int kTicksPerSecond = 50;

std::vector<int16_t> tone(unsigned rate, double frequency, std::size_t samples) {
    std::vector<int16_t> out(samples);
    sip::SinePort(rate, frequency, 6000.0).get(out);
    return out;
}

// A resampler of one direction; nothing when both rates agree.
class Resampler {
public:
    Resampler(unsigned from, unsigned to) {
        if (from != to) {
            int err = 0;
            state_ = speex_resampler_init(1, from, to, SPEEX_RESAMPLER_QUALITY_VOIP, &err);
        }
    }
    ~Resampler() {
        if (state_ != nullptr) {
            speex_resampler_destroy(state_);
        }
    }
    Resampler(const Resampler&) = delete;
    Resampler& operator=(const Resampler&) = delete;

    void run(std::span<const int16_t> in, std::span<int16_t> out) {
        if (state_ == nullptr) {
            std::copy_n(in.begin(), std::min(in.size(), out.size()), out.begin());
            return;
        }
        spx_uint32_t inLength = static_cast<spx_uint32_t>(in.size());
        spx_uint32_t outLength = static_cast<spx_uint32_t>(out.size());
        speex_resampler_process_int(state_, 0, in.data(), &inLength, out.data(), &outLength);
    }

private:
    SpeexResamplerState* state_ = nullptr;
};

// A call's stream without its sockets: what the bridge hands it is resampled and encoded as for
// sending; each tick it decodes the next of the far end's payloads and resamples it for the bridge.
class CodedCallPort final : public MediaPort {
public:
    explicit CodedCallPort(const CodecSpec& codec)
        : encoder_(codec.make()),
          decoder_(codec.make()),
          toCodec_(kBridgeRate, codec.sampleRate),
          fromCodec_(codec.sampleRate, kBridgeRate),
          codecFrame_(codec.frameSamples()),
          payload_(sip::kMostPayloadBytes) {
        // One second of the far end's voice, encoded once by an encoder of its own.
        auto farEncoder = codec.make();
        const std::vector<int16_t> voice = tone(codec.sampleRate, 440.0, codec.frameSamples() * kTicksPerSecond);
        for (int i = 0; i < kTicksPerSecond; ++i) {
            std::vector<uint8_t> packet(sip::kMostPayloadBytes);
            const std::size_t size = farEncoder->encode(
                std::span(voice).subspan(static_cast<std::size_t>(i) * codecFrame_.size(), codecFrame_.size()), packet);
            packet.resize(size);
            farPackets_.push_back(std::move(packet));
        }
    }

    bool ready() const {
        return encoder_ && decoder_ &&
               std::none_of(farPackets_.begin(), farPackets_.end(), [](const auto& p) { return p.empty(); });
    }
    unsigned clockRate() const override { return kBridgeRate; }
    bool get(std::span<int16_t> frame) override {
        const auto& packet = farPackets_[next_];
        next_ = (next_ + 1) % farPackets_.size();
        decoder_->decode(packet, codecFrame_);
        fromCodec_.run(codecFrame_, frame);
        return true;
    }
    void put(std::span<const int16_t> frame, bool audio) override {
        if (!audio) {
            return;
        }
        toCodec_.run(frame, codecFrame_);
        benchmark::DoNotOptimize(encoder_->encode(codecFrame_, payload_));
    }

private:
    std::unique_ptr<AudioCodec> encoder_;
    std::unique_ptr<AudioCodec> decoder_;
    Resampler toCodec_;
    Resampler fromCodec_;
    std::vector<int16_t> codecFrame_;
    std::vector<uint8_t> payload_;
    std::vector<std::vector<uint8_t>> farPackets_;
    std::size_t next_ = 0;
};

// The microphone and speakers: a voice out, whatever comes in swallowed.
class DevicePort final : public MediaPort {
public:
    DevicePort() : voice_(tone(kBridgeRate, 300.0, kBridgeRate)) {}
    unsigned clockRate() const override { return kBridgeRate; }
    bool get(std::span<int16_t> frame) override {
        if (at_ + frame.size() > voice_.size()) {
            at_ = 0;
        }
        std::copy_n(voice_.begin() + static_cast<std::ptrdiff_t>(at_), frame.size(), frame.begin());
        at_ += frame.size();
        return true;
    }
    void put(std::span<const int16_t> frame, bool) override { benchmark::DoNotOptimize(frame.data()); }

private:
    std::vector<int16_t> voice_;
    std::size_t at_ = 0;
};

// What the recorder does between ticks: takes every frame out of a ring.
void drain(core::RecordingRing& ring, std::vector<int16_t>& buffer) {
    core::RecordingRing::Frame frame;
    while (ring.read(frame, buffer)) {
        benchmark::DoNotOptimize(frame);
    }
}

void recordedCall(benchmark::State& state, std::string_view codecId, bool recorded) {
    const CodecSpec* codec = sip::codecWithId(codecId);
    if (codec == nullptr) {
        state.SkipWithError("no such codec");
        return;
    }
    ConferenceBridge bridge(kBridgeRate, 20);
    bridge.attachSoundDevice(std::make_shared<DevicePort>());
    auto call = std::make_shared<CodedCallPort>(*codec);
    if (!call->ready()) {
        state.SkipWithError("the codec did not start");
        return;
    }
    const int callSlot = bridge.addPort(call);
    bridge.connect(ConferenceBridge::kSoundDeviceSlot, callSlot);
    bridge.connect(callSlot, ConferenceBridge::kSoundDeviceSlot);

    core::RecordingFeed feed(kBridgeRate);
    core::RecordingRing* stem = feed.openStem("call");
    if (recorded) {
        const int nearTap = bridge.addPort(std::make_shared<sip::TapPort>(bridge, nullptr, &feed.near, nullptr));
        const int farTap = bridge.addPort(std::make_shared<sip::TapPort>(bridge, nullptr, &feed.far, nullptr));
        const int stemTap = bridge.addPort(std::make_shared<sip::TapPort>(bridge, nullptr, stem, nullptr));
        bridge.connect(ConferenceBridge::kSoundDeviceSlot, nearTap);
        bridge.connect(callSlot, farTap);
        bridge.connect(callSlot, stemTap);
    }
    std::vector<int16_t> buffer(kBridgeRate);
    for (auto _ : state) {
        for (int tick = 0; tick < kTicksPerSecond; ++tick) {
            bridge.tick();
        }
        drain(feed.near, buffer);
        drain(feed.far, buffer);
        drain(*stem, buffer);
    }
    state.counters["call_seconds_per_cpu_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void opusRecorded(benchmark::State& state) { recordedCall(state, "opus/48000/2", true); }
void pcmuRecorded(benchmark::State& state) { recordedCall(state, "PCMU/8000", true); }
void opusUnrecorded(benchmark::State& state) { recordedCall(state, "opus/48000/2", false); }
void pcmuUnrecorded(benchmark::State& state) { recordedCall(state, "PCMU/8000", false); }

}  // namespace

// Each iteration is one call-second; the time per iteration is the CPU one call-second costs.
BENCHMARK(opusRecorded)->Unit(benchmark::kMicrosecond);
BENCHMARK(pcmuRecorded)->Unit(benchmark::kMicrosecond);
BENCHMARK(opusUnrecorded)->Unit(benchmark::kMicrosecond);
BENCHMARK(pcmuUnrecorded)->Unit(benchmark::kMicrosecond);
