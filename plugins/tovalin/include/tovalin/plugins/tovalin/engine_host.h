#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "tovalin/core/foundation/event_loop.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/recording/audio_encoder.h"
#include "tovalin/core/recording/recording_controller.h"
#include "tovalin/core/recording/recording_library.h"
#include "tovalin/core/recording/recording_records.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/core/telephony/busy_lamps.h"
#include "tovalin/core/telephony/call_controller.h"
#include "tovalin/core/telephony/call_info.h"
#include "tovalin/core/telephony/call_tones.h"
#include "tovalin/core/telephony/engine.h"
#include "tovalin/core/telephony/redial.h"
#include "tovalin/core/telephony/sip_trace.h"
#include "tovalin/media/mp3_stream.h"
#include "tovalin/plugins/tovalin/handed_passwords.h"
#include "tovalin/secrets/credential_store.h"
#include "tovalin/sip/sip_backend.h"
#include "tovalin/sip/sip_instance.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::plugins::tovalin {

// A request to move a stored password from one credential name to another.
struct Refiling {
    std::string from;
    std::string to;
};

// The telephone's registration retries and call limits; the command-line phone keeps them too.
core::RegistrationPolicy telephoneRegistrationPolicy();
core::CallPolicy telephoneCallPolicy();

// The language the shipped content is seeded in: a language that has content of its own under its
// full name ("sr_Latn") keeps it; any other is cut to its first two characters, lower-cased.
std::string contentLanguageOf(std::string_view chosen);

// The telephone, composed: the credential and configuration stores, the SIP backend, accounts and
// registration, calls, redial, busy lamps, its own database connection, the recordings library and
// the recording controller, all driven by one event loop on a thread of its own (the telephone
// thread). Every backend event is posted to that loop, so the core objects are only ever touched
// there; callers reach it through post. The owned objects are public and never change hands.
class EngineHost {
public:
    // Where a playback of an id stands, so that a paused or replaced one resumes there.
    struct Standing {
        std::filesystem::path path;
        std::uint64_t positionMs = 0;
        double speed = 1.0;
        bool near = true;
        bool far = true;
    };

    // What the playback listener is told.
    struct Playback {
        bool playing = false;
        std::uint64_t positionMs = 0;
        std::uint64_t durationMs = 0;
        bool ended = false;
        std::string id;
    };

    EngineHost(bool withoutSound, std::optional<core::LogLevel> logLevel, std::filesystem::path configDir,
               std::filesystem::path dataDir, std::string contentLanguage, core::ConfigDocument document);
    ~EngineHost();

    EngineHost(const EngineHost&) = delete;
    EngineHost& operator=(const EngineHost&) = delete;
    EngineHost(EngineHost&&) = delete;
    EngineHost& operator=(EngineHost&&) = delete;

    // Starts the SIP stack and the telephone thread; the stack's failure text when it would not start.
    // Never overlaps stop: one waits for the other, from whichever thread each is called.
    std::optional<std::string> start();
    // Ends every call, stops the telephone thread and the SIP stack; harmless when nothing runs. Asked
    // on a thread that runs the loop, it says so in the log and does nothing, as it would wait on itself.
    void stop();
    // While on, a thread of its own runs the loop whenever the telephone thread does not (the stack
    // would not start, or was stopped), so that what is posted meanwhile, the settings above all, is
    // done with the stack down instead of waiting for a stack that may never come; start takes the
    // loop back first. Off, that thread is joined and posted work waits again. Any thread but the loop's.
    void keepTheLoopRunning(bool on);
    // Any thread; tasks run on the loop in posting order. What a task throws is logged and goes no
    // further, and the loop goes on.
    void post(std::function<void()> task);
    // Telephone thread: what a run that died, or a database that could not be used, left undone: the
    // recordings left open are closed, the files no row knows get rows, and the history rows of calls
    // a run that died was carrying take their recordings' lengths. Recordings being written are left.
    void catchUpWithTheLibrary();
    // Any thread.
    void setStackLogLevel(core::LogLevel level);
    void setTraceSink(core::ISipTraceSink* sink);
    // Before start.
    void setCallListener(std::function<void(const core::CallInfo&)> listener);
    void setRedialListener(std::function<void(const core::RedialController::State&)> listener);
    void setLampListener(std::function<void(const std::string&, const core::LampState&)> listener);

    // Services. pollMedia, armRecording and armLamps post themselves; the tone and password
    // operations run on the caller's thread (the keyring's, never the telephone's loop: they wait for
    // the keyring), and the password operations hand the backend what the keyring then holds; the rest
    // belong to the telephone thread.
    void pollMedia(std::function<void(std::vector<core::CallMedia>)> report);
    void setKnownAccounts(std::vector<core::AccountConfig> accounts);
    const core::AccountConfig* accountById(const std::string& id) const;
    void startTone(const std::string& file, bool loop, core::ToneOutput output, core::ToneLevel level);
    void stopTone();
    void setToneEndedCallback(std::function<void()> callback);
    void armRecording(bool armed);
    void armLamps(bool armed);
    void setButtons(std::vector<core::PhoneButton> phoneButtons, std::string accountId);
    secrets::SecretStatus storedPasswordStatus() const;
    secrets::SecretStatus rememberPassword(const core::AccountConfig& account, const std::string& password);
    secrets::SecretStatus forgetPassword(const core::AccountConfig& account);
    secrets::SecretStatus refilePassword(const Refiling& refiling);
    // Reads the account's password from the keyring (by its credential name, else by its id) and hands
    // the backend what it found, a password or that the keyring holds none; any other answer (and the
    // sealed file's not-found) hands nothing.
    // Without the prompt a locked keyring answers denied at once.
    secrets::SecretStatus readPassword(const core::AccountConfig& account, bool offerPrompt);
    void applyRetention(const core::RetentionPolicy& policy);
    // The recording settings group as applied: the recordings folder it names (recordings under way
    // finish where they began) and its retention.
    void applyRecordingSettings(const core::RecordingSettings& settings);
    void setRecordingWrittenListener(std::function<void(const core::Recording&)> listener);
    void setRecordingAskListener(std::function<void(std::string)> listener);
    // Told of a recording asked for, or due by the line's rule, that would not start.
    void setRecordingRefusalListener(std::function<void(const std::string&, core::EncoderStatus)> listener);
    // Told, on the telephone's loop, of every recording a full disk cut short: the calls it recorded
    // and its row as written, with its real length. Each listener added is told.
    void addRecordingCutShortListener(
        std::function<void(const std::vector<std::string>&, const core::Recording&)> listener);
    void startRecording(const std::string& callId);
    core::RecordingFeed* listenTo(const std::string& listeningId, const std::vector<std::string>& callIds);
    void stopListening(const std::string& listeningId);

