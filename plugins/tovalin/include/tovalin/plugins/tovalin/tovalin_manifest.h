#pragma once

#include "tovalin/container/manifest.h"

namespace tovalin::plugins::tovalin {

// The telephone plug-in: it needs the database and makes use of the address book when it is there.
container::Manifest tovalinManifest();

}  // namespace tovalin::plugins::tovalin
