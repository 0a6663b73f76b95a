// The recordings library over the real SQLite store in a temporary folder, with real MP3 and WAV
// files: retention, recovery of a run that died, imports, deletion, and rows that name files
// outside the recordings folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "mp3_reading.h"
#include "recording_store.h"
#include "sound_file_hooks.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/recording/recording_controller.h"
#include "tovalin/core/recording/recording_library.h"
#include "tovalin/media/wav_files.h"
#include "tovalin/media/waveform.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::media {
namespace {

namespace fs = std::filesystem;
using core::Recording;
using core::RecordingLibrary;
using core::StoreStatus;
using core::WallTime;

WallTime wallNow() {
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

WallTime daysBefore(WallTime now, int days) {
    return now - std::chrono::hours(24 * days);
}

// The real store, telling the most rows one answer of it handed over: what a reader held at once.
class WatchedStore : public core::IRecordingStore {
public:
    explicit WatchedStore(core::IRecordingStore& store) : store_(store) {}

    StoreStatus save(Recording& recording) override { return store_.save(recording); }
    StoreStatus recordings(const core::RecordingQuery& query, std::vector<Recording>& out) override {
        const StoreStatus status = store_.recordings(query, out);
        mostAtOnce = std::max(mostAtOnce, out.size());
        return status;
    }
    StoreStatus recording(const std::string& id, Recording& out) override {
        return store_.recording(id, out);
    }
    StoreStatus removeRecording(const std::string& id, std::vector<std::string>& files) override {
        return store_.removeRecording(id, files);
    }
    StoreStatus dropAudio(const std::string& id, std::vector<std::string>& files) override {
        return store_.dropAudio(id, files);
    }
    StoreStatus dropStems(const std::string& id, std::vector<std::string>& files) override {
        return store_.dropStems(id, files);
    }
    StoreStatus noteAccess(const std::string& id, core::RecordingAccess what,
                           const std::string& detail) override {
        return store_.noteAccess(id, what, detail);
    }
    StoreStatus accessLog(const std::string& id, std::vector<core::AccessEntry>& out) override {
        return store_.accessLog(id, out);
    }

    std::size_t mostAtOnce = 0;

private:
    core::IRecordingStore& store_;
};

class LibraryStoreTest : public ::testing::Test {
protected:
    LibraryStoreTest() : root(folder.path() / "recordings"), library(&store, root) {
        library.facts = inspectSoundFile;
        library.convert = convertToMp3;
    }

    void SetUp() override {
        ASSERT_EQ(testing::openRecordingStore(sqlite, folder.path() / "tovalin.db"), StoreStatus::ok) << sqlite.lastError();
        fs::create_directories(root);
    }

    // Bytes of its own at the path under the root.
    void fileOf(const std::string& relative, std::size_t size) {
        fs::create_directories((root / relative).parent_path());
        core::testing::writeFile(root / relative, std::string(size, 'x'));
    }

    // A finished recording row whose conversation file and stems exist on the disk.
    Recording stored(const std::string& name, WallTime started, std::size_t size, std::vector<std::string> stems = {},
                     bool pinned = false) {
        Recording row;
        row.started_at = started;
        row.pinned = pinned;
        row.remote_name = name;
        row.id = core::makeUuid();
        row.file_path = core::RecordingController::relativePath(row.id, started, "");
        row.bytes = static_cast<std::int64_t>(size);
        fileOf(row.file_path, size);
        fileOf(row.file_path + ".peaks", 8);
        for (const std::string& call : stems) {
            core::RecordingStem stem;
            stem.call_id = call;
            stem.file_path = core::RecordingController::relativePath(row.id, started, call);
            stem.bytes = 100;
            fileOf(stem.file_path, 100);
            row.stems.push_back(stem);
        }
        EXPECT_EQ(store.save(row), StoreStatus::ok);
        return row;
    }

    Recording read(const std::string& id) {
        Recording row;
        EXPECT_EQ(store.recording(id, row), StoreStatus::ok);
        return row;
    }

    std::vector<core::AccessEntry> accessOf(const std::string& id) {
        std::vector<core::AccessEntry> entries;
        EXPECT_EQ(store.accessLog(id, entries), StoreStatus::ok);
        return entries;
    }

    // Every file under the root, relative to it.
    std::set<std::string> filesOnDisk() {
        std::set<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_directory()) {
                found.insert(entry.path().lexically_relative(root).generic_string());
            }
        }
        return found;
    }

    core::testing::TemporaryFolder folder;
    storage::SqliteStore sqlite;
    core::IRecordingStore& store = sqlite;
    fs::path root;
    RecordingLibrary library;
};

