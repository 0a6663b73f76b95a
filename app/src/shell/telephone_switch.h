#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "startup_state.h"

namespace tovalin::plugins::tovalin {
class EngineHost;
}

namespace tovalin::shell {

// What switching the telephone off and on reaches, each owned by the program for the whole run.
struct TelephoneSwitchParts {
    plugins::tovalin::EngineHost* engine = nullptr;
    ui::StartupState* startup = nullptr;
    // The thread of the first start, then of each restart; joined before the next takes its place.
    std::unique_ptr<ui::StartupThread>* thread = nullptr;
    // Once the stack runs again, in this order: the audio forgotten, the stored settings applied
    // again, the accounts connected.
    std::function<void()> forgetTheAudio;
    std::function<void()> reapplyStoredSettings;
    std::function<void()> connectTheEnabledAccounts;
};

// The telephone plug-in switched off (the engine host stopped) or on (the stack started again on a
// fresh thread, then the settings and the accounts put back). GUI thread.
class TelephoneSwitch {
public:
    explicit TelephoneSwitch(TelephoneSwitchParts parts) : parts_(std::move(parts)) {}
    void operator()(bool on);

private:
    void started(const std::optional<std::string>& problem);

    TelephoneSwitchParts parts_;
};

}  // namespace tovalin::shell
