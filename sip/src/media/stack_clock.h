#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace tovalin::sip {

class ConferenceBridge;

// Ticks a conference bridge once per frame period from a libre timer on the thread that runs
// libre, the stack thread, where the calls' streams live too: each tick decodes what the streams
// received for the bridge, ticks it, and encodes and sends what it mixed for them, with no thread
// of its own. Deadlines advance by whole periods from the start, so a late wake-up does not shift
// the ticks after it; after a long stall the schedule restarts rather than bursting.
//
// A far end's packets wake the stack thread once a frame too. So that a call costs one wake-up a
// frame rather than two, the clock is told of each packet (`arrived`): a tick due within a few
// milliseconds runs at once in the packet's wake-up, and otherwise the schedule moves a little
// (a quarter of a millisecond a packet) towards the packets until their arrivals and the ticks
// meet. The ticks stay nearly even meanwhile; without packets the timer alone keeps time.
// Stack thread only.
class StackClock {
public:
    // `beforeTick` and `afterTick` run around every tick; either may be empty.
    StackClock(ConferenceBridge& bridge, std::function<void()> beforeTick, std::function<void()> afterTick);
    ~StackClock();

    StackClock(const StackClock&) = delete;
    StackClock& operator=(const StackClock&) = delete;

    // The first tick comes at once; starting a running clock changes nothing. Stopping quiets
    // the bridge's levels.
    void start();
    void stop();
    bool running() const { return running_; }
    // A packet of audio for the bridge arrived now.
    void arrived();
    // Ticks run so far in a packet's wake-up rather than the timer's.
    std::uint64_t ticksOnArrival() const { return ticksOnArrival_; }

    // A tick due within this long runs in the packet's wake-up; the schedule is drawn towards the
    // packets so that they come this long before the tick, by at most a step per packet.
    static constexpr std::chrono::microseconds kCatch{3000};
    static constexpr std::chrono::microseconds kAim{1000};
    static constexpr std::chrono::microseconds kStep{250};

private:
    struct Timer;
    static void due(void* arg);
    void tick();
    void arm();

    ConferenceBridge& bridge_;
    std::function<void()> beforeTick_;
    std::function<void()> afterTick_;
    std::unique_ptr<Timer> timer_;
    bool running_ = false;
    std::chrono::steady_clock::time_point next_;
    std::chrono::steady_clock::time_point last_;
    std::uint64_t ticksOnArrival_ = 0;
};

}  // namespace tovalin::sip
