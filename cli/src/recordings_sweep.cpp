#include "recordings_sweep.h"

#include "tovalin/core/recording/recording_library.h"

namespace tovalin::cli {

RecordingSweep recordingSweep() {
    return [](core::IRecordingStore& store, const std::filesystem::path& root, const core::RetentionPolicy& policy,
              core::WallTime now) {
        core::RecordingLibrary library(&store, root);
        library.policy = policy;
        const core::LibraryReport swept = library.sweep(now);
        SweepReport report;
        report.expired = swept.expired;
        report.stemSetsDropped = swept.stemSetsDropped;
        report.filesDeleted = swept.filesDeleted;
        report.filesKept = swept.filesKept;
        report.bytesBefore = swept.bytesBefore;
        report.bytesAfter = swept.bytesAfter;
        report.overTheLimit = swept.overTheLimit;
        report.status = swept.status;
        return report;
    };
}

}  // namespace tovalin::cli
