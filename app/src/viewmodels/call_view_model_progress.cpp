// Redial, the tones the calls want, and recording consent: what the call view model shows of the
// redial and recording controllers and asks of them.
#include <algorithm>
#include <utility>

#include "viewmodels/call_terms.h"
#include "viewmodels/call_view_model.h"

namespace tovalin::ui {
namespace {

CallViewModel::Tone toneOf(core::CallTone tone) {
    const auto value = static_cast<int>(tone);
    return value >= 1 && value <= 5 ? static_cast<CallViewModel::Tone>(value) : CallViewModel::Tone::None;
}

bool sameShown(const core::RecordingController::State& a, const core::RecordingController::State& b) {
    return a.recording == b.recording && a.paused == b.paused && a.keeping == b.keeping &&
           a.recordingId == b.recordingId && a.calls == b.calls;
}

}  // namespace

core::CallTone toCoreTone(CallViewModel::Tone tone) {
    const auto value = static_cast<int>(tone);
    return value >= 1 && value <= 5 ? static_cast<core::CallTone>(value) : core::CallTone::none;
}

// Redial.

bool CallViewModel::canRedial() const {
    const core::CallInfo* front = foreground();
    return front != nullptr && front->state == core::CallState::ended &&
           front->direction == core::CallDirection::outgoing &&
           core::RedialController::worthRedialling(front->end.reason) && !front->remoteUri.empty();
}

void CallViewModel::startRedial() {
    const core::CallInfo* front = foreground();
    if (front == nullptr || !canRedial()) {
        return;
    }
    std::string label = front->dialed.empty() ? front->remoteUri : front->dialed;
    redialledFrom_ = front->id;
    post_([redial = &redial_, account = front->accountId, target = front->remoteUri, label = std::move(label),
           origin = front->id] { redial->start(account, target, label, origin); });
}

void CallViewModel::cancelRedial() {
    post_([redial = &redial_] { redial->cancel(); });
}

void CallViewModel::drop(const std::string& callId) {
    if (callId.empty()) {
        return;
    }
    endedAt_.erase(callId);
    explanations_.erase(callId);
    forget(callId);
    announceCallChanged();
}

void CallViewModel::applyRedial(const core::RedialController::State& state) {
    // The attempt's call stays named after it ended, until the next attempt replaces it; so the
    // card shows the last attempt between attempts.
    if (!redialState_.lastCall.empty() && redialState_.lastCall != state.lastCall) {
        drop(redialState_.lastCall);
    }
    if (!state.lastCall.empty() && state.lastCall != redialledFrom_) {
        drop(std::exchange(redialledFrom_, std::string()));
    }
    redialState_ = state;
    Q_EMIT redialChanged();
    if (state.outcome == core::RedialOutcome::gotThrough) {
        Q_EMIT redialGotThrough();
    }
}

bool CallViewModel::redialling() const {
    return redialState_.active;
}

QString CallViewModel::redialNumber() const {
    return QString::fromStdString(redialState_.dialled.empty() ? redialState_.target : redialState_.dialled);
}

int CallViewModel::redialAttempts() const {
    return redialState_.attempt;
}

qlonglong CallViewModel::redialNextAtMs() const {
    return redialState_.nextAttemptAt ? steadyMs(*redialState_.nextAttemptAt) : 0;
}

qlonglong CallViewModel::redialGiveUpAtMs() const {
    return redialState_.active ? steadyMs(redialState_.giveUpAt) : 0;
}

bool CallViewModel::redialWaiting() const {
    return redialState_.waitingForLine;
}

CallViewModel::Redial CallViewModel::redialEnded() const {
    if (!redialState_.outcome) {
        return Redial::Running;
    }
    return static_cast<Redial>(static_cast<int>(*redialState_.outcome) + 1);
}

// Tones.

void CallViewModel::announceTone(const core::CallInfo& info) {
    const Tone wanted = toneOf(core::continuousTone(calls_));
    if (wanted != continuousTone_) {
        continuousTone_ = wanted;
        Q_EMIT toneWanted(wanted);
    }
    // A continuous tone wins over the short ones.
    if (wanted != Tone::None) {
        return;
    }
    if (core::endingIsAudible(info)) {
        Q_EMIT toneWanted(Tone::Disconnect);
    } else if (core::failureIsAudible(info)) {
        Q_EMIT toneWanted(Tone::Engaged);
    } else if (core::answerIsAudible(info) && answerToneGiven_.insert(info.id).second) {
        Q_EMIT toneWanted(Tone::AutoAnswered);
    }
}

// Recording.

void CallViewModel::setRecordingStates(std::vector<core::RecordingController::State> states) {
    if (states.size() == recordingStates_.size() &&
        std::equal(states.begin(), states.end(), recordingStates_.begin(), sameShown)) {
        return;
    }
    recordingStates_ = std::move(states);
    std::erase_if(recordingQuestions_,
                  [&](const QString& callId) { return recordingCovers(callId.toStdString()); });
    Q_EMIT recordingChanged();
    announceCallChanged();
}

void CallViewModel::setRecordingActions(StartAction start, PauseAction pause) {
    startAction_ = std::move(start);
    pauseAction_ = std::move(pause);
    Q_EMIT recordingChanged();
}

bool CallViewModel::recordingCovers(const std::string& callId) const {
    return std::any_of(recordingStates_.begin(), recordingStates_.end(),
                       [&](const core::RecordingController::State& session) {
                           return session.recording && std::find(session.calls.begin(), session.calls.end(),
                                                                 callId) != session.calls.end();
                       });
}

std::optional<core::RecordingController::State> CallViewModel::recordingOfTheCard() const {
    const core::CallInfo* front = foreground();
    if (front == nullptr) {
        return std::nullopt;
    }
    std::optional<core::RecordingController::State> found;
    for (const core::RecordingController::State& session : recordingStates_) {
        if (!session.recording ||
            std::find(session.calls.begin(), session.calls.end(), front->id) == session.calls.end()) {
            continue;
        }
        if (session.conference) {
            return session;
        }
        if (!found) {
            found = session;
        }
    }
    return found;
}

void CallViewModel::askAboutRecording(const QString& callId) {
    if (callId.isEmpty() ||
        std::find(recordingQuestions_.begin(), recordingQuestions_.end(), callId) != recordingQuestions_.end() ||
        recordingCovers(callId.toStdString())) {
        return;
    }
    recordingQuestions_.push_back(callId);
    Q_EMIT recordingChanged();
}

void CallViewModel::forgetTheQuestion(const QString& callId) {
    const auto asked = std::find(recordingQuestions_.begin(), recordingQuestions_.end(), callId);
    if (asked == recordingQuestions_.end()) {
        return;
    }
    recordingQuestions_.erase(asked);
    Q_EMIT recordingChanged();
}

void CallViewModel::answerRecording(bool yes) {
    const core::CallInfo* front = foreground();
    if (front == nullptr) {
        return;
    }
    const QString callId = QString::fromStdString(front->id);
    const auto asked = std::find(recordingQuestions_.begin(), recordingQuestions_.end(), callId);
    if (asked == recordingQuestions_.end()) {
        return;
    }
    recordingQuestions_.erase(asked);
    Q_EMIT recordingChanged();
    if (yes && startAction_) {
        startAction_(callId);
    }
}

void CallViewModel::toggleRecording() {
    const core::CallInfo* front = foreground();
    if (front == nullptr) {
        return;
    }
    const QString callId = QString::fromStdString(front->id);
    if (const auto session = recordingOfTheCard()) {
        if (pauseAction_) {
            pauseAction_(callId, !session->paused);
        }
    } else if (startAction_) {
        startAction_(callId);
    }
}

void CallViewModel::refuseRecording(const QString& callId, core::EncoderStatus status, qint64 bytesLeft,
                                    int floorMegabytes) {
    const core::CallInfo* front = foreground();
    if (front == nullptr || QString::fromStdString(front->id) != callId) {
        return;
    }
    if (status == core::EncoderStatus::noRoom) {
        Q_EMIT recordingRefused(Refusal::NoRoom, bytesLeft, floorMegabytes);
    } else {
        Q_EMIT recordingRefused(Refusal::Unknown, 0, 0);
    }
}

void CallViewModel::recordingCutShort(const QStringList& callIds) {
    const core::CallInfo* front = foreground();
    if (front == nullptr || !callIds.contains(QString::fromStdString(front->id))) {
        return;
    }
    Q_EMIT recordingRefused(Refusal::CutShort, 0, 0);
}

bool CallViewModel::recording() const {
    return recordingOfTheCard().has_value();
}

int CallViewModel::recordingCount() const {
    return static_cast<int>(
        std::count_if(recordingStates_.begin(), recordingStates_.end(),
                      [](const core::RecordingController::State& session) { return session.recording; }));
}

bool CallViewModel::recordingPaused() const {
    const auto session = recordingOfTheCard();
    return session && session->paused;
}

bool CallViewModel::recordingKeeping() const {
    const auto session = recordingOfTheCard();
    return session && session->keeping;
}

bool CallViewModel::recordingShown() const {
    return recording();
}

bool CallViewModel::askingToRecord() const {
    const core::CallInfo* front = foreground();
    return front != nullptr && std::find(recordingQuestions_.begin(), recordingQuestions_.end(),
                                         QString::fromStdString(front->id)) != recordingQuestions_.end();
}

bool CallViewModel::canRecord() const {
    const core::CallInfo* front = foreground();
    return startAction_ && front != nullptr && front->state == core::CallState::active;
}

bool CallViewModel::canStartRecording() const {
    const core::CallInfo* front = foreground();
    return front != nullptr && (!front->held || recordingCovers(front->id));
}

}  // namespace tovalin::ui
