#include "tovalin/core/settings/config_store.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace tovalin::core {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::modeOf;
using testing::readFile;
using testing::writeFile;

std::vector<fs::path> keptAside(const fs::path& folder) {
    return testing::entriesStartingWith(folder, "settings.json.unreadable-");
}

StoredConfiguration sample() {
    StoredConfiguration configuration;
    AccountConfig office;
    office.id = "account-1";
    office.uuid = "6f1c2d3e-4a5b-4c6d-8e7f-0a1b2c3d4e5f";
    office.displayName = "Büro";
    office.username = "alice";
    office.domain = "pbx.example.org";
    office.port = 5061;
    office.transport = SipTransport::tls;
    office.dtmfTransport = DtmfTransport::sipInfo;
    office.autoAnswer = true;
    office.autoAnswerAfterSeconds = 20;
    AccountConfig home;
    home.id = "account-2";
    home.username = "bob";
    home.domain = "sip.example.net";
    home.enabled = false;
    home.mediaEncryption = MediaEncryption::required;
    home.expirySeconds = 3600;
    configuration.accounts = {office, home};
    configuration.nextAccountNumber = 3;
    configuration.settings.audio.microphone = {"pulse", "Headset"};
    configuration.settings.calls.codecs = {{"opus/48000/2", true}, {"PCMA/8000", false}};
    configuration.settings.calls.dialAccount = "account-2";
    configuration.owned["appearance"] = {"application", R"({"theme":"dark"})"};
    configuration.owned["webhooks"] = {"integration", R"({"urls":["https://example.org/hook"]})"};
    return configuration;
}

// A fresh folder for one test, removed afterwards; the profile points into it so that the
// shared document's path is known.
class ConfigStoreFiles : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* profile = std::getenv("TOVALIN_PROFILE")) {
            previousProfile = profile;
        }
        ::setenv("TOVALIN_PROFILE", (folder / "profile").c_str(), 1);
    }

    void TearDown() override {
        if (previousProfile) {
            ::setenv("TOVALIN_PROFILE", previousProfile->c_str(), 1);
        } else {
            ::unsetenv("TOVALIN_PROFILE");
        }
    }

    ConfigStoreStatus loadText(const std::string& text, StoredConfiguration& configuration) {
        writeFile(folder / "settings.json", text);
        return ConfigStore(folder).load(configuration);
    }

    testing::TemporaryFolder temporary{"tovalin-config"};
    fs::path folder = temporary.path();
    std::optional<std::string> previousProfile;
};

struct StatusCase {
    const char* name;
    const char* text;
    ConfigStoreStatus expected;
};

