#include "tovalin/plugins/tovalin/tovalin_manifest.h"

#include "tovalin/plugins/roster.h"

namespace tovalin::plugins::tovalin {

container::Manifest tovalinManifest() {
    return rosterManifest("tovalin", "Telephone", "SIP, accounts, calls, the dialler and the call log",
                          {"storage"}, {"directory"}, false, true);
}

}  // namespace tovalin::plugins::tovalin
