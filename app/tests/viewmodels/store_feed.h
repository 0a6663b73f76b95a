// A real store for the history and contacts view models, fed by the shell's own store feed.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "shell/store_feed.h"
#include "tovalin/plugins/storage/storage_host.h"
#include "viewmodels/contacts_view_model.h"
#include "viewmodels/history_view_model.h"

namespace tovalin::ui::testing {

// A store on a real SQLite file with the tables of the telephone, the address book and the recordings.
class TestStore {
public:
    explicit TestStore(const std::filesystem::path& file);
    ~TestStore();

    // Runs the work on the store thread with the store itself and waits for it.
    void run(const std::function<void(storage::SqliteStore&)>& work);

    plugins::storage::StorageHost host;
};

using StoreFeed = shell::StoreFeed;

}  // namespace tovalin::ui::testing
