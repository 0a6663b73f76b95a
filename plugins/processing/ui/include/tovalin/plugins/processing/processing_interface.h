#pragma once

namespace tovalin::shell {
class UiRegistry;
}

namespace tovalin::plugins::processing {

// What processing adds to the desktop interface: its settings section, the answer panel among the
// recordings window's readables, and its catalogue, all owned by "processing". It keeps no state.
void contributeInterface(shell::UiRegistry& registry);

}  // namespace tovalin::plugins::processing
