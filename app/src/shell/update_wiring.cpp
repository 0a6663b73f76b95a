#include "update_wiring.h"

namespace tovalin::shell {

const char* updatesMilestone(const core::UpdateChannel& channel) {
    if (channel.manifests.empty() || channel.publicKey.empty()) {
        return "updates: this build has no update channel and will not look";
    }
    const bool replacesItself = channel.delivery == core::Delivery::installer ||
                                (channel.delivery == core::Delivery::appimage && !channel.appImage.empty());
    return replacesItself ? "updates: this build can replace itself" : "updates: this build will offer, not install";
}

}  // namespace tovalin::shell
