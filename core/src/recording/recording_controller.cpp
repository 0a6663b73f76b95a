#include "tovalin/core/recording/recording_controller.h"

#include <algorithm>
#include <utility>

#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/recording/recording_library.h"
#include "tovalin/core/telephony/sip_address.h"

namespace tovalin::core {
namespace {

constexpr std::string_view kComponent = "recording";
constexpr std::uint32_t kKbitPerChannel = 32;

WallTime wallNow() {
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

std::string joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) {
        text += text.empty() ? id : " " + id;
    }
    return text;
}

// How often a finished recording's row the store did not take is tried again.
constexpr std::int64_t kWriteAgainMs = 5000;

void note(LogLevel level, std::string_view message, const std::vector<std::string>& calls) {
    const std::string call = joined(calls);
    Logger::instance().log(level, kComponent, message, {{"call", call}});
}

bool contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

const CallInfo* findCall(const std::vector<CallInfo>& calls, const std::string& id) {
    const auto found = std::find_if(calls.begin(), calls.end(), [&](const CallInfo& call) { return call.id == id; });
    return found == calls.end() ? nullptr : &*found;
}

bool up(const CallInfo& call) {
    return call.state == CallState::active;
}

bool gone(const std::vector<CallInfo>& calls, const std::string& id) {
    const CallInfo* call = findCall(calls, id);
    return call == nullptr || call->state == CallState::ended;
}

std::vector<std::string> liveIdsOf(const std::vector<CallInfo>& calls) {
    std::vector<std::string> ids;
    for (const CallInfo& call : calls) {
        if (up(call) && !call.held) {
            ids.push_back(call.id);
        }
    }
    return ids;
}

// Whether this side's microphone is heard on the calls: false only when every call still there is muted.
bool speakingTo(const std::vector<std::string>& ids, const std::vector<CallInfo>& calls) {
    if (calls.empty()) {
        return true;
    }
    bool anyThere = false;
    for (const std::string& id : ids) {
        const CallInfo* call = findCall(calls, id);
        if (call == nullptr || call->state == CallState::ended) {
            continue;
        }
        if (!call->muted) {
            return true;
        }
        anyThere = true;
    }
    return !anyThere;
}

int announcingRank(ConsentPosture posture) {
    switch (posture) {
        case ConsentPosture::announce:
            return 3;
        case ConsentPosture::tone:
            return 2;
        case ConsentPosture::confirm:
            return 1;
        case ConsentPosture::silent:
            break;
    }
    return 0;
}

Recording defaultRow() {
    return Recording{};
}

}  // namespace

struct RecordingController::Session {
    std::filesystem::path root;  // the recordings folder when it began; its row's paths are relative to it
    RecordingFeed* feed = nullptr;
    std::unique_ptr<ConversationRecorder> recorder;
    Recording row = defaultRow();
    std::vector<std::string> calls;
    bool conference = false;
    std::map<std::string, std::string> lastingIds;
    ConsentPlan plan;
    bool keepStems = true;
    bool announcing = false;
    bool announced = false;
    bool live = false;
    bool paused = false;
    bool keeping = true;
    bool speaking = true;
    bool nearKept = true;
    bool farKept = true;
    bool consentSought = false;
    std::set<std::string> told;
};

RecordingController::RecordingController(IRecordingTaps& taps, EncoderFactory encoders, std::filesystem::path root,
                                         IRecordingStore* store, IConsentVoice* voice)
    : taps_(taps), encoders_(std::move(encoders)), root_(std::move(root)), store_(store), voice_(voice) {}

RecordingController::~RecordingController() {
    listener_ = nullptr;
    stopAll();
    if (scheduler_ != nullptr && writeAgainTimer_ != 0) {
        scheduler_->cancel(writeAgainTimer_);
    }
    // A last try: the room may be back since. Nobody is told of it: what listens may be gone first.
    writtenListener_ = nullptr;
    writeWhatWaits();
}

