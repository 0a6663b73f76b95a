// The accounts view model over a real engine host: registration reports come from the engine on
// its loop (made up there, or real ones from kamailio), actions go back as posted tasks.
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>

#include "call_view_model_support.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "viewmodels/accounts_view_model.h"

namespace tovalin::ui::testing {
namespace {

using LineState = AccountsViewModel::State;
using Problem = AccountsViewModel::Problem;

core::AccountConfig account(const std::string& id, bool enabled, const std::string& displayName = {}) {
    core::AccountConfig line;
    line.id = id;
    line.username = id + "-user";
    line.domain = "example.test";
    line.displayName = displayName;
    line.enabled = enabled;
    return line;
}

std::string logged(const sip::testing::CapturedLog& log) {
    std::string text;
    for (const auto& line : log.lines()) {
        text += line.component + ": " + line.message + "\n";
    }
    return text;
}

std::vector<std::string> idsOf(const AccountsViewModel& view) {
    std::vector<std::string> ids;
    for (const QVariant& row : view.accounts()) {
        ids.push_back(row.toMap().value("id").toString().toStdString());
    }
    return ids;
}

class AccountsViewModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(core::ConfigStore(configFolder.path()).save(core::StoredConfiguration{}), core::ConfigStoreStatus::ok);
        host = std::make_unique<plugins::tovalin::EngineHost>(true, core::LogLevel::debug, configFolder.path(),
                                                              dataFolder.path(), "en", core::ConfigDocument{});
        // Before the telephone starts: the engine takes its listener on this thread only then.
        view = std::make_unique<AccountsViewModel>(*host->engine, [this](std::function<void()> task) {
            ++posted;
            host->post(std::move(task));
        });
        ASSERT_EQ(host->start(), std::nullopt);
        log = std::make_shared<sip::testing::CapturedLog>();
        core::Logger::instance().setSink(log);
    }

    void TearDown() override {
        host->stop();
        view.reset();
        host.reset();
        core::Logger::instance().setSink(nullptr);
    }

    // A report as the engine makes it, on its loop; back once the view model has it.
    void reported(const std::string& id, core::RegistrationState state,
                  core::RegistrationErrorCategory category = core::RegistrationErrorCategory::none, int code = 0,
                  const std::string& reason = {}) {
        QSignalSpy changed(view.get(), &AccountsViewModel::accountsChanged);
        onTelephone(*host, [&] {
            view->onRegistrationStateChanged(id, state, core::RegistrationError{category, code, reason});
            return 0;
        });
        ASSERT_TRUE(changed.wait(10000));
    }

    sip::testing::TemporaryFolder configFolder;
    sip::testing::TemporaryFolder dataFolder;
    std::unique_ptr<plugins::tovalin::EngineHost> host;
    std::unique_ptr<AccountsViewModel> view;
    std::shared_ptr<sip::testing::CapturedLog> log;
    int posted = 0;
};

TEST_F(AccountsViewModelTest, NoAccountsShowNoLinesAndNoSpotlight) {
    EXPECT_EQ(view->count(), 0);
    EXPECT_EQ(view->lineCount(), 0);
    EXPECT_FALSE(view->severalLines());
    EXPECT_FALSE(view->connected());
    EXPECT_FALSE(view->busy());
    EXPECT_EQ(view->failedCount(), 0);
    EXPECT_EQ(view->spotlightLabel(), "");
    EXPECT_EQ(view->spotlightState(), LineState::Offline);
    EXPECT_EQ(view->dialLabel(), "");
    EXPECT_TRUE(view->accounts().isEmpty());
    EXPECT_TRUE(view->accountAt(0).isEmpty());
    EXPECT_EQ(view->keyring(), AccountsViewModel::Keyring::Working);
}

