#include "store_command.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <functional>
#include <ctime>
#include <string_view>
#include <system_error>
#include <vector>

#include "terminal_text.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/recording/recordings_root.h"
#include "tovalin/core/telephony/sip_address.h"

namespace tovalin::cli {
namespace {

namespace fs = std::filesystem;
using Kind = StoreCommand::Kind;
using Words = std::span<const std::string>;
using core::StoreStatus;

constexpr std::int64_t kMostRows = 100000;

bool asksForHelp(const std::string& word) {
    return word == "-h" || word == "help" || word == "--help";
}

bool oneIdentifier(Words words) {
    return words.size() == 1 && !words[0].empty();
}

// A whole number from 1 to 100000: an optional minus sign and digits, the whole argument.
std::optional<std::int64_t> rowLimit(std::string_view text) {
    const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kMostRows) {
        return std::nullopt;
    }
    return value;
}

// Reads the options of a listing: "--limit n" for both, the rest by the listing's own reader, which
// answers how many words it took (0 for a word it does not know). Stops at the first error.
template <typename Reader>
void readListOptions(Words words, StoreCommand& command, const std::function<void(std::int64_t)>& setLimit,
                     const Reader& readOwn) {
    for (std::size_t at = 0; at < words.size(); ++at) {
        // An option that needs a value and is the last word is an unknown option.
        const std::string* value = at + 1 < words.size() ? &words[at + 1] : nullptr;
        if (words[at] == "--limit" && value != nullptr) {
            const auto limit = rowLimit(*value);
            if (!limit) {
                command.error = "limit-wants-a-number";
                return;
            }
            setLimit(*limit);
            ++at;
            continue;
        }
        const std::size_t taken = readOwn(words[at], value);
        if (taken == 0) {
            command.error = "unknown-option";
            return;
        }
        at += taken - 1;
    }
}

void readHistoryOptions(Words words, StoreCommand& command) {
    core::CallLogQuery& query = command.historyQuery;
    const auto setLimit = [&query](std::int64_t limit) { query.limit = static_cast<std::int32_t>(limit); };
    readListOptions(words, command, setLimit, [&query](const std::string& word, const std::string* value) {
        if (word == "--missed") {
            query.missedOnly = true;
        } else if (word == "--declined") {
            query.declinedOnly = true;
        } else if (word == "--incoming" || word == "--outgoing") {
            query.direction = word == "--incoming" ? core::CallDirection::incoming : core::CallDirection::outgoing;
        } else if (word == "--number" && value != nullptr) {
            query.numberKey = core::numberKey(*value);
            return std::size_t{2};
        } else {
            return std::size_t{0};
        }
        return std::size_t{1};
    });
}

void readRecordingsOptions(Words words, StoreCommand& command) {
    core::RecordingQuery& query = command.recordingsQuery;
    const auto setLimit = [&query](std::int64_t limit) { query.limit = limit; };
    readListOptions(words, command, setLimit, [&query](const std::string& word, const std::string* value) {
        if (word == "--deleted") {
            query.include_deleted = true;
            return std::size_t{1};
        }
        if (value == nullptr) {
            return std::size_t{0};
        }
        if (word == "--number") {
            query.number_key = core::numberKey(*value);
        } else if (word == "--call") {
            query.call_id = *value;
        } else {
            return std::size_t{0};
        }
        return std::size_t{2};
    });
}

void parseContacts(Words rest, StoreCommand& command) {
    if (rest.empty() || rest[0] == "list") {
        command.kind = Kind::contactsList;
    } else if (rest[0] == "add") {
        command.kind = Kind::contactsAdd;
        const Words given = rest.subspan(1);
        if (given.size() < 2) {
            command.error = "add-wants-a-name-and-a-number";
        } else if (given.size() > 3) {
            command.error = "too-many-arguments";
        } else {
            command.name = given[0];
            command.number = given[1];
            command.address = given.size() == 3 ? given[2] : std::string();
        }
    } else if (rest[0] == "remove") {
        command.kind = Kind::contactsRemove;
        if (oneIdentifier(rest.subspan(1))) {
            command.id = rest[1];
        } else {
            command.error = "remove-wants-one-identifier";
        }
    } else if (asksForHelp(rest[0])) {
        command.kind = Kind::help;
    } else {
        command.kind = Kind::contactsList;
        command.error = "unknown-command";
    }
}

void parseHistory(Words rest, StoreCommand& command) {
    if (!rest.empty() && rest[0] == "forget") {
        command.kind = Kind::historyForget;
        if (oneIdentifier(rest.subspan(1))) {
            command.id = rest[1];
        } else {
            command.error = "forget-wants-one-identifier";
        }
    } else if (!rest.empty() && rest[0] == "clear") {
        command.kind = Kind::historyClear;
        if (rest.size() > 1) {
            command.error = "clear-takes-nothing";
        }
    } else if (!rest.empty() && asksForHelp(rest[0])) {
        command.kind = Kind::help;
    } else {
        command.kind = Kind::historyList;
        readHistoryOptions(!rest.empty() && rest[0] == "list" ? rest.subspan(1) : rest, command);
    }
}

void parseRecordings(Words rest, StoreCommand& command) {
    const std::string first = rest.empty() ? std::string() : rest[0];
    const Words after = rest.empty() ? rest : rest.subspan(1);
    if (first == "forget") {
        command.kind = Kind::recordingsForget;
        if (oneIdentifier(after)) {
            command.id = after[0];
        } else {
            command.error = "forget-wants-one-identifier";
        }
    } else if (first == "log") {
        command.kind = Kind::recordingsLog;
        if (after.size() > 1) {
            command.error = "too-many-arguments";
        } else if (after.size() == 1 && after[0].empty()) {
            command.error = "log-wants-one-identifier";
        } else if (after.size() == 1) {
            command.id = after[0];
        }
    } else if (first == "pin" || first == "unpin") {
        command.kind = first == "pin" ? Kind::recordingsPin : Kind::recordingsUnpin;
        if (oneIdentifier(after)) {
            command.id = after[0];
        } else {
            command.error = "wants-one-identifier";
        }
    } else if (first == "sweep") {
        command.kind = Kind::recordingsSweep;
        if (!after.empty()) {
            command.error = "too-many-arguments";
        }
    } else if (!rest.empty() && asksForHelp(first)) {
        command.kind = Kind::help;
    } else {
        command.kind = Kind::recordingsList;
        readRecordingsOptions(first == "list" ? after : rest, command);
    }
}

// "1 contact", "2 contacts", "0 contacts".
std::string counted(std::uint64_t count, std::string_view thing) {
    std::string text = std::to_string(count) + " " + std::string(thing);
    if (count != 1) {
        text += "s";
    }
    return text;
}

std::string localTime(core::WallTime time) {
    const std::tm parts = core::localParts(time);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &parts);
    return std::string(text, length);
}

