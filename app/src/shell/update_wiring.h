#pragma once

#include <chrono>

#include "tovalin/core/outward/update_channel.h"

namespace tovalin::shell {

// Each fetch of a manifest or a package gives up on a host that stays silent this long.
inline constexpr std::chrono::seconds kUpdateTimeLimit{10};

// What this build will do with updates, as the start-up log says it.
const char* updatesMilestone(const core::UpdateChannel& channel);
// This build's channel, an AppImage's only when APPIMAGE names the image this very program runs from.
core::UpdateChannel thisBuildsChannel();

}  // namespace tovalin::shell
