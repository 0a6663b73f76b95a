#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tovalin::core {

// What the previous run left when it did not end cleanly.
struct CrashReport {
    std::string report;  // empty when that run wrote no report
    std::string dump;    // empty when there is no dump beside the report
    std::string stamp;   // the report's name between "crash-" and ".txt"

    friend bool operator==(const CrashReport&, const CrashReport&) = default;
};

// Prepares everything a fatal signal needs, remembers what the previous run left, marks this run
// as running and installs the handler for SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT.
bool installCrashHandler(const std::filesystem::path& directory);
// Lock-free; keeps the last 128 lines for a report.
void leaveBreadcrumb(std::string_view text);
void writeCrashReport(int fileDescriptor, std::string_view reason);
// Writes a report with the reason and ends the process at once with status 3.
[[noreturn]] void reportAndEnd(std::string_view reason);
// What the previous run left, as found when the handler was installed; none without installation
// or after a clean end.
std::optional<CrashReport> lastRunCrashed();
void discardCrashReport(const CrashReport& report);
void markCleanExit();
// The exit status for a "--write-crash-dump" child run; none for an ordinary run.
std::optional<int> answeredCrashDumpRequest(int argc, const char* const* argv);
// Not possible on this platform: writes nothing and returns false.
bool writeDumpOfAnotherProcess(std::uint64_t processId, std::uint64_t threadId,
                               std::uint64_t exceptionAddress, const std::filesystem::path& dumpPath);

namespace crashDetail {

inline constexpr std::size_t slotCount = 128;
inline constexpr std::size_t slotTextSize = 240;
inline constexpr std::size_t pathSize = 512;
inline constexpr std::size_t bannerSize = 512;

struct Slot {
    // 0 while the slot is empty or being written.
    std::atomic<std::uint64_t> sequence{0};
    // Held by the one writer of the slot: a writer delayed long enough for the ring to come round
    // would otherwise mix its line with the newer one, or publish the newer number over its text.
    std::atomic_flag writing;
    char text[slotTextSize] = {};
};

struct Breadcrumbs {
    // Not "slots": Qt defines that word as a macro.
    Slot entries[slotCount];
    std::atomic<std::uint64_t> next{1};
};

struct Destination {
    char directory[pathSize] = {};
    std::uint64_t directoryLength = 0;
    char report[pathSize] = {};
    char dump[pathSize] = {};
};

// Both live in static storage from the start, so the signal path never allocates them.
Breadcrumbs& breadcrumbs();
Destination& destination();

std::string_view markerName();
void prepareBanner();
std::string_view banner();
// Copies as much of the text as fits at the position, keeping room for the NUL; the new position.
std::size_t append(char (&buffer)[pathSize], std::size_t position, std::string_view text);
// Fills destination().report and .dump with the next report's names.
void nameTheFiles();
void writeReport(int fileDescriptor, std::string_view reason);
// The reason written for a fatal signal.
std::string_view reasonFor(int signalNumber);
// What a run whose crash directory this is left behind; none when it ended cleanly.
std::optional<CrashReport> whatIsThere(const std::filesystem::path& directory);
void rememberPreviousRun();

}  // namespace crashDetail

}  // namespace tovalin::core
