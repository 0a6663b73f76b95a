#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_runs.h"
#include "storage_test_support.h"

namespace tovalin::cli::testing {
namespace {

using core::testing::readFile;
using core::testing::writeFile;
using storage::testing::at;
using storage::testing::kBase;

core::RecordingLeg leg(const std::string& call, const std::string& number) {
    core::RecordingLeg made;
    made.call_id = call;
    made.remote_number = number;
    return made;
}

core::RecordingStem stem(const std::string& call, const std::string& file) {
    core::RecordingStem made;
    made.call_id = call;
    made.file_path = file;
    return made;
}

// Two recordings in the profile's database, their files in the default recordings folder, and a
// folder beside the profile's data that no deletion may reach.
class RecordingsCommand : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root() / "2023/11/14/r1");
        fs::create_directories(outside());
        writeFile(root() / "2023/11/14/r1.mp3", "conversation");
        writeFile(root() / "2023/11/14/r1/call-1.mp3", "stem");
        writeFile(root() / "2023/11/14/r2.mp3", "another");
        writeFile(victim(), "keep me");

        core::Recording first;
        first.id = "r1";
        first.started_at = at(kBase + 300);
        first.duration_ms = 65'400;
        first.bytes = 12'345;
        first.remote_number = "100";
        first.remote_name = "Ada";
        first.file_path = "2023/11/14/r1.mp3";
        first.has_gaps = true;
        first.legs.push_back(leg("call-1", "100"));
        first.stems.push_back(stem("call-1", "2023/11/14/r1/call-1.mp3"));
        save(first);

        core::Recording second;
        second.id = "r2";
        second.direction = core::CallDirection::incoming;
        second.started_at = at(kBase);
        second.remote_number = "+1 (555) 0100";
        second.remote_name = "\x1b[2JEve";
        second.file_path = "2023/11/14/r2.mp3";
        second.legs.push_back(leg("call-2", "+1 (555) 0100"));
        save(second);
    }

    void save(core::Recording recording) {
        auto store = openDatabase(profile);
        ASSERT_EQ(store->save(recording), core::StoreStatus::ok) << store->lastError();
    }

    fs::path root() const { return profile.recordings(); }
    fs::path outside() const { return profile.path() / "outside"; }
    fs::path victim() const { return outside() / "victim.mp3"; }

    static constexpr const char* firstRow =
        "r1\t2023-11-14 22:18\toutgoing\t65s\t12345B\t100\tAda\t2023/11/14/r1.mp3\tgaps\t1 stems\n";
    static constexpr const char* secondRow =
        "r2\t2023-11-14 22:13\tincoming\t0s\t0B\t+1 (555) 0100\t\\x1b[2JEve\t2023/11/14/r2.mp3\n";

    Profile profile;
};

TEST_F(RecordingsCommand, ListsTheRecordingsNewestFirstAndFiltersThem) {
    struct Row {
        std::vector<std::string> words;
        std::string out;
    };
    const std::vector<Row> rows = {
        {{"recordings"}, std::string(firstRow) + secondRow + "2 recordings\n"},
        {{"recordings", "list", "--deleted"}, std::string(firstRow) + secondRow + "2 recordings\n"},
        {{"recordings", "--number", "+1 555 0100"}, std::string(secondRow) + "1 recording\n"},
        {{"recordings", "--call", "call-1"}, std::string(firstRow) + "1 recording\n"},
        {{"recordings", "list", "--limit", "1"}, std::string(firstRow) + "1 recording\n"},
        {{"recordings", "--call", "call-9"}, "0 recordings\n"},
    };
    for (const Row& row : rows) {
        const Outcome listed = profile.run(row.words);
        EXPECT_EQ(listed.code, 0) << listed;
        EXPECT_EQ(listed.out, row.out) << row.words.back();
    }
    struct Refusal {
        std::vector<std::string> words;
        std::string word;
    };
    const std::vector<Refusal> refusals = {
        {{"recordings", "--limit", "0"}, "limit-wants-a-number"},
        {{"recordings", "--call"}, "unknown-option"},
        {{"recordings", "loud"}, "unknown-option"},
        {{"recordings", "forget"}, "forget-wants-one-identifier"},
        {{"recordings", "log", "r1", "r2"}, "too-many-arguments"},
        {{"recordings", "log", ""}, "log-wants-one-identifier"},
        {{"recordings", "pin"}, "wants-one-identifier"},
        {{"recordings", "unpin", "r1", "r2"}, "wants-one-identifier"},
        {{"recordings", "sweep", "now"}, "too-many-arguments"},
    };
    for (const Refusal& refusal : refusals) {
        const Outcome refused = profile.run(refusal.words);
        EXPECT_EQ(refused.code, 1) << refused;
        EXPECT_EQ(refused.err, "tovalin-cli: " + refusal.word + "\n\n" + storeUsage()) << refusal.words.back();
    }
}

