#pragma once

#include <vector>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "tovalin/core/telephony/call_info.h"
#include "viewmodels/accounts_view_model.h"

namespace tovalin::ui {

class CallViewModel;
class HistoryViewModel;

// What the notification area shows of the phone, reduced from the lines, the calls, the recordings
// under way and the unseen missed calls.
struct TrayPresentation {
    int status = 0;
    int lines = 0;
    int connected = 0;
    int failed = 0;
    bool ringing = false;
    bool inCall = false;
    int recordings = 0;
    bool missed = false;
    bool muted = false;
    bool held = false;
    QString callLabel;
    QString lineLabel;
    bool canAnswer = false;
    bool canReject = false;
    bool canHangUp = false;
    bool canMute = false;

    friend bool operator==(const TrayPresentation&, const TrayPresentation&) = default;
};

TrayPresentation trayPresentation(const std::vector<AccountsViewModel::Line>& lines,
                                  const std::vector<core::CallInfo>& calls, int recordings, bool missed);

// The tray icon's, tooltip's and hotkeys' one view of the phone; tells QML only when it changes.
class TrayViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the shell")
    Q_PROPERTY(Status status READ status NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(int lines READ lines NOTIFY changed)
    Q_PROPERTY(int connected READ connected NOTIFY changed)
    Q_PROPERTY(int failed READ failed NOTIFY changed)
    Q_PROPERTY(int recordings READ recordings NOTIFY changed)
    Q_PROPERTY(bool recording READ recording NOTIFY changed)
    Q_PROPERTY(bool ringing READ ringing NOTIFY changed)
    Q_PROPERTY(bool inCall READ inCall NOTIFY changed)
    Q_PROPERTY(bool muted READ muted NOTIFY changed)
    Q_PROPERTY(bool held READ held NOTIFY changed)
    Q_PROPERTY(bool canAnswer READ canAnswer NOTIFY changed)
    Q_PROPERTY(bool canReject READ canReject NOTIFY changed)
    Q_PROPERTY(bool canHangUp READ canHangUp NOTIFY changed)
    Q_PROPERTY(bool canMute READ canMute NOTIFY changed)
    Q_PROPERTY(QString callLabel READ callLabel NOTIFY changed)
    Q_PROPERTY(QString lineLabel READ lineLabel NOTIFY changed)

public:
    enum class Status { Offline, Degraded, Failing, Connected, Ringing };
    Q_ENUM(Status)

    // Without a history there are never unseen missed calls.
    TrayViewModel(AccountsViewModel& accounts, CallViewModel& calls, HistoryViewModel* history,
                  QObject* parent = nullptr);

    void refresh();

    Status status() const;
    QString icon() const;
    int lines() const { return shown_.lines; }
    int connected() const { return shown_.connected; }
    int failed() const { return shown_.failed; }
    int recordings() const { return shown_.recordings; }
    bool recording() const { return shown_.recordings > 0; }
    bool ringing() const { return shown_.ringing; }
    bool inCall() const { return shown_.inCall; }
    bool muted() const { return shown_.muted; }
    bool held() const { return shown_.held; }
    bool canAnswer() const { return shown_.canAnswer; }
    bool canReject() const { return shown_.canReject; }
    bool canHangUp() const { return shown_.canHangUp; }
    bool canMute() const { return shown_.canMute; }
    QString callLabel() const { return shown_.callLabel; }
    QString lineLabel() const { return shown_.lineLabel; }

Q_SIGNALS:
    void changed();

private:
    AccountsViewModel& accounts_;
    CallViewModel& calls_;
    HistoryViewModel* history_;
    TrayPresentation shown_;
};

}  // namespace tovalin::ui
