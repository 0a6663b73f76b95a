#include "viewmodels/call_view_model.h"

#include <algorithm>
#include <utility>

#include <QVariantMap>

#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/text.h"
#include "viewmodels/call_terms.h"

namespace tovalin::ui {

CallViewModel::CallViewModel(core::CallController& controller, core::RedialController& redial, Post post,
                             Clock clock, QObject* parent)
    : QObject(parent),
      controller_(controller),
      redial_(redial),
      post_(std::move(post)),
      clock_(clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); })) {
    connect(this, &CallViewModel::callChanged, this, &CallViewModel::recordingChanged);
}

std::chrono::steady_clock::time_point CallViewModel::now() const {
    return clock_();
}

core::CallInfo* CallViewModel::listed(const std::string& callId) {
    const auto found = std::find_if(calls_.begin(), calls_.end(),
                                    [&](const core::CallInfo& call) { return call.id == callId; });
    return found == calls_.end() ? nullptr : &*found;
}

const core::CallInfo* CallViewModel::listed(const std::string& callId) const {
    const auto found = std::find_if(calls_.begin(), calls_.end(),
                                    [&](const core::CallInfo& call) { return call.id == callId; });
    return found == calls_.end() ? nullptr : &*found;
}

void CallViewModel::apply(const core::CallInfo& info) {
    noticeTheLastNumber();
    const bool wasRinging = ringing_;
    const bool known = listed(info.id) != nullptr;
    const bool hasEnded = info.state == core::CallState::ended;
    if (!known && hasEnded) {
        return;
    }

    if (!info.transfer.partner.empty() && info.transfer.remoteInitiated &&
        core::talkingToOurselves(info, lineOf(info).username)) {
        quietTransfers_.insert(info.transfer.partner);
    }

    if (hasEnded) {
        if (info.end.reason == core::CallEndReason::replaced || carriedOnHere(info)) {
            forget(info.id);
            ringing_ = aCallRingsHere();
            announceCallChanged();
            if (wasRinging && !ringing_) {
                Q_EMIT ringingStopped();
            }
            return;
        }
        forgetTheQuestion(QString::fromStdString(info.id));
        if (selected_ == info.id) {
            selected_.clear();
        }
    }

    reportedNames_[info.id] = info.remoteName;
    core::CallInfo snapshot = core::asKnown(info, book_);
    if (core::CallInfo* existing = listed(info.id)) {
        *existing = std::move(snapshot);
    } else {
        calls_.push_back(std::move(snapshot));
    }

    const auto moment = now();
    if (hasEnded) {
        endedAt_[info.id] = moment;
        // Both legs of an attended transfer leave together.
        if (!info.transfer.partner.empty()) {
            if (const auto partner = endedAt_.find(info.transfer.partner); partner != endedAt_.end()) {
                partner->second = moment;
            }
        }
    } else if (info.state == core::CallState::active && !info.transfer.referredBy.empty() &&
               !explanations_.contains(info.id)) {
        explanations_[info.id] = Explanation{moment, false};
    }

    ringing_ = aCallRingsHere();
    announceCallChanged();
    if (!wasRinging && ringing_) {
        core::Logger::instance().log(core::LogLevel::debug, "ui", "the phone started ringing: " + info.id);
        Q_EMIT ringingStarted();
    } else if (wasRinging && !ringing_) {
        Q_EMIT ringingStopped();
    }
    announceTone(info);
}

bool CallViewModel::aCallRingsHere() const {
    const core::CallInfo* first = offered();
    return first != nullptr && core::ringsHere(*first);
}

void CallViewModel::announceCallChanged() {
    Q_EMIT callChanged();
    const bool shown = foreground() != nullptr;
    if (shown != hasCallShown_) {
        hasCallShown_ = shown;
        Q_EMIT hasCallChanged();
    }
}

void CallViewModel::setLines(std::vector<core::AccountConfig> lines) {
    lines_ = std::move(lines);
    // A dial account that was removed or switched off is not dialled from any more.
    if (!dialAccount_.id.empty() && !dialAccountUsable()) {
        dialAccount_ = core::AccountConfig{};
        Q_EMIT dialTextChanged();
    }
    announceCallChanged();
}

