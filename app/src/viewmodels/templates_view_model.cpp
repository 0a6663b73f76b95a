#include "viewmodels/templates_view_model.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

#include "tovalin/core/processing/prompt_render.h"
#include "tovalin/core/settings/starter_content.h"
#include "viewmodels/taxonomy_view_model.h"

namespace tovalin::ui {
namespace {

struct Label {
    const char* id;
    const char* text;
};

constexpr const char* kTables = "TemplatesViewModel";

constexpr Label kKinds[] = {
    {"summary", QT_TRANSLATE_NOOP("TemplatesViewModel", "Summary")},
    {"super_summary", QT_TRANSLATE_NOOP("TemplatesViewModel", "One-line summary")},
    {"action_items", QT_TRANSLATE_NOOP("TemplatesViewModel", "Action items")},
    {"score", QT_TRANSLATE_NOOP("TemplatesViewModel", "Assessment")},
    {"categorise", QT_TRANSLATE_NOOP("TemplatesViewModel", "Category")},
    {"tags", QT_TRANSLATE_NOOP("TemplatesViewModel", "Tags")},
    {"red_flags", QT_TRANSLATE_NOOP("TemplatesViewModel", "Red flags")},
    {"topics", QT_TRANSLATE_NOOP("TemplatesViewModel", "Topics")},
    {"entities", QT_TRANSLATE_NOOP("TemplatesViewModel", "Names and numbers")},
    {"translation", QT_TRANSLATE_NOOP("TemplatesViewModel", "Translation")},
    {"qa", QT_TRANSLATE_NOOP("TemplatesViewModel", "A question about the call")},
    {"custom", QT_TRANSLATE_NOOP("TemplatesViewModel", "Something of your own")},
    {"realtime", QT_TRANSLATE_NOOP("TemplatesViewModel", "A live prompter")},
};

constexpr Label kShapes[] = {
    {"plain", QT_TRANSLATE_NOOP("TemplatesViewModel", "A paragraph")},
    {"list", QT_TRANSLATE_NOOP("TemplatesViewModel", "A list of things to do")},
    {"labels", QT_TRANSLATE_NOOP("TemplatesViewModel", "Codes from a dictionary")},
    {"score", QT_TRANSLATE_NOOP("TemplatesViewModel", "A score, with reasons")},
    {"rubric", QT_TRANSLATE_NOOP("TemplatesViewModel", "Criteria judged one by one")},
    {"flags", QT_TRANSLATE_NOOP("TemplatesViewModel", "Occurrences, with the words and the moment")},
    {"qa", QT_TRANSLATE_NOOP("TemplatesViewModel", "An answer, with what it rests on")},
    {"json", QT_TRANSLATE_NOOP("TemplatesViewModel", "JSON of your own shape")},
};

constexpr Label kPolicies[] = {
    {"as_spoken", QT_TRANSLATE_NOOP("TemplatesViewModel", "Whatever was spoken")},
    {"interface", QT_TRANSLATE_NOOP("TemplatesViewModel", "The language of this program")},
    {"fixed", QT_TRANSLATE_NOOP("TemplatesViewModel", "One language, always")},
};

constexpr Label kTurnPolicies[] = {
    {"provider", QT_TRANSLATE_NOOP("tovalin::ui::TemplatesViewModel", "The recogniser decides")},
    {"silence", QT_TRANSLATE_NOOP("tovalin::ui::TemplatesViewModel", "After a pause")},
    {"manual", QT_TRANSLATE_NOOP("tovalin::ui::TemplatesViewModel", "Only when I ask")},
};

const Label* labelOf(const auto& table, const QString& id) {
    for (const Label& label : table) {
        if (id == QLatin1String(label.id)) {
            return &label;
        }
    }
    return nullptr;
}

QVariantMap choice(const QString& id, const QString& label) {
    return {{QStringLiteral("id"), id}, {QStringLiteral("label"), label}};
}

QString text(std::string_view value) { return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())); }

bool live(const core::PromptTemplate& prompt) { return prompt.kind == core::ArtifactKind::realtime; }

