#include <string>

#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/plugins/storage/storage_host.h"

namespace tovalin::plugins::storage {

using core::StoreStatus;

StorageHost::QueuedCallLog::QueuedCallLog(StorageHost& owner) : host(&owner) {}

// The caller learns the row's id at once; the store thread writes its own copy.
StoreStatus StorageHost::QueuedCallLog::record(core::CallRecord& call) {
    if (call.id.empty()) {
        call.id = core::makeUuid();
    }
    host->enqueue([owner = host, call]() mutable { owner->writeRow(std::move(call)); }, true);
    return StoreStatus::ok;
}

StoreStatus StorageHost::QueuedCallLog::calls(const core::CallLogQuery&, std::vector<core::CallRecord>&) {
    return StoreStatus::unavailable;
}

StoreStatus StorageHost::QueuedCallLog::removeCall(const std::string& id) {
    host->enqueue(
        [owner = host, id] {
            owner->store->removeCall(id);
            owner->heldCalls.forget(id);
            std::erase_if(owner->waitingRows, [&id](const core::CallRecord& row) { return row.id == id; });
        },
        true);
    return StoreStatus::ok;
}

StoreStatus StorageHost::QueuedCallLog::clearCalls() {
    host->enqueue(
        [owner = host] {
            owner->store->clearCalls();
            owner->heldCalls.forgetAll();
            owner->waitingRows.clear();
        },
        true);
    return StoreStatus::ok;
}

StoreStatus StorageHost::QueuedCallLog::noteTalking(const std::string& id, std::int64_t seconds) {
    host->enqueue([store = host->store.get(), id, seconds] { (void)store->noteTalking(id, seconds); }, true);
    return StoreStatus::ok;
}

// The count is never known here: the rows go later, on the store thread.
StoreStatus StorageHost::QueuedCallLog::removeCallsBefore(core::WallTime before, std::int32_t& removed) {
    removed = 0;
    host->enqueue(
        [store = host->store.get(), before] {
            std::int32_t dropped = 0;
            store->removeCallsBefore(before, dropped);
        },
        true);
    return StoreStatus::ok;
}

}  // namespace tovalin::plugins::storage
