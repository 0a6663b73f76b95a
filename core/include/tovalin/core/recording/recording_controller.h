#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/foundation/time_texts.h"
#include "tovalin/core/foundation/scheduler.h"
#include "tovalin/core/recording/audio_encoder.h"
#include "tovalin/core/recording/consent_posture.h"
#include "tovalin/core/recording/conversation_recorder.h"
#include "tovalin/core/recording/recording_records.h"
#include "tovalin/core/recording/recording_rings.h"
#include "tovalin/core/recording/recording_taps.h"
#include "tovalin/core/settings/settings_groups_recording.h"
#include "tovalin/core/telephony/call_info.h"

namespace tovalin::core {

// Runs the recordings of calls: one session per recorded call, or per room of a conference (the
// calls that are up and not held, mixed here). Each session has the taps of its recording, a
// conversation recorder, the consent of the far ends and its row in the store, written when the
// recording starts (unfinished) and again, complete, when it closes. Lives on the engine loop and
// takes no lock; listeners are told synchronously and must not call the actions back.
class RecordingController {
public:
    // How the far ends are told of a recording.
    struct ConsentPlan {
        ConsentPosture posture = ConsentPosture::announce;
        std::string notice;          // the notice sound chosen for the line
        std::string fallbackNotice;  // a second notice, tried when the first will not play
        std::string tone;            // the tone sound
        std::chrono::seconds toneInterval{15};
        bool keepNotices = false;  // the notice and the tones go into the recording too

        friend bool operator==(const ConsentPlan&, const ConsentPlan&) = default;
    };

    // The recording rule of one account: never, ask or always.
    struct AccountRecording {
        RecordingPolicy policy = RecordingPolicy::never;
        ConsentPlan consent;

        friend bool operator==(const AccountRecording&, const AccountRecording&) = default;
    };

    // What listeners and callers see of one session.
    struct State {
        bool recording = true;
        bool paused = false;
        bool keeping = false;
        WallTime startedAt;
        std::string recordingId;
        ConsentPosture consent = ConsentPosture::announce;
        std::vector<std::string> calls;
        bool conference = false;

        friend bool operator==(const State&, const State&) = default;
    };

    // What closing a session gives back; empty when nothing was recording.
    struct Finished {
        RecordingOutcome outcome;
        Recording recording;
    };

    // From a file path and its settings to an open encoder, or none when the file did not open.
    using EncoderFactory =
        std::function<std::unique_ptr<IAudioEncoder>(const std::filesystem::path&, const EncoderSettings&)>;

    // The factory and the root are taken over; the store and the voice are not owned and may be null.
    RecordingController(IRecordingTaps& taps, EncoderFactory encoders, std::filesystem::path root,
                        IRecordingStore* store, IConsentVoice* voice);
    // Closes every session without telling the listener; the written listener is still told.
    ~RecordingController();

    RecordingController(const RecordingController&) = delete;
    RecordingController& operator=(const RecordingController&) = delete;

    // Running sessions keep what they started with.
    void setConsent(const ConsentPlan& plan);
    void setAccountPolicies(std::map<std::string, AccountRecording> policies);
    void setRoomCheck(std::function<bool()> check);
    void setWrittenListener(std::function<void(const Recording&)> listener);
    void setAskListener(std::function<void(const std::string& callId)> listener);
    void setListener(std::function<void(const std::vector<State>&)> listener);
    // How work reaches the controller's loop from a recorder's thread: a recording whose file stops
    // taking audio (a full disk) is closed there at once, with what was written, and the listener
    // is told with the calls it recorded and its row. Set both before the first start.
    void setPost(std::function<void(std::function<void()>)> post);
    // Where a finished recording's row the store did not take (a full disk) is tried again, every few
    // seconds until it is written, as the history's rows are; without one, once more as it goes.
    void setScheduler(IScheduler* scheduler);
    // Told when a call its line records always would not be recorded (no room, no file), with why.
    void setRefusedListener(std::function<void(const std::string& callId, EncoderStatus)> listener);
    void setCutShortListener(
        std::function<void(const std::vector<std::string>& calls, const Recording&)> listener);
    // Where recordings started from now on go; those running finish where they began.
    void setRoot(std::filesystem::path root);
    const std::filesystem::path& root() const { return root_; }

