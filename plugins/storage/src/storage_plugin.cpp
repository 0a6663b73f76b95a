#include "tovalin/plugins/storage/storage_plugin.h"

#include <typeinfo>
#include <utility>

#include "tovalin/plugins/roster.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::plugins::storage {

container::Manifest storageManifest() {
    return rosterManifest("storage", "Local database", "The database everything that is kept is kept in", {},
                          {}, true, false);
}

IStorageAccess* lookUpStorage(container::PluginContext& context, std::string& why) {
    auto* access =
        static_cast<IStorageAccess*>(context.services.lookUp(kStorageAccess, typeid(IStorageAccess), {}));
    if (access == nullptr) {
        why = "the storage service is not there";
    }
    return access;
}

StoragePlugin::StoragePlugin(std::filesystem::path file, std::string language,
                             std::function<void(core::StoreStatus)> told)
    : databaseFile(std::move(file)), contentLanguage(std::move(language)), onStatus(std::move(told)) {}

StoragePlugin::~StoragePlugin() = default;

bool StoragePlugin::initialize(container::PluginContext& context, std::string& why) {
    host.setContentLanguage(contentLanguage);
    host.start(databaseFile.empty() ? ::tovalin::storage::defaultDatabaseFile() : databaseFile, onStatus);
    return offerOrSay<IStorageAccess>(context, kStorageAccess, &host, why);
}

void StoragePlugin::leaving() {
    host.stop();
}

}  // namespace tovalin::plugins::storage
