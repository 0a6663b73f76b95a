#include "viewmodels/automations_view_model.h"

#include <QCoreApplication>
#include <QStringList>

#include <string>
#include <string_view>

#include "viewmodels/taxonomy_view_model.h"

namespace tovalin::ui {
namespace {

struct Label {
    const char* id;
    const char* text;
};

const char* const context = "AutomationsViewModel";

constexpr Label actionLabels[] = {
    {"transcribe", QT_TRANSLATE_NOOP("AutomationsViewModel", "transcribe it")},
    {"generate", QT_TRANSLATE_NOOP("AutomationsViewModel", "ask a model")},
    {"tag", QT_TRANSLATE_NOOP("AutomationsViewModel", "put a tag on it")},
    {"stop", QT_TRANSLATE_NOOP("AutomationsViewModel", "stop, and run no more rules")},
};

constexpr Label operatorLabels[] = {
    {"is", QT_TRANSLATE_NOOP("AutomationsViewModel", "is")},
    {"is_not", QT_TRANSLATE_NOOP("AutomationsViewModel", "is not")},
    {"contains", QT_TRANSLATE_NOOP("AutomationsViewModel", "contains")},
    {"at_least", QT_TRANSLATE_NOOP("AutomationsViewModel", "is at least")},
    {"at_most", QT_TRANSLATE_NOOP("AutomationsViewModel", "is at most")},
    {"present", QT_TRANSLATE_NOOP("AutomationsViewModel", "there is one")},
    {"absent", QT_TRANSLATE_NOOP("AutomationsViewModel", "there is none")},
};

struct Field {
    const char* id;
    const char* label;
    std::vector<const char*> operators;
};

const Field fieldTable[] = {
    {"category", QT_TRANSLATE_NOOP("AutomationsViewModel", "the category"), {"is", "is_not", "present", "absent"}},
    {"tag", QT_TRANSLATE_NOOP("AutomationsViewModel", "the tags"), {"present", "absent"}},
    {"red_flag", QT_TRANSLATE_NOOP("AutomationsViewModel", "the red flags"), {"present", "absent"}},
    {"direction", QT_TRANSLATE_NOOP("AutomationsViewModel", "the direction"), {"is", "is_not"}},
    {"account", QT_TRANSLATE_NOOP("AutomationsViewModel", "the account"), {"is", "is_not"}},
    {"duration", QT_TRANSLATE_NOOP("AutomationsViewModel", "the length in seconds"), {"at_least", "at_most"}},
    {"number", QT_TRANSLATE_NOOP("AutomationsViewModel", "the number"), {"is", "is_not", "contains"}},
    {"language", QT_TRANSLATE_NOOP("AutomationsViewModel", "the language spoken"), {"is", "is_not", "present", "absent"}},
    {"hour", QT_TRANSLATE_NOOP("AutomationsViewModel", "the hour it started"), {"at_least", "at_most", "is"}},
    {"source", QT_TRANSLATE_NOOP("AutomationsViewModel", "where it came from"), {"is", "is_not"}},
};

QString qText(const std::string& text) { return QString::fromStdString(text); }

QString qText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString translated(const char* text) { return QCoreApplication::translate(context, text); }

QVariantMap choice(const QString& id, const QString& label) {
    return {{QStringLiteral("id"), id}, {QStringLiteral("label"), label}};
}

template <std::size_t N>
QVariantList choicesOf(const Label (&table)[N]) {
    QVariantList list;
    for (const Label& label : table) {
        list.append(choice(QString::fromLatin1(label.id), translated(label.text)));
    }
    return list;
}

const Field* fieldNamed(const QString& id) {
    for (const Field& field : fieldTable) {
        if (id == QLatin1String(field.id)) {
            return &field;
        }
    }
    return nullptr;
}

template <std::size_t N>
const Label* labelNamed(const Label (&table)[N], const QString& id) {
    for (const Label& label : table) {
        if (id == QLatin1String(label.id)) {
            return &label;
        }
    }
    return nullptr;
}

}  // namespace

AutomationsViewModel::AutomationsViewModel(QObject* parent) : QObject(parent) {}

void AutomationsViewModel::setAutomations(Rules rules) {
    rules_ = std::move(rules);
    Q_EMIT rowsChanged();
    Q_EMIT draftChanged();
}

void AutomationsViewModel::setPrompts(std::vector<core::PromptTemplate> prompts) {
    prompts_ = std::move(prompts);
    Q_EMIT promptsChanged();
    Q_EMIT rowsChanged();
}

void AutomationsViewModel::setVocabulary(Entries categories, Entries tags, Entries redFlags) {
    categories_ = std::move(categories);
    tags_ = std::move(tags);
    redFlags_ = std::move(redFlags);
    Q_EMIT conditionsChanged();
    Q_EMIT draftChanged();
}

void AutomationsViewModel::setAccounts(Accounts accounts) {
    accounts_ = std::move(accounts);
    Q_EMIT conditionsChanged();
    Q_EMIT draftChanged();
}

void AutomationsViewModel::setRecognisers(std::vector<core::ProviderConfig> recognisers) {
    recognisers_ = std::move(recognisers);
    Q_EMIT draftChanged();
}

void AutomationsViewModel::setModels(std::vector<core::ProviderConfig> models) {
    models_ = std::move(models);
    Q_EMIT draftChanged();
}

void AutomationsViewModel::setActions(std::function<void(core::Automation)> save,
                                      std::function<void(const QString&)> remove, std::function<void()> reload,
                                      std::function<void(Rules)> saveTogether) {
    save_ = std::move(save);
    remove_ = std::move(remove);
    reload_ = std::move(reload);
    saveTogether_ = std::move(saveTogether);
    if (reload_) {
        reload_();
    }
}

QString AutomationsViewModel::labelForAction(const QString& id) {
    const Label* label = labelNamed(actionLabels, id);
    return translated(label != nullptr ? label->text : actionLabels[1].text);
}

QString AutomationsViewModel::labelForField(const QString& id) {
    const Field* field = fieldNamed(id);
    return field != nullptr ? translated(field->label) : id;
}

QString AutomationsViewModel::labelForOperator(const QString& id) {
    const Label* label = labelNamed(operatorLabels, id);
    return label != nullptr ? translated(label->text) : id;
}

QString AutomationsViewModel::nameFor(const QString& /*code*/, const QString& name) { return name; }

const core::Automation* AutomationsViewModel::find(const QString& id) const {
    const std::string wanted = id.toStdString();
    for (const core::Automation& rule : rules_) {
        if (rule.id == wanted) {
            return &rule;
        }
    }
    return nullptr;
}

QVariantList AutomationsViewModel::rows() const {
    QVariantList rows;
    for (const core::Automation& rule : rules_) {
        rows.append(QVariantMap{
            {QStringLiteral("id"), qText(rule.id)},
            {QStringLiteral("code"), qText(rule.code)},
            {QStringLiteral("name"), nameFor(qText(rule.code), qText(rule.name))},
            {QStringLiteral("enabled"), rule.enabled},
            {QStringLiteral("builtIn"), rule.builtIn},
            {QStringLiteral("sentence"), sentenceOf(rule)},
        });
    }
    return rows;
}

QVariantMap AutomationsViewModel::rowFor(const QString& id) const {
    const core::Automation* rule = find(id);
    if (rule == nullptr) {
        return {};
    }
    return {{QStringLiteral("id"), qText(rule->id)},
            {QStringLiteral("name"), qText(rule->name)},
            {QStringLiteral("builtIn"), rule->builtIn}};
}

QString AutomationsViewModel::sentenceFor(const QString& id) const {
    const core::Automation* rule = find(id);
    return rule != nullptr ? sentenceOf(*rule) : QString();
}

QVariantList AutomationsViewModel::actions() const { return choicesOf(actionLabels); }

QVariantList AutomationsViewModel::fields() const {
    QVariantList list;
    for (const Field& field : fieldTable) {
        list.append(choice(QString::fromLatin1(field.id), translated(field.label)));
    }
    return list;
}

QVariantList AutomationsViewModel::operators() const { return choicesOf(operatorLabels); }

QVariantList AutomationsViewModel::operatorsFor(const QString& field) const {
    const Field* known = fieldNamed(field);
    if (known == nullptr) {
        return operators();
    }
    QVariantList list;
    for (const char* op : known->operators) {
        const QString id = QString::fromLatin1(op);
        list.append(choice(id, labelForOperator(id)));
    }
    return list;
}

QVariantList AutomationsViewModel::valuesFor(const QString& field) const {
    QVariantList list;
    const auto entriesOf = [&list](const Entries& entries) {
        for (const core::TaxonomyEntry& entry : entries) {
            if (entry.code.empty() || entry.retiredAt) {
                continue;
            }
            const QString code = qText(entry.code);
            list.append(choice(code, entry.title.empty()
                                         ? code
                                         : TaxonomyViewModel::titleFor(code, qText(entry.title), entry.builtIn)));
        }
    };
    if (field == QLatin1String("category")) {
        entriesOf(categories_);
    } else if (field == QLatin1String("tag")) {
        entriesOf(tags_);
    } else if (field == QLatin1String("red_flag")) {
        entriesOf(redFlags_);
    } else if (field == QLatin1String("direction")) {
        list.append(choice(QStringLiteral("in"), tr("incoming")));
        list.append(choice(QStringLiteral("out"), tr("outgoing")));
    } else if (field == QLatin1String("source")) {
        list.append(choice(QStringLiteral("native"), tr("this phone")));
        list.append(choice(QStringLiteral("external"), tr("another application")));
    } else if (field == QLatin1String("account")) {
        for (const auto& [id, label] : accounts_) {
            list.append(choice(id, label.isEmpty() ? id : label));
        }
    }
    return list;
}

QString AutomationsViewModel::valueKindFor(const QString& field, const QString& op) const {
    const bool listField = field == QLatin1String("tag") || field == QLatin1String("red_flag");
    if ((op == QLatin1String("present") || op == QLatin1String("absent")) && !listField) {
        return QStringLiteral("none");
    }
    if (field == QLatin1String("duration") || field == QLatin1String("hour")) {
        return QStringLiteral("number");
    }
    static const QStringList choiceFields = {QStringLiteral("tag"),       QStringLiteral("red_flag"),
                                             QStringLiteral("category"),  QStringLiteral("direction"),
                                             QStringLiteral("account"),   QStringLiteral("source")};
    return choiceFields.contains(field) ? QStringLiteral("choice") : QStringLiteral("text");
}

QVariantList AutomationsViewModel::prompts() const {
    QVariantList list;
    for (const core::PromptTemplate& prompt : prompts_) {
        if (prompt.enabled && !prompt.code.empty()) {
            // The template's name as the shell fed it, which is how the template editor names it.
            list.append(choice(qText(prompt.code), qText(prompt.name)));
        }
    }
    return list;
}

QVariantList AutomationsViewModel::conditions() const {
    QVariantList list;
    for (const core::Condition& clause : draft_.clauses) {
        list.append(QVariantMap{{QStringLiteral("field"), qText(core::toString(clause.field))},
                                {QStringLiteral("op"), qText(core::toString(clause.op))},
                                {QStringLiteral("value"), qText(clause.value)}});
    }
    return list;
}

QString AutomationsViewModel::sentenceOf(const core::Automation& rule) const {
    QStringList phrases;
    for (const core::Condition& clause : rule.conditions) {
        const QString field = qText(core::toString(clause.field));
        const QString op = qText(core::toString(clause.op));
        const QString fieldLabel = labelForField(field);
        const QString opLabel = labelForOperator(op);
        const QString value = qText(clause.value);
        if ((clause.op == core::ConditionOp::present || clause.op == core::ConditionOp::absent) && value.isEmpty()) {
            phrases << tr("%1: %2").arg(fieldLabel, opLabel);
            continue;
        }
        QString shown = value;
        for (const QVariant& known : valuesFor(field)) {
            const QVariantMap map = known.toMap();
            if (map.value(QStringLiteral("id")).toString() == value) {
                shown = map.value(QStringLiteral("label")).toString();
                break;
            }
        }
        phrases << tr("%1 %2 %3").arg(fieldLabel, opLabel, shown);
    }
    const QString label = labelForAction(qText(core::toString(rule.action)));
    QString what = label;
    if (rule.action == core::Action::generate && !rule.templateCode.empty()) {
        QString named = qText(rule.templateCode);
        for (const core::PromptTemplate& prompt : prompts_) {
            if (prompt.code == rule.templateCode) {
                named = qText(prompt.name);
                break;
            }
        }
        what = tr("%1: %2").arg(label, named);
    } else if (rule.action == core::Action::tag && !rule.tagCode.empty()) {
        what = tr("%1: %2").arg(label, qText(rule.tagCode));
    }
    if (phrases.isEmpty()) {
        return what;
    }
    return tr("If %1, %2").arg(phrases.join(tr(", and ")), what);
}

bool AutomationsViewModel::complete() const {
    if (draft_.name.trimmed().isEmpty()) {
        return false;
    }
    if (draft_.action == QLatin1String("tag")) {
        return !draft_.tagCode.trimmed().isEmpty();
    }
    if (draft_.action == QLatin1String("generate")) {
        return !draft_.templateCode.isEmpty();
    }
    return true;
}

core::Automation AutomationsViewModel::asRow() const {
    core::Automation rule;
    if (const core::Automation* stored = editingId_.isEmpty() ? nullptr : find(editingId_)) {
        rule = *stored;
    }
    rule.name = draft_.name.trimmed().toStdString();
    if (const auto parsed = core::parseAction(draft_.action.toStdString())) {
        rule.action = *parsed;
    }
    rule.templateCode = draft_.templateCode.toStdString();
    rule.tagCode = draft_.tagCode.trimmed().toStdString();
    rule.enabled = draft_.switchedOn;
    rule.code = draft_.code.toStdString();
    rule.builtIn = draft_.builtIn;
    rule.ordinal = draft_.ordinal;
    rule.conditions = draft_.clauses;
    for (core::Condition& clause : rule.conditions) {
        clause.value = QString::fromStdString(clause.value).trimmed().toStdString();
    }
    return rule;
}

void AutomationsViewModel::openOn(const core::Automation* rule) {
    draft_ = Draft{};
    if (rule != nullptr) {
        draft_.name = nameFor(qText(rule->code), qText(rule->name));
        draft_.action = qText(core::toString(rule->action));
        draft_.templateCode = qText(rule->templateCode);
        draft_.tagCode = qText(rule->tagCode);
        draft_.switchedOn = rule->enabled;
        draft_.clauses = rule->conditions;
        draft_.code = qText(rule->code);
        draft_.builtIn = rule->builtIn;
        draft_.ordinal = rule->ordinal;
        editingId_ = qText(rule->id);
    } else {
        editingId_.clear();
        draft_.ordinal = rules_.empty() ? 0 : rules_.back().ordinal + 10;
    }
    editing_ = true;
    Q_EMIT editingChanged();
    Q_EMIT conditionsChanged();
    Q_EMIT draftChanged();
}

void AutomationsViewModel::add() { openOn(nullptr); }

void AutomationsViewModel::edit(const QString& id) {
    if (const core::Automation* rule = find(id)) {
        // A copy: the card must not point into a list that a feed may replace.
        const core::Automation opened = *rule;
        openOn(&opened);
    }
}

void AutomationsViewModel::cancel() {
    if (!editing_) {
        return;
    }
    editing_ = false;
    editingId_.clear();
    draft_ = Draft{};
    Q_EMIT editingChanged();
    Q_EMIT conditionsChanged();
    Q_EMIT draftChanged();
}

void AutomationsViewModel::save() {
    if (!editing_ || !complete()) {
        return;
    }
    core::Automation rule = asRow();
    cancel();
    if (save_) {
        save_(std::move(rule));
    }
}

void AutomationsViewModel::remove(const QString& id) {
    if (editing_ && id == editingId_) {
        cancel();
    }
    if (remove_) {
        remove_(id);
    }
}

void AutomationsViewModel::toggle(const QString& id, bool on) {
    const core::Automation* rule = find(id);
    if (rule == nullptr || rule->enabled == on || !save_) {
        return;
    }
    core::Automation changed = *rule;
    changed.enabled = on;
    save_(std::move(changed));
}

void AutomationsViewModel::moveBy(const QString& id, int by) {
    const core::Automation* rule = find(id);
    if (rule == nullptr || !saveTogether_) {
        return;
    }
    const auto place = static_cast<long long>(rule - rules_.data());
    const long long target = place + by;
    if (target < 0 || target >= static_cast<long long>(rules_.size())) {
        return;
    }
    core::Automation moved = *rule;
    core::Automation displaced = rules_[static_cast<std::size_t>(target)];
    std::swap(moved.ordinal, displaced.ordinal);
    // Both in one store write: after a failure half way the two would share an ordinal.
    saveTogether_({std::move(moved), std::move(displaced)});
}

void AutomationsViewModel::addCondition() {
    draft_.clauses.push_back(core::Condition{core::ConditionField::category, core::ConditionOp::is, {}});
    Q_EMIT conditionsChanged();
    Q_EMIT draftChanged();
}

void AutomationsViewModel::removeCondition(int at) {
    if (!placeHolds(at)) {
        return;
    }
    draft_.clauses.erase(draft_.clauses.begin() + at);
    Q_EMIT conditionsChanged();
    Q_EMIT draftChanged();
}

void AutomationsViewModel::settle(core::Condition& clause) const {
    const QString field = qText(core::toString(clause.field));
    const QVariantList ops = operatorsFor(field);
    const QString op = qText(core::toString(clause.op));
    bool allowed = false;
    for (const QVariant& offered : ops) {
        allowed = allowed || offered.toMap().value(QStringLiteral("id")).toString() == op;
    }
    if (!allowed && !ops.isEmpty()) {
        clause.op = core::parseConditionOp(ops.front().toMap().value(QStringLiteral("id")).toString().toStdString())
                        .value_or(core::ConditionOp::is);
    }
    if (clause.value.empty()) {
        return;
    }
    const QString value = qText(clause.value);
    for (const QVariant& offered : valuesFor(field)) {
        if (offered.toMap().value(QStringLiteral("id")).toString() == value) {
            return;
        }
    }
    clause.value.clear();
}

void AutomationsViewModel::setConditionField(int at, const QString& field) {
    if (!placeHolds(at)) {
        return;
    }
    const auto parsed = core::parseConditionField(field.toStdString());
    core::Condition& clause = draft_.clauses[static_cast<std::size_t>(at)];
    if (!parsed || clause.field == *parsed) {
        return;
    }
    clause.field = *parsed;
    settle(clause);
    Q_EMIT conditionsChanged();
    Q_EMIT draftChanged();
}

void AutomationsViewModel::setConditionOperator(int at, const QString& op) {
    if (!placeHolds(at)) {
        return;
    }
    const auto parsed = core::parseConditionOp(op.toStdString());
    if (!parsed) {
        return;
    }
    draft_.clauses[static_cast<std::size_t>(at)].op = *parsed;
    Q_EMIT conditionsChanged();
    Q_EMIT draftChanged();
}

void AutomationsViewModel::setConditionValue(int at, const QString& value) {
    if (!placeHolds(at)) {
        return;
    }
    std::string& held = draft_.clauses[static_cast<std::size_t>(at)].value;
    const std::string typed = value.toStdString();
    if (held == typed) {
        return;
    }
    held = typed;
    Q_EMIT draftChanged();
}

void AutomationsViewModel::retranslated() {
    Q_EMIT rowsChanged();
    Q_EMIT promptsChanged();
    Q_EMIT draftChanged();
}

void AutomationsViewModel::setDraftText(QString Draft::*field, const QString& value) {
    if (draft_.*field != value) {
        draft_.*field = value;
        Q_EMIT draftChanged();
    }
}

void AutomationsViewModel::setName(const QString& value) { setDraftText(&Draft::name, value); }
void AutomationsViewModel::setAction(const QString& value) { setDraftText(&Draft::action, value); }
void AutomationsViewModel::setTemplateCode(const QString& value) { setDraftText(&Draft::templateCode, value); }
void AutomationsViewModel::setTagCode(const QString& value) { setDraftText(&Draft::tagCode, value); }

void AutomationsViewModel::setSwitchedOn(bool value) {
    if (draft_.switchedOn != value) {
        draft_.switchedOn = value;
        Q_EMIT draftChanged();
    }
}

}  // namespace tovalin::ui
