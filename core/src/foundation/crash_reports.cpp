#include "tovalin/core/foundation/crash_reports.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <ctime>
#include <mutex>
#include <system_error>
#include <thread>

#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/foundation/redaction.h"
#include "tovalin/core/foundation/version.h"

// Everything the handler touches is prepared before a signal can arrive: it formats digits into
// static buffers and calls only open, write, close, signal and raise.
extern "C" void _onFatalSignal(int signalNumber);

namespace tovalin::core {

namespace crashDetail {

namespace {

constinit Breadcrumbs ring;
constinit Destination where;
char bannerText[bannerSize] = {};
std::size_t bannerLength = 0;
constinit std::atomic<std::uint32_t> reportCounter{0};
constexpr std::size_t alternateStackSize = 64 * 1024;
alignas(16) char alternateStack[alternateStackSize];

struct Memo {
    std::optional<CrashReport> result;
    bool made = false;
};
std::mutex memoMutex;
Memo memo;

constexpr int fatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

std::size_t appendDigits(char (&buffer)[pathSize], std::size_t position, std::uint64_t number) {
    char digits[20];
    std::size_t count = 0;
    do {
        digits[sizeof(digits) - 1 - count] = static_cast<char>('0' + number % 10);
        number /= 10;
        ++count;
    } while (number != 0);
    return append(buffer, position, std::string_view(digits + sizeof(digits) - count, count));
}

// Gives up on the piece at the first write that makes no progress.
void writePiece(int fileDescriptor, std::string_view piece) {
    while (!piece.empty()) {
        const ssize_t written = ::write(fileDescriptor, piece.data(), piece.size());
        if (written <= 0) {
            return;
        }
        piece.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::string_view slotText(const Slot& slot) {
    std::size_t length = 0;
    while (length < slotTextSize - 1 && slot.text[length] != '\0') {
        ++length;
    }
    return std::string_view(slot.text, length);
}

std::string_view storedDirectory() {
    return std::string_view(where.directory, where.directoryLength);
}

std::uint64_t numberIn(const char* text) {
    std::uint64_t number = 0;
    const char* end = text + std::strlen(text);
    const auto [next, error] = std::from_chars(text, end, number);
    static_cast<void>(next);
    return error == std::errc() ? number : 0;
}

}  // namespace

Breadcrumbs& breadcrumbs() {
    return ring;
}

Destination& destination() {
    return where;
}

std::string_view markerName() {
    return "running.mark";
}

std::size_t append(char (&buffer)[pathSize], std::size_t position, std::string_view text) {
    if (position > pathSize - 1) {
        position = pathSize - 1;
    }
    const std::size_t room = pathSize - 1 - position;
    const std::size_t count = text.size() < room ? text.size() : room;
    std::memcpy(buffer + position, text.data(), count);
    position += count;
    buffer[position] = '\0';
    return position;
}

void prepareBanner() {
    std::size_t position = append(bannerText, 0, "tovalin crash report\nversion: ");
    position = append(bannerText, position, versionString());
    position = append(bannerText, position, "\nplatform: ");
    position = append(bannerText, position, platformName());
    position = append(bannerText, position, "\ndelivered as: ");
    position = append(bannerText, position, packageFormat());
    position = append(bannerText, position, "\n");
    bannerLength = position;
}

std::string_view banner() {
    return std::string_view(bannerText, bannerLength);
}

void nameTheFiles() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::uint32_t earlierReports = reportCounter.fetch_add(1);

    std::size_t position = append(where.report, 0, storedDirectory());
    position = append(where.report, position, "crash-");
    position = appendDigits(where.report, position, static_cast<std::uint64_t>(now.tv_sec));
    if (earlierReports != 0) {
        position = append(where.report, position, "-");
        position = appendDigits(where.report, position, earlierReports);
    }
    std::memcpy(where.dump, where.report, position);
    append(where.report, position, ".txt");
    append(where.dump, position, ".dmp");
}

void writeReport(int fileDescriptor, std::string_view reason) {
    writePiece(fileDescriptor, banner());
    writePiece(fileDescriptor, "reason: ");
    writePiece(fileDescriptor, reason);
    writePiece(fileDescriptor, "\n\nthe last lines the phone said, oldest first:\n");

    std::uint64_t lastWritten = 0;
    for (std::size_t lines = 0; lines < slotCount; ++lines) {
        const Slot* oldest = nullptr;
        std::uint64_t oldestSequence = 0;
        for (const Slot& slot : ring.entries) {
            const std::uint64_t sequence = slot.sequence.load(std::memory_order_acquire);
            if (sequence > lastWritten && (oldest == nullptr || sequence < oldestSequence)) {
                oldest = &slot;
                oldestSequence = sequence;
            }
        }
        if (oldest == nullptr) {
            break;
        }
        writePiece(fileDescriptor, "  ");
        writePiece(fileDescriptor, slotText(*oldest));
        writePiece(fileDescriptor, "\n");
        lastWritten = oldestSequence;
    }
}

std::string_view reasonFor(int signalNumber) {
    switch (signalNumber) {
        case SIGILL:
            return "SIGILL, an instruction that is not one";
        case SIGABRT:
            return "SIGABRT, the program stopped itself \xE2\x80\x94 an assertion, or an exception nobody "
                   "caught";
        case SIGFPE:
            return "SIGFPE, arithmetic that has no answer";
        case SIGBUS:
            return "SIGBUS, an address the hardware would not accept";
        case SIGSEGV:
            return "SIGSEGV, a read or write through a pointer that was not there";
        default:
            return "a signal this build has no name for";
    }
}

std::optional<CrashReport> whatIsThere(const std::filesystem::path& directory) {
    if (directory.empty()) {
        return std::nullopt;
    }
    std::error_code error;
    const std::filesystem::path marker = directory / markerName();
    if (!std::filesystem::exists(marker, error)) {
        return std::nullopt;
    }
    const auto markerTime = std::filesystem::last_write_time(marker, error);
    const bool markerTimeKnown = !error;

    std::filesystem::path latest;
    std::filesystem::file_time_type latestTime;
    bool found = false;
    for (std::filesystem::directory_iterator entries(directory, error), end; !error && entries != end;
         entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        if (name.size() < 10 || !name.starts_with("crash-") || !name.ends_with(".txt")) {
            continue;
        }
        std::error_code entryError;
        if (!std::filesystem::is_regular_file(entries->path(), entryError)) {
            continue;
        }
        const auto writeTime = std::filesystem::last_write_time(entries->path(), entryError);
        if (entryError) {
            continue;
        }
        if (!found || writeTime > latestTime) {
            latest = entries->path();
            latestTime = writeTime;
            found = true;
        }
    }

    // A report older than the marker belongs to an earlier run that was already shown; the run that
    // left the marker wrote none.
    if (!found || (markerTimeKnown && latestTime < markerTime)) {
        return CrashReport{};
    }
    CrashReport result;
    result.report = latest.string();
    const std::string name = latest.filename().string();
    result.stamp = name.substr(6, name.size() - 10);
    std::filesystem::path dump = latest;
    dump.replace_extension(".dmp");
    if (std::filesystem::exists(dump, error)) {
        result.dump = dump.string();
    }
    return result;
}

void rememberPreviousRun() {
    std::optional<CrashReport> result = whatIsThere(std::filesystem::path(storedDirectory()));
    std::lock_guard lock(memoMutex);
    memo.result = std::move(result);
    memo.made = true;
}

}  // namespace crashDetail

bool installCrashHandler(const std::filesystem::path& directory) {
    using namespace crashDetail;
    makePrivateDirectories(directory);

    std::string text = directory.string();
    if (text.empty() || text.back() != '/') {
        text += '/';
    }
    where.directoryLength = append(where.directory, 0, text);

    prepareBanner();
    rememberPreviousRun();

    const std::string marker = std::string(storedDirectory()) + std::string(markerName());
    const int markerFile = ::open(marker.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (markerFile >= 0) {
        ::close(markerFile);
    }

    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = alternateStackSize;
    stack.ss_flags = 0;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_handler = _onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_ONSTACK | SA_RESTART;
    for (const int signalNumber : fatalSignals) {
        ::sigaction(signalNumber, &action, nullptr);
    }
    return true;
}

void leaveBreadcrumb(std::string_view text) {
    crashDetail::Breadcrumbs& crumbs = crashDetail::breadcrumbs();
    const std::uint64_t sequence = crumbs.next.fetch_add(1, std::memory_order_relaxed);
    crashDetail::Slot& slot = crumbs.entries[(sequence - 1) % crashDetail::slotCount];
    while (slot.writing.test_and_set(std::memory_order_acquire)) {
        std::this_thread::yield();
    }
    // A later line that took the slot while this one waited stays: it is the newer one.
    if (slot.sequence.load(std::memory_order_relaxed) > sequence) {
        slot.writing.clear(std::memory_order_release);
        return;
    }
    // A slot under rewrite carries 0, so a report written meanwhile skips it.
    slot.sequence.store(0, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    const std::size_t length =
        text.size() < crashDetail::slotTextSize - 1 ? text.size() : crashDetail::slotTextSize - 1;
    std::memcpy(slot.text, text.data(), length);
    slot.text[length] = '\0';
    slot.sequence.store(sequence, std::memory_order_release);
    slot.writing.clear(std::memory_order_release);
}

void writeCrashReport(int fileDescriptor, std::string_view reason) {
    crashDetail::writeReport(fileDescriptor, reason);
}

void reportAndEnd(std::string_view reason) {
    std::string shownReason;
    try {
        shownReason = redact(reason);
    } catch (...) {
        // Without memory to redact it the reason stays out: it may carry a secret.
        shownReason.clear();
    }
    crashDetail::nameTheFiles();
    const int reportFile =
        ::open(crashDetail::destination().report, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (reportFile >= 0) {
        crashDetail::writeReport(reportFile, shownReason);
        ::close(reportFile);
    }
    ::_exit(3);
}

std::optional<CrashReport> lastRunCrashed() {
    {
        std::lock_guard lock(crashDetail::memoMutex);
        if (crashDetail::memo.made) {
            return crashDetail::memo.result;
        }
    }
    return crashDetail::whatIsThere(std::filesystem::path(crashDetail::storedDirectory()));
}

void discardCrashReport(const CrashReport& report) {
    std::error_code error;
    if (!report.report.empty()) {
        std::filesystem::remove(report.report, error);
    }
    if (!report.dump.empty()) {
        std::filesystem::remove(report.dump, error);
    }
}

void markCleanExit() {
    if (crashDetail::where.directoryLength == 0) {
        return;
    }
    std::error_code error;
    std::filesystem::remove(std::filesystem::path(crashDetail::storedDirectory()) / crashDetail::markerName(),
                            error);
}

std::optional<int> answeredCrashDumpRequest(int argc, const char* const* argv) {
    if (argv == nullptr || argc < 2) {
        return std::nullopt;
    }
    for (int index = 1; index < argc; ++index) {
        if (argv[index] == nullptr || std::string_view(argv[index]) != "--write-crash-dump") {
            continue;
        }
        if (argc - 1 - index < 4) {
            return 1;
        }
        const auto text = [&](int offset) {
            return argv[index + offset] == nullptr ? "" : argv[index + offset];
        };
        const bool written =
            writeDumpOfAnotherProcess(crashDetail::numberIn(text(1)), crashDetail::numberIn(text(2)),
                                      crashDetail::numberIn(text(3)), std::filesystem::path(text(4)));
        return written ? 0 : 1;
    }
    return std::nullopt;
}

bool writeDumpOfAnotherProcess(std::uint64_t processId, std::uint64_t threadId,
                               std::uint64_t exceptionAddress, const std::filesystem::path& dumpPath) {
    static_cast<void>(processId);
    static_cast<void>(threadId);
    static_cast<void>(exceptionAddress);
    static_cast<void>(dumpPath);
    return false;
}

}  // namespace tovalin::core

extern "C" void _onFatalSignal(int signalNumber) {
    using namespace tovalin::core;
    crashDetail::nameTheFiles();
    const int reportFile =
        ::open(crashDetail::destination().report, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (reportFile >= 0) {
        crashDetail::writeReport(reportFile, crashDetail::reasonFor(signalNumber));
        ::close(reportFile);
    }
    ::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
}
