#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "tovalin/container/manifest.h"
#include "tovalin/container/plugin.h"
#include "tovalin/plugins/storage/storage_host.h"

namespace tovalin::plugins::storage {

inline constexpr const char* kStorageAccess = "storage.access";

container::Manifest storageManifest();

// "storage.access" as the plug-ins that keep tables look it up, any version; null, with why said,
// when nobody offers it.
IStorageAccess* lookUpStorage(container::PluginContext& context, std::string& why);

// Owns the application's connection to the database and offers it as "storage.access". The
// database opens on the store thread after initialize has answered; a file that will not open
// does not refuse the plug-in, its status reaches onStatus and the service.
class StoragePlugin : public container::IPlugin {
public:
    // An empty path means the default database file.
    StoragePlugin(std::filesystem::path databaseFile, std::string contentLanguage,
                  std::function<void(core::StoreStatus)> onStatus);
    ~StoragePlugin() override;

    bool initialize(container::PluginContext& context, std::string& why) override;
    void leaving() override;

private:
    StorageHost host;
    std::filesystem::path databaseFile;
    std::string contentLanguage;
    std::function<void(core::StoreStatus)> onStatus;
};

}  // namespace tovalin::plugins::storage
