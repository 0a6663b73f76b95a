#pragma once

namespace tovalin::shell {
class UiRegistry;
}

namespace tovalin::plugins::integration {

// What the integration plug-in adds to the desktop interface, owned by "integration": the settings
// section of webhooks and local control, and its catalogue. The desktop program links it and offers
// it as a built-in. It keeps no state.
void contributeInterface(shell::UiRegistry& registry);

}  // namespace tovalin::plugins::integration
