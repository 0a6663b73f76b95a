#include "viewmodels/contacts_view_model.h"

#include <algorithm>
#include <utility>

#include <QCollator>
#include <QCollatorSortKey>

#include "viewmodels/row_terms.h"

namespace tovalin::ui {

namespace {

void warn(const std::string& message) {
    logUi(core::LogLevel::warning, message);
}

}  // namespace

ContactRows::ContactRows(const ContactsViewModel& owner, QObject* parent) : QAbstractListModel(parent), owner_(owner) {}

int ContactRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(positions_.size());
}

QVariant ContactRows::data(const QModelIndex& index, int role) const {
    if (role != Qt::UserRole || index.row() < 0 || static_cast<std::size_t>(index.row()) >= positions_.size()) {
        return {};
    }
    return owner_.rowFor(positions_[static_cast<std::size_t>(index.row())]);
}

QHash<int, QByteArray> ContactRows::roleNames() const {
    return {{Qt::UserRole, "contact"}};
}

void ContactRows::refill() {
    beginResetModel();
    positions_.clear();
    const std::vector<ContactEntry>& entries = owner_.book();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (owner_.matches(entries[i])) {
            positions_.push_back(i);
        }
    }
    endResetModel();
}

ContactsViewModel::ContactsViewModel(QObject* parent) : QObject(parent), rows_(*this) {
    setLocale(QLocale());
}

void ContactsViewModel::reindex(std::vector<core::Contact> contacts) {
    QCollator collator(locale_);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QCollatorSortKey, std::size_t>> keys;
    keys.reserve(contacts.size());
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        keys.emplace_back(collator.sortKey(fromUtf8(contacts[i].name)), i);
    }
    std::stable_sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
        const int order = a.first.compare(b.first);
        if (order != 0) {
            return order < 0;
        }
        return contacts[a.second].id < contacts[b.second].id;
    });
    std::vector<ContactEntry> entries;
    entries.reserve(contacts.size());
    for (const auto& key : keys) {
        core::Contact& contact = contacts[key.second];
        QString name = fromUtf8(contact.name);
        QString number = fromUtf8(contact.number);
        entries.push_back({std::move(contact), std::move(name), std::move(number)});
    }
    entries_ = std::move(entries);
    rows_.refill();
}

void ContactsViewModel::applyContacts(std::vector<core::Contact> contacts) {
    reindex(std::move(contacts));
    Q_EMIT contactsChanged();
}

void ContactsViewModel::applyAccounts(std::vector<core::AccountConfig> accounts, std::string dialAccount) {
    accounts_ = std::move(accounts);
    dialAccount_ = std::move(dialAccount);
    rows_.refill();
    Q_EMIT linesChanged();
    Q_EMIT contactsChanged();
}

void ContactsViewModel::setAvailable(bool available) {
    if (available_ == available) {
        return;
    }
    available_ = available;
    Q_EMIT availableChanged();
}

void ContactsViewModel::setLocale(const QLocale& locale) {
    locale_ = locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::AnyScript, QLocale::AnyTerritory)
                                               : locale;
    std::vector<core::Contact> contacts;
    contacts.reserve(entries_.size());
    for (ContactEntry& entry : entries_) {
        contacts.push_back(std::move(entry.contact));
    }
    reindex(std::move(contacts));
    Q_EMIT contactsChanged();
}

void ContactsViewModel::refuseDial(Dialling::Refusal reason) {
    Q_EMIT dialRefused(reason);
}

void ContactsViewModel::contactStored(core::StoreStatus status) {
    if (!saving_) {
        return;
    }
    saving_ = false;
    if (status == core::StoreStatus::ok) {
        cancelEdit();
        return;
    }
    Q_EMIT editorChanged();
    Q_EMIT saveFailed();
}

QAbstractItemModel* ContactsViewModel::rows() {
    return &rows_;
}

int ContactsViewModel::shown() const {
    return rows_.rowCount();
}

int ContactsViewModel::total() const {
    return static_cast<int>(entries_.size());
}

void ContactsViewModel::setSearch(const QString& search) {
    if (search == search_) {
        return;
    }
    search_ = search;
    rows_.refill();
    Q_EMIT searchChanged();
    Q_EMIT contactsChanged();
}

void ContactsViewModel::setName(const QString& name) {
    if (name == name_) {
        return;
    }
    name_ = name;
    Q_EMIT editorChanged();
}

void ContactsViewModel::setNumber(const QString& number) {
    if (number == number_) {
        return;
    }
    number_ = number;
    Q_EMIT editorChanged();
}

void ContactsViewModel::setAccountId(const QString& accountId) {
    if (accountId == accountId_) {
        return;
    }
    accountId_ = accountId;
    Q_EMIT editorChanged();
}

bool ContactsViewModel::canSave() const {
    return editing_ && available_ && !saving_ && fault() == Fault::None;
}

ContactsViewModel::Fault ContactsViewModel::fault() const {
    switch (core::validate(edited())) {
    case core::ContactProblem::missingName:
        return Fault::MissingName;
    case core::ContactProblem::missingNumber:
        return Fault::MissingNumber;
    default:
        return Fault::None;
    }
}

QVariantList ContactsViewModel::lines() const {
    QVariantList found;
    for (const core::AccountConfig& account : accounts_) {
        const std::string address = core::accountAddress(account);
        if (account.enabled && !address.empty() && !account.uuid.empty()) {
            found.append(QVariantMap{{"id", fromUtf8(account.uuid)},
                                     {"address", fromUtf8(address)},
                                     {"label", fromUtf8(core::accountLabel(account))}});
        }
    }
    return found;
}