class WholeFileStatus : public ConfigStoreFiles, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(WholeFileStatus, LeavesTheConfigurationAloneUnlessOk) {
    StoredConfiguration configuration = sample();
    const StoredConfiguration before = configuration;
    EXPECT_EQ(loadText(GetParam().text, configuration), GetParam().expected);
    EXPECT_EQ(configuration, before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WholeFileStatus,
    ::testing::Values(StatusCase{"array", "[]", ConfigStoreStatus::malformed},
                      StatusCase{"not_json", "{\"schemaVersion\": 2,", ConfigStoreStatus::malformed},
                      StatusCase{"empty_file", "", ConfigStoreStatus::malformed},
                      StatusCase{"comments_are_not_json", "// mine\n{\"schemaVersion\": 2}", ConfigStoreStatus::malformed},
                      StatusCase{"no_schema", R"({"accounts": []})", ConfigStoreStatus::malformed},
                      StatusCase{"schema_zero", R"({"schemaVersion": 0})", ConfigStoreStatus::malformed},
                      StatusCase{"schema_text", R"({"schemaVersion": "2"})", ConfigStoreStatus::malformed},
                      StatusCase{"schema_three", R"({"schemaVersion": 3})", ConfigStoreStatus::unsupportedSchema},
                      StatusCase{"accounts_object", R"({"schemaVersion": 2, "accounts": {}})",
                                 ConfigStoreStatus::malformed},
                      StatusCase{"account_string", R"({"schemaVersion": 2, "accounts": [{"id": "a"}, "b"]})",
                                 ConfigStoreStatus::malformed}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ConfigStoreFiles, MissingFileIsNotFound) {
    StoredConfiguration configuration = sample();
    EXPECT_EQ(ConfigStore(folder).load(configuration), ConfigStoreStatus::notFound);
    EXPECT_EQ(configuration, sample());
}

TEST_F(ConfigStoreFiles, SchemaOneAloneGivesTheDefaults) {
    StoredConfiguration configuration = sample();
    ASSERT_EQ(loadText(R"({"schemaVersion": 1})", configuration), ConfigStoreStatus::ok);
    StoredConfiguration expected;
    expected.schemaVersion = 1;
    EXPECT_EQ(configuration, expected);
}

TEST_F(ConfigStoreFiles, NextAccountNumberIsAtLeastOne) {
    for (const char* number : {"0", "-7", "\"9\""}) {
        StoredConfiguration configuration;
        configuration.nextAccountNumber = 40;
        const std::string text = std::string(R"({"schemaVersion": 2, "nextAccountNumber": )") + number + "}";
        ASSERT_EQ(loadText(text, configuration), ConfigStoreStatus::ok) << number;
        EXPECT_EQ(configuration.nextAccountNumber, 1) << number;
    }
}

TEST_F(ConfigStoreFiles, AccountWithOnlyAnIdTakesTheDefaults) {
    StoredConfiguration configuration;
    ASSERT_EQ(loadText(R"({"schemaVersion": 2, "accounts": [{"id": "account-1"}]})", configuration),
              ConfigStoreStatus::ok);
    ASSERT_EQ(configuration.accounts.size(), 1u);
    AccountConfig expected;
    expected.id = "account-1";
    EXPECT_EQ(configuration.accounts[0], expected);
}

TEST_F(ConfigStoreFiles, AccountMembersOfTheWrongTypeOrRangeCountAsMissing) {
    StoredConfiguration configuration;
    ASSERT_EQ(loadText(R"({"schemaVersion": 2, "accounts": [{"id": 5, "port": "5080", "enabled": "no",
                          "transport": "TLS", "mediaEncryption": null, "expirySeconds": true,
                          "verifyCertificate": 0, "username": ["x"]},
                         {"id": "account-2", "port": 70000},
                         {"id": "account-3", "port": 0, "expirySeconds": 90.7}]})",
                       configuration),
              ConfigStoreStatus::ok);
    ASSERT_EQ(configuration.accounts.size(), 3u);
    EXPECT_EQ(configuration.accounts[0], AccountConfig{});
    EXPECT_EQ(configuration.accounts[1].port, 5060);
    EXPECT_EQ(configuration.accounts[2].port, 0);
    EXPECT_EQ(configuration.accounts[2].expirySeconds, 90);
}

TEST_F(ConfigStoreFiles, AutoAnswerDelayOutsideItsRangeReadsAsZero) {
    StoredConfiguration configuration;
    ASSERT_EQ(loadText(R"({"schemaVersion": 2, "accounts": [{"id": "a", "autoAnswerAfterSeconds": 20},
                         {"id": "b", "autoAnswerAfterSeconds": 21}, {"id": "c", "autoAnswerAfterSeconds": -1}]})",
                       configuration),
              ConfigStoreStatus::ok);
    ASSERT_EQ(configuration.accounts.size(), 3u);
    EXPECT_EQ(configuration.accounts[0].autoAnswerAfterSeconds, 20);
    EXPECT_EQ(configuration.accounts[1].autoAnswerAfterSeconds, 0);
    EXPECT_EQ(configuration.accounts[2].autoAnswerAfterSeconds, 0);
}

