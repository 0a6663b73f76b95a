#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "tovalin/core/processing/prompt_template.h"
#include "tovalin/core/processing/taxonomy_entry.h"
#include "tovalin/core/speech/speech_records.h"

namespace tovalin::ui {

// The prompt templates: the batch list and the live list, one open template card with its choice
// lists, and the preview of what a model would be sent. It reaches no store: changes leave through
// the hooks and fresh lists come back through the setters. GUI thread.
class TemplatesViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application and exposed as `templates`.")

    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList realtimeRows READ realtimeRows NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList kinds READ kinds CONSTANT)
    Q_PROPERTY(QVariantList shapes READ shapes NOTIFY draftChanged)
    Q_PROPERTY(QVariantList policies READ policies CONSTANT)
    Q_PROPERTY(QStringList placeholders READ placeholders CONSTANT)
    Q_PROPERTY(QString editingId READ editingId NOTIFY editingChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY draftChanged)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY draftChanged)
    Q_PROPERTY(QString shape READ shape WRITE setShape NOTIFY draftChanged)
    Q_PROPERTY(QString system READ system WRITE setSystem NOTIFY draftChanged)
    Q_PROPERTY(QString body READ body WRITE setBody NOTIFY draftChanged)
    Q_PROPERTY(QString policy READ policy WRITE setPolicy NOTIFY draftChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY draftChanged)
    Q_PROPERTY(QString params READ params WRITE setParams NOTIFY draftChanged)
    Q_PROPERTY(QString providerId READ providerId WRITE setProviderId NOTIFY draftChanged)
    Q_PROPERTY(QVariantList models READ models NOTIFY modelsChanged)
    Q_PROPERTY(QVariantList instructions READ instructions NOTIFY draftChanged)
    Q_PROPERTY(bool switchedOn READ switchedOn WRITE setSwitchedOn NOTIFY draftChanged)
    Q_PROPERTY(bool realtime READ realtime NOTIFY draftChanged)
    Q_PROPERTY(bool realtimeNear READ realtimeNear WRITE setRealtimeNear NOTIFY draftChanged)
    Q_PROPERTY(QVariantList recognisers READ recognisers NOTIFY recognisersChanged)
    Q_PROPERTY(QString asrProviderId READ asrProviderId WRITE setAsrProviderId NOTIFY draftChanged)
    Q_PROPERTY(QVariantList turnPolicies READ turnPolicies CONSTANT)
    Q_PROPERTY(QString turnPolicy READ turnPolicy WRITE setTurnPolicy NOTIFY draftChanged)
    Q_PROPERTY(bool asksAModel READ asksAModel NOTIFY draftChanged)
    Q_PROPERTY(bool complete READ complete NOTIFY draftChanged)
    Q_PROPERTY(QString refusal READ refusal NOTIFY draftChanged)
    Q_PROPERTY(bool builtIn READ builtIn NOTIFY draftChanged)
    Q_PROPERTY(bool restorable READ restorable NOTIFY draftChanged)
    Q_PROPERTY(bool inAnotherLanguage READ inAnotherLanguage NOTIFY rowsChanged)
    Q_PROPERTY(QString preview READ preview NOTIFY previewChanged)
    Q_PROPERTY(QString previewSource READ previewSource NOTIFY previewChanged)
    Q_PROPERTY(QString previewProblem READ previewProblem NOTIFY previewChanged)