bool ContactsViewModel::matches(const ContactEntry& entry) const {
    return search_.isEmpty() || entry.name.contains(search_, Qt::CaseInsensitive) ||
           entry.number.contains(search_, Qt::CaseInsensitive);
}

core::AccountChoice ContactsViewModel::choiceFor(const core::Contact& contact) const {
    return core::chooseAccount(accounts_, contact.accountId, contact.accountAddress, dialAccount_);
}

QVariantMap ContactsViewModel::rowFor(std::size_t position) const {
    const ContactEntry& entry = entries_.at(position);
    const core::AccountChoice choice = choiceFor(entry.contact);
    return {
        {"id", fromUtf8(entry.contact.id)},
        // Imported and typed texts may carry controls that turn a row around: they are shown written out.
        {"name", writtenOut(entry.contact.name)},
        {"number", writtenOut(entry.contact.number)},
        {"accountId", fromUtf8(entry.contact.accountId)},
        {"lineLabel", fromUtf8(lineLabel(entry.contact))},
        {"lineMissing", choice.asked && !choice.honoured && !choice.accountId.empty()},
    };
}

const ContactEntry* ContactsViewModel::find(const QString& id) const {
    const std::string wanted = id.toStdString();
    for (const ContactEntry& entry : entries_) {
        if (entry.contact.id == wanted) {
            return &entry;
        }
    }
    return nullptr;
}

core::Contact ContactsViewModel::edited() const {
    core::Contact contact;
    contact.id = editingId_.toStdString();
    contact.name = name_.trimmed().toStdString();
    contact.number = number_.trimmed().toStdString();
    contact.accountId = accountId_.toStdString();
    for (const core::AccountConfig& account : accounts_) {
        if (account.uuid == contact.accountId) {
            contact.accountAddress = core::accountAddress(account);
            break;
        }
    }
    return contact;
}

std::string ContactsViewModel::lineLabel(const core::Contact& contact) const {
    if (contact.accountId.empty() && contact.accountAddress.empty()) {
        return {};
    }
    const core::AccountConfig* account = accountFor(contact);
    if (account == nullptr) {
        return contact.accountAddress;
    }
    return linesWorthNaming() > 1 ? core::accountLabel(*account) : std::string();
}

const core::AccountConfig* ContactsViewModel::accountFor(const core::Contact& contact) const {
    if (!contact.accountId.empty()) {
        for (const core::AccountConfig& account : accounts_) {
            if (account.enabled && account.uuid == contact.accountId) {
                return &account;
            }
        }
    }
    if (!contact.accountAddress.empty()) {
        for (const core::AccountConfig& account : accounts_) {
            if (account.enabled && core::accountAddress(account) == contact.accountAddress) {
                return &account;
            }
        }
    }
    return nullptr;
}

int ContactsViewModel::linesWorthNaming() const {
    return switchedOn(accounts_);
}

void ContactsViewModel::addContact(const QString& number, const QString& name) {
    editing_ = true;
    saving_ = false;
    editingId_.clear();
    name_ = name;
    number_ = number;
    accountId_.clear();
    Q_EMIT editorChanged();
}

void ContactsViewModel::edit(const QString& id) {
    const ContactEntry* entry = find(id);
    if (entry == nullptr) {
        return;
    }
    editing_ = true;
    saving_ = false;
    editingId_ = fromUtf8(entry->contact.id);
    name_ = entry->name;
    number_ = entry->number;
    accountId_ = fromUtf8(entry->contact.accountId);
    Q_EMIT editorChanged();
}

void ContactsViewModel::cancelEdit() {
    if (!editing_) {
        return;
    }
    editing_ = false;
    saving_ = false;
    editingId_.clear();
    name_.clear();
    number_.clear();
    accountId_.clear();
    Q_EMIT editorChanged();
}

void ContactsViewModel::save() {
    if (!canSave()) {
        return;
    }
    // The draft stays open until the store says it holds the contact: a failed write must not
    // lose what was typed.
    saving_ = true;
    Q_EMIT editorChanged();
    Q_EMIT contactSubmitted(edited());
}

void ContactsViewModel::removeContact(const QString& id) {
    const ContactEntry* entry = find(id);
    if (entry == nullptr) {
        return;
    }
    const QString contactId = fromUtf8(entry->contact.id);
    if (editing_ && editingId_ == contactId) {
        cancelEdit();
    }
    Q_EMIT contactDropped(contactId);
}

void ContactsViewModel::dial(const QString& id) {
    const ContactEntry* entry = find(id);
    if (entry == nullptr) {
        warn("dial: no contact with id " + id.toStdString());
        return;
    }
    if (entry->contact.number.empty()) {
        warn("dial: the contact carries no number");
        Q_EMIT dialRefused(Dialling::Refusal::NothingToDial);
        return;
    }
    const core::AccountChoice choice = choiceFor(entry->contact);
    if (choice.accountId.empty()) {
        warn("dial: no account is switched on to call from");
        Q_EMIT dialRefused(Dialling::Refusal::NoLine);
        return;
    }
    Q_EMIT dialRequested(entry->number, fromUtf8(choice.accountId));
}

QVariantMap ContactsViewModel::lineFor(const QString& id) const {
    const ContactEntry* entry = find(id);
    if (entry == nullptr) {
        return {};
    }
    const core::AccountChoice choice = choiceFor(entry->contact);
    QString label;
    for (const core::AccountConfig& account : accounts_) {
        if (account.id == choice.accountId) {
            label = fromUtf8(core::accountLabel(account));
            break;
        }
    }
    return {{"asked", choice.asked}, {"honoured", choice.honoured}, {"label", label}};
}

}  // namespace tovalin::ui
