// CPU cost of one second of a recorded call beside the same call unrecorded, in one run: the sound
// device and one call talking through the bridge (50 ticks of 20 ms a second), the call's audio
// encoded, the far end's decoded and both resampled between the bridge's 16 kHz and the codec's
// rate; recorded, the near, far and per-call taps also copy every frame into a recording's rings,
// and a conversation recorder on its own thread drains them into the two-channel MP3 file and the
// leg's stem. Each iteration is a whole call of 20 seconds, timed by the CPU of every thread of the
// process and given per call-second. The far end's payloads are made beforehand and no network is
// involved, so the figures are this side's media work. After the table: recorded / unrecorded.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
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
#include "tovalin/core/recording/conversation_recorder.h"
#include "tovalin/core/recording/recording_rings.h"
#include "tovalin/media/mp3_encoder.h"
#include "comparing_reporter.h"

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

double processCpu() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

constexpr int kCallSeconds = 20;

// The recording's files, as the recording controller names them, in a folder of their own.
core::ConversationRecorder::EncoderFactory mp3Files(const std::filesystem::path& folder) {
    return [folder](const std::string& stem) -> std::unique_ptr<core::IAudioEncoder> {
        auto encoder = std::make_unique<media::Mp3Encoder>();
        const auto path = stem.empty() ? folder / "call.mp3" : folder / "call" / (stem + ".mp3");
        if (encoder->open(path, {kBridgeRate, stem.empty() ? 2U : 1U, 32}) != core::EncoderStatus::ok) {
            return nullptr;
        }
        return encoder;
    };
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

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tovalin-recorded-call-" + std::to_string(::getpid()));
    core::RecordingFeed feed(kBridgeRate, kBridgeRate / kTicksPerSecond, 30);
    core::ConversationRecorder recorder(feed, mp3Files(folder));
    if (recorded) {
        const int nearTap = bridge.addPort(std::make_shared<sip::TapPort>(bridge, nullptr, &feed.near, nullptr));
        const int farTap = bridge.addPort(std::make_shared<sip::TapPort>(bridge, nullptr, &feed.far, nullptr));
        bridge.connect(ConferenceBridge::kSoundDeviceSlot, nearTap);
        bridge.connect(callSlot, farTap);
    }
    int stemTap = -1;
    for (auto _ : state) {
        const double before = processCpu();
        if (recorded) {
            // Starting restarts the feed, which drops the stem rings: the leg's tap comes anew.
            if (recorder.start() != 0) {
                state.SkipWithError("the recording would not start");
                break;
            }
            if (stemTap >= 0) {
                bridge.removePort(stemTap);
            }
            stemTap = bridge.addPort(std::make_shared<sip::TapPort>(bridge, nullptr, feed.openStem("call"), nullptr));
            bridge.connect(callSlot, stemTap);
        }
        for (int tick = 0; tick < kCallSeconds * kTicksPerSecond; ++tick) {
            bridge.tick();
        }
        if (recorded) {
            const core::RecordingOutcome outcome = recorder.stop();
            if (outcome.status != core::EncoderStatus::ok || outcome.missingSamples != 0 || outcome.stems.size() != 1 ||
                outcome.lengthMs < kCallSeconds * 1000 - 100) {
                state.SkipWithError("the recording is not whole");
                break;
            }
        }
        state.SetIterationTime((processCpu() - before) / kCallSeconds);
    }
    std::filesystem::remove_all(folder);
}

void opusRecorded(benchmark::State& state) { recordedCall(state, "opus/48000/2", true); }
void pcmuRecorded(benchmark::State& state) { recordedCall(state, "PCMU/8000", true); }
void opusUnrecorded(benchmark::State& state) { recordedCall(state, "opus/48000/2", false); }
void pcmuUnrecorded(benchmark::State& state) { recordedCall(state, "PCMU/8000", false); }

}  // namespace

// The time per iteration is the CPU one call-second costs.
BENCHMARK(opusRecorded)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(opusUnrecorded)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(pcmuRecorded)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(pcmuUnrecorded)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    tovalin::media::benchmarks::ComparingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.compare("CPU per call-second recorded / unrecorded, opus", "opusRecorded", "opusUnrecorded");
    reporter.compare("CPU per call-second recorded / unrecorded, PCMU", "pcmuRecorded", "pcmuUnrecorded");
    benchmark::Shutdown();
    return 0;
}
