#pragma once

namespace tovalin::shell {
class UiRegistry;
}

namespace tovalin::ui {

// What the shell itself puts into the interface registry before any plug-in's interface half, all
// owned by "application": the settings groups, its own settings sections, the local API resources and
// webhook events it serves, and its translation catalogue. No slot items.
void registerSettingsGroups(shell::UiRegistry& registry);
void registerDidazuroSections(shell::UiRegistry& registry);
void registerDidazuroSlotItems(shell::UiRegistry& registry);
void registerDidazuroApiResources(shell::UiRegistry& registry);
void registerDidazuroOutboundEvents(shell::UiRegistry& registry);
void registerDidazuroCatalogue(shell::UiRegistry& registry);

// The six above, in that order.
void registerTheShellsContributions(shell::UiRegistry& registry);

}  // namespace tovalin::ui
