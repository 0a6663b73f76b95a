// The shell's store wiring for the history and contacts view models, as the desktop program runs
// it: every read and write goes to the storage plug-in's thread, and the answer comes back to the
// GUI thread as a queued call carrying copies.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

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

class StoreFeed {
public:
    // Either view model may be missing.
    StoreFeed(plugins::storage::StorageHost& store, HistoryViewModel* history, ContactsViewModel* contacts);
    ~StoreFeed();

    void reloadHistory();
    void reloadContacts();

    // Every read asked for has been answered on the GUI thread.
    bool settled() const { return historyReads == historyAsked && pages == pagesAsked; }

    // Reads asked for, and answers that came back to the GUI thread, by kind.
    int historyAsked = 0;
    int pagesAsked = 0;
    int historyReads = 0;
    int pages = 0;
    int contactReads = 0;

private:
    plugins::storage::StorageHost& store_;
    HistoryViewModel* history_;
    ContactsViewModel* contacts_;
    std::vector<QMetaObject::Connection> connections_;
    // Answers queued to the GUI thread name this object; it says whether the feed still stands.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tovalin::ui::testing
