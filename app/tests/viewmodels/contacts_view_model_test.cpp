// The contacts view model over a real SQLite address book read and written on the storage
// plug-in's thread: collation by the interface language, the search, the editor and its save
// status, and the line a contact is dialled from.
#include <QSignalSpy>

#include "call_view_model_support.h"
#include "store_feed.h"
#include "viewmodels/contacts_view_model.h"

namespace tovalin::ui::testing {
namespace {

using Fault = ContactsViewModel::Fault;

core::Contact person(const std::string& id, const std::string& name, const std::string& number) {
    core::Contact contact;
    contact.id = id;
    contact.name = name;
    contact.number = number;
    return contact;
}

std::vector<std::string> namesShown(ContactsViewModel& contacts) {
    std::vector<std::string> names;
    QAbstractItemModel* model = contacts.rows();
    for (int row = 0; row < model->rowCount(); ++row) {
        names.push_back(model->data(model->index(row, 0), Qt::UserRole).toMap().value("name").toString().toStdString());
    }
    return names;
}

core::AccountConfig bookLine(const std::string& id, bool enabled) {
    core::AccountConfig account;
    account.id = id;
    account.uuid = "uuid-" + id;
    account.username = id;
    account.domain = "switch.test";
    account.enabled = enabled;
    return account;
}

class ContactsOverTheStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = std::make_unique<TestStore>(folder.path() / "tovalin.db");
        feed = std::make_unique<StoreFeed>(store->host, nullptr, &contacts);
    }
    void TearDown() override {
        feed.reset();
        store.reset();
    }

    bool read() {
        const int before = feed->contactReads;
        feed->reloadContacts();
        return waitFor([&] { return feed->contactReads > before; });
    }
    void keep(std::vector<core::Contact> people) {
        store->run([&](storage::SqliteStore& db) {
            for (core::Contact& contact : people) {
                contact.id.clear();
                ASSERT_EQ(db.save(contact), core::StoreStatus::ok);
            }
        });
    }

    sip::testing::TemporaryFolder folder;
    std::unique_ptr<TestStore> store;
    ContactsViewModel contacts;
    std::unique_ptr<StoreFeed> feed;
};

TEST_F(ContactsOverTheStoreTest, SortsNamesTheWayTheInterfaceLanguageDoes) {
    keep({person("", "Zander", "1"), person("", "Öberg", "2"), person("", "Oswald", "3"), person("", "Ärlig", "4"),
          person("", "Ahl", "5"), person("", "Åsa", "6"), person("", "ahl", "7")});
    struct Case {
        QLocale locale;
        std::vector<std::string> order;
    };
    const std::vector<Case> cases{
        {QLocale(QLocale::German, QLocale::Germany), {"Ahl", "ahl", "Ärlig", "Åsa", "Öberg", "Oswald", "Zander"}},
        {QLocale(QLocale::Swedish, QLocale::Sweden), {"Ahl", "ahl", "Oswald", "Zander", "Åsa", "Ärlig", "Öberg"}},
        {QLocale::c(), {"Ahl", "ahl", "Ärlig", "Åsa", "Öberg", "Oswald", "Zander"}},
    };
    ASSERT_TRUE(read());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QSignalSpy changed(&contacts, &ContactsViewModel::contactsChanged);
        contacts.setLocale(c.locale);
        EXPECT_EQ(changed.count(), 1);
        std::vector<std::string> shown = namesShown(contacts);
        // Names equal but for case sort by id, which the store chose: only their place is fixed.
        ASSERT_EQ(shown.size(), c.order.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (c.order[i] == "Ahl" || c.order[i] == "ahl") {
                EXPECT_TRUE(shown[i] == "Ahl" || shown[i] == "ahl") << shown[i];
            } else {
                EXPECT_EQ(shown[i], c.order[i]);
            }
        }
    }
    const std::string firstAhl = contacts.book()[0].contact.id;
    EXPECT_LT(firstAhl, contacts.book()[1].contact.id);
}

TEST_F(ContactsOverTheStoreTest, SearchesNamesAndNumbersAsTyped) {
    keep({person("", "Anna Berg", "+49 30 1234"), person("", "Bert", "555"), person("", "Carl", "0301234")});
    ASSERT_TRUE(read());
    struct Case {
        QString search;
        int shown;
    };
    for (const Case& c : std::vector<Case>{{"", 3}, {"berg", 1}, {"BERT", 1}, {"1234", 2}, {" anna", 0}, {"a b", 1}, {"zz", 0}}) {
        contacts.setSearch(c.search);
        EXPECT_EQ(contacts.shown(), c.shown) << c.search.toStdString();
        EXPECT_EQ(contacts.total(), 3);
    }
}