TEST_F(LibraryStoreTest, RetentionTakesAudioByAgeAndSizeAndStemsByAgeAboveTheFreeSpaceFloor) {
    const WallTime now = wallNow();
    struct Case {
        std::string name;
        core::RetentionPolicy policy;
        std::vector<std::string> audioTaken;
        std::vector<std::string> stemsTaken;
        bool overTheLimit;
    };
    // Oldest first: ancient (pinned), old (with stems), middling (with stems), fresh.
    const std::vector<Case> cases = {
        {"age", {30, 0, 0, 500}, {"old"}, {}, false},
        {"stems age", {0, 0, 7, 500}, {}, {"old", "middling"}, false},
        {"age and stems age", {30, 0, 7, 500}, {"old"}, {"middling"}, false},
        {"size", {0, 1, 0, 500}, {"old", "middling"}, {}, false},
        {"nothing", {0, 0, 0, 500}, {}, {}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        fs::remove_all(root);
        fs::create_directories(root);
        std::vector<Recording> all;
        ASSERT_EQ(store.recordings({}, all), StoreStatus::ok);
        for (const Recording& row : all) {
            std::vector<std::string> ignored;
            store.removeRecording(row.id, ignored);
        }
        std::map<std::string, Recording> rows;
        rows["ancient"] = stored("ancient", daysBefore(now, 400), 900 * 1024, {}, true);
        rows["old"] = stored("old", daysBefore(now, 40), 600 * 1024, {"c1", "c2"});
        rows["middling"] = stored("middling", daysBefore(now, 10), 300 * 1024, {"c1"});
        rows["fresh"] = stored("fresh", daysBefore(now, 1), 100 * 1024);
        Recording running = stored("running", daysBefore(now, 500), 100, {"c1"});
        running.unfinished = true;
        ASSERT_EQ(store.save(running), StoreStatus::ok);

        library.policy = each.policy;
        const core::LibraryReport report = library.sweep(now);
        EXPECT_EQ(report.status, StoreStatus::ok);
        EXPECT_EQ(report.expired, each.audioTaken.size());
        EXPECT_EQ(report.stemSetsDropped, each.stemsTaken.size());
        EXPECT_EQ(report.overTheLimit, each.overTheLimit);
        EXPECT_EQ(report.bytesBefore, (900 + 600 + 300 + 100) * 1024 + 300U);
        EXPECT_EQ(report.filesKept, 0U);

        std::uint64_t deleted = 0;
        for (const auto& [name, row] : rows) {
            const bool audioGone = std::count(each.audioTaken.begin(), each.audioTaken.end(), name) != 0;
            const bool stemsGone = audioGone || std::count(each.stemsTaken.begin(), each.stemsTaken.end(), name) != 0;
            const Recording after = read(row.id);
            EXPECT_EQ(after.file_path.empty(), audioGone) << name;
            EXPECT_EQ(fs::exists(root / row.file_path), !audioGone) << name;
            EXPECT_EQ(fs::exists(root / (row.file_path + ".peaks")), !audioGone) << name;
            for (const core::RecordingStem& stem : after.stems) {
                EXPECT_EQ(stem.dropped_at != WallTime{}, stemsGone) << name;
                EXPECT_EQ(fs::exists(root / stem.file_path), !stemsGone) << name;
            }
            if (!row.stems.empty()) {
                EXPECT_EQ(fs::exists((root / row.file_path).parent_path() / row.id), !stemsGone) << name;
            }
            deleted += (audioGone ? 1 : 0) + (stemsGone ? row.stems.size() : 0);
            const auto entries = accessOf(row.id);
            const bool expired = std::any_of(entries.begin(), entries.end(), [](const core::AccessEntry& entry) {
                return entry.what == core::RecordingAccess::expired;
            });
            EXPECT_EQ(expired, stemsGone) << name;
        }
        EXPECT_EQ(report.filesDeleted, deleted);
        // What is being recorded stays whatever its age.
        EXPECT_TRUE(fs::exists(root / running.file_path));
        EXPECT_TRUE(fs::exists(root / running.stems[0].file_path));
    }
}

TEST_F(LibraryStoreTest, StemsInUseWaitForALaterSweepAndTheFloorKeepsNewRecordingsOut) {
    const WallTime now = wallNow();
    const Recording row = stored("old", daysBefore(now, 10), 1000, {"c1"});
    library.policy = {0, 0, 7, 500};
    library.busy = [&](const std::string& id) { return id == row.id; };
    const core::LibraryReport busy = library.sweep(now);
    EXPECT_EQ(busy.stemSetsKeptBusy, 1U);
    EXPECT_EQ(busy.stemSetsDropped, 0U);
    EXPECT_TRUE(fs::exists(root / row.stems[0].file_path));
    library.busy = nullptr;
    EXPECT_EQ(library.sweep(now).stemSetsDropped, 1U);
    EXPECT_FALSE(fs::exists(root / row.stems[0].file_path));

    library.policy.freeSpaceFloorMegabytes = 0;
    EXPECT_TRUE(library.hasRoom());
    // No disk has this much room: nothing is imported, and the file is not even looked at.
    library.policy.freeSpaceFloorMegabytes = std::numeric_limits<std::int32_t>::max();
    EXPECT_FALSE(library.hasRoom());
    int looked = 0;
    library.facts = [&](const fs::path& path) {
        ++looked;
        return inspectSoundFile(path);
    };
    testing::writeWav(folder.path() / "call.wav", testing::sine(440.0, 8000, 8000), 8000, 1);
    EXPECT_EQ(library.bring(folder.path() / "call.wav", now).result, core::BringOutcome::Result::noRoom);
    EXPECT_EQ(looked, 0);
}

TEST_F(LibraryStoreTest, RowsNamingFilesOutsideTheFolderNeverDeleteThem) {
    core::testing::CapturedLog log;
    const WallTime now = wallNow();
    const fs::path outside = folder.path() / "music";
    fs::create_directories(outside);
    core::testing::writeFile(outside / "absolute.mp3", "a");
    core::testing::writeFile(outside / "escape.mp3", "b");
    core::testing::writeFile(outside / "linked.mp3", "c");
    core::testing::writeFile(outside / "stem.mp3", "d");
    fs::create_directories(root / "2024/01/01");
    fs::create_directory_symlink(outside, root / "2024/01/01/music");

    std::vector<std::string> ids;
    for (const std::string& name : {(outside / "absolute.mp3").string(), std::string("../music/escape.mp3"),
                                    std::string("2024/01/01/music/linked.mp3")}) {
        Recording row;
        row.started_at = daysBefore(now, 100);
        row.file_path = name;
        row.bytes = 1;
        core::RecordingStem stem;
        stem.call_id = "c1";
        stem.file_path = "2024/01/01/../../../music/stem.mp3";
        row.stems.push_back(stem);
        ASSERT_EQ(store.save(row), StoreStatus::ok);
        ids.push_back(row.id);
    }
    library.policy = {30, 0, 0, 500};
    const core::LibraryReport report = library.sweep(now);
    EXPECT_EQ(report.expired, 3U);
    EXPECT_EQ(report.filesDeleted, 0U);
    EXPECT_EQ(report.filesKept, 6U);
    EXPECT_TRUE(fs::exists(outside / "absolute.mp3"));
    EXPECT_TRUE(fs::exists(outside / "escape.mp3"));
    EXPECT_TRUE(fs::exists(outside / "linked.mp3"));
    EXPECT_TRUE(fs::exists(outside / "stem.mp3"));
    const auto warnings = log.messages("recording");
    EXPECT_GE(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& line) { return line.find("outside the recordings folder") != std::string::npos; }),
              6);

    // Deleting such a row keeps the file too.
    Recording row;
    row.file_path = (outside / "absolute.mp3").string();
    ASSERT_EQ(store.save(row), StoreStatus::ok);
    EXPECT_EQ(library.remove(row.id), StoreStatus::ok);
    EXPECT_TRUE(fs::exists(outside / "absolute.mp3"));
    EXPECT_NE(read(row.id).deleted_at, WallTime{});
}

