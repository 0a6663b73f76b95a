#pragma once

namespace tovalin::shell {
class UiRegistry;
}

namespace tovalin::plugins::realtime {

// What the live prompter adds to the desktop interface, owned by "realtime": the "Prompter" settings
// section of the processing group and its catalogue. It keeps no state.
void contributeInterface(shell::UiRegistry& registry);

}  // namespace tovalin::plugins::realtime
