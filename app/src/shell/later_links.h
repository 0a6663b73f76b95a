#pragma once

#include <functional>

#include "tovalin/core/foundation/store_status.h"

namespace tovalin::shell {

// What the parts built early in the start reach of those built after them: empty until the later
// part stands, then filled by it on the GUI thread. An empty link is skipped.
struct LaterLinks {
    // Told when the telephone plug-in starts (true) or leaves (false); filled by the accounts' wiring.
    std::function<void(bool)> switchTheTelephone;
    // Hears the database's status on the GUI thread; filled by the settings' storage page.
    std::function<void(core::StoreStatus)> storeStatusReached;
    // Run when a plug-in is switched on or off while the program runs: the stored settings applied
    // again (filled by the settings' wiring), and the plug-ins' services taken up again (filled by the
    // call side, then extended by the enrichment).
    std::function<void()> reapplyStoredSettings;
    std::function<void()> rearm;
};

}  // namespace tovalin::shell