TEST_F(ContactsOverTheStoreTest, KeepsTheDraftOpenUntilTheStoreHoldsIt) {
    ASSERT_TRUE(read());
    contacts.addContact("0301234", "  Dora  ");
    EXPECT_TRUE(contacts.canSave());
    QSignalSpy failed(&contacts, &ContactsViewModel::saveFailed);
    QSignalSpy submitted(&contacts, &ContactsViewModel::contactSubmitted);

    // The database goes away under the program: the write fails.
    store->run([](storage::SqliteStore& db) { db.close(); });
    contacts.save();
    EXPECT_FALSE(contacts.canSave());
    contacts.save();
    EXPECT_EQ(submitted.count(), 1);
    ASSERT_TRUE(waitFor([&] { return failed.count() == 1; }));
    EXPECT_TRUE(contacts.editing());
    EXPECT_EQ(contacts.name(), "  Dora  ");
    EXPECT_EQ(contacts.number(), "0301234");
    ASSERT_TRUE(waitFor([&] { return !contacts.available(); }));
    EXPECT_FALSE(contacts.canSave());

    const std::filesystem::path file = folder.path() / "tovalin.db";
    store->run([&](storage::SqliteStore& db) { ASSERT_EQ(db.open(file), core::StoreStatus::ok); });
    ASSERT_TRUE(read());
    ASSERT_TRUE(contacts.canSave());
    contacts.save();
    ASSERT_TRUE(waitFor([&] { return !contacts.editing() && contacts.total() == 1; }));
    EXPECT_EQ(namesShown(contacts), std::vector<std::string>{"Dora"});
    EXPECT_EQ(failed.count(), 1);

    const QString id = QString::fromStdString(contacts.book()[0].contact.id);
    contacts.edit(id);
    QSignalSpy editor(&contacts, &ContactsViewModel::editorChanged);
    QSignalSpy dropped(&contacts, &ContactsViewModel::contactDropped);
    contacts.removeContact(id);
    EXPECT_FALSE(contacts.editing());
    EXPECT_EQ(editor.count(), 1);
    EXPECT_EQ(dropped.count(), 1);
    ASSERT_TRUE(waitFor([&] { return contacts.total() == 0; }));
}

TEST(ContactsEditor, FaultsAndNothingToSaveWhenClosed) {
    ContactsViewModel contacts;
    QSignalSpy submitted(&contacts, &ContactsViewModel::contactSubmitted);
    contacts.save();
    EXPECT_EQ(submitted.count(), 0);
    struct Case {
        QString name;
        QString number;
        Fault fault;
    };
    for (const Case& c : std::vector<Case>{{"   ", "1", Fault::MissingName},
                                           {"Eve", "", Fault::MissingNumber},
                                           {"", "", Fault::MissingName},
                                           {"Eve", " 1 ", Fault::None}}) {
        contacts.addContact(c.number, c.name);
        EXPECT_EQ(contacts.fault(), c.fault) << c.name.toStdString() << "/" << c.number.toStdString();
        EXPECT_EQ(contacts.editingId(), "");
    }
    contacts.setAvailable(false);
    EXPECT_FALSE(contacts.canSave());
}

TEST(ContactsDial, ChoosesTheLineAndRefusesWhatCannotBeCalled) {
    ContactsViewModel contacts;
    core::Contact tied = person("k1", "Tied", "100");
    tied.accountId = "uuid-off";
    core::Contact byAddress = person("k2", "By address", "200");
    byAddress.accountAddress = "ON@SWITCH.TEST";
    core::Contact noNumber = person("k3", "Nobody", "");
    contacts.applyContacts({tied, byAddress, noNumber});
    QSignalSpy requested(&contacts, &ContactsViewModel::dialRequested);
    QSignalSpy refused(&contacts, &ContactsViewModel::dialRefused);

    contacts.dial("k3");
    contacts.dial("k1");
    contacts.dial("nobody");
    ASSERT_EQ(refused.count(), 2);
    EXPECT_EQ(refused.at(0).at(0).value<Dialling::Refusal>(), Dialling::Refusal::NothingToDial);
    EXPECT_EQ(refused.at(1).at(0).value<Dialling::Refusal>(), Dialling::Refusal::NoLine);

    contacts.applyAccounts({bookLine("off", false), bookLine("on", true)}, "on");
    contacts.dial("k1");
    contacts.dial("k2");
    ASSERT_EQ(requested.count(), 2);
    EXPECT_EQ(requested.at(0).at(1).toString(), "on");
    EXPECT_EQ(requested.at(1).at(1).toString(), "on");
    const QVariantMap tiedRow = contacts.rowFor(2);
    EXPECT_EQ(tiedRow.value("name").toString(), "Tied");
    EXPECT_TRUE(tiedRow.value("lineMissing").toBool());
    // Found by address ignoring case for dialling, but named only by the exact address.
    EXPECT_EQ(contacts.lineFor("k2").value("honoured").toBool(), true);
    EXPECT_EQ(contacts.rowFor(0).value("lineLabel").toString(), "ON@SWITCH.TEST");
    EXPECT_EQ(contacts.lines().size(), 1);
    EXPECT_TRUE(contacts.lineFor("nobody").isEmpty());
}

// Imported or typed through the local API: an override would show "gnp.exe" as "exe.png".
TEST(ContactsRows, ShowControlsAndOverridesWrittenOutAndDialWhatWasStored) {
    ContactsViewModel contacts;
    contacts.applyContacts({person("k1", "\u202egnp.exe\u202c Bob", "20\x1b[1m1")});
    contacts.applyAccounts({bookLine("on", true)}, "on");
    const QVariantMap row = contacts.rowFor(0);
    EXPECT_EQ(row.value("name").toString(), "\\u202egnp.exe\\u202c Bob");
    EXPECT_EQ(row.value("number").toString(), "20\\x1b[1m1");
    QSignalSpy requested(&contacts, &ContactsViewModel::dialRequested);
    contacts.dial("k1");
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.at(0).at(0).toString(), "20\x1b[1m1");
}

}  // namespace
}  // namespace tovalin::ui::testing
