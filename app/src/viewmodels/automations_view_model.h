#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "tovalin/core/processing/automation_rules.h"
#include "tovalin/core/processing/prompt_template.h"
#include "tovalin/core/processing/taxonomy_entry.h"
#include "tovalin/core/speech/speech_records.h"

namespace tovalin::ui {

// The automation rules: the list with a switch per rule and its place, and one open rule card with its
// clauses. It keeps the rule vocabulary (actions, fields, the operators and values each field takes)
// with translated labels and writes a rule as a sentence. It reaches no store: changes leave through
// the hooks and fresh lists come back through the setters. GUI thread.
class AutomationsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application and exposed as `automations`.")

    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList actions READ actions CONSTANT)
    Q_PROPERTY(QVariantList fields READ fields CONSTANT)
    Q_PROPERTY(QVariantList operators READ operators CONSTANT)
    Q_PROPERTY(QVariantList prompts READ prompts NOTIFY promptsChanged)
    Q_PROPERTY(QString editingId READ editingId NOTIFY editingChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY draftChanged)
    Q_PROPERTY(QString action READ action WRITE setAction NOTIFY draftChanged)
    Q_PROPERTY(QString templateCode READ templateCode WRITE setTemplateCode NOTIFY draftChanged)
    Q_PROPERTY(QString tagCode READ tagCode WRITE setTagCode NOTIFY draftChanged)
    Q_PROPERTY(bool switchedOn READ switchedOn WRITE setSwitchedOn NOTIFY draftChanged)
    Q_PROPERTY(QVariantList conditions READ conditions NOTIFY conditionsChanged)
    Q_PROPERTY(bool complete READ complete NOTIFY draftChanged)
    Q_PROPERTY(QString sentence READ sentence NOTIFY draftChanged)

public:
    using Rules = std::vector<core::Automation>;
    using Entries = std::vector<core::TaxonomyEntry>;
    using Accounts = std::vector<std::pair<QString, QString>>;

    explicit AutomationsViewModel(QObject* parent = nullptr);

    // What the shell reads on the store thread, handed over whole. The open card keeps what was typed.
    void setAutomations(Rules rules);
    void setPrompts(std::vector<core::PromptTemplate> prompts);
    void setVocabulary(Entries categories, Entries tags, Entries redFlags);
    // Each account's id and label.
    void setAccounts(Accounts accounts);
    void setRecognisers(std::vector<core::ProviderConfig> recognisers);
    void setModels(std::vector<core::ProviderConfig> models);
    // Replaced whole; reload is called at once when it is given. saveTogether stores every rule it is
    // handed or none of them, so that two rules changing places never end up sharing a place.
    void setActions(std::function<void(core::Automation)> save, std::function<void(const QString&)> remove,
                    std::function<void()> reload, std::function<void(Rules)> saveTogether = {});

    // The translated labels of the vocabulary; an unknown action reads as "ask a model", an unknown
    // field or operator as its own id.
    static QString labelForAction(const QString& id);
    static QString labelForField(const QString& id);
    static QString labelForOperator(const QString& id);
    // How a rule's name is shown; the name as stored.
    static QString nameFor(const QString& code, const QString& name);

    QVariantList rows() const;
    int count() const { return static_cast<int>(rules_.size()); }
    QVariantList actions() const;
    QVariantList fields() const;
    QVariantList operators() const;
    QVariantList prompts() const;
    QString editingId() const { return editingId_; }
    bool editing() const { return editing_; }
    QString name() const { return draft_.name; }
    QString action() const { return draft_.action; }
    QString templateCode() const { return draft_.templateCode; }
    QString tagCode() const { return draft_.tagCode; }
    bool switchedOn() const { return draft_.switchedOn; }
    QVariantList conditions() const;
    bool complete() const;
    QString sentence() const { return sentenceOf(asRow()); }

    Q_INVOKABLE QVariantList rowsNow() const { return rows(); }
    Q_INVOKABLE void retranslated();
    Q_INVOKABLE QVariantList operatorsFor(const QString& field) const;
    Q_INVOKABLE QVariantList valuesFor(const QString& field) const;
    Q_INVOKABLE QString valueKindFor(const QString& field, const QString& op) const;
    Q_INVOKABLE QString sentenceFor(const QString& id) const;
    Q_INVOKABLE void add();
    Q_INVOKABLE void edit(const QString& id);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void save();
    Q_INVOKABLE void remove(const QString& id);
    Q_INVOKABLE void toggle(const QString& id, bool on);
    Q_INVOKABLE void moveBy(const QString& id, int by);
    Q_INVOKABLE void addCondition();
    Q_INVOKABLE void removeCondition(int at);
    Q_INVOKABLE void setConditionField(int at, const QString& field);
    Q_INVOKABLE void setConditionOperator(int at, const QString& op);
    Q_INVOKABLE void setConditionValue(int at, const QString& value);
    Q_INVOKABLE QVariantMap rowFor(const QString& id) const;

    // The open card as the rule it would be saved as.
    core::Automation asRow() const;
    QString sentenceOf(const core::Automation& rule) const;

public Q_SLOTS:
    void setName(const QString& value);
    void setAction(const QString& value);
    void setTemplateCode(const QString& value);
    void setTagCode(const QString& value);
    void setSwitchedOn(bool value);

Q_SIGNALS:
    void rowsChanged();
    void editingChanged();
    void draftChanged();
    void promptsChanged();
    void conditionsChanged();

private:
    struct Draft {
        QString name;
        QString action = QStringLiteral("generate");
        QString templateCode;
        QString tagCode;
        bool switchedOn = true;
        std::vector<core::Condition> clauses;
        QString code;
        bool builtIn = false;
        int ordinal = 0;
    };

    const core::Automation* find(const QString& id) const;
    void openOn(const core::Automation* rule);
    void settle(core::Condition& clause) const;
    void setDraftText(QString Draft::*field, const QString& value);
    bool placeHolds(int at) const { return at >= 0 && at < static_cast<int>(draft_.clauses.size()); }

    Rules rules_;
    std::vector<core::PromptTemplate> prompts_;
    Entries categories_;
    Entries tags_;
    Entries redFlags_;
    Accounts accounts_;
    std::vector<core::ProviderConfig> recognisers_;
    std::vector<core::ProviderConfig> models_;
    QString editingId_;
    bool editing_ = false;
    Draft draft_;
    std::function<void(core::Automation)> save_;
    std::function<void(const QString&)> remove_;
    std::function<void()> reload_;
    std::function<void(Rules)> saveTogether_;
};

}  // namespace tovalin::ui
