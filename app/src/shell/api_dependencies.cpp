#include "api_dependencies.h"

#include <QMetaObject>

#include <utility>

#include "settings_wiring.h"
#include "tovalin/container/host.h"
#include "tovalin/plugins/storage/storage_access.h"
#include "tovalin/plugins/tovalin/engine_host.h"

namespace tovalin::ui {

ApiDependencies apiDependencies(plugins::storage::IStorageAccess& storage, plugins::tovalin::EngineHost& engine,
                                std::function<shell::SettingsControl*()> settingsController, QObject& application,
                                std::function<void()> reloadContacts, std::function<void()> reloadHistory) {
    using StoreTask = std::function<void(core::IContactStore&, core::ICallLog&)>;
    using TaxonomyTask = std::function<void(core::ITaxonomyStore&)>;
    ApiDependencies hooks;
    hooks.storeRunner = [&storage](std::function<std::string(core::IContactStore&, core::ICallLog&)> work) {
        const std::function<void(StoreTask)> handOver = [&storage](StoreTask task) { storage.post(std::move(task)); };
        return runAndWait(handOver, std::move(work));
    };
    hooks.engineRunner = [&engine](std::function<std::string()> work) {
        const std::function<void(std::function<void()>)> handOver = [&engine](std::function<void()> task) {
            engine.post(std::move(task));
        };
        return runAndWait(handOver, std::move(work));
    };
    hooks.taxonomyRunner = [&storage](std::function<std::string(core::ITaxonomyStore&)> work) {
        // The recordings' face only carries the work onto the store thread.
        const std::function<void(TaxonomyTask)> handOver = [&storage](TaxonomyTask task) {
            storage.withRecordings([&storage, task = std::move(task)](core::IRecordingStore&) { task(*storage.taxonomy()); });
        };
        return runAndWait(handOver, std::move(work));
    };
    hooks.callController = [&engine]() -> core::CallController& { return *engine.calls; };
    // The loaded configuration goes stale as soon as a line is changed; the controller's is in force.
    hooks.configuration = [&engine, settingsController]() -> const core::StoredConfiguration& {
        if (shell::SettingsControl* control = settingsController ? settingsController() : nullptr;
            control != nullptr && control->exists()) {
            return control->now().inForce();
        }
        return engine.stored;
    };
    hooks.registrationState = [&engine](const std::string& id) {
        return std::string(core::toString(engine.engine->registrationState(id)));
    };
    hooks.settingsController = std::move(settingsController);
    QObject* receiver = &application;
    hooks.contactsChanged = [receiver, reload = std::move(reloadContacts)] {
        QMetaObject::invokeMethod(receiver, reload, Qt::QueuedConnection);
    };
    hooks.historyChanged = [receiver, reload = std::move(reloadHistory)] {
        QMetaObject::invokeMethod(receiver, reload, Qt::QueuedConnection);
    };
    return hooks;
}

void rearmThePlugins(container::Host& host, plugins::tovalin::EngineHost& engine) {
    const container::Entry* lamps = host.registry.find("blf");
    engine.armLamps(lamps != nullptr && lamps->plugin != nullptr && lamps->state == container::LoadState::ready);
}

}  // namespace tovalin::ui
