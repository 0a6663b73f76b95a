#include "tovalin/core/recording/recording_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/captured_log.h"
#include "support/local_time.h"
#include "support/temporary_folder.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/recording/recording_controller.h"
#include "tovalin/core/recording/recordings_root.h"

namespace tovalin::core {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::int64_t kKiB = 1024;

TEST(RecordingFileNames, AreDatedAndWrittenPlainly) {
    struct Row {
        std::string id;
        std::string stem;
        std::string path;
    };
    const std::vector<Row> rows = {
        {"a/b c", "call 1", "2024/03/05/a-b-c/call-1.mp3"},
        {"", "", "2024/03/05/unnamed.mp3"},
        {"\xc3\xa9", "", "2024/03/05/--.mp3"},
        {"3f2a-Z_9", "", "2024/03/05/3f2a-Z_9.mp3"},
        {"..", "../x", "2024/03/05/--/---x.mp3"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(RecordingController::relativePath(row.id, testing::localWallTime(2024, 3, 5), row.stem), row.path) << row.id;
    }
    EXPECT_EQ(plainly(""), "unnamed");
    EXPECT_EQ(plainly("\xc3\xa9"), "--");
}

TEST(RecordingsRoot, IsTheLibraryFolderOfTheSettingsOrTheDefaultFolder) {
    RecordingSettings settings;
    EXPECT_EQ(recordingsRoot(settings), recordingsDirectory());
    settings.library = "/srv/calls";
    EXPECT_EQ(recordingsRoot(settings), fs::path("/srv/calls"));
    settings.maxAgeDays = 30;
    settings.maxSizeMegabytes = 2000;
    settings.dropStemsAfterDays = 7;
    settings.freeSpaceFloorMegabytes = 800;
    EXPECT_EQ(retentionPolicyOf(settings), (RetentionPolicy{30, 2000, 7, 800}));
}

// A row for the retention rules: started so long before now, with its size and stems.
Recording aged(const std::string& id, WallTime started, std::int64_t bytes, bool pinned = false,
               std::vector<RecordingStem> stems = {}) {
    Recording row;
    row.id = id;
    row.started_at = started;
    row.bytes = bytes;
    row.pinned = pinned;
    row.file_path = id + ".mp3";
    row.stems = std::move(stems);
    return row;
}

RecordingStem stemOf(std::int64_t bytes, bool dropped = false) {
    RecordingStem stem;
    stem.file_path = "stem.mp3";
    stem.bytes = bytes;
    stem.dropped_at = dropped ? WallTime{1s} : WallTime{};
    return stem;
}

TEST(RetentionRules, DecideWhatLosesItsAudioAndWhatOnlyItsStems) {
    const WallTime now = testing::localWallTime(2024, 6, 1);
    const auto daysAgo = [&](int days) { return now - std::chrono::hours(24 * days); };
    struct Case {
        std::string name;
        std::vector<Recording> rows;
        RetentionPolicy policy;
        RetentionVerdict verdict;
    };
    Recording deleted = aged("gone", daysAgo(400), 900);
    deleted.deleted_at = now;
    Recording fileless = aged("fileless", daysAgo(400), 900);
    fileless.file_path.clear();
    const std::vector<Case> cases = {
        {"age: exactly the limit stays, a microsecond more goes, pinned stays",
         {aged("edge", daysAgo(30), 10), aged("over", daysAgo(30) - 1us, 20), aged("pinned", daysAgo(90), 30, true)},
         {30, 0, 0, 500},
         {{"over"}, {}, 60, 40, false}},
        {"size: the oldest go until the rest fits",
         {aged("C", daysAgo(1), 600 * kKiB), aged("A", daysAgo(3), 600 * kKiB), aged("B", daysAgo(2), 600 * kKiB)},
         {0, 1, 0, 500},
         {{"A", "B"}, {}, 1800 * kKiB, 600 * kKiB, false}},
        {"size: nothing but pinned rows is over the limit",
         {aged("A", daysAgo(3), 600 * kKiB, true), aged("B", daysAgo(2), 600 * kKiB, true),
          aged("C", daysAgo(1), 600 * kKiB, true)},
         {0, 1, 0, 500},
         {{}, {}, 1800 * kKiB, 1800 * kKiB, true}},
        {"stems: only live stems count, and a row without live stems is left",
         {aged("two", daysAgo(10), 100, false, {stemOf(40), stemOf(50, true)}),
          aged("none", daysAgo(10), 100, false, {stemOf(50, true)}), aged("young", daysAgo(1), 100, false, {stemOf(40)})},
         {0, 0, 7, 500},
         {{}, {"two"}, 380, 340, false}},
        {"a row due for its stems and taken by size is listed once, among the audio",
         {aged("old", daysAgo(10), 600 * kKiB, false, {stemOf(300 * kKiB)}), aged("new", daysAgo(1), 600 * kKiB)},
         {0, 1, 7, 500},
         {{"old"}, {}, 1500 * kKiB, 600 * kKiB, false}},
        {"deleted rows and rows without a file are no candidates",
         {deleted, fileless, aged("kept", daysAgo(400), 5)},
         {0, 0, 0, 500},
         {{}, {}, 5, 5, false}},
        {"every rule off takes nothing",
         {aged("old", daysAgo(4000), 5, false, {stemOf(7)})},
         {0, 0, 0, 0},
         {{}, {}, 12, 12, false}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(sweepRecordings(each.rows, each.policy, now), each.verdict) << each.name;
    }
}

class LibraryFilesTest : public ::testing::Test {
protected:
    LibraryFilesTest() : root(folder.path() / "recordings"), library(nullptr, root) {
        fs::create_directories(root / "2024/03/05");
        fs::create_directories(folder.path() / "music");
        testing::writeFile(root / "2024/03/05/a.mp3", "a");
        testing::writeFile(folder.path() / "music" / "song.mp3", "song");
        fs::create_directory_symlink(folder.path() / "music", root / "2024/03/05/music-link");
        fs::create_symlink(folder.path() / "music" / "song.mp3", root / "2024/03/05/song-link.mp3");
    }

    testing::TemporaryFolder folder;
    fs::path root;
    RecordingLibrary library;
};

TEST_F(LibraryFilesTest, DeletesOnlyInsideTheRecordingsFolder) {
    testing::CapturedLog log;
    const fs::path song = folder.path() / "music" / "song.mp3";
    const std::vector<std::string> hostile = {
        song.string(),
        "../music/song.mp3",
        "2024/../../music/song.mp3",
        "2024/03/05/music-link/song.mp3",
        (root / "2024/03/05/music-link/song.mp3").string(),
        ".",
        "2024/03/05/..",
        "2024",
    };
    for (const std::string& name : hostile) {
        EXPECT_FALSE(library.unlink(name)) << name;
        EXPECT_TRUE(fs::exists(song)) << name;
    }
    EXPECT_TRUE(fs::is_directory(root / "2024"));
    // A link inside the folder that leads out of it is not followed, nor removed.
    EXPECT_FALSE(library.unlink("2024/03/05/song-link.mp3"));
    EXPECT_TRUE(fs::exists(song));
    EXPECT_TRUE(fs::is_symlink(root / "2024/03/05/song-link.mp3"));
    EXPECT_GE(log.messages("recording").size(), hostile.size());

    EXPECT_FALSE(library.unlink(""));
    EXPECT_FALSE(library.unlink("2024/03/05/missing.mp3"));
    EXPECT_TRUE(library.unlink("2024/03/05/a.mp3"));
    EXPECT_FALSE(fs::exists(root / "2024/03/05/a.mp3"));
}

TEST_F(LibraryFilesTest, TheFileInsideTheRootKeepsItsOwnName) {
    struct Row {
        std::string name;
        std::optional<fs::path> inside;
    };
    const std::vector<Row> rows = {
        {"2024/03/05/a.mp3", root / "2024/03/05/a.mp3"},
        {(root / "2024/03/05/a.mp3").string(), root / "2024/03/05/a.mp3"},
        {"2024/03/05/not-yet.mp3", root / "2024/03/05/not-yet.mp3"},
        {"2024/03/05/../05/a.mp3", root / "2024/03/05/a.mp3"},
        {"../recordings-other/a.mp3", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"2024/03/05/music-link/song.mp3", std::nullopt},
        {"", std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(fileInsideRoot(root, row.name), row.inside) << row.name;
    }
}

TEST(RecordingLibraryWithoutAStore, AnswersUnavailableAndHasNoRoomWhereNoSpaceCanBeRead) {
    RecordingLibrary library(nullptr, "/nowhere/recordings");
    EXPECT_EQ(library.finish().status, StoreStatus::unavailable);
    EXPECT_EQ(library.recover().status, StoreStatus::unavailable);
    EXPECT_EQ(library.sweep(WallTime{}).status, StoreStatus::unavailable);
    EXPECT_EQ(library.remove("x"), StoreStatus::unavailable);
    EXPECT_EQ(library.bring("/etc/hostname", WallTime{}).result, BringOutcome::Result::unavailable);
    EXPECT_EQ(library.fileFor(Recording{}), fs::path());
    // A missing folder is measured on the nearest folder that exists.
    EXPECT_GT(library.freeBytes(), 0U);

    RecordingLibrary unmeasurable(nullptr, "");
    unmeasurable.policy.freeSpaceFloorMegabytes = 0;
    EXPECT_EQ(unmeasurable.freeBytes(), 0U);
    EXPECT_FALSE(unmeasurable.hasRoom());
    library.policy.freeSpaceFloorMegabytes = 0;
    EXPECT_TRUE(library.hasRoom());
    library.policy.freeSpaceFloorMegabytes = std::numeric_limits<std::int32_t>::max();
    EXPECT_FALSE(library.hasRoom());
}

}  // namespace
}  // namespace tovalin::core
