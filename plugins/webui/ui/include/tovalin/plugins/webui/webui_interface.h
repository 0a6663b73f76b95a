#pragma once

namespace tovalin::shell {
class UiRegistry;
}

namespace tovalin::plugins::webui {

// What the web pages add to the desktop interface: the recordings window's act that opens the pages
// in the system's browser, and its catalogue, both owned by "webui". It keeps no state.
void contributeInterface(shell::UiRegistry& registry);

}  // namespace tovalin::plugins::webui
