#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "tovalin/core/speech/speech_records.h"
#include "tovalin/core/speech/transcript_render.h"

namespace tovalin::ui {

// The reading view of the transcripts of the one conversation open in the library: the transcripts
// as choices told apart by their labels, the open one as timed lines with names and word spans, the
// line and word under the playback position, and the actions on a transcript handed out through
// hooks. It holds no store: the shell feeds it and fills the hooks. GUI thread only.
class TranscriptViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application and exposed as `transcript`.")

    Q_PROPERTY(QVariantList lines READ lines NOTIFY linesChanged)
    Q_PROPERTY(int count READ count NOTIFY linesChanged)
    Q_PROPERTY(bool available READ available NOTIFY linesChanged)
    Q_PROPERTY(QVariantList choices READ choices NOTIFY choicesChanged)
    Q_PROPERTY(QString openId READ openId NOTIFY choicesChanged)
    Q_PROPERTY(bool primary READ primary NOTIFY choicesChanged)
    Q_PROPERTY(QString provenance READ provenance NOTIFY choicesChanged)
    Q_PROPERTY(QString language READ language NOTIFY choicesChanged)
    Q_PROPERTY(QString failure READ failure NOTIFY choicesChanged)
    Q_PROPERTY(bool working READ working NOTIFY workingChanged)
    Q_PROPERTY(int currentLine READ currentLine NOTIFY playheadChanged)
    Q_PROPERTY(int currentWord READ currentWord NOTIFY playheadChanged)
    Q_PROPERTY(bool karaoke READ karaoke NOTIFY linesChanged)
    Q_PROPERTY(bool done READ done NOTIFY choicesChanged)
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
    Q_PROPERTY(bool rawKept READ rawKept NOTIFY choicesChanged)

public:
    // Why a transcription was not started.
    enum class Refusal {
        None = 0,
        NoProvider = 1,
        NoAudio = 2,
        Failed = 3,
    };
    Q_ENUM(Refusal)

    // The format number of the provider's own answer, after the rendered ones.
    static constexpr int kProviderAnswer = 3;

    using Names = std::vector<std::pair<QString, QString>>;
    using Transcribe = std::function<void(const QString& providerId)>;
    using Choose = std::function<void(const QString& transcriptId)>;
    using SaveText = std::function<void(const QString& path, const QString& text)>;
    using SaveRaw = std::function<void(const QString& rawPath, const QString& path)>;

    explicit TranscriptViewModel(QObject* parent = nullptr);

    QVariantList lines() const;
    int count() const { return static_cast<int>(lines_.size()); }
    bool available() const { return !openId_.isEmpty(); }
    QVariantList choices() const;
    QString openId() const { return openId_; }
    bool primary() const { return primary_; }
    QString provenance() const;
    QString language() const { return language_; }
    QString failure() const { return failure_; }
    bool working() const { return working_; }
    int currentLine() const { return currentLine_; }
    int currentWord() const { return currentWord_; }
    bool karaoke() const { return karaoke_; }
    bool done() const { return available() && status_ == core::TranscriptStatus::done; }
    QString notice() const;
    bool rawKept() const { return !rawPath_.isEmpty(); }

    Q_INVOKABLE QVariantList linesNow() const { return lines(); }
    Q_INVOKABLE qint64 startOf(int line) const;
    Q_INVOKABLE void choose(const QString& transcriptId);
    Q_INVOKABLE void makePrimary();
    Q_INVOKABLE void transcribe();
    Q_INVOKABLE void transcribeWith(const QString& providerId);
    Q_INVOKABLE void forget();
    Q_INVOKABLE QString exportName(int format) const;
    Q_INVOKABLE QString openAsText() const;
    Q_INVOKABLE void exportTo(const QUrl& target, int format);
    Q_INVOKABLE void setPosition(qint64 positionMs);

    // The conversation's transcripts and the one to open (empty: its primary, else the first). A
    // list read for another conversation than the one shown (`setSubject`) came too late and is
    // dropped.
    void setTranscripts(const QString& recordingId, std::vector<core::Transcript> transcripts, const QString& openId);
    void setProviderNames(Names names);
    // The conversation shown: its recording id, file-name stem, far party and stem voice names.
    // Another conversation than before leaves nothing of the previous one on show.
    void setSubject(const QString& recordingId, const QString& stem, const QString& party, Names stemNames);
    void setWorking(bool working);
    void refuse(Refusal reason);
    void clear();
    // The interface language changed: the names of the voices and the notice are worded again.
    void retranslated();
    void setActions(Transcribe transcribe, Choose choose, std::function<void()> makePrimary,
                    std::function<void()> forget, SaveText saveText, SaveRaw saveRaw);
    // How writing a file the view asked for went.
    void reportSaved(const QString& path, bool ok);

    // The recording whose transcripts the view shows; empty when none.
    QString conversation() const { return conversation_; }
    core::TranscriptNames names() const;
    QString labelFor(const QString& voice) const;

Q_SIGNALS:
    void linesChanged();
    void choicesChanged();
    void playheadChanged();
    void workingChanged();
    void noticeChanged();
    // A save the view handed out was written (or not) to the path.
    void saved(const QString& path, bool ok);

private:
    struct Line {
        std::int32_t ordinal = 0;
        std::int64_t startMs = 0;
        std::int64_t endMs = 0;
        QString voice;
        QString who;
        QString speaker;
        QString text;
        std::vector<std::pair<std::int64_t, std::int64_t>> wordTimes;
        QStringList words;
        QList<int> wordAt;
        QList<int> wordTo;
    };
    struct Choice {
        QString id;
        QString label;
        bool primary = false;
        bool failed = false;
    };

    void take(std::vector<core::Transcript> transcripts, const QString& openId);
    void rebuild(QString id);
    void resetOpen();
    // Why a reading failed, with the recogniser that failed and what to look at.
    QString failureSaid(const core::Transcript& transcript) const;
    // The line and word under the kept position.
    void locate();
    const core::Transcript* openTranscript() const;

    std::vector<core::Transcript> transcripts_;
    std::vector<Choice> choices_;
    QString conversation_;
    QString openId_;
    bool primary_ = false;
    QString providerName_;
    QString model_;
    QString language_;
    QString failure_;
    QString rawPath_;
    core::TranscriptStatus status_ = core::TranscriptStatus::done;
    std::vector<Line> lines_;
    Refusal refusal_ = Refusal::None;
    Names providerNames_;
    QString stem_;
    QString party_;
    Names stemNames_;
    std::int64_t position_ = 0;
    int currentLine_ = -1;
    int currentWord_ = -1;
    bool karaoke_ = false;
    bool working_ = false;
    Transcribe transcribe_;
    Choose choose_;
    std::function<void()> makePrimary_;
    std::function<void()> forget_;
    SaveText saveText_;
    SaveRaw saveRaw_;
};

}  // namespace tovalin::ui