TEST_F(LibraryStoreTest, RemovingARecordingTakesItsFilesWaveformAndStemsFolder) {
    const Recording row = stored("Alice", wallNow(), 2000, {"c1", "c2"});
    const fs::path day = (root / row.file_path).parent_path();
    fileOf(core::RecordingController::relativePath("someone-else", row.started_at, ""), 10);
    EXPECT_EQ(library.remove(row.id), StoreStatus::ok);
    EXPECT_FALSE(fs::exists(root / row.file_path));
    EXPECT_FALSE(fs::exists(root / (row.file_path + ".peaks")));
    EXPECT_FALSE(fs::exists(day / row.id));
    EXPECT_TRUE(fs::exists(day / "someone-else.mp3"));
    const Recording gone = read(row.id);
    EXPECT_NE(gone.deleted_at, WallTime{});
    EXPECT_EQ(gone.remote_name, "");
    // Again: nothing more to do, and success.
    EXPECT_EQ(library.remove(row.id), StoreStatus::ok);
    EXPECT_TRUE(fs::exists(day / "someone-else.mp3"));
}

TEST_F(LibraryStoreTest, ARunThatDiedIsClosedWithItsPartialFilesAndItsStemsAdoptedOrDeleted) {
    core::testing::CapturedLog log;
    const WallTime started = wallNow() - std::chrono::minutes(5);

    // Rows as a recording's start writes them.
    const auto leftOpen = [&](const std::string& name) {
        Recording row;
        row.id = core::makeUuid();
        row.started_at = started;
        row.file_path = core::RecordingController::relativePath(row.id, started, "");
        row.unfinished = true;
        row.remote_name = name;
        EXPECT_EQ(store.save(row), StoreStatus::ok);
        return row;
    };
    // Left open with its audio under partial names, one stem with sound and one without any.
    const Recording open = leftOpen("Bob");
    const fs::path conversation = root / open.file_path;
    ASSERT_EQ(testing::writeToneMp3(conversation, 2.0, 2, false), core::EncoderStatus::ok);
    ASSERT_TRUE(fs::exists(Mp3Encoder::partialPathOf(conversation)));
    ASSERT_FALSE(fs::exists(conversation));
    const std::string stem = core::RecordingController::relativePath(open.id, started, "call-1");
    const std::string silentStem = core::RecordingController::relativePath(open.id, started, "call-2");
    ASSERT_EQ(testing::writeToneMp3(root / stem, 2.0, 1, false), core::EncoderStatus::ok);
    ASSERT_EQ(testing::writeToneMp3(root / silentStem, 0.0, 1, false), core::EncoderStatus::ok);

    // Left open with nothing at all but a stem; and with a file that is no sound.
    const Recording empty = leftOpen("");
    const std::string orphanStem = core::RecordingController::relativePath(empty.id, started, "call-3");
    ASSERT_EQ(testing::writeToneMp3(root / orphanStem, 1.0, 1), core::EncoderStatus::ok);
    const Recording broken = leftOpen("");
    fileOf(broken.file_path, 0);

    const core::LibraryReport finished = library.finish();
    EXPECT_EQ(finished.status, StoreStatus::ok);
    EXPECT_EQ(finished.closed, 1U);
    EXPECT_EQ(finished.droppedEmpty, 2U);
    EXPECT_EQ(log.messages("recording"),
              std::vector<std::string>{
                  "closed 1 recording(s) a previous run left open, and dropped 2 with nothing in them"});

    const Recording closed = read(open.id);
    EXPECT_FALSE(closed.unfinished);
    EXPECT_TRUE(closed.has_gaps);
    EXPECT_EQ(closed.remote_name, "Bob");
    const std::vector<core::AccessEntry> closing = accessOf(open.id);
    ASSERT_EQ(closing.size(), 1U);
    EXPECT_EQ(closing[0].what, core::RecordingAccess::created);
    EXPECT_EQ(closing[0].detail, "recovered");
    EXPECT_EQ(closed.channels, 2);
    EXPECT_EQ(closed.channel_layout, "near-far");
    EXPECT_EQ(closed.sample_rate, 16000);
    EXPECT_NEAR(static_cast<double>(closed.duration_ms), 2000.0, 150.0);
    EXPECT_EQ(closed.bytes, static_cast<std::int64_t>(fs::file_size(conversation)));
    EXPECT_FALSE(fs::exists(Mp3Encoder::partialPathOf(conversation)));
    const testing::DecodedMp3 decoded = testing::decodeMp3(conversation);
    EXPECT_EQ(decoded.error, "");
    EXPECT_EQ(decoded.channels, 2);
    ASSERT_EQ(closed.stems.size(), 1U);
    EXPECT_EQ(closed.stems[0].call_id, "call-1");
    EXPECT_EQ(closed.stems[0].file_path, stem);
    EXPECT_EQ(closed.stems[0].offset_ms, 0);
    EXPECT_NEAR(static_cast<double>(closed.stems[0].duration_ms), 2000.0, 150.0);
    EXPECT_TRUE(fs::exists(root / stem));
    EXPECT_FALSE(fs::exists(root / silentStem));
    EXPECT_FALSE(fs::exists(Mp3Encoder::partialPathOf(root / silentStem)));

    // The empty runs are deleted rows; the stem of one went with it, the other's file is left.
    EXPECT_NE(read(empty.id).deleted_at, WallTime{});
    EXPECT_FALSE(fs::exists(root / orphanStem));
    EXPECT_FALSE(fs::exists((root / empty.file_path).parent_path() / empty.id));
    EXPECT_NE(read(broken.id).deleted_at, WallTime{});
    EXPECT_TRUE(fs::exists(root / broken.file_path));

    // Nothing of it is taken for a recording no row knows.
    EXPECT_EQ(library.recover().found, 0U);
    // And the adopted stem is under retention like any other.
    library.policy = {0, 0, 1, 500};
    EXPECT_EQ(library.sweep(wallNow() + std::chrono::hours(48)).stemSetsDropped, 1U);
    EXPECT_FALSE(fs::exists(root / stem));
}

