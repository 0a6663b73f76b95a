#pragma once

#include <functional>
#include <string>

#include "tovalin/core/telephony/signal_meters.h"

namespace tovalin::container {
class Host;
}
namespace tovalin::ui {
class DemoCapture;
}

namespace tovalin::shell {

// The signals the capture's drawing reads, from wherever a capture runs now: the made-up meeting
// while it captures, else the capture plug-in's drawings, else a silence of its own. The source is
// chosen at every call and told again what to watch, so a source that arrives later needs nothing
// else. The made-up meeting is there only in a run taking pictures. GUI thread only.
class CaptureTaps : public core::ISignalTaps {
public:
    CaptureTaps(container::Host& host, ui::DemoCapture* demo);

    void watchSignals(const std::string& id) override;
    core::CallSignals& feed() override;

private:
    core::ISignalTaps* pluginsDrawings() const;
    bool demoCapturing() const;

    container::Host& host_;
    ui::DemoCapture* demo_;
    std::string watched_;
    core::CallSignals silence_{16000};
};

}  // namespace tovalin::shell