void RecordingController::setScheduler(IScheduler* scheduler) {
    scheduler_ = scheduler;
}

void RecordingController::setConsent(const ConsentPlan& plan) {
    consent_ = plan;
}

void RecordingController::setAccountPolicies(std::map<std::string, AccountRecording> policies) {
    policies_ = std::move(policies);
}

void RecordingController::setRoomCheck(std::function<bool()> check) {
    roomCheck_ = std::move(check);
}

void RecordingController::setWrittenListener(std::function<void(const Recording&)> listener) {
    writtenListener_ = std::move(listener);
}

void RecordingController::setAskListener(std::function<void(const std::string&)> listener) {
    askListener_ = std::move(listener);
}

void RecordingController::setRoot(std::filesystem::path root) {
    root_ = std::move(root);
}

void RecordingController::setListener(std::function<void(const std::vector<State>&)> listener) {
    listener_ = std::move(listener);
}

void RecordingController::setPost(std::function<void(std::function<void()>)> post) {
    post_ = std::move(post);
}

void RecordingController::setRefusedListener(
    std::function<void(const std::string&, EncoderStatus)> listener) {
    refusedListener_ = std::move(listener);
}

void RecordingController::setCutShortListener(
    std::function<void(const std::vector<std::string>&, const Recording&)> listener) {
    cutShortListener_ = std::move(listener);
}

void RecordingController::cutShort(const std::string& recordingId, EncoderStatus status) {
    const auto position = std::find_if(sessions_.begin(), sessions_.end(),
                                       [&](const auto& session) { return session->row.id == recordingId; });
    if (position == sessions_.end()) {
        return;
    }
    const std::vector<std::string> calls = (*position)->calls;
    note(LogLevel::warning,
         status == EncoderStatus::noRoom
             ? "the disk is full: the recording stopped, and what was written is kept"
             : "the recording file stopped taking audio: the recording stopped, and what was written is kept",
         calls);
    const Finished finished = close(static_cast<std::size_t>(position - sessions_.begin()));
    if (cutShortListener_) {
        cutShortListener_(calls, finished.recording);
    }
}

RecordingController::Session* RecordingController::sessionOf(const std::string& callId) const {
    Session* single = nullptr;
    for (const auto& session : sessions_) {
        if (!contains(session->calls, callId)) {
            continue;
        }
        if (session->conference) {
            return session.get();
        }
        if (single == nullptr) {
            single = session.get();
        }
    }
    return single;
}

RecordingController::Session* RecordingController::sessionById(const std::string& recordingId) const {
    for (const auto& session : sessions_) {
        if (session->row.id == recordingId) {
            return session.get();
        }
    }
    return nullptr;
}

RecordingController::State RecordingController::snapshot(const Session& session) const {
    State state;
    state.recording = session.recorder != nullptr;
    state.paused = session.paused;
    state.keeping = session.keeping;
    state.startedAt = session.row.started_at;
    state.recordingId = session.row.id;
    state.consent = session.row.consent;
    state.calls = session.calls;
    state.conference = session.conference;
    return state;
}

ConversationRecorder::EncoderFactory RecordingController::encoderMakerFor(const Session& session) const {
    // Called on the recorder's thread: it reads only what never changes after construction.
    const std::uint32_t rate = session.feed->sampleRate;
    return [this, root = session.root, id = session.row.id, startedAt = session.row.started_at,
            keepStems = session.keepStems,
            conversation =
                EncoderSettings{rate, 2, kKbitPerChannel, session.row.remote_number, session.row.remote_name},
            stem = EncoderSettings{rate, 1, kKbitPerChannel}](
               const std::string& stemName) -> std::unique_ptr<IAudioEncoder> {
        if (stemName.empty()) {
            return encoders_(root / relativePath(id, startedAt, ""), conversation);
        }
        if (!keepStems) {
            return nullptr;
        }
        return encoders_(root / relativePath(id, startedAt, stemName), stem);
    };
}

