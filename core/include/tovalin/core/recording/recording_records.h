#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/telephony/call_info.h"
#include "tovalin/core/recording/consent_posture.h"
#include "tovalin/core/foundation/store_status.h"
#include "tovalin/core/foundation/time_texts.h"

namespace tovalin::core {

// Where a recorded conversation came from.
enum class RecordingSource : std::int32_t {
    native = 0,    // recorded by this phone
    external = 1,  // another application's conversation, captured from the machine's sound
    imported = 2,  // a file the user brought into the library
};

// What was done to a recording, as its access log keeps it.
enum class RecordingAccess : std::int32_t {
    created = 0,
    played = 1,
    exported = 2,
    deleted = 3,
    expired = 4,
};

// "native" for any value but external and imported.
std::string_view toString(RecordingSource source);
// "played" for any value outside the table, as a stored text that names no value reads.
std::string_view toString(RecordingAccess access);
// Exactly the three texts, case-sensitive.
std::optional<RecordingSource> parseRecordingSource(std::string_view text);

// One call of a recording.
struct RecordingLeg {
    std::string call_id;
    std::int64_t joined_ms = 0;  // from the start of the recording
    std::int64_t left_ms = 0;    // 0 while the call is still there
    std::string remote_number;
    std::string remote_uri;
    std::string remote_name;

    friend bool operator==(const RecordingLeg&, const RecordingLeg&) = default;
};

// One per-leg file of a recording: the far audio of one call alone.
struct RecordingStem {
    std::string id;
    std::string call_id;
    std::string file_path;       // relative to the recordings folder
    std::int64_t offset_ms = 0;  // where the stem starts on the recording's timeline
    std::int64_t duration_ms = 0;
    std::int64_t bytes = 0;
    std::string remote_number;
    std::string remote_name;
    WallTime dropped_at;  // zero while the file exists

    friend bool operator==(const RecordingStem&, const RecordingStem&) = default;
};

// One recorded conversation; the fields are named after the columns that keep them.
struct Recording {
    std::string id;  // empty until the store gives it one
    RecordingSource source = RecordingSource::native;
    std::string account_id;
    std::string seance_id;
    CallDirection direction = CallDirection::outgoing;
    WallTime started_at;
    std::int64_t duration_ms = 0;
    std::int32_t party_count = 0;  // more than 1 is a conference
    std::string remote_number;
    std::string remote_uri;
    std::string remote_name;
    std::string title;
    std::string file_path;  // relative to the recordings folder; empty once the audio is gone
    std::string format = "mp3";
    std::int32_t sample_rate = 0;
    std::int32_t channels = 2;
    std::string channel_layout = "near-far";  // or "mixed"
    std::int64_t bytes = 0;
    bool has_gaps = false;
    bool unfinished = false;
    ConsentPosture consent = ConsentPosture::announce;
    WallTime consent_at;
    bool pinned = false;  // exempt from every retention rule
    std::string category_code;
    std::string super_summary;
    std::string content_language;
    std::int32_t red_flag_count = 0;
    std::int32_t score = 0;
    std::int32_t transcript_count = 0;  // kept by the store
    WallTime created_at;
    WallTime updated_at;
    WallTime deleted_at;                 // the row stays as the record of the deletion
    std::vector<RecordingLeg> legs;      // by joined_ms
    std::vector<RecordingStem> stems;    // by offset_ms
    std::vector<std::string> tags;       // sorted codes
    std::vector<std::string> red_flags;  // distinct undismissed codes, sorted

    friend bool operator==(const Recording&, const Recording&) = default;
};

// One line of a recording's access log.
struct AccessEntry {
    std::string id;
    std::string recording_id;
    RecordingAccess what = RecordingAccess::created;
    std::string detail;  // such as "retention", "stems" or "recovered"
    WallTime at;

    friend bool operator==(const AccessEntry&, const AccessEntry&) = default;
};

// The filter of IRecordingStore::recordings: an empty text or optional filters nothing; rows come
// newest first.
struct RecordingQuery {
    std::int64_t limit = 0;   // 0 returns every match
    std::int64_t offset = 0;  // used only with a limit
    std::string number_key;   // a number key, not a raw number
    std::string call_id;      // one of the legs
    std::optional<RecordingSource> source;
    std::optional<WallTime> started_from;    // at or after
    std::optional<WallTime> started_before;  // before
    std::optional<CallDirection> direction;
    std::optional<bool> pinned;
    std::optional<bool> conference;  // more than one far party
    std::string text;
    std::optional<bool> transcribed;
    std::optional<bool> processed;  // at least one finished answer
    std::string language;
    std::string category_code;
    std::string tag_code;
    std::string flag_code;
    std::optional<bool> flagged;
    bool include_deleted = false;

    friend bool operator==(const RecordingQuery&, const RecordingQuery&) = default;
};

// The rules of the retention sweep; 0 or less switches a rule off. Megabytes are 2^20 bytes.
struct RetentionPolicy {
    std::int32_t maxAgeDays = 0;
    std::int32_t maxSizeMegabytes = 0;
    std::int32_t dropStemsAfterDays = 0;
    std::int32_t freeSpaceFloorMegabytes = 500;

    friend bool operator==(const RetentionPolicy&, const RetentionPolicy&) = default;
};

// Carries into the fresh version of a recording what a person may have changed on the stored row
// while it was being recorded: the title, the pin, and the far name of a row not recorded here.
void keepWhatAPersonChanged(const Recording& stored, Recording& fresh);

// The recording rows. File names handed back are as stored; the caller deletes the files after ok.
class IRecordingStore {
public:
    virtual ~IRecordingStore() = default;

    // Writes the row with its legs and stems; gives it an id when empty and stamps the times.
    virtual StoreStatus save(Recording& recording) = 0;
    // Replaces the vector's contents with the matching rows.
    virtual StoreStatus recordings(const RecordingQuery& query, std::vector<Recording>& out) = 0;
    virtual StoreStatus recording(const std::string& id, Recording& out) = 0;
    // Reads the row afresh, lets `change` alter it and writes it back as one step, so that what a
    // caller writes never puts back other fields as an earlier reading had them. `change` must not call
    // the store. Missing when there is no such row. A store used from one thread only may keep this.
    virtual StoreStatus amend(const std::string& id, const std::function<void(Recording&)>& change) {
        Recording row;
        if (const StoreStatus read = recording(id, row); read != StoreStatus::ok) {
            return read;
        }
        change(row);
        return save(row);
    }
    // Keeps the row as the record of the deletion; hands back every file it named.
    virtual StoreStatus removeRecording(const std::string& id, std::vector<std::string>& files) = 0;
    // Forgets the conversation file and the stems that were still there.
    virtual StoreStatus dropAudio(const std::string& id, std::vector<std::string>& files) = 0;
    virtual StoreStatus dropStems(const std::string& id, std::vector<std::string>& files) = 0;
    // Appends a line to the access log, stamped now.
    virtual StoreStatus noteAccess(const std::string& id, RecordingAccess what,
                                   const std::string& detail) = 0;
    virtual StoreStatus accessLog(const std::string& id, std::vector<AccessEntry>& out) = 0;
};

}  // namespace tovalin::core
