#pragma once

namespace tovalin::shell {
class UiRegistry;
}

namespace tovalin::plugins::diagnostics {

// What the diagnostics plug-in adds to the desktop interface, all owned by "diagnostics": its settings
// section, the switch of the local API's counters, the "diagnostics" window and its catalogue. The
// desktop program links it and offers it as a built-in. It keeps no state.
void contributeInterface(shell::UiRegistry& registry);

}  // namespace tovalin::plugins::diagnostics
