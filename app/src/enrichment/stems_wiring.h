// The retention sweep keeps the per-voice stems of a recording that a transcription or a generation
// still waits for.
#pragma once

#include <functional>
#include <string>

namespace tovalin::plugins::storage {
class IStorageAccess;
}
namespace tovalin::plugins::tovalin {
class EngineHost;
}

namespace tovalin::shell {

// Whether a job that is not over yet names the recording. Leans towards keeping: a job store that
// does not answer keeps the stems; only a storage without a job store lets them go. Any thread (the
// job store serves its caller's thread).
std::function<bool(const std::string& recordingId)> stemsWantedByJobs(plugins::storage::IStorageAccess* storage);

// Gives the engine's recordings library that check, on the engine loop. Once, before jobs run.
void keepStemsForUnfinishedJobs(plugins::tovalin::EngineHost& engine, plugins::storage::IStorageAccess& storage);

}  // namespace tovalin::shell
