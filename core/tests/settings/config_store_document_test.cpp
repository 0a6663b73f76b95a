#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/captured_log.h"
#include "support/temporary_folder.h"
#include "tovalin/container/settings.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/plugins/didazuro/settings_document.h"

namespace tovalin::core {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::readFile;
using testing::writeFile;

// A temporary folder holding the shared "settings.json", opened as the programs open it.
class SharedDocument : public ::testing::Test {
protected:
    std::unique_ptr<container::Settings> open(container::SettingsStatus expected) {
        auto settings = std::make_unique<container::Settings>(file, container::noProtection());
        settings->adoptOlderDocumentsAs("didazuro");
        EXPECT_EQ(settings->load(), expected);
        return settings;
    }

    std::vector<fs::path> keptAside() const {
        return testing::entriesStartingWith(folder, "settings.json.unreadable-");
    }

    testing::TemporaryFolder temporary{"tovalin-document"};
    fs::path folder = temporary.path();
    fs::path file = folder / "settings.json";
};

constexpr const char* kOlderDocument = R"({
  "schemaVersion": 2,
  "nextAccountNumber": 5,
  "accounts": [
    {"id": "account-1", "username": "alice", "domain": "pbx.example.org", "transport": "tls", "port": 5061},
    {"id": "account-4", "username": "bob", "domain": "sip.example.net", "enabled": false}
  ],
  "settings": {
    "audio": {"volumes": {"ring": 70}, "ringtone": {"bundled": "bell"}},
    "calls": {"dialAccount": "account-4", "historyDays": 90, "dtmfTransport": "sip-info"},
    "appearance": {"theme": "dark"},
    "webhooks": {"urls": ["https://example.org/hook"]},
    "region": {"country": "DE"}
  }
})";

TEST_F(SharedDocument, OlderDocumentIsTakenOverWithoutLosingAnAccount) {
    writeFile(file, kOlderDocument);
    StoredConfiguration adopted;
    {
        auto settings = open(container::SettingsStatus::ok);
        const ConfigStore store(plugins::didazuro::settingsDocument(*settings), defaultConfigLayout());
        ASSERT_EQ(store.load(adopted), ConfigStoreStatus::ok);
    }
    ASSERT_EQ(adopted.accounts.size(), 2u);
    EXPECT_EQ(adopted.accounts[0].id, "account-1");
    EXPECT_EQ(adopted.accounts[0].transport, SipTransport::tls);
    EXPECT_EQ(adopted.accounts[1].id, "account-4");
    EXPECT_FALSE(adopted.accounts[1].enabled);
    EXPECT_EQ(adopted.accounts[1].dtmfTransport, DtmfTransport::sipInfo);
    EXPECT_EQ(adopted.nextAccountNumber, 5);
    EXPECT_EQ(adopted.settings.audio.volumes.ring, 70);
    EXPECT_EQ(adopted.settings.calls.historyDays, 90);

    // The file now holds the owners' sections and no older document.
    auto reopened = open(container::SettingsStatus::ok);
    const auto owners = reopened->owners();
    EXPECT_EQ(std::count(owners.begin(), owners.end(), "didazuro"), 0);
    EXPECT_EQ(std::count(owners.begin(), owners.end(), "tovalin"), 1);
    EXPECT_EQ(json::parse(reopened->section("integration"))["settings"]["webhooks"]["urls"][0],
              "https://example.org/hook");
    EXPECT_TRUE(json::parse(reopened->section("application"))["settings"].contains("region"));

    StoredConfiguration again;
    const ConfigStore store(plugins::didazuro::settingsDocument(*reopened), defaultConfigLayout());
    ASSERT_EQ(store.load(again), ConfigStoreStatus::ok);
    EXPECT_EQ(again.accounts, adopted.accounts);
    EXPECT_EQ(again.settings, adopted.settings);
    EXPECT_EQ(again.nextAccountNumber, 5);
    EXPECT_EQ(again.owned.at("webhooks").owner, "integration");
    EXPECT_EQ(again.owned.at("region").owner, "application");
    EXPECT_TRUE(keptAside().empty());
}

TEST_F(SharedDocument, SectionOfANewerVersionIsKeptBeforeItIsReplaced) {
    const std::string newer = R"({
  "schemaVersion": 3,
  "sections": {
    "@container": {"disabled": ["blf"]},
    "tovalin": {"schemaVersion": 3, "accounts": [{"id": "account-1", "username": "alice"}]}
  }
})";
    writeFile(file, newer);
    testing::CapturedLog log;
    auto settings = open(container::SettingsStatus::ok);
    const ConfigStore store(plugins::didazuro::settingsDocument(*settings), defaultConfigLayout());
    StoredConfiguration configuration;
    ASSERT_EQ(store.load(configuration), ConfigStoreStatus::unsupportedSchema);
    EXPECT_EQ(log.messages("settings"), std::vector<std::string>{"settings could not be read"});

    ASSERT_EQ(store.save(configuration), ConfigStoreStatus::ok);
    const auto kept = keptAside();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readFile(kept[0]), newer);
    EXPECT_EQ(json::parse(readFile(file))["sections"]["tovalin"]["schemaVersion"], 2);
    EXPECT_EQ(settings->disabledPlugins(), std::vector<std::string>{"blf"}) << "other owners are untouched";

    ASSERT_EQ(store.save(configuration), ConfigStoreStatus::ok);
    EXPECT_EQ(keptAside().size(), 1u);
}

TEST_F(SharedDocument, OlderDocumentOfANewerVersionIsKeptBeforeItIsDropped) {
    const std::string older = R"({"schemaVersion": 7, "accounts": [{"id": "account-1"}]})";
    writeFile(file, older);
    auto settings = open(container::SettingsStatus::ok);
    const ConfigStore store(plugins::didazuro::settingsDocument(*settings), defaultConfigLayout());
    StoredConfiguration configuration;
    ASSERT_EQ(store.load(configuration), ConfigStoreStatus::unsupportedSchema);
    ASSERT_EQ(store.save(configuration), ConfigStoreStatus::ok);
    const auto kept = keptAside();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readFile(kept[0]), older);
}

TEST_F(SharedDocument, DocumentThatIsNotJsonIsKeptOnceByTheContainer) {
    writeFile(file, "{ this is not json");
    auto settings = open(container::SettingsStatus::malformed);
    const ConfigStore store(plugins::didazuro::settingsDocument(*settings), defaultConfigLayout());
    StoredConfiguration configuration;
    ASSERT_EQ(store.load(configuration), ConfigStoreStatus::notFound);
    ASSERT_EQ(store.save(configuration), ConfigStoreStatus::ok);
    const auto kept = keptAside();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readFile(kept[0]), "{ this is not json");
    EXPECT_EQ(json::parse(readFile(file))["schemaVersion"], 3);
}

TEST_F(SharedDocument, ReadableDocumentIsSavedWithoutACopy) {
    auto settings = open(container::SettingsStatus::notFound);
    const ConfigStore store(plugins::didazuro::settingsDocument(*settings), defaultConfigLayout());
    StoredConfiguration configuration;
    ASSERT_EQ(store.load(configuration), ConfigStoreStatus::notFound);
    ASSERT_EQ(store.save(configuration), ConfigStoreStatus::ok);
    ASSERT_EQ(store.load(configuration), ConfigStoreStatus::ok);
    ASSERT_EQ(store.save(configuration), ConfigStoreStatus::ok);
    EXPECT_TRUE(keptAside().empty());
    EXPECT_EQ(store.filePath(), file);
}

}  // namespace
}  // namespace tovalin::core
