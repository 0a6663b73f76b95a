#pragma once

namespace tovalin::shell {
class UiRegistry;
}

namespace tovalin::plugins::blf {

// What the busy-lamp keys add to the desktop interface: the "Buttons" settings section, the panel of
// keys beside or under the dialler, and the catalogue, all owned by "blf". It keeps no state.
void contributeInterface(shell::UiRegistry& registry);

}  // namespace tovalin::plugins::blf
