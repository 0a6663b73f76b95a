// What follows the background work of transcription beyond the job list: the transcript view's
// working state, and a saved transcript refreshing its library row, the library's facets and, for the
// conversation open in the library, the transcript view.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

namespace tovalin::core {
class TranscriptionService;
}
namespace tovalin::ui {
class JobsViewModel;
class RecordingsViewModel;
class TranscriptViewModel;
}  // namespace tovalin::ui

namespace tovalin::shell {

// What the following is built over, each owned by the program for the whole run.
struct JobsWiringParts {
    QObject* application = nullptr;  // the context of every answer queued to the GUI thread
    core::TranscriptionService* transcription = nullptr;
    ui::JobsViewModel* jobs = nullptr;
    ui::RecordingsViewModel* recordings = nullptr;
    ui::TranscriptViewModel* transcript = nullptr;
    // The library's refreshes (any thread) and the transcript view's loader (GUI thread).
    std::function<void(const std::string& recordingId)> refreshRecording;
    std::function<void()> reloadFacets;
    std::function<void(const QString& recordingId, const QString& transcriptId)> showTranscripts;
};

// Watches the transcription service and the job list. GUI thread, once, before the services start
// (the service's watcher is read by its workers without a lock).
void followTheJobs(const JobsWiringParts& parts);

}  // namespace tovalin::shell
