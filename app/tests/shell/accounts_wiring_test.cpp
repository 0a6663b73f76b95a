// The accounts of the desktop program over the real telephone: added, changed and dropped through
// the accounts view model with their passwords in a real keyring (then locked), registered at
// kamailio; the telephone switched off and on again.
#include <QDateTime>
#include <QDir>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>

#include "keyring_locks.h"
#include "settings_backbone.h"
#include "telemetry_wiring.h"
#include "tovalin/core/outward/usage_report.h"
#include "telephone_switch.h"
#include "tokens.h"
#include "desktop/desktop.h"
#include "../support/quick_setup.h"
#include "tovalin/plugins/recording/consent_policy.h"

Q_IMPORT_QML_PLUGIN(TovalinPlugin)

namespace tovalin::shell::testing {
namespace {

using Keyring = ui::AccountsViewModel::Keyring;
using LineState = ui::AccountsViewModel::State;
using Problem = ui::AccountsViewModel::Problem;

QQuickItem* itemCalled(QQuickItem* under, const QString& name) {
    if (under == nullptr || under->objectName() == name) {
        return under;
    }
    for (QQuickItem* child : under->childItems()) {
        if (QQuickItem* found = itemCalled(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The telephone's own threads by name, and how many threads and sockets the process holds.
struct ProcessCounts {
    std::vector<std::string> stackThreads;
    std::size_t threads = 0;
    std::size_t sockets = 0;
};

ProcessCounts countTheProcess() {
    ProcessCounts counts;
    for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        ++counts.threads;
        std::ifstream comm("/proc/self/task/" + task.toStdString() + "/comm");
        std::string name;
        std::getline(comm, name);
        if (name == "tovalin-stack") {
            counts.stackThreads.push_back(task.toStdString());
        }
    }
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code failed;
        if (std::filesystem::read_symlink(fd.path(), failed).string().starts_with("socket:")) {
            ++counts.sockets;
        }
    }
    return counts;
}

class AccountsWiring : public SettingsBackbone {
protected:
    QString stateWord(const QString& id) const {
        return QString::number(static_cast<int>(accounts->stateOf(id)));
    }

    // Saves what the editor holds with the typed password, as the account form does.
    void saveWithPassword(const QString& password) {
        accounts->setPassword(password);
        accounts->save();
    }
};

// Nothing stored: the first account arrives through the editor.
class AFirstAccount : public AccountsWiring {
protected:
    void prepare(core::StoredConfiguration& stored) override { stored.accounts.clear(); }
};

TEST_F(AFirstAccount, AddedWithItsPasswordItRegistersAndEachNewPasswordRegistersItAgain) {
    ASSERT_TRUE(wiring->viewModel->firstRun());
    accounts->addAccount();
    accounts->setUsername(" alice ");
    accounts->setDomain("127.0.0.1");
    accounts->setPort(registrar().port);
    accounts->setExpirySeconds(120);
    saveWithPassword("alice-secret");

    // Stored under a minted id with a uuid, the editor open on it again, the first run over.
    ASSERT_TRUE(within([&] { return accounts->count() == 1 && accounts->editing(); }));
    const QString id = accounts->selectedId();
    EXPECT_EQ(id, "account-1");
    EXPECT_FALSE(accounts->passwordTyped());
    EXPECT_FALSE(wiring->viewModel->firstRun());
    EXPECT_EQ(accounts->keyring(), Keyring::Working);
    const core::AccountConfig stored = accounts->accountRecord(id);
    EXPECT_EQ(stored.username, "alice");
    EXPECT_FALSE(stored.uuid.empty());
    ASSERT_TRUE(within([&] { return accounts->stateOf(id) == LineState::Registered; }, 20s))
        << stateWord(id).toStdString() << registrar().log();
    EXPECT_TRUE(keyringHoldsThePassword());
    onTelephone(*host, [] { return 0; });
    ASSERT_NE(core::find(saved(), id.toStdString()), nullptr);
    EXPECT_EQ(core::find(saved(), id.toStdString())->uuid, stored.uuid);

    // Only the password changes: the line registers again at once, with it. The editor is still
    // open on the new account.
    ASSERT_EQ(accounts->selectedId(), id);
    saveWithPassword("not-alices-secret");
    ASSERT_TRUE(within([&] {
        return accounts->stateOf(id) == LineState::Failed &&
               accounts->registrationOf(id.toStdString()).problem == Problem::AuthenticationRejected;
    }, 20s)) << stateWord(id).toStdString();
    accounts->select(id);
    saveWithPassword("alice-secret");
    ASSERT_TRUE(within([&] { return accounts->stateOf(id) == LineState::Registered; }, 20s))
        << stateWord(id).toStdString();
    std::string kept;
    ASSERT_EQ(host->credentials->fetch("alice@127.0.0.1", kept), secrets::SecretStatus::ok);
    EXPECT_EQ(kept, "alice-secret");
}

// The list's actions reach the stored configuration through the controller, each on its own.
TEST_F(AccountsWiring, TheListsActionsAreStoredAndARemovedLineTakesItsPasswordAlong) {
    ASSERT_TRUE(within([&] { return accounts->stateOf("work") == LineState::Registered; }, 20s)) << registrar().log();
    // A second line, saved through the editor without a password.
    accounts->addAccount();
    accounts->setUsername("bob");
    accounts->setDomain("example.test");
    accounts->save();
    ASSERT_TRUE(within([&] { return accounts->count() == 2; }));
    EXPECT_TRUE(accounts->find("account-1")->enabled);
    std::string none;
    EXPECT_EQ(host->credentials->fetch("bob@example.test", none), secrets::SecretStatus::notFound);

    accounts->moveAccount("account-1", -1);
    ASSERT_TRUE(within([&] { return wiring->control.inForce().accounts.front().id == "account-1"; }));
    // Nothing chosen: the first enabled line dials.
    ASSERT_TRUE(within([&] { return accounts->dialAccount() == "account-1"; }));
    accounts->chooseDialAccount("work");
    ASSERT_TRUE(within([&] { return wiring->control.inForce().settings.calls.dialAccount == "work"; }));
    accounts->setAccountEnabled("work", false);
    ASSERT_TRUE(within([&] { return !core::find(wiring->control.inForce(), "work")->enabled; }));
    // The chosen line switched off: the dialling falls back to the first enabled one.
    ASSERT_TRUE(within([&] { return accounts->dialAccount() == "account-1"; }));
    EXPECT_TRUE(within([this] { return !registered(); }));
    onTelephone(*host, [] { return 0; });
    const core::StoredConfiguration file = saved();
    ASSERT_EQ(file.accounts.size(), 2u);
    EXPECT_EQ(file.accounts[0].id, "account-1");
    EXPECT_FALSE(file.accounts[1].enabled);
    EXPECT_EQ(file.accounts[1].username, "alice");
    EXPECT_EQ(file.settings.calls.dialAccount, "work");

    accounts->removeAccount("work");
    ASSERT_TRUE(within([&] { return accounts->count() == 1; }));
    EXPECT_TRUE(within([this] { return !keyringHoldsThePassword(); }));
}

// The lines handed out reach the library, which shows a far end of another domain than the line a
// recording was made on with its host, and one of the line's own without.
TEST_F(AccountsWiring, TheLibraryTellsAFarEndOfAnotherDomainByTheLinesHandedOut) {
    core::Recording own;
    own.id = "r1";
    own.account_id = "work";
    own.remote_uri = "sip:bob@127.0.0.1";
    own.remote_number = "bob";
    core::Recording stranger = own;
    stranger.id = "r2";
    stranger.remote_uri = "sip:bob@evil.example";
    recordings.setRecordings({own, stranger}, true);
    EXPECT_EQ(recordings.rowFor(0).value("number").toString().toStdString(), "bob");
    EXPECT_EQ(recordings.rowFor(1).value("number").toString().toStdString(), "bob@evil.example");
}

// A reorder that leaves an account out puts it after the named ones.
TEST_F(AccountsWiring, AReorderThatOmitsAnAccountKeepsItAfterTheNamedOnes) {
    onTelephone(*host, [this] {
        core::AccountConfig second = alice;
        second.id = "home";
        second.username = "bob";
        wiring->requestWith([&](core::StoredConfiguration& wanted) { core::upsert(wanted, second); });
        accountWiring->reordered({"home", "nobody"});
        return 0;
    });
    const std::vector<core::AccountConfig> order = wiring->control.inForce().accounts;
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0].id, "home");
    EXPECT_EQ(order[1].id, "work");
}

// With the keyring locked: the state says so within the limit, a line the keyring gave its password to
// goes on registering with it, and one whose password it still keeps says it waits for the keyring and
// sends nothing. It stays locked for the rest of the program, so this test runs alone (its own CTest test).
TEST_F(AccountsWiring, ALockedKeyringIsShownAndNamedWithinTheLimitAndNothingWaitsForIt) {
    ASSERT_TRUE(within([&] { return accounts->stateOf("work") == LineState::Registered; }, 20s)) << registrar().log();
    keepBobsPassword();
    auto log = std::make_shared<sip::testing::CapturedLog>();
    core::Logger::instance().setSink(log);
    lockTheKeyring();

    const auto asked = std::chrono::steady_clock::now();
    accounts->select("work");
    saveWithPassword("typed while locked");
    ASSERT_TRUE(within([&] { return accounts->keyring() == Keyring::Locked; }, keyringLimit + 2s));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, keyringLimit + 2s);
    accountWiring->connectTheEnabledAccounts();
    EXPECT_TRUE(within(
        [&] {
            return log->contains(core::LogLevel::warning,
                                 "the keyring did not give up the password of work: denied");
        },
        keyringLimit + 2s));
    EXPECT_TRUE(within([this] { return registered(); }, 20s)) << "with the password read before the lock";
    EXPECT_TRUE(registrar().bindsAny("alice", "alice-secret"));

