#include "leaving_the_desk.h"

#include <typeinfo>

#include "capture_wiring.h"
#include "tovalin/container/host.h"
#include "tovalin/core/foundation/logger.h"

namespace tovalin::ui {

LeavingPolicy answerTo(platform::Away away) {
    LeavingPolicy policy;
    // The capture controller's own limits.
    policy.endings.ceiling = 28'800'000;
    policy.endings.quietLimit = 600'000;
    policy.endings.sideSilence = 5'000;
    if (away == platform::Away::locked) {
        policy.endings.quietLimit = 60'000;
    } else if (away == platform::Away::sleeping) {
        policy.closeNow = true;
    }
    return policy;
}

void applyLeaving(container::Host& host, platform::Away away, const std::function<void()>& publish) {
    plugins::capture::ICaptureControl* capture = shell::captureControllerOf(host);
    if (capture == nullptr) {
        return;
    }
    const LeavingPolicy policy = answerTo(away);
    capture->watchWith(policy.endings);
    if (!policy.closeNow) {
        return;
    }
    core::Logger::instance().log(core::LogLevel::info, "capture",
                                 "this session is going away; closing any capture while it can still be closed honestly");
    capture->stop();
    if (publish) {
        publish();
    }
}

}  // namespace tovalin::ui