TEST_F(AccountsViewModelTest, TheSpotlightFallsOnAFailedLineThenTheDialLineThenTheFirstSwitchedOn) {
    struct Row {
        std::string what;
        std::vector<core::AccountConfig> accounts;
        std::string dialAccount;
        std::vector<std::pair<std::string, core::RegistrationState>> reports;
        std::string spotlight;
        QString dialLabel;
        int failedCount;
        bool connected;
        bool busy;
    };
    using R = core::RegistrationState;
    const std::vector<Row> rows = {
        {"the second of two lines failed",
         {account("s1", true, "First"), account("s2", true, "Second")},
         "s1",
         {{"s1", R::registered}, {"s2", R::failed}},
         "s2",
         "First",
         1,
         true,
         false},
        {"nothing failed and the dial line is switched off",
         {account("o1", true), account("o2", false, "Off")},
         "o2",
         {{"o1", R::registering}},
         "o2",
         "Off",
         0,
         false,
         true},
        {"the dial line names no account",
         {account("n1", false), account("n2", true, "On")},
         "gone",
         {{"n1", R::unregistering}},
         "n2",
         "",
         0,
         false,
         true},
        {"a switched-off line registered connects, one failed does not count",
         {account("f1", false), account("f2", false), account("f3", true, "Third")},
         "",
         {{"f1", R::registered}, {"f2", R::failed}},
         "f3",
         "",
         0,
         true,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        view->applyAccounts(row.accounts, row.dialAccount);
        for (const auto& [id, state] : row.reports) {
            reported(id, state);
        }
        EXPECT_EQ(view->spotlight(), row.spotlight);
        EXPECT_EQ(view->spotlightLabel(), view->labelOf(QString::fromStdString(row.spotlight)));
        EXPECT_EQ(view->spotlightState(), view->stateOf(QString::fromStdString(row.spotlight)));
        EXPECT_EQ(view->dialLabel(), row.dialLabel);
        EXPECT_EQ(view->failedCount(), row.failedCount);
        EXPECT_EQ(view->connected(), row.connected);
        EXPECT_EQ(view->busy(), row.busy);
    }
}

TEST_F(AccountsViewModelTest, AReportIsReadIntoItsRowAndOutOfRangeValuesReadAsOfflineAndUnknown) {
    view->applyAccounts({account("r1", true), account("r2", true, "Two")}, "r1");
    ASSERT_NO_FATAL_FAILURE(reported("r1", core::RegistrationState::failed,
                                     core::RegistrationErrorCategory::authenticationRejected, 401, "Unauthorized"));
    QVariantMap row = view->accountAt(0);
    EXPECT_EQ(row.value("id"), "r1");
    EXPECT_EQ(row.value("label"), "r1-user@example.test");
    EXPECT_EQ(row.value("shortLabel"), "r1-user");
    EXPECT_EQ(row.value("uri"), "r1-user@example.test");
    EXPECT_EQ(row.value("enabled"), true);
    EXPECT_EQ(row.value("state").value<LineState>(), LineState::Failed);
    EXPECT_EQ(row.value("problem").value<Problem>(), Problem::AuthenticationRejected);
    EXPECT_EQ(row.value("sipStatus"), 401);
    EXPECT_EQ(row.value("detail"), "Unauthorized");
    EXPECT_EQ(row.value("dialsFrom"), true);
    EXPECT_EQ(row.value("leaving"), false);
    EXPECT_EQ(view->spotlightProblem(), Problem::AuthenticationRejected);
    EXPECT_EQ(view->spotlightSipStatus(), 401);
    EXPECT_EQ(view->spotlightDetail(), "Unauthorized");
    EXPECT_EQ(view->accountAt(1).value("label"), "Two");
    EXPECT_TRUE(view->accountAt(-1).isEmpty());
    EXPECT_TRUE(view->accountAt(2).isEmpty());

    ASSERT_NO_FATAL_FAILURE(reported("r2", static_cast<core::RegistrationState>(9),
                                     static_cast<core::RegistrationErrorCategory>(42), 0, ""));
    EXPECT_EQ(view->stateOf("r2"), LineState::Offline);
    EXPECT_EQ(view->accountAt(1).value("problem").value<Problem>(), Problem::Unknown);
    EXPECT_EQ(view->stateOf("nobody"), LineState::Offline);
    EXPECT_EQ(view->labelOf(""), "");

    // A failed account that leaves and comes back under its id shows its last report.
    view->applyAccounts({account("r2", true)}, "");
    EXPECT_EQ(view->stateOf("r1"), LineState::Failed);
    view->applyAccounts({account("r1", true), account("r2", true)}, "");
    EXPECT_EQ(view->accountAt(0).value("state").value<LineState>(), LineState::Failed);
}

TEST_F(AccountsViewModelTest, AnAccountIsMovedByExchangingPlacesWithoutClamping) {
    struct Row {
        std::string id;
        int by;
        std::vector<std::string> order;  // empty: nothing happens
    };
    const std::vector<Row> rows = {
        {"A", 2, {"C", "B", "A"}}, {"A", 1, {"B", "A", "C"}}, {"C", -1, {"A", "C", "B"}}, {"A", 3, {}},
        {"A", -1, {}},             {"A", 0, {}},              {"Z", 1, {}},              {"", 1, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id + " by " + std::to_string(row.by));
        view->applyAccounts({account("A", true), account("B", true), account("C", false)}, "");
        QSignalSpy changed(view.get(), &AccountsViewModel::accountsChanged);
        QSignalSpy order(view.get(), &AccountsViewModel::accountOrderChanged);
        view->moveAccount(QString::fromStdString(row.id), row.by);
        if (row.order.empty()) {
            EXPECT_EQ(changed.count(), 0);
            EXPECT_EQ(order.count(), 0);
            EXPECT_EQ(idsOf(*view), (std::vector<std::string>{"A", "B", "C"}));
            continue;
        }
        EXPECT_EQ(idsOf(*view), row.order);
        ASSERT_EQ(order.count(), 1);
        ASSERT_EQ(changed.count(), 1);
        QStringList expected;
        for (const std::string& id : row.order) {
            expected.append(QString::fromStdString(id));
        }
        EXPECT_EQ(order.at(0).at(0).toStringList(), expected);
    }
}

TEST_F(AccountsViewModelTest, TheListActionsSpeakOnlyForAccountsOfTheListAndSwitchingSendsTheSwitchAlone) {
    view->applyAccounts({account("on", true, "On"), account("off", false, "Off")}, "on");
    QSignalSpy switched(view.get(), &AccountsViewModel::accountSwitched);
    QSignalSpy dropped(view.get(), &AccountsViewModel::accountDropped);
    QSignalSpy chosen(view.get(), &AccountsViewModel::dialAccountChosen);
    QSignalSpy changed(view.get(), &AccountsViewModel::accountsChanged);

    view->setAccountEnabled("on", true);
    view->setAccountEnabled("nobody", false);
    view->setAccountEnabled("", false);
    EXPECT_EQ(switched.count(), 0);
    view->setAccountEnabled("off", true);
    ASSERT_EQ(switched.count(), 1);
    EXPECT_EQ(switched.at(0).at(0), "off");
    EXPECT_EQ(switched.at(0).at(1), true);
    // The list waits for the stored result.
    EXPECT_EQ(view->accountAt(1).value("enabled"), false);

    view->removeAccount("nobody");
    view->removeAccount("");
    EXPECT_EQ(dropped.count(), 0);
    view->removeAccount("off");
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(view->count(), 2);

    view->chooseDialAccount("on");   // already the dial line
    view->chooseDialAccount("off");  // switched off
    view->chooseDialAccount("nobody");
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    view->applyAccounts({account("on", true, "On"), account("two", true, "Two")}, "on");
    changed.clear();
    QStringList heard;
    QObject::connect(view.get(), &AccountsViewModel::accountsChanged, view.get(), [&] { heard.append("accounts"); });
    QObject::connect(view.get(), &AccountsViewModel::dialAccountChosen, view.get(), [&] { heard.append("chosen"); });
    view->chooseDialAccount("two");
    EXPECT_EQ(heard, (QStringList{"accounts", "chosen"}));
    EXPECT_EQ(view->dialAccount(), "two");
    EXPECT_EQ(view->dialLabel(), "Two");
    EXPECT_EQ(view->accountAt(1).value("dialsFrom"), true);
}

TEST_F(AccountsViewModelTest, WaitingChangesMarkTheirAccountsAsLeavingAndOnlyAChangeIsAnnounced) {
    using core::SettingArea;
    const auto change = [](SettingArea area, const std::string& subject) {
        core::SettingChange made;
        made.area = area;
        made.schedule = core::ApplySchedule::whenCallsEnd;
        made.subject = subject;
        return made;
    };
    view->applyAccounts({account("w1", true), account("w2", true)}, "");
    QSignalSpy changed(view.get(), &AccountsViewModel::accountsChanged);
    view->applyPending({change(SettingArea::account, "w2"), change(SettingArea::account, ""),
                        change(SettingArea::ringer, "w1")});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(view->accountAt(0).value("leaving"), false);
    EXPECT_EQ(view->accountAt(1).value("leaving"), true);
    view->applyPending({change(SettingArea::account, "w2")});
    EXPECT_EQ(changed.count(), 1);
    view->applyPending({change(SettingArea::codecs, "")});
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(view->accountAt(1).value("leaving"), false);
    view->applyPending({change(SettingArea::codecs, "")});
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(AccountsViewModelTest, AnUnreadablePasswordFailsTheLineWithTheStoresWord) {
    view->applyAccounts({account("p1", true)}, "");
    QSignalSpy changed(view.get(), &AccountsViewModel::accountsChanged);
    view->couldNotReadThePassword("p1", "denied");
    ASSERT_TRUE(changed.wait(10000));
    const QVariantMap row = view->accountAt(0);
    EXPECT_EQ(row.value("state").value<LineState>(), LineState::Failed);
    EXPECT_EQ(row.value("problem").value<Problem>(), Problem::PasswordUnavailable);
    EXPECT_EQ(row.value("sipStatus"), 0);
    EXPECT_EQ(row.value("detail"), "denied");
    EXPECT_EQ(row.value("retrying"), false);
    EXPECT_EQ(view->failedCount(), 1);

    QSignalSpy keyring(view.get(), &AccountsViewModel::keyringChanged);
    view->setKeyring(AccountsViewModel::Keyring::Working);
    EXPECT_EQ(keyring.count(), 0);
    view->setKeyring(AccountsViewModel::Keyring::Locked);
    view->setKeyring(AccountsViewModel::Keyring::Locked);
    EXPECT_EQ(keyring.count(), 1);
    EXPECT_EQ(view->keyring(), AccountsViewModel::Keyring::Locked);
}

// A line whose password the sealed file does not hold registers without one: a registrar that asks for
// one is told as a password that could not be read, on that line alone; once the password is there, a
// refusal is a refusal again.
TEST_F(AccountsViewModelTest, ARefusalOfALineTheSealedFileHoldsNoPasswordForSaysThePasswordCouldNotBeRead) {
    view->applyAccounts({account("p1", true), account("p2", true)}, "");
    view->setWithoutItsPassword("p1", true);
    for (const char* id : {"p1", "p2"}) {
        ASSERT_NO_FATAL_FAILURE(reported(id, core::RegistrationState::failed,
                                         core::RegistrationErrorCategory::authenticationRejected, 401));
    }
    EXPECT_EQ(view->accountAt(0).value("problem").value<Problem>(), Problem::PasswordUnavailable);
    EXPECT_EQ(view->accountAt(0).value("detail"), "not-found");
    EXPECT_EQ(view->accountAt(1).value("problem").value<Problem>(), Problem::AuthenticationRejected);

    view->setWithoutItsPassword("p1", false);
    ASSERT_NO_FATAL_FAILURE(reported("p1", core::RegistrationState::failed,
                                     core::RegistrationErrorCategory::authenticationRejected, 401));
    EXPECT_EQ(view->accountAt(0).value("problem").value<Problem>(), Problem::AuthenticationRejected);
}

// A hand-edited settings file may hold a line that no header may carry: it is not registered, its row
// fails saying why, and its card, opened, names the field; nothing of it is changed.
TEST_F(AccountsViewModelTest, AStoredLineNoHeaderMayCarryFailsSayingWhyAndItsCardNamesTheField) {
    core::AccountConfig broken = account("b1", true);
    broken.domain = "127.0.0.1>;x=y";
    view->applyAccounts({broken}, "b1");
    QSignalSpy changed(view.get(), &AccountsViewModel::accountsChanged);
    view->connectAccount("b1");
    ASSERT_TRUE(changed.wait(10000));
    const QVariantMap row = view->accountAt(0);
    EXPECT_EQ(row.value("state").value<LineState>(), LineState::Failed);
    EXPECT_EQ(row.value("problem").value<Problem>(), Problem::InvalidConfiguration);
    EXPECT_EQ(row.value("detail"), "the domain is not a host name or an address");
    EXPECT_EQ(view->spotlightProblem(), Problem::InvalidConfiguration);
    // The window and the log name the field and say why, not only that something is not valid.
    EXPECT_EQ(view->spotlightFault(), AccountsViewModel::Fault::InvalidHost);
    EXPECT_EQ(view->spotlightFaultField(), AccountsViewModel::Field::Domain);
    EXPECT_TRUE(log->contains(core::LogLevel::warning,
                              "failed: invalid-configuration \u2014 the domain is not a host name or an address"))
        << logged(*log);
    EXPECT_FALSE(onTelephone(*host, [this] { return host->engine->hasAccount("b1"); }));

    view->select("b1");
    EXPECT_EQ(view->fault(), AccountsViewModel::Fault::InvalidHost);
    EXPECT_EQ(view->faultField(), AccountsViewModel::Field::Domain);
    EXPECT_FALSE(view->canSave());
    EXPECT_EQ(view->accountRecord("b1"), broken);

    struct Edit {
        void (AccountsViewModel::*set)(const QString&);
        QString text;
        AccountsViewModel::Fault fault;
        AccountsViewModel::Field field;
    };
    const std::vector<Edit> edits = {
        {&AccountsViewModel::setDomain, "example.test", AccountsViewModel::Fault::None,
         AccountsViewModel::Field::None},
        {&AccountsViewModel::setUsername, "alice>;tag=evil", AccountsViewModel::Fault::None,
         AccountsViewModel::Field::None},
        {&AccountsViewModel::setOutboundProxy, "sip:127.0.0.1:5070>;x=y",
         AccountsViewModel::Fault::InvalidHost, AccountsViewModel::Field::OutboundProxy},
        {&AccountsViewModel::setOutboundProxy, "", AccountsViewModel::Fault::None,
         AccountsViewModel::Field::None},
        {&AccountsViewModel::setAuthUser, QString(300, 'a'), AccountsViewModel::Fault::TooLong,
         AccountsViewModel::Field::AuthUser},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.text.toStdString());
        (view.get()->*edit.set)(edit.text);
        EXPECT_EQ(view->fault(), edit.fault);
        EXPECT_EQ(view->faultField(), edit.field);
        EXPECT_EQ(view->canSave(), edit.fault == AccountsViewModel::Fault::None);
    }
}

TEST_F(AccountsViewModelTest, NothingIsReconnectedWhileEveryLineIsUpOrOnItsWay) {
    view->applyAccounts({account("u1", true), account("u2", true), account("u3", false)}, "");
    ASSERT_NO_FATAL_FAILURE(reported("u1", core::RegistrationState::registered));
    ASSERT_NO_FATAL_FAILURE(reported("u2", core::RegistrationState::registering));
    const int before = posted;
    EXPECT_EQ(view->reconnectWhatIsDown(), 0);
    EXPECT_EQ(posted, before);
    // Moved addresses are told to the stack even when no line needs asking again.
    EXPECT_EQ(view->theAddressesMoved(), 0);
    EXPECT_EQ(posted, before + 1);
    for (const auto& line : log->lines()) {
        EXPECT_NE(line.component, "registration") << line.message;
    }
    std::vector<AccountsViewModel::Line> lines = view->lines();
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0].label, "u1-user");
    EXPECT_EQ(lines[0].state, LineState::Registered);
    EXPECT_EQ(lines[2].enabled, false);
    EXPECT_EQ(lines[2].state, LineState::Offline);
}

