#include "tovalin/core/recording/recording_library.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <fstream>
#include <array>
#include <cerrno>
#include <optional>
#include <cstdio>
#include <map>
#include <set>
#include <system_error>
#include <utility>

#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/recording/recording_controller.h"
#include "tovalin/core/recording/recordings_root.h"

namespace tovalin::core {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kComponent = "recording";
constexpr std::string_view kImportComponent = "recordings";
constexpr std::string_view kMp3 = ".mp3";
constexpr std::string_view kPartial = ".partial";
constexpr std::string_view kPeaks = ".peaks";
constexpr std::int64_t kMicrosecondsPerDay = 86'400'000'000;
constexpr std::uint64_t kMegabyte = std::uint64_t{1} << 20;
// The passes over the whole library read it a page at a time, so that a library of years is never
// held whole at a start.
constexpr std::int64_t kRowsAtATime = 200;

void note(LogLevel level, std::string_view component, std::string_view message,
          std::initializer_list<LogAttribute> attributes = {}) {
    Logger::instance().log(level, component, message, attributes);
}

WallTime wallNow() {
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

std::uint64_t sizeOf(std::int64_t bytes) {
    return bytes > 0 ? static_cast<std::uint64_t>(bytes) : 0;
}

std::int64_t fileSize(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    return error ? 0 : static_cast<std::int64_t>(size);
}

bool allDigits(const std::string& text, std::size_t length) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Bytes of the stems whose files are still there.
std::uint64_t liveStemBytes(const Recording& row) {
    std::uint64_t total = 0;
    for (const RecordingStem& stem : row.stems) {
        if (stem.dropped_at == WallTime{} && !stem.file_path.empty()) {
            total += sizeOf(stem.bytes);
        }
    }
    return total;
}

bool hasLiveStems(const Recording& row) {
    return std::any_of(row.stems.begin(), row.stems.end(), [](const RecordingStem& stem) {
        return stem.dropped_at == WallTime{} && !stem.file_path.empty();
    });
}

// A row as the retention rules read it: a library of years is weighed without holding its rows whole.
struct Weighed {
    std::string id;
    WallTime startedAt;
    bool pinned = false;
    bool liveStems = false;
    std::uint64_t audioBytes = 0;
    std::uint64_t stemBytes = 0;
};

// Nothing for a row that no longer has its audio.
std::optional<Weighed> weighed(const Recording& row) {
    if (row.deleted_at != WallTime{} || row.file_path.empty()) {
        return std::nullopt;
    }
    return Weighed{
        row.id, row.started_at, row.pinned, hasLiveStems(row), sizeOf(row.bytes), liveStemBytes(row)};
}

// A name in the dated layout: the conversation file YYYY/MM/DD/<name>.mp3, or a stem
// YYYY/MM/DD/<owner>/<stem>.mp3, either perhaps still under its partial name.
struct DatedName {
    std::string relative;  // the final name, relative to the root, with "/" between parts
    std::string owner;     // the conversation file's name without extension, or the stems' folder
    std::string stem;      // the stem's name without extension; empty for a conversation file
    bool partial = false;
};

std::optional<DatedName> datedNameOf(const fs::path& relative) {
    std::vector<std::string> parts;
    for (const fs::path& part : relative) {
        parts.push_back(part.string());
    }
    if ((parts.size() != 4 && parts.size() != 5) || !allDigits(parts[0], 4) || !allDigits(parts[1], 2) ||
        !allDigits(parts[2], 2)) {
        return std::nullopt;
    }
    DatedName name;
    std::string last = parts.back();
    if (endsWith(last, kPartial)) {
        name.partial = true;
        last.resize(last.size() - kPartial.size());
    }
    if (!endsWith(last, kMp3) || last.size() == kMp3.size()) {
        return std::nullopt;
    }
    const std::string bare = last.substr(0, last.size() - kMp3.size());
    if (parts.size() == 4) {
        name.owner = bare;
    } else {
        name.owner = parts[3];
        name.stem = bare;
    }
    name.relative = parts[0] + "/" + parts[1] + "/" + parts[2] + "/" + (parts.size() == 5 ? parts[3] + "/" : "") + last;
    return name;
}

// The folder of a recording's stems, relative to the root: beside its conversation file.
std::string stemsFolderOf(const Recording& row) {
    const std::string conversation =
        row.file_path.empty() ? RecordingController::relativePath(row.id, row.started_at, "") : row.file_path;
    const fs::path parent = fs::path(conversation).parent_path();
    return (parent / plainly(row.id)).generic_string();
}

// Whether a writer holds the partial file: an encoder locks it for as long as it writes, so a file
// that cannot be locked belongs to a recording that is still running, in this program or another.
bool beingWritten(const fs::path& partial) {
    const int descriptor = ::open(partial.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) {
        return false;
    }
    const bool held = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);
    return held;
}

// The partial name of a file a row names, inside the root.
std::optional<fs::path> partialOf(const fs::path& root, const std::string& name) {
    auto file = fileInsideRoot(root, name);
    if (file) {
        *file += kPartial;
    }
    return file;
}

// Whether the file begins as a RIFF WAVE file does.
bool isWaveFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, 12> head{};
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    const std::string_view text(head.data(), static_cast<std::size_t>(in.gcount()));
    return text.size() == head.size() && (text.starts_with("RIFF") || text.starts_with("RF64")) &&
           text.substr(8, 4) == "WAVE";
}