EncoderStatus RecordingController::start(const std::string& callId, const std::vector<CallInfo>& calls) {
    const std::vector<std::string> liveIds = liveIdsOf(calls);
    const bool conference = contains(liveIds, callId) && liveIds.size() > 1;
    for (const auto& session : sessions_) {
        if (session->conference == conference && contains(session->calls, callId)) {
            return EncoderStatus::ok;
        }
    }
    if (!encoders_) {
        return EncoderStatus::failed;
    }
    if (roomCheck_ && !roomCheck_()) {
        note(LogLevel::warning, "not recording: there is not enough room left on the disk", {callId});
        return EncoderStatus::noRoom;
    }

    auto session = std::make_unique<Session>();
    session->root = root_;
    const CallInfo* call = findCall(calls, callId);
    if (conference) {
        session->plan = planForTheRoom(liveIds, calls);
    } else if (call == nullptr) {
        session->plan = consent_;
    } else {
        const auto policy = policies_.find(call->accountId);
        session->plan = policy == policies_.end() ? consent_ : policy->second.consent;
    }
    session->keepStems = keepStems;
    session->announced = session->plan.posture != ConsentPosture::announce;
    session->calls = conference ? liveIds : std::vector<std::string>{callId};
    session->conference = conference;
    session->live = contains(liveIds, callId);
    session->speaking = speakingTo(session->calls, calls);

    Recording& row = session->row;
    row.id = makeUuid();
    row.source = RecordingSource::native;
    row.started_at = wallNow();
    row.file_path = relativePath(row.id, row.started_at, "");
    if (call != nullptr) {
        row.account_id = call->accountId;
        row.seance_id = call->seanceId;
        row.direction = call->direction;
        row.remote_number = sipUserPart(call->remoteUri);
        row.remote_uri = call->remoteUri;
        row.remote_name = call->remoteName;
    }
    session->feed = taps_.openRecording(row.id);
    row.sample_rate = static_cast<std::int32_t>(session->feed->sampleRate);
    row.channels = 2;
    row.consent = session->plan.posture;
    if (row.consent == ConsentPosture::confirm) {
        row.consent_at = row.started_at;
    }
    session->recorder = std::make_unique<ConversationRecorder>(*session->feed, encoderMakerFor(*session));
    if (post_) {
        session->recorder->whenCutShort([this, post = post_, id = row.id](EncoderStatus status) {
            post([this, id, status] { cutShort(id, status); });
        });
    }
    if (session->recorder->start() != 0) {
        taps_.closeRecording(row.id);
        return EncoderStatus::unwritable;
    }

    sessions_.push_back(std::move(session));
    Session& started = *sessions_.back();
    describe(started, calls);
    apply(started);
    started.row.unfinished = true;
    if (store_ != nullptr) {
        if (const StoreStatus saved = store_->save(started.row); saved != StoreStatus::ok) {
            note(LogLevel::error, "the recording started and its row was not written: " + std::string(toString(saved)),
                 started.calls);
        }
        store_->noteAccess(started.row.id, RecordingAccess::created, started.row.file_path);
    }
    note(LogLevel::info,
         std::string(started.conference ? "recording the conference, " : "recording one call, ") +
             std::to_string(started.calls.size()) + " leg(s) to " + started.row.file_path + " (" +
             std::to_string(sessions_.size()) + " in progress)",
         started.calls);
    return EncoderStatus::ok;
}

RecordingController::ConsentPlan RecordingController::planForTheRoom(const std::vector<std::string>& liveIds,
                                                                     const std::vector<CallInfo>& calls) const {
    ConsentPlan plan = consent_;
    bool first = true;
    for (const std::string& id : liveIds) {
        const CallInfo* call = findCall(calls, id);
        if (call == nullptr) {
            continue;
        }
        const auto policy = policies_.find(call->accountId);
        const ConsentPlan& own = policy == policies_.end() ? consent_ : policy->second.consent;
        if (first) {
            plan = own;
            first = false;
        } else if (announcingRank(own.posture) > announcingRank(plan.posture)) {
            plan.posture = own.posture;
        }
    }
    return plan;
}

