#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "recordings_sweep.h"
#include "tovalin/core/recording/recording_records.h"
#include "tovalin/core/telephony/call_history.h"
#include "tovalin/core/telephony/contact_book.h"

namespace tovalin::cli {

// One sub-command over the stores: what to do, on what, and the usage error word when the words did
// not make a command.
struct StoreCommand {
    enum class Kind {
        none,  // not a sub-command: the words are the phone's options
        help,
        contactsList,
        contactsAdd,
        contactsRemove,
        historyList,
        historyForget,
        historyClear,
        recordingsList,
        recordingsForget,
        recordingsLog,
        recordingsPin,
        recordingsUnpin,
        recordingsSweep,
    };

    Kind kind = Kind::none;
    std::string name;
    std::string number;
    std::string address;  // the line to call the person on, as an address
    std::string id;
    core::CallLogQuery historyQuery = [] {
        core::CallLogQuery query;
        query.limit = 100;
        return query;
    }();
    core::RecordingQuery recordingsQuery;
    core::RetentionPolicy retention;
    // The lines of the settings and the one dialled from: a far end of another domain is listed with its
    // host.
    std::vector<core::AccountConfig> lines;
    std::string dialAccount;
    std::string error;
};

// The arguments after the program's name.
StoreCommand parseStoreCommand(std::span<const std::string> arguments);

// Runs the command against the stores and answers the exit code: 0 done, 1 usage or no such row,
// 2 the store would not answer or a file would not go. Files the rows name are looked for under
// the recordings root and are deleted only when they lie inside it.
int runStoreCommand(const StoreCommand& command, core::IContactStore& contacts, core::ICallLog& history,
                    core::IRecordingStore& recordings, const std::filesystem::path& recordingsRoot,
                    std::ostream& out, std::ostream& err, const RecordingSweep& sweep = recordingSweep());

// The answer of a command that needs no store (help, or a usage error); nothing for any other.
std::optional<int> answerWithoutTheStore(const StoreCommand& command, std::ostream& out, std::ostream& err);

void printStoreUsage(std::ostream& out);

}  // namespace tovalin::cli
