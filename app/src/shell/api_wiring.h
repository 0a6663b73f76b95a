#pragma once

#include <functional>

#include "api_dependencies.h"

namespace tovalin::container {
class ServiceRegistry;
}
namespace tovalin::plugins::tovalin {
class EngineHost;
}
namespace tovalin::ui {
class AccountsViewModel;
class SettingsViewModel;
}

namespace tovalin::shell {

struct DesktopProgram;
struct SettingsWiring;
class KeyringWorker;

// The secrets that changes of the local API and of the settings window drop, kept in the keyring: a
// line's password, the webhook header's secret by its name. The change that moves an address is made
// once the keyring has erased the old secret (see MovedSecrets, kept by the settings wiring); the
// settings window and the lines (either view model may be missing) are told which moves wait for it,
// and the window that the webhook's secret is gone. Nothing waits for the keyring.
void forgetMovedSecrets(ui::ApiDependencies& hooks, KeyringWorker& keyring,
                        plugins::tovalin::EngineHost& engine, SettingsWiring& settings,
                        ui::AccountsViewModel* accounts = nullptr);

// The API routes hook: registers the shell's routes with the router the integration plug-in offers
// now, and does nothing while it is off. The registry and the hooks' objects outlive it.
std::function<void()> shellApiRoutes(const container::ServiceRegistry& services, ui::ApiDependencies hooks);

// The local API's hooks filled from the program, and the routes hook kept where the settings'
// re-application runs it after a plug-in was switched on; run once now.
void serveTheLocalApi(DesktopProgram& program);

}  // namespace tovalin::shell