void RecordingController::describe(Session& session, const std::vector<CallInfo>& calls) {
    std::map<std::string, std::int64_t> joinedBefore;
    for (const RecordingLeg& leg : session.row.legs) {
        joinedBefore.emplace(leg.call_id, leg.joined_ms);
    }
    session.row.legs.clear();
    const std::int64_t elapsed = session.recorder ? session.recorder->elapsed() : 0;
    for (const std::string& id : session.calls) {
        RecordingLeg leg;
        leg.call_id = id;
        leg.joined_ms = elapsed;
        if (const CallInfo* call = findCall(calls, id)) {
            leg.remote_number = sipUserPart(call->remoteUri);
            leg.remote_uri = call->remoteUri;
            leg.remote_name = call->remoteName;
            if (session.row.seance_id.empty()) {
                session.row.seance_id = call->seanceId;
            }
            if (!call->uuid.empty()) {
                session.lastingIds[id] = call->uuid;
            }
        }
        if (const auto lasting = session.lastingIds.find(id); lasting != session.lastingIds.end()) {
            leg.call_id = lasting->second;
        }
        if (const auto before = joinedBefore.find(leg.call_id); before != joinedBefore.end()) {
            leg.joined_ms = before->second;
        } else {
            const auto made = std::find_if(session.row.legs.begin(), session.row.legs.end(),
                                           [&](const RecordingLeg& other) { return other.call_id == leg.call_id; });
            if (made != session.row.legs.end()) {
                leg.joined_ms = made->joined_ms;
            }
        }
        session.row.legs.push_back(std::move(leg));
    }
}

bool RecordingController::wantsStems(const Session& session) {
    return session.keepStems && session.conference && session.calls.size() > 1;
}

void RecordingController::apply(Session& session) {
    const std::string& id = session.row.id;
    taps_.recordCalls(id, session.calls, wantsStems(session));
    const ConsentPosture posture = session.plan.posture;
    if (voice_ != nullptr && posture == ConsentPosture::tone && !session.calls.empty()) {
        voice_->beepEvery(id, session.calls, session.plan.tone, session.plan.toneInterval.count(),
                          session.plan.keepNotices);
    }
    if (voice_ != nullptr && session.consentSought && !session.announced && !session.live &&
        posture == ConsentPosture::announce) {
        // The call went on hold or away before the notice finished: it starts over when it is back.
        voice_->stopAnnouncing(id);
        session.consentSought = false;
        session.announcing = false;
    }
    obtainConsent(session);
    tellNewcomers(session);

    const bool heard = session.announced || session.announcing;
    const bool keep = !session.paused && session.live && heard;
    session.keeping = keep;
    if (keep != session.farKept) {
        session.farKept = keep;
        session.recorder->keepFarSide(keep);
    }
    const bool near = session.speaking && heard && !session.paused && session.live;
    if (near != session.nearKept) {
        session.nearKept = near;
        session.recorder->keepNearSide(near);
    }
    if (listener_) {
        listener_(states());
    }
}

void RecordingController::obtainConsent(Session& session) {
    if (session.consentSought || !session.live) {
        return;
    }
    session.consentSought = true;
    session.told.insert(session.calls.begin(), session.calls.end());
    if (voice_ == nullptr) {
        session.announced = true;
        apply(session);
        return;
    }
    const std::string id = session.row.id;
    switch (session.plan.posture) {
        case ConsentPosture::announce:
            voice_->announceTo(id, session.calls, {session.plan.notice, session.plan.fallbackNotice},
                               session.plan.keepNotices,
                               [this, id](NoticeProgress progress) { noticeProgress(id, progress); });
            break;
        case ConsentPosture::tone:
            session.row.consent_at = wallNow();
            voice_->beepEvery(id, session.calls, session.plan.tone, session.plan.toneInterval.count(),
                              session.plan.keepNotices);
            break;
        case ConsentPosture::confirm:
        case ConsentPosture::silent:
            break;
    }
}

