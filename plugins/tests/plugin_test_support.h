#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>

#include "storage_test_support.h"
#include "tovalin/plugins/storage/storage_host.h"

namespace tovalin::plugins::testing {

// Waits until everything posted to the host's store thread so far has run; false after a minute.
inline bool drained(storage::IStorageAccess& access) {
    auto reached = std::make_shared<std::promise<void>>();
    std::future<void> done = reached->get_future();
    access.post([reached](core::IContactStore&, core::ICallLog&) { reached->set_value(); });
    return done.wait_for(std::chrono::minutes(1)) == std::future_status::ready;
}

// A folder in memory where the system has one, so that heavy writing tests wait for no disk.
class MemoryFolder {
public:
    MemoryFolder() {
        const std::filesystem::path shared = "/dev/shm";
        std::error_code error;
        const std::filesystem::path parent =
            std::filesystem::is_directory(shared, error) ? shared : std::filesystem::temp_directory_path();
        std::string pattern = (parent / "tovalin-plugins-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~MemoryFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    MemoryFolder(const MemoryFolder&) = delete;
    MemoryFolder& operator=(const MemoryFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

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