// A caller writes its own From: one of another domain than the line the settings hold is listed with
// its host, one of the line's own domain as ever.
TEST_F(RecordingsCommand, ACallerOfAnotherDomainThanTheLineIsListedWithItsHost) {
    fs::create_directories(profile.settingsFile().parent_path());
    writeFile(profile.settingsFile(),
              R"({"schemaVersion": 2, "sections": {"tovalin": {"schemaVersion": 2, "accounts": )"
              R"([{"id": "desk", "username": "alice", "domain": "switch.test"}]}}})");
    for (const auto& [id, uri] :
         {std::pair<std::string, std::string>{"r3", "sip:bob@evil.example"}, {"r4", "sip:bob@Switch.Test"}}) {
        core::Recording recording;
        recording.id = id;
        recording.account_id = "desk";
        recording.direction = core::CallDirection::incoming;
        recording.started_at = at(kBase + 600);
        recording.remote_uri = uri;
        recording.remote_number = "bob";
        save(recording);
    }
    const Outcome listed = profile.run({"recordings", "--limit", "2"});
    EXPECT_EQ(listed.code, 0) << listed;
    EXPECT_NE(listed.out.find("r3\t2023-11-14 22:23\tincoming\t0s\t0B\tbob@evil.example\t\t"),
              std::string::npos)
        << listed;
    EXPECT_NE(listed.out.find("r4\t2023-11-14 22:23\tincoming\t0s\t0B\tbob\t\t"), std::string::npos)
        << listed;
}

TEST_F(RecordingsCommand, ForgetDeletesTheAudioAndItsStemsAndLeavesTheRowSayingSo) {
    const Outcome forgot = profile.run({"recordings", "forget", "r1"});
    EXPECT_EQ(forgot.code, 0) << forgot;
    EXPECT_EQ(forgot.out, "forgot r1, 2 files deleted\n");
    EXPECT_EQ(forgot.err, "");
    EXPECT_FALSE(fs::exists(root() / "2023/11/14/r1.mp3"));
    EXPECT_FALSE(fs::exists(root() / "2023/11/14/r1/call-1.mp3"));
    EXPECT_TRUE(fs::exists(root() / "2023/11/14/r2.mp3"));

    EXPECT_EQ(profile.run({"recordings"}).out, std::string(secondRow) + "1 recording\n");
    EXPECT_EQ(profile.run({"recordings", "--deleted"}).out,
              "r1\t2023-11-14 22:18\toutgoing\t0s\t0B\t\t\t(deleted)\n" + std::string(secondRow) + "2 recordings\n");
    EXPECT_EQ(profile.run({"recordings", "forget", "r1"}).out, "forgot r1, 0 files deleted\n");

    const Outcome log = profile.run({"recordings", "log", "r1"});
    EXPECT_EQ(log.code, 0) << log;
    EXPECT_TRUE(log.out.ends_with("\tdeleted\tr1\t2023/11/14/r1.mp3\n1 entry\n")) << log;
    EXPECT_TRUE(profile.run({"recordings", "log"}).out.ends_with("\n1 entry\n"));
    EXPECT_EQ(profile.run({"recordings", "log", "r2"}).out, "0 entries\n");

    const Outcome unknown = profile.run({"recordings", "forget", "r9"});
    EXPECT_EQ(unknown.code, 1) << unknown;
    EXPECT_EQ(unknown.err, "tovalin-cli: no recording r9\n");
}

TEST_F(RecordingsCommand, ForgetNeverDeletesOutsideTheRecordingsFolderAndSaysWhatItLeft) {
    fs::create_directory_symlink(outside(), root() / "away");
    fs::create_symlink(victim(), root() / "link.mp3");
    fs::create_directories(root() / "2023/11/14/folder");
    writeFile(root() / "2023/11/14/folder/inside.mp3", "in a folder");
    struct Row {
        std::string id;
        std::string file;
        std::string complaint;  // what standard error says after the path
    };
    const std::string leftAlone = ": not inside the recordings folder " + root().string() + ", so it was left alone\n";
    const std::vector<Row> rows = {
        {"absolute", victim().string(), victim().string() + leftAlone},
        {"climbing", "../../../outside/victim.mp3", (root() / "../../../outside/victim.mp3").string() + leftAlone},
        {"through-a-link", "away/victim.mp3", (root() / "away/victim.mp3").string() + leftAlone},
        {"a-link-out", "link.mp3", (root() / "link.mp3").string() + leftAlone},
        {"escaping", "../\x1b]0;x\x07.mp3", (root() / "..").string() + "/\\x1b]0;x\\x07.mp3" + leftAlone},
        {"a-folder", "2023/11/14/folder", (root() / "2023/11/14/folder").string() + ": Is a directory\n"},
    };
    for (const Row& row : rows) {
        core::Recording recording;
        recording.id = row.id;
        recording.file_path = row.file;
        save(recording);
        const Outcome forgot = profile.run({"recordings", "forget", row.id});
        EXPECT_EQ(forgot.code, 2) << forgot;
        EXPECT_EQ(forgot.out, "forgot " + row.id + ", 0 files deleted\n");
        EXPECT_EQ(forgot.err, "tovalin-cli: " + row.complaint) << row.id;
    }
    EXPECT_EQ(readFile(victim()), "keep me");
    EXPECT_TRUE(fs::is_symlink(root() / "link.mp3"));
    EXPECT_EQ(readFile(root() / "2023/11/14/folder/inside.mp3"), "in a folder");

    // A file already gone is neither counted nor a failure.
    core::Recording gone;
    gone.id = "gone";
    gone.file_path = "2023/11/14/gone.mp3";
    save(gone);
    const Outcome forgot = profile.run({"recordings", "forget", "gone"});
    EXPECT_EQ(forgot.code, 0) << forgot;
    EXPECT_EQ(forgot.out, "forgot gone, 0 files deleted\n");
    EXPECT_EQ(forgot.err, "");
}

