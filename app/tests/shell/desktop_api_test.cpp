// The real desktop program's local web API: with the API switched on in its stored settings and a
// token in the keyring, the running phone answers the shell's routes on 127.0.0.1 over a plain socket.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "desktop_api.h"
#include "desktop_runs.h"
#include "sip_peers.h"
#include "tovalin/container/settings.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/core/settings/settings_groups_integration.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/plugins/didazuro/settings_document.h"
#include "tovalin/secrets/credential_store.h"

namespace tovalin::shell::testing {
namespace {

// A free TCP port below the kernel's range for port-0 binds: the program binds its own sockets that way
// at start, and one of them could take a free port of that range before the API listens on it.
std::uint16_t freePortBelowTheKernelsRange() {
    for (int step = 0; step < 2000; ++step) {
        const auto port = static_cast<std::uint16_t>(20000 + (::getpid() * 7 + step) % 12000);
        const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        const bool free = ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(probe);
        if (free) {
            return port;
        }
    }
    return 0;
}

TEST(DesktopProgramApi, TheRunningPhoneAnswersTheShellsRoutesWithTheTokenOnly) {
    Desktop desktop;
    const std::uint16_t port = freePortBelowTheKernelsRange();
    ASSERT_NE(port, 0);
    fs::create_directories(desktop.settingsFile().parent_path());
    container::Settings settings(desktop.settingsFile(), container::noProtection());
    core::StoredConfiguration configuration;
    core::AccountConfig alice;
    alice.id = "work";
    alice.uuid = "uuid-of-work";
    alice.username = "alice";
    alice.domain = "127.0.0.1";
    alice.port = sip::testing::RegistrarEnvironment::peer().port;
    alice.displayName = "<b>x</b>";
    configuration.accounts.push_back(alice);
    core::ApiSettings api;
    api.enabled = true;
    api.port = port;
    core::putGroup(configuration, "api", core::asText(api), core::defaultConfigLayout().integration);
    ASSERT_EQ(core::ConfigStore(plugins::didazuro::settingsDocument(settings), core::defaultConfigLayout()).save(configuration),
              core::ConfigStoreStatus::ok);
    const auto keyring = secrets::makePlatformCredentialStore();
    ASSERT_EQ(keyring->store("alice@127.0.0.1", "alice-secret"), secrets::SecretStatus::ok);
    ASSERT_EQ(keyring->store("integration:api", "desk-token"), secrets::SecretStatus::ok);

    ProgramRun phone(desktop, {});
    ASSERT_TRUE(desktop.logShows("api: listening on 127.0.0.1:" + std::to_string(port))) << phone << desktop.log();
    ASSERT_TRUE(desktop.logShows("registration: registered line=work")) << phone << desktop.log();
    // The routes are registered before the event loop runs, which the start's phases say.
    ASSERT_TRUE(desktop.logShows("ui: start: the plugins at ")) << phone << desktop.log();

    const ApiAnswer lines = askTheApi(port, "GET", "/accounts", "desk-token");
    ASSERT_EQ(lines.status, 200) << lines.body << desktop.log();
    const nlohmann::json shown = nlohmann::json::parse(lines.body, nullptr, false);
    ASSERT_TRUE(shown.is_array() && shown.size() == 1) << lines.body;
    EXPECT_EQ(shown[0]["id"], "uuid-of-work");
    EXPECT_EQ(shown[0]["state"], "registered");
    EXPECT_EQ(shown[0]["display_name"], "<b>x</b>");
    EXPECT_EQ(lines.body.find("alice-secret"), std::string::npos);
    EXPECT_EQ(askTheApi(port, "GET", "/calls", "desk-token").body, "[]");
    EXPECT_EQ(askTheApi(port, "GET", "/accounts", "").status, 401);
    EXPECT_EQ(askTheApi(port, "POST", "/calls", "wrong-token", R"({"number":"100"})").status, 401);

    phone.signal(SIGTERM);
    EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();
    (void)keyring->erase("integration:api");
}

}  // namespace
}  // namespace tovalin::shell::testing
