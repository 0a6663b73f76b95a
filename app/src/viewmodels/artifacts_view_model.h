#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "tovalin/core/processing/answer.h"
#include "tovalin/core/processing/answer_render.h"
#include "tovalin/core/processing/artifact.h"
#include "tovalin/core/processing/prompt_template.h"
#include "tovalin/core/processing/taxonomy_entry.h"

namespace tovalin::ui {

// The answers of language models about the conversation open in the library: one tab per answer with
// a label that tells it apart from the others, the prompts that can be run, and the open answer with
// its question, text, shape, state, cost and maker, as plain text for reading and saving. It holds no
// store: the wiring feeds it the lists of one recording at a time and carries its actions out through
// hooks. Answers are outside text; the panel shows them as plain text. GUI thread only.
class ArtifactsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application and exposed as `artifacts`.")

    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY rowsChanged)
    Q_PROPERTY(QString openId READ openId NOTIFY openChanged)
    Q_PROPERTY(QString openKind READ openKind NOTIFY openChanged)
    Q_PROPERTY(QString question READ question NOTIFY openChanged)
    Q_PROPERTY(QString content READ content NOTIFY openChanged)
    Q_PROPERTY(QString shape READ shape NOTIFY openChanged)
    Q_PROPERTY(QString structured READ structured NOTIFY openChanged)
    Q_PROPERTY(QString provenance READ provenance NOTIFY openChanged)
    Q_PROPERTY(QString madeBy READ madeBy NOTIFY openChanged)
    Q_PROPERTY(bool working READ working NOTIFY openChanged)
    Q_PROPERTY(QString failure READ failure NOTIFY openChanged)
    Q_PROPERTY(QVariantList choices READ choices NOTIFY choicesChanged)
    Q_PROPERTY(QString refusal READ refusal NOTIFY choicesChanged)
    Q_PROPERTY(bool exchangeKept READ exchangeKept NOTIFY openChanged)

public:
    using Run = std::function<void(const QString& templateId, const QString& question)>;
    using Forget = std::function<void(const QString& artifactId)>;
    using Save = std::function<void(const QString& path, const QString& text)>;
    using Vocabulary = std::function<QString(const QString& kind, const QString& code)>;
    using ProviderNames = std::vector<std::pair<QString, QString>>;

    explicit ArtifactsViewModel(QObject* parent = nullptr);

    QVariantList tabs() const;
    QString openId() const { return openId_; }
    QString openKind() const;
    QString question() const;
    QString content() const;
    QString shape() const;
    QString structured() const;
    QString provenance() const;
    QString madeBy() const;
    bool working() const;
    QString failure() const;
    QVariantList choices() const;
    QString refusal() const;
    bool exchangeKept() const;

    Q_INVOKABLE QVariantList tabsNow() const { return tabs(); }
    Q_INVOKABLE QString exchangeAsText() const;
    Q_INVOKABLE void open(const QString& artifactId);
    Q_INVOKABLE void run(const QString& templateId, const QString& question);
    Q_INVOKABLE void run(const QString& templateId) { run(templateId, QString()); }
    Q_INVOKABLE void forget();
    // Deletes that answer, whichever is open by now: the one a question was asked about.
    Q_INVOKABLE void forget(const QString& artifactId);
    Q_INVOKABLE QVariantMap openRow() const;
    Q_INVOKABLE QString openName() const;
    Q_INVOKABLE QString openAsText() const;
    Q_INVOKABLE QString exportName() const;
    // Only a local file is written to; anything else is answered at once as a save that wrote nothing.
    Q_INVOKABLE void saveTo(const QUrl& target);
    // The export name in that folder, joined as a path before it is made a URL, so a "#" or "%" in
    // the conversation's name stays part of the file's.
    Q_INVOKABLE QUrl exportFileIn(const QUrl& folder) const;
    Q_INVOKABLE QString entryAsText(int index) const;
    Q_INVOKABLE QString severityText(const QString& severity) const;
    Q_INVOKABLE QString verdictText(const QString& verdict) const;
    // The interface language changed: the tabs, the open answer and the refusal are worded again.
    Q_INVOKABLE void retranslated();

    // The conversation whose answers are shown from now on; another one ends the wait for a run's
    // answer and empties the list until that conversation's answers are handed in.
    void setRecording(const QString& recordingId);
    QString recording() const { return recording_; }
    // The answers of a conversation; a list read for one that is no longer open is dropped.
    void setArtifacts(const QString& recordingId, std::vector<core::Artifact> artifacts);
    void setTemplates(std::vector<core::PromptTemplate> templates, bool modelAvailable);
    void setProviderNames(ProviderNames names);
    void setStem(const QString& stem) { stem_ = stem; }
    void setVocabulary(Vocabulary vocabulary) { vocabulary_ = std::move(vocabulary); }
    // The fourth hook is called at once.
    void setActions(Run run, Forget forget, Save saveTo, std::function<void()> reload);
    // How the last save went, as the hook found it.
    void reportSaved(const QString& path, bool ok);

    static QString labelForKind(const QString& kindWord);
    static QString nameOf(const core::Artifact& artifact);
    static QString readingKindOf(const core::Artifact& artifact);
    static QString severityWord(core::Severity severity);
    static QString verdictWord(const QString& verdict);

    QString labelOf(const core::Artifact& artifact) const;
    const core::Artifact* current() const;
    std::optional<core::Answer> openAnswer() const;
    core::AnswerWords words() const;

Q_SIGNALS:
    void rowsChanged();
    void openChanged();
    void choicesChanged();
    // A save asked for by saveTo has ended.
    void saved(const QString& path, bool ok);

private:
    // The label of every answer kept, in their order: each told apart from the others once.
    std::vector<QString> labels() const;
    void takeArtifacts(std::vector<core::Artifact> artifacts);
    void endTheWait();

    QString recording_;
    std::vector<core::Artifact> artifacts_;
    std::vector<core::PromptTemplate> templates_;
    bool modelAvailable_ = false;
    QString openId_;
    QString awaitedTemplate_;
    std::vector<std::string> idsBeforeRun_;
    ProviderNames providerNames_;
    QString readingKind_;
    QString stem_;
    Vocabulary vocabulary_;
    Run run_;
    Forget forget_;
    Save save_;
    std::function<void()> reload_;
};

}  // namespace tovalin::ui
