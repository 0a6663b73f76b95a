#include "store_feed.h"

#include <chrono>
#include <string>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::shell {

using core::StoreStatus;

StoreFeed::StoreFeed(plugins::storage::IStorageAccess& store, ui::HistoryViewModel* history,
                     ui::ContactsViewModel* contacts, std::function<void(std::vector<core::Contact>)> contactsRead)
    : store_(store), history_(history), contacts_(contacts), contactsRead_(std::move(contactsRead)) {
    if (history_ != nullptr) {
        connections_.push_back(
            QObject::connect(history_, &ui::HistoryViewModel::queryChanged, history_, [this] { reloadHistory(); }));
        connections_.push_back(QObject::connect(history_, &ui::HistoryViewModel::pageRequested, history_, [this] {
            ++pagesAsked;
            const core::CallLogQuery page = history_->nextPageQuery();
            ui::HistoryViewModel* view = history_;
            store_.post([this, view, page, alive = alive_](core::IContactStore&, core::ICallLog& log) {
                std::vector<core::CallRecord> rows;
                const StoreStatus status = log.calls(page, rows);
                QMetaObject::invokeMethod(
                    view,
                    [this, view, status, rows = std::move(rows), alive]() mutable {
                        if (!*alive) {
                            return;
                        }
                        ++pages;
                        view->setAvailable(status == StoreStatus::ok);
                        if (status == StoreStatus::ok) {
                            view->appendCalls(std::move(rows));
                        }
                    },
                    Qt::QueuedConnection);
            });
        }));
        connections_.push_back(QObject::connect(history_, &ui::HistoryViewModel::callDropped, history_, [this](const QString& id) {
            store_.post([id = id.toStdString()](core::IContactStore&, core::ICallLog& log) { log.removeCall(id); });
            reloadHistory();
        }));
        connections_.push_back(QObject::connect(history_, &ui::HistoryViewModel::clearRequested, history_, [this] {
            store_.post([](core::IContactStore&, core::ICallLog& log) { log.clearCalls(); });
            reloadHistory();
        }));
    }
    if (contacts_ != nullptr) {
        connections_.push_back(QObject::connect(
            contacts_, &ui::ContactsViewModel::contactSubmitted, contacts_, [this](const core::Contact& submitted) {
                ui::ContactsViewModel* view = contacts_;
                store_.post([this, view, submitted, alive = alive_](core::IContactStore& book, core::ICallLog&) {
                    core::Contact stored = submitted;
                    const StoreStatus status = book.save(stored);
                    QMetaObject::invokeMethod(
                        view,
                        [this, view, status, alive] {
                            if (*alive) {
                                view->contactStored(status);
                                reloadContacts();
                            }
                        },
                        Qt::QueuedConnection);
                });
            }));
        connections_.push_back(
            QObject::connect(contacts_, &ui::ContactsViewModel::contactDropped, contacts_, [this](const QString& id) {
                store_.post([id = id.toStdString()](core::IContactStore& book, core::ICallLog&) { book.removeContact(id); });
                reloadContacts();
            }));
    }
}

StoreFeed::~StoreFeed() {
    *alive_ = false;
    for (const QMetaObject::Connection& connection : connections_) {
        QObject::disconnect(connection);
    }
}

void StoreFeed::reloadHistory() {
    ++historyAsked;
    const core::CallLogQuery list = history_->query();
    const core::CallLogQuery newest = history_->newestQuery();
    ui::HistoryViewModel* view = history_;
    store_.post([this, view, list, newest, alive = alive_](core::IContactStore&, core::ICallLog& log) {
        std::vector<core::CallRecord> rows;
        std::vector<core::CallRecord> newestRows;
        StoreStatus status = log.calls(list, rows);
        if (status == StoreStatus::ok) {
            status = log.calls(newest, newestRows);
        }
        QMetaObject::invokeMethod(
            view,
            [this, view, status, rows = std::move(rows), newestRows = std::move(newestRows), alive]() mutable {
                if (!*alive) {
                    return;
                }
                ++historyReads;
                view->setAvailable(status == StoreStatus::ok);
                if (status == StoreStatus::ok) {
                    view->applyCalls(std::move(rows));
                    view->applyNewest(std::move(newestRows));
                }
            },
            Qt::QueuedConnection);
    });
}

void StoreFeed::keepCallsFor(std::int32_t days) {
    if (days < 1) {
        return;
    }
    const core::WallTime before = core::defaultWallClock()() - std::chrono::seconds(std::int64_t{86400} * days);
    ui::HistoryViewModel* view = history_;
    store_.post([this, view, days, before, alive = alive_](core::IContactStore&, core::ICallLog& log) {
        std::int32_t removed = 0;
        if (log.removeCallsBefore(before, removed) != StoreStatus::ok || removed < 1) {
            return;
        }
        core::Logger::instance().log(core::LogLevel::info, "history",
                                     "the call log kept " + std::to_string(days) + " days: " +
                                         std::to_string(removed) + " older calls removed");
        if (view != nullptr) {
            QMetaObject::invokeMethod(
                view,
                [this, alive] {
                    if (*alive) {
                        reloadHistory();
                    }
                },
                Qt::QueuedConnection);
        }
    });
}

void StoreFeed::reloadContacts() {
    ui::ContactsViewModel* contacts = contacts_;
    ui::HistoryViewModel* history = history_;
    ui::CallViewModel* calls = calls_;
    store_.post([this, contacts, history, calls, alive = alive_, heard = contactsRead_](
                    core::IContactStore& book, core::ICallLog&) {
        std::vector<core::Contact> all;
        const StoreStatus status = book.contacts(all);
        if (status == StoreStatus::ok && heard) {
            heard(all);
        }
        QMetaObject::invokeMethod(
            contacts,
            [this, contacts, history, calls, status, all = std::move(all), alive]() mutable {
                if (!*alive) {
                    return;
                }
                ++contactReads;
                contacts->setAvailable(status == StoreStatus::ok);
                if (status == StoreStatus::ok) {
                    if (calls != nullptr) {
                        calls->setContacts(all);
                    }
                    if (history != nullptr) {
                        history->setContacts(all);
                    }
                    contacts->applyContacts(std::move(all));
                }
            },
            Qt::QueuedConnection);
    });
}

}  // namespace tovalin::shell