TEST_F(AccountsViewModelTest, ChipsFillRowsInOrderCentredInTheWidth) {
    struct Row {
        std::string what;
        QVariantList widths;
        double available;
        std::vector<std::pair<double, double>> places;
        int rows;
    };
    // spacing 4, row height 20, row spacing 6
    const std::vector<Row> rows = {
        {"one row centred", {30, 40}, 100, {{13, 0}, {47, 0}}, 1},
        {"a chip that does not fit opens a row", {50, 50, 20}, 100, {{25, 0}, {13, 26}, {67, 26}}, 2},
        {"a chip wider than the strip stands alone", {120, 10}, 100, {{0, 0}, {45, 26}}, 2},
        {"a chip of no width keeps its place at the origin", {30, 0, 30}, 100, {{18, 0}, {0, 0}, {52, 0}}, 1},
        {"a negative width counts as none", {10}, -5, {{0, 0}}, 1},
        {"no chips", {}, 100, {}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QVariantMap placed = view->chipPlaces(row.widths, row.available, 4, 20, 6);
        EXPECT_EQ(placed.value("rows").toInt(), row.rows);
        const QVariantList places = placed.value("places").toList();
        ASSERT_EQ(places.size(), static_cast<qsizetype>(row.places.size()));
        for (std::size_t i = 0; i < row.places.size(); ++i) {
            const QVariantMap place = places[static_cast<qsizetype>(i)].toMap();
            EXPECT_DOUBLE_EQ(place.value("x").toDouble(), row.places[i].first) << i;
            EXPECT_DOUBLE_EQ(place.value("y").toDouble(), row.places[i].second) << i;
        }
    }
}

TEST_F(AccountsViewModelTest, HostileAccountNamesAreHandedOnAsTyped) {
    const std::vector<std::string> names = {"<img src=http://127.0.0.1:9/x.png>", "<b>x</b>"};
    for (const std::string& name : names) {
        view->applyAccounts({account("h", true, name)}, "h");
        EXPECT_EQ(view->accountAt(0).value("label").toString().toStdString(), name);
        EXPECT_EQ(view->spotlightLabel().toStdString(), name);
        EXPECT_EQ(view->dialLabel().toStdString(), name);
    }
}

using Fault = AccountsViewModel::Fault;
using Transport = AccountsViewModel::Transport;

TEST_F(AccountsViewModelTest, TheEditorJudgesPortThenUsernameThenDomainThenExpiry) {
    struct Row {
        const char* username;
        const char* domain;
        int port;
        int expiry;
        Fault fault;
    };
    const std::vector<Row> rows = {
        {"", "", 5060, 300, Fault::MissingUsername},
        {"   ", "example.test", 5060, 300, Fault::MissingUsername},
        {" alice ", "example.test", 5060, 300, Fault::None},
        {"alice", "", 5060, 300, Fault::MissingDomain},
        {"", "", 0, 300, Fault::InvalidPort},
        {"alice", "example.test", 70000, 300, Fault::InvalidPort},
        {"alice", "example.test", 65535, 300, Fault::None},
        {"alice", "example.test", 5060, 29, Fault::InvalidExpiry},
        {"alice", "example.test", 5060, 86401, Fault::InvalidExpiry},
        {"alice", "example.test", 5060, 30, Fault::None},
        {"alice", "example.test", 5060, 86400, Fault::None},
        // What reaches a header may hold no line break inside; the ends are trimmed as blanks.
        {"al\r\nice", "example.test", 5060, 300, Fault::ControlCharacter},
        {"alice", "example\x1b.test", 5060, 300, Fault::ControlCharacter},
        {"\talice\n", "example.test", 5060, 300, Fault::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.username) + "|" + row.domain + "|" + std::to_string(row.port) + "|" +
                     std::to_string(row.expiry));
        view->addAccount();
        view->setUsername(row.username);
        view->setDomain(row.domain);
        view->setPort(row.port);
        view->setExpirySeconds(row.expiry);
        EXPECT_EQ(view->fault(), row.fault);
        EXPECT_EQ(view->canSave(), row.fault == Fault::None);
    }
    view->addAccount();
    view->setUsername("alice");
    view->setDomain("example.test");
    view->setDisplayName("Front \"Desk\"");
    EXPECT_EQ(view->fault(), Fault::None);
    view->setDisplayName("Front\nX-Injected: yes");
    EXPECT_EQ(view->fault(), Fault::ControlCharacter);
    EXPECT_FALSE(view->canSave());
}