TEST_F(ConfigStoreFiles, CallsDtmfTransportIsTheDefaultOfEveryAccountWithoutItsOwn) {
    StoredConfiguration configuration;
    ASSERT_EQ(loadText(R"({"schemaVersion": 1, "settings": {"calls": {"dtmfTransport": "sip-info"}},
                         "accounts": [{"id": "a"}, {"id": "b", "dtmfTransport": "rfc2833"},
                                      {"id": "c", "dtmfTransport": "carrier-pigeon"}]})",
                       configuration),
              ConfigStoreStatus::ok);
    ASSERT_EQ(configuration.accounts.size(), 3u);
    EXPECT_EQ(configuration.accounts[0].dtmfTransport, DtmfTransport::sipInfo);
    EXPECT_EQ(configuration.accounts[1].dtmfTransport, DtmfTransport::rfc2833);
    EXPECT_EQ(configuration.accounts[2].dtmfTransport, DtmfTransport::sipInfo);
}

TEST_F(ConfigStoreFiles, SettingsThatAreNotAnObjectCountAsEmpty) {
    StoredConfiguration configuration;
    ASSERT_EQ(loadText(R"({"schemaVersion": 2, "settings": [1], "accounts": [{"id": "a"}]})", configuration),
              ConfigStoreStatus::ok);
    EXPECT_EQ(configuration.settings, Settings{});
    EXPECT_TRUE(configuration.owned.empty());
    EXPECT_EQ(configuration.accounts.size(), 1u);
}

TEST_F(ConfigStoreFiles, WholeFileRoundTripKeepsEverythingAndSaysSchemaTwo) {
    StoredConfiguration configuration = sample();
    configuration.schemaVersion = 1;
    // File mode knows no owners, so groups come back without one.
    ASSERT_EQ(ConfigStore(folder).save(configuration), ConfigStoreStatus::ok);
    StoredConfiguration read;
    ASSERT_EQ(ConfigStore(folder).load(read), ConfigStoreStatus::ok);
    StoredConfiguration expected = sample();
    for (auto& [name, group] : expected.owned) {
        group.owner.clear();
    }
    EXPECT_EQ(read, expected);

    const std::string text = readFile(folder / "settings.json");
    EXPECT_EQ(text.back(), '\n');
    EXPECT_NE(text.find("\"displayName\": \"Büro\""), std::string::npos) << "no escaping outside ASCII";
    EXPECT_LT(text.find("\"accounts\""), text.find("\"nextAccountNumber\""));
    EXPECT_LT(text.find("\"nextAccountNumber\""), text.find("\"schemaVersion\": 2"));
    EXPECT_LT(text.find("\"schemaVersion\""), text.find("\"settings\""));
    EXPECT_EQ(modeOf(folder / "settings.json"), 0600u);
}

