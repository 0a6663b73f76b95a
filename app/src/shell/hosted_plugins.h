#pragma once

#include <memory>
#include <optional>

#include "startup_state.h"
#include "tovalin/plugins/diagnostics/diagnostics_plugin.h"
#include "tovalin/plugins/integration/integration_plugin.h"
#include "tovalin/plugins/storage/storage_plugin.h"
#include "vocabulary.h"

class QObject;

namespace tovalin::container {
class Host;
}

namespace tovalin::shell {

class KeyringWorker;
class StartMilestones;
struct LaterLinks;
struct PluginContainer;

// The container at work: the telephone's stack starting on a thread of its own, the plug-ins linked
// into the program and those of the plug-in folder started in the host, and the two services the
// rest of the shell cannot do without.
struct HostedPlugins {
    std::unique_ptr<ui::StartupState> startup;
    // The first start's thread, then each restart's.
    std::unique_ptr<ui::StartupThread> startupThread;
    std::unique_ptr<plugins::storage::StoragePlugin> storage;
    std::unique_ptr<plugins::integration::IntegrationPlugin> integration;
    std::unique_ptr<plugins::diagnostics::DiagnosticsPlugin> diagnostics;
    plugins::storage::IStorageAccess* storageAccess = nullptr;
    std::unique_ptr<ui::Vocabulary> vocabulary;
};

void startTheStack(HostedPlugins& hosted, PluginContainer& container, StartMilestones& milestones);
// The database's status, said on the store thread, is heard on the GUI thread by the link to the
// storage page.
// The local API reads its token through the keyring's worker, which outlives the plug-ins.
void hostThePlugins(HostedPlugins& hosted, PluginContainer& container, QObject& application,
                    const LaterLinks& later, KeyringWorker& keyring);
std::optional<int> findTheStorage(HostedPlugins& hosted, container::Host& host);
void followTheDictionaries(HostedPlugins& hosted, container::Host& host);

}  // namespace tovalin::shell