// Joins the fields of one row with tabs, each made safe for the terminal.
class Row {
public:
    explicit Row(std::ostream& out) : out_(out) {}
    Row& operator<<(std::string_view field) {
        out_ << (first_ ? "" : "\t") << printable(field);
        first_ = false;
        return *this;
    }
    ~Row() { out_ << '\n'; }

private:
    std::ostream& out_;
    bool first_ = true;
};

int failed(std::ostream& err, std::string_view what, StoreStatus status, int code = 2) {
    err << "tovalin-cli: " << what << core::toString(status) << '\n';
    return code;
}

int listContacts(core::IContactStore& store, std::ostream& out, std::ostream& err) {
    std::vector<core::Contact> contacts;
    if (const StoreStatus status = store.contacts(contacts); status != StoreStatus::ok) {
        return failed(err, "contacts unavailable: ", status);
    }
    for (const core::Contact& contact : contacts) {
        Row row(out);
        row << contact.id << contact.name << contact.number;
        if (!contact.accountAddress.empty()) {
            row << contact.accountAddress;
        }
    }
    out << counted(contacts.size(), "contact") << '\n';
    return 0;
}

int addContact(const StoreCommand& command, core::IContactStore& store, std::ostream& out, std::ostream& err) {
    core::Contact contact;
    contact.name = command.name;
    contact.number = command.number;
    contact.accountAddress = command.address;
    if (const core::ContactProblem problem = core::validate(contact); problem != core::ContactProblem::none) {
        err << "tovalin-cli: " << core::toString(problem) << '\n';
        return 1;
    }
    if (const StoreStatus status = store.save(contact); status != StoreStatus::ok) {
        return failed(err, "not saved: ", status);
    }
    Row(out) << contact.id << contact.name << contact.number;
    return 0;
}

