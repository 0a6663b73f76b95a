#include "viewmodels/transcript_view_model.h"

#include <QVariantMap>

#include <algorithm>

#include "viewmodels/conversation_labels.h"

namespace tovalin::ui {
namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Where each word stands in the line's text: each looked for after the last one found, so a
// highlighted span is always a piece of the text itself.
void placeWords(const QString& text, const QStringList& words, QList<int>& wordAt, QList<int>& wordTo) {
    qsizetype from = 0;
    for (const QString& word : words) {
        const QString trimmed = word.trimmed();
        const qsizetype at = trimmed.isEmpty() ? -1 : text.indexOf(trimmed, from, Qt::CaseSensitive);
        if (at < 0) {
            wordAt.append(-1);
            wordTo.append(-1);
            continue;
        }
        from = at + trimmed.size();
        wordAt.append(static_cast<int>(at));
        wordTo.append(static_cast<int>(from));
    }
}

}  // namespace

TranscriptViewModel::TranscriptViewModel(QObject* parent) : QObject(parent) {}

QVariantList TranscriptViewModel::lines() const {
    QVariantList rows;
    rows.reserve(static_cast<qsizetype>(lines_.size()));
    for (const Line& line : lines_) {
        QVariantList wordAt;
        QVariantList wordTo;
        for (int at : line.wordAt)
            wordAt.append(at);
        for (int to : line.wordTo)
            wordTo.append(to);
        rows.append(QVariantMap{
            {QStringLiteral("ordinal"), line.ordinal},
            {QStringLiteral("atMs"), static_cast<qlonglong>(line.startMs)},
            {QStringLiteral("endMs"), static_cast<qlonglong>(line.endMs)},
            {QStringLiteral("voice"), line.voice},
            {QStringLiteral("who"), line.who},
            {QStringLiteral("speaker"), line.speaker},
            {QStringLiteral("text"), line.text},
            {QStringLiteral("words"), line.words},
            {QStringLiteral("wordAt"), wordAt},
            {QStringLiteral("wordTo"), wordTo},
            {QStringLiteral("near"), line.voice == QLatin1String("near")},
        });
    }
    return rows;
}

QVariantList TranscriptViewModel::choices() const {
    QVariantList rows;
    for (const Choice& choice : choices_) {
        rows.append(QVariantMap{
            {QStringLiteral("id"), choice.id},
            {QStringLiteral("label"), choice.label},
            {QStringLiteral("primary"), choice.primary},
            {QStringLiteral("failed"), choice.failed},
        });
    }
    return rows;
}

QString TranscriptViewModel::provenance() const {
    if (!available())
        return QString();
    if (model_.isEmpty())
        return providerName_;
    return tr("%1 · %2").arg(providerName_, model_);
}

qint64 TranscriptViewModel::startOf(int line) const {
    if (line < 0 || line >= count())
        return 0;
    return lines_[static_cast<std::size_t>(line)].startMs;
}

void TranscriptViewModel::choose(const QString& transcriptId) {
    if (transcriptId == openId_)
        return;
    rebuild(transcriptId);
    if (choose_)
        choose_(transcriptId);
}

void TranscriptViewModel::makePrimary() {
    if (makePrimary_ && available() && !primary_)
        makePrimary_();
}

void TranscriptViewModel::transcribe() {
    if (transcribe_)
        transcribe_(QString());
}

void TranscriptViewModel::transcribeWith(const QString& providerId) {
    if (transcribe_)
        transcribe_(providerId);
}

void TranscriptViewModel::forget() {
    if (forget_ && available())
        forget_();
}

QString TranscriptViewModel::exportName(int format) const {
    const QString stem = stem_.isEmpty() ? QStringLiteral("transcript") : stem_;
    if (format == kProviderAnswer)
        return fileNameOf(stem, QStringLiteral(".json"));
    return fileNameOf(stem,
                      QString::fromUtf8(core::extensionFor(static_cast<core::TranscriptFormat>(format))));
}

QString TranscriptViewModel::openAsText() const {
    const core::Transcript* open = openTranscript();
    if (open == nullptr)
        return QString();
    return fromUtf8(core::renderTranscript(*open, core::TranscriptFormat::text, names()));
}

void TranscriptViewModel::exportTo(const QUrl& target, int format) {
    // Only a file on this machine: any other address would be taken for a path.
    if (!available() || !target.isValid() || !target.isLocalFile())
        return;
    const QString path = target.toLocalFile();
    if (format == kProviderAnswer) {
        if (saveRaw_ && !rawPath_.isEmpty())
            saveRaw_(rawPath_, path);
        return;
    }
    if (!saveText_)
        return;
    if (const core::Transcript* open = openTranscript()) {
        saveText_(path, fromUtf8(core::renderTranscript(*open, static_cast<core::TranscriptFormat>(format), names())));
    }
}

