#include "jobs_wiring.h"

#include <QMetaObject>

#include "tovalin/core/speech/transcription_service.h"
#include "viewmodels/jobs_view_model.h"
#include "viewmodels/recordings_view_model.h"
#include "viewmodels/transcript_view_model.h"

namespace tovalin::shell {

namespace {

// Whether the conversation open in the library is being transcribed, as the job list says.
void showWhetherTheOpenOneIsTranscribed(const JobsWiringParts& parts) {
    parts.transcript->setWorking(parts.jobs->transcribing(parts.recordings->openId()));
}

}  // namespace

void followTheJobs(const JobsWiringParts& parts) {
    // Every list the store thread reads is followed by the working state of the open conversation.
    QObject::connect(parts.jobs, &ui::JobsViewModel::rowsChanged, parts.application,
                     [parts] { showWhetherTheOpenOneIsTranscribed(parts); });
    // Heard on the worker that saved the transcript, which only hands it to the GUI thread.
    parts.transcription->watch([parts](const core::Transcript& transcript) {
        QMetaObject::invokeMethod(
            parts.application,
            [parts, recordingId = QString::fromStdString(transcript.recording_id),
             transcriptId = QString::fromStdString(transcript.id)] {
                showWhetherTheOpenOneIsTranscribed(parts);
                if (parts.reloadFacets) {
                    parts.reloadFacets();
                }
                if (parts.refreshRecording) {
                    parts.refreshRecording(recordingId.toStdString());
                }
                if (parts.recordings->openId() == recordingId && parts.showTranscripts) {
                    parts.showTranscripts(recordingId, transcriptId);
                }
            },
            Qt::QueuedConnection);
    });
}

}  // namespace tovalin::shell
