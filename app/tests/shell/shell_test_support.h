// What the shell's tests share: the built plug-ins copied into a plug-in directory of their own,
// and waiting for the store thread.
#pragma once

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <typeinfo>

#include "tovalin/container/host.h"
#include "tovalin/container/loader.h"
#include "tovalin/plugins/didazuro/didazuro_plugin.h"
#include "tovalin/plugins/storage/storage_plugin.h"
#include "tovalin/plugins/storage/storage_access.h"

namespace tovalin::shell::testing {

// Copies a built plug-in (its library and manifest) into a plug-in directory, with the modes the
// loader accepts.
inline void installBuiltPlugin(const std::filesystem::path& plugins, const std::string& id) {
    namespace fs = std::filesystem;
    const fs::path built = fs::path(TOVALIN_TEST_PLUGIN_DIRECTORY) / id;
    const fs::path directory = plugins / id;
    fs::create_directories(directory);
    fs::permissions(plugins, fs::perms(0755));
    fs::permissions(directory, fs::perms(0755));
    for (const std::string& leaf : {std::string("manifest.json"), container::libraryFileName(id)}) {
        fs::copy_file(built / leaf, directory / leaf, fs::copy_options::overwrite_existing);
        fs::permissions(directory / leaf, fs::perms(0755));
    }
}

// Starts the storage plug-in, the plug-ins of the directory and the application's own in the host, in
// the program's order; the storage service, or null when it is not offered.
inline plugins::storage::IStorageAccess* startOverTheStorage(container::Host& host, container::Loader& loader,
                                                             container::IPlugin& storage,
                                                             container::IPlugin& application,
                                                             const std::filesystem::path& directory) {
    host.add(plugins::storage::storageManifest(), &storage);
    loader.load(directory, host, {});
    host.add(plugins::didazuro::didazuroManifest(), &application);
    host.start();
    return static_cast<plugins::storage::IStorageAccess*>(
        host.services.lookUp("storage.access", typeid(plugins::storage::IStorageAccess), {}));
}

// Waits until everything posted to the store thread so far has run; false after a minute.
inline bool drained(plugins::storage::IStorageAccess& access) {
    auto reached = std::make_shared<std::promise<void>>();
    std::future<void> done = reached->get_future();
    access.post([reached](core::IContactStore&, core::ICallLog&) { reached->set_value(); });
    return done.wait_for(std::chrono::minutes(1)) == std::future_status::ready;
}

}  // namespace tovalin::shell::testing
