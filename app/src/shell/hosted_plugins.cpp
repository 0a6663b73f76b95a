#include "hosted_plugins.h"

#include <QMetaObject>
#include <QObject>

#include <iostream>
#include <typeinfo>

#include "later_links.h"
#include "plugin_container.h"
#include "plugin_hosting.h"
#include "start_milestones.h"
#include "tovalin/core/settings/settings_groups_appearance.h"
#include "tovalin/core/settings/settings_groups_integration.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/plugins/tovalin/tovalin_manifest.h"

namespace tovalin::shell {

void startTheStack(HostedPlugins& hosted, PluginContainer& container, StartMilestones& milestones) {
    hosted.startup = std::make_unique<ui::StartupState>(&milestones);
    hosted.startup->tellTheSettingsSetAside(container.settingsSetAside);
    plugins::tovalin::EngineHost& engine = *container.engine;
    const bool telephoneOn = telephoneEnabled(*container.host);
    // Once the first start has settled, and at once with the telephone off, the loop runs with the stack
    // down too: the settings and the switches are kept and carried out whether or not the stack is up.
    hosted.startupThread = std::make_unique<ui::StartupThread>(
        [&engine] {
            std::optional<std::string> problem = engine.start();
            engine.keepTheLoopRunning(true);
            return problem;
        },
        *hosted.startup, telephoneOn);
    if (!telephoneOn) {
        engine.keepTheLoopRunning(true);
    }
}

void hostThePlugins(HostedPlugins& hosted, PluginContainer& container, QObject& application,
                    const LaterLinks& later, KeyringWorker& keyring) {
    container::Host& host = *container.host;
    const std::string preference =
        core::appearanceFrom(core::groupText(container.engine->stored, "appearance")).language;
    // Said on the store thread; heard on the GUI thread, as a copy.
    auto reportTheStoreStatus = [&later, &application](core::StoreStatus status) {
        QMetaObject::invokeMethod(
            &application,
            [&later, status] {
                if (later.storeStatusReached) {
                    later.storeStatusReached(status);
                }
            },
            Qt::QueuedConnection);
    };
    hosted.storage = std::make_unique<plugins::storage::StoragePlugin>(
        std::filesystem::path(), startingContentLanguage(preference), reportTheStoreStatus);
    addBuiltInPlugin(host, plugins::storage::storageManifest(), hosted.storage.get(),
                     "the storage plugin was refused");
    hosted.integration =
        std::make_unique<plugins::integration::IntegrationPlugin>(localApiToken(*container.engine, keyring));
    addBuiltInPlugin(host, plugins::integration::integrationManifest(), hosted.integration.get(),
                     "the integration plugin was refused");
    // Asked of the keyring before anything else, so that a local API stored on has it by the time it
    // answers.
    if (core::apiFrom(core::groupText(container.engine->stored, "api")).enabled) {
        hosted.integration->apiHost().readTheToken();
    }
    hosted.diagnostics = std::make_unique<plugins::diagnostics::DiagnosticsPlugin>();
    addBuiltInPlugin(host, plugins::diagnostics::diagnosticsManifest(), hosted.diagnostics.get(),
                     "the diagnostics plugin was refused");
    addBuiltInPlugin(host, plugins::tovalin::tovalinManifest(), container.telephone.get(),
                     "the telephone plugin was refused");
    (void)container.loader->load(ui::pluginDirectory(), host, disabledPlugins(host));
    addBuiltInPlugin(host, plugins::didazuro::didazuroManifest(), container.applicationPlugin.get(),
                     "the built-in plugin was refused");
    warnUnlessEveryPluginStarted(host.start());
}

std::optional<int> findTheStorage(HostedPlugins& hosted, container::Host& host) {
    hosted.storageAccess = static_cast<plugins::storage::IStorageAccess*>(
        host.services.lookUp(plugins::storage::kStorageAccess, typeid(plugins::storage::IStorageAccess), {}));
    if (hosted.storageAccess == nullptr) {
        std::cerr << "the storage plugin did not start; there is nowhere to keep anything\n";
        return 1;
    }
    return std::nullopt;
}

void followTheDictionaries(HostedPlugins& hosted, container::Host& host) {
    hosted.vocabulary = std::make_unique<ui::Vocabulary>(host.services);
    if (host.services.lookUp("taxonomy.store", typeid(core::ITaxonomyStore), {}) == nullptr) {
        core::Logger::instance().log(core::LogLevel::warning, "container",
                                     "no dictionaries: nothing will be filed until that plugin is back");
    }
}

}  // namespace tovalin::shell
