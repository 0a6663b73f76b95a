#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <string>

#include "tovalin/core/telephony/call_tones.h"

namespace tovalin::plugins::tovalin {
class EngineHost;
}

namespace tovalin::ui {
class StartupState;

// Carries a piece of work onto a thread; the caller never waits.
using Runner = std::function<void(std::function<void()>)>;

// Onto the engine loop, in posting order.
Runner engineRunner(plugins::tovalin::EngineHost& engine);
// Onto the thread of the context object (the GUI thread for the application), queued; work still
// waiting when the context goes is dropped unrun. What the work throws is logged and goes no further,
// on either runner.
Runner guiRunner(QObject& context);
void runQueued(QObject& context, std::function<void()> work);

// What the settings window's sound page plays and measures, run on the engine loop.
struct AudioProbe {
    std::function<void(core::ToneOutput, const std::string& path, core::ToneLevel)> playTone;
    std::function<void()> stopTone;
    std::function<void(bool on)> meter;
    std::function<void()> sampleLevel;
};

// The meter and the level do nothing until the SIP stack runs; a level read is handed to
// reportLevel on the GUI thread (the receive level of the sound device, 0 without a reading).
AudioProbe audioProbe(plugins::tovalin::EngineHost& engine, const StartupState& startup, QObject& application,
                      std::function<void(std::uint32_t)> reportLevel);

}  // namespace tovalin::ui