TEST_F(AccountsViewModelTest, ANewEditorStartsFromTheDefaultsAndThePortFollowsAnUnchosenTransport) {
    QSignalSpy selection(view.get(), &AccountsViewModel::selectionChanged);
    view->addAccount();
    EXPECT_EQ(selection.count(), 1);
    EXPECT_TRUE(view->addingNew());
    EXPECT_TRUE(view->selectedId().isEmpty());
    EXPECT_EQ(view->port(), 5060);
    EXPECT_EQ(view->expirySeconds(), 300);
    EXPECT_EQ(view->fault(), Fault::MissingUsername);
    EXPECT_FALSE(view->canSave());

    view->setTransport(Transport::Tls);
    EXPECT_EQ(view->port(), 5061);
    view->setTransport(Transport::Tcp);
    EXPECT_EQ(view->port(), 5060);
    view->setPort(5070);
    view->setTransport(Transport::Tls);
    EXPECT_EQ(view->port(), 5070);
    view->setTransport(static_cast<Transport>(7));
    EXPECT_EQ(view->transport(), Transport::Udp);
    view->setMediaEncryption(static_cast<AccountsViewModel::Encryption>(9));
    EXPECT_EQ(view->mediaEncryption(), AccountsViewModel::Encryption::Offered);
    view->setAutoAnswerAfterSeconds(45);
    EXPECT_EQ(view->autoAnswerAfterSeconds(), 20);
    view->setAutoAnswerAfterSeconds(-3);
    EXPECT_EQ(view->autoAnswerAfterSeconds(), 0);

    QSignalSpy closed(view.get(), &AccountsViewModel::selectionChanged);
    view->cancelEdit();
    view->cancelEdit();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(view->editing());
}

