#pragma once

namespace tovalin::shell {
class UiRegistry;
}

namespace tovalin::plugins::recording {

// What the recording plug-in adds to the desktop interface, owned by "recording": the "Recording"
// settings section of the telephone group and its catalogue. It keeps no state.
void contributeInterface(shell::UiRegistry& registry);

}  // namespace tovalin::plugins::recording