// A row that is not there is the user's mistake (1); a store that fails is not (2).
int removed(StoreStatus status, std::string_view noSuchRow, const std::string& id, std::string_view done,
            std::ostream& out, std::ostream& err) {
    if (status == StoreStatus::missing) {
        err << "tovalin-cli: " << noSuchRow << printable(id) << '\n';
        return 1;
    }
    if (status != StoreStatus::ok) {
        return failed(err, "not removed: ", status);
    }
    out << done << printable(id) << '\n';
    return 0;
}

int listHistory(const StoreCommand& command, core::ICallLog& log, std::ostream& out, std::ostream& err) {
    std::vector<core::CallRecord> calls;
    if (const StoreStatus status = log.calls(command.historyQuery, calls); status != StoreStatus::ok) {
        return failed(err, "history unavailable: ", status);
    }
    for (const core::CallRecord& call : calls) {
        Row row(out);
        row << call.id << localTime(call.startedAt) << core::toString(call.direction)
            << core::toString(core::outcome(call)) << std::to_string(call.durationSeconds) + "s"
            << core::numberWithHost(call.number,
                                    core::foreignHostOnLine(call.remoteUri, command.lines, call.accountId,
                                                            call.accountAddress, command.dialAccount))
            << call.name << call.accountAddress;
        if (!call.dialedNumber.empty() && call.dialedNumber != call.number) {
            row << "dialled " + call.dialedNumber;
        }
    }
    out << counted(calls.size(), "call") << '\n';
    return 0;
}

int listRecordings(const StoreCommand& command, core::IRecordingStore& store, std::ostream& out,
                   std::ostream& err) {
    std::vector<core::Recording> recordings;
    if (const StoreStatus status = store.recordings(command.recordingsQuery, recordings); status != StoreStatus::ok) {
        return failed(err, "recordings unavailable: ", status);
    }
    for (const core::Recording& recording : recordings) {
        Row row(out);
        row << recording.id << localTime(recording.started_at) << core::toString(recording.direction)
            << std::to_string(recording.duration_ms / 1000) + "s" << std::to_string(recording.bytes) + "B"
            << core::numberWithHost(
                   recording.remote_number,
                   core::foreignHostOnLine(recording.remote_uri, command.lines, {}, {}, recording.account_id))
            << recording.remote_name
            << (recording.deleted_at != core::WallTime{} ? std::string("(deleted)") : recording.file_path);
        if (recording.has_gaps) {
            row << "gaps";
        }
        if (!recording.stems.empty()) {
            row << std::to_string(recording.stems.size()) + " stems";
        }
    }
    out << counted(recordings.size(), "recording") << '\n';
    return 0;
}

// Deletes the files a forgotten recording named, but only inside the recordings folder: the names
// come from rows, and a row must never make a deletion reach beyond the folder.
int forgetRecording(const StoreCommand& command, core::IRecordingStore& store, const fs::path& root,
                    std::ostream& out, std::ostream& err) {
    std::vector<std::string> files;
    const StoreStatus status = store.removeRecording(command.id, files);
    if (status == StoreStatus::missing) {
        err << "tovalin-cli: no recording " << printable(command.id) << '\n';
        return 1;
    }
    if (status != StoreStatus::ok) {
        return failed(err, "not removed: ", status);
    }
    std::uint64_t deleted = 0;
    bool allGone = true;
    for (const std::string& name : files) {
        const fs::path named = core::fromUtf8(name);
        const fs::path joined = named.is_absolute() ? named : root / named;
        const auto inside = core::fileInsideRoot(root, name);
        if (!inside) {
            err << "tovalin-cli: " << printable(core::asUtf8(joined)) << ": not inside the recordings folder "
                << printable(core::asUtf8(root)) << ", so it was left alone\n";
            allGone = false;
            continue;
        }
        // unlink, not remove: a row never takes a folder with it.
        if (::unlink(inside->c_str()) == 0) {
            ++deleted;
        } else if (errno != ENOENT) {
            err << "tovalin-cli: " << printable(core::asUtf8(joined)) << ": "
                << std::generic_category().message(errno) << '\n';
            allGone = false;
        }
    }
    out << "forgot " << printable(command.id) << ", " << counted(deleted, "file") << " deleted\n";
    return allGone ? 0 : 2;
}