void RecordingController::noticeProgress(const std::string& recordingId, NoticeProgress progress) {
    Session* session = sessionById(recordingId);
    if (session == nullptr || !session->recorder) {
        return;
    }
    switch (progress) {
        case NoticeProgress::started:
            session->announcing = true;
            apply(*session);
            break;
        case NoticeProgress::finished:
            session->announcing = false;
            session->announced = true;
            session->row.consent_at = wallNow();
            apply(*session);
            break;
        case NoticeProgress::failed:
            session->consentSought = false;
            session->told.clear();
            note(LogLevel::warning,
                 "the recording notice could not be given, so nothing is being kept: it is tried again when the "
                 "conversation next moves",
                 session->calls);
            break;
    }
}

void RecordingController::tellNewcomers(Session& session) {
    if (voice_ == nullptr || session.plan.posture != ConsentPosture::announce || !session.announced || !session.live) {
        return;
    }
    std::vector<std::string> newcomers;
    for (const std::string& id : session.calls) {
        if (session.told.count(id) == 0) {
            newcomers.push_back(id);
        }
    }
    if (newcomers.empty()) {
        return;
    }
    session.told.insert(newcomers.begin(), newcomers.end());
    const std::string id = session.row.id;
    voice_->announceTo(id, newcomers, {session.plan.notice, session.plan.fallbackNotice}, session.plan.keepNotices,
                       [this, id, newcomers](NoticeProgress progress) {
                           if (progress == NoticeProgress::failed) {
                               newcomersFailed(id, newcomers);
                           }
                       });
}

void RecordingController::newcomersFailed(const std::string& recordingId, const std::vector<std::string>& newcomers) {
    Session* session = sessionById(recordingId);
    if (session == nullptr) {
        return;
    }
    for (const std::string& id : newcomers) {
        session->told.erase(id);
    }
    note(LogLevel::warning,
         "somebody joined a recorded conference and could not be told about it yet: it is tried again when the "
         "conversation next moves",
         session->calls);
}

RecordingController::Finished RecordingController::stop(const std::string& callId) {
    const Session* session = sessionOf(callId);
    if (session == nullptr) {
        return Finished{};
    }
    const auto position = std::find_if(sessions_.begin(), sessions_.end(),
                                       [&](const auto& each) { return each.get() == session; });
    return close(static_cast<std::size_t>(position - sessions_.begin()));
}

void RecordingController::setPaused(const std::string& callId, bool paused) {
    Session* session = sessionOf(callId);
    if (session == nullptr) {
        return;
    }
    session->paused = paused;
    if (session->conference) {
        for (const auto& other : sessions_) {
            if (!other->conference && !other->calls.empty() && contains(session->calls, other->calls.front())) {
                other->paused = paused;
                apply(*other);
            }
        }
    }
    apply(*session);
}

void RecordingController::stopAll() {
    while (!sessions_.empty()) {
        close(0);
    }
}

void RecordingController::publish() {
    if (listener_) {
        listener_(states());
    }
}

