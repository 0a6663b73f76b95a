#include "recordings_sweep.h"

#include "tovalin/media/wav_files.h"

namespace tovalin::cli {

core::LibraryReport recoverRecordings(core::IRecordingStore& store, const std::filesystem::path& root) {
    core::RecordingLibrary library(&store, root);
    library.facts = media::inspectSoundFile;
    core::LibraryReport report = library.finish();
    const core::LibraryReport found = library.recover();
    report.found = found.found;
    if (found.status != core::StoreStatus::ok) {
        report.status = found.status;
    }
    return report;
}

std::optional<std::string> recoveryLine(const core::LibraryReport& recovered) {
    if (recovered.closed == 0 && recovered.found == 0 && recovered.droppedEmpty == 0) {
        return std::nullopt;
    }
    return "recovered " + std::to_string(recovered.closed) + " recording(s) a previous run left unfinished and " +
           std::to_string(recovered.found) + " no row knew; dropped " + std::to_string(recovered.droppedEmpty) +
           " with nothing in them";
}

RecordingSweep recordingSweep() {
    return [](core::IRecordingStore& store, const std::filesystem::path& root, const core::RetentionPolicy& policy,
              core::WallTime now) {
        SweepReport report;
        // What a run that died left is recovered first, so that the rules see its real size and age.
        report.recovered = recoverRecordings(store, root);
        if (report.recovered.status != core::StoreStatus::ok) {
            report.status = report.recovered.status;
            return report;
        }
        core::RecordingLibrary library(&store, root);
        library.policy = policy;
        const core::LibraryReport swept = library.sweep(now);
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
