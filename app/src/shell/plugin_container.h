#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "desktop/tray_and_dock.h"
#include "tovalin/container/host.h"
#include "tovalin/container/loader.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/plugins/didazuro/didazuro_plugin.h"
#include "tovalin/plugins/tovalin/engine_host.h"
#include "tovalin/plugins/tovalin/tovalin_plugin.h"

namespace tovalin::ui {
class SingleInstance;
}

namespace tovalin::shell {

struct LaterLinks;

// The container before anything in it starts: its host and loader, the application's own plug-in,
// and the telephone's over its engine host, which holds the settings as the start read them.
struct PluginContainer {
    // The host before its loader: the loader's unload makes the host's plug-ins leave.
    std::unique_ptr<container::Host> host;
    std::unique_ptr<container::Loader> loader;
    std::unique_ptr<plugins::didazuro::DidazuroPlugin> applicationPlugin;
    std::unique_ptr<plugins::tovalin::EngineHost> engine;
    // Where the settings file that did not read whole was kept as it was; empty when it read.
    std::filesystem::path settingsSetAside;
    std::unique_ptr<plugins::tovalin::TovalinPlugin> telephone;
};

void buildTheContainer(PluginContainer& container);
// Opens the log; it then tells what the platform's hooks found (the dock's asks the instance, which
// may be missing, for the window) and where a settings file that did not read whole was kept.
void buildTheEngineHost(PluginContainer& container, std::optional<core::LogLevel> level,
                        ui::SingleInstance* instance, ui::TrayGuard trayGuard);
// The plug-in tells the telephone's switch of its start and its leaving.
void makeTheTelephonePlugin(PluginContainer& container, const LaterLinks& later);

}  // namespace tovalin::shell
