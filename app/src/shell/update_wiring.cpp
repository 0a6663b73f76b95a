#include "update_wiring.h"

#include "desktop/running_image.h"
#include "tovalin/core/foundation/paths.h"

namespace tovalin::shell {

core::UpdateChannel thisBuildsChannel() {
    const ui::RunningImage image = ui::runningImage();
    return core::buildChannel(image.image.empty() ? std::string() : core::asUtf8(image.image));
}

const char* updatesMilestone(const core::UpdateChannel& channel) {
    if (channel.manifests.empty() || channel.publicKey.empty()) {
        return "updates: this build has no update channel and will not look";
    }
    const bool replacesItself = channel.delivery == core::Delivery::installer ||
                                (channel.delivery == core::Delivery::appimage && !channel.appImage.empty());
    return replacesItself ? "updates: this build can replace itself" : "updates: this build will offer, not install";
}

}  // namespace tovalin::shell