// Years of calls: the passes of a start read the library a page at a time, and still see every row.
TEST_F(LibraryStoreTest, TheStartsPassesReadALargeLibraryAPageAtATimeAndReachItsOldestRows) {
    constexpr int kRows = 4'000;
    {
        // r00000 is the oldest, a minute before r00001; each holds a MiB. The oldest was left open by
        // a run that died before it wrote anything.
        storage::testing::RawDatabase raw(folder.path() / "tovalin.db");
        ASSERT_EQ(
            raw.run("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                    std::to_string(kRows - 1) +
                    ") INSERT INTO recordings (id, started_at, file_path, bytes, remote_name, unfinished) "
                    "SELECT printf('r%05d', i), 1700000000 + i * 60, printf('2023/11/14/r%05d.mp3', i), "
                    "1048576, 'Someone', i = 0 FROM n;"),
            SQLITE_OK)
            << raw.error();
        ASSERT_EQ(raw.run("UPDATE recordings SET file_path = '' WHERE id = 'r00000';"), SQLITE_OK)
            << raw.error();
    }
    // The second oldest row's file is on the disk, and one no row knows.
    ASSERT_EQ(testing::writeToneMp3(root / "2023/11/14/r00001.mp3", 1.0, 2), core::EncoderStatus::ok);
    ASSERT_EQ(testing::writeToneMp3(root / "2024/03/08/lost.mp3", 1.0, 2), core::EncoderStatus::ok);
    WatchedStore watched(sqlite);
    RecordingLibrary paged(&watched, root);
    paged.facts = inspectSoundFile;
    // Ten MiB too many: the ten oldest rows still there lose their audio.
    paged.policy.maxSizeMegabytes = kRows - 1 - 9;
    paged.policy.freeSpaceFloorMegabytes = 0;

    EXPECT_EQ(paged.finish().droppedEmpty, 1U);
    EXPECT_EQ(paged.recover().found, 1U);
    EXPECT_EQ(paged.sweep(wallNow()).expired, 10U);

    EXPECT_NE(read("r00000").deleted_at, WallTime{});
    EXPECT_EQ(read("r00010").file_path, "");
    EXPECT_EQ(read("r00011").file_path, "2023/11/14/r00011.mp3");
    EXPECT_FALSE(fs::exists(root / "2023/11/14/r00001.mp3"));
    EXPECT_LE(watched.mostAtOnce, static_cast<std::size_t>(kRows / 10)) << "rows read in one answer";
}

