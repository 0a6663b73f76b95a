// The call view model's actions: each checks the view model's own copy on the GUI thread and posts
// one task that carries the ids and texts it acts on, so that what runs on the engine loop acts on
// the call that was meant when the person asked, whatever is in front by then.
#include <algorithm>
#include <utility>

#include <QVariantMap>

#include "tovalin/core/foundation/text.h"
#include "tovalin/core/telephony/sip_address.h"
#include "viewmodels/call_terms.h"
#include "viewmodels/call_view_model.h"

namespace tovalin::ui {
namespace {

QVariantMap targetEntry(const core::CallInfo& call) {
    QVariantMap entry;
    entry.insert("callId", QString::fromStdString(call.id));
    entry.insert("who", QString::fromStdString(core::controlsWrittenOut(call.remoteLabel())));
    entry.insert("number", QString::fromStdString(core::controlsWrittenOut(call.remoteDetail())));
    return entry;
}

}  // namespace

void CallViewModel::postToCalls(std::function<void(core::CallController&)> work) {
    // The task holds the controller, not the view model: nothing of the GUI thread's state is read
    // on the engine loop.
    post_([controller = &controller_, work = std::move(work)] { work(*controller); });
}

bool CallViewModel::dialAccountUsable() const {
    if (dialAccount_.id.empty() || !dialAccount_.enabled) {
        return false;
    }
    return std::any_of(lines_.begin(), lines_.end(), [&](const core::AccountConfig& line) {
        return line.id == dialAccount_.id && line.enabled;
    });
}

bool CallViewModel::canDial() const {
    return dialAccountUsable() && !core::dialTarget(dialText_.toStdString(), dialAccount_).empty();
}

void CallViewModel::dial() {
    if (!canDial()) {
        return;
    }
    std::string target = core::dialTarget(dialText_.toStdString(), dialAccount_);
    std::string typed = dialText_.toStdString();
    if (!dialText_.isNull()) {
        dialText_ = QString();
    }
    Q_EMIT dialTextChanged();
    postToCalls([account = dialAccount_.id, target = std::move(target), typed = std::move(typed)](
                    core::CallController& calls) { calls.place(account, target, typed, 0, {}, {}); });
}

void CallViewModel::answer() {
    if (const core::CallInfo* first = offered()) {
        postToCalls([id = first->id](core::CallController& calls) { calls.answer(id, core::AnswerMode::holdOthers); });
    }
}

void CallViewModel::answerEndingOthers() {
    if (const core::CallInfo* first = offered()) {
        postToCalls([id = first->id](core::CallController& calls) { calls.answer(id, core::AnswerMode::endOthers); });
    }
}

void CallViewModel::answerCall(const QString& callId) {
    const core::CallInfo* call = listed(callId.toStdString());
    if (call == nullptr || call->state != core::CallState::ringingIn || call->answering) {
        return;
    }
    postToCalls([id = call->id](core::CallController& calls) { calls.answer(id, core::AnswerMode::holdOthers); });
}

void CallViewModel::reject() {
    if (const core::CallInfo* first = offered()) {
        postToCalls([id = first->id](core::CallController& calls) { calls.reject(id); });
    }
}

void CallViewModel::hangUp() {
    if (const core::CallInfo* front = foreground()) {
        postToCalls([id = front->id](core::CallController& calls) { calls.hangUp(id); });
    }
}

void CallViewModel::toggleMute() {
    const core::CallInfo* front = foreground();
    if (front == nullptr || front->state != core::CallState::active) {
        return;
    }
    postToCalls([id = front->id, mute = !front->muted](core::CallController& calls) { calls.setMuted(id, mute); });
}

void CallViewModel::toggleHold() {
    if (const core::CallInfo* front = foreground()) {
        toggleHoldCall(QString::fromStdString(front->id));
    }
}

void CallViewModel::toggleHoldCall(const QString& callId) {
    const core::CallInfo* call = listed(callId.toStdString());
    if (call == nullptr || call->state != core::CallState::active) {
        return;
    }
    postToCalls([id = call->id, held = call->held](core::CallController& calls) {
        if (held) {
            calls.activate(id);
        } else {
            calls.hold(id);
        }
    });
}

void CallViewModel::sendDtmf(const QString& digit) {
    const core::CallInfo* front = foreground();
    if (front == nullptr || digit.isEmpty()) {
        return;
    }
    const char16_t unit = digit.at(0).unicode();
    const char key = unit < 256 ? static_cast<char>(unit) : '\0';
    postToCalls([id = front->id, key](core::CallController& calls) { calls.sendDtmf(id, key); });
    // While a ring or ringback plays, the key's own sound would only garble it.
    if (continuousTone_ == Tone::None) {
        Q_EMIT dtmfPressed(QString(QChar(static_cast<char16_t>(static_cast<unsigned char>(key)))));
    }
}

void CallViewModel::merge() {
    std::vector<std::string> ids;
    for (const core::CallInfo& call : core::conferenceCandidates(calls_)) {
        ids.push_back(call.id);
    }
    postToCalls([ids = std::move(ids)](core::CallController& calls) { calls.merge(ids); });
}

void CallViewModel::split() {
    const core::CallInfo* front = foreground();
    if (front == nullptr || !front->inConference) {
        return;
    }
    postToCalls([id = front->id](core::CallController& calls) { calls.split(id); });
}

void CallViewModel::rejectCall(const QString& callId) {
    postToCalls([id = callId.toStdString()](core::CallController& calls) { calls.reject(id); });
}

void CallViewModel::hangUpCall(const QString& callId) {
    postToCalls([id = callId.toStdString()](core::CallController& calls) { calls.hangUp(id); });
}

void CallViewModel::hangUpConference() {
    const core::CallInfo* front = foreground();
    if (front == nullptr || front->state != core::CallState::active || !front->inConference) {
        return;
    }
    postToCalls([](core::CallController& calls) { calls.endConference(); });
}

void CallViewModel::beginTransfer() {
    if (const core::CallInfo* front = foreground()) {
        beginTransferOf(QString::fromStdString(front->id));
    }
}

void CallViewModel::cancelTransfer() {
    if (const core::CallInfo* front = foreground()) {
        cancelTransferOf(QString::fromStdString(front->id));
    }
}

void CallViewModel::transferNow(const QString& target) {
    if (const core::CallInfo* front = foreground()) {
        transferNowOf(QString::fromStdString(front->id), target);
    }
}

void CallViewModel::askFirst(const QString& target) {
    const core::CallInfo* front = foreground();
    askFirstAbout(front != nullptr ? QString::fromStdString(front->id) : QString(), target);
}

void CallViewModel::transferToCall(const QString& callId) {
    if (const core::CallInfo* front = foreground()) {
        transferToCallOf(QString::fromStdString(front->id), callId);
    }
}

void CallViewModel::beginTransferOf(const QString& callId) {
    if (const core::CallInfo* call = listed(callId.toStdString())) {
        postToCalls([id = call->id](core::CallController& calls) { calls.beginTransfer(id); });
    }
}

void CallViewModel::cancelTransferOf(const QString& callId) {
    if (const core::CallInfo* call = listed(callId.toStdString())) {
        postToCalls([id = call->id](core::CallController& calls) { calls.cancelTransfer(id); });
    }
}

void CallViewModel::transferNowOf(const QString& callId, const QString& target) {
    const core::CallInfo* call = listed(callId.toStdString());
    const std::string typed = target.trimmed().toStdString();
    if (call == nullptr || typed.empty()) {
        return;
    }
    std::string address = core::dialTarget(typed, lineOf(*call));
    postToCalls([id = call->id, address = std::move(address)](core::CallController& calls) {
        calls.transferBlind(id, address);
    });
}

void CallViewModel::askFirstAbout(const QString& callId, const QString& target) {
    std::string typed = target.trimmed().toStdString();
    if (typed.empty()) {
        return;
    }
    const core::CallInfo* call = listed(callId.toStdString());
    const core::AccountConfig line = call != nullptr ? lineOf(*call) : dialAccount_;
    std::string address = core::dialTarget(typed, line);
    // The consultation carries the seance of the call it is about.
    std::string seance = call != nullptr ? call->seanceId : std::string();
    postToCalls([account = line.id, address = std::move(address), typed = std::move(typed),
                 seance = std::move(seance)](core::CallController& calls) {
        calls.place(account, address, typed, 0, {}, seance);
    });
}

void CallViewModel::transferToCallOf(const QString& callId, const QString& otherCallId) {
    const core::CallInfo* call = listed(callId.toStdString());
    if (call == nullptr || otherCallId.isEmpty()) {
        return;
    }
    postToCalls([id = call->id, other = otherCallId.toStdString()](core::CallController& calls) {
        calls.transferAttended(id, other);
    });
}

void CallViewModel::toggleDoNotDisturb() {
    // The controller's flag and the backend's refusal belong to the engine loop: both change there.
    doNotDisturb_ = !doNotDisturb_;
    postToCalls([on = doNotDisturb_](core::CallController& calls) { calls.setDoNotDisturb(on); });
    Q_EMIT doNotDisturbChanged();
}

void CallViewModel::offerLastDialled() {
    const QString last = lastDialled();
    if (last.isEmpty() || !dialText_.isEmpty()) {
        return;
    }
    dialText_ = last;
    Q_EMIT dialTextChanged();
}

QString CallViewModel::dialable(const QString& typed) const {
    return QString::fromStdString(core::dialable(typed.toStdString()));
}

QString CallViewModel::linkTarget(const QString& link) const {
    // Longer than the longest address a field shows whole: a link like that is not a number
    // somebody meant to ring, and a cut one would ring somebody else.
    constexpr qsizetype longest = 128;
    const QString target = dialable(link);
    return target.size() <= longest ? target : QString();
}

QString CallViewModel::dialText() const {
    return dialText_;
}

void CallViewModel::setDialText(const QString& text) {
    if (text == dialText_) {
        return;
    }
    dialText_ = text;
    Q_EMIT dialTextChanged();
}

bool CallViewModel::doNotDisturb() const {
    return doNotDisturb_;
}

QString CallViewModel::lastDialled() const {
    return QString::fromStdString(controller_.lastDialled());
}

void CallViewModel::noticeTheLastNumber() {
    const QString last = lastDialled();
    if (last != lastDialledSeen_) {
        lastDialledSeen_ = last;
        Q_EMIT lastDialledChanged();
    }
}

bool CallViewModel::canSendDtmf() const {
    const core::CallInfo* front = foreground();
    return front != nullptr && front->state == core::CallState::active && !front->held && !front->remoteHeld &&
           !front->inConference;
}

CallViewModel::Transfer CallViewModel::transfer() const {
    const core::CallInfo* front = foreground();
    if (front == nullptr || quietTransfers_.contains(front->id)) {
        return Transfer::NoTransfer;
    }
    return transferOf(front->transfer.state);
}

QString CallViewModel::transferTarget() const {
    const core::CallInfo* front = foreground();
    return front != nullptr ? QString::fromStdString(core::sipUserPart(front->transfer.target)) : QString();
}

int CallViewModel::transferStatus() const {
    const core::CallInfo* front = foreground();
    return front != nullptr ? front->transfer.code : 0;
}

bool CallViewModel::transferUnanswered() const {
    const core::CallInfo* front = foreground();
    return front != nullptr && front->transfer.state == core::TransferState::failed && front->transfer.code == 0;
}

bool CallViewModel::canTakeBackTransfer() const {
    const core::CallInfo* front = foreground();
    return front != nullptr && front->state == core::CallState::active && !front->transfer.remoteInitiated &&
           front->transfer.partner.empty() &&
           (front->transfer.state == core::TransferState::requested ||
            front->transfer.state == core::TransferState::ringing);
}

bool CallViewModel::transferable(const core::CallInfo* call) {
    return call != nullptr && call->state == core::CallState::active &&
           call->transfer.state != core::TransferState::requested &&
           call->transfer.state != core::TransferState::ringing && !call->inConference;
}

bool CallViewModel::canTransfer() const {
    return transferable(foreground());
}

bool CallViewModel::canTransferCall(const QString& callId) const {
    return transferable(listed(callId.toStdString()));
}

bool CallViewModel::transferMovedOn(const QString& callId) const {
    if (!canTransferCall(callId)) {
        return true;
    }
    const core::CallInfo* front = foreground();
    return front != nullptr && front->id != callId.toStdString() && front->state == core::CallState::active;
}

QVariantList CallViewModel::transferTargets() const {
    const core::CallInfo* front = foreground();
    return front != nullptr ? transferTargetsOf(QString::fromStdString(front->id)) : QVariantList();
}

QVariantList CallViewModel::transferTargetsOf(const QString& callId) const {
    QVariantList entries;
    if (listed(callId.toStdString()) == nullptr) {
        return entries;
    }
    for (const core::CallInfo& call : core::transferCandidates(calls_, callId.toStdString())) {
        entries.append(targetEntry(call));
    }
    return entries;
}

QString CallViewModel::referredBy() const {
    const core::CallInfo* front = foreground();
    if (front == nullptr || !front->transfer.remoteInitiated ||
        !core::somebodyElseTransferred(front->transfer.referredBy, lineOf(*front))) {
        return {};
    }
    // The referrer is named while the call rings and for a moment after it is answered.
    if (const auto explanation = explanations_.find(front->id);
        explanation != explanations_.end() && now() - explanation->second.since >= kLinger) {
        return {};
    }
    return QString::fromStdString(core::sipUserPart(front->transfer.referredBy));
}

bool CallViewModel::inConference() const {
    const core::CallInfo* front = foreground();
    return front != nullptr && front->state == core::CallState::active && front->inConference;
}

QVariantList CallViewModel::conferenceList() const {
    QVariantList entries;
    for (const core::CallInfo& call : calls_) {
        if (call.state != core::CallState::active || !call.inConference) {
            continue;
        }
        QVariantMap entry = targetEntry(call);
        entry.insert("connectedAtMs", call.answeredAt ? steadyMs(*call.answeredAt) : qlonglong{0});
        entry.insert("heldByThem", call.remoteHeld);
        entries.append(entry);
    }
    return entries;
}

bool CallViewModel::canMerge() const {
    return !core::conferenceCandidates(calls_).empty();
}

QString CallViewModel::mergePartner() const {
    const std::vector<core::CallInfo> candidates = core::conferenceCandidates(calls_);
    const core::CallInfo* front = foreground();
    if (candidates.size() != 2 || front == nullptr) {
        return {};
    }
    if (candidates[0].id == front->id) {
        return QString::fromStdString(core::controlsWrittenOut(candidates[1].remoteLabel()));
    }
    if (candidates[1].id == front->id) {
        return QString::fromStdString(core::controlsWrittenOut(candidates[0].remoteLabel()));
    }
    return {};
}

}  // namespace tovalin::ui
