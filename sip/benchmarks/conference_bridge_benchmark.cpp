// CPU cost of one bridge tick with N calls in one conference: every call hears the sound device and
// every other call, and the sound device hears them all. Calls run at 8 kHz (G.711), so each tick also
// resamples both ways per call; no network is involved.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "media/conference_bridge.h"
#include "media/media_port.h"
#include "media/sine_port.h"

namespace {

using tovalin::sip::ConferenceBridge;
using tovalin::sip::MediaPort;
using tovalin::sip::SinePort;

// Gives a tone and swallows what it is handed, like a call whose network side is instantaneous. The
// tone is made once beforehand, so the figures are the bridge's and not those of sin().
class LoopCallPort final : public MediaPort {
public:
    LoopCallPort(unsigned rate, double frequency) : rate_(rate), cycle_(rate) {
        SinePort tone(rate, frequency, 6000.0);
        tone.get(cycle_);
    }
    unsigned clockRate() const override { return rate_; }
    bool get(std::span<int16_t> frame) override {
        if (at_ + frame.size() > cycle_.size()) {
            at_ = 0;
        }
        std::copy_n(cycle_.begin() + static_cast<std::ptrdiff_t>(at_), frame.size(), frame.begin());
        at_ += frame.size();
        return true;
    }
    void put(std::span<const int16_t> frame, bool audio) override {
        if (audio) {
            sink_ += frame[frame.size() / 2];
        }
        benchmark::DoNotOptimize(sink_);
    }

private:
    const unsigned rate_;
    std::vector<int16_t> cycle_;  // one second
    std::size_t at_ = 0;
    long long sink_ = 0;
};

void conference(benchmark::State& state, unsigned callRate) {
    const int calls = static_cast<int>(state.range(0));
    ConferenceBridge bridge(16000, 20);
    bridge.attachSoundDevice(std::make_shared<LoopCallPort>(16000, 300.0));
    std::vector<int> slots;
    for (int i = 0; i < calls; ++i) {
        const int slot = bridge.addPort(std::make_shared<LoopCallPort>(callRate, 400.0 + 50.0 * i));
        if (slot < 0) {
            state.SkipWithError("no slot");
            return;
        }
        bridge.connect(slot, 0);
        bridge.connect(0, slot);
        for (const int other : slots) {
            bridge.connect(slot, other);
            bridge.connect(other, slot);
        }
        slots.push_back(slot);
    }
    for (auto _ : state) {
        bridge.tick();
    }
    state.counters["ticks_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_TickCalls8k(benchmark::State& state) {
    conference(state, 8000);
}

void BM_TickCalls16k(benchmark::State& state) {
    conference(state, 16000);
}

}  // namespace

BENCHMARK(BM_TickCalls8k)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickCalls16k)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);
