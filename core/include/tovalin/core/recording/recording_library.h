#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/foundation/store_status.h"
#include "tovalin/core/foundation/time_texts.h"
#include "tovalin/core/recording/recording_records.h"
#include "tovalin/core/settings/settings_groups_recording.h"

namespace tovalin::core {

// A name as it may stand in a recording's file path: letters, digits, "_" and "-" stay, every other
// byte becomes "-"; an empty result is "unnamed".
std::string plainly(std::string_view name);

// The retention rules the recording settings carry.
RetentionPolicy retentionPolicyOf(const RecordingSettings& settings);

// What finish, recover and sweep did; each fills its own fields.
struct LibraryReport {
    std::uint64_t expired = 0;           // recordings whose audio the sweep took
    std::uint64_t stemSetsDropped = 0;   // recordings whose stems the sweep took
    std::uint64_t stemSetsKeptBusy = 0;  // stems that were due but busy
    std::uint64_t found = 0;             // rows made for files no row knew
    std::uint64_t closed = 0;            // rows a previous run left open, closed
    std::uint64_t droppedEmpty = 0;      // rows a previous run left open with nothing in them
    std::uint64_t filesDeleted = 0;
    std::uint64_t filesKept = 0;  // files the sweep could not, or would not, remove
    std::uint64_t bytesBefore = 0;
    std::uint64_t bytesAfter = 0;
    bool overTheLimit = false;  // still over the size limit with only pinned recordings left
    StoreStatus status = StoreStatus::ok;  // the last store error met

    friend bool operator==(const LibraryReport&, const LibraryReport&) = default;
};

// What the retention rules decide for a set of rows.
struct RetentionVerdict {
    std::vector<std::string> loseAudio;  // ids, oldest first
    std::vector<std::string> loseStems;  // ids that lose only their stems, oldest first
    std::uint64_t bytesBefore = 0;
    std::uint64_t bytesAfter = 0;
    bool overTheLimit = false;

    friend bool operator==(const RetentionVerdict&, const RetentionVerdict&) = default;
};

// Pure: which rows lose their audio or their stems under the policy at `now`.
RetentionVerdict sweepRecordings(std::span<const Recording> rows, const RetentionPolicy& policy, WallTime now);

// What bring made of an outside file.
struct BringOutcome {
    enum class Result : std::int32_t {
        imported = 0,     // the file is in the library and has a row
        notAFile = 1,     // not a regular file, or its status cannot be read
        notSound = 2,     // not recognised as sound, or of no length
        noRoom = 3,       // the free space is not above the floor
        failed = 4,       // copying, converting or writing the row failed
        unavailable = 5,  // no store or no facts hook
    };
    Recording recording;  // as written; default when not imported
    Result result = Result::unavailable;
};

// Removes each named file that lies inside the root (a name relative to it or absolute), with the
// waveform cache beside it and the stems folder of `recordingId` once it is empty. A name outside
// the root is logged and left. Gives how many of the named files were removed.
std::size_t removeRecordingFiles(const std::filesystem::path& root, std::string_view recordingId,
                                 std::span<const std::string> files);

// Keeps the recordings folder and the recording rows in step: where files go, rows a previous run
// left open, files no row knows, imports, retention, deletion and the free space. No lock: one
// thread at a time.
class RecordingLibrary {
public:
    // What the facts hook tells of a sound file.
    struct FileFacts {
        std::int64_t lengthMs = 0;
        std::int32_t sampleRate = 0;
        std::int32_t channels = 0;
        bool isSound = false;
        // Who the conversation was with, as the file's tags keep it; empty when they do not.
        std::string number;
        std::string name;
    };

    // The store is not owned and may be null (then every operation answers unavailable).
    RecordingLibrary(IRecordingStore* store, std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // The recordings folder the settings name now; rows name their files relative to it.
    void setRoot(std::filesystem::path root) { root_ = std::move(root); }

    // The root joined with the row's file; empty when the row names none.
    std::filesystem::path fileFor(const Recording& recording) const;

    // Closes the rows a previous run left open, rescuing their files and stems.
    LibraryReport finish();
    // Makes rows for the recordings in the dated layout that no row knows.
    LibraryReport recover();
    // Applies the retention policy.
    LibraryReport sweep(WallTime now);
    // Brings an outside sound file into the library: copyIn, then keep.
    BringOutcome bring(const std::filesystem::path& file, WallTime now);
    // The file work of bringing, which touches no store and may take long: the checks, and the copy
    // or conversion into the library. Imported when the copy is in place with its row made, not
    // written yet.
    BringOutcome copyIn(const std::filesystem::path& file, WallTime now);
    // The store work of bringing: writes the row of what copyIn made; when that fails the copy goes.
    BringOutcome keep(BringOutcome copied);
    // Deletes the recording: the row stays as the record of it, its files go.
    StoreStatus remove(const std::string& id);
    // Removes root/name (an absolute name stands for itself) when it lies inside the root; true when
    // a file was removed.
    bool unlink(std::string_view name) const;

    // Space left to the user on the root's volume; 0 when it cannot be read.
    std::uint64_t freeBytes() const;
    // Whether the free space is above the policy's floor.
    bool hasRoom() const;

    RetentionPolicy policy;
    std::function<FileFacts(const std::filesystem::path&)> facts;
    // Writes the destination from the source when it can convert it.
    std::function<bool(const std::filesystem::path& source, const std::filesystem::path& destination)> convert;
    // A recording whose stems are in use keeps them until a later sweep.
    std::function<bool(const std::string& id)> busy;

private:
    struct Found;
    // What recovery needs to know of the rows: the files they name, and each row by its id and by
    // the id as a file name writes it.
    struct Known {
        struct Row {
            std::string id;
            bool unfinished = false;
            bool deleted = false;
        };
        void add(const Recording& row);
        std::set<std::string> files;
        std::map<std::string, Row> ids;
    };

    // Hands every row (deleted ones too when asked) to `each`, a page at a time; false when there is
    // no store or it failed.
    bool eachRow(bool withDeleted, const std::function<void(Recording&)>& each, LibraryReport& report) const;
    // The files in the stems folder of the row, under their final or their partial names.
    std::vector<std::string> stemFilesOf(const Recording& row) const;
    // Gives the row the stems a run that died left, and deletes those without sound.
    void adoptStems(Recording& row);
    std::vector<Found> lookForUnknownFiles(const Known& known);
    StoreStatus saveFound(const Found& found, const std::vector<Found>& all, LibraryReport& report);
    void unlinkCounted(const std::vector<std::string>& files, const std::string& id, LibraryReport& report);

    IRecordingStore* store_;
    std::filesystem::path root_;
};

}  // namespace tovalin::core