// Gives the final name back to a file a writer left under its partial name, when that name is
// free and no writer still holds it; true when the final file is there afterwards.
bool rescuePartial(const fs::path& root, const std::string& name) {
    const auto file = fileInsideRoot(root, name);
    if (!file) {
        return false;
    }
    std::error_code error;
    if (fs::exists(fs::symlink_status(*file, error))) {
        return true;
    }
    fs::path partial = *file;
    partial += kPartial;
    if (!fs::is_regular_file(fs::symlink_status(partial, error)) || beingWritten(partial)) {
        return false;
    }
    fs::rename(partial, *file, error);
    if (error) {
        note(LogLevel::warning, kComponent, "could not rescue " + asUtf8(partial) + ": " + error.message());
        return false;
    }
    return true;
}

}  // namespace

std::string plainly(std::string_view name) {
    std::string plain;
    plain.reserve(name.size());
    for (const char c : name) {
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                          c == '-';
        plain.push_back(kept ? c : '-');
    }
    return plain.empty() ? "unnamed" : plain;
}

std::string RecordingController::relativePath(std::string_view recordingId, WallTime start, std::string_view stemName) {
    const std::tm parts = localParts(start);
    char date[48];
    std::snprintf(date, sizeof date, "%04d/%02d/%02d", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
    std::string path = date;
    path += "/" + plainly(recordingId);
    if (!stemName.empty()) {
        path += "/" + plainly(stemName);
    }
    return path + std::string(kMp3);
}

RetentionPolicy retentionPolicyOf(const RecordingSettings& settings) {
    return {settings.maxAgeDays, settings.maxSizeMegabytes, settings.dropStemsAfterDays,
            settings.freeSpaceFloorMegabytes};
}

namespace {

RetentionVerdict verdictOn(std::vector<Weighed> rows, const RetentionPolicy& policy, WallTime now) {
    struct Candidate {
        const Weighed* row;
        bool loseAudio = false;
        bool loseStems = false;
    };
    RetentionVerdict verdict;
    std::vector<Candidate> candidates;
    for (const Weighed& row : rows) {
        candidates.push_back({&row});
        verdict.bytesBefore += row.audioBytes + row.stemBytes;
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.row->startedAt < b.row->startedAt;
    });

    const auto olderThan = [now](const Weighed& row, std::int32_t days) {
        return row.startedAt.time_since_epoch().count() + days * kMicrosecondsPerDay <
               now.time_since_epoch().count();
    };
    for (Candidate& candidate : candidates) {
        const Weighed& row = *candidate.row;
        if (row.pinned) {
            continue;
        }
        if (policy.maxAgeDays > 0 && olderThan(row, policy.maxAgeDays)) {
            candidate.loseAudio = true;
        } else if (policy.dropStemsAfterDays > 0 && olderThan(row, policy.dropStemsAfterDays) &&
                   row.liveStems) {
            candidate.loseStems = true;
        }
    }

    std::uint64_t remaining = 0;
    for (const Candidate& candidate : candidates) {
        if (!candidate.loseAudio) {
            remaining += candidate.row->audioBytes + (candidate.loseStems ? 0 : candidate.row->stemBytes);
        }
    }
    if (policy.maxSizeMegabytes > 0) {
        const std::uint64_t limit = static_cast<std::uint64_t>(policy.maxSizeMegabytes) * kMegabyte;
        for (Candidate& candidate : candidates) {
            if (remaining <= limit) {
                break;
            }
            if (candidate.loseAudio || candidate.row->pinned) {
                continue;
            }
            candidate.loseAudio = true;
            const std::uint64_t size =
                candidate.row->audioBytes + (candidate.loseStems ? 0 : candidate.row->stemBytes);
            candidate.loseStems = false;
            remaining -= std::min(remaining, size);
        }
        verdict.overTheLimit = remaining > limit;
    }
    for (const Candidate& candidate : candidates) {
        if (candidate.loseAudio) {
            verdict.loseAudio.push_back(candidate.row->id);
        } else if (candidate.loseStems) {
            verdict.loseStems.push_back(candidate.row->id);
        }
    }
    verdict.bytesAfter = remaining;
    return verdict;
}

}  // namespace