    addBobsLine();
    ASSERT_TRUE(within([&] { return accounts->registrationOf("home").problem == Problem::KeyringLocked; },
                       keyringLimit + 2s));
    EXPECT_EQ(accounts->stateOf("home"), LineState::Failed);
    EXPECT_EQ(accounts->registrationOf("home").detail, "waiting for the keyring to be unlocked");
    EXPECT_FALSE(registrar().bindsAny("bob", "bob-secret"));
    // A token typed now is refused with a warning, and none counts as held.
    EXPECT_FALSE(keepToken(keyring, *host->credentials, kWebhookSecretName, "hook",
                           "the keyring would not keep the webhook token"));
    EXPECT_TRUE(log->contains(core::LogLevel::warning, "the keyring would not keep the webhook token"));
    // The telephone's loop goes on.
    EXPECT_EQ(onTelephone(*host, [] { return 7; }), 7);
}

// A line whose password a locked keyring keeps waits for it, and registers once the keyring is
// unlocked, asked again without a prompt; the keyring is shown open again. (A program of its own.)
TEST_F(AccountsWiring, AWaitingLineRegistersOnceTheKeyringIsUnlocked) {
    ASSERT_TRUE(within([&] { return accounts->stateOf("work") == LineState::Registered; }, 20s))
        << registrar().log();
    keepBobsPassword();
    lockTheKeyring();
    accounts->select("work");
    saveWithPassword("typed while locked");
    ASSERT_TRUE(within([&] { return accounts->keyring() == Keyring::Locked; }, keyringLimit + 2s));
    addBobsLine();
    ASSERT_TRUE(within([&] { return accounts->registrationOf("home").problem == Problem::KeyringLocked; },
                       keyringLimit + 2s));

    unlockTheKeyring();
    const auto unlocked = std::chrono::steady_clock::now();
    ASSERT_TRUE(within([this] { return registered("home"); }, kKeyringRecheck + 15s)) << registrar().log();
    EXPECT_LT(std::chrono::steady_clock::now() - unlocked, kKeyringRecheck + 15s);
    EXPECT_TRUE(registrar().bindsAny("bob", "bob-secret"));
    EXPECT_EQ(accounts->registrationOf("home").problem, Problem::None);
    EXPECT_TRUE(within([&] { return accounts->keyring() == Keyring::Working; }));
}

// A line that comes into force without its password read (switched on through the local API, say)
// reads it from the open keyring at once, not at the next of the keyring's rounds, and registers.
TEST_F(AccountsWiring, ALineInForceWithoutItsPasswordReadsItAtOnceAndRegisters) {
    ASSERT_TRUE(within([&] { return accounts->stateOf("work") == LineState::Registered; }, 20s)) << registrar().log();
    keepBobsPassword();
    const auto added = std::chrono::steady_clock::now();
    addBobsLine();
    ASSERT_TRUE(within([this] { return registered("home"); }, 20s)) << registrar().log();
    // Well before the keyring's first round.
    EXPECT_LT(std::chrono::steady_clock::now() - added, kKeyringRecheck / 2);
    EXPECT_TRUE(registrar().bindsAny("bob", "bob-secret"));
}

// A keyring that does not answer at all: the loop that carries the calls goes on at once while the
// lines' passwords and a removed line's erase wait for it on the keyring's own thread. A line whose
// password was read before goes on with it once the limit is up; one whose password the keyring still
// keeps says within the limit that it waits for it, and registers once the keyring answers again; the
// erase is reported as not done.
TEST_F(AccountsWiring, AKeyringThatDoesNotAnswerHoldsUpNothingOnTheTelephonesLoop) {
    ASSERT_TRUE(within([&] { return accounts->stateOf("work") == LineState::Registered; }, 20s))
        << registrar().log();
    keepBobsPassword();
    auto log = std::make_shared<sip::testing::CapturedLog>();
    core::Logger::instance().setSink(log);
    {
        const StillKeyring keyringStill;
        ASSERT_TRUE(keyringStill.still());

        const auto connecting = std::chrono::steady_clock::now();
        accountWiring->connectTheEnabledAccounts();
        addBobsLine();
        EXPECT_EQ(onTelephone(*host, [] { return 6; }), 6);
        EXPECT_LT(std::chrono::steady_clock::now() - connecting, keyringLimit);
        ASSERT_TRUE(within([&] { return accounts->registrationOf("home").problem == Problem::KeyringLocked; },
                           keyringLimit + 2s));
        EXPECT_TRUE(within(
            [&] {
                return log->contains(
                    core::LogLevel::warning,
                    "the keyring did not answer in time; it may be waiting to be unlocked, so it "
                    "counts as locked");
            },
            keyringLimit + 2s));
        EXPECT_TRUE(within([this] { return registered(); }));

        const auto removed = std::chrono::steady_clock::now();
        accounts->removeAccount("work");
        ASSERT_TRUE(within([&] { return accounts->count() == 1; }));
        EXPECT_EQ(onTelephone(*host, [] { return 8; }), 8);
        EXPECT_LT(std::chrono::steady_clock::now() - removed, keyringLimit);
        EXPECT_FALSE(engineKnowsTheLine());
        EXPECT_TRUE(within(
            [&] {
                return log->contains(
                    core::LogLevel::warning,
                    "the keyring kept the password of the account work that was just removed");
            },
            keyringLimit + 2s));
        EXPECT_FALSE(registered("home"));
    }
    // Going on again, the keyring answers what it was asked meanwhile.
    EXPECT_TRUE(within([this] { return registered("home"); }, kKeyringRecheck + 20s)) << registrar().log();
}

// The note under the account card's password, as the settings window draws it over the real keyring:
// locked, it says a password cannot be saved now; unlocked again, the next one typed is kept and the
// note says so. (A program of its own: a failure here would leave the keyring locked.)
TEST_F(AccountsWiring, TheCardsNoteSaysWhenTheKeyringIsLockedAndWhenItIsOpenAgain) {
    drawLikeTheProgram();
    ui::Desktop desktop;
    QQmlEngine engine;
    QQmlContext* context = prepareTheEngine(&engine);
    context->setContextProperty("accounts", accounts.get());
    context->setContextProperty("settings", wiring->viewModel.get());
    context->setContextProperty("desktop", &desktop);
    context->setContextProperty("uiRegistry", registry.get());
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Controls
        import Tovalin
        import Tovalin.Style
        ApplicationWindow {
            width: 640
            height: 480
            visible: true
            readonly property Item card: body.accountCard.createObject(body, { width: 600 })
            SettingsBody {
                id: body
                anchors.fill: parent
                onScreen: true
                kept: true
            }
        })",
                      QUrl());
    std::unique_ptr<QObject> window(component.create());
    ASSERT_NE(window, nullptr) << component.errorString().toStdString();
    QQuickItem* note = itemCalled(window->property("card").value<QQuickItem*>(), "secretNote");
    ASSERT_NE(note, nullptr);
    const auto says = [note] { return note->property("text").toString().toStdString(); };
    const std::string kept = "It is kept in this computer's keyring, never in a settings file.";
    const std::string locked = "Your system keyring is locked, so it cannot be saved. Unlock it and try again.";
    ASSERT_TRUE(within([&] { return says() == kept; })) << says();
    EXPECT_DOUBLE_EQ(note->opacity(), 0.6);

    lockTheKeyring();
    accounts->select("work");
    saveWithPassword("typed while locked");
    ASSERT_TRUE(within([&] { return says() == locked; }, keyringLimit + 2s)) << says();
    EXPECT_DOUBLE_EQ(note->opacity(), 1.0) << "a warning is drawn at full strength";

    unlockTheKeyring();
    accounts->select("work");
    saveWithPassword("typed once it was open");
    ASSERT_TRUE(within([&] { return says() == kept; }, keyringLimit + 2s)) << says();
    std::string stored;
    ASSERT_EQ(host->credentials->fetch(core::credentialName(alice), stored), secrets::SecretStatus::ok);
    EXPECT_EQ(stored, "typed once it was open");
}

