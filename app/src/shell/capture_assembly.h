#pragma once

#include <QObject>

#include <memory>

#include "capture_taps.h"
#include "capture_wiring.h"
#include "desktop/demo_capture.h"
#include "viewmodels/sound_view_model.h"

namespace tovalin::container {
class Host;
}
namespace tovalin::core {
class TelemetryStore;
}
namespace tovalin::plugins::tovalin {
class EngineHost;
}

namespace tovalin::shell {

struct Enrichment;
struct SettingsWiring;

// The capture of other applications' conversations: the made-up meeting of the pictures, the
// signals its drawing reads from whichever runs, that drawing, and the controller's wiring.
struct Capture {
    std::unique_ptr<ui::DemoCapture> demoCapture;
    std::unique_ptr<CaptureTaps> captureTaps;
    std::unique_ptr<ui::SoundViewModel> captureSound;
    std::unique_ptr<CaptureWiring> wiring;
};

// Its drawing reads the made-up meeting (only in a run of pictures), the plug-in or silence, and the
// plug-in's controller is joined to the settings page whenever it is there. A written capture moves
// the enrichment on, which is wired later: until then it is skipped.
void wireTheCapture(Capture& capture, bool pictures, container::Host& host,
                    plugins::tovalin::EngineHost& engine, QObject& application, SettingsWiring& settings,
                    core::TelemetryStore& telemetry, plugins::storage::IStorageAccess* storage,
                    Enrichment& enrichment);

}  // namespace tovalin::shell
