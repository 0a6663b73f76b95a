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
    host->enqueue(
        [owner = host, call]() mutable {
            if (owner->store->record(call) != StoreStatus::ok && owner->storeStatus != StoreStatus::ok) {
                // Kept for the database made again: a call made meanwhile is not lost.
                std::erase_if(owner->heldCalls, [&call](const core::CallRecord& held) { return held.id == call.id; });
                owner->heldCalls.push_back(call);
            }
        },
        true);
    return StoreStatus::ok;
}

StoreStatus StorageHost::QueuedCallLog::calls(const core::CallLogQuery&, std::vector<core::CallRecord>&) {
    return StoreStatus::unavailable;
}

StoreStatus StorageHost::QueuedCallLog::removeCall(const std::string& id) {
    host->enqueue([store = host->store.get(), id] { store->removeCall(id); }, true);
    return StoreStatus::ok;
}

StoreStatus StorageHost::QueuedCallLog::clearCalls() {
    host->enqueue([store = host->store.get()] { store->clearCalls(); }, true);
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