// A token typed in the settings window is kept under its name as one trimmed line, and the window
// learns only whether one is held; an empty one erases it, quietly also when nothing was there.
TEST_F(AccountsWiring, ATokenIsKeptUnderItsNameOffTheGuiThreadAndOnlyItsRemovalErasesIt) {
    auto log = std::make_shared<sip::testing::CapturedLog>();
    core::Logger::instance().setSink(log);
    secrets::ICredentialStore& store = *host->credentials;
    ASSERT_EQ(store.store(kWebhookSecretName, "kept before"), secrets::SecretStatus::ok);
    ui::SettingsViewModel& settings = *wiring->viewModel;
    wireTheTokens(settings, keyring, store, nullptr);
    // At start: what the store holds, told once the keyring has answered.
    EXPECT_TRUE(within([&settings] { return settings.webhookTokenStored(); }));
    EXPECT_FALSE(settings.apiTokenStored());

    QSignalSpy told(&settings, &ui::SettingsViewModel::apiTokenChanged);
    // A token short enough to be guessed is refused and nothing is kept.
    EXPECT_FALSE(settings.setApiToken("  short-token \n"));
    EXPECT_TRUE(settings.setApiToken("  api-token-of-the-desk \n"));
    // The keyring is never waited for on this thread: its answer comes through the queue.
    EXPECT_FALSE(settings.apiTokenStored());
    EXPECT_TRUE(within([&settings] { return settings.apiTokenStored(); }));
    EXPECT_EQ(told.count(), 1);
    std::string kept;
    ASSERT_EQ(store.fetch(kApiTokenName, kept), secrets::SecretStatus::ok);
    EXPECT_EQ(kept, "api-token-of-the-desk");
    // An empty field, or blanks and line breaks alone, are no token and erase nothing.
    for (const QString& blank : {QString(), QStringLiteral(" \n\t \r\n ")}) {
        settings.setApiToken(blank);
    }
    settings.setWebhookToken(QString());
    onTelephone(*host, [] { return 0; });
    EXPECT_TRUE(tokenHeld(keyring, store, kApiTokenName));
    EXPECT_TRUE(tokenHeld(keyring, store, kWebhookSecretName));
    for (int twice = 0; twice < 2; ++twice) {
        settings.removeApiToken();
        EXPECT_TRUE(within([&settings] { return !settings.apiTokenStored(); }));
    }
    EXPECT_EQ(store.fetch(kApiTokenName, kept), secrets::SecretStatus::notFound);
    EXPECT_FALSE(log->contains(core::LogLevel::warning, "the keyring would not keep the API token"));
    EXPECT_TRUE(tokenHeld(keyring, store, kWebhookSecretName));
    onTelephone(*host, [] { return 0; });
    std::ifstream file(settingsFile());
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written.find("api-token"), std::string::npos);

    // A made token is random, kept, and made anew each time.
    const QString made = settings.makeApiToken();
    EXPECT_EQ(made.size(), 32);
    EXPECT_TRUE(within([&settings] { return settings.apiTokenStored(); }));
    ASSERT_EQ(store.fetch(kApiTokenName, kept), secrets::SecretStatus::ok);
    EXPECT_EQ(QString::fromStdString(kept), made);
    const QString again = settings.makeApiToken();
    EXPECT_NE(again, made);
    EXPECT_TRUE(within([&] { return store.fetch(kApiTokenName, kept) == secrets::SecretStatus::ok &&
                                    QString::fromStdString(kept) == again; }));
}

