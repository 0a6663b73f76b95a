#include "viewmodels/taxonomy_view_model.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "tovalin/core/settings/starter_content.h"

namespace tovalin::ui {
namespace {

QString qText(const std::string& text) { return QString::fromStdString(text); }

QString kindText(core::TaxonomyKind kind) {
    const std::string_view text = core::toString(kind);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString severityText(const std::optional<core::Severity>& severity) {
    if (!severity) {
        return {};
    }
    const std::string_view text = core::toString(*severity);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

core::TaxonomyKind kindOr(const QString& text, core::TaxonomyKind otherwise) {
    return core::parseTaxonomyKind(text.toStdString()).value_or(otherwise);
}

}  // namespace

TaxonomyViewModel::TaxonomyViewModel(QObject* parent) : QObject(parent) {}

void TaxonomyViewModel::setEntries(Entries entries, QList<QString> categoriesInUse, QList<QString> tagsInUse,
                                   QList<QString> redFlagsInUse) {
    entries_ = std::move(entries);
    categoriesInUse_ = std::move(categoriesInUse);
    tagsInUse_ = std::move(tagsInUse);
    redFlagsInUse_ = std::move(redFlagsInUse);
    Q_EMIT rowsChanged();
    Q_EMIT draftChanged();
}

void TaxonomyViewModel::setActions(std::function<void(core::TaxonomyEntry)> save,
                                   std::function<void(const QString&)> remove, std::function<void()> reload,
                                   std::function<void()> restore) {
    save_ = std::move(save);
    remove_ = std::move(remove);
    reload_ = std::move(reload);
    restore_ = std::move(restore);
    if (reload_) {
        reload_();
    }
}

QString TaxonomyViewModel::titleFor(const QString& /*code*/, const QString& title, bool /*builtIn*/) { return title; }

QString TaxonomyViewModel::descriptionFor(const QString& /*code*/, const QString& description, bool /*builtIn*/) {
    return description;
}

QVariantList TaxonomyViewModel::categories() const { return rowsOf(core::TaxonomyKind::category); }
QVariantList TaxonomyViewModel::tags() const { return rowsOf(core::TaxonomyKind::tag); }
QVariantList TaxonomyViewModel::redFlags() const { return rowsOf(core::TaxonomyKind::redFlag); }
QVariantList TaxonomyViewModel::instructions() const { return rowsOf(core::TaxonomyKind::instruction); }

QVariantList TaxonomyViewModel::rowsNow(const QString& kind) const {
    return rowsOf(kindOr(kind, core::TaxonomyKind::category));
}

QVariantList TaxonomyViewModel::rowsOf(core::TaxonomyKind kind) const {
    QVariantList rows;
    for (const core::TaxonomyEntry& entry : entries_) {
        if (entry.kind != kind || (entry.retiredAt && !showRetired_)) {
            continue;
        }
        const QString code = qText(entry.code);
        rows.append(QVariantMap{
            {QStringLiteral("id"), qText(entry.id)},
            {QStringLiteral("kind"), kindText(entry.kind)},
            {QStringLiteral("code"), code},
            {QStringLiteral("title"), qText(entry.title)},
            {QStringLiteral("description"), qText(entry.description)},
            {QStringLiteral("severity"), severityText(entry.severity)},
            {QStringLiteral("builtIn"), entry.builtIn},
            {QStringLiteral("retired"), entry.retiredAt.has_value()},
            {QStringLiteral("used"), inUse(kind, code)},
        });
    }
    return rows;
}

bool TaxonomyViewModel::inUse(core::TaxonomyKind kind, const QString& code) const {
    switch (kind) {
    case core::TaxonomyKind::category:
        return categoriesInUse_.contains(code);
    case core::TaxonomyKind::tag:
        return tagsInUse_.contains(code);
    case core::TaxonomyKind::redFlag:
        return redFlagsInUse_.contains(code);
    case core::TaxonomyKind::instruction:
        break;
    }
    return false;
}

const core::TaxonomyEntry* TaxonomyViewModel::find(const QString& id) const {
    const std::string wanted = id.toStdString();
    for (const core::TaxonomyEntry& entry : entries_) {
        if (entry.id == wanted) {
            return &entry;
        }
    }
    return nullptr;
}

QString TaxonomyViewModel::titleOf(const QString& kind, const QString& code) const {
    const auto parsed = core::parseTaxonomyKind(kind.toStdString());
    if (parsed) {
        const std::string wanted = code.toStdString();
        for (const core::TaxonomyEntry& entry : entries_) {
            if (entry.kind == *parsed && entry.code == wanted) {
                return qText(entry.title);
            }
        }
    }
    return code;
}

QString TaxonomyViewModel::categoryTitle(const QString& code) const { return titleOf(QStringLiteral("category"), code); }

QString TaxonomyViewModel::severityOf(const QString& code) const {
    const std::string wanted = code.toStdString();
    for (const core::TaxonomyEntry& entry : entries_) {
        if (entry.kind == core::TaxonomyKind::redFlag && entry.code == wanted && entry.severity) {
            return severityText(entry.severity);
        }
    }
    return {};
}

bool TaxonomyViewModel::codeLocked() const {
    if (editingId_.isEmpty()) {
        return false;
    }
    const core::TaxonomyEntry* stored = find(editingId_);
    return stored != nullptr && inUse(stored->kind, qText(stored->code));
}

QString TaxonomyViewModel::refusal() const {
    const QString code = draft_.code.trimmed();
    if (code.isEmpty() || draft_.title.trimmed().isEmpty()) {
        return {};
    }
    const std::string wanted = code.toStdString();
    if (!core::validTaxonomyCode(wanted)) {
        return tr("A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.");
    }
    const std::string self = editingId_.toStdString();
    for (const core::TaxonomyEntry& entry : entries_) {
        if (entry.kind == draft_.kind && entry.code == wanted && entry.id != self) {
            return tr("Another entry in this list already answers to that code.");
        }
    }
    return {};
}

void TaxonomyViewModel::openOn(const core::TaxonomyEntry* entry, core::TaxonomyKind kind) {
    draft_ = Draft{};
    if (entry != nullptr) {
        draft_.kind = entry->kind;
        draft_.code = qText(entry->code);
        draft_.title = qText(entry->title);
        draft_.description = qText(entry->description);
        draft_.builtIn = entry->builtIn;
        draft_.retired = entry->retiredAt.has_value();
        if (entry->severity) {
            draft_.severity = severityText(entry->severity);
        }
        draft_.openedTitle = draft_.title;
        draft_.openedDescription = draft_.description;
        editingId_ = qText(entry->id);
    } else {
        draft_.kind = kind;
        editingId_.clear();
    }
    editingKind_ = kindText(draft_.kind);
    editing_ = true;
    Q_EMIT editingChanged();
    Q_EMIT draftChanged();
}

void TaxonomyViewModel::add(const QString& kind) { openOn(nullptr, kindOr(kind, core::TaxonomyKind::category)); }

void TaxonomyViewModel::edit(const QString& id) {
    const core::TaxonomyEntry* entry = find(id);
    if (entry != nullptr) {
        // A copy: the card must not point into a list that a feed may replace.
        const core::TaxonomyEntry opened = *entry;
        openOn(&opened, opened.kind);
    }
}

void TaxonomyViewModel::cancel() {
    if (!editing_) {
        return;
    }
    editing_ = false;
    editingId_.clear();
    editingKind_.clear();
    draft_ = Draft{};
    Q_EMIT editingChanged();
    Q_EMIT draftChanged();
}

core::TaxonomyEntry TaxonomyViewModel::asRow() const {
    core::TaxonomyEntry entry;
    const core::TaxonomyEntry* stored = editingId_.isEmpty() ? nullptr : find(editingId_);
    if (stored != nullptr) {
        entry = *stored;
    }
    entry.kind = draft_.kind;
    // A code that stored conversations refer to stays as stored, whatever the card holds: renaming
    // it would leave those conversations pointing at nothing.
    if (!codeLocked()) {
        entry.code = draft_.code.trimmed().toStdString();
    }
    entry.title = draft_.title.trimmed().toStdString();
    entry.description = draft_.description.trimmed().toStdString();
    entry.severity = draft_.kind == core::TaxonomyKind::redFlag ? core::parseSeverity(draft_.severity.toStdString())
                                                                  : std::nullopt;
    if (draft_.retired) {
        if (!entry.retiredAt) {
            entry.retiredAt = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
        }
    } else {
        entry.retiredAt.reset();
    }
    if (draft_.builtIn && (draft_.title.trimmed() != draft_.openedTitle.trimmed() ||
                           draft_.description.trimmed() != draft_.openedDescription.trimmed())) {
        entry.builtIn = false;
    }
    return entry;
}

void TaxonomyViewModel::save() {
    if (!editing_ || !refusal().isEmpty() || draft_.code.trimmed().isEmpty() || draft_.title.trimmed().isEmpty()) {
        return;
    }
    core::TaxonomyEntry entry = asRow();
    cancel();
    if (save_) {
        save_(std::move(entry));
    }
}

void TaxonomyViewModel::remove(const QString& id) {
    if (editing_ && id == editingId_) {
        cancel();
    }
    if (remove_) {
        remove_(id);
    }
}

void TaxonomyViewModel::restoreEverything() {
    if (!restore_) {
        return;
    }
    cancel();
    restore_();
}

QVariantMap TaxonomyViewModel::rowFor(const QString& id) const {
    const core::TaxonomyEntry* entry = find(id);
    if (entry == nullptr) {
        return {};
    }
    const QString code = qText(entry->code);
    return {
        {QStringLiteral("id"), qText(entry->id)},
        {QStringLiteral("kind"), kindText(entry->kind)},
        {QStringLiteral("code"), code},
        {QStringLiteral("title"), qText(entry->title)},
        {QStringLiteral("used"), inUse(entry->kind, code)},
        {QStringLiteral("retired"), entry->retiredAt.has_value()},
    };
}

void TaxonomyViewModel::setFollow(std::function<void(Entries)> follow) { follow_ = std::move(follow); }

void TaxonomyViewModel::setContentLanguage(QString language) {
    if (language.isEmpty() || language.toStdString() == contentLanguage_) {
        return;
    }
    contentLanguage_ = language.toStdString();
    Q_EMIT rowsChanged();
}

TaxonomyViewModel::Entries TaxonomyViewModel::inTheContentLanguage() const {
    Entries followed;
    const Entries shipped = core::starterTaxonomy(contentLanguage_);
    for (const core::TaxonomyEntry& entry : entries_) {
        // The flag goes when a person edits an entry; the words tell the language it was seeded in.
        const std::optional<std::string> seededIn =
            entry.builtIn ? core::shippedLanguageOf(entry, contentLanguage_) : std::nullopt;
        if (!seededIn || *seededIn == contentLanguage_) {
            continue;
        }
        const auto here = std::find_if(shipped.begin(), shipped.end(), [&entry](const core::TaxonomyEntry& each) {
            return each.kind == entry.kind && each.code == entry.code;
        });
        if (here != shipped.end()) {
            core::TaxonomyEntry changed = entry;
            changed.title = here->title;
            changed.description = here->description;
            followed.push_back(std::move(changed));
        }
    }
    return followed;
}

void TaxonomyViewModel::followLanguage() {
    Entries followed = inTheContentLanguage();
    if (follow_ && !followed.empty()) {
        follow_(std::move(followed));
    }
}

void TaxonomyViewModel::retranslated() {
    Q_EMIT rowsChanged();
    Q_EMIT draftChanged();
}

void TaxonomyViewModel::setShowRetired(bool value) {
    if (showRetired_ != value) {
        showRetired_ = value;
        Q_EMIT rowsChanged();
    }
}

void TaxonomyViewModel::setRetired(bool value) {
    if (draft_.retired != value) {
        draft_.retired = value;
        Q_EMIT draftChanged();
    }
}

void TaxonomyViewModel::setDraftText(QString Draft::*field, const QString& value) {
    if (draft_.*field != value) {
        draft_.*field = value;
        Q_EMIT draftChanged();
    }
}

void TaxonomyViewModel::setCode(const QString& value) { setDraftText(&Draft::code, value); }
void TaxonomyViewModel::setTitle(const QString& value) { setDraftText(&Draft::title, value); }
void TaxonomyViewModel::setDescription(const QString& value) { setDraftText(&Draft::description, value); }
void TaxonomyViewModel::setSeverity(const QString& value) { setDraftText(&Draft::severity, value); }

}  // namespace tovalin::ui
