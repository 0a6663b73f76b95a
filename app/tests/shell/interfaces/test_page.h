#pragma once

namespace tovalin::shell {
class UiRegistry;
}

// The id of the plug-in whose interface the library is; each library says its own.
const char* testInterfaceName();
// Adds one page, owned by that id, so the tests see what the library gave.
void contributeTestPage(tovalin::shell::UiRegistry& registry);
