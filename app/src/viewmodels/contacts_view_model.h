#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <QAbstractListModel>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "tovalin/core/foundation/store_status.h"
#include "tovalin/core/telephony/account_config.h"
#include "tovalin/core/telephony/contact_book.h"
#include "viewmodels/dialling.h"

namespace tovalin::ui {

class ContactsViewModel;

// One contact as the view model keeps it, its texts converted once for sorting and searching.
struct ContactEntry {
    core::Contact contact;
    QString name;
    QString number;
};

// The contacts that match the search, in collation order; reset whenever anything changes.
class ContactRows : public QAbstractListModel {
    Q_OBJECT

public:
    explicit ContactRows(const ContactsViewModel& owner, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void refill();

private:
    const ContactsViewModel& owner_;
    std::vector<std::size_t> positions_;
};

// The interface's view of the address book, on the GUI thread: the contacts sorted the way the
// interface language sorts names, a search, the editor of one contact and dialling a contact. It
// never touches the store: saves and removals leave as signals, and the shell hands the contacts
// back.
class ContactsViewModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ContactsViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `contacts`.")

    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(int shown READ shown NOTIFY contactsChanged)
    Q_PROPERTY(int total READ total NOTIFY contactsChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY editorChanged)
    Q_PROPERTY(QString editingId READ editingId NOTIFY editorChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY editorChanged)
    Q_PROPERTY(QString number READ number WRITE setNumber NOTIFY editorChanged)
    Q_PROPERTY(QString accountId READ accountId WRITE setAccountId NOTIFY editorChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY editorChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY editorChanged)
    Q_PROPERTY(Fault fault READ fault NOTIFY editorChanged)
    Q_PROPERTY(QVariantList lines READ lines NOTIFY linesChanged)

public:
    enum class Fault { None, MissingName, MissingNumber };
    Q_ENUM(Fault)

    explicit ContactsViewModel(QObject* parent = nullptr);

    // For the shell, on the GUI thread.
    void applyContacts(std::vector<core::Contact> contacts);
    void applyAccounts(std::vector<core::AccountConfig> accounts, std::string dialAccount);
    void setAvailable(bool available);
    void setLocale(const QLocale& locale);
    void refuseDial(Dialling::Refusal reason);
    // The store's answer to the last contactSubmitted: only a stored contact closes the editor.
    void contactStored(core::StoreStatus status);

    QAbstractItemModel* rows();
    int shown() const;
    int total() const;
    QString search() const { return search_; }
    void setSearch(const QString& search);
    bool available() const { return available_; }
    bool editing() const { return editing_; }
    QString editingId() const { return editingId_; }
    QString name() const { return name_; }
    void setName(const QString& name);
    QString number() const { return number_; }
    void setNumber(const QString& number);
    QString accountId() const { return accountId_; }
    void setAccountId(const QString& accountId);
    bool saving() const { return saving_; }
    bool canSave() const;
    Fault fault() const;
    QVariantList lines() const;

    const std::vector<ContactEntry>& book() const { return entries_; }
    bool matches(const ContactEntry& entry) const;
    QVariantMap rowFor(std::size_t position) const;
    const ContactEntry* find(const QString& id) const;
    core::Contact edited() const;
    std::string lineLabel(const core::Contact& contact) const;
    const core::AccountConfig* accountFor(const core::Contact& contact) const;
    int linesWorthNaming() const;

    Q_INVOKABLE void addContact(const QString& number = {}, const QString& name = {});
    Q_INVOKABLE void edit(const QString& id);
    Q_INVOKABLE void cancelEdit();
    Q_INVOKABLE void save();
    Q_INVOKABLE void removeContact(const QString& id);
    Q_INVOKABLE void dial(const QString& id);
    Q_INVOKABLE QVariantMap lineFor(const QString& id) const;

Q_SIGNALS:
    void contactsChanged();
    void searchChanged();
    void availableChanged();
    void editorChanged();
    void linesChanged();
    void contactSubmitted(const tovalin::core::Contact& contact);
    void contactDropped(const QString& id);
    void dialRequested(const QString& number, const QString& accountId);
    void dialRefused(tovalin::ui::Dialling::Refusal reason);
    // The last submitted contact was not stored; the editor keeps it.
    void saveFailed();

private:
    void reindex(std::vector<core::Contact> contacts);
    core::AccountChoice choiceFor(const core::Contact& contact) const;

    std::vector<ContactEntry> entries_;
    ContactRows rows_;
    std::vector<core::AccountConfig> accounts_;
    std::string dialAccount_;
    QString search_;
    QLocale locale_;
    bool available_ = true;
    bool editing_ = false;
    bool saving_ = false;
    QString editingId_;
    QString name_;
    QString number_;
    QString accountId_;
};

}  // namespace tovalin::ui
