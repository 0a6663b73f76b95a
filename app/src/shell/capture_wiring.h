#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <string>

#include "tovalin/core/recording/recording_records.h"
#include "tovalin/core/settings/stored_configuration.h"

namespace tovalin::container {
class Host;
}
namespace tovalin::plugins::capture {
class ICaptureControl;
}
namespace tovalin::plugins::storage {
class IStorageAccess;
}
namespace tovalin::core {
class TelemetryStore;
}
namespace tovalin::ui {
class DemoCapture;
class SettingsViewModel;
class SoundViewModel;
}  // namespace tovalin::ui

namespace tovalin::shell {

// The capture plug-in's controller while the plug-in runs; null otherwise. For the GUI thread, where
// the plug-ins are switched.
plugins::capture::ICaptureControl* captureControllerOf(container::Host& host);
// Any other thread: runs the work with the controller while the plug-in runs, and a switch that
// would take it down waits for the work; false when the plug-in is off.
bool useTheCaptureController(container::Host& host,
                             const std::function<void(plugins::capture::ICaptureControl&)>& work);

// What the capture of other applications' conversations needs of the program; everything it points
// to lives for the whole run.
struct CaptureParts {
    container::Host* host = nullptr;
    QObject* application = nullptr;
    ui::SettingsViewModel* settings = nullptr;
    ui::DemoCapture* demo = nullptr;
    ui::SoundViewModel* sound = nullptr;
    core::TelemetryStore* telemetry = nullptr;  // may be missing
    // The controller's store work runs on the store's thread, in order with the rest; where there is
    // none, on the thread that asks. May be missing.
    plugins::storage::IStorageAccess* storage = nullptr;
    // The configuration in force, whose "capture" group a controller is given when it arrives.
    std::function<core::StoredConfiguration()> configuration;
    // What else a written capture sets going (the automation rules, the finished-recording event);
    // called on the controller's thread. May be empty.
    std::function<void(const core::Recording&)> written;
    // Reads the recordings list again; GUI thread. May be empty.
    std::function<void()> reloadRecordings;
    // The prompter told of every publication, and whether the capture began or ended with it; GUI
    // thread. May be empty.
    std::function<void(bool running, bool runningChanged)> prompter;
};

// The capture plug-in's controller joined to the windows. Nothing here owns the controller: every
// step looks it up again and answers a neutral value when the plug-in is absent, off or gone.
class CaptureWiring {
public:
    explicit CaptureWiring(CaptureParts parts);

    // Tells the windows what the capture does now, the made-up meeting standing in for it while it
    // runs; any thread.
    void publishCaptureState();
    // The settings page's capture controls and the drawing's choice.
    void handTheSettingsTheirHooks();
    // Gives a controller that is offered now its settings and listeners and brings it into step with
    // the calls; again whenever the plug-ins change. Any thread; the work runs on the GUI thread.
    void attachCaptureController();
    // The SIP stack wants the sound card (true) or let it go: the capture yields it meanwhile. Any thread.
    void soundCardWanted(bool wanted);
    // Whether a call is up, as the call listener last said; a controller arriving then stands aside.
    void setHeldOffByACall(bool up) { heldOffByACall_ = up; }

private:
    // Asks the controller on the store's thread and tells the reply its answer on the GUI thread;
    // without a store, asks here. False without a controller.
    void askTheController(std::function<bool(plugins::capture::ICaptureControl&)> ask,
                          std::function<void(bool)> reply);

    // What the windows were last told; GUI thread.
    struct Published {
        bool running = false;
        std::string name;
    };

    CaptureParts parts_;
    Published published_;
    std::atomic<bool> heldOffByACall_{false};
};

}  // namespace tovalin::shell
