#include "artifacts_view_model.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

#include <algorithm>
#include <map>

#include "tovalin/core/processing/exchange_log.h"
#include "tovalin/core/processing/generation_service.h"
#include "tovalin/core/processing/llm_provider.h"
#include "tovalin/core/settings/starter_content.h"
#include "viewmodels/conversation_labels.h"

namespace tovalin::ui {
namespace {

constexpr int kLongestNameInAFileName = 60;

QString textOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool isWorking(core::ArtifactStatus status) {
    return status == core::ArtifactStatus::queued || status == core::ArtifactStatus::running;
}

int rankOf(core::ArtifactKind kind) {
    using K = core::ArtifactKind;
    switch (kind) {
        case K::summary: return 0;
        case K::superSummary: return 1;
        case K::actionItems: return 2;
        case K::score: return 3;
        case K::categorise: return 4;
        case K::topics: return 5;
        case K::entities: return 6;
        case K::redFlags: return 7;
        case K::translation: return 8;
        case K::qa: return 9;
        case K::custom: return 10;
        default: return 11;
    }
}

}  // namespace

ArtifactsViewModel::ArtifactsViewModel(QObject* parent) : QObject(parent) {}

QString ArtifactsViewModel::labelForKind(const QString& kindWord) {
    static const std::map<QString, const char*> labels = {
        {QStringLiteral("summary"), QT_TRANSLATE_NOOP("ArtifactsViewModel", "Summary")},
        {QStringLiteral("super_summary"), QT_TRANSLATE_NOOP("ArtifactsViewModel", "In a nutshell")},
        {QStringLiteral("action_items"), QT_TRANSLATE_NOOP("ArtifactsViewModel", "Actions")},
        {QStringLiteral("score"), QT_TRANSLATE_NOOP("ArtifactsViewModel", "Quality")},
        {QStringLiteral("categorise"), QT_TRANSLATE_NOOP("ArtifactsViewModel", "Category")},
        {QStringLiteral("topics"), QT_TRANSLATE_NOOP("ArtifactsViewModel", "Topics")},
        {QStringLiteral("entities"), QT_TRANSLATE_NOOP("ArtifactsViewModel", "Mentioned")},
        {QStringLiteral("tags"), QT_TRANSLATE_NOOP("ArtifactsViewModel", "Tags")},
        {QStringLiteral("red_flags"), QT_TRANSLATE_NOOP("ArtifactsViewModel", "Red flags")},
        {QStringLiteral("translation"), QT_TRANSLATE_NOOP("ArtifactsViewModel", "Translation")},
        {QStringLiteral("qa"), QT_TRANSLATE_NOOP("ArtifactsViewModel", "Question")},
        {QStringLiteral("realtime"), QT_TRANSLATE_NOOP("ArtifactsViewModel", "Suggestions")},
    };
    const auto found = labels.find(kindWord);
    return QCoreApplication::translate("ArtifactsViewModel",
                                       found == labels.end() ? QT_TRANSLATE_NOOP("ArtifactsViewModel", "Other")
                                                             : found->second);
}

QString ArtifactsViewModel::nameOf(const core::Artifact& artifact) {
    if (!artifact.question.empty()) {
        return QString::fromStdString(artifact.question);
    }
    if ((artifact.kind == core::ArtifactKind::custom || artifact.kind == core::ArtifactKind::realtime) &&
        !artifact.templateName.empty()) {
        return QString::fromStdString(artifact.templateName);
    }
    return labelForKind(textOf(core::toString(artifact.kind)));
}

QString ArtifactsViewModel::readingKindOf(const core::Artifact& artifact) {
    if (artifact.kind == core::ArtifactKind::qa) {
        return {};
    }
    if (!artifact.templateCode.empty()) {
        return QString::fromStdString(artifact.templateCode);
    }
    return textOf(core::toString(artifact.kind));
}

QString ArtifactsViewModel::severityWord(core::Severity severity) {
    switch (severity) {
        case core::Severity::low: return tr("low");
        case core::Severity::medium: return tr("medium");
        case core::Severity::high: return tr("high");
    }
    return textOf(core::toString(severity));
}

QString ArtifactsViewModel::verdictWord(const QString& verdict) {
    if (verdict == QLatin1String("n/a")) {
        return tr("n/a");
    }
    if (verdict == QLatin1String("pass")) {
        return tr("pass");
    }
    if (verdict == QLatin1String("weak")) {
        return tr("weak");
    }
    if (verdict == QLatin1String("fail")) {
        return tr("fail");
    }
    return verdict;
}

std::vector<QString> ArtifactsViewModel::labels() const {
    std::vector<QString> names;
    std::vector<std::vector<QString>> details(4);
    for (const core::Artifact& kept : artifacts_) {
        names.push_back(nameOf(kept));
        details[0].push_back(QString::fromStdString(kept.language));
        details[1].push_back(providerNameOf(kept.providerId, kept.providerType, providerNames_));
        details[2].push_back(QString::fromStdString(kept.model));
        details[3].push_back(whenMark(kept.requestedAt));
    }
    return toldApart(std::move(names), details);
}

QString ArtifactsViewModel::labelOf(const core::Artifact& artifact) const {
    const std::vector<QString> labels = this->labels();
    for (std::size_t i = 0; i < artifacts_.size(); ++i) {
        if (artifacts_[i].id == artifact.id) {
            return labels[i];
        }
    }
    return nameOf(artifact);
}

const core::Artifact* ArtifactsViewModel::current() const {
    if (openId_.isEmpty()) {
        return nullptr;
    }
    const std::string id = openId_.toStdString();
    for (const core::Artifact& artifact : artifacts_) {
        if (artifact.id == id) {
            return &artifact;
        }
    }
    return nullptr;
}

std::optional<core::Answer> ArtifactsViewModel::openAnswer() const {
    const core::Artifact* open = current();
    if (open == nullptr || open->structured.empty()) {
        return std::nullopt;
    }
    core::Answer answer = core::readAnswer(open->shape, open->structured);
    if (!answer.error.empty()) {
        return std::nullopt;
    }
    return answer;
}

core::AnswerWords ArtifactsViewModel::words() const {
    core::AnswerWords words;
    if (vocabulary_) {
        words.codeTitle = [vocabulary = vocabulary_](std::string_view kind, std::string_view code) {
            return vocabulary(textOf(kind), textOf(code)).toStdString();
        };
    }
    words.severityWord = [](core::Severity severity) { return severityWord(severity).toStdString(); };
    words.verdictWord = [](std::string_view verdict) { return verdictWord(textOf(verdict)).toStdString(); };
    const core::Artifact* open = current();
    words.labelKind = open != nullptr && open->kind == core::ArtifactKind::tags ? "tag" : "category";
    return words;
}

QVariantList ArtifactsViewModel::tabs() const {
    std::vector<std::size_t> ordered(artifacts_.size());
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        ordered[i] = i;
    }
    std::stable_sort(ordered.begin(), ordered.end(), [this](std::size_t left, std::size_t right) {
        const core::Artifact& a = artifacts_[left];
        const core::Artifact& b = artifacts_[right];
        if (a.requestedAt != b.requestedAt) {
            return a.requestedAt < b.requestedAt;
        }
        return rankOf(a.kind) < rankOf(b.kind);
    });
    // Told apart once for all tabs, not once for each.
    const std::vector<QString> labels = this->labels();
    QVariantList rows;
    for (const std::size_t index : ordered) {
        const core::Artifact* artifact = &artifacts_[index];
        rows.append(QVariantMap{
            {QStringLiteral("id"), QString::fromStdString(artifact->id)},
            {QStringLiteral("kind"), textOf(core::toString(artifact->kind))},
            {QStringLiteral("label"), labels[index]},
            {QStringLiteral("working"), isWorking(artifact->status)},
            {QStringLiteral("failed"), artifact->status == core::ArtifactStatus::failed},
        });
    }
    return rows;
}

