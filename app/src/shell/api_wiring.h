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
class SettingsViewModel;
}

namespace tovalin::shell {

struct DesktopProgram;
struct SettingsWiring;
class KeyringWorker;

// The secrets that changes of the local API and of the settings window drop, kept in the keyring: a
// line's password through the engine host, the webhook header's secret by its name, the settings
// window told it is gone (its view model may be missing). Each waits for the keyring at most the
// worker's limit.
void forgetMovedSecrets(ui::ApiDependencies& hooks, KeyringWorker& keyring, plugins::tovalin::EngineHost& engine,
                        SettingsWiring& settings);

// The API routes hook: registers the shell's routes with the router the integration plug-in offers
// now, and does nothing while it is off. The registry and the hooks' objects outlive it.
std::function<void()> shellApiRoutes(const container::ServiceRegistry& services, ui::ApiDependencies hooks);

// The local API's hooks filled from the program, and the routes hook kept where the settings'
// re-application runs it after a plug-in was switched on; run once now.
void serveTheLocalApi(DesktopProgram& program);

}  // namespace tovalin::shell
