#include "media/conference_bridge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "devices/capture_port.h"
#include "media/sine_port.h"
#include "tone_analysis.h"

namespace tovalin::sip {
namespace {

// Gives a constant sample value (so a sink's mix tells who it hears) and keeps the last frame it got.
class LevelPort final : public MediaPort {
public:
    LevelPort(int16_t value, unsigned rate = 16000) : value_(value), rate_(rate) {}
    unsigned clockRate() const override { return rate_; }
    bool get(std::span<int16_t> frame) override {
        ++gets;
        std::fill(frame.begin(), frame.end(), value_);
        return value_ != 0;
    }
    void put(std::span<const int16_t> frame, bool audio) override {
        ++puts;
        last.assign(frame.begin(), frame.end());
        lastAudio = audio;
    }
    int heard() const { return last.empty() ? -1 : last[last.size() / 2]; }

    std::vector<int16_t> last;
    bool lastAudio = false;
    int gets = 0;
    int puts = 0;

private:
    const int16_t value_;
    const unsigned rate_;
};

struct Ports {
    ConferenceBridge bridge;
    std::map<char, std::shared_ptr<LevelPort>> port;
    std::map<char, int> slot;

    explicit Ports(std::map<char, int16_t> values) {
        for (const auto& [name, value] : values) {
            port[name] = std::make_shared<LevelPort>(value);
            slot[name] = bridge.addPort(port[name]);
        }
    }
};

struct RoutingCase {
    std::string name;
    std::vector<std::pair<char, char>> connect;     // source -> sink
    std::vector<std::pair<char, char>> disconnect;  // undone afterwards
    std::map<char, int> heard;                      // what each port is handed (0: silence)
};

class BridgeRouting : public ::testing::TestWithParam<RoutingCase> {};

TEST_P(BridgeRouting, EachSinkHearsTheSumOfWhatIsConnectedIntoIt) {
    const RoutingCase& routing = GetParam();
    Ports ports({{'A', 100}, {'B', 1000}, {'C', 10000}});
    for (const auto& [source, sink] : routing.connect) {
        ASSERT_EQ(ports.bridge.connect(ports.slot[source], ports.slot[sink]), 0);
    }
    for (const auto& [source, sink] : routing.disconnect) {
        ASSERT_EQ(ports.bridge.disconnect(ports.slot[source], ports.slot[sink]), 0);
    }
    ports.bridge.tick();
    for (const auto& [name, expected] : routing.heard) {
        EXPECT_EQ(ports.port[name]->heard(), expected) << "port " << name;
        EXPECT_EQ(ports.port[name]->lastAudio, expected != 0) << "port " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BridgeRouting,
    ::testing::Values(
        RoutingCase{"nothing_connected", {}, {}, {{'A', 0}, {'B', 0}, {'C', 0}}},
        RoutingCase{"one_way", {{'A', 'B'}}, {}, {{'A', 0}, {'B', 100}, {'C', 0}}},
        RoutingCase{"both_ways", {{'A', 'B'}, {'B', 'A'}}, {}, {{'A', 1000}, {'B', 100}, {'C', 0}}},
        RoutingCase{"two_into_one", {{'A', 'C'}, {'B', 'C'}}, {}, {{'A', 0}, {'B', 0}, {'C', 1100}}},
        RoutingCase{"full_conference",
                    {{'A', 'B'}, {'B', 'A'}, {'A', 'C'}, {'C', 'A'}, {'B', 'C'}, {'C', 'B'}},
                    {},
                    {{'A', 11000}, {'B', 10100}, {'C', 1100}}},
        RoutingCase{"one_leaves_the_conference",
                    {{'A', 'B'}, {'B', 'A'}, {'A', 'C'}, {'C', 'A'}, {'B', 'C'}, {'C', 'B'}},
                    {{'A', 'C'}, {'C', 'A'}},
                    {{'A', 1000}, {'B', 10100}, {'C', 1000}}},
        RoutingCase{"disconnect_only_one_way", {{'A', 'B'}, {'B', 'A'}}, {{'A', 'B'}}, {{'A', 1000}, {'B', 0}}},
        RoutingCase{"self_loop", {{'B', 'B'}}, {}, {{'B', 1000}, {'A', 0}}},
        RoutingCase{"connect_twice_counts_once", {{'A', 'B'}, {'A', 'B'}}, {}, {{'B', 100}}}),
    [](const auto& each) { return each.param.name; });

TEST(ConferenceBridge, SlotZeroIsTheSoundDeviceAndCallsGetSlotsFromOne) {
    ConferenceBridge bridge;
    EXPECT_EQ(bridge.samplesPerFrame(), 320U);
    EXPECT_EQ(bridge.framePeriod(), std::chrono::milliseconds(20));
    auto device = std::make_shared<LevelPort>(500);
    auto call = std::make_shared<LevelPort>(700);
    EXPECT_EQ(bridge.attachSoundDevice(device), 0);
    EXPECT_EQ(bridge.addPort(call), 1);
    ASSERT_EQ(bridge.connect(0, 1), 0);
    ASSERT_EQ(bridge.connect(1, 0), 0);
    bridge.tick();
    EXPECT_EQ(call->heard(), 500);
    EXPECT_EQ(device->heard(), 700);

    // A new device takes over slot 0 with its wiring.
    auto other = std::make_shared<LevelPort>(900);
    EXPECT_EQ(bridge.attachSoundDevice(other), 0);
    bridge.tick();
    EXPECT_EQ(call->heard(), 900);
    EXPECT_EQ(other->heard(), 700);
    EXPECT_EQ(bridge.removePort(0), -EINVAL);
}

TEST(ConferenceBridge, WithoutADeviceSlotZeroIsSilent) {
    ConferenceBridge bridge;
    auto call = std::make_shared<LevelPort>(700);
    const int slot = bridge.addPort(call);
    ASSERT_EQ(bridge.connect(0, slot), 0);
    ASSERT_EQ(bridge.connect(slot, 0), 0);
    bridge.tick();
    EXPECT_EQ(call->heard(), 0);
    EXPECT_FALSE(call->lastAudio);
}

// The bridge asks for its clock while it holds any port besides slot 0's, and for the sound device
// while anything is connected to or from slot 0; the listener hears each change once.
TEST(ConferenceBridge, TellsWhenItNeedsItsClockAndTheSoundDevice) {
    using Demand = ConferenceBridge::Demand;
    ConferenceBridge bridge;
    std::vector<Demand> told;
    bridge.setDemandListener([&bridge, &told] { told.push_back(bridge.demand()); });
    EXPECT_EQ(bridge.demand(), Demand{});

    const int call = bridge.addPort(std::make_shared<LevelPort>(1));
    const int tap = bridge.addPort(std::make_shared<LevelPort>(0));
    EXPECT_EQ(bridge.demand(), (Demand{true, false}));
    ASSERT_EQ(bridge.connect(call, tap), 0);  // between two ports: no sound device
    EXPECT_EQ(bridge.demand(), (Demand{true, false}));
    ASSERT_EQ(bridge.connect(call, ConferenceBridge::kSoundDeviceSlot), 0);
    ASSERT_EQ(bridge.connect(ConferenceBridge::kSoundDeviceSlot, call), 0);
    EXPECT_EQ(bridge.demand(), (Demand{true, true}));
    ASSERT_EQ(bridge.disconnect(call, ConferenceBridge::kSoundDeviceSlot), 0);
    EXPECT_EQ(bridge.demand(), (Demand{true, true}));  // the microphone still feeds the call
    ASSERT_EQ(bridge.disconnect(ConferenceBridge::kSoundDeviceSlot, call), 0);
    EXPECT_EQ(bridge.demand(), (Demand{true, false}));
    ASSERT_EQ(bridge.connect(ConferenceBridge::kSoundDeviceSlot, tap), 0);
    EXPECT_EQ(bridge.demand(), (Demand{true, true}));
    ASSERT_EQ(bridge.removePort(tap), 0);  // its connections go with it
    EXPECT_EQ(bridge.demand(), (Demand{true, false}));
    ASSERT_EQ(bridge.removePort(call), 0);
    EXPECT_EQ(bridge.demand(), Demand{});

    EXPECT_EQ(told, (std::vector<Demand>{{true, false}, {true, true}, {true, false}, {true, true}, {true, false},
                                         {false, false}}));
}

TEST(ConferenceBridge, RemovingAPortDropsItsConnectionsAndFreesItsSlot) {
    Ports ports({{'A', 100}, {'B', 1000}, {'C', 10000}});
    auto& bridge = ports.bridge;
    ASSERT_EQ(bridge.connect(ports.slot['A'], ports.slot['C']), 0);
    ASSERT_EQ(bridge.connect(ports.slot['B'], ports.slot['C']), 0);
    ASSERT_EQ(bridge.connect(ports.slot['C'], ports.slot['B']), 0);
    ASSERT_EQ(bridge.removePort(ports.slot['A']), 0);
    bridge.tick();
    EXPECT_EQ(ports.port['C']->heard(), 1000);
    EXPECT_EQ(ports.port['B']->heard(), 10000);
    EXPECT_FALSE(bridge.isConnected(ports.slot['A'], ports.slot['C']));
    EXPECT_EQ(bridge.connect(ports.slot['A'], ports.slot['B']), -EINVAL);
    EXPECT_EQ(bridge.removePort(ports.slot['A']), -EINVAL);

    auto again = std::make_shared<LevelPort>(5);
    EXPECT_EQ(bridge.addPort(again), ports.slot['A']);
    EXPECT_FALSE(bridge.isConnected(ports.slot['A'], ports.slot['C']));
}

TEST(ConferenceBridge, ASlotNobodyListensToIsNotReadButStillGetsItsTick) {
    Ports ports({{'A', 100}, {'B', 1000}});
    ASSERT_EQ(ports.bridge.connect(ports.slot['A'], ports.slot['B']), 0);
    ports.bridge.tick();
    ports.bridge.tick();
    EXPECT_EQ(ports.port['A']->gets, 2);
    EXPECT_EQ(ports.port['B']->gets, 0);
    EXPECT_EQ(ports.port['A']->puts, 2);
    EXPECT_EQ(ports.port['B']->puts, 2);
}

TEST(ConferenceBridge, TheMixSaturatesInsteadOfWrappingAround) {
    Ports loud({{'A', 30000}, {'B', 30000}, {'C', 0}, {'D', -30000}, {'E', -30000}});
    auto& bridge = loud.bridge;
    ASSERT_EQ(bridge.connect(loud.slot['A'], loud.slot['C']), 0);
    ASSERT_EQ(bridge.connect(loud.slot['B'], loud.slot['C']), 0);
    ASSERT_EQ(bridge.connect(loud.slot['D'], loud.slot['A']), 0);
    ASSERT_EQ(bridge.connect(loud.slot['E'], loud.slot['A']), 0);
    bridge.tick();
    EXPECT_EQ(loud.port['C']->heard(), 32767);
    EXPECT_EQ(loud.port['A']->heard(), -32768);

    // A receive level above one saturates too.
    ASSERT_EQ(bridge.adjustRxLevel(loud.slot['A'], 4.0f), 0);
    ASSERT_EQ(bridge.disconnect(loud.slot['B'], loud.slot['C']), 0);
    bridge.tick();
    EXPECT_EQ(loud.port['C']->heard(), 32767);
}

TEST(ConferenceBridge, ReceiveAndTransmitLevelsScaleTheSignal) {
    Ports ports({{'A', 1000}, {'B', 2000}, {'C', 0}});
    auto& bridge = ports.bridge;
    ASSERT_EQ(bridge.connect(ports.slot['A'], ports.slot['C']), 0);
    ASSERT_EQ(bridge.connect(ports.slot['B'], ports.slot['C']), 0);
    ASSERT_EQ(bridge.adjustRxLevel(ports.slot['A'], 0.5f), 0);
    bridge.tick();
    EXPECT_EQ(ports.port['C']->heard(), 2500);
    EXPECT_EQ(bridge.rxLevel(ports.slot['A']), 0.5f);

    ASSERT_EQ(bridge.adjustTxLevel(ports.slot['C'], 2.0f), 0);
    bridge.tick();
    EXPECT_EQ(ports.port['C']->heard(), 5000);

    ASSERT_EQ(bridge.adjustRxLevel(ports.slot['B'], 0.0f), 0);
    ASSERT_EQ(bridge.adjustTxLevel(ports.slot['C'], 1.0f), 0);
    bridge.tick();
    EXPECT_EQ(ports.port['C']->heard(), 500);

    EXPECT_EQ(bridge.adjustRxLevel(ports.slot['A'], -1.0f), -EINVAL);
    EXPECT_EQ(bridge.adjustRxLevel(77, 1.0f), -EINVAL);
    EXPECT_FALSE(bridge.rxLevel(77).has_value());
}

TEST(ConferenceBridge, SignalLevelsFollowWhatEachSlotGaveAndWasGiven) {
    Ports ports({{'Q', 100}, {'L', 20000}, {'S', 0}, {'T', 0}});
    auto& bridge = ports.bridge;
    ASSERT_EQ(bridge.connect(ports.slot['Q'], ports.slot['S']), 0);
    ASSERT_EQ(bridge.connect(ports.slot['L'], ports.slot['T']), 0);
    bridge.tick();
    const auto quiet = bridge.signalLevels(ports.slot['Q']);
    const auto loud = bridge.signalLevels(ports.slot['L']);
    const auto quietSink = bridge.signalLevels(ports.slot['S']);
    const auto loudSink = bridge.signalLevels(ports.slot['T']);
    ASSERT_TRUE(quiet && loud && quietSink && loudSink);
    EXPECT_GT(quiet->received, 0U);
    EXPECT_GT(loud->received, quiet->received);
    EXPECT_LE(loud->received, 127U);
    EXPECT_EQ(quiet->transmitted, 0U);
    EXPECT_EQ(quietSink->transmitted, quiet->received);
    EXPECT_EQ(loudSink->transmitted, loud->received);
    EXPECT_EQ(quietSink->received, 0U);

    ASSERT_EQ(bridge.disconnect(ports.slot['L'], ports.slot['T']), 0);
    bridge.tick();
    EXPECT_EQ(bridge.signalLevels(ports.slot['L'])->received, 0U);
    EXPECT_EQ(bridge.signalLevels(ports.slot['T'])->transmitted, 0U);
    EXPECT_FALSE(bridge.signalLevels(200).has_value());
}

TEST(ConferenceBridge, PortsOfAnotherRateAreResampledKeepingTheTone) {
    ConferenceBridge bridge(16000, 20);
    auto tone = std::make_shared<SinePort>(8000, 440.0, 8000.0);
    auto recorder = std::make_shared<CapturePort>(16000, 16000);
    auto narrow = std::make_shared<CapturePort>(8000, 8000);
    const int toneSlot = bridge.addPort(tone);
    const int recorderSlot = bridge.addPort(recorder);
    const int narrowSlot = bridge.addPort(narrow);
    ASSERT_GT(toneSlot, 0);
    ASSERT_EQ(bridge.connect(toneSlot, recorderSlot), 0);
    ASSERT_EQ(bridge.connect(toneSlot, narrowSlot), 0);
    for (int i = 0; i < 50; ++i) {
        bridge.tick();
    }
    const auto wide = recorder->samples();
    const auto back = narrow->samples();
    ASSERT_EQ(wide.size(), 16000U);
    ASSERT_EQ(back.size(), 8000U);
    // Past the resamplers' start-up delay.
    const std::span<const int16_t> wideTail(wide.begin() + 1600, wide.end());
    const std::span<const int16_t> backTail(back.begin() + 800, back.end());
    EXPECT_GT(testing::toneShare(wideTail, 440.0, 16000.0), 0.9);
    EXPECT_LT(testing::toneShare(wideTail, 880.0, 16000.0), 0.05);
    EXPECT_NEAR(testing::zeroCrossingFrequency(wideTail, 16000.0), 440.0, 10.0);
    EXPECT_GT(testing::toneShare(backTail, 440.0, 8000.0), 0.9);
}

TEST(ConferenceBridge, RefusesPortsItCannotFrame) {
    ConferenceBridge bridge(16000, 20);
    EXPECT_EQ(bridge.addPort(nullptr), -EINVAL);
    EXPECT_EQ(bridge.addPort(std::make_shared<LevelPort>(1, 11025)), -EINVAL);  // 220.5 samples a frame
    EXPECT_GT(bridge.addPort(std::make_shared<LevelPort>(1, 48000)), 0);
}

TEST(ConferenceBridge, RunsOutOfSlotsCleanly) {
    ConferenceBridge bridge;
    int last = 0;
    for (int i = 1; i < ConferenceBridge::kMaxSlots; ++i) {
        last = bridge.addPort(std::make_shared<LevelPort>(1));
    }
    EXPECT_EQ(last, ConferenceBridge::kMaxSlots - 1);
    EXPECT_EQ(bridge.addPort(std::make_shared<LevelPort>(1)), -ENOSPC);
}

TEST(ConferenceBridge, WiringChangesWhileTheClockRunsAreSafe) {
    ConferenceBridge bridge;
    auto source = std::make_shared<LevelPort>(300);
    const int sourceSlot = bridge.addPort(source);
    std::atomic<bool> done{false};
    std::thread clock([&] {
        while (!done.load()) {
            bridge.tick();
        }
    });
    // Keep rewiring until the clock has really run alongside, however the threads are scheduled.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int round = 0; round < 200 || (bridge.ticks() < 100 && std::chrono::steady_clock::now() < deadline);
         ++round) {
        auto sink = std::make_shared<LevelPort>(0);
        const int sinkSlot = bridge.addPort(sink);
        ASSERT_GT(sinkSlot, 0);
        ASSERT_EQ(bridge.connect(sourceSlot, sinkSlot), 0);
        ASSERT_EQ(bridge.removePort(sinkSlot), 0);
    }
    done.store(true);
    clock.join();
    bridge.tick();
    EXPECT_GT(bridge.ticks(), 100U);
    EXPECT_EQ(source->puts, static_cast<int>(bridge.ticks()));
}

// A port that writes into something it does not own, as a tap writes into a recording's ring.
class BorrowingPort final : public MediaPort {
public:
    explicit BorrowingPort(std::atomic<int>* target) : target_(target) {}
    unsigned clockRate() const override { return 16000; }
    bool get(std::span<int16_t>) override { return false; }
    void put(std::span<const int16_t>, bool) override {
        if (target_->load() != 1) {
            writesAfterRelease.fetch_add(1);
        }
    }
    static inline std::atomic<int> writesAfterRelease{0};

private:
    std::atomic<int>* target_;
};

TEST(ConferenceBridge, AfterSettlingNoTickWritesThroughARemovedPort) {
    ConferenceBridge bridge;
    const int sourceSlot = bridge.addPort(std::make_shared<LevelPort>(300));
    std::atomic<bool> done{false};
    std::thread clock([&] {
        while (!done.load()) {
            bridge.tick();
        }
    });
    for (int round = 0; round < 300; ++round) {
        std::atomic<int> target{1};
        const int slot = bridge.addPort(std::make_shared<BorrowingPort>(&target));
        ASSERT_GT(slot, 0);
        ASSERT_EQ(bridge.connect(sourceSlot, slot), 0);
        const std::uint64_t seen = bridge.ticks();
        while (bridge.ticks() < seen + 2) {
            std::this_thread::yield();
        }
        ASSERT_EQ(bridge.removePort(slot), 0);
        bridge.settle();
        target.store(0);  // released: a late write would see this
    }
    done.store(true);
    clock.join();
    EXPECT_EQ(BorrowingPort::writesAfterRelease.load(), 0);
}

}  // namespace
}  // namespace tovalin::sip
