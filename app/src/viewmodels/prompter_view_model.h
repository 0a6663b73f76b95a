#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "tovalin/core/processing/prompt_template.h"
#include "viewmodels/map_rows.h"

namespace tovalin::ui {

// The live prompter: what the recogniser heard of the conversation (both sides, provisional lines
// while they are spoken and finished lines), what a model suggested, the spending and the trouble,
// the prompt chosen, the rehearsal of a kept conversation and the exports. It starts and steers the
// prompter only through hooks and is fed through its setters. GUI thread only.
//
// Every start draws a session number that the start hook is given; what the session reports comes
// back with that number and is dropped once another start has been made, so a late answer of an old
// session never idles or fills a new one. Every rehearsal opening likewise draws a rehearsal number
// (and closing draws another), so a late opening never reopens a closed rehearsal.
class PrompterViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application and exposed as `prompter`.")

    Q_PROPERTY(bool available READ available NOTIFY readyChanged)
    Q_PROPERTY(bool configured READ configured NOTIFY readyChanged)
    Q_PROPERTY(QString unavailable READ unavailable NOTIFY readyChanged)
    Q_PROPERTY(bool offered READ offered NOTIFY readyChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(bool waiting READ waiting NOTIFY runningChanged)
    Q_PROPERTY(bool begun READ begun NOTIFY runningChanged)
    Q_PROPERTY(QVariantList templates READ templates NOTIFY templatesChanged)
    Q_PROPERTY(QString chosen READ chosen WRITE choose NOTIFY chosenChanged)
    Q_PROPERTY(QString heading READ heading NOTIFY runningChanged)
    Q_PROPERTY(QString waitingLine READ waitingLine NOTIFY runningChanged)
    Q_PROPERTY(QString costLine READ costLine NOTIFY spentChanged)
    Q_PROPERTY(QString trouble READ trouble NOTIFY troubleChanged)
    Q_PROPERTY(QString troubleSaid READ troubleSaid NOTIFY troubleChanged)
    // Lists that grow for as long as a conversation lasts: models told of each row, never re-sent.
    Q_PROPERTY(QAbstractItemModel* said READ said CONSTANT)
    Q_PROPERTY(QAbstractItemModel* answers READ answers CONSTANT)
    Q_PROPERTY(bool anything READ anything NOTIFY saidChanged)
    Q_PROPERTY(bool asksByHand READ asksByHand NOTIFY chosenChanged)
    Q_PROPERTY(bool suggesting READ suggesting NOTIFY chosenChanged)
    Q_PROPERTY(bool rehearsing READ rehearsing NOTIFY rehearsalChanged)
    Q_PROPERTY(QString rehearsalName READ rehearsalName NOTIFY rehearsalChanged)
    Q_PROPERTY(QString rehearsalNote READ rehearsalNote NOTIFY rehearsalChanged)
    Q_PROPERTY(bool rehearsalPlaying READ rehearsalPlaying NOTIFY rehearsalAtChanged)
    Q_PROPERTY(qlonglong rehearsalAtMs READ rehearsalAtMs NOTIFY rehearsalAtChanged)
    Q_PROPERTY(qlonglong rehearsalLengthMs READ rehearsalLengthMs NOTIFY rehearsalChanged)
    Q_PROPERTY(int rehearsalWaveRevision READ rehearsalWaveRevision NOTIFY rehearsalChanged)
    Q_PROPERTY(bool rehearsalLoading READ rehearsalLoading NOTIFY rehearsalChanged)
    Q_PROPERTY(bool rehearsalStereo READ rehearsalStereo NOTIFY rehearsalChanged)
    Q_PROPERTY(QVariantList rehearsalChoices READ rehearsalChoices NOTIFY rehearsalChoicesChanged)

public:
    using Milliseconds = std::chrono::milliseconds;
    using Work = std::function<void()>;
    using Dispatch = std::function<void(Work)>;
    // The template id and the session number the session's reports must carry.
    using Start = std::function<void(const QString& templateId, std::uint64_t session)>;
    using Save = std::function<void(const QString& where, const QString& text)>;
    // The recording id or the file URL (the other empty), and the rehearsal number its answers carry.
    using Rehearse = std::function<void(const QString& recordingId, const QString& fileUrl, std::uint64_t rehearsal)>;
    using Play = std::function<void(bool wanted)>;
    using Seek = std::function<void(std::int64_t positionMs)>;

    explicit PrompterViewModel(QObject* parent = nullptr);

    bool available() const;
    bool configured() const;
    QString unavailable() const;
    bool offered() const { return offered_; }
    bool running() const { return running_; }
    bool waiting() const { return waiting_; }
    bool begun() const { return running_ || waiting_ || startAsked_; }
    QVariantList templates() const;
    QString chosen() const { return chosen_; }
    QString heading() const;
    QString waitingLine() const;
    QString costLine() const;
    QString trouble() const;
    QString troubleSaid() const { return troubleSaid_; }
    QAbstractItemModel* said() { return &lines_; }
    QAbstractItemModel* answers() { return &answers_; }
    bool anything() const { return finished_ > 0 || answers_.count() > 0; }
    bool asksByHand() const;
    bool suggesting() const;
    bool rehearsing() const { return rehearsing_; }
    QString rehearsalName() const { return rehearsalName_; }
    QString rehearsalNote() const;
    bool rehearsalPlaying() const { return rehearsalPlaying_; }
    qlonglong rehearsalAtMs() const { return rehearsalAtMs_; }
    qlonglong rehearsalLengthMs() const { return rehearsalLengthMs_; }
    int rehearsalWaveRevision() const { return rehearsalWaveRevision_; }
    bool rehearsalLoading() const { return rehearsalLoading_; }
    bool rehearsalStereo() const { return rehearsalStereo_; }
    QVariantList rehearsalChoices() const { return rehearsalChoices_; }

    // What `said` shows, as one list: the finished lines with the provisional ones merged in.
    QVariantList saidRows() const { return lines_.asList(); }
    // The finished lines alone, in their order.
    QVariantList finishedRows() const;
    QVariantList answerRows() const { return answers_.asList(); }
    // The number of the last start; what a session reports carries the number of its start.
    std::uint64_t session() const { return session_; }
    // The number of the last rehearsal opened or closed.
    std::uint64_t rehearsal() const { return rehearsal_; }
    QString subject() const { return subject_; }
    // The two documents `save` writes.
    QString asText() const;
    QString asCsv() const;

public Q_SLOTS:
    void choose(const QString& templateId);
    QString sideWord(const QString& side) const;
    void start();
    void stop();
    void askNow();
    void clearEverything();
    void save(const QString& where);
    void rehearse(const QString& recordingId);
    void rehearseFile(const QString& fileUrl);
    void stopRehearsing();
    void playRehearsal(bool wanted);
    void seekRehearsal(qlonglong positionMs);
    void listRehearsals();

public:
    Q_INVOKABLE QVariantList rehearsalWaveNow(const QString& side) const;
    Q_INVOKABLE QString exportName(bool asCsv = false) const;
    Q_INVOKABLE QString saidAsText() const;
    Q_INVOKABLE QString answersAsText() const;

    // The face the wiring calls, on the GUI thread.
    void setTemplates(std::vector<core::PromptTemplate> templates);
    void setReady(bool offered, bool conversationUp, bool canListen);
    void setRunning(bool running, std::uint64_t session);
    void setWaiting(bool waiting, std::uint64_t session);
    void setSubject(const QString& subject);
    void setNames(const QString& first, const QString& second, const QString& third);
    void setContentLanguage(const QString& language);
    void heardPartial(bool near, const QString& text, Milliseconds at, std::uint64_t session);
    void heardTurn(bool near, const QString& text, Milliseconds at, std::uint64_t where, std::uint64_t session);
    void heardAnswer(const QString& text, int covers, Milliseconds at, std::uint64_t session);
    void heardGap(Milliseconds length, std::uint64_t session);
    void heardSpent(std::int64_t listening, std::int64_t asking, bool estimated, std::uint64_t session);
    void heardTrouble(const QString& code, const QString& said, std::uint64_t session);
    void clear();
    void freshConversation();
    void setActions(Start start, Work stop, Work askNow, Work forget, Save save);
    void setDispatch(Dispatch dispatch);
    // How writing a document `save` handed out went.
    void reportSaved(const QString& where, bool ok);

    // The rehearsal's face; answers carrying another rehearsal number than the last one are dropped.
    void setRehearsalActions(Rehearse rehearse, Work stopRehearsal, Play play, Seek seek, Work list);
    void setRehearsalChoices(QVariantList rows);
    void rehearsalOpening(const QString& name, const QString& layout, std::int64_t lengthMs, std::vector<float> near,
                          std::vector<float> far, bool stereo, std::uint64_t rehearsal);
    void rehearsalChosen(const QString& name, const QString& layout, std::int64_t lengthMs, std::vector<float> near,
                         std::vector<float> far, bool stereo, std::uint64_t rehearsal);
    void rehearsalDrawn(std::vector<float> near, std::vector<float> far, bool stereo, std::uint64_t rehearsal);
    void rehearsalAt(std::int64_t positionMs, bool playing);
    void rehearsalRefused(const QString& code, std::uint64_t rehearsal);

    // The time text of a line: whole minutes, a colon and two-digit seconds ("75:03").
    static QString timeText(Milliseconds at);

Q_SIGNALS:
    void readyChanged();
    void runningChanged();
    void templatesChanged();
    void chosenChanged();
    void saidChanged();
    void answersChanged();
    void spentChanged();
    void troubleChanged();
    void rehearsalChanged();
    void rehearsalAtChanged();
    void rehearsalChoicesChanged();
    void started();
    // A document `save` handed out was written (or not, or refused) to where it was asked.
    void saved(const QString& where, bool ok);

private:
    enum Side { Far = 0, Near = 1 };

    const core::PromptTemplate* chosenTemplate() const;
    void dispatchWork(Work work);
    void stopThePrompter();
    bool stale(std::uint64_t session) const { return session != session_; }
    // Puts a row where it sorts among the shown lines, in place of the row at `replacing` (or -1).
    void place(QVariantMap row, int replacing);
    int provisionalOf(Side side) const;
    void dropProvisional(Side side);
    void openRehearsal(const QString& name, const QString& layout, std::int64_t lengthMs, std::vector<float> near,
                       std::vector<float> far, bool stereo, bool loading);
    void callRehearse(const QString& recordingId, const QString& fileUrl);

    std::vector<core::PromptTemplate> templates_;
    QString chosen_;
    bool offered_ = false;
    bool conversationUp_ = false;
    bool canListen_ = false;
    bool running_ = false;
    bool waiting_ = false;
    bool startAsked_ = false;
    QString subject_;
    QString contentLanguage_;
    std::array<QString, 3> names_;
    // The finished lines with the provisional ones merged in, as shown.
    MapRows lines_;
    // The run and number of every finished line, so that a new turn needs no search of them all.
    std::set<std::pair<std::uint64_t, std::uint64_t>> finishedKeys_;
    int finished_ = 0;
    MapRows answers_;
    std::uint64_t beganCounter_ = 0;
    std::array<std::uint64_t, 2> openBegan_{0, 0};
    std::uint64_t runNumber_ = 0;
    std::uint64_t session_ = 0;
    std::int64_t unheardMs_ = 0;
    std::int64_t listeningMicros_ = 0;
    std::int64_t askingMicros_ = 0;
    bool estimated_ = true;
    QString troubleCode_;
    QString troubleSaid_;
    Start startHook_;
    Work stopHook_;
    Work askNowHook_;
    Work forgetHook_;
    Save saveHook_;
    Dispatch dispatch_;

    bool rehearsing_ = false;
    bool rehearsalLoading_ = false;
    QString rehearsalName_;
    QString rehearsalLayout_;
    bool rehearsalPlaying_ = false;
    std::int64_t rehearsalAtMs_ = 0;
    std::int64_t rehearsalLengthMs_ = 0;
    std::vector<float> nearWave_;
    std::vector<float> farWave_;
    bool rehearsalStereo_ = false;
    int rehearsalWaveRevision_ = 0;
    QVariantList rehearsalChoices_;
    std::uint64_t rehearsal_ = 0;
    Rehearse rehearseHook_;
    Work stopRehearsalHook_;
    Play playHook_;
    Seek seekHook_;
    Work listHook_;
};

}  // namespace tovalin::ui
