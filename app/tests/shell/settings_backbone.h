// The desktop program's settings backbone over the real telephone, as a fixture: the engine host with
// settings.json in a profile of the test's own, kamailio as the registrar, baresip as the far end, the
// keyring on a session bus of its own; the view models, the sink, the controller and the accounts'
// wiring as the program wires them. The peers' environments are registered once, by the program.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <fstream>
#include <future>

// The SIP library's conference bridge names a member "slots", which Qt's keyword would swallow.
#pragma push_macro("slots")
#undef slots
#include "sip_peers.h"
#include "tovalin/plugins/tovalin/engine_host.h"
#pragma pop_macro("slots")
#include "../support/on_telephone.h"
#include "account_wiring.h"
#include "keyring_locks.h"
#include "settings_wiring.h"
#include "support/temporary_folder.h"
#include "tovalin/container/host.h"
#include "tovalin/container/settings.h"
#include "tovalin/core/foundation/log_sinks.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/plugins/didazuro/settings_document.h"
#include "tovalin/shell/interface_registry.h"
#include "viewmodels/accounts_view_model.h"
#include "viewmodels/recordings_view_model.h"

namespace tovalin::shell::testing {

using namespace std::chrono_literals;

// The far end; set by its environment.
extern sip::testing::Baresip* baresip;

inline sip::testing::Registrar& registrar() {
    return sip::testing::RegistrarEnvironment::peer();
}

// Runs the GUI thread's events until the condition holds, within the limit.
inline bool within(const std::function<bool()>& holds, std::chrono::milliseconds limit = 15s) {
    return QTest::qWaitFor(holds, static_cast<int>(limit.count()));
}

class SettingsBackbone : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink writes the log, the autostart entry and the menu entry under the profile.
        ::setenv("TOVALIN_PROFILE", profile.path().c_str(), 1);
        ::setenv("TOVALIN_LOG_LEVEL", "debug", 1);
        alice.id = "work";
        alice.username = "alice";
        alice.domain = "127.0.0.1";
        alice.port = registrar().port;
        alice.expirySeconds = 120;
        core::StoredConfiguration stored;
        stored.accounts = {alice};
        prepare(stored);
        // The shared document, as the program keeps it: each group in its owner's section.
        document = std::make_unique<container::Settings>(settingsFile(), container::noProtection());
        ASSERT_EQ(core::ConfigStore(plugins::didazuro::settingsDocument(*document), core::defaultConfigLayout())
                      .save(stored),
                  core::ConfigStoreStatus::ok);

