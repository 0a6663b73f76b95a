#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tovalin::capture {

// What to call a conversation found in one process.
struct KnownApplication {
    std::string process;  // plain form, the row's key
    std::string name;     // as written, may be empty
    std::string venue;    // the browser's word for a meeting held in a web page; empty otherwise
};

// A parsed table; rows keep their order and duplicates stay.
struct Applications {
    std::vector<KnownApplication> applications;
    std::vector<std::string> never;  // plain forms of processes that are never a conversation
};

// The table shipped in the library, unchanged.
std::string_view shippedApplications();
// Reads the line-based table text ("app | process | name | venue", "never | process", "#" comments);
// what it cannot read it skips.
Applications readApplications(std::string_view text);
// Makes the table the one in use, replacing both lists whole. Not while another thread looks it up.
void useApplications(Applications applications);
// The user's copy of the table ("applications.txt"), installed when it reads as at least one row of
// either kind; otherwise, or when the file cannot be read, the table in use stays. True when installed.
bool useApplicationsFrom(const std::filesystem::path& file);

// Lower case byte by byte ("A"-"Z" only), without a trailing ".exe" when longer than four bytes.
std::string plainly(std::string_view process);
// The name of the first row of the table in use that matches; empty when none. Valid until the next
// useApplications.
std::string_view knownApplication(std::string_view process);
// False for an empty name.
bool neverAConversation(std::string_view process);
// The venue of the first matching row; empty when none matches or it has none. Valid until the next
// useApplications.
std::string_view venueOf(std::string_view process);
// The known name of the process, else the process name as given, else the title.
std::string nameFor(std::string_view process, std::string_view title);

}  // namespace tovalin::capture
