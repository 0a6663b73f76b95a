#include <string>

#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"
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
            if (owner->store->record(call) == StoreStatus::ok || owner->storeStatus == StoreStatus::ok) {
                return;
            }
            // Kept until the database can be used again, also by a later run: a call made meanwhile is not
            // lost.
            const bool kept = owner->heldCalls.hold(call);
            core::Logger::instance().log(
                kept ? core::LogLevel::warning : core::LogLevel::error, "storage",
                kept ? "the database cannot be used: the call's history row is kept in " +
                           core::asUtf8(owner->heldCalls.file()) + " until it can"
                     : "the database cannot be used, and the call's history row could not be kept in " +
                           core::asUtf8(owner->heldCalls.file()),
                {{"call", call.callId}});
        },
        true);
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
        },
        true);
    return StoreStatus::ok;
}

StoreStatus StorageHost::QueuedCallLog::clearCalls() {
    host->enqueue(
        [owner = host] {
            owner->store->clearCalls();
            owner->heldCalls.forgetAll();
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
