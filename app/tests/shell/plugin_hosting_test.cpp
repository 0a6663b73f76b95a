// The shell's part in hosting plug-ins: where the plug-in directory is, what a refused built-in
// leaves in the log, which plug-ins count as off, the hooks the plug-ins page calls, the local API's
// token, and the end of the start when no storage is offered.
#include <gtest/gtest.h>

#include <future>
#include <sstream>

#include "desktop_program.h"
#include "plugin_hosting.h"
#include "support/captured_log.h"
#include "support/environment_variable.h"
#include "support/temporary_folder.h"
#include "tovalin/container/settings.h"
#include "tovalin/plugins/tovalin/engine_host.h"
#include "tovalin/shell/interface_registry.h"
#include "interface_loader.h"

namespace tovalin::shell {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> linesOf(const core::testing::CapturedLog& log, const std::string& component,
                                 core::LogLevel level) {
    std::vector<std::string> found;
    for (const auto& line : log.lines()) {
        if (line.component == component && line.level == level) {
            found.push_back(line.message);
        }
    }
    return found;
}

class NoPlugin : public container::IPlugin {
public:
    bool initialize(container::PluginContext&, std::string&) override { return true; }
};

container::LogFunction quietly() {
    return [](container::Severity, std::string_view, std::string_view) {};
}

TEST(PluginDirectory, IsTheResourcesFolderWhenThereIsOneElseThePluginsUnderLib) {
    core::testing::TemporaryFolder install("tovalin-install");
    const fs::path program = install.path() / "bin";
    fs::create_directories(program);
    EXPECT_EQ(ui::pluginDirectoryBeside(program), program / ".." / "lib" / "tovalin" / "plugins");
    fs::create_directories(install.path() / "Resources" / "tovalin");
    EXPECT_EQ(ui::pluginDirectoryBeside(program), program / ".." / "Resources" / "tovalin");
}

TEST(BuiltInPlugins, ARefusalIsLoggedWithItsTextAndTheStartGoesOn) {
    core::testing::CapturedLog log;
    // The plug-ins outlive the host, which makes them leave as it goes.
    NoPlugin first;
    NoPlugin second;
    NoPlugin late;
    container::Host host(quietly());
    addBuiltInPlugin(host, plugins::storage::storageManifest(), &first, "the storage plugin was refused");
    addBuiltInPlugin(host, plugins::storage::storageManifest(), &second, "the storage plugin was refused");
    container::Manifest broken = plugins::diagnostics::diagnosticsManifest();
    broken.id.clear();
    addBuiltInPlugin(host, broken, &second, "the diagnostics plugin was refused");
    const container::Host::Tally tally = host.start();
    warnUnlessEveryPluginStarted(tally);
    addBuiltInPlugin(host, plugins::didazuro::didazuroManifest(), &late, "the built-in plugin was refused");
    EXPECT_EQ(linesOf(log, "container", core::LogLevel::error),
              (std::vector<std::string>{"the storage plugin was refused: duplicate id",
                                        "the diagnostics plugin was refused: bad manifest"}));
    EXPECT_TRUE(linesOf(log, "container", core::LogLevel::warning).empty());
}

TEST(BuiltInPlugins, APluginThatDoesNotStartIsWarnedAbout) {
    core::testing::CapturedLog log;
    warnUnlessEveryPluginStarted(container::Host::Tally{3, 1, 0, 0, 0});
    EXPECT_TRUE(linesOf(log, "container", core::LogLevel::warning).empty());
    for (const container::Host::Tally& tally :
         {container::Host::Tally{3, 0, 1, 0, 0}, container::Host::Tally{3, 0, 0, 1, 0},
          container::Host::Tally{3, 0, 0, 0, 2}}) {
        warnUnlessEveryPluginStarted(tally);
    }
    EXPECT_EQ(linesOf(log, "container", core::LogLevel::warning),
              std::vector<std::string>(3, "not every plugin started"));
}

TEST(DisabledPlugins, NoSettingsMeansNothingIsOffAndTheListedOnesAreOff) {
    container::Host bare(quietly());
    EXPECT_TRUE(disabledPlugins(bare).empty());
    EXPECT_TRUE(telephoneEnabled(bare));

    core::testing::TemporaryFolder folder("tovalin-settings");
    const fs::path file = folder.path() / "settings.json";
    {
        container::Settings settings(file, container::noProtection());
        settings.setDisabledPlugins({"capture", "tovalin"});
        ASSERT_EQ(settings.save(), container::SettingsStatus::ok);
    }
    container::Host host(quietly(), file, container::noProtection(), "didazuro");
    EXPECT_EQ(disabledPlugins(host), (std::vector<std::string>{"capture", "tovalin"}));
    EXPECT_FALSE(telephoneEnabled(host));
}

TEST(PluginsPageHooks, EachHookDoesItsPartAndTheReplaceableFunctionsRunOnlyWhenFilled) {
    core::testing::CapturedLog log;
    container::Host host(quietly());
    container::Loader loader(quietly());
    UiLoader uiLoader(quietly());
    UiRegistry registry;
    uiLoader.offerBuiltIn("tovalin", [](UiRegistry& into) {
        into.addSlotItem("primary", "tovalin.dialler", 10, "tovalin", QUrl("qrc:/qt/qml/Tovalin/Telephone/D.qml"), {},
                         {});
    });
    std::function<void()> reapply;
    std::function<void()> rearm;
    const PluginHooks hooks = pluginHooks(loader, host, uiLoader, registry, reapply, rearm);

    // A plug-in whose interface half is not in its folder turns on without a problem.
    EXPECT_EQ(hooks.contribute("blf"), "");
    EXPECT_EQ(hooks.contribute("tovalin"), "");
    EXPECT_EQ(registry.itemsIn("primary"), QStringList{"tovalin.dialler"});
    EXPECT_EQ(hooks.open("nowhere"), "there is no manifest.json in nowhere");

    // Empty: skipped.
    hooks.withdraw("tovalin");
    hooks.turnedOn("capture");
    EXPECT_TRUE(registry.itemsIn("primary").isEmpty());

    std::vector<std::string> ran;
    reapply = [&] { ran.push_back("reapply"); };
    rearm = [&] { ran.push_back("rearm"); };
    hooks.turnedOn("capture");
    hooks.withdraw("tovalin");
    EXPECT_EQ(ran, (std::vector<std::string>{"reapply", "rearm", "rearm"}));
    EXPECT_EQ(linesOf(log, "container", core::LogLevel::info),
              std::vector<std::string>(2, "capture is on: applying what is stored"));
}

TEST(LocalApiToken, IsReadFromTheEngineHostsCredentialStoreAndEmptyWithoutOne) {
    core::testing::TemporaryFolder profile("tovalin-profile");
    const core::testing::ScopedVariable profileVariable("TOVALIN_PROFILE", profile.path().c_str());
    const core::testing::ScopedVariable noBus("DBUS_SESSION_BUS_ADDRESS",
                                              ("unix:path=" + (profile.path() / "no-bus").string()).c_str());
    plugins::tovalin::EngineHost engine(true, core::LogLevel::warning, profile.path() / "config",
                                        profile.path() / "data", "en", core::ConfigDocument{});
    KeyringWorker keyring(kKeyringLimit);
    const auto ask = localApiToken(engine, keyring);
    // As the local API asks: the answer is told from the keyring's worker.
    const auto token = [&ask, &keyring] {
        auto told = std::make_shared<std::promise<std::optional<std::string>>>();
        ask([told](std::optional<std::string> token) { told->set_value(std::move(token)); });
        std::future<std::optional<std::string>> answer = told->get_future();
        if (answer.wait_for(keyring.limit()) != std::future_status::ready) {
            return std::optional<std::string>("(not told)");
        }
        return answer.get();
    };
    EXPECT_EQ(token(), "");
    ASSERT_EQ(engine.credentials->store("integration:api", "the-token"), secrets::SecretStatus::ok);
    EXPECT_EQ(token(), "the-token");
}

TEST(StartingContentLanguage, TheStoredPreferenceWinsOverTheEnvironment) {
    const core::testing::ScopedVariable language("TOVALIN_LANG", "sr_Latn");
    EXPECT_EQ(startingContentLanguage("de_DE"), "de");
    EXPECT_EQ(startingContentLanguage(""), "sr_Latn");
    language.set("PT_br");
    EXPECT_EQ(startingContentLanguage(""), "pt");
}

// A settings file a newer build wrote, read by the start's first phases: they take what they can,
// keep the file aside once and store what they took, so that a next start with no save in between
// reads it whole, says nothing and keeps no second copy.
TEST(SettingsSetAside, ANewerBuildsFileIsKeptAsideOnceAndWhatWasReadIsStoredAtOnce) {
    core::testing::TemporaryFolder profile("tovalin-profile");
    const core::testing::ScopedVariable profileVariable("TOVALIN_PROFILE", profile.path().c_str());
    const core::testing::ScopedVariable noBus("DBUS_SESSION_BUS_ADDRESS",
                                              ("unix:path=" + (profile.path() / "no-bus").string()).c_str());
    const std::filesystem::path file = core::defaultSettingsFile();
    std::filesystem::create_directories(file.parent_path());
    core::testing::writeFile(file, R"({"schemaVersion": 7, "sections": {"tovalin": {"schemaVersion": 5,
        "accounts": [{"id": "uuid-of-work", "username": "alice", "domain": "127.0.0.1"}], "newer": {}}}})");
    const auto asides = [&file] {
        std::size_t kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
            kept += entry.path().filename().string().starts_with("settings.json.unreadable-") ? 1 : 0;
        }
        return kept;
    };
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "the start that found the file" : "the next start");
        PluginContainer container;
        buildTheContainer(container);
        buildTheEngineHost(container, std::nullopt, nullptr, ui::TrayGuard::noCocoaPlugin);
        EXPECT_EQ(container.settingsSetAside.empty(), !first) << container.settingsSetAside;
        ASSERT_EQ(container.engine->stored.accounts.size(), 1U);
        EXPECT_EQ(container.engine->stored.accounts.front().username, "alice");
        EXPECT_EQ(asides(), 1U);
    }
}

TEST(StartWithoutStorage, EndsWithOneAndSaysThereIsNowhereToKeepAnything) {
    NoPlugin other;
    container::Host host(quietly());
    addBuiltInPlugin(host, plugins::diagnostics::diagnosticsManifest(), &other, "refused");
    host.start();
    HostedPlugins hosted;
    std::ostringstream err;
    std::streambuf* previous = std::cerr.rdbuf(err.rdbuf());
    const std::optional<int> code = findTheStorage(hosted, host);
    std::cerr.rdbuf(previous);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(err.str(), "the storage plugin did not start; there is nowhere to keep anything\n");
}

}  // namespace
}  // namespace tovalin::shell
