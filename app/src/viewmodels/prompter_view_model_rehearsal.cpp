// The prompter's rehearsal of a kept conversation or a sound file, and its exports.
#include <algorithm>
#include <utility>

#include <QDateTime>
#include <QUrl>

#include "viewmodels/conversation_labels.h"
#include "viewmodels/prompter_view_model.h"

namespace tovalin::ui {

namespace {

QVariantList asVariants(const std::vector<float>& values) {
    QVariantList list;
    list.reserve(static_cast<qsizetype>(values.size()));
    for (float value : values)
        list.append(QVariant::fromValue(value));
    return list;
}

// A spreadsheet runs a cell that begins like a formula; a quote in front keeps it text.
QString csvCell(QString text) {
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        text.prepend(QLatin1Char('\''));
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Only a path or a local file may be written to.
bool writableTarget(const QString& where) {
    const QUrl url(where);
    return url.scheme().isEmpty() || url.isLocalFile();
}

}  // namespace

// Opening and closing.

void PrompterViewModel::setRehearsalActions(Rehearse rehearse, Work stopRehearsal, Play play, Seek seek, Work list) {
    rehearseHook_ = std::move(rehearse);
    stopRehearsalHook_ = std::move(stopRehearsal);
    playHook_ = std::move(play);
    seekHook_ = std::move(seek);
    listHook_ = std::move(list);
}

void PrompterViewModel::callRehearse(const QString& recordingId, const QString& fileUrl) {
    rehearseHook_(recordingId, fileUrl, ++rehearsal_);
}

void PrompterViewModel::rehearse(const QString& recordingId) {
    if (!rehearseHook_ || recordingId.isEmpty() || running_ || waiting_)
        return;
    callRehearse(recordingId, QString());
}

void PrompterViewModel::rehearseFile(const QString& fileUrl) {
    if (!rehearseHook_ || fileUrl.isEmpty() || running_ || waiting_)
        return;
    callRehearse(QString(), fileUrl);
}

void PrompterViewModel::openRehearsal(const QString& name, const QString& layout, std::int64_t lengthMs,
                                      std::vector<float> near, std::vector<float> far, bool stereo, bool loading) {
    rehearsing_ = true;
    rehearsalLoading_ = loading;
    rehearsalName_ = name;
    rehearsalLayout_ = layout;
    rehearsalLengthMs_ = lengthMs;
    rehearsalAtMs_ = 0;
    rehearsalPlaying_ = false;
    nearWave_ = std::move(near);
    farWave_ = std::move(far);
    rehearsalStereo_ = stereo;
    ++rehearsalWaveRevision_;
    Q_EMIT rehearsalChanged();
    Q_EMIT rehearsalAtChanged();
    Q_EMIT readyChanged();
}

void PrompterViewModel::rehearsalOpening(const QString& name, const QString& layout, std::int64_t lengthMs,
                                         std::vector<float> near, std::vector<float> far, bool stereo,
                                         std::uint64_t rehearsal) {
    if (rehearsal != rehearsal_)
        return;
    openRehearsal(name, layout, lengthMs, std::move(near), std::move(far), stereo, true);
}

void PrompterViewModel::rehearsalChosen(const QString& name, const QString& layout, std::int64_t lengthMs,
                                        std::vector<float> near, std::vector<float> far, bool stereo,
                                        std::uint64_t rehearsal) {
    if (rehearsal != rehearsal_)
        return;
    // The waveform can be drawn before the first sides are read; the choice comes without one then.
    if (near.empty() && rehearsing_ && !nearWave_.empty()) {
        near = std::move(nearWave_);
        far = std::move(farWave_);
        stereo = rehearsalStereo_;
    }
    openRehearsal(name, layout, lengthMs, std::move(near), std::move(far), stereo, false);
}

void PrompterViewModel::rehearsalDrawn(std::vector<float> near, std::vector<float> far, bool stereo,
                                       std::uint64_t rehearsal) {
    if (rehearsal != rehearsal_ || !rehearsing_)
        return;
    nearWave_ = std::move(near);
    farWave_ = std::move(far);
    rehearsalStereo_ = stereo;
    ++rehearsalWaveRevision_;
    Q_EMIT rehearsalChanged();
}

void PrompterViewModel::rehearsalRefused(const QString& code, std::uint64_t rehearsal) {
    if (rehearsal != rehearsal_)
        return;
    rehearsing_ = false;
    rehearsalLoading_ = false;
    rehearsalName_.clear();
    rehearsalLayout_.clear();
    rehearsalLengthMs_ = 0;
    nearWave_.clear();
    ++rehearsalWaveRevision_;
    Q_EMIT rehearsalChanged();
    Q_EMIT readyChanged();
    if (code == troubleCode_ && troubleSaid_.isEmpty())
        return;
    troubleCode_ = code;
    troubleSaid_.clear();
    Q_EMIT troubleChanged();
}

void PrompterViewModel::stopRehearsing() {
    if (begun() && dispatch_ && stopHook_)
        stopThePrompter();
    // Whatever the closed rehearsal still answers is late from here on.
    ++rehearsal_;
    rehearsing_ = false;
    rehearsalLoading_ = false;
    rehearsalPlaying_ = false;
    rehearsalStereo_ = false;
    rehearsalName_.clear();
    rehearsalLayout_.clear();
    rehearsalAtMs_ = 0;
    rehearsalLengthMs_ = 0;
    nearWave_.clear();
    farWave_.clear();
    ++rehearsalWaveRevision_;
    Q_EMIT rehearsalChanged();
    Q_EMIT rehearsalAtChanged();
    Q_EMIT readyChanged();
    if (stopRehearsalHook_)
        stopRehearsalHook_();
}

QString PrompterViewModel::rehearsalNote() const {
    if (rehearsalLayout_ == QLatin1String("one-room"))
        return tr("One room, so the prompter hears all of it as the other party.");
    return {};
}

// Playback.

void PrompterViewModel::playRehearsal(bool wanted) {
    if (!rehearsing_ || !playHook_)
        return;
    rehearsalPlaying_ = wanted;
    Q_EMIT rehearsalAtChanged();
    playHook_(wanted);
}

void PrompterViewModel::seekRehearsal(qlonglong positionMs) {
    if (!rehearsing_ || !seekHook_)
        return;
    rehearsalAtMs_ = std::clamp<std::int64_t>(positionMs, 0, std::max<std::int64_t>(rehearsalLengthMs_, 0));
    Q_EMIT rehearsalAtChanged();
    seekHook_(rehearsalAtMs_);
}

void PrompterViewModel::rehearsalAt(std::int64_t positionMs, bool playing) {
    if (!rehearsing_ || (positionMs == rehearsalAtMs_ && playing == rehearsalPlaying_))
        return;
    rehearsalAtMs_ = positionMs;
    rehearsalPlaying_ = playing;
    Q_EMIT rehearsalAtChanged();
}

QVariantList PrompterViewModel::rehearsalWaveNow(const QString& side) const {
    return asVariants(side == QLatin1String("far") ? farWave_ : nearWave_);
}

// Choices.

void PrompterViewModel::listRehearsals() {
    if (listHook_)
        listHook_();
}

void PrompterViewModel::setRehearsalChoices(QVariantList rows) {
    if (rows == rehearsalChoices_)
        return;
    rehearsalChoices_ = std::move(rows);
    Q_EMIT rehearsalChoicesChanged();
}

// The exports.

QString PrompterViewModel::saidAsText() const {
    QString text;
    for (const QVariant& line : finishedRows()) {
        const QVariantMap row = line.toMap();
        const QString side = sideWord(row.value(QStringLiteral("near")).toBool() ? QStringLiteral("near")
                                                                                   : QStringLiteral("far"));
        text += QStringLiteral("%1  %2  %3\n")
                    .arg(row.value(QStringLiteral("at")).toString(), side, row.value(QStringLiteral("text")).toString());
    }
    return text;
}

QString PrompterViewModel::answersAsText() const {
    QString text;
    for (const QVariantMap& row : answers_.rows()) {
        text += QStringLiteral("%1  %2\n")
                    .arg(row.value(QStringLiteral("at")).toString(), row.value(QStringLiteral("text")).toString());
    }
    return text;
}

QString PrompterViewModel::asText() const {
    QString text = heading() + QStringLiteral("\n\n") + tr("Said") + QLatin1Char('\n');
    for (const QVariant& line : finishedRows()) {
        const QVariantMap row = line.toMap();
        const int gap = row.value(QStringLiteral("gap")).toInt();
        if (gap > 0)
            text += tr("    [%1 s missing]").arg(gap / 1000.0, 0, 'f', 1) + QLatin1Char('\n');
        text += QStringLiteral("  %1  %2\n")
                    .arg(row.value(QStringLiteral("at")).toString(), row.value(QStringLiteral("text")).toString());
    }
    text += QLatin1Char('\n') + tr("Answered") + QLatin1Char('\n');
    for (const QVariantMap& row : answers_.rows()) {
        text += QStringLiteral("  %1  %2\n")
                    .arg(row.value(QStringLiteral("at")).toString(), row.value(QStringLiteral("text")).toString());
    }
    return text;
}

QString PrompterViewModel::asCsv() const {
    QString text = QStringLiteral("column,at,covers,text\n");
    for (const QVariant& line : finishedRows()) {
        const QVariantMap row = line.toMap();
        text += QStringLiteral("said,%1,,%2\n")
                    .arg(row.value(QStringLiteral("at")).toString(), csvCell(row.value(QStringLiteral("text")).toString()));
    }
    for (const QVariantMap& row : answers_.rows()) {
        text += QStringLiteral("answered,%1,%2,%3\n")
                    .arg(row.value(QStringLiteral("at")).toString(),
                         QString::number(row.value(QStringLiteral("covers")).toInt()),
                         csvCell(row.value(QStringLiteral("text")).toString()));
    }
    return text;
}

void PrompterViewModel::save(const QString& where) {
    if (where.isEmpty() || !dispatch_ || !saveHook_)
        return;
    if (!writableTarget(where)) {
        Q_EMIT saved(where, false);
        return;
    }
    const bool csv = where.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
    dispatchWork([hook = saveHook_, where, document = csv ? asCsv() : asText()] { hook(where, document); });
}

void PrompterViewModel::reportSaved(const QString& where, bool ok) {
    Q_EMIT saved(where, ok);
}

QString PrompterViewModel::exportName(bool asCsv) const {
    return fileNameOf(conversationStem(QDateTime::currentDateTime(), subject_),
                      asCsv ? QStringLiteral(".csv") : QStringLiteral(".txt"));
}

}  // namespace tovalin::ui
