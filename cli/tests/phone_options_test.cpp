#include <gtest/gtest.h>
#include <sys/stat.h>

#include <regex>
#include <string>
#include <vector>

#include "cli_runs.h"
#include "tovalin/core/foundation/version.h"

namespace tovalin::cli::testing {
namespace {

using core::testing::readFile;
using core::testing::writeFile;

// After the account steps, a run that only lists the sound devices: it starts the SIP stack and ends
// with 0 without registering anywhere.
const std::vector<std::string> kThenListTheDevices = {"--list-audio", "--no-audio"};

std::vector<std::string> listingTheDevices(std::vector<std::string> words) {
    words.insert(words.end(), kThenListTheDevices.begin(), kThenListTheDevices.end());
    return words;
}

TEST(PhoneUsage, NamesEveryOptionAndEveryExitCode) {
    const std::string usage = phoneUsage();
    for (const char* option :
         {"-h", "--help", "--version", "--user", "--domain", "--account", "--auth-user", "--registrar", "--proxy",
          "--port", "--transport", "--expiry", "--timeout", "--log-level", "--transfer-to", "--recordings-in",
          "--redial", "--call", "--answer", "--watch", "--save", "--forget", "--all-accounts", "--no-audio",
          "--list-audio"}) {
        EXPECT_TRUE(std::regex_search(usage, std::regex(std::string("(^|[ ,])") + option + "[ ,\n]")))
            << option;
    }
    const std::string codes = usage.substr(usage.find("Exit codes:"));
    for (int code = 0; code <= 29; ++code) {
        if (code > 12 && code < 20) {
            continue;
        }
        EXPECT_TRUE(std::regex_search(codes, std::regex("(^|[ ,:\n])" + std::to_string(code) + " [A-Za-z]")))
            << code;
    }
    // Declined calls, and the refusals that read as declines, end with 21, not with 27.
    EXPECT_TRUE(std::regex_search(codes, std::regex("21 declined")));
    EXPECT_FALSE(std::regex_search(codes, std::regex("27[^\n]*declined")));
}

TEST(PhoneOptions, EndTheRunWithTheUsageOrVersionTextAndTheRightCode) {
    Profile profile;
    struct Row {
        std::vector<std::string> words;
        int code;
        std::string out;
    };
    const std::string version = "tovalin-cli " + std::string(core::versionString()) + "\n";
    const std::vector<Row> rows = {
        {{"--help"}, 0, phoneUsage()},
        {{"-h", "--bogus"}, 0, phoneUsage()},
        {{"--help", "--user", "a"}, 0, phoneUsage()},
        {{"--user", "a", "--help"}, 1, phoneUsage()},
        {{"--version"}, 0, version},
        {{"--watch", "--version"}, 1, version},
    };
    for (const Row& row : rows) {
        const Outcome ended = profile.run(row.words);
        EXPECT_EQ(ended.code, row.code) << ended;
        EXPECT_EQ(ended.out, row.out) << row.words.front();
        EXPECT_EQ(ended.err, "");
    }
}

TEST(PhoneOptions, RefuseWhatTheyCannotReadWithOneLineAndCodeOne) {
    Profile profile;
    struct Row {
        std::vector<std::string> words;
        std::string err;
        bool usage = false;
    };
    const std::vector<Row> rows = {
        {{"--bogus"}, "Unknown option: --bogus\n\n", true},
        {{"--user=alice"}, "Unknown option: --user=alice\n\n", true},
        {{"--user", "a", "\x1b[2J"}, "Unknown option: \\x1b[2J\n\n", true},
        {{"--user"}, "Missing value after --user\n"},
        {{"--domain", ""}, "Missing value after --domain\n"},
        {{"--call"}, "Missing value after --call\n"},
        {{"--transport", ""}, "Missing value after --transport\n"},
        {{"--transport", "TLS"}, "Unknown transport: TLS (expected udp, tcp or tls)\n"},
        {{"--port", "0"}, "Port out of range: 0\n"},
        {{"--port", "65536"}, "Port out of range: 65536\n"},
        {{"--port", "+5"}, "Expected a number after --port\n"},
        {{"--port", "-1"}, "Expected a number after --port\n"},
        {{"--port", " 5"}, "Expected a number after --port\n"},
        {{"--timeout"}, "Expected a number after --timeout\n"},
        {{"--expiry", "18446744073709551616"}, "Expected a number after --expiry\n"},
        {{"--log-level", "debug"}, "Expected a number after --log-level\n"},
        {{"--recordings-in"}, "--recordings-in needs a directory\n"},
        {{"--recordings-in", ""}, "--recordings-in needs a directory\n"},
    };
    for (const Row& row : rows) {
        const Outcome refused = profile.run(row.words);
        EXPECT_EQ(refused.code, 1) << refused;
        EXPECT_EQ(refused.err, row.err) << row.words.front();
        EXPECT_EQ(refused.out, row.usage ? phoneUsage() : "") << row.words.front();
    }
    // Nothing is written for a run that could not read its options.
    EXPECT_FALSE(fs::exists(profile.settingsFile()));
}

TEST(PhoneAccount, WithoutUserAndDomainTheStoredAccountIsNeeded) {
    Profile profile;
    const Outcome bare = profile.run({});
    EXPECT_EQ(bare.code, 1) << bare;
    EXPECT_EQ(bare.err, "No account \"cli\" is stored, and --user or --domain is missing.\n\n");
    EXPECT_EQ(bare.out, phoneUsage());
    const Outcome invalid = profile.run({"--user", "alice", "--domain", "example.org", "--expiry", "5"});
    EXPECT_EQ(invalid.code, 1) << invalid;
    EXPECT_EQ(invalid.err, "Invalid account configuration: invalid-expiry\n\n");
    EXPECT_EQ(invalid.out, phoneUsage());
}

// An account saved and forgotten with the keyring in the sealed file of the profile.
class SavedAccount : public ::testing::Test {
protected:
    Outcome save(std::vector<std::string> words, const std::string& password = "s3cret-word") {
        words.push_back("--save");
        return profile.run(listingTheDevices(words), {{"TOVALIN_SIP_PASSWORD", password}});
    }
    nlohmann::json storedAccounts() const {
        const auto document = nlohmann::json::parse(readFile(profile.settingsFile()));
        return document["sections"]["tovalin"]["accounts"];
    }