RecordingController::Finished RecordingController::close(std::size_t position) {
    std::unique_ptr<Session> session = std::move(sessions_[position]);
    sessions_.erase(sessions_.begin() + static_cast<std::ptrdiff_t>(position));
    Recording& row = session->row;
    const std::string id = row.id;
    if (voice_ != nullptr) {
        voice_->stopAnnouncing(id);
    }
    taps_.recordCalls(id, {}, false);
    const RecordingOutcome outcome = session->recorder->stop();
    session->recorder.reset();
    taps_.closeRecording(id);

    row.duration_ms = outcome.lengthMs;
    row.bytes = outcome.bytes;
    // A file whose writer failed was closed without a clean finish.
    row.has_gaps = outcome.missingSamples != 0 || outcome.status != EncoderStatus::ok;
    row.party_count = static_cast<std::int32_t>(row.legs.size());
    row.stems.clear();
    for (const StemOutcome& each : outcome.stems) {
        RecordingStem stem;
        stem.call_id = each.name;
        stem.file_path = relativePath(id, row.started_at, each.name);
        stem.offset_ms = each.offsetMs;
        stem.duration_ms = each.lengthMs;
        stem.bytes = each.bytes;
        const auto lasting = session->lastingIds.find(each.name);
        const std::string legId = lasting == session->lastingIds.end() ? each.name : lasting->second;
        const auto leg = std::find_if(row.legs.begin(), row.legs.end(),
                                      [&](const RecordingLeg& one) { return one.call_id == legId; });
        if (leg != row.legs.end()) {
            stem.remote_number = leg->remote_number;
            stem.remote_name = leg->remote_name;
        }
        row.stems.push_back(std::move(stem));
    }
    for (RecordingLeg& leg : row.legs) {
        if (const auto lasting = session->lastingIds.find(leg.call_id); lasting != session->lastingIds.end()) {
            leg.call_id = lasting->second;
        }
    }
    for (RecordingStem& stem : row.stems) {
        if (const auto lasting = session->lastingIds.find(stem.call_id); lasting != session->lastingIds.end()) {
            stem.call_id = lasting->second;
        }
    }
    row.unfinished = false;

    bool written = false;
    if (store_ != nullptr) {
        Unwritten finished{row, session->root, session->calls};
        StoreStatus saved = StoreStatus::ok;
        const Filed filed = file(finished, saved);
        written = filed == Filed::written;
        if (written) {
            row = finished.row;
        }
        if (filed == Filed::failed) {
            note(LogLevel::error, "the recording was made and the row was not written: " + std::string(toString(saved)),
                 session->calls);
            keepUnwritten(std::move(finished));
        }
    }
    if (listener_) {
        listener_(states());
    }
    if (written && writtenListener_) {
        writtenListener_(row);
    }
    return Finished{outcome, row};
}

RecordingController::Filed RecordingController::file(Unwritten& finished, StoreStatus& saved) {
    Recording& row = finished.row;
    Recording stored;
    const bool found = store_->recording(row.id, stored) == StoreStatus::ok;
    if (found && stored.deleted_at != WallTime{}) {
        // Deleted while it ran: the deletion stands, and what was recorded since goes with it.
        std::vector<std::string> files{row.file_path, row.file_path + ".partial"};
        for (const RecordingStem& stem : row.stems) {
            files.push_back(stem.file_path);
            files.push_back(stem.file_path + ".partial");
        }
        removeRecordingFiles(finished.root, row.id, files);
        note(LogLevel::info, "the recording was deleted while it ran, so its files are not kept", finished.calls);
        return Filed::dropped;
    }
    Recording kept = row;
    if (found) {
        keepWhatAPersonChanged(stored, kept);
    }
    saved = store_->save(kept);
    if (saved != StoreStatus::ok) {
        return Filed::failed;
    }
    row = std::move(kept);
    return Filed::written;
}

void RecordingController::keepUnwritten(Unwritten finished) {
    const auto same = std::find_if(unwritten_.begin(), unwritten_.end(),
                                   [&](const Unwritten& one) { return one.row.id == finished.row.id; });
    if (same == unwritten_.end()) {
        note(LogLevel::warning, "the recording's row waits, with its length and size, until it can be written",
             finished.calls);
        unwritten_.push_back(std::move(finished));
    }
    if (scheduler_ != nullptr && writeAgainTimer_ == 0) {
        writeAgainTimer_ = scheduler_->scheduleAfter(kWriteAgainMs, [this] {
            writeAgainTimer_ = 0;
            writeWhatWaits();
        });
    }
}

