#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "tovalin/core/recording/audio_encoder.h"
#include "tovalin/core/recording/recording_controller.h"
#include "tovalin/core/telephony/account_config.h"
#include "tovalin/core/telephony/call_controller.h"
#include "tovalin/core/telephony/call_info.h"
#include "tovalin/core/telephony/call_tones.h"
#include "tovalin/core/telephony/contact_book.h"
#include "tovalin/core/telephony/redial.h"

namespace tovalin::ui {

// The interface's view of the calls in progress, on the GUI thread. It keeps its own copy of every
// call as the core last reported it (handed to apply, queued from the engine loop), decides which
// call is in front, and reaches the controllers only through tasks handed to the post function,
// each carrying the id it acts on.
class CallViewModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(CallViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `calls`.")

    Q_PROPERTY(bool busy READ busy NOTIFY callChanged)
    Q_PROPERTY(bool hasCall READ hasCall NOTIFY hasCallChanged)
    Q_PROPERTY(bool ended READ ended NOTIFY callChanged)
    Q_PROPERTY(Ending ending READ ending NOTIFY callChanged)
    Q_PROPERTY(State state READ state NOTIFY callChanged)
    Q_PROPERTY(Direction direction READ direction NOTIFY callChanged)
    Q_PROPERTY(QString remoteLabel READ remoteLabel NOTIFY callChanged)
    Q_PROPERTY(QString currentCallId READ currentCallId NOTIFY callChanged)
    Q_PROPERTY(QString accountId READ accountId NOTIFY callChanged)
    Q_PROPERTY(QString remoteDetail READ remoteDetail NOTIFY callChanged)
    Q_PROPERTY(bool muted READ muted NOTIFY callChanged)
    Q_PROPERTY(bool incoming READ incoming NOTIFY callChanged)
    Q_PROPERTY(bool answering READ answering NOTIFY callChanged)
    Q_PROPERTY(bool talking READ talking NOTIFY callChanged)
    Q_PROPERTY(bool canSendDtmf READ canSendDtmf NOTIFY callChanged)
    Q_PROPERTY(Transfer transfer READ transfer NOTIFY callChanged)
    Q_PROPERTY(QString transferTarget READ transferTarget NOTIFY callChanged)
    Q_PROPERTY(int transferStatus READ transferStatus NOTIFY callChanged)
    Q_PROPERTY(bool transferUnanswered READ transferUnanswered NOTIFY callChanged)
    Q_PROPERTY(bool canTransfer READ canTransfer NOTIFY callChanged)
    Q_PROPERTY(bool canTakeBackTransfer READ canTakeBackTransfer NOTIFY callChanged)
    Q_PROPERTY(QVariantList transferTargets READ transferTargets NOTIFY callChanged)
    Q_PROPERTY(QString referredBy READ referredBy NOTIFY callChanged)
    Q_PROPERTY(bool inConference READ inConference NOTIFY callChanged)
    Q_PROPERTY(QVariantList conferenceList READ conferenceList NOTIFY callChanged)
    Q_PROPERTY(bool canMerge READ canMerge NOTIFY callChanged)
    Q_PROPERTY(QString mergePartner READ mergePartner NOTIFY callChanged)
    Q_PROPERTY(bool held READ held NOTIFY callChanged)
    Q_PROPERTY(bool heldByThem READ heldByThem NOTIFY callChanged)
    Q_PROPERTY(bool offeringWhileBusy READ offeringWhileBusy NOTIFY callChanged)
    Q_PROPERTY(QString offeredCallId READ offeredCallId NOTIFY callChanged)
    Q_PROPERTY(QString offeredLabel READ offeredLabel NOTIFY callChanged)
    Q_PROPERTY(QString offeredDetail READ offeredDetail NOTIFY callChanged)
    Q_PROPERTY(QString offeredAccountId READ offeredAccountId NOTIFY callChanged)
    Q_PROPERTY(QVariantList callList READ callList NOTIFY callChanged)
    Q_PROPERTY(bool moreThanTheCard READ moreThanTheCard NOTIFY callChanged)
    Q_PROPERTY(qlonglong connectedAtMs READ connectedAtMs NOTIFY callChanged)
    Q_PROPERTY(qlonglong nowMs READ nowMs NOTIFY nowMsChanged)
    Q_PROPERTY(qlonglong startedAtMs READ startedAtMs NOTIFY callChanged)
    Q_PROPERTY(bool redialling READ redialling NOTIFY redialChanged)
    Q_PROPERTY(QString redialNumber READ redialNumber NOTIFY redialChanged)
    Q_PROPERTY(int redialAttempts READ redialAttempts NOTIFY redialChanged)
    Q_PROPERTY(qlonglong redialNextAtMs READ redialNextAtMs NOTIFY redialChanged)
    Q_PROPERTY(qlonglong redialGiveUpAtMs READ redialGiveUpAtMs NOTIFY redialChanged)
    Q_PROPERTY(bool redialWaiting READ redialWaiting NOTIFY redialChanged)
    Q_PROPERTY(Redial redialEnded READ redialEnded NOTIFY redialChanged)
    Q_PROPERTY(bool canRedial READ canRedial NOTIFY callChanged)
    Q_PROPERTY(qlonglong endedAtMs READ endedAtMs NOTIFY callChanged)
    Q_PROPERTY(bool recording READ recording NOTIFY recordingChanged)
    Q_PROPERTY(bool recordingPaused READ recordingPaused NOTIFY recordingChanged)
    Q_PROPERTY(bool recordingKeeping READ recordingKeeping NOTIFY recordingChanged)
    Q_PROPERTY(bool recordingShown READ recordingShown NOTIFY recordingChanged)
    Q_PROPERTY(bool askingToRecord READ askingToRecord NOTIFY recordingChanged)
    Q_PROPERTY(bool canRecord READ canRecord NOTIFY recordingChanged)
    Q_PROPERTY(bool canStartRecording READ canStartRecording NOTIFY recordingChanged)
    Q_PROPERTY(bool doNotDisturb READ doNotDisturb NOTIFY doNotDisturbChanged)
    Q_PROPERTY(QString lastDialled READ lastDialled NOTIFY lastDialledChanged)
    Q_PROPERTY(QString dialText READ dialText WRITE setDialText NOTIFY dialTextChanged)
    Q_PROPERTY(bool canDial READ canDial NOTIFY dialTextChanged)

public:
    enum class State { Idle, Dialing, RingingOut, RingingIn, Active, Ended };
    Q_ENUM(State)
    enum class Direction { Outgoing, Incoming };
    Q_ENUM(Direction)
    enum class Ending {
        None,
        LocalHangup,
        RemoteHangup,
        Transferred,
        Busy,
        Declined,
        NoAnswer,
        Cancelled,
        Unavailable,
        NumberNotFound,
        NotAllowed,
        MediaMismatch,
        ServerError,
        Unreachable,
        NoAudioDevice,
        Failed,
        PickedUpElsewhere,
        NoNetwork,
    };
    Q_ENUM(Ending)
    enum class Transfer { NoTransfer, TransferRequested, TransferRinging, TransferSucceeded, TransferFailed };
    Q_ENUM(Transfer)
    enum class Tone { None, Ringtone, Ringback, Disconnect, AutoAnswered, Engaged };
    Q_ENUM(Tone)
    enum class Redial { Running, Answered, Stopped, Pointless, Exhausted };
    Q_ENUM(Redial)
    // CutShort: a recording of the card's call stopped when the disk filled up.
    enum class Refusal { NoRoom, Unknown, CutShort };
    Q_ENUM(Refusal)

    using Post = std::function<void(std::function<void()>)>;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using StartAction = std::function<void(const QString& callId)>;
    using PauseAction = std::function<void(const QString& callId, bool paused)>;

    // The post function runs a task on the engine loop and must not be empty; an empty clock reads
    // the steady clock. The view model must outlive every task it posted.
    CallViewModel(core::CallController& controller, core::RedialController& redial, Post post, Clock clock,
                  QObject* parent = nullptr);

    // One change of one call, as the controller reported it; GUI thread.
    void apply(const core::CallInfo& info);
    // The dial account; a switched-off one cannot be dialled from.
    void setAccount(const core::AccountConfig& account);
    void announceCallChanged();

    // Redial, recording and their reports, handed in by the shell on the GUI thread.
    void applyRedial(const core::RedialController::State& state);
    void setRecordingStates(std::vector<core::RecordingController::State> states);
    void setRecordingActions(StartAction start, PauseAction pause);
    void askAboutRecording(const QString& callId);
    // For a refusal for room: what the disk had free and the floor the settings keep free, for the sentence.
    void refuseRecording(const QString& callId, core::EncoderStatus status, qint64 bytesLeft = 0,
                         int floorMegabytes = 0);
    // A recording of these calls stopped early because its file took no more (a full disk).
    void recordingCutShort(const QStringList& callIds);

    // What the other parts of the view model and the shell use.
    const core::CallInfo* foreground() const;
    // Every call the phone holds, ended ones included, in the order they came.
    const std::vector<core::CallInfo>& heldCalls() const { return calls_; }
    bool handedOverAndGone(const core::CallInfo& call) const;
    core::AccountConfig lineOf(const core::CallInfo& call) const;
    bool carriedOnHere(const core::CallInfo& call) const;
    void forget(const std::string& callId);
    const core::CallInfo* offered() const;
    void noticeTheLastNumber();
    bool recordingCovers(const std::string& callId) const;
    std::optional<core::RecordingController::State> recordingOfTheCard() const;
    void forgetTheQuestion(const QString& callId);
    void announceTone(const core::CallInfo& info);

    bool busy() const;
    bool hasCall() const;
    bool ended() const;
    Ending ending() const;
    State state() const;
    Direction direction() const;
    QString remoteLabel() const;
    QString currentCallId() const;
    QString accountId() const;
    QString remoteDetail() const;
    bool muted() const;
    bool incoming() const;
    // The call in front was answered here and waits for the caller to confirm it.
    bool answering() const;
    bool talking() const;
    bool canSendDtmf() const;
    Transfer transfer() const;
    QString transferTarget() const;
    int transferStatus() const;
    bool transferUnanswered() const;
    bool canTransfer() const;
    // The call in front is being handed on blind from here and the far end has not said how it went.
    bool canTakeBackTransfer() const;
    QVariantList transferTargets() const;
    QString referredBy() const;
    bool inConference() const;
    QVariantList conferenceList() const;
    bool canMerge() const;
    QString mergePartner() const;
    bool held() const;
    bool heldByThem() const;
    bool offeringWhileBusy() const;
    QString offeredCallId() const;
    QString offeredLabel() const;
    QString offeredDetail() const;
    QString offeredAccountId() const;
    QVariantList callList() const;
    bool moreThanTheCard() const;
    qlonglong connectedAtMs() const;
    qlonglong nowMs() const;
    qlonglong startedAtMs() const;
    bool redialling() const;
    QString redialNumber() const;
    int redialAttempts() const;
    qlonglong redialNextAtMs() const;
    qlonglong redialGiveUpAtMs() const;
    bool redialWaiting() const;
    Redial redialEnded() const;
    bool canRedial() const;
    qlonglong endedAtMs() const;
    bool recording() const;
    // How many recordings run now, whichever calls they hold.
    int recordingCount() const;
    bool recordingPaused() const;
    bool recordingKeeping() const;
    bool recordingShown() const;
    bool askingToRecord() const;
    bool canRecord() const;
    bool canStartRecording() const;
    bool doNotDisturb() const;
    QString lastDialled() const;
    QString dialText() const;
    void setDialText(const QString& text);
    bool canDial() const;

    Q_INVOKABLE void answerRecording(bool yes);
    Q_INVOKABLE void toggleDoNotDisturb();
    Q_INVOKABLE void offerLastDialled();
    Q_INVOKABLE QString dialable(const QString& typed) const;
    // What a link handed over by another program may dial: its dialable part, or nothing when that
    // is longer than any number or address a person would be shown.
    Q_INVOKABLE QString linkTarget(const QString& link) const;
    // Whether the call with that id is up and free to be handed on, whichever call is in front.
    Q_INVOKABLE bool canTransferCall(const QString& callId) const;
    // Whether a transfer surface opened for that call should go: the call can no longer be handed
    // on, or another call was taken up in front of it. A call merely ringing in does not count.
    Q_INVOKABLE bool transferMovedOn(const QString& callId) const;
    // The calls that call may be handed to, as transferTargets says for the call in front.
    Q_INVOKABLE QVariantList transferTargetsOf(const QString& callId) const;

public Q_SLOTS:
    void dial();
    void answer();
    void answerEndingOthers();
    // Answers the call the person chose; any other ringing call keeps ringing.
    void answerCall(const QString& callId);
    void reject();
    void hangUp();
    void toggleMute();
    void toggleHold();
    void toggleHoldCall(const QString& callId);
    void select(const QString& callId);
    void sendDtmf(const QString& digit);
    void startRedial();
    void cancelRedial();
    void merge();
    void split();
    void rejectCall(const QString& callId);
    void hangUpCall(const QString& callId);
    void hangUpConference();
    void beginTransfer();
    void cancelTransfer();
    void transferNow(const QString& target);
    void askFirst(const QString& target);
    void transferToCall(const QString& callId);
    // The same acts on the call a transfer surface was opened for, whatever is in front by now.
    void beginTransferOf(const QString& callId);
    void cancelTransferOf(const QString& callId);
    void transferNowOf(const QString& callId, const QString& target);
    void askFirstAbout(const QString& callId, const QString& target);
    void transferToCallOf(const QString& callId, const QString& otherCallId);
    void setContacts(std::vector<core::Contact> contacts);
    void setLines(std::vector<core::AccountConfig> lines);
    void toggleRecording();
    // Once a second while a call is shown: ended calls leave and the counters move, the latter only
    // while the window is seen.
    void tick();
    // Whether the phone's window is on screen and not wholly covered: a clock nobody sees is not
    // drawn each second, and is drawn at once when seen again.
    void watchWindow(bool seen);
    // How long an ended call stays shown, as the appearance says; 3 s until told.
    void setEndedShownFor(std::chrono::milliseconds shownFor) { endedShownFor_ = shownFor; }

Q_SIGNALS:
    void callChanged();
    void hasCallChanged();
    void recordingChanged();
    void recordingRefused(tovalin::ui::CallViewModel::Refusal why, qint64 bytesLeft, int floorMegabytes);
    void nowMsChanged();
    void dialTextChanged();
    void doNotDisturbChanged();
    void lastDialledChanged();
    void ringingStarted();
    void ringingStopped();
    void toneWanted(tovalin::ui::CallViewModel::Tone tone);
    void redialChanged();
    void redialGotThrough();
    void dtmfPressed(const QString& digit);

private:
    struct Explanation {
        std::chrono::steady_clock::time_point since;
        bool expired = false;
    };

    std::chrono::steady_clock::time_point now() const;
    core::CallInfo* listed(const std::string& callId);
    const core::CallInfo* listed(const std::string& callId) const;
    bool aCallRingsHere() const;
    bool dialAccountUsable() const;
    static bool transferable(const core::CallInfo* call);
    QVariantMap rowOf(const core::CallInfo& call, const core::CallInfo* front) const;
    qlonglong endedAtMsOf(const std::string& callId) const;
    bool expireEnded();
    bool expireExplanations();
    void drop(const std::string& callId);
    void postToCalls(std::function<void(core::CallController&)> work);

    core::CallController& controller_;
    core::RedialController& redial_;
    Post post_;
    Clock clock_;
    bool seen_ = true;

    std::vector<core::CallInfo> calls_;
    core::ContactBook book_;
    std::map<std::string, std::string> reportedNames_;
    std::vector<core::AccountConfig> lines_;
    core::AccountConfig dialAccount_;
    std::string selected_;
    // Rewritten by every run of the foreground rule, property reads included.
    mutable std::string lastInFront_;
    std::map<std::string, std::chrono::steady_clock::time_point> endedAt_;
    std::chrono::milliseconds endedShownFor_{3000};
    std::map<std::string, Explanation> explanations_;
    std::set<std::string> quietTransfers_;
    std::set<std::string> answerToneGiven_;
    bool hasCallShown_ = false;
    bool ringing_ = false;
    Tone continuousTone_ = Tone::None;
    QString lastDialledSeen_;
    QString dialText_;
    // The controller's flag belongs to the engine loop; this copy is what the interface shows.
    bool doNotDisturb_ = false;

    core::RedialController::State redialState_;
    std::string redialledFrom_;
    std::vector<core::RecordingController::State> recordingStates_;
    std::vector<QString> recordingQuestions_;
    StartAction startAction_;
    PauseAction pauseAction_;
};

// A wished tone as the core's tone: 1 to 5 keep their number, anything else is none.
core::CallTone toCoreTone(CallViewModel::Tone tone);

}  // namespace tovalin::ui
