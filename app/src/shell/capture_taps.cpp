#include "capture_taps.h"

#include "capture_wiring.h"
#include "desktop/demo_capture.h"
#include "tovalin/container/host.h"
#include "viewmodels/capture_control_unkeyworded.h"

namespace tovalin::shell {

CaptureTaps::CaptureTaps(container::Host& host, ui::DemoCapture* demo) : host_(host), demo_(demo) {}

bool CaptureTaps::demoCapturing() const {
    return demo_ != nullptr && demo_->isCapturing();
}

core::ISignalTaps* CaptureTaps::pluginsDrawings() const {
    plugins::capture::ICaptureControl* capture = captureControllerOf(host_);
    return capture == nullptr ? nullptr : capture->drawings();
}

void CaptureTaps::watchSignals(const std::string& id) {
    watched_ = id;
    if (demoCapturing()) {
        demo_->watchSignals(id);
    } else if (core::ISignalTaps* drawings = pluginsDrawings()) {
        drawings->watchSignals(id);
    }
}

core::CallSignals& CaptureTaps::feed() {
    if (demoCapturing()) {
        demo_->watchSignals(watched_);
        return demo_->feed();
    }
    if (core::ISignalTaps* drawings = pluginsDrawings()) {
        drawings->watchSignals(watched_);
        return drawings->feed();
    }
    return silence_;
}

}  // namespace tovalin::shell
