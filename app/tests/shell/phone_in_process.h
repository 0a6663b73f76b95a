// The desktop program built inside the test by its own phases, everything but its windows, in a
// profile of its own: the view models, the stores, the services and the telephone joined as the
// program joins them. The program's plug-in folder lies beside this test, which stands beside the
// program. Kamailio is the registrar; the keyring is the one on the test's own session bus.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>

// The SIP library's conference bridge names a member "slots", which Qt's keyword would swallow.
#pragma push_macro("slots")
#undef slots
#include "sip_peers.h"
#pragma pop_macro("slots")
#include "desktop_program.h"
#include "support/temporary_folder.h"
#include "tovalin/container/settings.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/plugins/didazuro/settings_document.h"
#include "tovalin/secrets/credential_store.h"

namespace tovalin::shell::testing {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

inline sip::testing::Registrar& registrar() {
    return sip::testing::RegistrarEnvironment::peer();
}

// Runs the GUI thread's events until the condition holds, within the limit.
inline bool within(const std::function<bool()>& holds, std::chrono::milliseconds limit = 30s) {
    return QTest::qWaitFor(holds, static_cast<int>(limit.count()));
}

class PhoneInProcess : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("TOVALIN_PROFILE", profile.path().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        store([this](core::StoredConfiguration& configuration) { prepare(configuration); });
        ASSERT_FALSE(HasFatalFailure());
        beforeTheStart();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(buildThePhone(program, argc, argv), std::nullopt);
        built = true;
    }

    void TearDown() override {
        if (built) {
            shutDown(program);
        }
        ::unsetenv("TOVALIN_PROFILE");
    }

    // What a test stores in settings.json before the phone reads it.
    virtual void prepare(core::StoredConfiguration&) {}
    // What a test lays down beside it (the keyring, the database) before the phone starts.
    virtual void beforeTheStart() {}

    fs::path settingsFile() const { return profile.path() / "Preferences" / "tovalin" / "settings.json"; }
    fs::path databaseFile() const {
        return profile.path() / "Application Support" / "tovalin" / "tovalin.db";
    }

    // Changes what settings.json holds, as the settings window stores it.
    void store(const std::function<void(core::StoredConfiguration&)>& change) {
        fs::create_directories(settingsFile().parent_path());
        container::Settings settings(settingsFile(), container::noProtection());
        (void)settings.load();
        core::ConfigStore file(plugins::didazuro::settingsDocument(settings), core::defaultConfigLayout());
        core::StoredConfiguration configuration;
        (void)file.load(configuration);
        change(configuration);
        ASSERT_EQ(file.save(configuration), core::ConfigStoreStatus::ok);
    }

    // Alice's line at the registrar, her password in the keyring.
    static void aliceAtTheRegistrar(core::StoredConfiguration& configuration) {
        core::AccountConfig alice;
        alice.id = "work";
        alice.username = "alice";
        alice.domain = "127.0.0.1";
        alice.port = registrar().port;
        configuration.accounts.push_back(alice);
        ASSERT_EQ(secrets::makePlatformCredentialStore()->store("alice@127.0.0.1", "alice-secret"),
                  secrets::SecretStatus::ok);
    }

    // Runs the work on the telephone's loop and waits for it, running the GUI thread's events.
    bool onTheTelephone(std::function<void()> work) {
        auto done = std::make_shared<std::atomic<bool>>(false);
        program.container.engine->post([work = std::move(work), done] {
            work();
            done->store(true);
        });
        return within([done] { return done->load(); });
    }

    // Runs the work on the store thread and waits for it, running the GUI thread's events.
    bool onTheStore(std::function<void()> work) {
        auto done = std::make_shared<std::atomic<bool>>(false);
        program.hosted.storageAccess->post(
            [work = std::move(work), done](core::IContactStore&, core::ICallLog&) {
                work();
                done->store(true);
            });
        return within([done] { return done->load(); });
    }

    core::testing::TemporaryFolder profile{"tovalin-phone-profile"};
    char name[8] = "tovalin";
    char* argv[2] = {name, nullptr};
    int argc = 1;
    DesktopProgram program;
    bool built = false;
};

}  // namespace tovalin::shell::testing