void ArtifactsViewModel::retranslated() {
    Q_EMIT rowsChanged();
    Q_EMIT openChanged();
    Q_EMIT choicesChanged();
}

QString ArtifactsViewModel::openKind() const {
    const core::Artifact* open = current();
    return open == nullptr ? QString() : textOf(core::toString(open->kind));
}

QString ArtifactsViewModel::question() const {
    const core::Artifact* open = current();
    return open == nullptr ? QString() : QString::fromStdString(open->question);
}

QString ArtifactsViewModel::content() const {
    const core::Artifact* open = current();
    return open == nullptr ? QString() : QString::fromStdString(open->content);
}

QString ArtifactsViewModel::shape() const {
    const core::Artifact* open = current();
    return open == nullptr ? QString() : textOf(core::toString(open->shape));
}

QString ArtifactsViewModel::structured() const {
    const core::Artifact* open = current();
    return open == nullptr ? QString() : QString::fromStdString(open->structured);
}

QString ArtifactsViewModel::provenance() const {
    const core::Artifact* open = current();
    if (open == nullptr || open->costMicros == 0) {
        return {};
    }
    return QLocale().toString(static_cast<double>(open->costMicros) / 1'000'000.0, 'f', 4);
}

QString ArtifactsViewModel::madeBy() const {
    const core::Artifact* open = current();
    if (open == nullptr) {
        return {};
    }
    QStringList parts;
    const QString provider = providerNameOf(open->providerId, open->providerType, providerNames_);
    if (!provider.isEmpty()) {
        parts.append(provider);
    }
    if (!open->model.empty()) {
        parts.append(QString::fromStdString(open->model));
    }
    return parts.join(tr(" · "));
}