TEST_F(RecordingsCommand, PinsAndUnpins) {
    storage::testing::RawDatabase raw(profile.database());
    const Outcome pinned = profile.run({"recordings", "pin", "r2"});
    EXPECT_EQ(pinned.code, 0) << pinned;
    EXPECT_EQ(pinned.out, "pinned r2\n");
    EXPECT_EQ(raw.number("SELECT pinned FROM recordings WHERE id = 'r2';"), 1);
    EXPECT_EQ(profile.run({"recordings", "unpin", "r2"}).out, "unpinned r2\n");
    EXPECT_EQ(raw.number("SELECT pinned FROM recordings WHERE id = 'r2';"), 0);
    const Outcome unknown = profile.run({"recordings", "pin", "r9"});
    EXPECT_EQ(unknown.code, 1) << unknown;
    EXPECT_EQ(unknown.err, "tovalin-cli: no recording r9\n");
}

TEST_F(RecordingsCommand, SweepTakesWhatTheRetentionRulesOfTheSettingsTakeAndNothingOutsideTheFolder) {
    // Without rules in the settings nothing is due.
    const Outcome idle = profile.run({"recordings", "sweep"});
    EXPECT_EQ(idle.code, 0) << idle;
    EXPECT_EQ(idle.out, "took 0 recordings, dropped stems from 0, deleted 0 files\n0 MB before, 0 MB after\n");
    EXPECT_TRUE(fs::exists(root() / "2023/11/14/r1.mp3"));

    // Kept for 30 days: both recordings are long past that, but the second is pinned; a third row
    // names a file outside the folder.
    ASSERT_EQ(profile.run({"recordings", "pin", "r2"}).code, 0);
    core::Recording stray;
    stray.id = "r3";
    stray.started_at = at(kBase - 600);
    stray.file_path = "../../outside/victim.mp3";
    save(stray);
    fs::create_directories(profile.settingsFile().parent_path());
    writeFile(profile.settingsFile(),
              R"({"schemaVersion": 2, "sections": {"recording": {"schemaVersion": 2, "settings": {"recording": )"
              R"({"maxAgeDays": 30}}}}})");
    const Outcome swept = profile.run({"recordings", "sweep"});
    EXPECT_EQ(swept.code, 0) << swept;
    EXPECT_EQ(swept.out.substr(0, swept.out.find('\n')), "took 2 recordings, dropped stems from 0, deleted 2 files")
        << swept;
    EXPECT_FALSE(fs::exists(root() / "2023/11/14/r1.mp3"));
    EXPECT_FALSE(fs::exists(root() / "2023/11/14/r1/call-1.mp3"));
    EXPECT_EQ(readFile(root() / "2023/11/14/r2.mp3"), "another");
    EXPECT_EQ(readFile(victim()), "keep me");
    // The rows stay as the record of what was taken.
    const Outcome listed = profile.run({"recordings", "--deleted"});
    EXPECT_NE(listed.out.find("r1\t"), std::string::npos) << listed;
    EXPECT_NE(listed.out.find("r3\t"), std::string::npos) << listed;
}

TEST_F(RecordingsCommand, FindsTheFilesInTheLibraryFolderTheSettingsName) {
    const fs::path library = profile.path() / "library";
    fs::create_directories(library / "2023/11/14");
    writeFile(library / "2023/11/14/r2.mp3", "in the library");
    fs::create_directories(profile.settingsFile().parent_path());
    writeFile(profile.settingsFile(),
              R"({"schemaVersion": 2, "sections": {"recording": {"schemaVersion": 2, "settings": {"recording": {"library": ")" +
                  library.string() + R"("}}}}})");
    const Outcome forgot = profile.run({"recordings", "forget", "r2"});
    EXPECT_EQ(forgot.code, 0) << forgot;
    EXPECT_EQ(forgot.out, "forgot r2, 1 file deleted\n");
    EXPECT_FALSE(fs::exists(library / "2023/11/14/r2.mp3"));
    EXPECT_EQ(readFile(root() / "2023/11/14/r2.mp3"), "another");
}

}  // namespace
}  // namespace tovalin::cli::testing
