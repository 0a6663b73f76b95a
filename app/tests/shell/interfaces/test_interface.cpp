// The entry record of a small interface library for the loader's tests; each build of it gets one
// fault, or none, from its compile definitions. What it contributes is compiled once, apart.
#include "test_page.h"
#include "tovalin/shell/interface_entry.h"

// This build's facts, but for the Qt it names.
#define OTHER_QT_SIGNATURE TOVALIN_BUILD_KEY_TEXT ";qt=6.8.3"

namespace {

constexpr tovalin::shell::UiPluginEntry entry{ENTRY_CONTRACT, ENTRY_SIGNATURE, ENTRY_NAME,
                                              ENTRY_CONTRIBUTES ? &contributeTestPage : nullptr};

}  // namespace

const char* testInterfaceName() {
    return ENTRY_NAME;
}

extern "C" const tovalin::shell::UiPluginEntry* tovalin_plugin_ui_entry() {
    return ENTRY_ANSWERS ? &entry : nullptr;
}