void RecordingController::writeWhatWaits() {
    if (store_ == nullptr || unwritten_.empty()) {
        return;
    }
    std::vector<Unwritten> waiting;
    waiting.swap(unwritten_);
    std::vector<Recording> written;
    for (Unwritten& finished : waiting) {
        StoreStatus saved = StoreStatus::ok;
        switch (file(finished, saved)) {
            case Filed::written:
                note(LogLevel::info, "wrote the recording's row it could not write before", finished.calls);
                written.push_back(finished.row);
                break;
            case Filed::dropped:
                break;
            case Filed::failed:
                unwritten_.push_back(std::move(finished));
                break;
        }
    }
    if (!unwritten_.empty() && scheduler_ != nullptr && writeAgainTimer_ == 0) {
        writeAgainTimer_ = scheduler_->scheduleAfter(kWriteAgainMs, [this] {
            writeAgainTimer_ = 0;
            writeWhatWaits();
        });
    }
    if (writtenListener_) {
        for (const Recording& row : written) {
            writtenListener_(row);
        }
    }
}

void RecordingController::callsChanged(const std::vector<CallInfo>& calls) {
    moveRecordings(calls);
    considerAnswered(calls);
    formConference(calls);
}

void RecordingController::moveRecordings(const std::vector<CallInfo>& calls) {
    if (sessions_.empty()) {
        return;
    }
    const std::vector<std::string> liveIds = liveIdsOf(calls);
    std::vector<std::string> over;
    for (std::size_t at = 0; at < sessions_.size(); ++at) {
        Session& session = *sessions_[at];
        if (session.conference) {
            const bool anyLive = std::any_of(session.calls.begin(), session.calls.end(),
                                             [&](const std::string& id) { return contains(liveIds, id); });
            if (anyLive) {
                session.calls = liveIds;
                session.live = true;
            } else {
                std::erase_if(session.calls, [&](const std::string& id) { return gone(calls, id); });
                session.live = false;
            }
        } else {
            const std::string first = session.calls.empty() ? std::string() : session.calls.front();
            if (!first.empty() && !gone(calls, first)) {
                session.calls = {first};
                session.live = contains(liveIds, first);
            } else {
                session.calls.clear();
                session.live = false;
            }
        }
        session.speaking = speakingTo(session.calls, calls);
        const bool isOver = session.calls.empty() || (session.conference && session.live && session.calls.size() < 2);

        const std::vector<RecordingLeg> before = session.row.legs;
        describe(session, calls);
        const std::int64_t elapsed = session.recorder ? session.recorder->elapsed() : 0;
        for (RecordingLeg leg : before) {
            const bool still = std::any_of(session.row.legs.begin(), session.row.legs.end(),
                                           [&](const RecordingLeg& now) { return now.call_id == leg.call_id; });
            if (still) {
                continue;
            }
            if (leg.left_ms == 0) {
                leg.left_ms = elapsed;
            }
            session.row.legs.push_back(std::move(leg));
        }
        std::stable_sort(session.row.legs.begin(), session.row.legs.end(),
                         [](const RecordingLeg& a, const RecordingLeg& b) { return a.joined_ms < b.joined_ms; });
        if (isOver) {
            over.push_back(session.row.id);
        } else {
            apply(session);
        }
    }
    for (const std::string& id : over) {
        const auto position = std::find_if(sessions_.begin(), sessions_.end(),
                                           [&](const auto& session) { return session->row.id == id; });
        if (position == sessions_.end()) {
            continue;
        }
        const Session& session = **position;
        note(LogLevel::info,
             session.conference ? "the conference is over: closing its recording"
                                : "the conversation is over: closing the recording",
             session.calls);
        close(static_cast<std::size_t>(position - sessions_.begin()));
    }
}

