#include "viewmodels/tray_view_model.h"

#include "tovalin/core/foundation/text.h"
#include "viewmodels/call_view_model.h"
#include "viewmodels/history_view_model.h"

namespace tovalin::ui {
namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// The name with the number of another domain after it, so that a stranger's chosen name does not
// pass for one of the line's own; its controls written out.
std::string callLabelOf(const core::CallInfo& call) {
    std::string label = call.remoteLabel();
    if (const std::string detail = call.remoteDetail(); !call.remoteHost.empty() && !detail.empty()) {
        label += " (" + detail + ")";
    }
    return core::controlsWrittenOut(label);
}

bool heldEitherWay(const core::CallInfo& call) {
    return call.held || call.remoteHeld;
}

// The caller names itself: a tray tooltip or menu title longer than this is cut, never split inside a
// character.
constexpr qsizetype kLongestCallLabel = 64;

QString capped(QString label) {
    if (label.size() <= kLongestCallLabel) {
        return label;
    }
    qsizetype keep = kLongestCallLabel - 1;
    if (label.at(keep).isLowSurrogate()) {
        --keep;
    }
    label.truncate(keep);
    return label + QChar(0x2026);
}

}  // namespace

TrayPresentation trayPresentation(const std::vector<AccountsViewModel::Line>& lines,
                                  const std::vector<core::CallInfo>& calls, int recordings, bool missed) {
    TrayPresentation shown;
    shown.recordings = recordings;
    shown.missed = missed;
    for (const AccountsViewModel::Line& line : lines) {
        if (!line.enabled) {
            continue;
        }
        ++shown.lines;
        if (line.state == AccountsViewModel::State::Registered) {
            ++shown.connected;
        } else if (line.state == AccountsViewModel::State::Failed) {
            ++shown.failed;
            if (shown.lineLabel.isEmpty()) {
                shown.lineLabel = fromUtf8(line.label);
            }
        }
    }

    const core::CallInfo* ringing = nullptr;
    const core::CallInfo* presented = nullptr;
    const core::CallInfo* firstHeld = nullptr;
    const core::CallInfo* firstOutgoing = nullptr;
    // A call answered here and still connecting rings no more: it is hung up, not refused.
    for (const core::CallInfo& call : calls) {
        if (call.state == core::CallState::ringingIn && !call.answering) {
            ringing = &call;
            break;
        }
    }
    for (const core::CallInfo& call : calls) {
        if (call.state == core::CallState::active) {
            if (!heldEitherWay(call)) {
                presented = &call;
                break;
            }
            firstHeld = firstHeld != nullptr ? firstHeld : &call;
        } else if ((call.state == core::CallState::dialing || call.state == core::CallState::ringingOut ||
                    (call.state == core::CallState::ringingIn && call.answering)) &&
                   firstOutgoing == nullptr) {
            firstOutgoing = &call;
        }
    }
    const bool presentedAtOnce = presented != nullptr;
    if (presented == nullptr) {
        presented = firstHeld != nullptr ? firstHeld : firstOutgoing;
    }

    shown.ringing = ringing != nullptr;
    if (presented != nullptr) {
        shown.inCall = presented->state == core::CallState::active;
        shown.muted = presented->muted;
        shown.held = !presentedAtOnce && presented->held;
        shown.canHangUp = true;
        shown.canMute = shown.inCall;
    }
    shown.canAnswer = shown.ringing;
    shown.canReject = shown.ringing;
    if (const core::CallInfo* labelled = ringing != nullptr ? ringing : presented) {
        shown.callLabel = capped(fromUtf8(callLabelOf(*labelled)));
    }

    using Status = TrayViewModel::Status;
    Status status = Status::Degraded;
    if (shown.ringing) {
        status = Status::Ringing;
    } else if (shown.connected == 0) {
        status = shown.failed > 0 ? Status::Failing : Status::Offline;
    } else if (shown.connected == shown.lines) {
        status = Status::Connected;
    }
    shown.status = static_cast<int>(status);
    return shown;
}

TrayViewModel::TrayViewModel(AccountsViewModel& accounts, CallViewModel& calls, HistoryViewModel* history,
                             QObject* parent)
    : QObject(parent), accounts_(accounts), calls_(calls), history_(history) {
    connect(&accounts_, &AccountsViewModel::accountsChanged, this, &TrayViewModel::refresh);
    connect(&calls_, &CallViewModel::callChanged, this, &TrayViewModel::refresh);
    connect(&calls_, &CallViewModel::recordingChanged, this, &TrayViewModel::refresh);
    if (history_ != nullptr) {
        connect(history_, &HistoryViewModel::unseenChanged, this, &TrayViewModel::refresh);
    }
    refresh();
}

void TrayViewModel::refresh() {
    const TrayPresentation now =
        trayPresentation(accounts_.lines(), calls_.heldCalls(), calls_.recordingCount(),
                         history_ != nullptr && history_->unseenMissed());
    if (now == shown_) {
        return;
    }
    shown_ = now;
    Q_EMIT changed();
}

TrayViewModel::Status TrayViewModel::status() const {
    return shown_.status >= 1 && shown_.status <= 4 ? static_cast<Status>(shown_.status) : Status::Offline;
}

QString TrayViewModel::icon() const {
    static const char* const words[] = {"offline", "degraded", "failing", "connected", "ringing"};
    return QStringLiteral("qrc:/icons/tray-%1%2.svg")
        .arg(QLatin1String(words[static_cast<int>(status())]), shown_.missed ? QStringLiteral("-missed") : QString());
}

}  // namespace tovalin::ui