RetentionVerdict sweepRecordings(std::span<const Recording> rows, const RetentionPolicy& policy,
                                 WallTime now) {
    std::vector<Weighed> kept;
    for (const Recording& row : rows) {
        if (std::optional<Weighed> one = weighed(row)) {
            kept.push_back(std::move(*one));
        }
    }
    return verdictOn(std::move(kept), policy, now);
}

namespace {

// The waveform cache beside each file, and the stems folder of the recording once it is empty.
void removeCompanions(const RecordingLibrary& library, std::string_view recordingId,
                      std::span<const std::string> files) {
    std::set<std::string> stemFolders;
    for (const std::string& name : files) {
        library.unlink(name + std::string(kPeaks));
        const fs::path folder = fs::path(name).parent_path();
        if (!recordingId.empty() && folder.filename() == plainly(recordingId)) {
            stemFolders.insert(folder.generic_string());
        }
    }
    // Only an empty folder goes; whatever else is in it stays.
    for (const std::string& folder : stemFolders) {
        if (const auto path = fileInsideRoot(library.root(), folder)) {
            std::error_code ignored;
            if (fs::is_directory(fs::symlink_status(*path, ignored)) && fs::is_empty(*path, ignored)) {
                fs::remove(*path, ignored);
            }
        }
    }
}

}  // namespace

std::size_t removeRecordingFiles(const fs::path& root, std::string_view recordingId, std::span<const std::string> files) {
    const RecordingLibrary library(nullptr, root);
    const auto removed = static_cast<std::size_t>(
        std::count_if(files.begin(), files.end(), [&](const std::string& name) { return library.unlink(name); }));
    removeCompanions(library, recordingId, files);
    return removed;
}

struct RecordingLibrary::Found {
    DatedName name;
    fs::path path;
};

RecordingLibrary::RecordingLibrary(IRecordingStore* store, fs::path root) : store_(store), root_(std::move(root)) {}

fs::path RecordingLibrary::fileFor(const Recording& recording) const {
    return recording.file_path.empty() ? fs::path() : root_ / fromUtf8(recording.file_path);
}