int printAccessLog(const StoreCommand& command, core::IRecordingStore& store, std::ostream& out,
                   std::ostream& err) {
    std::vector<core::AccessEntry> entries;
    if (const StoreStatus status = store.accessLog(command.id, entries); status != StoreStatus::ok) {
        return failed(err, "access log unavailable: ", status);
    }
    for (const core::AccessEntry& entry : entries) {
        Row(out) << localTime(entry.at) << core::toString(entry.what) << entry.recording_id << entry.detail;
    }
    out << entries.size() << " entr" << (entries.size() == 1 ? "y" : "ies") << '\n';
    return 0;
}

int pinRecording(const StoreCommand& command, bool pinned, core::IRecordingStore& store, std::ostream& out,
                 std::ostream& err) {
    core::Recording recording;
    const StoreStatus read = store.recording(command.id, recording);
    if (read == StoreStatus::missing) {
        err << "tovalin-cli: no recording " << printable(command.id) << '\n';
        return 1;
    }
    if (read != StoreStatus::ok) {
        return failed(err, "recordings unavailable: ", read);
    }
    recording.pinned = pinned;
    if (const StoreStatus saved = store.save(recording); saved != StoreStatus::ok) {
        return failed(err, "not saved: ", saved);
    }
    out << (pinned ? "pinned " : "unpinned ") << printable(command.id) << '\n';
    return 0;
}

int sweepRecordings(const StoreCommand& command, core::IRecordingStore& store, const fs::path& root,
                    const RecordingSweep& sweep, std::ostream& out, std::ostream& err) {
    if (!sweep) {
        err << "tovalin-cli: this build cannot sweep the recordings yet; nothing was taken\n";
        return 2;
    }
    const auto now = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    const SweepReport report = sweep(store, root, command.retention, now);
    if (const auto recovered = recoveryLine(report.recovered)) {
        out << *recovered << '\n';
    }
    if (report.status != StoreStatus::ok) {
        return failed(err, "the sweep did not finish: ", report.status);
    }
    constexpr std::uint64_t megabyte = 1048576;
    out << "took " << counted(report.expired, "recording") << ", dropped stems from " << report.stemSetsDropped
        << ", deleted " << counted(report.filesDeleted, "file") << '\n'
        << report.bytesBefore / megabyte << " MB before, " << report.bytesAfter / megabyte << " MB after\n";
    if (report.filesKept > 0) {
        err << "tovalin-cli: " << report.filesKept << " file(s) could not be deleted\n";
    }
    if (report.overTheLimit) {
        err << "tovalin-cli: over the size limit, and what is left is pinned\n";
    }
    return 0;
}

}  // namespace

StoreCommand parseStoreCommand(std::span<const std::string> arguments) {
    StoreCommand command;
    if (arguments.empty()) {
        return command;
    }
    const Words rest = arguments.subspan(1);
    if (arguments[0] == "contacts") {
        parseContacts(rest, command);
    } else if (arguments[0] == "history") {
        parseHistory(rest, command);
    } else if (arguments[0] == "recordings") {
        parseRecordings(rest, command);
    }
    return command;
}

