#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tovalin/core/foundation/store_status.h"
#include "tovalin/core/processing/job_runner.h"
#include "tovalin/core/recording/recording_records.h"
#include "tovalin/core/recording/recordings_root.h"
#include "tovalin/core/speech/asr_provider.h"
#include "tovalin/core/speech/audio_functions.h"
#include "tovalin/core/speech/speech_stores.h"
#include "tovalin/core/speech/transcriber.h"
#include "tovalin/core/speech/transcription_plan.h"
#include "tovalin/core/telephony/call_history.h"

namespace tovalin::core {

// Turns recordings into stored transcripts through the persistent job runner: queues a job for a
// recording on request (or for each new one when automatic transcription is on), and on a worker
// runs a Transcriber over it, keeps the providers' raw answers beside the recording, saves the
// transcript and tells its watcher. The stores and the runner belong to the wiring and outlive it.
class TranscriptionService {
public:
    struct Settings {
        bool automatic = false;
        std::string language;  // kept with the settings; queued jobs carry their own language
    };

    using ProviderMaker = std::function<std::shared_ptr<IAsrProvider>(const ProviderConfig& configuration)>;
    using SecretLookup = std::function<std::string(const std::string& providerId)>;
    using Watcher = std::function<void(const Transcript& transcript)>;

    // `recordingsRoot` is the recordings folder (recordingsRoot of the recording settings): every
    // recording and stem path, and the raw answers' path, is relative to it, as it stands when a job
    // reads it. Not the application's data folder. An empty clock is the system clock. Constructed
    // disarmed, automatic off.
    TranscriptionService(IRecordingStore& recordings, ITranscriptStore& transcripts,
                         IProviderStore& providers, JobRunner& runner, RecordingsFolder recordingsRoot,
                         WallClock clock);

    TranscriptionService(const TranscriptionService&) = delete;
    TranscriptionService& operator=(const TranscriptionService&) = delete;

    void arm(bool on);
    bool armed() const;

    // Set while wiring, before attach and arm; jobs read them without a lock.
    void setSettings(Settings settings);
    void setProviderMaker(ProviderMaker maker);
    void setSecretLookup(SecretLookup lookup);
    void setPreparer(AsrPreparer preparer);
    void setSpeechFinder(SpeechFinder finder);
    void watch(Watcher watcher);

    // Registers the service as the runner's handler of transcription jobs.
    void attach();

    // Queues a transcription of the recording; an empty provider id takes the default recogniser.
    // Missing while disarmed and for a recording deleted, without audio or still being recorded.
    StoreStatus transcribe(const std::string& recordingId, const std::string& providerId, const std::string& language,
                           int priority, const std::string& automationId);
    // Queues a new recording when automatic transcription is on and a default recogniser is set.
    void observe(const Recording& recording);
    // One transcription job, on a runner's worker.
    JobOutcome run(const Job& job, const std::function<bool()>& cancelled);
    AsrSubject subjectFor(const Recording& recording) const;
    // Writes the raw answers as one JSON file beside the recording; its path relative to the
    // recordings root, or empty when none was written.
    std::string keepRaw(const Recording& recording, const Transcript& transcript,
                        const std::vector<Transcriber::Outcome::Kept>& answers) const;
    void announce(const Transcript& transcript) const;

private:
    // Deletes raw answers kept for a transcript that was then not saved.
    void dropRaw(const std::string& relative) const;
    IRecordingStore& recordings_;
    ITranscriptStore& transcripts_;
    IProviderStore& providers_;
    JobRunner& runner_;
    const RecordingsFolder recordingsRoot_;
    WallClock clock_;
    std::atomic<bool> armed_{false};
    Settings settings_;
    ProviderMaker providerMaker_;
    SecretLookup secretLookup_;
    AsrPreparer preparer_;
    SpeechFinder speechFinder_;
    Watcher watcher_;
};

// Whole minutes, "m", the remaining seconds and "s": 65 gives "1m5s".
std::string asMinutesAndSeconds(std::int64_t seconds);

}  // namespace tovalin::core
