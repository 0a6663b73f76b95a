#pragma once

namespace tovalin::shell {
class UiRegistry;
}

namespace tovalin::plugins::mediastorage {

// What the recordings library adds to the desktop interface: the "recordings" window, the act at the
// foot of the phone that opens it, and its catalogue, all owned by "mediastorage". It keeps no state.
void contributeInterface(shell::UiRegistry& registry);

}  // namespace tovalin::plugins::mediastorage