    // Local playback of recordings through the sound device; each posts itself.
    void playRecording(std::filesystem::path path, bool play, std::string id);
    void resumePlaying(std::string id);
    void pausePlaying(std::string id);
    void stopPlaying(std::string id);
    void seekPlayback(std::uint64_t ms, std::string id);
    void setPlaybackSpeed(double speed, std::string id);
    void setPlaybackChannels(bool near, bool far, std::string id);
    // Before start.
    void setPlaybackListener(std::function<void(const Playback&)> listener);
    void setPlaybackFailureListener(std::function<void(const std::filesystem::path&)> listener);

    // First, so that the host's address is the loop's.
    core::EventLoop loop;
    std::unique_ptr<secrets::ICredentialStore> credentials;
    secrets::CredentialStoreKind credentialKind = secrets::CredentialStoreKind::none;
    // What the backend registers with: the passwords the keyring gave, read off the telephone's loop.
    HandedPasswords passwords;
    core::ConfigStore config;
    std::filesystem::path dataDir;
    // The recordings root: the settings' library folder, else the default one.
    std::filesystem::path recordingsDir;
    std::filesystem::path defaultRecordingsDir;
    // The instance the lines register as, the same at each start of the program.
    std::unique_ptr<sip::SipInstance> instance;
    std::unique_ptr<sip::SipBackend> backend;
    std::unique_ptr<core::Engine> engine;
    std::unique_ptr<core::CallController> calls;
    std::unique_ptr<core::RedialController> redial;
    std::unique_ptr<core::BusyLampController> lamps;
    std::vector<core::PhoneButton> buttons;
    std::string buttonAccount;
    bool lampsArmed = false;
    std::unique_ptr<::tovalin::storage::SqliteStore> store;
    std::unique_ptr<core::RecordingLibrary> library;
    std::unique_ptr<core::RecordingController> recorder;
    // Set from the GUI thread, read by a start on the start-up thread.
    std::atomic<core::ISipTraceSink*> traceSink{nullptr};
    bool recordingArmed = false;
    std::uint64_t sweepTimer = 0;
    std::unique_ptr<media::Mp3Stream> player;
    bool playing = false;
    std::uint64_t playheadTimer = 0;
    std::function<void(const Playback&)> playbackListener;
    std::filesystem::path playingFile;
    std::string playingId;
    std::unordered_map<std::string, Standing> standings;
    std::function<void(const std::string&, core::EncoderStatus)> refusalListener;
    std::vector<std::function<void(const std::vector<std::string>&, const core::Recording&)>>
        cutShortListeners;
    std::function<void(const std::filesystem::path&)> playbackFailureListener;
    std::thread loopThread;
    core::StoredConfiguration stored;
    std::vector<core::AccountConfig> knownAccounts;
    std::function<void(const core::CallInfo&)> callListener;
    std::function<void(const core::RedialController::State&)> redialListener;
    std::function<void(const std::string&, const core::LampState&)> lampListener;

private:
    // Lets the tests run the periodic sweep without waiting six hours for its timer.
    friend struct EngineHostInside;

    void callChanged(const core::CallInfo& call);
    std::string lineToWatch(const std::string& target, const std::string& accountId) const;
    void applyLamps();
    // The retention sweep at the current system time; its report is not needed.
    void sweepNow();
    void armTheSweep();
    // What the sweep timer runs: the sweep, the disk-full stop, the next timer.
    void sweepTick();
    void stopRecordingIfTheDiskIsFull();
    // Cancels the pending sweep and closes the playback; telephone thread (or no thread at all).
    void standDown();

    void openHere(const std::filesystem::path& path, bool play, const std::string& id, std::uint64_t fromMs);
    void stopPlayingHere();
    void rememberWhereItWas();
    void publishPlayback(bool ended);
    void armThePlayhead();
    void playheadTick();

    // The thread that runs the loop while the stack is down, when that is wanted; both under lifecycle_.
    void startTheStandIn();
    void stopTheStandIn();
    // A thread of that name that runs the loop until it is stopped.
    std::thread runTheLoop(const char* name);
    bool onTheLoopsThread() const;

    // Held through the whole of start and of stop, so that neither sees the other half done.
    std::mutex lifecycle_;
    bool standInWanted_ = false;
    std::thread standIn_;
    // Whichever thread runs the loop now (none: the default id); set by that thread itself.
    std::atomic<std::thread::id> runner_{};
};

}  // namespace tovalin::plugins::tovalin
