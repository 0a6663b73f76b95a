#include "tovalin/plugins/tovalin/tovalin_manifest.h"

#include "tovalin/plugins/roster.h"

namespace tovalin::plugins::tovalin {

container::Manifest tovalinManifest() {
    container::Manifest manifest;
    manifest.id = "tovalin";
    manifest.name = "Telephone";
    manifest.summary = "SIP, accounts, calls, the dialler and the call log";
    manifest.version = programVersion();
    manifest.requires_ = {{"storage", {}}};
    manifest.suggests = {{"directory", {}}};
    manifest.ui = true;
    return manifest;
}

}  // namespace tovalin::plugins::tovalin
