// The transcript reading view's actions and its loader: transcribing the conversation shown,
// choosing, making primary, forgetting and saving a transcript.
#pragma once

#include <QObject>
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

#include "tovalin/core/recording/recordings_root.h"
#include "tovalin/core/speech/speech_records.h"
#include "tovalin/core/speech/speech_stores.h"

namespace tovalin::core {
class TranscriptionService;
}
namespace tovalin::plugins::storage {
class IStorageAccess;
}
namespace tovalin::ui {
class TranscriptViewModel;
}

namespace tovalin::shell {

// What the actions are built over, each owned by the program for the whole run.
struct TranscriptWiringParts {
    QObject* application = nullptr;  // the context of every answer queued to the GUI thread
    plugins::storage::IStorageAccess* storage = nullptr;
    core::TranscriptionService* transcription = nullptr;
    ui::TranscriptViewModel* view = nullptr;
    // The folder the recordings' and the kept answers' paths are relative to, as it stands at each use.
    core::RecordingsFolder recordingsRoot;
};

// A conversation's transcripts as the store lists them (newest first) and the one to open, that one
// read whole with its lines.
struct TranscriptsToShow {
    std::vector<core::Transcript> transcripts;
    std::string chosen;  // empty: none
};

// Store thread: the asked-for transcript, else the first primary one, else the first; an asked-for
// id the list does not hold is chosen and nothing is read whole.
TranscriptsToShow readTranscripts(core::ITranscriptStore& store, const std::string& recordingId,
                                  const std::string& transcriptId);

// Reads the recording's transcripts on the store thread and shows them with the chosen one open;
// the answer is dropped when the view has moved to another conversation meanwhile. An empty
// recording id empties the view. Any thread.
void showTranscripts(const TranscriptWiringParts& parts, const QString& recordingId, const QString& transcriptId);

// Gives the view its six actions. GUI thread, once at start.
void installTranscriptWiring(const TranscriptWiringParts& parts);

}  // namespace tovalin::shell
