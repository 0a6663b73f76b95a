#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QMetaObject>

#include "tovalin/plugins/storage/storage_access.h"
#include "viewmodels/call_view_model.h"
#include "viewmodels/contacts_view_model.h"
#include "viewmodels/history_view_model.h"

namespace tovalin::shell {

// The store behind the history and contacts view models: every read and write goes to the storage
// plug-in's thread, and the answer comes back to the GUI thread as a queued call carrying copies.
class StoreFeed {
public:
    // Either view model may be missing. The contacts read are also handed to the hook (on the store
    // thread), so that the names of calls follow the address book.
    StoreFeed(plugins::storage::IStorageAccess& store, ui::HistoryViewModel* history, ui::ContactsViewModel* contacts,
              std::function<void(std::vector<core::Contact>)> contactsRead = {});
    ~StoreFeed();
    StoreFeed(const StoreFeed&) = delete;
    StoreFeed& operator=(const StoreFeed&) = delete;

    // The calls are named from every contacts read from now on; GUI thread.
    void nameTheCallers(ui::CallViewModel* calls) { calls_ = calls; }

    void reloadHistory();
    void reloadContacts();
    // Removes the calls that started more than that many days ago, and shows the history again when
    // any went; below one day every call is kept. Any thread.
    void keepCallsFor(std::int32_t days);

    // Every read asked for has been answered on the GUI thread.
    bool settled() const { return historyReads == historyAsked && pages == pagesAsked; }

    // Reads asked for, and answers that came back to the GUI thread, by kind.
    int historyAsked = 0;
    int pagesAsked = 0;
    int historyReads = 0;
    int pages = 0;
    int contactReads = 0;

private:
    plugins::storage::IStorageAccess& store_;
    ui::HistoryViewModel* history_;
    ui::ContactsViewModel* contacts_;
    ui::CallViewModel* calls_ = nullptr;
    std::function<void(std::vector<core::Contact>)> contactsRead_;
    std::vector<QMetaObject::Connection> connections_;
    // Answers queued to the GUI thread name this object; it says whether the feed still stands.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tovalin::shell
