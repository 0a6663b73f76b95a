// The bridge's clock and slot 0's sound device follow what the bridge needs: an idle phone has no
// clock ticking and no sound stream open, a call or a tone brings both, and they go again when the
// last port goes (the device a second later).
#include "signalling/backend_impl.h"

namespace tovalin::sip {

void SipBackend::Impl::followTheBridge() {
    device.follow();
    if (stack.onStackThread()) {
        followClock();
    } else {
        stack.post([this] { followClock(); });
    }
}

void SipBackend::Impl::followClock() {
    if (clockAllowed && bridge.demand().clock) {
        clock.start();
    } else {
        clock.stop();
    }
}

void SipBackend::Impl::beforeTick() {
    for (const auto& [id, call] : calls) {
        if (call->stream) {
            call->stream->beforeTick();
        }
    }
}

void SipBackend::Impl::afterTick() {
    for (const auto& [id, call] : calls) {
        if (call->stream) {
            call->stream->afterTick();
        }
    }
}

}  // namespace tovalin::sip
