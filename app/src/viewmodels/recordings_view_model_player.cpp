// The open conversation of the library: its two panels, its playback and waveforms, and the
// actions on recordings.
#include <algorithm>
#include <cmath>
#include <utility>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QThreadPool>

#include "tovalin/core/recording/recordings_csv.h"
#include "viewmodels/conversation_labels.h"
#include "viewmodels/recordings_view_model.h"
#include "viewmodels/row_terms.h"

namespace tovalin::ui {

namespace {

bool isZero(core::WallTime time) {
    return time.time_since_epoch().count() == 0;
}

bool playable(const core::Recording* recording) {
    return recording != nullptr && isZero(recording->deleted_at) && !recording->file_path.empty() &&
           !recording->unfinished;
}

QVariantList asList(const std::vector<double>& values) {
    QVariantList list;
    list.reserve(static_cast<qsizetype>(values.size()));
    for (const double value : values) {
        list.append(value);
    }
    return list;
}

}  // namespace

QString RecordingsViewModel::openSeance() const {
    const core::Recording* open = opened();
    return open ? fromUtf8(open->seance_id) : QString();
}

QString RecordingsViewModel::openLabel() const {
    const core::Recording* open = opened();
    if (!open) {
        return {};
    }
    if (const QString who = whoWasIn(*open); !who.isEmpty()) {
        return who;
    }
    return farEndOf(*open).label();
}

QString RecordingsViewModel::openTitle() const {
    const core::Recording* open = opened();
    return open ? fromUtf8(open->title) : QString();
}

QString RecordingsViewModel::openDetail() const {
    const core::Recording* open = opened();
    if (!open) {
        return {};
    }
    const FarEnd far = farEndOf(*open);
    if (far.name.isEmpty() || !whoWasIn(*open).isEmpty() || far.name == far.number) {
        return {};
    }
    return far.number;
}

qint64 RecordingsViewModel::openStartedAtMs() const {
    const core::Recording* open = opened();
    return open ? static_cast<qint64>(open->started_at.time_since_epoch().count() / 1000) : 0;
}

QString RecordingsViewModel::exportName() const {
    const core::Recording* open = opened();
    if (!open) {
        return {};
    }
    QString name = whoWasIn(*open);
    if (name.isEmpty()) {
        name = fromUtf8(open->remote_number);
    }
    if (name.isEmpty()) {
        name = fromUtf8(open->remote_name);
    }
    const QDateTime started = QDateTime::fromMSecsSinceEpoch(openStartedAtMs());
    return fileNameOf(conversationStem(started, name), QStringLiteral(".mp3"));
}

qint64 RecordingsViewModel::openBytes() const {
    const core::Recording* open = opened();
    return open ? static_cast<qint64>(open->bytes) : 0;
}

bool RecordingsViewModel::openHasAudio() const {
    const core::Recording* open = opened();
    return open && isZero(open->deleted_at) && !open->file_path.empty();
}

bool RecordingsViewModel::openMixed() const {
    const core::Recording* open = opened();
    return open && (open->channel_layout != "near-far" || open->channels < 2);
}

void RecordingsViewModel::tellCutShort(qint64 lengthMs) {
    cutShortMs_ = std::max<qint64>(lengthMs, 0);
    Q_EMIT cutShortChanged();
}

void RecordingsViewModel::dismissCutShort() {
    if (cutShortMs_ >= 0) {
        cutShortMs_ = -1;
        Q_EMIT cutShortChanged();
    }
}

bool RecordingsViewModel::openUnfinished() const {
    const core::Recording* open = opened();
    return open && open->unfinished;
}

const core::Recording* RecordingsViewModel::playableOpen() const {
    const core::Recording* open = opened();
    return playable(open) ? open : nullptr;
}

void RecordingsViewModel::clearWaves() {
    nearWave_.clear();
    farWave_.clear();
    bothWaves_.clear();
}

void RecordingsViewModel::openRow(const QString& id, bool play) {
    openId_ = id;
    unreadable_ = false;
    const core::Recording* recording = find(id);
    const bool canPlay = playable(recording);
    known_ = false;
    starting_ = play && canPlay && playerShown_;
    positionMs_ = 0;
    durationMs_ = 0;
    clearWaves();
    Q_EMIT openChanged();
    Q_EMIT waveChanged();
    Q_EMIT playbackChanged();
    openedUnfinished_ = recording != nullptr && recording->unfinished;
    if (playerShown_ && (canPlay || recording == nullptr) && open_) {
        open_(id, play);
    }
}

void RecordingsViewModel::openAgainIfItHasFinished() {
    if (!openedUnfinished_ || openId_.isEmpty()) {
        return;
    }
    const core::Recording* open = opened();
    if (open && !open->unfinished) {
        openRow(openId_, false);
    }
}

void RecordingsViewModel::playFirstRow() {
    if (!shown_.empty()) {
        play(fromUtf8(listed_[shown_.front()].id));
    }
}

void RecordingsViewModel::open(const QString& id) {
    if (!playerShown_ && !readingShown_) {
        playerShown_ = true;
        readingShown_ = true;
        Q_EMIT panelsChanged();
    }
    if (id != openId_) {
        openRow(id, false);
    }
}

void RecordingsViewModel::play(const QString& id) {
    const bool wasShown = playerShown_;
    if (!playerShown_) {
        playerShown_ = true;
        Q_EMIT panelsChanged();
    }
    if (wasShown && id == openId_) {
        togglePlay();
    } else {
        openRow(id, true);
    }
}

void RecordingsViewModel::startPlaying() {
    if (playing_ || starting_ || openId_.isEmpty()) {
        return;
    }
    if (playerShown_) {
        togglePlay();
        return;
    }
    playerShown_ = true;
    Q_EMIT panelsChanged();
    openRow(openId_, true);
}

void RecordingsViewModel::togglePlay() {
    if (openId_.isEmpty() || unreadable_ || playableOpen() == nullptr) {
        return;
    }
    if (playing_) {
        starting_ = false;
        if (pause_) {
            pause_();
        }
    } else if (starting_) {
        starting_ = false;
        Q_EMIT playbackChanged();
    } else if (known_) {
        if (resume_) {
            resume_();
        }
    } else {
        starting_ = true;
        if (resume_) {
            resume_();
        }
        Q_EMIT playbackChanged();
    }
}

void RecordingsViewModel::setPlayback(bool playing, qint64 positionMs, qint64 durationMs, bool ended, bool known) {
    const bool wasPlaying = playing_;
    const bool wasStarting = starting_;
    const bool wasKnown = known_;
    const qint64 wasAt = positionMs_;
    const qint64 wasLong = durationMs_;
    known_ = known;
    playing_ = playing;
    if (known) {
        positionMs_ = ended ? 0 : positionMs;
        durationMs_ = durationMs;
        if (starting_ && !playing) {
            starting_ = false;
            if (resume_) {
                resume_();
            }
        }
    }
    if (playing_) {
        starting_ = false;
    }
    if (ended || wasPlaying != playing_ || wasStarting != starting_ || wasKnown != known_ || wasAt != positionMs_ ||
        wasLong != durationMs_) {
        Q_EMIT playbackChanged();
    }
}

void RecordingsViewModel::reportUnreadable(const QString& id) {
    if (id != openId_ || unreadable_) {
        return;
    }
    unreadable_ = true;
    starting_ = false;
    Q_EMIT playbackChanged();
}

void RecordingsViewModel::seek(qint64 positionMs) {
    if (openId_.isEmpty()) {
        return;
    }
    positionMs_ = std::clamp<qint64>(positionMs, 0, std::max<qint64>(durationMs_, 0));
    Q_EMIT playbackChanged();
    Q_EMIT sought();
    if (seek_) {
        seek_(positionMs_);
    }
}

void RecordingsViewModel::setSpeed(double speed) {
    const double held = std::clamp(std::isnan(speed) ? 1.0 : speed, 0.25, 4.0);
    if (std::abs(held - speed_) < 0.001) {
        return;
    }
    speed_ = held;
    Q_EMIT playbackChanged();
    if (speedHook_) {
        speedHook_(speed_);
    }
}

void RecordingsViewModel::hearSides(bool near, bool far) {
    if (near == near_ && far == far_) {
        return;
    }
    near_ = near;
    far_ = far;
    Q_EMIT playbackChanged();
    if (sides_) {
        sides_(near_, far_);
    }
}

void RecordingsViewModel::listenTo(bool near, bool far) {
    hearSides(near || !far, far || !near);
}

void RecordingsViewModel::toggleNear() {
    // From both or near alone to far alone; from far alone back to both.
    hearSides(!near_, true);
}

void RecordingsViewModel::toggleFar() {
    hearSides(true, !far_);
}

void RecordingsViewModel::setWaveform(const QString& id, std::vector<double> near, std::vector<double> far) {
    if (id != openId_) {
        return;
    }
    nearWave_ = std::move(near);
    farWave_ = std::move(far);
    bothWaves_.assign(std::max(nearWave_.size(), farWave_.size()), 0.0);
    for (std::size_t at = 0; at < bothWaves_.size(); ++at) {
        const double n = at < nearWave_.size() ? nearWave_[at] : 0.0;
        const double f = at < farWave_.size() ? farWave_[at] : 0.0;
        bothWaves_[at] = std::max(n, f);
    }
    Q_EMIT waveChanged();
}

QVariantList RecordingsViewModel::nearWaveNow() const {
    return asList(nearWave_);
}

QVariantList RecordingsViewModel::farWaveNow() const {
    return asList(farWave_);
}

QVariantList RecordingsViewModel::bothWavesNow() const {
    return asList(bothWaves_);
}

void RecordingsViewModel::showReading() {
    if (readingShown_ || openId_.isEmpty()) {
        return;
    }
    readingShown_ = true;
    Q_EMIT panelsChanged();
}

void RecordingsViewModel::closeReading() {
    if (!readingShown_) {
        return;
    }
    readingShown_ = false;
    if (playerShown_) {
        Q_EMIT panelsChanged();
        return;
    }
    stop();
    Q_EMIT panelsChanged();
}

void RecordingsViewModel::clearPlayback() {
    playing_ = false;
    starting_ = false;
    known_ = false;
    unreadable_ = false;
    positionMs_ = 0;
    durationMs_ = 0;
    clearWaves();
}

void RecordingsViewModel::closePlayer() {
    if (!playerShown_) {
        return;
    }
    playerShown_ = false;
    if (!readingShown_) {
        stop();
        Q_EMIT panelsChanged();
        return;
    }
    clearPlayback();
    Q_EMIT panelsChanged();
    Q_EMIT waveChanged();
    Q_EMIT playbackChanged();
    if (stop_) {
        stop_(openId_);
    }
}

void RecordingsViewModel::stop() {
    const bool anyShown = playerShown_ || readingShown_;
    playerShown_ = false;
    readingShown_ = false;
    const QString was = openId_;
    openId_.clear();
    clearPlayback();
    Q_EMIT openChanged();
    Q_EMIT waveChanged();
    Q_EMIT playbackChanged();
    if (anyShown) {
        Q_EMIT panelsChanged();
    }
    if (stop_) {
        stop_(was);
    }
}

void RecordingsViewModel::remove(const QString& id) {
    if (!openId_.isEmpty() && id == openId_) {
        stop();
    }
    if (remove_) {
        remove_(id);
    }
}

void RecordingsViewModel::togglePin(const QString& id) {
    if (pin_) {
        pin_(id);
    }
}

void RecordingsViewModel::rename(const QString& id, const QString& name) {
    if (rename_) {
        rename_(id, name.trimmed());
    }
}

void RecordingsViewModel::saveAs(const QUrl& target) {
    if (openId_.isEmpty() || !export_) {
        return;
    }
    // Only a local file: any other URL's text would be taken for a path.
    if (!target.isValid() || !target.isLocalFile()) {
        Q_EMIT exported(QString(), false);
        return;
    }
    export_(openId_, target.toLocalFile());
}

void RecordingsViewModel::sayWhatWasExported(const QString& path, bool saved) {
    Q_EMIT exported(path, saved);
}

QString RecordingsViewModel::listName() const {
    return tr("Conversations %1.csv").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm")));
}

bool RecordingsViewModel::saveListTo(const QUrl& where) {
    if (!where.isLocalFile() || where.toLocalFile().isEmpty()) {
        return false;
    }
    const QString path = where.toLocalFile();
    // The headings a person reads in a spreadsheet, in the interface's language.
    core::LibraryColumns columns;
    columns.when = tr("When").toStdString();
    columns.direction = tr("Direction").toStdString();
    columns.party = tr("Party").toStdString();
    columns.number = tr("Number").toStdString();
    columns.account = tr("Account").toStdString();
    columns.seconds = tr("Seconds").toStdString();
    columns.category = tr("Category").toStdString();
    columns.tags = tr("Tags").toStdString();
    columns.flags = tr("Flags").toStdString();
    columns.language = tr("Language").toStdString();
    columns.summary = tr("Summary").toStdString();
    columns.incoming = tr("in", "a call's direction in the saved list").toStdString();
    columns.outgoing = tr("out", "a call's direction in the saved list").toStdString();
    const std::string text = core::renderLibraryCsv(listed_, columns);
    QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    // The disk may be slow or remote: the window does not wait for it.
    QPointer<RecordingsViewModel> self(this);
    QThreadPool::globalInstance()->start([self, path, bytes = std::move(bytes)] {
        QFile file(path);
        bool saved = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        if (saved) {
            saved = file.write(bytes) == bytes.size();
            file.close();
            saved = saved && file.error() == QFileDevice::NoError;
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, path, saved] {
                if (self) {
                    Q_EMIT self->listSaved(path, saved);
                }
            },
            Qt::QueuedConnection);
    });
    return true;
}

void RecordingsViewModel::importFiles(const QList<QUrl>& files) {
    if (import_ && !files.isEmpty()) {
        import_(files);
    }
}

void RecordingsViewModel::sayWhatWasImported(int brought, int refused) {
    Q_EMIT imported(brought, refused);
}

}  // namespace tovalin::ui