void CallViewModel::setAccount(const core::AccountConfig& account) {
    dialAccount_ = account;
    Q_EMIT dialTextChanged();
}

void CallViewModel::setContacts(std::vector<core::Contact> contacts) {
    book_.reset(std::move(contacts));
    for (core::CallInfo& call : calls_) {
        if (const auto reported = reportedNames_.find(call.id); reported != reportedNames_.end()) {
            call.remoteName = reported->second;
        }
        call = core::asKnown(std::move(call), book_);
    }
    announceCallChanged();
}

void CallViewModel::select(const QString& callId) {
    std::string id = callId.toStdString();
    if (id == selected_) {
        return;
    }
    selected_ = std::move(id);
    announceCallChanged();
}

void CallViewModel::tick() {
    const bool expired = expireEnded();
    const bool explained = expireExplanations();
    if (expired || explained) {
        announceCallChanged();
    }
    if (seen_) {
        Q_EMIT nowMsChanged();
    }
}

void CallViewModel::watchWindow(bool seen) {
    if (seen == seen_) {
        return;
    }
    seen_ = seen;
    if (seen_) {
        Q_EMIT nowMsChanged();
    }
}

bool CallViewModel::expireEnded() {
    if (endedAt_.empty()) {
        return false;
    }
    const auto moment = now();
    std::vector<std::string> leaving;
    for (const auto& [id, at] : endedAt_) {
        if (moment - at < endedShownFor_) {
            continue;
        }
        // The card keeps the last attempt of a running redial between its attempts.
        if (redialState_.active && id == redialState_.lastCall) {
            continue;
        }
        leaving.push_back(id);
    }
    bool changed = false;
    for (const std::string& id : leaving) {
        changed = changed || listed(id) != nullptr;
        endedAt_.erase(id);
        forget(id);
    }
    return changed;
}

bool CallViewModel::expireExplanations() {
    const auto moment = now();
    bool changed = false;
    for (auto entry = explanations_.begin(); entry != explanations_.end();) {
        if (listed(entry->first) == nullptr) {
            entry = explanations_.erase(entry);
            continue;
        }
        if (!entry->second.expired && moment - entry->second.since >= kLinger) {
            entry->second.expired = true;
            changed = true;
        }
        ++entry;
    }
    return changed;
}

bool CallViewModel::handedOverAndGone(const core::CallInfo& call) const {
    const bool asked = call.transfer.remoteInitiated;
    const bool ours = core::talkingToOurselves(call, lineOf(call).username);
    const core::TransferState transfer = call.transfer.state;
    if (ours && asked) {
        return transfer == core::TransferState::requested || transfer == core::TransferState::ringing;
    }
    if (asked || !call.transfer.partner.empty()) {
        return false;
    }
    // A blind transfer made here is gone only once the far end confirms it: until then the call is
    // still up, and the card is where it is hung up or taken back.
    return transfer == core::TransferState::succeeded;
}

core::AccountConfig CallViewModel::lineOf(const core::CallInfo& call) const {
    for (const core::AccountConfig& line : lines_) {
        if (line.id == call.accountId) {
            return line;
        }
    }
    return dialAccount_;
}

bool CallViewModel::carriedOnHere(const core::CallInfo& call) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const core::CallInfo& other) {
        return other.id != call.id && other.transfer.newLeg && other.transfer.partner == call.id &&
               other.state != core::CallState::ended;
    });
}

void CallViewModel::forget(const std::string& callId) {
    quietTransfers_.erase(callId);
    if (selected_ == callId) {
        selected_.clear();
    }
    std::erase_if(calls_, [&](const core::CallInfo& call) { return call.id == callId; });
    endedAt_.erase(callId);
    explanations_.erase(callId);
    reportedNames_.erase(callId);
    answerToneGiven_.erase(callId);
}

const core::CallInfo* CallViewModel::offered() const {
    // A call answered here and waiting for the caller's confirmation is offered no more.
    for (const core::CallInfo& call : calls_) {
        if (call.state == core::CallState::ringingIn && !call.answering) {
            return &call;
        }
    }
    return nullptr;
}