// Of two answers of the keyring only the newest question's is shown: a slow first one does not undo
// what the second said.
TEST_F(AccountsWiring, OnlyTheAnswerToTheNewestTokenQuestionIsShown) {
    secrets::ICredentialStore& store = *host->credentials;
    (void)store.erase(kApiTokenName);
    ui::SettingsViewModel& settings = *wiring->viewModel;
    wireTheTokens(settings, keyring, store, nullptr);
    EXPECT_TRUE(within([&settings] { return !settings.apiTokenStored(); }));
    QSignalSpy told(&settings, &ui::SettingsViewModel::apiTokenChanged);
    settings.setApiToken("first-of-two-tokens");
    settings.removeApiToken();
    // Both answered: the worker takes its calls in order.
    EXPECT_FALSE(tokenHeld(keyring, store, kApiTokenName));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(settings.apiTokenStored());
    EXPECT_EQ(told.count(), 0) << "the first answer, that a token is held, was dropped";
}

// The registrar names itself in its answers: the kind is kept once, however often the line registers.
TEST_F(AccountsWiring, TheRegistrarsKindIsKeptOnceAndSaidAtEveryRegistration) {
    ASSERT_TRUE(within([&] { return accounts->stateOf("work") == LineState::Registered; }, 20s)) << registrar().log();
    TelemetryWiring telemetry(profile.path() / "telemetry.json");
    telemetry.listenForServers(*host);
    auto log = std::make_shared<sip::testing::CapturedLog>();
    core::Logger::instance().setSink(log);
    const std::string kind = core::sipServerKind("tovalin-test-registrar");
    ASSERT_FALSE(kind.empty());
    for (int again = 0; again < 2; ++again) {
        accounts->select("work");
        saveWithPassword("alice-secret");
        ASSERT_TRUE(within([&] {
            const auto lines = log->lines();
            return std::count_if(lines.begin(), lines.end(), [](const auto& line) {
                       return line.message == "a registrar said what it is";
                   }) > again;
        }, 20s));
    }
    EXPECT_EQ(telemetry.store.state().sipServers, std::vector<std::string>{kind});
    // The stack is stopped before the listeners' owner goes.
    host->stop();
}