std::optional<int> answerWithoutTheStore(const StoreCommand& command, std::ostream& out, std::ostream& err) {
    if (!command.error.empty()) {
        err << "tovalin-cli: " << command.error << "\n\n";
        printStoreUsage(err);
        return 1;
    }
    if (command.kind == Kind::help) {
        printStoreUsage(out);
        return 0;
    }
    return std::nullopt;
}

int runStoreCommand(const StoreCommand& command, core::IContactStore& contacts, core::ICallLog& history,
                    core::IRecordingStore& recordings, const fs::path& recordingsRoot, std::ostream& out,
                    std::ostream& err, const RecordingSweep& sweep) {
    if (const auto answer = answerWithoutTheStore(command, out, err)) {
        return *answer;
    }
    switch (command.kind) {
    case Kind::contactsList:
        return listContacts(contacts, out, err);
    case Kind::contactsAdd:
        return addContact(command, contacts, out, err);
    case Kind::contactsRemove:
        return removed(contacts.removeContact(command.id), "no contact ", command.id, "removed ", out, err);
    case Kind::historyList:
        return listHistory(command, history, out, err);
    case Kind::historyForget:
        return removed(history.removeCall(command.id), "no call ", command.id, "forgot ", out, err);
    case Kind::historyClear:
        if (const StoreStatus status = history.clearCalls(); status != StoreStatus::ok) {
            return failed(err, "not cleared: ", status);
        }
        out << "history cleared\n";
        return 0;
    case Kind::recordingsList:
        return listRecordings(command, recordings, out, err);
    case Kind::recordingsForget:
        return forgetRecording(command, recordings, recordingsRoot, out, err);
    case Kind::recordingsLog:
        return printAccessLog(command, recordings, out, err);
    case Kind::recordingsPin:
    case Kind::recordingsUnpin:
        return pinRecording(command, command.kind == Kind::recordingsPin, recordings, out, err);
    case Kind::recordingsSweep:
        return sweepRecordings(command, recordings, recordingsRoot, sweep, out, err);
    default:
        return 1;
    }
}

void printStoreUsage(std::ostream& out) {
    out << R"(Usage: tovalin-cli contacts [list]
       tovalin-cli contacts add <name> <number> [user@domain]
       tovalin-cli contacts remove <id>
       tovalin-cli history [list] [--missed] [--declined] [--incoming|--outgoing]
                             [--number <number>] [--limit <n>]
       tovalin-cli history forget <id>
       tovalin-cli history clear
       tovalin-cli recordings [list] [--number <number>]
                                   [--call <id>] [--limit <n>] [--deleted]
       tovalin-cli recordings forget <id>
       tovalin-cli recordings log [<id>]
       tovalin-cli recordings pin <id>
       tovalin-cli recordings unpin <id>
       tovalin-cli recordings sweep

The address book and the call log, from a terminal. The third
argument to contacts add is the line to call the person on, written
as an address; without it the phone dials from whichever line it is
dialling from.

A history row is: id, when it started, which way it went, what
became of it, how long the conversation lasted, the number, the
name, the line, and — outgoing — what was actually dialled.

The desktop program removes the calls older than its storage
period (Settings → Calls → History; "Always" keeps every call, and
is what it is set to until chosen) when it starts and whenever the
period is changed. Nothing here prunes: `forget` and `clear` are
the forgetting this command does, and only when told.

A recordings row is: id, when it started, which way it went, how
long it is, the number, the name, the file, and a mark for gaps.
`forget` deletes the audio and every stem with it and leaves a
row saying so — nothing of the conversation survives, and the
deletion is still something a server can be told about. Only
files inside the recordings folder are deleted; a row that names
one elsewhere is reported and its file left alone. `log` prints
what has been done to a recording; a deletion is itself an entry
in it.

`pin` exempts a recording from every retention rule; it still
counts towards the size limit, because it is still on the disk.
`sweep` applies the rules from the settings file now rather than
waiting for the phone to do it, and says what it took. Before that
it recovers what a phone that was killed left: the recording it
was making gets its file, its length and a mark for gaps.

Exit codes: 0 done, 1 usage or no such row, 2 the store would not
answer or a file could not be deleted.
)";
}

}  // namespace tovalin::cli