bool ArtifactsViewModel::working() const {
    const core::Artifact* open = current();
    return open != nullptr && isWorking(open->status);
}

QString ArtifactsViewModel::failure() const {
    const core::Artifact* open = current();
    if (open == nullptr || open->status != core::ArtifactStatus::failed) {
        return {};
    }
    const QString reason = QString::fromStdString(open->error);
    // The program's own reasons say all there is; the service's say which one, and what to look at.
    if (!core::theServicesDoing(open->error)) {
        return reason;
    }
    const QString named = madeBy();
    const QString who = named.isEmpty() ? tr("The language model") : named;
    if (open->error == core::kAnswerNotInShape) {
        return tr("%1 answered, but not in the shape this prompt asks for. Choose a model that can answer in "
                  "JSON, "
                  "under Settings → Processing.")
            .arg(who);
    }
    if (open->error == core::kAnswerNotJson) {
        return tr("What came back from %1 was not a language model's answer: its address may lead somewhere "
                  "else. "
                  "Check the address under Settings → Processing; for most services it ends in /v1.")
            .arg(who);
    }
    return tr("%1 did not answer: %2. Check its address, its key and its model under Settings → Processing.")
        .arg(who, withoutTheFullStop(reason));
}

QVariantList ArtifactsViewModel::choices() const {
    QVariantList rows;
    for (const core::PromptTemplate& prompt : templates_) {
        if (!prompt.enabled) {
            continue;
        }
        rows.append(QVariantMap{
            {QStringLiteral("id"), QString::fromStdString(prompt.id)},
            {QStringLiteral("label"), QString::fromStdString(prompt.name)},
            {QStringLiteral("kind"), textOf(core::toString(prompt.kind))},
            {QStringLiteral("asks"), core::asksAQuestion(prompt)},
        });
    }
    return rows;
}

QString ArtifactsViewModel::refusal() const {
    if (!modelAvailable_) {
        return tr("No language model is set up yet. Add one in Settings, under Processing.");
    }
    const bool anyOn = std::any_of(templates_.begin(), templates_.end(),
                                   [](const core::PromptTemplate& prompt) { return prompt.enabled; });
    if (!anyOn) {
        return tr("Every prompt is switched off. Turn one on in Settings, under Processing.");
    }
    return {};
}

bool ArtifactsViewModel::exchangeKept() const {
    const core::Artifact* open = current();
    return open != nullptr && core::exchange::kept(open->id);
}

QString ArtifactsViewModel::exchangeAsText() const {
    const core::Artifact* open = current();
    return open == nullptr ? QString() : QString::fromStdString(core::exchange::readBack(open->id));
}

void ArtifactsViewModel::open(const QString& artifactId) {
    if (artifactId == openId_) {
        return;
    }
    openId_ = artifactId;
    if (artifactId.isEmpty()) {
        readingKind_.clear();
    } else if (const core::Artifact* opened = current()) {
        readingKind_ = readingKindOf(*opened);
    }
    endTheWait();
    Q_EMIT openChanged();
}

void ArtifactsViewModel::run(const QString& templateId, const QString& question) {
    if (!run_) {
        return;
    }
    idsBeforeRun_.clear();
    for (const core::Artifact& artifact : artifacts_) {
        idsBeforeRun_.push_back(artifact.id);
    }
    awaitedTemplate_ = templateId;
    run_(templateId, question);
}

void ArtifactsViewModel::forget() {
    const core::Artifact* open = current();
    if (open != nullptr && forget_) {
        forget_(QString::fromStdString(open->id));
    }
}

void ArtifactsViewModel::forget(const QString& artifactId) {
    if (!artifactId.isEmpty() && forget_) {
        forget_(artifactId);
    }
}

QVariantMap ArtifactsViewModel::openRow() const {
    const core::Artifact* open = current();
    if (open == nullptr) {
        return {};
    }
    return QVariantMap{
        {QStringLiteral("id"), QString::fromStdString(open->id)},
        {QStringLiteral("kind"), textOf(core::toString(open->kind))},
        {QStringLiteral("label"), nameOf(*open)},
        {QStringLiteral("name"), QString::fromStdString(open->templateName)},
    };
}

QString ArtifactsViewModel::openName() const {
    const core::Artifact* open = current();
    return open == nullptr ? QString() : labelOf(*open);
}

QString ArtifactsViewModel::openAsText() const {
    const core::Artifact* open = current();
    if (open == nullptr) {
        return {};
    }
    QString text;
    if (!open->question.empty()) {
        text = QString::fromStdString(open->question) + QStringLiteral("\n\n");
    }
    if (const std::optional<core::Answer> answer = openAnswer()) {
        text += QString::fromStdString(core::renderAnswer(*answer, words()));
    } else {
        text += QString::fromStdString(open->content);
    }
    if (!text.endsWith(QLatin1Char('\n'))) {
        text += QLatin1Char('\n');
    }
    return text;
}