const core::CallInfo* CallViewModel::foreground() const {
    const auto shown = [&](const core::CallInfo& call) { return !handedOverAndGone(call); };
    const auto settingUp = [](const core::CallInfo& call) {
        return call.state != core::CallState::active && call.state != core::CallState::ended;
    };
    const auto notEnded = [](const core::CallInfo& call) { return call.state != core::CallState::ended; };
    const auto firstWhere = [&](const auto& holds) -> const core::CallInfo* {
        for (const core::CallInfo& call : calls_) {
            if (shown(call) && holds(call)) {
                return &call;
            }
        }
        return nullptr;
    };
    const auto lastInFrontIf = [&](const auto& holds) -> const core::CallInfo* {
        if (lastInFront_.empty()) {
            return nullptr;
        }
        const core::CallInfo* call = listed(lastInFront_);
        return call != nullptr && shown(*call) && holds(*call) ? call : nullptr;
    };

    const core::CallInfo* front = nullptr;
    if (!selected_.empty()) {
        const core::CallInfo* chosen = listed(selected_);
        front = chosen != nullptr && shown(*chosen) ? chosen : nullptr;
    }
    if (front == nullptr) {
        front = firstWhere([](const core::CallInfo& call) {
            return call.state == core::CallState::active && !call.held;
        });
    }
    if (front == nullptr) {
        front = lastInFrontIf(settingUp);
    }
    if (front == nullptr) {
        front = firstWhere(settingUp);
    }
    if (front == nullptr) {
        front = lastInFrontIf(notEnded);
    }
    if (front == nullptr) {
        front = firstWhere(notEnded);
    }
    if (front == nullptr) {
        // Once every call has ended, the one that ended last stays until it expires; on equal
        // moments the later one in the list.
        std::optional<std::chrono::steady_clock::time_point> latest;
        for (const core::CallInfo& call : calls_) {
            const auto at = endedAt_.find(call.id);
            if (at == endedAt_.end() || !shown(call)) {
                continue;
            }
            if (!latest || at->second >= *latest) {
                latest = at->second;
                front = &call;
            }
        }
    }
    lastInFront_ = front != nullptr ? front->id : std::string();
    return front;
}

bool CallViewModel::busy() const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const core::CallInfo& call) {
        return call.state != core::CallState::ended && !handedOverAndGone(call);
    });
}

bool CallViewModel::hasCall() const {
    return foreground() != nullptr;
}

bool CallViewModel::ended() const {
    const core::CallInfo* front = foreground();
    return front != nullptr && front->state == core::CallState::ended;
}

CallViewModel::Ending CallViewModel::ending() const {
    const core::CallInfo* front = foreground();
    return front != nullptr ? endingOf(*front) : Ending::None;
}

CallViewModel::State CallViewModel::state() const {
    const core::CallInfo* front = foreground();
    return front != nullptr ? stateOf(front->state) : State::Idle;
}

CallViewModel::Direction CallViewModel::direction() const {
    const core::CallInfo* front = foreground();
    return front != nullptr && front->direction == core::CallDirection::incoming ? Direction::Incoming
                                                                                 : Direction::Outgoing;
}

QString CallViewModel::remoteLabel() const {
    const core::CallInfo* front = foreground();
    return front != nullptr ? QString::fromStdString(core::controlsWrittenOut(front->remoteLabel()))
                            : QString();
}

QString CallViewModel::currentCallId() const {
    const core::CallInfo* front = foreground();
    return front != nullptr ? QString::fromStdString(front->id) : QString();
}

QString CallViewModel::accountId() const {
    const core::CallInfo* front = foreground();
    return front != nullptr ? QString::fromStdString(front->accountId) : QString();
}

QString CallViewModel::remoteDetail() const {
    const core::CallInfo* front = foreground();
    return front != nullptr ? QString::fromStdString(core::controlsWrittenOut(front->remoteDetail()))
                            : QString();
}

bool CallViewModel::muted() const {
    const core::CallInfo* front = foreground();
    return front != nullptr && front->muted;
}

bool CallViewModel::incoming() const {
    const core::CallInfo* front = foreground();
    return front != nullptr && front->state == core::CallState::ringingIn;
}

bool CallViewModel::answering() const {
    const core::CallInfo* front = foreground();
    return front != nullptr && front->state == core::CallState::ringingIn && front->answering;
}

bool CallViewModel::talking() const {
    const core::CallInfo* front = foreground();
    return front != nullptr && front->state == core::CallState::active;
}