TEST_F(LibraryStoreTest, ARecordingStillBeingWrittenIsNeitherClosedNorAdopted) {
    // Another program on the same recordings is writing this one: its row is open and its encoder
    // holds the partial file.
    const WallTime started = wallNow() - std::chrono::minutes(1);
    Recording row;
    row.id = core::makeUuid();
    row.started_at = started;
    row.file_path = core::RecordingController::relativePath(row.id, started, "");
    row.unfinished = true;
    ASSERT_EQ(store.save(row), StoreStatus::ok);
    const fs::path conversation = root / row.file_path;
    Mp3Encoder writer;
    ASSERT_EQ(writer.open(conversation, {16000, 2, 32}), core::EncoderStatus::ok);
    const std::vector<std::int16_t> quiet(16000, 0);
    ASSERT_EQ(writer.write(quiet, quiet), core::EncoderStatus::ok);

    // A second writer of the same name is refused rather than truncating it.
    Mp3Encoder intruder;
    EXPECT_EQ(intruder.open(conversation, {16000, 2, 32}), core::EncoderStatus::unwritable);

    const core::LibraryReport finished = library.finish();
    EXPECT_EQ(finished.closed, 0U);
    EXPECT_EQ(finished.droppedEmpty, 0U);
    EXPECT_EQ(library.recover().found, 0U);
    EXPECT_TRUE(read(row.id).unfinished);
    EXPECT_TRUE(fs::exists(Mp3Encoder::partialPathOf(conversation)));
    EXPECT_FALSE(fs::exists(conversation));

    // Once the writer is done the file is the recording's, under its final name.
    ASSERT_EQ(writer.write(quiet, quiet), core::EncoderStatus::ok);
    ASSERT_EQ(writer.finish(), core::EncoderStatus::ok);
    EXPECT_TRUE(fs::exists(conversation));
    EXPECT_EQ(testing::decodeMp3(conversation).error, "");
}

