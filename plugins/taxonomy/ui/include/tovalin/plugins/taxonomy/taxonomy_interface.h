#pragma once

namespace tovalin::shell {
class UiRegistry;
}

namespace tovalin::plugins::taxonomy {

// What the dictionaries add to the desktop interface: the "Dictionaries" settings section and the
// catalogue, owned by "taxonomy". It keeps no state.
void contributeInterface(shell::UiRegistry& registry);

}  // namespace tovalin::plugins::taxonomy