std::vector<std::string> RecordingLibrary::stemFilesOf(const Recording& row) const {
    std::vector<std::string> files;
    const std::string relativeFolder = stemsFolderOf(row);
    const auto inside = fileInsideRoot(root_, relativeFolder);
    std::error_code error;
    if (!inside || !fs::is_directory(fs::symlink_status(*inside, error))) {
        return files;
    }
    for (const auto& entry : fs::directory_iterator(*inside, error)) {
        const std::string name = entry.path().filename().string();
        std::error_code ignored;
        if (entry.is_regular_file(ignored) && (endsWith(name, kMp3) || endsWith(name, std::string(kMp3) + std::string(kPartial)))) {
            files.push_back(relativeFolder + "/" + name);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

void RecordingLibrary::adoptStems(Recording& row) {
    std::vector<std::string> names;
    for (std::string name : stemFilesOf(row)) {
        if (endsWith(name, kPartial)) {
            name.resize(name.size() - kPartial.size());
        }
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
    std::vector<std::string> remnants;
    for (const std::string& relative : names) {
        const bool known = std::any_of(row.stems.begin(), row.stems.end(),
                                       [&](const RecordingStem& stem) { return stem.file_path == relative; });
        if (known) {
            continue;
        }
        const FileFacts found = rescuePartial(root_, relative) ? facts(root_ / relative) : FileFacts{};
        if (!found.isSound || found.lengthMs <= 0) {
            remnants.push_back(relative);
            remnants.push_back(relative + std::string(kPartial));
            continue;
        }
        const std::string file = fs::path(relative).filename().string();
        RecordingStem stem;
        stem.call_id = file.substr(0, file.size() - kMp3.size());
        stem.file_path = relative;
        stem.duration_ms = found.lengthMs;
        stem.bytes = fileSize(root_ / relative);
        row.stems.push_back(std::move(stem));
    }
    removeRecordingFiles(root_, row.id, remnants);
}

bool RecordingLibrary::eachRow(bool withDeleted, const std::function<void(Recording&)>& each,
                               LibraryReport& report) const {
    if (store_ == nullptr) {
        report.status = StoreStatus::unavailable;
        return false;
    }
    RecordingQuery query;
    query.include_deleted = withDeleted;
    query.limit = kRowsAtATime;
    std::vector<Recording> page;
    for (;;) {
        report.status = store_->recordings(query, page);
        if (report.status != StoreStatus::ok) {
            return false;
        }
        for (Recording& row : page) {
            each(row);
        }
        if (page.size() < static_cast<std::size_t>(kRowsAtATime)) {
            return true;
        }
        query.offset += kRowsAtATime;
    }
}

LibraryReport RecordingLibrary::finish() {
    LibraryReport report;
    // Only the rows left open are kept: they are few, and closing them while paging would move the pages.
    std::vector<Recording> rows;
    if (!eachRow(
            false,
            [&](Recording& row) {
                if (row.unfinished && facts) {
                    rows.push_back(std::move(row));
                }
            },
            report)) {
        return report;
    }
    for (Recording& row : rows) {
        if (const auto partial = partialOf(root_, row.file_path); partial && beingWritten(*partial)) {
            // Still being recorded, by another program on the same recordings.
            continue;
        }
        FileFacts found;
        if (!row.file_path.empty()) {
            // A run that died left its files under their partial names.
            rescuePartial(root_, row.file_path);
            found = facts(fileFor(row));
        }
        if (!row.file_path.empty() && found.isSound && found.lengthMs > 0) {
            row.duration_ms = found.lengthMs;
            if (found.sampleRate != 0) {
                row.sample_rate = found.sampleRate;
            }
            if (found.channels != 0) {
                row.channels = found.channels;
                row.channel_layout = found.channels == 1 ? "mixed" : "near-far";
            }
            row.bytes = fileSize(fileFor(row));
            adoptStems(row);
            row.has_gaps = true;
            row.unfinished = false;
            if (const StoreStatus saved = store_->save(row); saved == StoreStatus::ok) {
                // Its log says how it came to be whole, as it does for a file no row knew.
                store_->noteAccess(row.id, RecordingAccess::created, "recovered");
                ++report.closed;
            } else {
                report.status = saved;
            }
            continue;
        }
        std::vector<std::string> files;
        if (const StoreStatus removed = store_->removeRecording(row.id, files); removed == StoreStatus::ok) {
            ++report.droppedEmpty;
            // Its stems would belong to no row and no sweep would ever take them.
            const std::vector<std::string> stems = stemFilesOf(row);
            removeRecordingFiles(root_, row.id, stems);
        } else {
            report.status = removed;
        }
    }
    if (report.closed > 0 || report.droppedEmpty > 0) {
        note(LogLevel::info, kComponent,
             "closed " + std::to_string(report.closed) + " recording(s) a previous run left open, and dropped " +
                 std::to_string(report.droppedEmpty) + " with nothing in them");
    }
    return report;
}

void RecordingLibrary::Known::add(const Recording& row) {
    if (!row.file_path.empty()) {
        files.insert(row.file_path);
    }
    for (const RecordingStem& stem : row.stems) {
        if (!stem.file_path.empty()) {
            files.insert(stem.file_path);
        }
    }
    const Row kept{row.id, row.unfinished, row.deleted_at != WallTime{}};
    ids.emplace(row.id, kept);
    ids.emplace(plainly(row.id), kept);
}

std::vector<RecordingLibrary::Found> RecordingLibrary::lookForUnknownFiles(const Known& known) {
    const std::set<std::string>& knownFiles = known.files;
    const auto& knownIds = known.ids;

    std::vector<Found> found;
    std::vector<std::pair<std::string, std::string>> leftovers;  // owner and file
    std::error_code error;
    if (!fs::is_directory(root_, error)) {
        return found;
    }
    fs::recursive_directory_iterator walk(root_, fs::directory_options::skip_permission_denied, error);
    for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error)) {
        const fs::directory_entry& entry = *walk;
        std::error_code ignored;
        if (entry.is_directory(ignored)) {
            if (entry.path().filename() == "scratch") {
                walk.disable_recursion_pending();
            }
            continue;
        }
        if (!entry.is_regular_file(ignored)) {
            continue;
        }
        // Only the dated layout is ours: the root may be a folder that also holds other music.
        const auto name = datedNameOf(entry.path().lexically_relative(root_));
        if (!name) {
            continue;
        }
        const auto owner = knownIds.find(name->owner);
        if (owner != knownIds.end()) {
            const Known::Row& row = owner->second;
            if (row.unfinished) {
                continue;
            }
            if (row.deleted) {
                if (name->partial && beingWritten(entry.path())) {
                    continue;
                }
                // Written after its recording was deleted, by a run that died before it could clean up.
                leftovers.emplace_back(row.id, name->relative + (name->partial ? std::string(kPartial) : ""));
                continue;
            }
            if (name->partial && knownFiles.count(name->relative) != 0) {
                rescuePartial(root_, name->relative);
            }
            continue;
        }
        if (knownFiles.count(name->relative) != 0) {
            if (name->partial) {
                rescuePartial(root_, name->relative);
            }
            continue;
        }
        if (name->partial) {
            std::error_code exists;
            if (fs::exists(root_ / name->relative, exists) || !rescuePartial(root_, name->relative)) {
                continue;
            }
        }
        Found file{*name, root_ / name->relative};
        file.name.partial = false;
        if (std::none_of(found.begin(), found.end(), [&](const Found& f) { return f.name.relative == name->relative; })) {
            found.push_back(std::move(file));
        }
    }
    for (const auto& [id, file] : leftovers) {
        removeRecordingFiles(root_, id, std::span(&file, 1));
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.name.relative < b.name.relative; });
    return found;
}

StoreStatus RecordingLibrary::saveFound(const Found& file, const std::vector<Found>& all, LibraryReport& report) {
    const FileFacts found = facts(file.path);
    if (!found.isSound || found.lengthMs <= 0) {
        return StoreStatus::ok;
    }
    Recording row;
    row.id = makeUuid();
    row.source = RecordingSource::native;
    row.file_path = file.name.relative;
    row.remote_number = found.number;
    row.remote_name = found.name;
    row.duration_ms = found.lengthMs;
    row.sample_rate = found.sampleRate;
    row.channels = found.channels;
    row.channel_layout = found.channels >= 2 ? "near-far" : "mixed";
    row.bytes = fileSize(file.path);
    std::error_code error;
    const auto modified = fs::last_write_time(file.path, error);
    const WallTime modifiedAt =
        error ? wallNow()
              : std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::file_clock::to_sys(modified));
    row.started_at = modifiedAt - std::chrono::milliseconds(found.lengthMs);
    row.has_gaps = true;
    // The stems of a conversation file found here were cut off with it: they join its row.
    if (file.name.stem.empty()) {
        const std::string folder = fs::path(file.name.relative).parent_path().generic_string() + "/" + file.name.owner + "/";
        for (const Found& other : all) {
            if (other.name.stem.empty() || other.name.relative.rfind(folder, 0) != 0) {
                continue;
            }
            const FileFacts stemFacts = facts(other.path);
            if (!stemFacts.isSound || stemFacts.lengthMs <= 0) {
                continue;
            }
            RecordingStem stem;
            stem.call_id = other.name.stem;
            stem.file_path = other.name.relative;
            stem.duration_ms = stemFacts.lengthMs;
            stem.bytes = fileSize(other.path);
            row.stems.push_back(std::move(stem));
        }
    }
    const StoreStatus saved = store_->save(row);
    if (saved != StoreStatus::ok) {
        report.status = saved;
        return saved;
    }
    store_->noteAccess(row.id, RecordingAccess::created, "recovered");
    ++report.found;
    return StoreStatus::ok;
}

