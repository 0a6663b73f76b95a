#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/outward/usage_report.h"

namespace tovalin::core {

// What the user wrote in the feedback form, with the facts the sender fills in.
struct FeedbackReport {
    std::string uniqueId;            // filled by the sender
    std::string product = "tovalin";
    std::string version;             // filled: "1.1.7-linux"
    std::string language;            // filled
    std::string instanceId;          // filled
    MachineFacts os;                 // filled
    std::string subject;
    std::string message;
    std::string name;   // may be empty
    std::string email;  // may be empty
};

// A file sent after the message.
struct Attachment {
    std::string name;     // the file's name, UTF-8
    std::string content;  // the bytes sent

    friend bool operator==(const Attachment&, const Attachment&) = default;
};

// Where the accepting endpoint takes the attachments; both empty when its answer gave no usable route.
struct FileRoute {
    std::string url;   // a path beginning with "/"
    std::string auth;  // the Authorization value

    friend bool operator==(const FileRoute&, const FileRoute&) = default;
};

// Shown, and agreed to, before a crash dump may go with a message.
inline constexpr std::string_view crashDumpWarning =
    "A crash dump is a copy of what the phone held in memory when it failed. It may contain details "
    "of your calls: numbers, names, addresses and words from transcripts. Send it only if you agree.";

// How much of the log's end goes with a message.
inline constexpr std::uintmax_t feedbackLogTail = 524'288;

// The regular file (links followed) directly in the folder whose name begins with "crash-" and has
// the extension, written last; the first listed wins a tie. None when the folder cannot be listed.
std::optional<std::filesystem::path> newestCrashFile(const std::filesystem::path& folder, std::string_view extension);

// The message as a compact JSON object with its keys in byte order.
std::string asJson(const FeedbackReport& report);
// The end of the log (its last 512 KiB, from the first whole line) and the newest crash report of the state folder, both
// redacted; the newest crash dump, redacted too, only when the user agreed to it after the warning.
// Each only when present and readable, in that order.
std::vector<Attachment> attachmentsFor(const std::filesystem::path& logFile, const std::filesystem::path& stateDirectory,
                                       bool crashDumpAgreed);
// The attachment route in the accepting endpoint's answer.
FileRoute somewhereFrom(std::string_view answer);

}  // namespace tovalin::core