    // "ok" when the call is recorded now (or already was, by a session of the same kind); "failed"
    // without an encoder factory, "no-room" when the room check says no, else why the file would
    // not open.
    EncoderStatus start(const std::string& callId, const std::vector<CallInfo>& calls);
    Finished stop(const std::string& callId);
    // Pausing a conference pauses the single-call sessions of its calls too.
    void setPaused(const std::string& callId, bool paused);
    void stopAll();
    void publish();
    // After every change of any call, with every call the telephone knows: sessions follow their
    // calls, answered calls are recorded by their line's policy, and a room that forms around a
    // recorded call is recorded as a conference.
    void callsChanged(const std::vector<CallInfo>& calls);

    std::vector<State> states() const;
    std::optional<State> state(const std::string& callId) const;
    bool recording(const std::string& callId) const;
    Recording row(const std::string& callId) const;
    std::vector<std::string> subject(const std::string& callId) const;
    bool paused(const std::string& callId) const;
    bool speaking(const std::string& callId) const;
    bool keeping(const std::string& callId) const;
    bool announced(const std::string& callId) const;
    std::int64_t elapsed(const std::string& callId) const;
    // The conversation file's full path; empty without a session.
    std::string file(const std::string& callId) const;
    // The account's rule; never, with the default plan, when it has none.
    AccountRecording policyFor(const std::string& accountId) const;

    // The file of a recording (empty stem name) or of one of its stems, relative to the root:
    // YYYY/MM/DD/id.mp3 or YYYY/MM/DD/id/stem.mp3, dated by the local calendar day of the start.
    static std::string relativePath(std::string_view recordingId, WallTime start, std::string_view stemName);

    // A file per call beside a conference's conversation file; the owner writes it when the
    // settings change.
    bool keepStems = true;

private:
    struct Session;

    Session* sessionOf(const std::string& callId) const;
    Session* sessionById(const std::string& recordingId) const;
    State snapshot(const Session& session) const;
    void describe(Session& session, const std::vector<CallInfo>& calls);
    void apply(Session& session);
    ConsentPlan planForTheRoom(const std::vector<std::string>& liveIds, const std::vector<CallInfo>& calls) const;
    void obtainConsent(Session& session);
    void tellNewcomers(Session& session);
    static bool wantsStems(const Session& session);
    Finished close(std::size_t position);
    ConversationRecorder::EncoderFactory encoderMakerFor(const Session& session) const;
    void noticeProgress(const std::string& recordingId, NoticeProgress progress);
    void cutShort(const std::string& recordingId, EncoderStatus status);
    void newcomersFailed(const std::string& recordingId, const std::vector<std::string>& newcomers);

    // A finished recording's row to be written, with the folder and calls it was made with.
    struct Unwritten {
        Recording row;
        std::filesystem::path root;
        std::vector<std::string> calls;
    };
    enum class Filed { written, dropped, failed };
    Filed file(Unwritten& finished, StoreStatus& saved);
    void keepUnwritten(Unwritten finished);
    void writeWhatWaits();

    void moveRecordings(const std::vector<CallInfo>& calls);
    void considerAnswered(const std::vector<CallInfo>& calls);
    void formConference(const std::vector<CallInfo>& calls);

    std::function<void(const Recording&)> writtenListener_;
    IRecordingTaps& taps_;
    EncoderFactory encoders_;
    std::filesystem::path root_;
    IRecordingStore* store_;
    IConsentVoice* voice_;
    ConsentPlan consent_;
    std::map<std::string, AccountRecording> policies_;
    std::set<std::string> answered_;
    std::vector<std::string> room_;
    std::function<void(const std::vector<State>&)> listener_;
    std::function<void(const std::string&)> askListener_;
    std::function<bool()> roomCheck_;
    std::function<void(std::function<void()>)> post_;
    std::function<void(const std::string&, EncoderStatus)> refusedListener_;
    std::function<void(const std::vector<std::string>&, const Recording&)> cutShortListener_;
    std::vector<std::unique_ptr<Session>> sessions_;
    IScheduler* scheduler_ = nullptr;
    std::uint64_t writeAgainTimer_ = 0;
    std::vector<Unwritten> unwritten_;
};

}  // namespace tovalin::core
