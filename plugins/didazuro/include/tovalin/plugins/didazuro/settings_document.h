#pragma once

#include "tovalin/container/settings.h"
#include "tovalin/core/settings/config_store.h"

namespace tovalin::plugins::didazuro {

// The core's way to the container's one settings document: each call goes straight to the
// settings object on the caller's thread. The answer holds a reference to the object and is valid
// only while it lives; the document's path is copied once, now.
core::ConfigDocument settingsDocument(container::Settings& settings);

}  // namespace tovalin::plugins::didazuro