// The typed password leaves only through the shell's hand-over; QML can write it, never read it.
TEST_F(AccountsViewModelTest, SavingHandsOverTheTrimmedDraftAndThePasswordWhichNothingCanReadBack) {
    const QMetaObject* meta = view->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        EXPECT_FALSE(QString::fromLatin1(meta->property(i).name()).compare("password", Qt::CaseInsensitive) == 0);
    }
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal) {
            EXPECT_FALSE(method.parameterTypes().contains("QString") && method.name().contains("ubmit"))
                << method.methodSignature().toStdString();
        }
    }

    std::vector<std::pair<core::AccountConfig, QString>> submitted;
    view->setSubmitter([&](core::AccountConfig account, QString password) {
        submitted.emplace_back(std::move(account), std::move(password));
    });
    view->applyAccounts({account("a", true)}, "a");
    view->select("a");
    EXPECT_EQ(view->selectedId(), "a");
    EXPECT_FALSE(view->passwordTyped());
    view->setPassword("typed secret");
    EXPECT_TRUE(view->passwordTyped());
    view->setDisplayName("  Desk  ");
    view->save();
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].first.id, "a");
    EXPECT_EQ(submitted[0].first.displayName, "Desk");
    EXPECT_EQ(submitted[0].second, "typed secret");
    EXPECT_FALSE(view->editing());
    EXPECT_FALSE(view->passwordTyped());

    // Closing the editor forgets what was typed; opening it again starts without a password.
    view->select("a");
    view->setPassword("half typed");
    view->cancelEdit();
    view->select("a");
    EXPECT_FALSE(view->passwordTyped());
    view->save();
    ASSERT_EQ(submitted.size(), 2u);
    EXPECT_TRUE(submitted[1].second.isEmpty());

    // A draft with a fault is not handed over and stays open.
    view->addAccount();
    view->save();
    EXPECT_EQ(submitted.size(), 2u);
    EXPECT_TRUE(view->editing());
    // The selected account leaving the list closes its editor; a new one stays open.
    view->applyAccounts({}, "");
    EXPECT_TRUE(view->editing());
    view->applyAccounts({account("a", true)}, "a");
    view->select("a");
    view->setPassword("x");
    view->applyAccounts({account("b", true)}, "b");
    EXPECT_FALSE(view->editing());
    EXPECT_FALSE(view->passwordTyped());
}