QString ArtifactsViewModel::exportName() const {
    const core::Artifact* open = current();
    QString name = open == nullptr ? QString() : nameOf(*open);
    for (const QChar refused : QStringLiteral("/\\:*?\"<>|")) {
        name.replace(refused, QLatin1Char(' '));
    }
    name = name.simplified();
    if (name.size() > kLongestNameInAFileName) {
        name = name.left(kLongestNameInAFileName).trimmed();
    }
    if (name.isEmpty()) {
        name = tr("answer");
    }
    const QString stem = stem_.isEmpty() ? QStringLiteral("conversation") : stem_;
    return fileNameOf(stem, QStringLiteral(" \u2014 ") + name + QStringLiteral(".txt"));
}

void ArtifactsViewModel::saveTo(const QUrl& target) {
    if (!save_ || !target.isValid() || !target.isLocalFile() || current() == nullptr) {
        Q_EMIT saved(target.isLocalFile() ? target.toLocalFile() : QString(), false);
        return;
    }
    save_(target.toLocalFile(), openAsText());
}

QUrl ArtifactsViewModel::exportFileIn(const QUrl& folder) const {
    const QString directory = folder.isLocalFile() ? folder.toLocalFile() : QDir::homePath();
    return QUrl::fromLocalFile(QDir(directory).filePath(exportName()));
}

QString ArtifactsViewModel::entryAsText(int index) const {
    const std::optional<core::Answer> answer = openAnswer();
    return answer ? QString::fromStdString(core::renderAnswerEntry(*answer, index, words())) : QString();
}

QString ArtifactsViewModel::severityText(const QString& severity) const {
    const std::optional<core::Severity> read = core::parseSeverity(severity.toStdString());
    return read ? severityWord(*read) : severity;
}

QString ArtifactsViewModel::verdictText(const QString& verdict) const {
    return verdictWord(verdict);
}

void ArtifactsViewModel::setRecording(const QString& recordingId) {
    if (recordingId == recording_) {
        return;
    }
    recording_ = recordingId;
    // A run's answer belongs to the conversation it was asked about.
    endTheWait();
    takeArtifacts({});
}

void ArtifactsViewModel::setArtifacts(const QString& recordingId, std::vector<core::Artifact> artifacts) {
    if (recordingId != recording_) {
        return;
    }
    takeArtifacts(std::move(artifacts));
}

void ArtifactsViewModel::takeArtifacts(std::vector<core::Artifact> artifacts) {
    artifacts_ = std::move(artifacts);
    if (!awaitedTemplate_.isEmpty()) {
        const std::string awaited = awaitedTemplate_.toStdString();
        for (const core::Artifact& artifact : artifacts_) {
            const bool seenBefore =
                std::find(idsBeforeRun_.begin(), idsBeforeRun_.end(), artifact.id) != idsBeforeRun_.end();
            if (artifact.templateId == awaited && !seenBefore) {
                openId_ = QString::fromStdString(artifact.id);
                endTheWait();
                break;
            }
        }
    }
    if (current() == nullptr) {
        openId_.clear();
        if (!readingKind_.isEmpty()) {
            for (const core::Artifact& artifact : artifacts_) {
                if (readingKindOf(artifact) == readingKind_) {
                    openId_ = QString::fromStdString(artifact.id);
                    break;
                }
            }
        }
    }
    if (const core::Artifact* open = current()) {
        readingKind_ = readingKindOf(*open);
    }
    Q_EMIT rowsChanged();
    Q_EMIT openChanged();
}

void ArtifactsViewModel::endTheWait() {
    awaitedTemplate_.clear();
    idsBeforeRun_.clear();
}

void ArtifactsViewModel::setTemplates(std::vector<core::PromptTemplate> templates, bool modelAvailable) {
    templates_ = std::move(templates);
    modelAvailable_ = modelAvailable;
    Q_EMIT choicesChanged();
}

void ArtifactsViewModel::setProviderNames(ProviderNames names) {
    if (names == providerNames_) {
        return;
    }
    providerNames_ = std::move(names);
    if (!artifacts_.empty()) {
        Q_EMIT rowsChanged();
    }
}

void ArtifactsViewModel::setActions(Run run, Forget forget, Save saveTo, std::function<void()> reload) {
    run_ = std::move(run);
    forget_ = std::move(forget);
    save_ = std::move(saveTo);
    reload_ = std::move(reload);
    if (reload_) {
        reload_();
    }
}

void ArtifactsViewModel::reportSaved(const QString& path, bool ok) {
    Q_EMIT saved(path, ok);
}

}  // namespace tovalin::ui