    Profile profile;
};

TEST_F(SavedAccount, SaveWritesTheAccountAndThePasswordAndTheStoredAccountIsUsedWhole) {
    const Outcome noPassword = profile.run({"--user", "alice", "--domain", "example.org", "--save"});
    EXPECT_EQ(noPassword.code, 1) << noPassword;
    EXPECT_EQ(noPassword.err, "--save needs the password in TOVALIN_SIP_PASSWORD\n");
    EXPECT_EQ(save({"--user", "alice", "--domain", "example.org"}, "").code, 1);
    EXPECT_FALSE(fs::exists(profile.settingsFile()));

    const Outcome saved = save({"--account", "work", "--user", "alice", "--domain", "example.org", "--registrar",
                                "127.0.0.1", "--port", "007", "--transport", "tcp"});
    EXPECT_EQ(saved.code, 0) << saved;
    // No session bus here: the password goes into the sealed file, and the line says so.
    const std::string savedLine = "saved account work to \"" + profile.settingsFile().string() +
                                  "\", password in the sealed file \"" +
                                  profile.sealedCredentials().string() + "\"\n";
    EXPECT_TRUE(saved.out.starts_with(savedLine)) << saved;
    // Then the sound devices, without the SIP stack.
    EXPECT_TRUE(std::regex_search(saved.out.substr(std::min(savedLine.size(), saved.out.size())),
                                  std::regex("^[0-9]+ sound device\\(s\\), ")))
        << saved;
    EXPECT_EQ(saved.out.find("SIP stack"), std::string::npos) << saved;
    EXPECT_EQ(saved.err, "");
    nlohmann::json accounts = storedAccounts();
    ASSERT_EQ(accounts.size(), 1u) << accounts;
    EXPECT_EQ(accounts[0]["id"], "work");
    EXPECT_EQ(accounts[0]["username"], "alice");
    EXPECT_EQ(accounts[0]["port"], 7);
    const std::string uuid = accounts[0]["uuid"];
    EXPECT_FALSE(uuid.empty());
    // The password is kept sealed, never in the clear.
    ASSERT_TRUE(fs::exists(profile.sealedCredentials()));
    EXPECT_EQ(readFile(profile.sealedCredentials()).find("s3cret-word"), std::string::npos);
    EXPECT_EQ(readFile(profile.settingsFile()).find("s3cret-word"), std::string::npos);

    // Named alone, the stored account is used as stored: the options for it are not looked at.
    const Outcome again = save({"--account", "work", "--expiry", "600"});
    EXPECT_EQ(again.code, 0) << again;
    accounts = storedAccounts();
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0]["expirySeconds"], 300) << accounts;
    EXPECT_EQ(accounts[0]["uuid"], uuid);
    EXPECT_EQ(profile.run(listingTheDevices({"--account", "work"})).code, 0);
}

