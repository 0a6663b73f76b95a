#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "captured_log.h"
#include "manual_scheduler.h"
#include "scripted_call_backend.h"
#include "tovalin/core/telephony/call_controller.h"

namespace tovalin::core::testing {

// A controller over the scripted backend and the manual clock, keeping every snapshot it tells.
class CallControllerHarness : public ::testing::Test {
protected:
    CallControllerHarness() { rebuild(CallPolicy{}); }

    void rebuild(CallPolicy policy) {
        controller.reset();
        controller = std::make_unique<CallController>(
            backend, scheduler, policy, [this](const CallInfo& info) { told.push_back(info); },
            [this] { return wallNow; });
        backend.setCallObserver(controller.get());
    }

    std::string place(const std::string& account = "account-1",
                      const std::string& target = "sip:bob@example.com") {
        return controller->place(account, target, {}, 0, {}, {});
    }

    // A placed call that the far end answered.
    std::string connected(const std::string& account = "account-1",
                          const std::string& target = "sip:bob@example.com") {
        const std::string id = place(account, target);
        progress(id, CallStage::confirmed, 200);
        return id;
    }

    void ring(const std::string& id, const std::string& account = "account-1",
              const std::string& remoteUri = "sip:carol@example.com") {
        IncomingCall call;
        call.callId = id;
        call.accountId = account;
        call.remoteUri = remoteUri;
        backend.observer->onIncomingCall(call);
    }

    void progress(const std::string& id, CallStage stage, std::int32_t code = 0, bool endedHere = false) {
        backend.observer->onCallProgress({id, stage, code, {}, endedHere, LocalFailure::none, false});
    }

    std::vector<CallInfo> toldFor(const std::string& id) const {
        std::vector<CallInfo> found;
        std::copy_if(told.begin(), told.end(), std::back_inserter(found),
                     [&id](const CallInfo& info) { return info.id == id; });
        return found;
    }

    CallInfo last(const std::string& id) const {
        const std::vector<CallInfo> found = toldFor(id);
        return found.empty() ? CallInfo{} : found.back();
    }

    // The kept record, as the controller holds it now.
    CallInfo kept(const std::string& id) const {
        for (const CallInfo& call : controller->calls()) {
            if (call.id == id) {
                return call;
            }
        }
        return CallInfo{};
    }

    std::vector<std::string> callMessages() const { return log.messages("call"); }

    bool logged(const std::string& message) const {
        const std::vector<std::string> all = callMessages();
        return std::find(all.begin(), all.end(), message) != all.end();
    }

    // Forgets what was asked of the backend and told so far.
    void clearRecords() {
        backend.requests.clear();
        told.clear();
    }

    CapturedLog log;
    ManualScheduler scheduler;
    ScriptedCallBackend backend;
    std::vector<CallInfo> told;
    WallTime wallNow{std::chrono::microseconds(1'700'000'000'000'000)};
    std::unique_ptr<CallController> controller;
};

}  // namespace tovalin::core::testing
