#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>

#include "storage_test_support.h"
#include "tovalin/container/loader.h"
#include "tovalin/plugins/storage/storage_host.h"

namespace tovalin::plugins::testing {

// Waits until everything posted to the host's store thread so far has run; false after the limit.
inline bool drained(storage::IStorageAccess& access,
                    std::chrono::steady_clock::duration limit = std::chrono::minutes(1)) {
    auto reached = std::make_shared<std::promise<void>>();
    std::future<void> done = reached->get_future();
    access.post([reached](core::IContactStore&, core::ICallLog&) { reached->set_value(); });
    return done.wait_for(limit) == std::future_status::ready;
}

// Where the system keeps files in memory, when it does: heavy writing tests there wait for no disk.
inline std::filesystem::path memoryOrTemporary() {
    std::error_code error;
    return std::filesystem::is_directory("/dev/shm", error) ? std::filesystem::path("/dev/shm")
                                                             : std::filesystem::temp_directory_path();
}

#ifdef TOVALIN_TEST_PLUGIN_DIRECTORY
// Copies a built plug-in (its library and manifest) into a plug-in directory, with the modes the
// loader accepts.
inline void installBuiltPlugin(const std::filesystem::path& plugins, const std::string& id) {
    namespace fs = std::filesystem;
    const fs::path built = fs::path(TOVALIN_TEST_PLUGIN_DIRECTORY) / id;
    const fs::path directory = plugins / id;
    fs::create_directories(directory);
    fs::permissions(directory, fs::perms(0755));
    for (const std::string& leaf : {std::string("manifest.json"), container::libraryFileName(id)}) {
        fs::copy_file(built / leaf, directory / leaf, fs::copy_options::overwrite_existing);
        fs::permissions(directory / leaf, fs::perms(0755));
    }
}
#endif

// A storage host started on a fresh file, its opening awaited.
class StartedStorage : public ::testing::Test {
protected:
    void SetUp() override {
        host.start(file, [](core::StoreStatus) {});
        ASSERT_TRUE(drained(host));
        ASSERT_EQ(host.status(), core::StoreStatus::ok);
    }

    ::tovalin::storage::testing::TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "tovalin.db";
    storage::StorageHost host;
};

}  // namespace tovalin::plugins::testing