        host = std::make_unique<plugins::tovalin::EngineHost>(true, std::nullopt, std::filesystem::path(),
                                                              dataFolder.path(), "en",
                                                              plugins::didazuro::settingsDocument(*document));
        if (!stored.accounts.empty()) {
            ASSERT_EQ(host->rememberPassword(alice, "alice-secret"), secrets::SecretStatus::ok);
        }
        // Before the telephone starts: the engine takes its listener on this thread only then.
        accounts = std::make_unique<ui::AccountsViewModel>(
            *host->engine, [this](std::function<void()> task) { host->post(std::move(task)); });
        ASSERT_EQ(host->start(), std::nullopt);
        registry = std::make_unique<UiRegistry>();
        SettingsParts parts;
        parts.application = QCoreApplication::instance();
        parts.engine = host.get();
        parts.registry = registry.get();
        parts.keyring = &keyring;
        wiring = std::make_unique<SettingsWiring>(std::move(parts));
        wiring->makeTheViewModel();
        wiring->wireTheSink(std::nullopt);
        wiring->makeTheController();
        AccountParts lines;
        lines.application = QCoreApplication::instance();
        lines.engine = host.get();
        lines.settings = wiring.get();
        lines.accounts = accounts.get();
        lines.recordings = &recordings;
        lines.host = &modules;
        lines.keyring = &keyring;
        accountWiring = std::make_unique<AccountWiring>(lines);
        wiring->pendingMoved = [this] { accountWiring->refresh(); };
        accountWiring->handOutTheAccounts(host->stored);
        accountWiring->showTheKeyring();
        accountWiring->connectTheEnabledAccounts();
        accountWiring->listen();
    }

    // What a test stores besides alice's line, before the telephone reads it.
    virtual void prepare(core::StoredConfiguration&) {}

    void TearDown() override {
        // The telephone first: the sink and its reporters are called from its loop.
        host->stop();
        // Then the keyring's calls, which reach the telephone's store: one that ran in time has every
        // call before it behind it.
        while (keyring.run([] { return secrets::SecretStatus::ok; }) != secrets::SecretStatus::ok) {
        }
        core::Logger::instance().setSink(nullptr);
        accountWiring.reset();
        wiring.reset();
        accounts.reset();
        host.reset();
        document.reset();
        ::unsetenv("TOVALIN_LOG_LEVEL");
        ::unsetenv("TOVALIN_PROFILE");
    }

    std::filesystem::path settingsFile() const { return configFolder.path() / "settings.json"; }

    // What a fresh reader of settings.json finds.
    core::StoredConfiguration saved() const {
        container::Settings reread(settingsFile(), container::noProtection());
        EXPECT_EQ(reread.load(), container::SettingsStatus::ok);
        core::StoredConfiguration configuration;
        EXPECT_EQ(core::ConfigStore(plugins::didazuro::settingsDocument(reread), core::defaultConfigLayout())
                      .load(configuration),
                  core::ConfigStoreStatus::ok);
        return configuration;
    }

    bool registered(const std::string& id = "work") {
        return onTelephone(*host, [this, &id] { return host->engine->registrationState(id); }) ==
               core::RegistrationState::registered;
    }

    // Bob's password kept in the keyring only, as another program would: a line has to read it there.
    void keepBobsPassword() {
        ASSERT_EQ(host->credentials->store("bob@127.0.0.1", "bob-secret"), secrets::SecretStatus::ok);
    }

    // Bob's line beside alice's, asked for as the settings do.
    void addBobsLine() {
        core::AccountConfig bob = alice;
        bob.id = "home";
        bob.username = "bob";
        onTelephone(*host, [&] {
            wiring->requestWith([&](core::StoredConfiguration& wanted) { core::upsert(wanted, bob); });
            return 0;
        });
    }

    // A call on alice's line to baresip, once it talks.
    std::string callTheFarEnd() {
        const std::string target = "sip:far@127.0.0.1:" + std::to_string(baresip->port);
        const std::string id =
            onTelephone(*host, [&] { return host->calls->place("work", target, "far", 0, "", ""); });
        EXPECT_FALSE(id.empty());
        EXPECT_TRUE(within([&] {
            return onTelephone(*host, [this] { return host->calls->active().has_value(); });
        })) << baresip->log();
        return id;
    }

    // Asks for the configuration without alice's line, as the account page's removal will.
    std::vector<core::SettingChange> askToRemoveTheLine() {
        return onTelephone(*host, [&] {
            core::StoredConfiguration wanted = wiring->control.now().wanted();
            core::remove(wanted, "work");
            return wiring->control.request(std::move(wanted), host->calls->calls());
        });
    }

    bool keyringHoldsThePassword() {
        std::string password;
        return host->credentials->fetch("alice@127.0.0.1", password) == secrets::SecretStatus::ok;
    }

    bool engineKnowsTheLine() {
        return onTelephone(*host, [this] { return host->engine->hasAccount("work"); });
    }

    core::testing::TemporaryFolder profile{"tovalin-settings-profile"};
    core::testing::TemporaryFolder configFolder{"tovalin-settings-config"};
    core::testing::TemporaryFolder dataFolder{"tovalin-settings-data"};
    core::AccountConfig alice;
    std::unique_ptr<container::Settings> document;
    std::unique_ptr<plugins::tovalin::EngineHost> host;
    std::unique_ptr<UiRegistry> registry;
    std::unique_ptr<ui::AccountsViewModel> accounts;
    ui::RecordingsViewModel recordings;
    // Where a module switched on offers its services, as the program's plug-in host.
    container::Host modules{[](container::Severity, std::string_view, std::string_view) {}};
    std::chrono::milliseconds keyringLimit = kKeyringLimit;
    KeyringWorker keyring{keyringLimit};
    std::unique_ptr<SettingsWiring> wiring;
    std::unique_ptr<AccountWiring> accountWiring;
};

}  // namespace tovalin::shell::testing
