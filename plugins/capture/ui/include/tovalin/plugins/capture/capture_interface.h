#pragma once

namespace tovalin::shell {
class UiRegistry;
}

namespace tovalin::plugins::capture {

// What the capture adds to the desktop interface: its settings section, the page, the strip at the foot
// and the key in the edge strip, and its catalogue, all owned by "capture". It keeps no state.
void contributeInterface(shell::UiRegistry& registry);

}  // namespace tovalin::plugins::capture
