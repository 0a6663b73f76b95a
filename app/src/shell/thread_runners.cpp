#include "thread_runners.h"

#include <QMetaObject>

#include <utility>

#include "startup_state.h"
#include "tovalin/core/foundation/caught_work.h"
#include "tovalin/plugins/tovalin/engine_host.h"

namespace tovalin::ui {

void runQueued(QObject& context, std::function<void()> work) {
    // Qt's event loop lets nothing thrown through: what the work throws is logged and stops there.
    QMetaObject::invokeMethod(
        &context,
        [work = std::move(work)] { core::runCaught(work, "ui", "work queued to the window's thread"); },
        Qt::QueuedConnection);
}

Runner engineRunner(plugins::tovalin::EngineHost& engine) {
    return [&engine](std::function<void()> work) { engine.post(std::move(work)); };
}

Runner guiRunner(QObject& context) {
    return [&context](std::function<void()> work) { runQueued(context, std::move(work)); };
}

AudioProbe audioProbe(plugins::tovalin::EngineHost& engine, const StartupState& startup, QObject& application,
                      std::function<void(std::uint32_t)> reportLevel) {
    AudioProbe probe;
    probe.playTone = [&engine](core::ToneOutput output, const std::string& path, core::ToneLevel level) {
        if (!path.empty()) {
            engine.startTone(path, false, output, level);
        }
    };
    probe.stopTone = [&engine] { engine.stopTone(); };
    probe.meter = [&engine, &startup](bool on) {
        if (!startup.stackRunning() || engine.backend == nullptr) {
            return;
        }
        if (on) {
            engine.backend->startMetering();
        } else {
            engine.backend->stopMetering();
        }
    };
    probe.sampleLevel = [&engine, &startup, &application, reportLevel = std::move(reportLevel)] {
        if (!startup.stackRunning() || engine.backend == nullptr) {
            return;
        }
        const auto levels = engine.backend->audioLevels();
        // The microphone comes first.
        const std::uint32_t received = levels ? levels->first : 0;
        runQueued(application, [reportLevel, received] { reportLevel(received); });
    };
    return probe;
}

}  // namespace tovalin::ui