void RecordingController::considerAnswered(const std::vector<CallInfo>& calls) {
    std::erase_if(answered_, [&](const std::string& id) { return gone(calls, id); });
    const std::vector<std::string> liveIds = liveIdsOf(calls);
    for (const CallInfo& call : calls) {
        if (!up(call) || !answered_.insert(call.id).second || sessionOf(call.id) != nullptr) {
            continue;
        }
        if (contains(liveIds, call.id)) {
            const bool roomRecorded = std::any_of(liveIds.begin(), liveIds.end(), [&](const std::string& other) {
                return other != call.id && sessionOf(other) != nullptr;
            });
            if (roomRecorded) {
                continue;
            }
        }
        switch (policyFor(call.accountId).policy) {
            case RecordingPolicy::ask:
                if (askListener_) {
                    askListener_(call.id);
                }
                break;
            case RecordingPolicy::always:
                if (const EncoderStatus started = start(call.id, calls); started != EncoderStatus::ok) {
                    note(LogLevel::warning,
                         "this line records every call and this one would not start: " + std::string(toString(started)),
                         {call.id});
                    if (refusedListener_) {
                        refusedListener_(call.id, started);
                    }
                }
                break;
            default:
                break;
        }
    }
}

void RecordingController::formConference(const std::vector<CallInfo>& calls) {
    const std::vector<std::string> liveIds = liveIdsOf(calls);
    if (liveIds == room_) {
        return;
    }
    room_ = liveIds;
    if (liveIds.size() < 2) {
        return;
    }
    for (const auto& session : sessions_) {
        if (session->conference && std::any_of(liveIds.begin(), liveIds.end(),
                                               [&](const std::string& id) { return contains(session->calls, id); })) {
            return;
        }
    }
    const auto recorded = std::find_if(liveIds.begin(), liveIds.end(), [&](const std::string& id) {
        return std::any_of(sessions_.begin(), sessions_.end(),
                           [&](const auto& session) { return contains(session->calls, id); });
    });
    if (recorded == liveIds.end()) {
        return;
    }
    if (const EncoderStatus started = start(*recorded, calls); started != EncoderStatus::ok) {
        note(LogLevel::warning,
             "a conference was assembled around a recorded call and the recording of the room would not start: " +
                 std::string(toString(started)),
             {*recorded});
    }
}

std::vector<RecordingController::State> RecordingController::states() const {
    std::vector<State> all;
    for (const auto& session : sessions_) {
        all.push_back(snapshot(*session));
    }
    return all;
}

std::optional<RecordingController::State> RecordingController::state(const std::string& callId) const {
    const Session* session = sessionOf(callId);
    if (session == nullptr) {
        return std::nullopt;
    }
    return snapshot(*session);
}

bool RecordingController::recording(const std::string& callId) const {
    return sessionOf(callId) != nullptr;
}

Recording RecordingController::row(const std::string& callId) const {
    const Session* session = sessionOf(callId);
    return session == nullptr ? defaultRow() : session->row;
}

std::vector<std::string> RecordingController::subject(const std::string& callId) const {
    const Session* session = sessionOf(callId);
    return session == nullptr ? std::vector<std::string>{} : session->calls;
}

bool RecordingController::paused(const std::string& callId) const {
    const Session* session = sessionOf(callId);
    return session != nullptr && session->paused;
}

bool RecordingController::speaking(const std::string& callId) const {
    const Session* session = sessionOf(callId);
    return session != nullptr && session->speaking;
}

bool RecordingController::keeping(const std::string& callId) const {
    const Session* session = sessionOf(callId);
    return session != nullptr && session->keeping;
}

bool RecordingController::announced(const std::string& callId) const {
    const Session* session = sessionOf(callId);
    return session == nullptr || session->announced;
}

std::int64_t RecordingController::elapsed(const std::string& callId) const {
    const Session* session = sessionOf(callId);
    return session == nullptr || !session->recorder ? 0 : session->recorder->elapsed();
}

std::string RecordingController::file(const std::string& callId) const {
    const Session* session = sessionOf(callId);
    if (session == nullptr || session->row.file_path.empty()) {
        return {};
    }
    return asUtf8(session->root / session->row.file_path);
}

RecordingController::AccountRecording RecordingController::policyFor(const std::string& accountId) const {
    const auto found = policies_.find(accountId);
    if (found != policies_.end()) {
        return found->second;
    }
    return AccountRecording{RecordingPolicy::never, consent_};
}

}  // namespace tovalin::core
