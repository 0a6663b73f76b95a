#pragma once

namespace tovalin::shell {
class UiRegistry;
}

namespace tovalin::plugins::directory {

// What the address book adds to the desktop interface: the "people" window it shares with the call
// history, its own tab there, the toolbar key that opens the tab, and its catalogue, all owned by
// "directory". It keeps no state.
void contributeInterface(shell::UiRegistry& registry);

}  // namespace tovalin::plugins::directory
