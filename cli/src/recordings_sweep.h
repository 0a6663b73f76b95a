#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "tovalin/core/foundation/store_status.h"
#include "tovalin/core/foundation/time_texts.h"
#include "tovalin/core/recording/recording_records.h"

namespace tovalin::cli {

// What one sweep of the recordings by the retention rules did.
struct SweepReport {
    std::uint64_t expired = 0;          // recordings whose audio was taken
    std::uint64_t stemSetsDropped = 0;  // recordings whose stems were taken
    std::uint64_t filesDeleted = 0;
    std::uint64_t filesKept = 0;  // files that could not be deleted
    std::uint64_t bytesBefore = 0;
    std::uint64_t bytesAfter = 0;
    bool overTheLimit = false;  // still over the size limit, with only pinned recordings left
    core::StoreStatus status = core::StoreStatus::ok;
};

// Applies the policy to the recordings of the store, whose files lie under the root, at that moment.
using RecordingSweep = std::function<SweepReport(core::IRecordingStore& store, const std::filesystem::path& root,
                                                 const core::RetentionPolicy& policy, core::WallTime now)>;

// The sweep "recordings sweep" runs: the recordings library's, under the retention rules of the
// settings. An empty sweep makes the command say it cannot sweep and take nothing.
RecordingSweep recordingSweep();

}  // namespace tovalin::cli