// A recording found again from its file alone takes back who it was with from the file's tag.
TEST_F(LibraryStoreTest, ARecordingFoundAgainTakesItsNumberAndNameFromItsFile) {
    const fs::path lost = root / "2024/03/08/lost.mp3";
    Mp3Encoder writer;
    core::EncoderSettings settings{16000, 2, 32};
    settings.number = "+442079460000";
    settings.name = "Ada Lovelace";
    ASSERT_EQ(writer.open(lost, settings), core::EncoderStatus::ok);
    const std::vector<std::int16_t> tone = testing::sine(440.0, 16000, 16000);
    ASSERT_EQ(writer.write(tone, tone), core::EncoderStatus::ok);
    ASSERT_EQ(writer.finish(), core::EncoderStatus::ok);
    ASSERT_EQ(testing::writeToneMp3(root / "2024/03/08/plain.mp3", 1.0, 2), core::EncoderStatus::ok);

    ASSERT_EQ(library.recover().found, 2U);
    std::vector<Recording> rows;
    ASSERT_EQ(store.recordings(core::RecordingQuery{}, rows), StoreStatus::ok);
    std::map<std::string, Recording> byFile;
    for (const Recording& row : rows) {
        byFile[row.file_path] = row;
    }
    ASSERT_EQ(byFile.count("2024/03/08/lost.mp3"), 1U);
    EXPECT_EQ(byFile["2024/03/08/lost.mp3"].remote_number, "+442079460000");
    EXPECT_EQ(byFile["2024/03/08/lost.mp3"].remote_name, "Ada Lovelace");
    ASSERT_EQ(byFile.count("2024/03/08/plain.mp3"), 1U);
    EXPECT_EQ(byFile["2024/03/08/plain.mp3"].remote_number, "");
}

