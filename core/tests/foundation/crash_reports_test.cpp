#include "tovalin/core/foundation/crash_reports.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temporary_folder.h"
#include "tovalin/core/foundation/version.h"

namespace tovalin::core {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::TemporaryFolder;

constexpr std::string_view heading = "\n\nthe last lines the phone said, oldest first:\n";

void say(int fileDescriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fileDescriptor, text.data(), text.size());
        if (written <= 0) {
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

struct ChildEnd {
    int status = 0;
    std::string said;

    bool exitedWith(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
    bool killedBy(int signalNumber) const { return WIFSIGNALED(status) && WTERMSIG(status) == signalNumber; }
};

// The child's copy of the breadcrumbs emptied, as a process that has said nothing yet has them: the
// suites before this one in the same process logged.
void startWithNoBreadcrumbs() {
    crashDetail::Breadcrumbs& crumbs = crashDetail::breadcrumbs();
    for (crashDetail::Slot& slot : crumbs.entries) {
        slot.sequence.store(0);
        slot.text[0] = '\0';
    }
    crumbs.next.store(1);
}

// The handler, the destination and the breadcrumbs are process-wide: whatever installs or crashes runs
// in a child, which starts with no breadcrumbs and tells the parent what it saw through a pipe.
ChildEnd inChild(const std::function<void(int pipe)>& body) {
    int ends[2];
    if (::pipe(ends) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        startWithNoBreadcrumbs();
        body(ends[1]);
        ::_exit(0);
    }
    ::close(ends[1]);
    ChildEnd end;
    char buffer[4096];
    for (ssize_t count; (count = ::read(ends[0], buffer, sizeof(buffer))) != 0;) {
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        end.said.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(ends[0]);
    ::waitpid(child, &end.status, 0);
    return end;
}

std::vector<fs::path> reportsIn(const fs::path& directory) {
    std::vector<fs::path> reports;
    for (const auto& entry : fs::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("crash-") && name.ends_with(".txt")) {
            reports.push_back(entry.path());
        }
    }
    return reports;
}

std::string expectedBanner() {
    return "tovalin crash report\nversion: " + std::string(versionString()) +
           "\nplatform: linux\ndelivered as: deb\n";
}

std::string linesFor(int first, int last, std::string_view prefix) {
    std::string lines;
    for (int number = first; number <= last; ++number) {
        lines += "  " + std::string(prefix) + std::to_string(number) + "\n";
    }
    return lines;
}

std::string describe(const std::optional<CrashReport>& report) {
    if (!report) {
        return "none";
    }
    return "report=" + report->report + " dump=" + report->dump + " stamp=" + report->stamp;
}

class CrashReportsTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    fs::path directory = folder.path() / "state";
};

TEST_F(CrashReportsTest, AFatalSignalLeavesAReportWithTheLast128Lines) {
    const ChildEnd end = inChild([&](int) {
        installCrashHandler(directory);
        for (int number = 1; number <= 130; ++number) {
            leaveBreadcrumb("crumb " + std::to_string(number));
        }
        ::raise(SIGSEGV);
    });
    ASSERT_TRUE(end.killedBy(SIGSEGV)) << "status " << end.status;

    const std::vector<fs::path> reports = reportsIn(directory);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(readFile(reports[0]),
              expectedBanner() + "reason: SIGSEGV, a read or write through a pointer that was not there" +
                  std::string(heading) + linesFor(3, 130, "crumb "));
    struct stat status {};
    ASSERT_EQ(::stat(reports[0].c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(::stat(directory.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_TRUE(fs::exists(directory / "running.mark"));
}

struct SignalCase {
    int signalNumber;
    std::string reason;
};

void PrintTo(const SignalCase& row, std::ostream* out) {
    *out << "signal " << row.signalNumber;
}

class FatalSignalTest : public CrashReportsTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(FatalSignalTest, EndsTheProcessAsTheSignalWouldWithItsReason) {
    const int signalNumber = GetParam().signalNumber;
    const ChildEnd end = inChild([&](int) {
        installCrashHandler(directory);
        leaveBreadcrumb("info ui: about to fail");
        ::raise(signalNumber);
        ::_exit(0);
    });
    ASSERT_TRUE(end.killedBy(signalNumber)) << "status " << end.status;
    const std::vector<fs::path> reports = reportsIn(directory);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(readFile(reports[0]), expectedBanner() + "reason: " + GetParam().reason +
                                          std::string(heading) + "  info ui: about to fail\n");
}

INSTANTIATE_TEST_SUITE_P(
    Signals, FatalSignalTest,
    ::testing::Values(SignalCase{SIGILL, "SIGILL, an instruction that is not one"},
                    SignalCase{SIGABRT,
                               "SIGABRT, the program stopped itself \xE2\x80\x94 an assertion, or an "
                               "exception nobody caught"},
                    SignalCase{SIGFPE, "SIGFPE, arithmetic that has no answer"},
                    SignalCase{SIGBUS, "SIGBUS, an address the hardware would not accept"}));

TEST_F(CrashReportsTest, ReportsARealMemoryFault) {
    const ChildEnd end = inChild([&](int) {
        installCrashHandler(directory);
        void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        *static_cast<volatile int*>(page) = 1;
        ::_exit(0);
    });
    ASSERT_TRUE(end.killedBy(SIGSEGV)) << "status " << end.status;
    const std::vector<fs::path> reports = reportsIn(directory);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(readFile(reports[0]).find("reason: SIGSEGV, "), std::string::npos);
}

// Deeper than any stack: the compiler cannot see that it never stops.
volatile int bottomlessDepth = 1 << 30;

int deeper(int depth) {
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    if (depth >= bottomlessDepth) {
        return frame[0];
    }
    return deeper(depth + 1) + frame[0];
}

TEST_F(CrashReportsTest, ReportsAStackOverflowFromTheAlternateStack) {
    const ChildEnd end = inChild([&](int) {
        installCrashHandler(directory);
        leaveBreadcrumb("going down");
        static_cast<void>(deeper(0));
        ::_exit(0);
    });
    ASSERT_TRUE(end.killedBy(SIGSEGV)) << "status " << end.status;
    const std::vector<fs::path> reports = reportsIn(directory);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(readFile(reports[0]).ends_with(std::string(heading) + "  going down\n"));
}

TEST_F(CrashReportsTest, TheNextStartFindsTheReportThroughTheMarkerUntilACleanEnd) {
    ASSERT_TRUE(inChild([&](int) {
                    installCrashHandler(directory);
                    ::raise(SIGABRT);
                }).killedBy(SIGABRT));
    const std::vector<fs::path> reports = reportsIn(directory);
    ASSERT_EQ(reports.size(), 1u);
    std::ofstream(fs::path(reports[0]).replace_extension(".dmp")) << "dump";

    const ChildEnd nextStart = inChild([&](int pipe) {
        installCrashHandler(directory);
        say(pipe, describe(lastRunCrashed()) + "\n");
        say(pipe, fs::exists(directory / "running.mark") ? "marked\n" : "unmarked\n");
        markCleanExit();
        say(pipe, describe(lastRunCrashed()) + "\n");
    });
    ASSERT_TRUE(nextStart.exitedWith(0));
    const std::string name = reports[0].filename().string();
    const std::string expected = "report=" + (directory / name).string() +
                                 " dump=" + (directory / name).replace_extension(".dmp").string() +
                                 " stamp=" + name.substr(6, name.size() - 10);
    EXPECT_EQ(nextStart.said, expected + "\nmarked\n" + expected + "\n");
    EXPECT_FALSE(fs::exists(directory / "running.mark"));

    const ChildEnd afterACleanEnd = inChild([&](int pipe) {
        installCrashHandler(directory);
        say(pipe, describe(lastRunCrashed()));
    });
    EXPECT_EQ(afterACleanEnd.said, "none");
}

TEST_F(CrashReportsTest, AnOldReportIsNotBlamedOnALaterUncleanEnd) {
    ASSERT_TRUE(inChild([&](int) {
                    installCrashHandler(directory);
                    ::raise(SIGABRT);
                }).killedBy(SIGABRT));
    // The run that saw the report was killed without a clean end and without a report.
    ASSERT_TRUE(inChild([&](int) {
                    installCrashHandler(directory);
                    ::raise(SIGKILL);
                }).killedBy(SIGKILL));
    // Make sure the marker is newer than the report even on a coarse file clock.
    const fs::path report = reportsIn(directory).at(0);
    fs::last_write_time(report, fs::last_write_time(directory / "running.mark") - std::chrono::seconds(5));

    const ChildEnd nextStart = inChild([&](int pipe) {
        installCrashHandler(directory);
        say(pipe, describe(lastRunCrashed()));
    });
    EXPECT_EQ(nextStart.said, "report= dump= stamp=");
}

TEST_F(CrashReportsTest, ReportAndEndWritesTheReasonAndEndsWithStatusThree) {
    const ChildEnd end = inChild([&](int) {
        installCrashHandler(directory);
        leaveBreadcrumb("error qt: giving up");
        reportAndEnd("QML engine failed, password=hunter2 in the settings");
    });
    ASSERT_TRUE(end.exitedWith(3)) << "status " << end.status;
    const std::vector<fs::path> reports = reportsIn(directory);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(readFile(reports[0]), expectedBanner() +
                                          "reason: QML engine failed, password=<redacted> in the settings" +
                                          std::string(heading) + "  error qt: giving up\n");
}

TEST_F(CrashReportsTest, ReportAndEndEndsWithStatusThreeWhenNoReportCanBeWritten) {
    const ChildEnd end = inChild([&](int) {
        installCrashHandler(directory);
        std::error_code error;
        fs::remove_all(directory, error);
        reportAndEnd("no room");
    });
    EXPECT_TRUE(end.exitedWith(3)) << "status " << end.status;
    EXPECT_FALSE(fs::exists(directory));
}

TEST_F(CrashReportsTest, ReportAndEndWithoutAHandlerWritesIntoTheWorkingDirectory) {
    const auto before =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const ChildEnd end = inChild([&](int) {
        if (::chdir(folder.path().c_str()) == 0) {
            reportAndEnd("early failure");
        }
    });
    ASSERT_TRUE(end.exitedWith(3)) << "status " << end.status;
    const std::vector<fs::path> reports = reportsIn(folder.path());
    ASSERT_EQ(reports.size(), 1u);
    const std::string name = reports[0].filename().string();
    const std::string seconds = name.substr(6, name.size() - 10);
    ASSERT_TRUE(std::regex_match(seconds, std::regex("[0-9]+"))) << name;
    EXPECT_GE(std::stoll(seconds), before);
    EXPECT_TRUE(readFile(reports[0]).starts_with("reason: early failure" + std::string(heading)));
}

// The seconds of the clock the reports are named by: time() reads a coarser clock, which may not yet
// have reached the second the name already shows.
long long realSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec);
}

TEST_F(CrashReportsTest, NamesFurtherReportsOfOneProcessWithTheirNumber) {
    const ChildEnd end = inChild([&](int pipe) {
        installCrashHandler(directory);
        say(pipe, std::to_string(realSeconds()) + "\n");
        for (int report = 0; report < 3; ++report) {
            crashDetail::nameTheFiles();
            say(pipe, std::string(crashDetail::destination().report) + "\n");
            say(pipe, std::string(crashDetail::destination().dump) + "\n");
        }
        say(pipe, std::to_string(realSeconds()) + "\n");
    });
    ASSERT_TRUE(end.exitedWith(0));
    std::istringstream said(end.said);
    long long before = 0;
    long long after = 0;
    std::string paths[6];
    said >> before;
    for (std::string& path : paths) {
        said >> path;
    }
    said >> after;
    const std::string prefix = (directory / "crash-").string();
    const std::string numbers[] = {"", "-1", "-2"};
    for (int index = 0; index < 3; ++index) {
        const std::string& number = numbers[index];
        const std::string& report = paths[2 * index];
        const std::string& dump = paths[2 * index + 1];
        ASSERT_TRUE(report.starts_with(prefix)) << report;
        std::smatch match;
        const std::string name = report.substr(prefix.size());
        ASSERT_TRUE(std::regex_match(name, match, std::regex("([0-9]+)" + number + R"(\.txt)"))) << report;
        EXPECT_EQ(dump, prefix + match[1].str() + number + ".dmp");
        const long long second = std::stoll(match[1]);
        EXPECT_GE(second, before);
        EXPECT_LE(second, after);
    }
}

TEST_F(CrashReportsTest, ABreadcrumbIsCutTo239Bytes) {
    std::string longLine;
    for (int index = 0; index < 300; ++index) {
        longLine += static_cast<char>('a' + index % 26);
    }
    const ChildEnd end = inChild([&](int pipe) {
        leaveBreadcrumb(longLine);
        writeCrashReport(pipe, "check");
    });
    ASSERT_TRUE(end.exitedWith(0));
    // The newest breadcrumb is the last line, whatever this process left before.
    EXPECT_TRUE(end.said.ends_with("\n  " + longLine.substr(0, 239) + "\n")) << end.said;
}

TEST_F(CrashReportsTest, AReportBeforeAnyBreadcrumbHasOnlyItsHeading) {
    const ChildEnd end = inChild([&](int pipe) { writeCrashReport(pipe, "nothing said yet"); });
    ASSERT_TRUE(end.exitedWith(0));
    EXPECT_EQ(end.said, "reason: nothing said yet" + std::string(heading));
}

TEST_F(CrashReportsTest, BreadcrumbsFromSeveralThreadsAreListedInTheOrderTheyWereLeft) {
    const ChildEnd end = inChild([&](int pipe) {
        std::vector<std::thread> threads;
        // Many rounds of the ring, so that now and then a writer is overtaken mid-line.
        for (int thread = 0; thread < 8; ++thread) {
            threads.emplace_back([thread] {
                for (int number = 0; number < 2000; ++number) {
                    leaveBreadcrumb("thread " + std::to_string(thread) + " line " + std::to_string(number));
                }
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        writeCrashReport(pipe, "threads");
    });
    ASSERT_TRUE(end.exitedWith(0));
    const std::size_t start = end.said.find(heading);
    ASSERT_NE(start, std::string::npos);
    std::istringstream lines(end.said.substr(start + heading.size()));
    const std::regex shape(R"(  thread ([0-7]) line ([0-9]+))");
    int last[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, shape)) << line;
        const int thread = std::stoi(match[1]);
        const int number = std::stoi(match[2]);
        EXPECT_GT(number, last[thread]) << line;
        last[thread] = number;
    }
    EXPECT_EQ(count, 128);
    for (const int lastOfThread : last) {
        if (lastOfThread >= 0) {
            EXPECT_EQ(lastOfThread, 1999);
        }
    }
}

struct PreviousRunCase {
    std::string name;
    bool marker;
    // File names and their last-write times in seconds after the marker's.
    std::vector<std::pair<std::string, int>> files;
    std::optional<CrashReport> expected;  // file names, completed with the folder
};

void PrintTo(const PreviousRunCase& row, std::ostream* out) {
    *out << row.name;
}

class PreviousRunTest : public CrashReportsTest, public ::testing::WithParamInterface<PreviousRunCase> {};

TEST_P(PreviousRunTest, FindsWhatThePreviousRunLeft) {
    fs::create_directories(directory);
    const auto now = fs::file_time_type::clock::now();
    if (GetParam().marker) {
        std::ofstream(directory / "running.mark").close();
        fs::last_write_time(directory / "running.mark", now);
    }
    for (const auto& [name, offset] : GetParam().files) {
        if (name.ends_with("/")) {
            fs::create_directories(directory / name);
        } else {
            std::ofstream(directory / name) << name;
        }
        fs::last_write_time(directory / name, now + std::chrono::seconds(offset));
    }

    std::optional<CrashReport> expected = GetParam().expected;
    if (expected && !expected->report.empty()) {
        expected->report = (directory / expected->report).string();
    }
    if (expected && !expected->dump.empty()) {
        expected->dump = (directory / expected->dump).string();
    }
    EXPECT_EQ(describe(crashDetail::whatIsThere(directory)), describe(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Directories, PreviousRunTest,
    ::testing::Values(
        PreviousRunCase{"NewestReportWithItsDump",
                        true,
                        {{"crash-100.txt", 10}, {"crash-200-1.txt", 20}, {"crash-200-1.dmp", 20}},
                        CrashReport{"crash-200-1.txt", "crash-200-1.dmp", "200-1"}},
        PreviousRunCase{"NewestReportWithoutADump",
                        true,
                        {{"crash-100.txt", 10}, {"crash-200-1.txt", 20}, {"crash-100.dmp", 10}},
                        CrashReport{"crash-200-1.txt", "", "200-1"}},
        PreviousRunCase{"NoReport", true, {}, CrashReport{}},
        PreviousRunCase{"CleanEndDespiteReports", false, {{"crash-100.txt", 10}}, std::nullopt},
        PreviousRunCase{"ReportOlderThanTheMarker", true, {{"crash-100.txt", -60}}, CrashReport{}},
        PreviousRunCase{"ReportOfTheSameMomentAsTheMarker",
                        true,
                        {{"crash-7.txt", 0}},
                        CrashReport{"crash-7.txt", "", "7"}},
        PreviousRunCase{"OnlyNamesThatLookLikeReports",
                        true,
                        {{"crash-1.log", 10}, {"report.txt", 10}, {"crash-9.txt/", 30}, {"Crash-3.txt", 10}},
                        CrashReport{}}),
    [](const ::testing::TestParamInfo<PreviousRunCase>& row) { return row.param.name; });

TEST_F(CrashReportsTest, WithoutInstallationNothingIsKnownAndNothingIsUnmarked) {
    fs::create_directories(directory);
    std::ofstream(directory / "running.mark").close();
    const ChildEnd end = inChild([&](int pipe) {
        say(pipe, describe(lastRunCrashed()));
        if (::chdir(directory.c_str()) == 0) {
            markCleanExit();
        }
    });
    EXPECT_EQ(end.said, "none");
    EXPECT_TRUE(fs::exists(directory / "running.mark"));
}

TEST_F(CrashReportsTest, DiscardingRemovesTheReportAndItsDump) {
    fs::create_directories(directory);
    const fs::path report = directory / "crash-5.txt";
    const fs::path dump = directory / "crash-5.dmp";
    const fs::path other = directory / "crash-6.txt";
    for (const fs::path& path : {report, dump, other}) {
        std::ofstream(path) << "x";
    }
    discardCrashReport(CrashReport{});
    EXPECT_TRUE(fs::exists(report));
    discardCrashReport(CrashReport{other.string(), "", "6"});
    EXPECT_FALSE(fs::exists(other));
    EXPECT_TRUE(fs::exists(dump));
    discardCrashReport(CrashReport{report.string(), dump.string(), "5"});
    EXPECT_FALSE(fs::exists(report));
    EXPECT_FALSE(fs::exists(dump));
    discardCrashReport(CrashReport{report.string(), dump.string(), "5"});
}

struct DumpRequestCase {
    std::vector<std::string> arguments;
    std::optional<int> expected;
};

void PrintTo(const DumpRequestCase& row, std::ostream* out) {
    for (const std::string& argument : row.arguments) {
        *out << "'" << argument << "' ";
    }
}

class DumpRequestTest : public ::testing::TestWithParam<DumpRequestCase> {};

TEST_P(DumpRequestTest, AnswersOnlyAChildRunForADump) {
    std::vector<const char*> argv;
    for (const std::string& argument : GetParam().arguments) {
        argv.push_back(argument.c_str());
    }
    argv.push_back(nullptr);
    EXPECT_EQ(answeredCrashDumpRequest(static_cast<int>(GetParam().arguments.size()), argv.data()),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, DumpRequestTest,
    ::testing::Values(DumpRequestCase{{}, std::nullopt}, DumpRequestCase{{"tovalin"}, std::nullopt},
                    DumpRequestCase{{"tovalin", "--log-level", "debug"}, std::nullopt},
                    DumpRequestCase{{"tovalin", "--write-crash-dump", "1", "2"}, 1},
                    DumpRequestCase{{"tovalin", "--write-crash-dump", "1", "2", "3"}, 1},
                    DumpRequestCase{{"tovalin", "--write-crash-dump", "1", "2", "3", "/nowhere/x.dmp"}, 1},
                    DumpRequestCase{{"tovalin", "--minimised", "--write-crash-dump", "x", "-2",
                                     "99999999999999999999", "d.dmp", "extra"},
                                    1}));

TEST(DumpRequestTest, IgnoresAMissingArgumentVector) {
    EXPECT_EQ(answeredCrashDumpRequest(3, nullptr), std::nullopt);
}

TEST(DumpRequestTest, WritesNoDumpOnThisPlatform) {
    TemporaryFolder folder;
    EXPECT_FALSE(writeDumpOfAnotherProcess(1, 2, 3, folder.path() / "x.dmp"));
    EXPECT_FALSE(fs::exists(folder.path() / "x.dmp"));
}

TEST(CrashDetailTest, AppendKeepsRoomForTheTerminatingNul) {
    char buffer[crashDetail::pathSize];
    EXPECT_EQ(crashDetail::append(buffer, 0, "crash-"), 6u);
    EXPECT_STREQ(buffer, "crash-");
    EXPECT_EQ(crashDetail::append(buffer, 6, "12"), 8u);
    EXPECT_STREQ(buffer, "crash-12");
    EXPECT_EQ(crashDetail::append(buffer, 0, std::string(600, 'a')), 511u);
    EXPECT_EQ(std::string_view(buffer), std::string(511, 'a'));
    EXPECT_EQ(crashDetail::append(buffer, 505, "0123456789"), 511u);
    EXPECT_EQ(std::string_view(buffer + 505), "012345");
    EXPECT_EQ(crashDetail::markerName(), "running.mark");
}

}  // namespace
}  // namespace tovalin::core