// One pair a line, "key = value"; a line without a key before its first "=" is dropped.
std::vector<std::pair<std::string, std::string>> parsedParams(const QString& params) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const QString& line : params.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype at = line.indexOf(QLatin1Char('='));
        if (at <= 0) {
            continue;
        }
        const QString key = line.left(at).trimmed();
        if (key.isEmpty()) {
            continue;
        }
        pairs.emplace_back(key.toStdString(), line.mid(at + 1).trimmed().toStdString());
    }
    return pairs;
}

QString paramsText(const std::vector<std::pair<std::string, std::string>>& pairs) {
    QStringList lines;
    for (const auto& [key, value] : pairs) {
        lines << QString::fromStdString(key) + QStringLiteral(" = ") + QString::fromStdString(value);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

TemplatesViewModel::TemplatesViewModel(QObject* parent) : QObject(parent) {}

QString TemplatesViewModel::nameFor(const QString& /*code*/, const QString& name) { return name; }

QString TemplatesViewModel::labelForKind(const QString& id) {
    const Label* label = labelOf(kKinds, id);
    return QCoreApplication::translate(kTables, label != nullptr ? label->text : "Something of your own");
}

QString TemplatesViewModel::labelForShape(const QString& id) {
    const Label* label = labelOf(kShapes, id);
    return label != nullptr ? QCoreApplication::translate(kTables, label->text) : id;
}

QString TemplatesViewModel::labelForPolicy(const QString& id) {
    if (id == QLatin1String("fixed")) {
        return QCoreApplication::translate(kTables, "One language, always");
    }
    if (id == QLatin1String("interface")) {
        return QCoreApplication::translate(kTables, "The language of this program");
    }
    return QCoreApplication::translate(kTables, "Whatever was spoken");
}

void TemplatesViewModel::setTemplates(Templates templates) {
    templates_ = std::move(templates);
    emit rowsChanged();
    emit draftChanged();
}

void TemplatesViewModel::setModels(Providers models) {
    models_ = std::move(models);
    emit modelsChanged();
}

void TemplatesViewModel::setRecognisers(Providers recognisers) {
    recognisers_ = std::move(recognisers);
    emit recognisersChanged();
}

void TemplatesViewModel::setInstructionEntries(Entries entries) {
    instructionEntries_ = std::move(entries);
    emit draftChanged();
}

void TemplatesViewModel::setContentLanguage(QString language) {
    if (language.isEmpty() || language == contentLanguage_) {
        return;
    }
    contentLanguage_ = std::move(language);
    emit rowsChanged();
    emit draftChanged();
}

void TemplatesViewModel::setPreview(const QString& preview, const QString& problem, const QString& source) {
    preview_ = preview;
    previewProblem_ = problem;
    previewSource_ = source;
    emit previewChanged();
}

void TemplatesViewModel::setActions(std::function<void(core::PromptTemplate)> save,
                                    std::function<void(const QString&)> remove,
                                    std::function<void(core::PromptTemplate)> renderPreview,
                                    std::function<void()> reload, std::function<void()> restoreShipped,
                                    std::function<void(Positions)> reorder) {
    save_ = std::move(save);
    remove_ = std::move(remove);
    renderPreview_ = std::move(renderPreview);
    reload_ = std::move(reload);
    restoreShipped_ = std::move(restoreShipped);
    reorder_ = std::move(reorder);
    if (reload_) {
        reload_();
    }
}

bool TemplatesViewModel::edited(const core::PromptTemplate& prompt) const {
    if (prompt.code.empty()) {
        return false;
    }
    const std::optional<core::PromptTemplate> shipped = core::shippedTemplate(prompt.code, shippedIn());
    // Seeded in another language, its words are that language's shipped ones, not this one's.
    return shipped && (!core::shippedLanguageOf(prompt, shippedIn()) || prompt.shape != shipped->shape);
}

void TemplatesViewModel::setFollow(std::function<void(Templates)> follow) { follow_ = std::move(follow); }

TemplatesViewModel::Templates TemplatesViewModel::inTheContentLanguage() const {
    Templates followed;
    for (const core::PromptTemplate& prompt : templates_) {
        const std::optional<core::PromptTemplate> here = core::shippedTemplate(prompt.code, shippedIn());
        if (!prompt.builtIn || !here || !core::shippedLanguageOf(prompt, shippedIn())) {
            continue;
        }
        core::PromptTemplate changed = prompt;
        changed.system = here->system;
        changed.body = here->body;
        // A name a person gave it stays; words alike in two languages may still have two names.
        for (const std::string& language : core::content::languages(shippedIn())) {
            if (const auto there = core::shippedTemplate(prompt.code, language); there && there->name == prompt.name) {
                changed.name = here->name;
                break;
            }
        }
        if (changed.name != prompt.name || changed.system != prompt.system || changed.body != prompt.body) {
            followed.push_back(std::move(changed));
        }
    }
    return followed;
}

void TemplatesViewModel::followLanguage() {
    Templates followed = inTheContentLanguage();
    if (follow_ && !followed.empty()) {
        follow_(std::move(followed));
    }
}

QVariantList TemplatesViewModel::rowsOfKind(bool wantLive) const {
    QVariantList list;
    for (const core::PromptTemplate& prompt : templates_) {
        if (live(prompt) != wantLive) {
            continue;
        }
        const QString code = QString::fromStdString(prompt.code);
        const QString kindText = text(core::toString(prompt.kind));
        const QString shapeText = text(core::toString(prompt.shape));
        list.append(QVariantMap{
            {QStringLiteral("id"), QString::fromStdString(prompt.id)},
            {QStringLiteral("code"), code},
            {QStringLiteral("name"), nameFor(code, QString::fromStdString(prompt.name))},
            {QStringLiteral("kind"), kindText},
            {QStringLiteral("kindLabel"), labelForKind(kindText)},
            {QStringLiteral("shape"), shapeText},
            {QStringLiteral("shapeLabel"), shapeTitle(shapeText)},
            {QStringLiteral("enabled"), prompt.enabled},
            {QStringLiteral("builtIn"), prompt.builtIn},
            {QStringLiteral("edited"), edited(prompt)},
        });
    }
    return list;
}

QVariantList TemplatesViewModel::kinds() const {
    QVariantList list;
    for (const Label& label : kKinds) {
        if (QLatin1String(label.id) != QLatin1String("realtime")) {
            list.append(choice(QLatin1String(label.id), labelForKind(QLatin1String(label.id))));
        }
    }
    return list;
}

QVariantList TemplatesViewModel::shapes() const {
    QVariantList list;
    for (const Label& label : kShapes) {
        list.append(choice(QLatin1String(label.id), shapeTitle(QLatin1String(label.id))));
    }
    return list;
}

QVariantList TemplatesViewModel::policies() const {
    QVariantList list;
    for (const Label& label : kPolicies) {
        list.append(choice(QLatin1String(label.id), labelForPolicy(QLatin1String(label.id))));
    }
    return list;
}

QVariantList TemplatesViewModel::turnPolicies() const {
    QVariantList list;
    for (const Label& label : kTurnPolicies) {
        list.append(choice(QLatin1String(label.id), tr(label.text)));
    }
    return list;
}

QStringList TemplatesViewModel::placeholders() const {
    QStringList names;
    for (const std::string& name : core::knownPlaceholders()) {
        names << QStringLiteral("{{") + QString::fromStdString(name) + QStringLiteral("}}");
    }
    return names;
}

QString TemplatesViewModel::shapeTitle(const QString& shape) const {
    const std::optional<core::AnswerShape> parsed = core::parseAnswerShape(shape.toStdString());
    if (!parsed) {
        return labelForShape(shape);
    }
    const std::string code = core::instructionCode(*parsed);
    for (const core::TaxonomyEntry& entry : instructionEntries_) {
        if (entry.code == code) {
            if (entry.title.empty()) {
                break;
            }
            return TaxonomyViewModel::titleFor(QString::fromStdString(entry.code),
                                               QString::fromStdString(entry.title), entry.builtIn);
        }
    }
    return labelForShape(shape);
}

QString TemplatesViewModel::shapeInstructionTitle() const {
    const std::optional<core::AnswerShape> parsed = core::parseAnswerShape(draft_.shape.toStdString());
    if (!parsed) {
        return {};
    }
    const std::string code = core::instructionCode(*parsed);
    for (const core::TaxonomyEntry& entry : instructionEntries_) {
        if (entry.code == code) {
            return TaxonomyViewModel::titleFor(QString::fromStdString(entry.code),
                                               QString::fromStdString(entry.title), entry.builtIn);
        }
    }
    return {};
}

QVariantList TemplatesViewModel::instructions() const {
    const std::optional<core::AnswerShape> parsed = core::parseAnswerShape(draft_.shape.toStdString());
    const std::string shapeCode = parsed ? core::instructionCode(*parsed) : std::string();
    QVariantList list;
    for (const core::TaxonomyEntry& entry : instructionEntries_) {
        if (entry.code == shapeCode || entry.retiredAt) {
            continue;
        }
        const QString code = QString::fromStdString(entry.code);
        list.append(QVariantMap{
            {QStringLiteral("id"), code},
            {QStringLiteral("label"),
             TaxonomyViewModel::titleFor(code, QString::fromStdString(entry.title), entry.builtIn)},
            {QStringLiteral("chosen"), draft_.instructionCodes.contains(code)},
        });
    }
    return list;
}

QVariantList TemplatesViewModel::providerRows(const Providers& providers, bool byType) const {
    QVariantList list{choice(QString(), tr("Default"))};
    for (const core::ProviderConfig& provider : providers) {
        if (!provider.enabled) {
            continue;
        }
        const std::string& label = !provider.name.empty() ? provider.name : byType ? provider.type : provider.model;
        list.append(choice(QString::fromStdString(provider.id), QString::fromStdString(label)));
    }
    return list;
}

QVariantList TemplatesViewModel::models() const { return providerRows(models_, false); }

QVariantList TemplatesViewModel::recognisers() const { return providerRows(recognisers_, true); }

bool TemplatesViewModel::complete() const {
    return (realtime() || !draft_.body.trimmed().isEmpty()) && !draft_.name.trimmed().isEmpty() &&
           refusal().isEmpty();
}

QString TemplatesViewModel::refusal() const {
    const core::RenderedPrompt rendered = core::renderPrompt(asRow(), core::PromptContext{}, {});
    if (rendered.notPlaceholders.empty()) {
        return {};
    }
    return tr("There is no such placeholder as {{%1}}. What there is, is under the box.")
        .arg(QString::fromStdString(rendered.notPlaceholders.front()));
}

bool TemplatesViewModel::restorable() const {
    if (draft_.code.isEmpty()) {
        return false;
    }
    const std::optional<core::PromptTemplate> shipped = core::shippedTemplate(draft_.code.toStdString(), shippedIn());
    return shipped &&
           (draft_.body.toStdString() != shipped->body || draft_.system.toStdString() != shipped->system);
}

void TemplatesViewModel::retranslated() {
    emit rowsChanged();
    emit draftChanged();
}

const core::PromptTemplate* TemplatesViewModel::find(const QString& id) const {
    const std::string wanted = id.toStdString();
    for (const core::PromptTemplate& prompt : templates_) {
        if (prompt.id == wanted) {
            return &prompt;
        }
    }
    return nullptr;
}

QVariantMap TemplatesViewModel::rowFor(const QString& id) const {
    const core::PromptTemplate* prompt = find(id);
    if (prompt == nullptr) {
        return {};
    }
    return {{QStringLiteral("id"), QString::fromStdString(prompt->id)},
            {QStringLiteral("name"), QString::fromStdString(prompt->name)},
            {QStringLiteral("builtIn"), prompt->builtIn}};
}

void TemplatesViewModel::openOn(const core::PromptTemplate* prompt) {
    draft_ = Draft{};
    preview_.clear();
    previewProblem_.clear();
    if (prompt != nullptr) {
        draft_.name = QString::fromStdString(prompt->name);
        draft_.kind = text(core::toString(prompt->kind));
        draft_.shape = text(core::toString(prompt->shape));
        draft_.system = QString::fromStdString(prompt->system);
        draft_.body = QString::fromStdString(prompt->body);
        draft_.policy = text(core::toString(prompt->languagePolicy));
        draft_.language = QString::fromStdString(prompt->language);
        draft_.params = paramsText(prompt->params);
        draft_.providerId = QString::fromStdString(prompt->providerId);
        for (const std::string& code : prompt->instructions) {
            draft_.instructionCodes << QString::fromStdString(code);
        }
        draft_.realtimeNear = prompt->realtimeNear;
        draft_.asrProviderId = QString::fromStdString(prompt->asrProviderId);
        draft_.turnPolicy = text(core::toString(prompt->turnPolicy));
        draft_.switchedOn = prompt->enabled;
        draft_.builtIn = prompt->builtIn;
        draft_.code = QString::fromStdString(prompt->code);
        editingId_ = QString::fromStdString(prompt->id);
    } else {
        editingId_.clear();
    }
    editing_ = true;
    emit editingChanged();
    emit draftChanged();
    emit previewChanged();
}

void TemplatesViewModel::add() {
    openOn(nullptr);
    draft_.body = QStringLiteral("{{transcript}}");
    emit draftChanged();
}

void TemplatesViewModel::addRealtime() {
    add();
    setKind(QStringLiteral("realtime"));
    setBody(QStringLiteral("{{reply}}"));
    setRealtimeNear(true);
}

void TemplatesViewModel::edit(const QString& id) {
    if (const core::PromptTemplate* prompt = find(id)) {
        openOn(prompt);
    }
}

void TemplatesViewModel::close() {
    editing_ = false;
    editingId_.clear();
    draft_ = Draft{};
    preview_.clear();
    previewProblem_.clear();
    emit editingChanged();
    emit draftChanged();
    emit previewChanged();
}

void TemplatesViewModel::cancel() {
    if (editing_) {
        close();
    }
}

core::PromptTemplate TemplatesViewModel::asRow() const {
    core::PromptTemplate row;
    if (const core::PromptTemplate* held = find(editingId_); held != nullptr && !editingId_.isEmpty()) {
        row = *held;
    }
    row.name = draft_.name.trimmed().toStdString();
    if (const auto kind = core::parseArtifactKind(draft_.kind.toStdString())) {
        row.kind = *kind;
    }
    if (const auto shape = core::parseAnswerShape(draft_.shape.toStdString())) {
        row.shape = *shape;
    }
    row.system = draft_.system.trimmed().toStdString();
    row.body = draft_.body.trimmed().toStdString();
    if (const auto policy = core::parseLanguagePolicy(draft_.policy.toStdString())) {
        row.languagePolicy = *policy;
    }
    row.language = draft_.language.trimmed().toStdString();
    row.params = parsedParams(draft_.params);
    row.providerId = draft_.providerId.toStdString();
    row.instructions.clear();
    for (const QString& code : draft_.instructionCodes) {
        row.instructions.push_back(code.toStdString());
    }
    row.realtimeNear = draft_.realtimeNear;
    row.asrProviderId = draft_.asrProviderId.toStdString();
    if (const auto turns = core::parseTurnPolicy(draft_.turnPolicy.toStdString())) {
        row.turnPolicy = *turns;
    }
    row.enabled = draft_.switchedOn;
    row.code = draft_.code.toStdString();
    row.builtIn = draft_.builtIn;
    row.realtimeMode = core::modeFor(row);
    if (editingId_.isEmpty()) {
        std::optional<std::int32_t> highest;
        for (const core::PromptTemplate& held : templates_) {
            if (live(held) == live(row)) {
                highest = std::max(highest.value_or(held.position), held.position);
            }
        }
        row.position = highest ? *highest + 1 : 0;
    }
    return row;
}

void TemplatesViewModel::save() {
    if (!editing_ || !complete()) {
        return;
    }
    core::PromptTemplate row = asRow();
    close();
    if (save_) {
        save_(std::move(row));
    }
}

void TemplatesViewModel::remove(const QString& id) {
    if (editing_ && id == editingId_) {
        close();
    }
    if (remove_) {
        remove_(id);
    }
}

void TemplatesViewModel::move(const QString& id, int delta) {
    if (delta == 0 || !reorder_) {
        return;
    }
    const core::PromptTemplate* moving = find(id);
    if (moving == nullptr) {
        return;
    }
    std::vector<const core::PromptTemplate*> group;
    qsizetype at = -1;
    for (const core::PromptTemplate& prompt : templates_) {
        if (live(prompt) == live(*moving)) {
            if (&prompt == moving) {
                at = static_cast<qsizetype>(group.size());
            }
            group.push_back(&prompt);
        }
    }
    const qsizetype target = at + (delta > 0 ? 1 : -1);
    if (target < 0 || target >= static_cast<qsizetype>(group.size())) {
        return;
    }
    std::swap(group[static_cast<std::size_t>(at)], group[static_cast<std::size_t>(target)]);
    Positions positions;
    for (std::size_t place = 0; place < group.size(); ++place) {
        positions.emplace_back(group[place]->id, static_cast<int>(place));
    }
    reorder_(std::move(positions));
}

void TemplatesViewModel::duplicate() {
    if (!editing_) {
        return;
    }
    draft_.code.clear();
    draft_.builtIn = false;
    draft_.name = tr("%1 (a copy)").arg(draft_.name);
    editingId_.clear();
    preview_.clear();
    previewProblem_.clear();
    emit editingChanged();
    emit draftChanged();
    emit previewChanged();
}

void TemplatesViewModel::restore() {
    const std::optional<core::PromptTemplate> shipped =
        draft_.code.isEmpty() ? std::nullopt : core::shippedTemplate(draft_.code.toStdString(), shippedIn());
    if (!shipped) {
        return;
    }
    draft_.system = QString::fromStdString(shipped->system);
    draft_.body = QString::fromStdString(shipped->body);
    draft_.shape = text(core::toString(shipped->shape));
    draft_.name = nameFor(QString::fromStdString(shipped->code), QString::fromStdString(shipped->name));
    emit draftChanged();
}

void TemplatesViewModel::askForPreview() {
    if (renderPreview_) {
        renderPreview_(asRow());
    }
}

void TemplatesViewModel::restoreEverything() {
    if (!restoreShipped_) {
        return;
    }
    cancel();
    restoreShipped_();
}

void TemplatesViewModel::toggleInstruction(const QString& code, bool wanted) {
    if (draft_.instructionCodes.contains(code) == wanted) {
        return;
    }
    if (wanted) {
        draft_.instructionCodes.append(code);
    } else {
        draft_.instructionCodes.removeAll(code);
    }
    emit draftChanged();
}

void TemplatesViewModel::setDraftText(QString Draft::*field, const QString& value) {
    if (draft_.*field == value) {
        return;
    }
    draft_.*field = value;
    emit draftChanged();
}

void TemplatesViewModel::setDraftFlag(bool Draft::*field, bool value) {
    if (draft_.*field == value) {
        return;
    }
    draft_.*field = value;
    emit draftChanged();
}

void TemplatesViewModel::setName(const QString& value) { setDraftText(&Draft::name, value); }
void TemplatesViewModel::setKind(const QString& value) { setDraftText(&Draft::kind, value); }
void TemplatesViewModel::setShape(const QString& value) { setDraftText(&Draft::shape, value); }
void TemplatesViewModel::setSystem(const QString& value) { setDraftText(&Draft::system, value); }
void TemplatesViewModel::setBody(const QString& value) { setDraftText(&Draft::body, value); }
void TemplatesViewModel::setPolicy(const QString& value) { setDraftText(&Draft::policy, value); }
void TemplatesViewModel::setLanguage(const QString& value) { setDraftText(&Draft::language, value); }
void TemplatesViewModel::setParams(const QString& value) { setDraftText(&Draft::params, value); }
void TemplatesViewModel::setProviderId(const QString& value) { setDraftText(&Draft::providerId, value); }
void TemplatesViewModel::setSwitchedOn(bool value) { setDraftFlag(&Draft::switchedOn, value); }
void TemplatesViewModel::setRealtimeNear(bool value) { setDraftFlag(&Draft::realtimeNear, value); }
void TemplatesViewModel::setAsrProviderId(const QString& value) { setDraftText(&Draft::asrProviderId, value); }
void TemplatesViewModel::setTurnPolicy(const QString& value) { setDraftText(&Draft::turnPolicy, value); }

}  // namespace tovalin::ui
