// A bridge ticked as the backend ticks it, for tests of its devices and ports without a backend:
// by a StackClock on a stack thread of the ticker's own.
#pragma once

#include <chrono>
#include <memory>

#include "media/conference_bridge.h"
#include "media/stack_clock.h"
#include "signalling/stack_thread.h"

namespace tovalin::sip::testing {

class BridgeTicker {
public:
    explicit BridgeTicker(ConferenceBridge& bridge) {
        stack_.start([] { return 0; }, [this] { clock_.reset(); }, std::chrono::seconds(5));
        stack_.run(
            [this, &bridge] {
                clock_ = std::make_unique<StackClock>(bridge, nullptr, nullptr);
                clock_->start();
            },
            std::chrono::seconds(5));
    }
    ~BridgeTicker() { stop(); }
    BridgeTicker(const BridgeTicker&) = delete;
    BridgeTicker& operator=(const BridgeTicker&) = delete;

    void stop() {
        stack_.stop([this] { clock_.reset(); });
    }

private:
    StackThread stack_;
    std::unique_ptr<StackClock> clock_;  // stack thread
};

}  // namespace tovalin::sip::testing