TEST_F(LibraryStoreTest, RecoveryAdoptsOnlyRecordingsInTheDatedLayout) {
    core::testing::CapturedLog log;
    // The root may be a folder that also holds the person's own music.
    ASSERT_EQ(testing::writeToneMp3(root / "Music/song.mp3", 1.0, 2), core::EncoderStatus::ok);
    ASSERT_EQ(testing::writeToneMp3(root / "song.mp3", 1.0, 2), core::EncoderStatus::ok);
    ASSERT_EQ(testing::writeToneMp3(root / "2024/03/05/extra/deeper/x.mp3", 1.0, 2), core::EncoderStatus::ok);
    ASSERT_EQ(testing::writeToneMp3(root / "2024/3/5/short.mp3", 1.0, 2), core::EncoderStatus::ok);
    testing::writeWav(root / "2024/03/05/x.wav", testing::sine(440.0, 8000, 8000), 8000, 1);
    ASSERT_EQ(testing::writeToneMp3(root / "2024/03/05/scratch/work.mp3", 1.0, 1), core::EncoderStatus::ok);
    ASSERT_EQ(testing::writeToneMp3(root / "scratch/2024/03/05/work.mp3", 1.0, 1), core::EncoderStatus::ok);

    // A known recording: a file in a folder named after it, and one named after it elsewhere.
    const Recording known = stored("known", wallNow(), 10);
    ASSERT_EQ(testing::writeToneMp3((root / known.file_path).parent_path() / known.id / "late.mp3", 1.0, 1),
              core::EncoderStatus::ok);
    ASSERT_EQ(testing::writeToneMp3(root / "2023/01/02" / (known.id + ".mp3"), 1.0, 1), core::EncoderStatus::ok);
    // A deleted recording's leftover from a run that died before it could clean up.
    const Recording deleted = stored("deleted", wallNow(), 10);
    std::vector<std::string> files;
    ASSERT_EQ(store.removeRecording(deleted.id, files), StoreStatus::ok);
    ASSERT_EQ(testing::writeToneMp3(root / deleted.file_path, 1.0, 2, false), core::EncoderStatus::ok);

    // Unknown recordings of the layout: one with a stem, one left under its partial name, one mono.
    ASSERT_EQ(testing::writeToneMp3(root / "2024/03/05/lost.mp3", 3.0, 2), core::EncoderStatus::ok);
    ASSERT_EQ(testing::writeToneMp3(root / "2024/03/05/lost/call-7.mp3", 2.0, 1), core::EncoderStatus::ok);
    ASSERT_EQ(testing::writeToneMp3(root / "2024/03/06/cut.mp3", 1.5, 2, false), core::EncoderStatus::ok);
    ASSERT_EQ(testing::writeToneMp3(root / "2024/03/07/mono.mp3", 1.0, 1), core::EncoderStatus::ok);
    const auto modified = fs::last_write_time(root / "2024/03/07/mono.mp3");

    const core::LibraryReport report = library.recover();
    EXPECT_EQ(report.status, StoreStatus::ok);
    EXPECT_EQ(report.found, 3U);
    EXPECT_EQ(log.messages("recording"),
              std::vector<std::string>{"found 3 recording(s) on the disk that no row knew about"});

    core::RecordingQuery query;
    query.source = core::RecordingSource::native;
    std::vector<Recording> rows;
    ASSERT_EQ(store.recordings(query, rows), StoreStatus::ok);
    std::map<std::string, Recording> byFile;
    for (const Recording& row : rows) {
        byFile[row.file_path] = row;
    }
    EXPECT_EQ(byFile.size(), 4U);  // the three found and the known one
    ASSERT_EQ(byFile.count("2024/03/05/lost.mp3"), 1U);
    const Recording& lost = byFile["2024/03/05/lost.mp3"];
    EXPECT_TRUE(lost.has_gaps);
    EXPECT_EQ(lost.channel_layout, "near-far");
    EXPECT_NEAR(static_cast<double>(lost.duration_ms), 3000.0, 150.0);
    ASSERT_EQ(lost.stems.size(), 1U);
    EXPECT_EQ(lost.stems[0].file_path, "2024/03/05/lost/call-7.mp3");
    EXPECT_EQ(lost.stems[0].call_id, "call-7");
    EXPECT_EQ(lost.stems[0].offset_ms, 0);
    const auto entries = accessOf(lost.id);
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].what, core::RecordingAccess::created);
    EXPECT_EQ(entries[0].detail, "recovered");

    ASSERT_EQ(byFile.count("2024/03/06/cut.mp3"), 1U);
    EXPECT_TRUE(fs::exists(root / "2024/03/06/cut.mp3"));
    EXPECT_FALSE(fs::exists(root / "2024/03/06/cut.mp3.partial"));
    EXPECT_EQ(testing::decodeMp3(root / "2024/03/06/cut.mp3").error, "");

    ASSERT_EQ(byFile.count("2024/03/07/mono.mp3"), 1U);
    const Recording& mono = byFile["2024/03/07/mono.mp3"];
    EXPECT_EQ(mono.channels, 1);
    EXPECT_EQ(mono.channel_layout, "mixed");
    const auto modifiedAt = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::file_clock::to_sys(modified));
    // The store keeps whole seconds.
    EXPECT_NEAR(static_cast<double>(std::chrono::duration_cast<std::chrono::seconds>(mono.started_at.time_since_epoch()).count()),
                static_cast<double>((modifiedAt - std::chrono::seconds(1)).time_since_epoch().count()), 1.0);

    // Everything else is where it was, and no retention sweep can take it.
    for (const char* left : {"Music/song.mp3", "song.mp3", "2024/03/05/extra/deeper/x.mp3", "2024/3/5/short.mp3",
                                    "2024/03/05/x.wav", "2024/03/05/scratch/work.mp3", "scratch/2024/03/05/work.mp3"}) {
        EXPECT_TRUE(fs::exists(root / left)) << left;
    }
    EXPECT_TRUE(fs::exists((root / known.file_path).parent_path() / known.id / "late.mp3"));
    EXPECT_TRUE(fs::exists(root / "2023/01/02" / (known.id + ".mp3")));
    EXPECT_FALSE(fs::exists(root / deleted.file_path));
    EXPECT_FALSE(fs::exists(Mp3Encoder::partialPathOf(root / deleted.file_path)));
    EXPECT_EQ(read(deleted.id).file_path, "");

    // A second pass finds nothing new.
    EXPECT_EQ(library.recover().found, 0U);
}

TEST_F(LibraryStoreTest, ARecordingGoesWithTheWaveformCachedForIt) {
    const WallTime now = wallNow();
    Recording row;
    row.id = core::makeUuid();
    row.started_at = now;
    row.file_path = core::RecordingController::relativePath(row.id, now, "");
    const fs::path file = root / row.file_path;
    ASSERT_EQ(testing::writeToneMp3(file, 2.0, 2), core::EncoderStatus::ok);
    row.bytes = static_cast<std::int64_t>(fs::file_size(file));
    ASSERT_EQ(store.save(row), StoreStatus::ok);
    Waveform waveform;
    ASSERT_TRUE(waveformFor(file, waveform));
    ASSERT_TRUE(fs::exists(waveformCacheFor(file)));

    ASSERT_EQ(library.remove(row.id), StoreStatus::ok);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(waveformCacheFor(file)));
}

