// The call view model over the telephone as the desktop program composes it: a real engine host
// whose call, redial and recording reports reach the view model queued to the GUI thread, as the
// shell's wiring will hand them, and whose actions run on the engine loop.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <QSignalSpy>

#include <gtest/gtest.h>

// The SIP library's conference bridge names a member "slots", which Qt's keyword would swallow.
#pragma push_macro("slots")
#undef slots
#include "sip_peers.h"
#include "tovalin/plugins/tovalin/engine_host.h"
#pragma pop_macro("slots")
#include "viewmodels/call_view_model.h"
#include "../support/on_telephone.h"

namespace tovalin::ui::testing {

using namespace std::chrono_literals;

// Runs the GUI thread's events until the condition holds or the limit passes; its last answer.
bool waitFor(const std::function<bool()>& holds, std::chrono::milliseconds limit = 10s);

// A call as the controller would report it, on alice's line.
core::CallInfo snapshot(const std::string& id, core::CallState state,
                        core::CallDirection direction = core::CallDirection::incoming,
                        const std::string& remoteUri = "sip:200@127.0.0.1");
// The same call, answered at the moment given and active.
core::CallInfo answered(core::CallInfo call, std::chrono::steady_clock::time_point at);
// The same call, ended for the reason.
core::CallInfo endedAs(core::CallInfo call, core::CallEndReason reason);

// The row of callList that carries the call id; empty when none does.
QVariantMap rowOf(const CallViewModel& calls, const std::string& callId);
// The call ids of callList, in order.
std::vector<std::string> listedIds(const CallViewModel& calls);
// The calls as the view model lists them, for failure messages.
std::string described(const CallViewModel& calls);
// Every tone the spy on toneWanted saw, in order.
std::vector<CallViewModel::Tone> tonesIn(const QSignalSpy& spy);

core::AccountConfig aliceAt(std::uint16_t registrarPort);

// A telephone that is built but not started, with the view model over it; the view model's clock
// runs `skew` ahead of the steady clock, and `posted` counts the tasks it posted.
class CallViewModelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the telephone and registers alice's line, which becomes the view model's dial line.
    void startWithAlice();
    // Waits until the view model lists the call in the state.
    bool shows(const std::string& callId, CallViewModel::State state, std::chrono::milliseconds limit = 10s);
    // The calls the controller holds, read on the telephone thread.
    std::vector<core::CallInfo> heldByTheController();
    // The one call of the controller's list that the view model does not list yet, once there is one.
    std::string newCallId(std::chrono::milliseconds limit = 10s);
    std::string farEndAt(std::uint16_t port) const { return "far@127.0.0.1:" + std::to_string(port); }

    sip::testing::TemporaryFolder configFolder;
    sip::testing::TemporaryFolder dataFolder;
    core::AccountConfig alice;
    std::unique_ptr<plugins::tovalin::EngineHost> host;
    std::unique_ptr<CallViewModel> calls;
    std::chrono::milliseconds skew{0};
    int posted = 0;
};

}  // namespace tovalin::ui::testing
