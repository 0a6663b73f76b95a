#include "telephone_switch.h"

#include "tovalin/plugins/tovalin/engine_host.h"

namespace tovalin::shell {

void TelephoneSwitch::operator()(bool on) {
    plugins::tovalin::EngineHost& engine = *parts_.engine;
    std::unique_ptr<ui::StartupThread>& thread = *parts_.thread;
    // A start still under way ends first, so that a stop or a start never meets it half done.
    if (thread) {
        thread->join();
    }
    if (!on) {
        engine.stop();
        parts_.startup->theTelephoneWasSwitchedOff();
        return;
    }
    if (engine.loopThread.joinable()) {
        return;
    }
    parts_.startup->theStackIsStarting();
    thread = std::make_unique<ui::StartupThread>([&engine] { return engine.start(); }, *parts_.startup,
                                                 [this](const std::optional<std::string>& problem) { started(problem); });
}

void TelephoneSwitch::started(const std::optional<std::string>& problem) {
    // Switched off again before the answer came: the stack is meant to be off.
    if (!problem && !parts_.engine->loopThread.joinable()) {
        return;
    }
    parts_.startup->theStackStartedAgain(problem);
    if (problem) {
        return;
    }
    if (parts_.forgetTheAudio) {
        parts_.forgetTheAudio();
    }
    if (parts_.reapplyStoredSettings) {
        parts_.reapplyStoredSettings();
    }
    if (parts_.connectTheEnabledAccounts) {
        parts_.connectTheEnabledAccounts();
    }
}

}  // namespace tovalin::shell