LibraryReport RecordingLibrary::recover() {
    LibraryReport report;
    Known known;
    const auto learn = [&known](const Recording& row) { known.add(row); };
    if ((store_ != nullptr && !facts) || !eachRow(true, learn, report)) {
        return report;
    }
    const std::vector<Found> found = lookForUnknownFiles(known);
    std::set<std::string> conversations;
    for (const Found& file : found) {
        if (file.name.stem.empty()) {
            conversations.insert(fs::path(file.name.relative).parent_path().generic_string() + "/" + file.name.owner);
        }
    }
    for (const Found& file : found) {
        // A stem beside a found conversation file goes into that file's row.
        const bool withItsConversation =
            !file.name.stem.empty() &&
            conversations.count(fs::path(file.name.relative).parent_path().generic_string()) != 0;
        if (!withItsConversation) {
            saveFound(file, found, report);
        }
    }
    if (report.found > 0) {
        note(LogLevel::info, kComponent,
             "found " + std::to_string(report.found) + " recording(s) on the disk that no row knew about");
    }
    return report;
}

void RecordingLibrary::unlinkCounted(const std::vector<std::string>& files, const std::string& id,
                                     LibraryReport& report) {
    for (const std::string& name : files) {
        if (unlink(name)) {
            ++report.filesDeleted;
        } else {
            ++report.filesKept;
        }
    }
    removeCompanions(*this, id, files);
}