public:
    using Templates = std::vector<core::PromptTemplate>;
    using Providers = std::vector<core::ProviderConfig>;
    using Entries = std::vector<core::TaxonomyEntry>;
    using Positions = std::vector<std::pair<std::string, int>>;

    explicit TemplatesViewModel(QObject* parent = nullptr);

    // What the shell reads on the store thread, handed over whole. The open card keeps what was typed.
    void setTemplates(Templates templates);
    void setModels(Providers models);
    void setRecognisers(Providers recognisers);
    // The dictionary's instruction entries, retired ones included, in the store's order.
    void setInstructionEntries(Entries entries);
    // The language of the shipped templates the rows and the card are compared with; empty is ignored.
    void setContentLanguage(QString language);
    void setPreview(const QString& preview, const QString& problem, const QString& source);
    // Replaced whole; reload is called at once when it is given.
    void setActions(std::function<void(core::PromptTemplate)> save, std::function<void(const QString&)> remove,
                    std::function<void(core::PromptTemplate)> renderPreview, std::function<void()> reload,
                    std::function<void()> restoreShipped, std::function<void(Positions)> reorder);
    // Given the shipped templates nobody edited, in the words of the content language, to store whole.
    void setFollow(std::function<void(Templates)> follow);

    // How a template's name is shown; the name as stored.
    static QString nameFor(const QString& code, const QString& name);
    // The translated labels of the tables; an unknown kind reads as "Something of your own", an unknown
    // shape as its own text, an unknown policy as "Whatever was spoken".
    static QString labelForKind(const QString& id);
    static QString labelForShape(const QString& id);
    static QString labelForPolicy(const QString& id);

    QVariantList rows() const { return rowsOfKind(false); }
    QVariantList realtimeRows() const { return rowsOfKind(true); }
    QVariantList rowsOfKind(bool live) const;
    int count() const { return static_cast<int>(templates_.size()); }
    QVariantList kinds() const;
    QVariantList shapes() const;
    QVariantList policies() const;
    QStringList placeholders() const;
    QString editingId() const { return editingId_; }
    bool editing() const { return editing_; }
    QString name() const { return draft_.name; }
    QString kind() const { return draft_.kind; }
    QString shape() const { return draft_.shape; }
    QString system() const { return draft_.system; }
    QString body() const { return draft_.body; }
    QString policy() const { return draft_.policy; }
    QString language() const { return draft_.language; }
    QString params() const { return draft_.params; }
    QString providerId() const { return draft_.providerId; }
    QVariantList models() const;
    QVariantList instructions() const;
    bool switchedOn() const { return draft_.switchedOn; }
    bool realtime() const { return draft_.kind == QStringLiteral("realtime"); }
    bool realtimeNear() const { return draft_.realtimeNear; }
    QVariantList recognisers() const;
    QString asrProviderId() const { return draft_.asrProviderId; }
    QVariantList turnPolicies() const;
    QString turnPolicy() const { return draft_.turnPolicy; }
    bool asksAModel() const { return !draft_.body.trimmed().isEmpty(); }
    bool complete() const;
    QString refusal() const;
    bool builtIn() const { return draft_.builtIn; }
    bool restorable() const;
    // Some shipped template nobody edited is in the words of a language other than the content language.
    bool inAnotherLanguage() const { return !inTheContentLanguage().empty(); }
    QString preview() const { return preview_; }
    QString previewSource() const { return previewSource_; }
    QString previewProblem() const { return previewProblem_; }
    // The codes of the instructions the card also sends, in the order they were ticked.
    QStringList instructionCodes() const { return draft_.instructionCodes; }

    Q_INVOKABLE QVariantList rowsNow() const { return rows(); }
    Q_INVOKABLE void retranslated();
    Q_INVOKABLE QString shapeInstructionTitle() const;
    Q_INVOKABLE QString shapeTitle(const QString& shape) const;
    Q_INVOKABLE void add();
    Q_INVOKABLE void addRealtime();
    Q_INVOKABLE void edit(const QString& id);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void save();
    Q_INVOKABLE void remove(const QString& id);
    Q_INVOKABLE void move(const QString& id, int delta);
    Q_INVOKABLE void duplicate();
    Q_INVOKABLE void restore();
    Q_INVOKABLE void askForPreview();
    Q_INVOKABLE void restoreEverything();
    // Puts the shipped templates nobody edited into the content language's words.
    Q_INVOKABLE void followLanguage();
    Q_INVOKABLE QVariantMap rowFor(const QString& id) const;

    const core::PromptTemplate* find(const QString& id) const;
    // Opens the card on a held template, or on a new one when null.
    void openOn(const core::PromptTemplate* prompt);
    // The open card as the template it would be saved as.
    core::PromptTemplate asRow() const;
    std::string shippedIn() const { return contentLanguage_.toStdString(); }

public Q_SLOTS:
    void setName(const QString& value);
    void setKind(const QString& value);
    void setShape(const QString& value);
    void setSystem(const QString& value);
    void setBody(const QString& value);
    void setPolicy(const QString& value);
    void setLanguage(const QString& value);
    void setParams(const QString& value);
    void setProviderId(const QString& value);
    void setSwitchedOn(bool value);
    void setRealtimeNear(bool value);
    void setAsrProviderId(const QString& value);
    void setTurnPolicy(const QString& value);
    void toggleInstruction(const QString& code, bool wanted);

Q_SIGNALS:
    void rowsChanged();
    void editingChanged();
    void draftChanged();
    void modelsChanged();
    void recognisersChanged();
    void previewChanged();

private:
    struct Draft {
        QString name;
        QString kind = QStringLiteral("custom");
        QString shape = QStringLiteral("plain");
        QString system;
        QString body;
        QString policy = QStringLiteral("interface");
        QString language;
        QString params;
        QString providerId;
        bool realtimeNear = false;
        QString asrProviderId;
        QString turnPolicy = QStringLiteral("provider");
        bool switchedOn = true;
        bool builtIn = false;
        QString code;
        QStringList instructionCodes;
    };

    void setDraftText(QString Draft::*field, const QString& value);
    void setDraftFlag(bool Draft::*field, bool value);
    void close();
    bool edited(const core::PromptTemplate& prompt) const;
    Templates inTheContentLanguage() const;
    QVariantList providerRows(const Providers& providers, bool byType) const;

    QString contentLanguage_ = QStringLiteral("en");
    Templates templates_;
    Providers models_;
    Providers recognisers_;
    Entries instructionEntries_;
    QString editingId_;
    bool editing_ = false;
    Draft draft_;
    QString preview_;
    QString previewProblem_;
    QString previewSource_;
    std::function<void(core::PromptTemplate)> save_;
    std::function<void(const QString&)> remove_;
    std::function<void(core::PromptTemplate)> renderPreview_;
    std::function<void()> reload_;
    std::function<void()> restoreShipped_;
    std::function<void(Positions)> reorder_;
    std::function<void(Templates)> follow_;
};

}  // namespace tovalin::ui
