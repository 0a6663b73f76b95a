#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tovalin/core/processing/job_records.h"
#include "tovalin/core/foundation/store_status.h"
#include "tovalin/core/foundation/time_texts.h"

namespace tovalin::core {

// The persistent job queue. Called from several threads at once; the store serialises its work.
// Lists are appended to; an output record is written only on ok.
class IJobStore {
public:
    virtual ~IJobStore() = default;

    // Inserts, or replaces every column of the job with that id; an empty id gets a new UUID.
    virtual StoreStatus save(Job& job) = 0;
    virtual StoreStatus job(const std::string& id, Job& out) = 0;
    virtual StoreStatus jobs(const JobQuery& query, std::vector<Job>& out) = 0;
    // In one immediate transaction, so no job goes to two workers: the due queued job of the highest
    // priority, oldest, smallest id, set running, passing over the kinds skipped. Missing when nothing
    // is due.
    virtual StoreStatus claim(WallTime now, Job& out, std::span<const JobKind> skipped = {}) = 0;
    // Running jobs a previous run left behind become queued and due at once.
    virtual StoreStatus reviveRunning(std::int64_t& count) = 0;
    // Missing unless the job is queued or running.
    virtual StoreStatus cancelJob(const std::string& id) = 0;
    // Done and cancelled jobs last updated before the time; failed jobs stay.
    virtual StoreStatus forgetDone(WallTime before, std::int64_t& count) = 0;
    virtual StoreStatus forgetJob(const std::string& id) = 0;
    // Makes this store the one owner of the queue for as long as it stays open: reviving running jobs
    // is only sound when no other program runs them. owned is false when another store, in this
    // process or another, owns it already. A store nobody else can reach always owns its queue.
    virtual StoreStatus ownQueue(bool& owned) {
        owned = true;
        return StoreStatus::ok;
    }
};

}  // namespace tovalin::core
