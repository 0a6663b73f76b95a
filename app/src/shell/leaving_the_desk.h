#pragma once

#include <functional>

#include "desktop/session_leaving.h"
#include "viewmodels/capture_control_unkeyworded.h"

namespace tovalin::container {
class Host;
}

namespace tovalin::ui {

// What the capture of another application's conversation does once the session went away.
struct LeavingPolicy {
    bool closeNow = false;
    capture::Endings endings;
};

// Locked: quiet for a minute ends the capture; back: the usual limits; going to sleep: close it now.
LeavingPolicy answerTo(platform::Away away);

// Applies the policy to the capture controller the host offers, when it offers one; after closing a
// capture, publish (may be empty) tells the windows its state.
void applyLeaving(container::Host& host, platform::Away away, const std::function<void()>& publish);

}  // namespace tovalin::ui