// Ticks 20 s apart say nothing; a tick after five minutes away tells the stack its addresses moved.
TEST_F(AccountsWiring, AMachineAwayForMinutesIsToldOnceAndTheLinesComeBack) {
    ASSERT_TRUE(within([&] { return accounts->stateOf("work") == LineState::Registered; }, 20s)) << registrar().log();
    accountWiring->followTheNetwork();
    auto log = std::make_shared<sip::testing::CapturedLog>();
    core::Logger::instance().setSink(log);
    const std::string away =
        "this machine was away for longer than a tick of ours; telling the stack its addresses may have moved";
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    accountWiring->wakeUpTick(now + 20000);
    accountWiring->wakeUpTick(now + 40000);
    EXPECT_FALSE(log->contains(core::LogLevel::info, away));
    accountWiring->wakeUpTick(now + 40000 + 300000);
    EXPECT_TRUE(log->contains(core::LogLevel::info, away));
    // The stack was told on its loop; the line is still (or again) registered.
    onTelephone(*host, [] { return 0; });
    EXPECT_TRUE(within([this] { return registered(); }, 20s));
}

// A module switched on after the start is told the lines by the re-application that follows: the
// recording's consent keeps a rule for each line, so a line that never records is not recorded.
TEST_F(AccountsWiring, AModuleSwitchedOnLaterHearsTheLinesFromTheReapplication) {
    // The start's hand-outs are over: queued to this thread, then posted to the telephone's loop.
    ASSERT_TRUE(within([&] { return accounts->stateOf("work") == LineState::Registered; }, 20s)) << registrar().log();
    QCoreApplication::processEvents();
    onTelephone(*host, [] { return 0; });
    plugins::recording::ConsentPolicy consent(*host->recorder);
    ASSERT_TRUE(modules.services.record({"recording.consent", {1, 0, 0}, "recording"},
                                        typeid(plugins::recording::IConsentPolicy),
                                        static_cast<plugins::recording::IConsentPolicy*>(&consent)));
    const auto linesTold = [&] {
        return onTelephone(*host, [&] { return consent.perLine().count("work") == 1; });
    };
    ASSERT_FALSE(linesTold());

    wiring->reapplyStoredSettings();
    EXPECT_TRUE(within(linesTold));
    modules.services.withdraw("recording");
}