LibraryReport RecordingLibrary::sweep(WallTime now) {
    LibraryReport report;
    // Those still being written are the recorder's.
    std::vector<Weighed> rows;
    const auto weigh = [&rows](const Recording& row) {
        if (std::optional<Weighed> one = weighed(row); one && !row.unfinished) {
            rows.push_back(std::move(*one));
        }
    };
    if (!eachRow(false, weigh, report)) {
        return report;
    }
    const RetentionVerdict verdict = verdictOn(std::move(rows), policy, now);
    report.bytesBefore = verdict.bytesBefore;
    report.bytesAfter = verdict.bytesAfter;
    report.overTheLimit = verdict.overTheLimit;

    for (const std::string& id : verdict.loseAudio) {
        std::vector<std::string> files;
        if (const StoreStatus dropped = store_->dropAudio(id, files); dropped != StoreStatus::ok) {
            report.status = dropped;
            continue;
        }
        unlinkCounted(files, id, report);
        store_->noteAccess(id, RecordingAccess::expired, "retention");
        ++report.expired;
    }
    for (const std::string& id : verdict.loseStems) {
        if (busy && busy(id)) {
            ++report.stemSetsKeptBusy;
            continue;
        }
        std::vector<std::string> files;
        if (const StoreStatus dropped = store_->dropStems(id, files); dropped != StoreStatus::ok) {
            report.status = dropped;
            continue;
        }
        unlinkCounted(files, id, report);
        store_->noteAccess(id, RecordingAccess::expired, "stems");
        ++report.stemSetsDropped;
    }
    if (report.expired > 0 || report.stemSetsDropped > 0) {
        note(LogLevel::info, kComponent,
             "retention took " + std::to_string(report.expired) + " recording(s) and " +
                 std::to_string(report.stemSetsDropped) + " set(s) of stems");
    }
    if (report.overTheLimit) {
        note(LogLevel::warning, kComponent,
             "the recordings are over the size limit and what is left is pinned; nothing more can be taken");
    }
    return report;
}

BringOutcome RecordingLibrary::bring(const fs::path& file, WallTime now) {
    if (store_ == nullptr) {
        return {};
    }
    return keep(copyIn(file, now));
}