TEST_F(SavedAccount, ForgetRemovesTheAccountAndPasswordAndFailsWhenTheKeyringRefuses) {
    const Outcome nothing = profile.run({"--account", "work", "--forget"});
    EXPECT_EQ(nothing.code, 0) << nothing;
    EXPECT_EQ(nothing.out, "account work: no stored configuration, keyring not-found\n");

    ASSERT_EQ(save({"--account", "work", "--user", "alice", "--domain", "example.org", "--registrar", "127.0.0.1"}).code, 0);
    const Outcome forgot = profile.run({"--account", "work", "--forget"});
    EXPECT_EQ(forgot.code, 0) << forgot;
    EXPECT_EQ(forgot.out, "account work: configuration removed, keyring ok\n");
    EXPECT_TRUE(storedAccounts().empty());

    // A sealed file that this installation cannot open refuses the erase: the password stays.
    ASSERT_EQ(save({"--account", "work", "--user", "alice", "--domain", "example.org", "--registrar", "127.0.0.1"}).code, 0);
    writeFile(profile.sealedCredentials(), "someone else's file\n");
    const Outcome refused = profile.run({"--account", "work", "--forget"});
    EXPECT_EQ(refused.code, 1) << refused;
    EXPECT_EQ(refused.out, "account work: configuration removed, keyring denied\n");
    EXPECT_TRUE(storedAccounts().empty());
}

TEST_F(SavedAccount, RedialTakesTheTargetAndTheAccountFromTheHistoryRow) {
    ASSERT_EQ(save({"--account", "work", "--user", "alice", "--domain", "example.org", "--registrar", "127.0.0.1"}).code, 0);
    std::string id;
    {
        auto store = openDatabase(profile);
        core::CallRecord call;
        call.startedAt = storage::testing::at(storage::testing::kBase);
        call.number = "200";
        call.accountAddress = "alice@example.org";
        call.dialedNumber = "0200";
        ASSERT_EQ(store->record(call), core::StoreStatus::ok);
        id = call.id;
    }
    // No "cli" account is stored; the row's line names the work account, so the run goes on.
    const Outcome redialled = profile.run(listingTheDevices({"--redial", id}));
    EXPECT_EQ(redialled.code, 0) << redialled;
    EXPECT_EQ(redialled.err, "");
    const Outcome unknown = profile.run({"--redial", "nope"});
    EXPECT_EQ(unknown.code, 1) << unknown;
    EXPECT_EQ(unknown.err, "No call nope in the history.\n");
}

TEST(PhoneStart, KeepsEverythingItWritesToTheUser) {
    Profile profile;
    ASSERT_EQ(profile.run(listingTheDevices({"--user", "alice", "--domain", "127.0.0.1", "--save"}),
                          {{"TOVALIN_SIP_PASSWORD", "pw"}})
                  .code,
              0);
    ASSERT_EQ(profile.run({"contacts", "add", "Ada", "100"}).code, 0);
    const auto mode = [](const fs::path& path) {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
        return status.st_mode & 0777;
    };
    for (const fs::path& folder : {profile.dataFolder(), profile.dataFolder().parent_path(),
                                   profile.settingsFile().parent_path(), profile.sealedCredentials().parent_path()}) {
        EXPECT_EQ(mode(folder), 0700u) << folder;
    }
    for (const fs::path& file : {profile.database(), profile.settingsFile(), profile.sealedCredentials(),
                                 profile.path() / "Logs" / "tovalin" / "tovalin.log"}) {
        if (fs::exists(file)) {
            EXPECT_EQ(mode(file) & 0077, 0u) << file;
        }
    }
    for (const auto& entry : fs::directory_iterator(profile.dataFolder())) {
        EXPECT_EQ(mode(entry.path()) & 0077, 0u) << entry.path();
    }
}

}  // namespace
}  // namespace tovalin::cli::testing
