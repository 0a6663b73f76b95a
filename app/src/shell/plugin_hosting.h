#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/container/host.h"
#include "tovalin/container/loader.h"
#include "tovalin/container/manifest.h"
#include "tovalin/container/plugin.h"

namespace tovalin::plugins::tovalin {
class EngineHost;
}

namespace tovalin::shell {
class KeyringWorker;
class UiLoader;
class UiRegistry;
}  // namespace tovalin::shell

namespace tovalin::ui {

// Where the plug-ins of the plug-in directory are: "../Resources/tovalin" beside the program's
// directory when that exists, else "../lib/tovalin/plugins" (whether it exists or not). Asked again on
// every use.
std::filesystem::path pluginDirectory();
std::filesystem::path pluginDirectoryBeside(const std::filesystem::path& programDirectory);

}  // namespace tovalin::ui

namespace tovalin::shell {

// Adds a plug-in linked into the program; a refusal is logged with the text given, and the start
// goes on.
void addBuiltInPlugin(container::Host& host, container::Manifest manifest, container::IPlugin* plugin,
                      std::string_view refusal);
// The ids the container settings list as disabled; none when the host has no settings.
std::vector<std::string> disabledPlugins(const container::Host& host);
bool telephoneEnabled(const container::Host& host);
// Whether the plug-in runs now; on the thread that switches the plug-ins.
bool pluginRunning(const container::Host& host, std::string_view id);
// Logs "not every plugin started" when one ended blocked, failed or in a cycle.
void warnUnlessEveryPluginStarted(const container::Host::Tally& tally);

// The local API's token as the integration plug-in asks for it, from any thread: the secret
// "integration:api" of the engine host's credential store, read on the keyring's worker (which may wait
// for the unlock prompt) and told from there: empty when none is kept, nothing when the store would not
// give it. Nothing is told once the worker has stopped.
std::function<void(std::function<void(std::optional<std::string>)>)> localApiToken(
    plugins::tovalin::EngineHost& engine, KeyringWorker& keyring);

// The language the storage plug-in seeds its shipped content in, for a stored preference (empty: the
// environment's or the system's).
std::string startingContentLanguage(const std::string& preference);

// What the plug-ins page calls when a plug-in is switched while the program runs, in this order:
// open its back end (answers the reason it would not, empty when it did), contribute its interface
// half (the reason of a refusal, empty when contributed or when it has none), withdraw its interface
// half, and apply what is stored once it is on. The two functions given are the shell's replaceable
// ones, empty until later wiring fills them; an empty one is skipped.
struct PluginHooks {
    std::function<QString(const QString&)> open;
    std::function<QString(const QString&)> contribute;
    std::function<void(const QString&)> withdraw;
    std::function<void(const QString&)> turnedOn;
};

PluginHooks pluginHooks(container::Loader& loader, container::Host& host, UiLoader& uiLoader, UiRegistry& registry,
                        const std::function<void()>& reapplyStoredSettings, const std::function<void()>& rearm);

}  // namespace tovalin::shell