BringOutcome RecordingLibrary::copyIn(const fs::path& file, WallTime now) {
    BringOutcome outcome;
    if (!facts) {
        outcome.result = BringOutcome::Result::unavailable;
        return outcome;
    }
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error || !fs::is_regular_file(status)) {
        outcome.result = BringOutcome::Result::notAFile;
        return outcome;
    }
    if (!hasRoom()) {
        outcome.result = BringOutcome::Result::noRoom;
        return outcome;
    }
    const FileFacts found = facts(file);
    if (!found.isSound || found.lengthMs <= 0) {
        outcome.result = BringOutcome::Result::notSound;
        return outcome;
    }
    Recording row;
    row.id = makeUuid();
    row.source = RecordingSource::imported;
    row.started_at = now;
    row.duration_ms = found.lengthMs;
    row.sample_rate = found.sampleRate;
    row.channels = found.channels;
    row.channel_layout = "mixed";
    row.consent = ConsentPosture::silent;
    row.remote_name = asUtf8(file.stem());
    row.file_path = RecordingController::relativePath(row.id, now, "");

    const fs::path destination = root_ / row.file_path;
    const std::string shown = asUtf8(destination);
    outcome.result = BringOutcome::Result::failed;
    if (!makePrivateDirectories(destination.parent_path())) {
        note(LogLevel::warning, kImportComponent, "the imported conversation had nowhere to go", {{"path", shown}});
        return outcome;
    }
    bool written = convert && convert(file, destination);
    // Only what needs no converting is copied in as it is: a WAV file whose conversion failed would
    // otherwise sit in the library under an MP3 name that no reader can open.
    if (!written && !isWaveFile(file)) {
        std::error_code copyError;
        written = fs::copy_file(file, destination, fs::copy_options::overwrite_existing, copyError) && !copyError;
    }
    if (!written) {
        note(LogLevel::warning, kImportComponent, "the imported conversation could not be copied in", {{"path", shown}});
        return outcome;
    }
    if (!fs::exists(destination, error)) {
        note(LogLevel::warning, kImportComponent, "the imported conversation was converted to nothing",
             {{"path", shown}});
        return outcome;
    }
    // The row tells what the library holds: a conversion may have kept two channels of four or
    // resampled a rate MP3 cannot carry.
    if (const FileFacts held = facts(destination); held.isSound) {
        row.duration_ms = held.lengthMs;
        row.sample_rate = held.sampleRate;
        row.channels = held.channels;
    }
    row.bytes = fileSize(destination);
    outcome.recording = std::move(row);
    outcome.result = BringOutcome::Result::imported;
    return outcome;
}

BringOutcome RecordingLibrary::keep(BringOutcome copied) {
    if (copied.result != BringOutcome::Result::imported) {
        return copied;
    }
    const fs::path destination = root_ / copied.recording.file_path;
    const auto giveUp = [&](BringOutcome::Result result) {
        std::error_code error;
        fs::remove(destination, error);
        copied.recording = Recording();
        copied.result = result;
        return copied;
    };
    if (store_ == nullptr) {
        return giveUp(BringOutcome::Result::unavailable);
    }
    Recording& row = copied.recording;
    if (const StoreStatus saved = store_->save(row); saved != StoreStatus::ok) {
        note(LogLevel::warning, kImportComponent, "the imported conversation could not be written down",
             {{"path", asUtf8(destination)}, {"status", toString(saved)}});
        return giveUp(BringOutcome::Result::failed);
    }
    note(LogLevel::info, kImportComponent, "a conversation was imported",
         {{"recording", row.id}, {"name", row.remote_name}});
    return copied;
}

StoreStatus RecordingLibrary::remove(const std::string& id) {
    if (store_ == nullptr) {
        return StoreStatus::unavailable;
    }
    std::vector<std::string> files;
    const StoreStatus removed = store_->removeRecording(id, files);
    if (removed == StoreStatus::ok) {
        removeRecordingFiles(root_, id, files);
    }
    return removed;
}

bool RecordingLibrary::unlink(std::string_view name) const {
    if (name.empty()) {
        return false;
    }
    const auto file = fileInsideRoot(root_, name);
    if (!file) {
        note(LogLevel::warning, kComponent,
             "not deleting " + std::string(name) + ": it lies outside the recordings folder");
        return false;
    }
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(*file, error))) {
        note(LogLevel::warning, kComponent, "not deleting " + asUtf8(*file) + ": it is a folder");
        return false;
    }
    const bool removed = fs::remove(*file, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        note(LogLevel::warning, kComponent, "could not delete " + asUtf8(*file) + ": " + error.message());
    }
    return removed;
}

std::uint64_t RecordingLibrary::freeBytes() const {
    fs::path at = root_;
    for (;;) {
        std::error_code error;
        const fs::file_status status = fs::status(at, error);
        if (!(status.type() == fs::file_type::not_found || status.type() == fs::file_type::none)) {
            break;
        }
        const fs::path parent = at.parent_path();
        if (parent == at || parent.empty()) {
            break;
        }
        at = parent;
    }
    std::error_code error;
    const fs::space_info space = fs::space(at, error);
    return error ? 0 : space.available;
}

bool RecordingLibrary::hasRoom() const {
    const std::uint64_t floor = static_cast<std::uint64_t>(std::max(policy.freeSpaceFloorMegabytes, 0)) * kMegabyte;
    return floor < freeBytes();
}

}  // namespace tovalin::core