TEST_F(LibraryStoreTest, ImportsConvertWavCopyMp3AndRefuseWhatIsNoSound) {
    core::testing::CapturedLog log;
    const WallTime now = wallNow();
    library.policy.freeSpaceFloorMegabytes = 0;
    testing::writeWav(folder.path() / "Interview with Ann.wav", testing::sine(440.0, 8000, 16000), 8000, 1);
    const core::BringOutcome wav = library.bring(folder.path() / "Interview with Ann.wav", now);
    ASSERT_EQ(wav.result, core::BringOutcome::Result::imported);
    const Recording& fromWav = wav.recording;
    EXPECT_EQ(fromWav.source, core::RecordingSource::imported);
    EXPECT_EQ(fromWav.remote_name, "Interview with Ann");
    EXPECT_EQ(fromWav.consent, core::ConsentPosture::silent);
    EXPECT_EQ(fromWav.channel_layout, "mixed");
    EXPECT_EQ(fromWav.duration_ms, 2000);
    EXPECT_EQ(fromWav.sample_rate, 8000);
    EXPECT_EQ(fromWav.file_path, core::RecordingController::relativePath(fromWav.id, now, ""));
    const testing::DecodedMp3 converted = testing::decodeMp3(root / fromWav.file_path);
    EXPECT_EQ(converted.error, "");
    EXPECT_EQ(converted.channels, 1);
    EXPECT_EQ(fromWav.bytes, static_cast<std::int64_t>(fs::file_size(root / fromWav.file_path)));
    EXPECT_EQ(read(fromWav.id).remote_name, "Interview with Ann");

    // The row says what the MP3 holds: the first two of four channels, at a rate MP3 carries.
    std::vector<std::int16_t> fourChannels(4 * 96'000, 0);
    testing::writeBytes(folder.path() / "studio.wav", testing::wavBytes({1, 4, 96'000, 16}, testing::pcm16Bytes(fourChannels)));
    const core::BringOutcome studio = library.bring(folder.path() / "studio.wav", now);
    ASSERT_EQ(studio.result, core::BringOutcome::Result::imported);
    EXPECT_EQ(studio.recording.channels, 2);
    EXPECT_EQ(studio.recording.sample_rate, 48'000);
    EXPECT_NEAR(static_cast<double>(studio.recording.duration_ms), 1000.0, 1.0);
    EXPECT_EQ(read(studio.recording.id).channels, 2);
    EXPECT_EQ(testing::decodeMp3(root / studio.recording.file_path).rate, 48'000);

    ASSERT_EQ(testing::writeToneMp3(folder.path() / "memo.mp3", 1.0, 2), core::EncoderStatus::ok);
    const core::BringOutcome mp3 = library.bring(folder.path() / "memo.mp3", now);
    ASSERT_EQ(mp3.result, core::BringOutcome::Result::imported);
    EXPECT_EQ(core::testing::readFile(root / mp3.recording.file_path), core::testing::readFile(folder.path() / "memo.mp3"));
    EXPECT_EQ(mp3.recording.channels, 2);
    EXPECT_EQ(log.messages("recordings"), (std::vector<std::string>{"a conversation was imported", "a conversation was imported",
                                                                    "a conversation was imported"}));

    core::testing::writeFile(folder.path() / "notes.txt", "not a sound at all, just words\n");
    EXPECT_EQ(library.bring(folder.path() / "notes.txt", now).result, core::BringOutcome::Result::notSound);
    EXPECT_EQ(library.bring(folder.path(), now).result, core::BringOutcome::Result::notAFile);
    EXPECT_EQ(library.bring(folder.path() / "missing.wav", now).result, core::BringOutcome::Result::notAFile);

    // A WAV file the converter cannot write is refused, never copied in under an MP3 name.
    const std::set<std::string> before = filesOnDisk();
    library.convert = [](const fs::path&, const fs::path&) { return false; };
    EXPECT_EQ(library.bring(folder.path() / "Interview with Ann.wav", now).result, core::BringOutcome::Result::failed);
    EXPECT_EQ(filesOnDisk(), before);
    EXPECT_EQ(log.messages("recordings").back(), "the imported conversation could not be copied in");
    library.convert = convertToMp3;

    // A row that cannot be written leaves no file behind.
    sqlite.close();
    const core::BringOutcome unwritten = library.bring(folder.path() / "memo.mp3", now);
    EXPECT_EQ(unwritten.result, core::BringOutcome::Result::failed);
    EXPECT_EQ(filesOnDisk(), before);
    EXPECT_EQ(log.messages("recordings").back(), "the imported conversation could not be written down");
}

}  // namespace
}  // namespace tovalin::media