bool CallViewModel::held() const {
    const core::CallInfo* front = foreground();
    return front != nullptr && front->held;
}

bool CallViewModel::heldByThem() const {
    const core::CallInfo* front = foreground();
    return front != nullptr && front->remoteHeld;
}

bool CallViewModel::offeringWhileBusy() const {
    const core::CallInfo* first = offered();
    if (first == nullptr) {
        return false;
    }
    return std::any_of(calls_.begin(), calls_.end(), [&](const core::CallInfo& call) {
        return call.id != first->id && call.state == core::CallState::active;
    });
}

QString CallViewModel::offeredCallId() const {
    const core::CallInfo* first = offered();
    return first != nullptr ? QString::fromStdString(first->id) : QString();
}

QString CallViewModel::offeredLabel() const {
    const core::CallInfo* first = offered();
    return first != nullptr ? QString::fromStdString(core::controlsWrittenOut(first->remoteLabel()))
                            : QString();
}

QString CallViewModel::offeredDetail() const {
    const core::CallInfo* first = offered();
    return first != nullptr ? QString::fromStdString(core::controlsWrittenOut(first->remoteDetail()))
                            : QString();
}

QString CallViewModel::offeredAccountId() const {
    const core::CallInfo* first = offered();
    return first != nullptr ? QString::fromStdString(first->accountId) : QString();
}

qlonglong CallViewModel::endedAtMsOf(const std::string& callId) const {
    const auto at = endedAt_.find(callId);
    return at != endedAt_.end() ? steadyMs(at->second) : 0;
}

QVariantMap CallViewModel::rowOf(const core::CallInfo& call, const core::CallInfo* front) const {
    QVariantMap row;
    row.insert("callId", QString::fromStdString(call.id));
    row.insert("accountId", QString::fromStdString(call.accountId));
    row.insert("who", QString::fromStdString(core::controlsWrittenOut(call.remoteLabel())));
    row.insert("number", QString::fromStdString(core::controlsWrittenOut(call.remoteDetail())));
    row.insert("state", QVariant::fromValue(stateOf(call.state)));
    row.insert("ending", QVariant::fromValue(endingOf(call)));
    row.insert("held", call.held);
    row.insert("heldByThem", call.remoteHeld);
    row.insert("current", front != nullptr && front->id == call.id);
    row.insert("live", call.state == core::CallState::active && !call.held);
    row.insert("answering", call.state == core::CallState::ringingIn && call.answering);
    row.insert("inConference", call.inConference);
    row.insert("recording", recordingCovers(call.id));
    row.insert("connectedAtMs", call.answeredAt ? steadyMs(*call.answeredAt) : qlonglong{0});
    row.insert("endedAtMs", endedAtMsOf(call.id));
    return row;
}

QVariantList CallViewModel::callList() const {
    const core::CallInfo* front = foreground();
    QVariantList rows;
    for (const core::CallInfo& call : calls_) {
        if (!handedOverAndGone(call)) {
            rows.append(rowOf(call, front));
        }
    }
    return rows;
}

bool CallViewModel::moreThanTheCard() const {
    const core::CallInfo* front = foreground();
    if (front == nullptr) {
        return false;
    }
    const bool frontConferring = front->state == core::CallState::active && front->inConference;
    return std::any_of(calls_.begin(), calls_.end(), [&](const core::CallInfo& call) {
        if (call.id == front->id || handedOverAndGone(call) || call.state == core::CallState::ended) {
            return false;
        }
        const bool fellow = frontConferring && call.state == core::CallState::active && call.inConference;
        return !fellow;
    });
}

qlonglong CallViewModel::connectedAtMs() const {
    const core::CallInfo* front = foreground();
    return front != nullptr && front->answeredAt ? steadyMs(*front->answeredAt) : 0;
}

qlonglong CallViewModel::nowMs() const {
    return steadyMs(now());
}

qlonglong CallViewModel::startedAtMs() const {
    const core::CallInfo* front = foreground();
    return front != nullptr && front->createdAt ? steadyMs(*front->createdAt) : 0;
}

qlonglong CallViewModel::endedAtMs() const {
    const core::CallInfo* front = foreground();
    return front != nullptr ? endedAtMsOf(front->id) : 0;
}

}  // namespace tovalin::ui