void TranscriptViewModel::setPosition(qint64 positionMs) {
    if (positionMs == position_)
        return;
    position_ = positionMs;
    const int line = currentLine_;
    const int word = currentWord_;
    locate();
    if (line != currentLine_ || word != currentWord_)
        emit playheadChanged();
}

void TranscriptViewModel::setTranscripts(const QString& recordingId, std::vector<core::Transcript> transcripts,
                                         const QString& openId) {
    if (recordingId != conversation_)
        return;
    take(std::move(transcripts), openId);
}

void TranscriptViewModel::take(std::vector<core::Transcript> transcripts, const QString& openId) {
    if (!transcripts.empty() && refusal_ != Refusal::None) {
        refusal_ = Refusal::None;
        emit noticeChanged();
    }
    transcripts_ = std::move(transcripts);
    choices_.clear();

    std::vector<QString> labels;
    std::vector<std::vector<QString>> details(4);
    for (auto it = transcripts_.rbegin(); it != transcripts_.rend(); ++it) {
        choices_.push_back({fromUtf8(it->id), QString(), it->is_primary, it->status == core::TranscriptStatus::failed});
        labels.push_back(providerNameOf(it->provider_id, it->provider_type, providerNames_));
        details[0].push_back(it->source == "realtime" ? tr("live") : QString());
        details[1].push_back(fromUtf8(it->model));
        details[2].push_back(fromUtf8(it->detected_language.empty() ? it->requested_language : it->detected_language));
        details[3].push_back(whenMark(it->requested_at));
    }
    const std::vector<QString> told = toldApart(std::move(labels), details);
    for (std::size_t i = 0; i < choices_.size(); ++i)
        choices_[i].label = told[i];

    QString open = openId;
    if (open.isEmpty()) {
        const auto primary = std::find_if(transcripts_.begin(), transcripts_.end(),
                                          [](const core::Transcript& transcript) { return transcript.is_primary; });
        if (primary != transcripts_.end())
            open = fromUtf8(primary->id);
        else if (!transcripts_.empty())
            open = fromUtf8(transcripts_.front().id);
    }
    rebuild(open);
    emit choicesChanged();
}

void TranscriptViewModel::resetOpen() {
    openId_.clear();
    primary_ = false;
    providerName_.clear();
    model_.clear();
    language_.clear();
    failure_.clear();
    rawPath_.clear();
    status_ = core::TranscriptStatus::done;
    lines_.clear();
    karaoke_ = false;
}

QString TranscriptViewModel::failureSaid(const core::Transcript& transcript) const {
    const QString reason = fromUtf8(transcript.error);
    if (transcript.status != core::TranscriptStatus::failed || reason.isEmpty()) {
        return reason;
    }
    const QString who = providerName_.isEmpty() ? tr("The recogniser") : providerName_;
    return tr("%1 could not transcribe this conversation: %2. Check its address, its key and its model under "
              "Settings → Transcription.")
        .arg(who, withoutTheFullStop(reason));
}

void TranscriptViewModel::rebuild(QString id) {
    resetOpen();
    const auto found = std::find_if(transcripts_.begin(), transcripts_.end(), [&id](const core::Transcript& transcript) {
        return !id.isEmpty() && fromUtf8(transcript.id) == id;
    });
    if (found == transcripts_.end()) {
        currentLine_ = -1;
        currentWord_ = -1;
        emit linesChanged();
        emit playheadChanged();
        return;
    }
    const core::Transcript& transcript = *found;
    openId_ = fromUtf8(transcript.id);
    primary_ = transcript.is_primary;
    providerName_ = providerNameOf(transcript.provider_id, transcript.provider_type, providerNames_);
    model_ = fromUtf8(transcript.model);
    language_ = fromUtf8(transcript.detected_language.empty() ? transcript.requested_language
                                                              : transcript.detected_language);
    failure_ = failureSaid(transcript);
    rawPath_ = fromUtf8(transcript.raw_path);
    status_ = transcript.status;

    const core::TranscriptNames voices = names();
    for (const core::TranscriptSegment& segment : transcript.segments) {
        Line line;
        line.ordinal = segment.ordinal;
        line.startMs = segment.start_ms;
        line.endMs = segment.end_ms;
        line.voice = fromUtf8(segment.voice);
        line.who = fromUtf8(voices.forVoice(segment.voice));
        line.speaker = fromUtf8(segment.speaker);
        line.text = fromUtf8(segment.edited_text.empty() ? segment.text : segment.edited_text).trimmed();
        for (const core::TranscriptWord& word : segment.words) {
            line.wordTimes.emplace_back(word.start_ms, word.end_ms);
            line.words.append(fromUtf8(word.text));
        }
        placeWords(line.text, line.words, line.wordAt, line.wordTo);
        karaoke_ = karaoke_ || !line.words.isEmpty();
        lines_.push_back(std::move(line));
    }
    locate();
    emit linesChanged();
}