TEST_F(ConfigStoreFiles, AccountObjectsHoldEighteenMembersInKeyOrder) {
    const json written = json::parse(ConfigStore::write(sample()));
    std::vector<std::string> keys;
    for (const auto& [key, value] : written["accounts"][1].items()) {
        keys.push_back(key);
    }
    const std::vector<std::string> expected{
        "authUser",   "autoAnswer",    "autoAnswerAfterSeconds", "consent",   "displayName", "domain",
        "dtmfTransport", "enabled",    "expirySeconds",          "id",        "mediaEncryption",
        "outboundProxy", "port",       "registrar",              "transport", "username", "uuid",
        "verifyCertificate"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(written["accounts"][1]["mediaEncryption"], "required");
}

TEST_F(ConfigStoreFiles, UnknownGroupIsKeptAndOwnedByTheGeneralOwner) {
    StoredConfiguration configuration;
    ASSERT_EQ(ConfigStore::read(R"({"schemaVersion": 2, "settings": {"foo": {"b": 1, "a": [true]}}})",
                                defaultConfigLayout(), configuration),
              ConfigStoreStatus::ok);
    ASSERT_EQ(configuration.owned.count("foo"), 1u);
    EXPECT_EQ(configuration.owned["foo"], (OwnedSettings{"", R"({"a":[true],"b":1})"}));

    const auto sections = ConfigStore::writeSections(configuration, defaultConfigLayout());
    ASSERT_FALSE(sections.empty());
    EXPECT_EQ(sections[0].first, "application");
    EXPECT_EQ(json::parse(sections[0].second)["settings"]["foo"], json::parse(R"({"a":[true],"b":1})"));
}

TEST_F(ConfigStoreFiles, GroupThatIsNotJsonIsWrittenAsAString) {
    StoredConfiguration configuration;
    configuration.owned["notes"] = {"", "not { json"};
    StoredConfiguration read;
    ASSERT_EQ(ConfigStore::read(ConfigStore::write(configuration), defaultConfigLayout(), read),
              ConfigStoreStatus::ok);
    EXPECT_EQ(read.owned["notes"].text, R"("not { json")");
}

TEST_F(ConfigStoreFiles, TextsThatAreNotUtf8DoNotStopTheWriter) {
    StoredConfiguration configuration;
    AccountConfig account;
    account.id = "account-1";
    account.displayName = std::string("bad \xff\xfe name");
    configuration.accounts.push_back(account);
    StoredConfiguration read;
    ASSERT_EQ(ConfigStore::read(ConfigStore::write(configuration), defaultConfigLayout(), read),
              ConfigStoreStatus::ok);
    ASSERT_EQ(read.accounts.size(), 1u);
    EXPECT_EQ(read.accounts[0].id, "account-1");
}

TEST_F(ConfigStoreFiles, SaveThatCannotWriteLeavesTheFileAsItWas) {
    ASSERT_EQ(ConfigStore(folder).save(sample()), ConfigStoreStatus::ok);
    const std::string before = readFile(folder / "settings.json");
    fs::create_directory(folder / "settings.json.new");  // the temporary file cannot be opened
    EXPECT_EQ(ConfigStore(folder).save(StoredConfiguration{}), ConfigStoreStatus::notWritable);
    EXPECT_EQ(readFile(folder / "settings.json"), before);

    writeFile(folder / "plain", "a file, not a folder");
    EXPECT_EQ(ConfigStore(folder / "plain" / "below").save(sample()), ConfigStoreStatus::notWritable);
}

TEST_F(ConfigStoreFiles, TheNewFileIsPrivateFromItsFirstByte) {
    StoredConfiguration configuration = sample();
    // More than a pipe holds, so the writer is caught in the middle.
    configuration.owned["notes"] = {"application", "\"" + std::string(300'000, 'n') + "\""};
    EXPECT_EQ(testing::modeWhileBeingWritten(folder / "settings.json.new",
                                             [&] { ConfigStore(folder).save(configuration); }),
              0600u);
}

TEST_F(ConfigStoreFiles, SaveCreatesTheMissingDirectories) {
    const fs::path deep = folder / "a" / "b";
    ASSERT_EQ(ConfigStore(deep).save(sample()), ConfigStoreStatus::ok);
    EXPECT_TRUE(fs::is_regular_file(deep / "settings.json"));
    EXPECT_FALSE(fs::exists(deep / "settings.json.new"));
}

TEST_F(ConfigStoreFiles, FileModeNeverWritesOverTheSharedDocument) {
    testing::CapturedLog log;
    const fs::path shared = defaultSettingsFile();
    ASSERT_EQ(shared, folder / "profile" / "Preferences" / "tovalin" / "settings.json");
    fs::create_directories(shared.parent_path());
    const std::string containerDocument = R"({"schemaVersion": 3, "sections": {"@container": {"disabled": []}}})";
    writeFile(shared, containerDocument);

    const ConfigStore store(defaultConfigDirectory());
    StoredConfiguration configuration;
    EXPECT_EQ(store.load(configuration), ConfigStoreStatus::unsupportedSchema);
    EXPECT_EQ(store.save(sample()), ConfigStoreStatus::notWritable);
    // Another spelling of the same folder is the same file.
    EXPECT_EQ(ConfigStore(shared.parent_path() / ".." / "tovalin").save(sample()), ConfigStoreStatus::notWritable);
    EXPECT_EQ(readFile(shared), containerDocument);
    EXPECT_FALSE(log.messages("settings").empty());
}

TEST_F(ConfigStoreFiles, StoreOverAnIncompleteDocumentStandsForNoFile) {
    ConfigDocument document;
    document.readSection = [](std::string_view) { return std::string(); };
    document.documentPath = folder / "settings.json";
    const ConfigStore store(std::move(document), defaultConfigLayout());
    EXPECT_TRUE(store.filePath().empty());
    StoredConfiguration configuration;
    EXPECT_EQ(store.load(configuration), ConfigStoreStatus::notFound);
    EXPECT_EQ(store.save(sample()), ConfigStoreStatus::notWritable);
    EXPECT_FALSE(fs::exists(folder / "settings.json"));
    EXPECT_FALSE(fs::exists(fs::current_path() / "settings.json.new"));
}

struct KeptCase {
    const char* name;
    std::string text;
    ConfigStoreStatus loaded;
};

// A document whose one group holds arrays nested `levels` deep; the document's two objects come on top.
std::string nestedSettings(std::size_t levels) {
    return R"({"schemaVersion":2,"settings":{"x":)" + std::string(levels, '[') + std::string(levels, ']') + "}}";
}

class KeptAsideInFileMode : public ConfigStoreFiles, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptAsideInFileMode, FileThatCouldNotBeReadIsKeptBeforeTheFirstSave) {
    testing::CapturedLog log;
    writeFile(folder / "settings.json", GetParam().text);
    const ConfigStore store(folder);
    StoredConfiguration configuration;
    ASSERT_EQ(store.load(configuration), GetParam().loaded);
    ASSERT_EQ(log.messages("settings"), std::vector<std::string>{"settings could not be read"});

    ASSERT_EQ(store.save(sample()), ConfigStoreStatus::ok);
    const auto kept = keptAside(folder);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readFile(kept[0]), GetParam().text);

    // Only the first save keeps the old file; the new one is ours.
    ASSERT_EQ(store.save(sample()), ConfigStoreStatus::ok);
    EXPECT_EQ(keptAside(folder).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeptAsideInFileMode,
    ::testing::Values(KeptCase{"not_json", "settings, but not JSON", ConfigStoreStatus::malformed},
                      KeptCase{"newer_version", R"({"schemaVersion": 5, "accounts": [{"id": "account-9"}]})",
                               ConfigStoreStatus::unsupportedSchema},
                      // Copying or printing it would recurse once per level and overflow the stack.
                      KeptCase{"nested_too_deep", nestedSettings(60'000), ConfigStoreStatus::unreadable}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ConfigStoreNesting, ReadsUpToFiveHundredTwelveLevelsAndRefusesDeeper) {
    StoredConfiguration configuration = sample();
    const StoredConfiguration before = configuration;
    EXPECT_EQ(ConfigStore::read(nestedSettings(60'000), defaultConfigLayout(), configuration),
              ConfigStoreStatus::unreadable);
    EXPECT_EQ(ConfigStore::read(nestedSettings(511), defaultConfigLayout(), configuration),
              ConfigStoreStatus::unreadable);
    EXPECT_EQ(configuration, before);
    // Brackets inside a text are no nesting.
    const std::string quoted = R"({"schemaVersion":2,"settings":{"x":")" + std::string(1'000, '[') + "\"}}";
    ASSERT_EQ(ConfigStore::read(quoted, defaultConfigLayout(), configuration), ConfigStoreStatus::ok);
    ASSERT_EQ(ConfigStore::read(nestedSettings(510), defaultConfigLayout(), configuration), ConfigStoreStatus::ok);
    EXPECT_EQ(configuration.owned.at("x").text, std::string(510, '[') + std::string(510, ']'));
}

TEST_F(ConfigStoreFiles, UnreadableFileIsKeptAsideToo) {
    // A folder in the file's place exists but cannot be read as a file, even by root.
    fs::create_directory(folder / "settings.json");
    writeFile(folder / "settings.json" / "inside", "kept");
    const ConfigStore store(folder);
    StoredConfiguration configuration;
    ASSERT_EQ(store.load(configuration), ConfigStoreStatus::unreadable);
    ASSERT_EQ(store.save(StoredConfiguration{}), ConfigStoreStatus::ok);
    const auto kept = keptAside(folder);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readFile(kept[0] / "inside"), "kept");
    EXPECT_TRUE(fs::is_regular_file(folder / "settings.json"));
}

TEST_F(ConfigStoreFiles, MissingOrReadableFileIsReplacedWithoutACopy) {
    const ConfigStore store(folder);
    StoredConfiguration configuration;
    ASSERT_EQ(store.load(configuration), ConfigStoreStatus::notFound);
    ASSERT_EQ(store.save(sample()), ConfigStoreStatus::ok);
    ASSERT_EQ(store.load(configuration), ConfigStoreStatus::ok);
    ASSERT_EQ(store.save(configuration), ConfigStoreStatus::ok);
    EXPECT_TRUE(keptAside(folder).empty());
}

TEST(ConfigStoreStatusText, NamesEveryStatus) {
    EXPECT_EQ(toString(ConfigStoreStatus::notFound), "not-found");
    EXPECT_EQ(toString(ConfigStoreStatus::unsupportedSchema), "unsupported-schema");
    EXPECT_EQ(toString(ConfigStoreStatus::notWritable), "not-writable");
    EXPECT_EQ(toString(ConfigStoreStatus::noRoom), "no-room");
    EXPECT_EQ(toString(static_cast<ConfigStoreStatus>(7)), "unknown");
}

// The shared document held in memory, noting every call made to it.
struct MemoryDocument {
    std::vector<std::pair<std::string, std::string>> sections;
    std::vector<std::string> calls;
    bool saves = true;

    std::string section(std::string_view owner) const {
        for (const auto& [name, text] : sections) {
            if (name == owner) {
                return text;
            }
        }
        return {};
    }

    void set(std::string_view owner, std::string text) {
        for (auto& [name, held] : sections) {
            if (name == owner) {
                held = std::move(text);
                return;
            }
        }
        sections.emplace_back(std::string(owner), std::move(text));
    }

    ConfigDocument document() {
        ConfigDocument made;
        made.readSection = [this](std::string_view owner) { return section(owner); };
        made.listOwners = [this] {
            std::vector<std::string> names;
            for (const auto& section : sections) {
                names.push_back(section.first);
            }
            return names;
        };
        made.writeSection = [this](std::string_view owner, std::string text) {
            calls.push_back("write " + std::string(owner));
            set(owner, std::move(text));
        };
        made.dropSection = [this](std::string_view owner) {
            calls.push_back("drop " + std::string(owner));
            std::erase_if(sections, [&](const auto& section) { return section.first == owner; });
        };
        made.saveDocument = [this] {
            calls.push_back("save");
            return saves ? ConfigStoreStatus::ok : ConfigStoreStatus::notWritable;
        };
        return made;
    }
};

TEST(ConfigStoreDocumentMode, SaveWritesEveryLayoutOwnerThenDropsTheOlderDocument) {
    MemoryDocument memory;
    memory.set("didazuro", R"({"schemaVersion": 2})");
    const ConfigStore store(memory.document(), defaultConfigLayout());
    ASSERT_EQ(store.save(sample()), ConfigStoreStatus::ok);
    const std::vector<std::string> expected{"write application", "write tovalin",   "write blf",
                                            "write recording",   "write transcription", "write processing",
                                            "write integration", "write diagnostics", "drop didazuro",
                                            "save"};
    EXPECT_EQ(memory.calls, expected);
    EXPECT_EQ(memory.section("blf"), "{\n  \"schemaVersion\": 2\n}");
    const json telephone = json::parse(memory.section("tovalin"));
    EXPECT_EQ(telephone["accounts"].size(), 2u);
    EXPECT_EQ(telephone["nextAccountNumber"], 3);
    EXPECT_TRUE(telephone["settings"].contains("audio"));
    EXPECT_TRUE(telephone["settings"].contains("calls"));

    memory.saves = false;
    EXPECT_EQ(store.save(sample()), ConfigStoreStatus::notWritable);
}

TEST(ConfigStoreDocumentMode, SectionsRoundTripWithTheirOwners) {
    MemoryDocument memory;
    const ConfigStore store(memory.document(), defaultConfigLayout());
    ASSERT_EQ(store.save(sample()), ConfigStoreStatus::ok);
    StoredConfiguration read;
    ASSERT_EQ(store.load(read), ConfigStoreStatus::ok);
    EXPECT_EQ(read, sample());
}

TEST(ConfigStoreDocumentMode, GroupFromAnOwnerOutsideTheLayoutGoesBackThere) {
    MemoryDocument memory;
    memory.set("tovalin", R"({"schemaVersion": 2, "accounts": [{"id": "account-1"}]})");
    memory.set("hooks-plus", R"({"settings": {"webhooks": {"urls": []}, "audio": {"volumes": {"ring": 1}}}})");
    memory.set("broken", "not json");
    const ConfigStore store(memory.document(), defaultConfigLayout());
    StoredConfiguration read;
    ASSERT_EQ(store.load(read), ConfigStoreStatus::ok);
    EXPECT_EQ(read.owned["webhooks"], (OwnedSettings{"hooks-plus", R"({"urls":[]})"}));
    EXPECT_EQ(read.settings.audio.volumes.ring, 50) << "the telephone's groups come from its own owner only";

    ASSERT_EQ(store.save(read), ConfigStoreStatus::ok);
    EXPECT_TRUE(json::parse(memory.section("hooks-plus"))["settings"].contains("webhooks"));
    EXPECT_FALSE(json::parse(memory.section("integration")).contains("settings"));
}

TEST(ConfigStoreDocumentMode, NewerSectionStopsTheReadAndKeepsTheConfiguration) {
    MemoryDocument memory;
    memory.set("tovalin", R"({"schemaVersion": 2, "accounts": [{"id": "account-1"}]})");
    memory.set("blf", R"({"schemaVersion": 3, "settings": {"buttons": []}})");
    const ConfigStore store(memory.document(), defaultConfigLayout());
    StoredConfiguration configuration = sample();
    EXPECT_EQ(store.load(configuration), ConfigStoreStatus::unsupportedSchema);
    EXPECT_EQ(configuration, sample());

    memory.set("blf", "[1]");
    EXPECT_EQ(store.load(configuration), ConfigStoreStatus::malformed);
    EXPECT_EQ(configuration, sample());

    memory.set("blf", nestedSettings(60'000));
    EXPECT_EQ(store.load(configuration), ConfigStoreStatus::unreadable);
    EXPECT_EQ(configuration, sample());
}

// Read for what reads, a newer section gives what this version knows of it, a broken one and a
// member of the wrong kind cost only themselves, and the status still says the text did not read whole.
TEST(ConfigStoreDocumentMode, WhatReadsIsTakenAndABrokenOrNewerPartCostsOnlyItself) {
    MemoryDocument memory;
    memory.set("tovalin",
               R"({"schemaVersion": 3, "accounts": [{"id": "account-1", "username": "alice"}, 7]})");
    memory.set("blf", "[1]");
    const ConfigStore store(memory.document(), defaultConfigLayout());
    StoredConfiguration configuration = sample();
    EXPECT_NE(store.loadWhatReads(configuration), ConfigStoreStatus::ok);
    EXPECT_NE(store.lastLoad(), ConfigStoreStatus::ok);
    ASSERT_EQ(configuration.accounts.size(), 1U);
    EXPECT_EQ(configuration.accounts.front().username, "alice");

    memory.set("tovalin", R"({"schemaVersion": 2, "accounts": {"id": 5}, "nextAccountNumber": 4})");
    memory.set("blf", R"({"schemaVersion": 2, "settings": {"buttons": []}})");
    configuration = sample();
    EXPECT_EQ(store.loadWhatReads(configuration), ConfigStoreStatus::malformed);
    EXPECT_TRUE(configuration.accounts.empty());
    EXPECT_EQ(configuration.nextAccountNumber, 4);

    memory.set("tovalin", R"({"schemaVersion": 2, "accounts": [{"id": "account-1"}]})");
    EXPECT_EQ(store.loadWhatReads(configuration), ConfigStoreStatus::ok);
    EXPECT_EQ(configuration.accounts.size(), 1U);
}

// Sections a newer version wrote, read for what reads, are written again under their own version, not
// this one's: what they hold came from that version. Marked as written here, they read whole from then
// on, while a section the newer version writes again is newer again.
TEST(ConfigStoreDocumentMode, SectionsANewerVersionWroteKeepTheirVersionWhenWrittenAgain) {
    MemoryDocument memory;
    memory.set("tovalin", R"({"schemaVersion": 5, "accounts": [{"id": "account-1", "username": "alice"}]})");
    memory.set("blf", R"({"schemaVersion": 4, "settings": {"buttons": []}})");
    memory.set("hooks-plus", R"({"schemaVersion": 6, "settings": {"webhooks": {"urls": []}}})");
    const ConfigStore store(memory.document(), defaultConfigLayout());
    StoredConfiguration read;
    ASSERT_EQ(store.loadWhatReads(read), ConfigStoreStatus::unsupportedSchema);
    ASSERT_EQ(read.accounts.size(), 1U);
    ASSERT_EQ(store.save(read), ConfigStoreStatus::ok);
    struct Row {
        std::string owner;
        std::int32_t version;
        bool marked;
    };
    const std::vector<Row> rows = {
        {"tovalin", 5, true}, {"blf", 4, true}, {"hooks-plus", 6, true}, {"recording", 2, false}};
    const auto theSectionsSayTheirVersions = [&] {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.owner);
            const json section = json::parse(memory.section(row.owner));
            EXPECT_EQ(section["schemaVersion"], row.version);
            EXPECT_EQ(section.contains("writtenBy"), row.marked);
            if (row.marked) {
                EXPECT_EQ(section["writtenBy"], 2);
            }
        }
    };
    theSectionsSayTheirVersions();

    StoredConfiguration again;
    ASSERT_EQ(store.load(again), ConfigStoreStatus::ok);
    ASSERT_EQ(again.accounts.size(), 1U);
    EXPECT_EQ(again.accounts.front().username, "alice");
    EXPECT_EQ(again.owned["webhooks"].owner, "hooks-plus");
    ASSERT_EQ(store.save(again), ConfigStoreStatus::ok);
    theSectionsSayTheirVersions();

    memory.set("tovalin", R"({"schemaVersion": 5, "writtenBy": 5, "accounts": []})");
    EXPECT_EQ(store.load(again), ConfigStoreStatus::unsupportedSchema);
}

TEST(ConfigStoreDocumentMode, SettingsThatAreNotAnObjectDoNotStopTheRead) {
    MemoryDocument memory;
    memory.set("tovalin", R"({"schemaVersion": 2, "accounts": [{"id": "account-1"}], "settings": "loud"})");
    const ConfigStore store(memory.document(), defaultConfigLayout());
    StoredConfiguration read;
    ASSERT_EQ(store.load(read), ConfigStoreStatus::ok);
    EXPECT_EQ(read.accounts.size(), 1u);
}

TEST(ConfigStoreDocumentMode, NothingToReadIsNotFound) {
    MemoryDocument memory;
    memory.set("@container", R"({"disabled": []})");
    const ConfigStore store(memory.document(), defaultConfigLayout());
    StoredConfiguration configuration = sample();
    EXPECT_EQ(store.load(configuration), ConfigStoreStatus::notFound);
    EXPECT_EQ(configuration, sample());
    EXPECT_TRUE(memory.calls.empty());
}

TEST(ConfigStoreDocumentMode, LayoutWithoutAnyOwnerCannotSave) {
    MemoryDocument memory;
    const ConfigStore store(memory.document(), ConfigLayout{});
    EXPECT_EQ(store.save(sample()), ConfigStoreStatus::notWritable);
    EXPECT_TRUE(memory.calls.empty());
}

}  // namespace
}  // namespace tovalin::core
