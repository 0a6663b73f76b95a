#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "tovalin/core/foundation/store_status.h"
#include "tovalin/core/foundation/time_texts.h"
#include "tovalin/core/recording/recording_library.h"
#include "tovalin/core/recording/recording_records.h"

namespace tovalin::cli {

// Closes the recordings a run that died left open, taking their files from under the partial names
// (each with its real length and size, marked as having gaps), and makes rows for recordings in the
// folder that no row knows. Files another program is still writing are left alone.
core::LibraryReport recoverRecordings(core::IRecordingStore& store, const std::filesystem::path& root);

// One line saying what recovery did; nothing when it did nothing.
std::optional<std::string> recoveryLine(const core::LibraryReport& recovered);

// What one sweep of the recordings by the retention rules did, after the recovery it runs first.
struct SweepReport {
    core::LibraryReport recovered;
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