// Real registrations at kamailio (the program's registrar environment): the right password, a
// wrong one, and a port nobody listens on.
class AccountsOnTheRegistrarTest : public AccountsViewModelTest {};

TEST_F(AccountsOnTheRegistrarTest, EachLineShowsWhatTheRegistrarMadeOfItAndNoPassword) {
    struct Row {
        std::string id;
        std::string user;
        std::string password;
        bool deadPort;
        LineState state;
        Problem problem;
        int sipStatus;
    };
    const std::vector<Row> rows = {
        {"right", "alice", "alice-secret", false, LineState::Registered, Problem::None, 0},
        {"wrong", "bob", "not-bobs-secret", false, LineState::Failed, Problem::AuthenticationRejected, 401},
        {"dead", "carol", "carol-secret", true, LineState::Failed, Problem::RegistrarUnreachable, 0},
    };
    const std::uint16_t registrar = sip::testing::RegistrarEnvironment::peer().port;
    std::vector<core::AccountConfig> lines;
    for (const Row& row : rows) {
        core::AccountConfig line;
        line.id = row.id;
        line.username = row.user;
        line.domain = "127.0.0.1";
        line.port = row.deadPort ? sip::testing::freePort() : registrar;
        line.transport = row.deadPort ? core::SipTransport::tcp : core::SipTransport::udp;
        line.expirySeconds = 120;
        ASSERT_EQ(host->rememberPassword(line, row.password), secrets::SecretStatus::ok);
        lines.push_back(line);
    }
    view->applyAccounts(lines, "right");
    for (const Row& row : rows) {
        view->connectAccount(QString::fromStdString(row.id));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.id);
        const QString id = QString::fromStdString(row.id);
        ASSERT_TRUE(waitFor([&] { return view->stateOf(id) == row.state; }, 20s))
            << static_cast<int>(view->stateOf(id)) << sip::testing::RegistrarEnvironment::peer().log();
        const QVariantMap entry = view->accountAt(static_cast<int>(i));
        EXPECT_EQ(entry.value("problem").value<Problem>(), row.problem);
        EXPECT_EQ(entry.value("sipStatus").toInt(), row.sipStatus);
        for (auto field = entry.begin(); field != entry.end(); ++field) {
            EXPECT_FALSE(field.key().contains("password", Qt::CaseInsensitive));
            EXPECT_FALSE(field.value().toString().contains(QString::fromStdString(row.password))) << field.key().toStdString();
        }
    }
    EXPECT_TRUE(view->connected());
    EXPECT_EQ(view->spotlight(), "wrong");

    // A line taken down comes back with the others that are down.
    QSignalSpy changed(view.get(), &AccountsViewModel::accountsChanged);
    view->disconnectAccount("right");
    ASSERT_TRUE(waitFor([&] { return view->stateOf("right") == LineState::Offline; }));
    ASSERT_TRUE(waitFor([&] { return !view->connected(); }));
    int down = 0;
    for (const Row& row : rows) {
        const LineState state = view->stateOf(QString::fromStdString(row.id));
        down += state != LineState::Registering && state != LineState::Registered ? 1 : 0;
    }
    // The stack is told the addresses moved: its listeners open again and the lines go through them.
    EXPECT_EQ(view->theAddressesMoved(), down);
    EXPECT_GE(down, 1);
    EXPECT_TRUE(log->contains(core::LogLevel::info,
                              "something changed outside; asking the lines that are down to register again"));
    ASSERT_TRUE(waitFor([&] { return view->stateOf("right") == LineState::Registered; }, 20s)) << logged(*log);
}

}  // namespace
}  // namespace tovalin::ui::testing