// The telephone switched off while idle and on again: a new stack, the line back, nothing left over.
TEST_F(AccountsWiring, TheTelephoneSwitchedOffAndOnStartsAFreshStackAndTheLineRegistersAgain) {
    ASSERT_TRUE(within([&] { return accounts->stateOf("work") == LineState::Registered; }, 20s)) << registrar().log();
    onTelephone(*host, [] { return 0; });
    const ProcessCounts before = countTheProcess();
    ASSERT_EQ(before.stackThreads.size(), 1u);

    ui::StartupState startup;
    startup.theStackStarted(std::nullopt);
    std::unique_ptr<ui::StartupThread> thread;
    TelephoneSwitchParts parts;
    parts.engine = host.get();
    parts.startup = &startup;
    parts.thread = &thread;
    parts.forgetTheAudio = [this] { wiring->sink->forgetTheAudio(); };
    parts.reapplyStoredSettings = [this] { wiring->reapplyStoredSettings(); };
    parts.connectTheEnabledAccounts = [this] { accountWiring->connectTheEnabledAccounts(); };
    TelephoneSwitch telephone(std::move(parts));
    auto log = std::make_shared<sip::testing::CapturedLog>();
    core::Logger::instance().setSink(log);

    telephone(false);
    EXPECT_TRUE(startup.ready());
    EXPECT_TRUE(log->contains(core::LogLevel::info, "the telephone is off: the stack is stopped"));
    EXPECT_TRUE(countTheProcess().stackThreads.empty());
    EXPECT_FALSE(host->loopThread.joinable());

    QSignalSpy changed(&startup, &ui::StartupState::changed);
    telephone(true);
    EXPECT_FALSE(startup.ready());
    ASSERT_TRUE(within([&] { return startup.ready(); }));
    EXPECT_TRUE(startup.problem().isEmpty());
    // Switching on while it runs changes nothing.
    telephone(true);
    EXPECT_TRUE(startup.ready());
    EXPECT_EQ(changed.count(), 2);

    ASSERT_TRUE(within([&] { return registered(); }, 20s))
        << registrar().log();
    const ProcessCounts after = countTheProcess();
    ASSERT_EQ(after.stackThreads.size(), 1u);
    EXPECT_NE(after.stackThreads.front(), before.stackThreads.front());
    EXPECT_TRUE(within([&] {
        const ProcessCounts now = countTheProcess();
        return now.threads == before.threads && now.sockets == before.sockets;
    })) << "threads " << before.threads << " → " << countTheProcess().threads << ", sockets " << before.sockets
        << " → " << countTheProcess().sockets;
}

}  // namespace
}  // namespace tovalin::shell::testing
