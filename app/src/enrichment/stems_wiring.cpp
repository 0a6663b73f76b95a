#include "stems_wiring.h"

#include <algorithm>
#include <vector>

#include "tovalin/core/processing/job_store.h"
#include "tovalin/plugins/storage/storage_access.h"
#include "tovalin/plugins/tovalin/engine_host.h"

namespace tovalin::shell {

namespace {

// Enough to see whether anything is still under way; a recording asked about more often than this
// is judged by its latest asks.
constexpr std::int64_t kJobsLookedAt = 32;

}  // namespace

std::function<bool(const std::string&)> stemsWantedByJobs(plugins::storage::IStorageAccess* storage) {
    return [storage](const std::string& recordingId) {
        core::IJobStore* store = storage != nullptr ? storage->jobs() : nullptr;
        if (store == nullptr) {
            return false;
        }
        core::JobQuery query;
        query.recordingId = recordingId;
        query.newestFirst = true;
        query.limit = kJobsLookedAt;
        std::vector<core::Job> jobs;
        if (store->jobs(query, jobs) != core::StoreStatus::ok) {
            return true;
        }
        return std::any_of(jobs.begin(), jobs.end(), [](const core::Job& job) {
            return job.state == core::JobState::queued || job.state == core::JobState::running;
        });
    };
}

void keepStemsForUnfinishedJobs(plugins::tovalin::EngineHost& engine, plugins::storage::IStorageAccess& storage) {
    engine.post([&engine, wanted = stemsWantedByJobs(&storage)] { engine.library->busy = wanted; });
}

}  // namespace tovalin::shell