void TranscriptViewModel::locate() {
    currentLine_ = -1;
    currentWord_ = -1;
    if (lines_.empty() || position_ < lines_.front().startMs)
        return;
    std::size_t line = lines_.size() - 1;
    for (std::size_t i = 1; i < lines_.size(); ++i) {
        if (lines_[i].startMs > position_) {
            line = i - 1;
            break;
        }
    }
    currentLine_ = static_cast<int>(line);
    const Line& current = lines_[line];
    if (position_ > current.endMs)
        return;
    for (std::size_t i = 0; i < current.wordTimes.size(); ++i) {
        const auto& [start, end] = current.wordTimes[i];
        if (start <= position_ && end > position_) {
            currentWord_ = static_cast<int>(i);
            return;
        }
    }
}

const core::Transcript* TranscriptViewModel::openTranscript() const {
    if (openId_.isEmpty())
        return nullptr;
    const auto found = std::find_if(transcripts_.begin(), transcripts_.end(), [this](const core::Transcript& transcript) {
        return fromUtf8(transcript.id) == openId_;
    });
    return found == transcripts_.end() ? nullptr : &*found;
}

void TranscriptViewModel::setProviderNames(Names names) {
    if (names == providerNames_)
        return;
    providerNames_ = std::move(names);
    if (!transcripts_.empty())
        take(transcripts_, openId_);
}

void TranscriptViewModel::setSubject(const QString& recordingId, const QString& stem, const QString& party,
                                     Names stemNames) {
    if (recordingId != conversation_) {
        conversation_ = recordingId;
        clear();
    }
    stem_ = stem;
    party_ = party;
    stemNames_ = std::move(stemNames);
    if (available())
        rebuild(openId_);
}

void TranscriptViewModel::setWorking(bool working) {
    if (working == working_)
        return;
    working_ = working;
    emit workingChanged();
}

void TranscriptViewModel::refuse(Refusal reason) {
    if (reason == refusal_)
        return;
    refusal_ = reason;
    emit noticeChanged();
}

QString TranscriptViewModel::notice() const {
    switch (refusal_) {
        case Refusal::NoProvider:
            return tr(
                "No recogniser is set up, or the one chosen is switched off. Settings → Transcription.");
        case Refusal::NoAudio:
            return tr("The sound of this conversation is no longer here, so there is nothing to send.");
        case Refusal::Failed:
            return tr("This could not be queued. The recordings database may be unwritable.");
        case Refusal::None:
            break;
    }
    return {};
}

void TranscriptViewModel::retranslated() {
    // Worded again, not answered: a notice that stood still stands.
    const Refusal standing = refusal_;
    if (!transcripts_.empty())
        take(transcripts_, openId_);
    refusal_ = standing;
    emit noticeChanged();
}

void TranscriptViewModel::clear() {
    if (refusal_ != Refusal::None) {
        refusal_ = Refusal::None;
        emit noticeChanged();
    }
    transcripts_.clear();
    choices_.clear();
    resetOpen();
    position_ = 0;
    currentLine_ = -1;
    currentWord_ = -1;
    emit linesChanged();
    emit choicesChanged();
    emit playheadChanged();
}

void TranscriptViewModel::setActions(Transcribe transcribe, Choose choose, std::function<void()> makePrimary,
                                     std::function<void()> forget, SaveText saveText, SaveRaw saveRaw) {
    transcribe_ = std::move(transcribe);
    choose_ = std::move(choose);
    makePrimary_ = std::move(makePrimary);
    forget_ = std::move(forget);
    saveText_ = std::move(saveText);
    saveRaw_ = std::move(saveRaw);
}

void TranscriptViewModel::reportSaved(const QString& path, bool ok) {
    emit saved(path, ok);
}

core::TranscriptNames TranscriptViewModel::names() const {
    core::TranscriptNames names;
    names.near = tr("You").toStdString();
    names.far = (party_.isEmpty() ? tr("Them") : party_).toStdString();
    names.mixed = tr("Everybody").toStdString();
    for (const auto& [stem, name] : stemNames_)
        names.stems.emplace_back(stem.toStdString(), name.toStdString());
    return names;
}

QString TranscriptViewModel::labelFor(const QString& voice) const {
    return fromUtf8(names().forVoice(voice.toStdString()));
}

}  // namespace tovalin::ui
