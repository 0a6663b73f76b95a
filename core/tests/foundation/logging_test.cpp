#include "tovalin/core/foundation/crash_reports.h"
#include "tovalin/core/foundation/log_sinks.h"
#include "tovalin/core/foundation/logger.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temporary_folder.h"

namespace tovalin::core {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::TemporaryFolder;

std::vector<std::string> linesOf(const fs::path& path) {
    std::vector<std::string> lines;
    std::istringstream text(readFile(path));
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    return lines;
}

unsigned permissionsOf(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return 07777;
    }
    return status.st_mode & 0777;
}

void fillFile(const fs::path& path, std::uintmax_t bytes) {
    std::ofstream(path, std::ios::binary).close();
    fs::resize_file(path, bytes);
}

WallTime wallTimeOf(int year, int month, int day, int hour, int minute, int second, int microseconds) {
    using namespace std::chrono;
    const sys_days date = sys_days{std::chrono::year{year} / month / day};
    return time_point_cast<std::chrono::microseconds>(date) + hours{hour} + minutes{minute} +
           seconds{second} + std::chrono::microseconds{microseconds};
}

// Puts an environment variable back as it was.
class EnvironmentVariable {
public:
    explicit EnvironmentVariable(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) {
            previous_ = value;
        }
    }
    ~EnvironmentVariable() {
        if (previous_) {
            ::setenv(name_, previous_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    void set(const char* value) const { ::setenv(name_, value, 1); }
    void unset() const { ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> previous_;
};

// Local time is UTC while it lives, so time stamps can be compared.
class UtcClock {
public:
    UtcClock() {
        if (const char* value = std::getenv("TZ")) {
            previous_ = value;
        }
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    ~UtcClock() {
        if (previous_) {
            ::setenv("TZ", previous_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    std::optional<std::string> previous_;
};

struct Captured {
    LogLevel level;
    std::string component;
    std::string message;
    std::vector<std::pair<std::string, std::string>> attributes;
};

class CapturingSink : public ILogSink {
public:
    void write(const LogRecord& record) override {
        Captured copy{record.level, std::string(record.component), std::string(record.message), {}};
        for (const LogAttribute& attribute : record.attributes) {
            copy.attributes.emplace_back(attribute.key, attribute.value);
        }
        records.push_back(std::move(copy));
    }
    bool clear() override {
        records.clear();
        return true;
    }
    std::vector<Captured> records;
};

std::uint64_t breadcrumbsLeft() {
    return crashDetail::breadcrumbs().next.load() - 1;
}

std::string newestBreadcrumb() {
    const crashDetail::Slot* newest = nullptr;
    for (const crashDetail::Slot& slot : crashDetail::breadcrumbs().entries) {
        if (newest == nullptr || slot.sequence.load() > newest->sequence.load()) {
            newest = &slot;
        }
    }
    return newest == nullptr || newest->sequence.load() == 0 ? std::string() : std::string(newest->text);
}

// The logger is process-wide: every test starts and ends with no sink at threshold info.
class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        Logger::instance().setSink(nullptr);
        Logger::instance().setLevel(LogLevel::info);
    }
    Logger& logger = Logger::instance();
};

TEST(LogLevelTest, HasItsTextsAndParsesExactlyThem) {
    const std::vector<std::pair<LogLevel, std::string>> rows = {
        {LogLevel::error, "error"}, {LogLevel::warning, "warning"}, {LogLevel::info, "info"},
        {LogLevel::debug, "debug"}, {LogLevel::trace, "trace"},
    };
    for (const auto& [level, text] : rows) {
        EXPECT_EQ(toString(level), text);
        EXPECT_EQ(parseLogLevel(text), level);
    }
    EXPECT_EQ(toString(static_cast<LogLevel>(5)), "unknown");
    EXPECT_EQ(toString(static_cast<LogLevel>(-1)), "unknown");
    for (const char* refused : {"Info", " info", "info ", "", "INFO", "warn", "unknown"}) {
        EXPECT_EQ(parseLogLevel(refused), std::nullopt) << "'" << refused << "'";
    }
}

TEST(LogLevelTest, GivesTheStackItsVerbosity) {
    EXPECT_EQ(stackLogLevelFor(LogLevel::error), 1);
    EXPECT_EQ(stackLogLevelFor(LogLevel::warning), 2);
    EXPECT_EQ(stackLogLevelFor(LogLevel::info), 3);
    EXPECT_EQ(stackLogLevelFor(LogLevel::debug), 4);
    EXPECT_EQ(stackLogLevelFor(LogLevel::trace), 5);
    EXPECT_EQ(stackLogLevelFor(static_cast<LogLevel>(9)), 3);
    EXPECT_EQ(stackLogLevelFor(static_cast<LogLevel>(-1)), 3);
}

TEST(LogLevelTest, IsReadFromTheEnvironmentOnlyWhenItIsALevel) {
    const EnvironmentVariable variable("TOVALIN_LOG_LEVEL");
    variable.set("debug");
    EXPECT_EQ(logLevelFromEnvironment(), LogLevel::debug);
    variable.set("Debug");
    EXPECT_EQ(logLevelFromEnvironment(), std::nullopt);
    variable.set("");
    EXPECT_EQ(logLevelFromEnvironment(), std::nullopt);
    variable.unset();
    EXPECT_EQ(logLevelFromEnvironment(), std::nullopt);
}

TEST_F(LoggerTest, WritesAndLeavesABreadcrumbOnlyAtOrBelowTheThreshold) {
    auto sink = std::make_shared<CapturingSink>();
    logger.setSink(sink);
    EXPECT_EQ(logger.level(), LogLevel::info);

    const std::uint64_t before = breadcrumbsLeft();
    logger.log(LogLevel::debug, "ui", "too detailed");
    EXPECT_TRUE(sink->records.empty());
    EXPECT_EQ(breadcrumbsLeft(), before);

    logger.log(LogLevel::info, "ui", "logging at info");
    ASSERT_EQ(sink->records.size(), 1u);
    EXPECT_EQ(sink->records[0].level, LogLevel::info);
    EXPECT_EQ(sink->records[0].component, "ui");
    EXPECT_EQ(sink->records[0].message, "logging at info");
    EXPECT_EQ(breadcrumbsLeft(), before + 1);
    EXPECT_EQ(newestBreadcrumb(), "info ui: logging at info");

    logger.setLevel(LogLevel::trace);
    EXPECT_EQ(logger.level(), LogLevel::trace);
    logger.log(LogLevel::debug, "qt", "now shown");
    ASSERT_EQ(sink->records.size(), 2u);
    EXPECT_EQ(newestBreadcrumb(), "debug qt: now shown");

    logger.setLevel(LogLevel::error);
    logger.log(LogLevel::warning, "qt", "hidden again");
    EXPECT_EQ(sink->records.size(), 2u);
    EXPECT_EQ(breadcrumbsLeft(), before + 2);
}

TEST_F(LoggerTest, WithoutASinkWritesNothingAndLeavesNoBreadcrumb) {
    const std::uint64_t before = breadcrumbsLeft();
    logger.setLevel(LogLevel::trace);
    for (const LogLevel level : {LogLevel::error, LogLevel::warning, LogLevel::info, LogLevel::trace}) {
        logger.log(level, "ui", "nobody listens");
    }
    EXPECT_EQ(breadcrumbsLeft(), before);
    EXPECT_FALSE(logger.clear());
}

TEST_F(LoggerTest, RedactsTheMessageAndAttributeValuesButNotTheKeys) {
    auto sink = std::make_shared<CapturingSink>();
    logger.setSink(sink);
    const LogAttribute attributes[] = {
        {"line", "account-1"}, {"secret", "secret=abc def"}, {"call", "call-7"}};
    logger.log(LogLevel::warning, "registration", "sent with password: hunter2, again", attributes);

    ASSERT_EQ(sink->records.size(), 1u);
    const Captured& record = sink->records[0];
    EXPECT_EQ(record.message, "sent with password=<redacted>, again");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"line", "account-1"}, {"secret", "secret=<redacted> def"}, {"call", "call-7"}};
    EXPECT_EQ(record.attributes, expected);
    EXPECT_EQ(newestBreadcrumb(), "warning registration: sent with password=<redacted>, again");
}

TEST_F(LoggerTest, ANewSinkTakesTheNextMessage) {
    auto first = std::make_shared<CapturingSink>();
    auto second = std::make_shared<CapturingSink>();
    logger.setSink(first);
    logger.log(LogLevel::info, "ui", "one");
    logger.setSink(second);
    logger.log(LogLevel::info, "ui", "two");
    ASSERT_EQ(first->records.size(), 1u);
    ASSERT_EQ(second->records.size(), 1u);
    EXPECT_EQ(second->records[0].message, "two");
    EXPECT_TRUE(logger.clear());
    EXPECT_TRUE(second->records.empty());
    EXPECT_EQ(first->records.size(), 1u);
}

class FileSinkTest : public LoggerTest {
protected:
    TemporaryFolder folder;
    fs::path logFile = logFileIn(folder.path());
};

TEST_F(FileSinkTest, WritesOneLineInTheLogFormat) {
    const UtcClock utc;
    FileLogSink sink(logFile);
    const LogAttribute attributes[] = {{"line", "account-1"}, {"call", "call-2"}};
    sink.write({LogLevel::info, wallTimeOf(2024, 3, 5, 6, 7, 8, 9'999), "ui", "logging at info", {}});
    sink.write({LogLevel::warning, wallTimeOf(1999, 12, 31, 23, 59, 59, 123'999), "call", "two", attributes});
    sink.write({LogLevel::error, wallTimeOf(2030, 1, 2, 3, 4, 5, 0), "qt", "", {}});
    sink.write({static_cast<LogLevel>(12), wallTimeOf(2030, 1, 2, 3, 4, 5, 0), "qt", "odd", {}});

    EXPECT_EQ(readFile(logFile),
              "2024-03-05T06:07:08.009 info ui: logging at info\n"
              "1999-12-31T23:59:59.123 warning call: two line=account-1 call=call-2\n"
              "2030-01-02T03:04:05.000 error qt: \n"
              "2030-01-02T03:04:05.000 unknown qt: odd\n");
    EXPECT_EQ(sink.size(), readFile(logFile).size());
}

// A caller chooses its address: ESC, NUL and a line break in it are written out, not written.
TEST_F(FileSinkTest, ControlBytesOfACallersAddressAreWrittenOutOnItsOneLine) {
    logger.setSink(std::make_shared<FileLogSink>(logFile));
    const std::string uri(
        "sip:\x1b]0;pwned\x07"
        "bob\0\r\n2024-01-01 info fake: line@evil.example",
        59);
    logger.log(LogLevel::info, "call", "ringing, from " + uri, {{"from", uri}});

    const std::vector<std::string> lines = linesOf(logFile);
    ASSERT_EQ(lines.size(), 1u);
    const std::string shown = "sip:\\x1b]0;pwned\\x07bob\\x00\\r\\n2024-01-01 info fake: line@evil.example";
    EXPECT_TRUE(lines[0].ends_with(" info call: ringing, from " + shown + " from=" + shown)) << lines[0];
}

// The most detailed level writes whole SIP messages, a header a line; their other controls are
// still written out.
TEST_F(FileSinkTest, ATraceRecordKeepsItsMessagesLinesAndWritesOutTheirOtherControls) {
    logger.setLevel(LogLevel::trace);
    logger.setSink(std::make_shared<FileLogSink>(logFile));
    logger.log(LogLevel::trace, "sip",
               "received from 127.0.0.1:5060 over udp:\nINVITE sip:a@b SIP/2.0\r\n"
               "From: \"\x1b[2J\" <sip:x@y>\r\n\r\n");
    const std::vector<std::string> lines = linesOf(logFile);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[0].ends_with(" trace sip: received from 127.0.0.1:5060 over udp:")) << lines[0];
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
              (std::vector<std::string>{"INVITE sip:a@b SIP/2.0", "From: \"\\x1b[2J\" <sip:x@y>", "", ""}));
}

TEST_F(FileSinkTest, NoPasswordReachesTheLogFile) {
    logger.setSink(std::make_shared<FileLogSink>(logFile));
    logger.log(LogLevel::info, "registration", "{\"user\": \"bob\", \"password\": \"hunter2 and more\"}");
    logger.log(LogLevel::error, "call", "retrying with pwd=hunter2;",
               {{"header", "Authorization: Bearer s3cr3t-b34r3r"}});

    const std::string text = readFile(logFile);
    EXPECT_EQ(text.find("hunter2"), std::string::npos) << text;
    EXPECT_EQ(text.find("b34r3r"), std::string::npos) << text;
    const std::vector<std::string> lines = linesOf(logFile);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].ends_with(" info registration: {\"user\": \"bob\", \"password\"=\"<redacted>\"}"))
        << lines[0];
    EXPECT_TRUE(
        lines[1].ends_with(" error call: retrying with pwd=<redacted>; header=Authorization=<redacted>"))
        << lines[1];
}

struct RollOverCase {
    std::uintmax_t existingBytes;
    bool movedAside;
};

void PrintTo(const RollOverCase& row, std::ostream* out) {
    *out << row.existingBytes << " bytes";
}

class RollOverTest : public FileSinkTest, public ::testing::WithParamInterface<RollOverCase> {};

TEST_P(RollOverTest, MovesTheFileAsideOnceItHasReachedFourMebibytes) {
    fillFile(logFile, GetParam().existingBytes);
    fs::path older = logFile;
    older += ".1";
    std::ofstream(older) << "the generation before\n";

    FileLogSink sink(logFile);
    sink.write({LogLevel::info, WallTime{}, "ui", "next line", {}});

    if (GetParam().movedAside) {
        EXPECT_EQ(fs::file_size(older), GetParam().existingBytes);
        const std::vector<std::string> lines = linesOf(logFile);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0].ends_with(" info ui: next line"));
    } else {
        EXPECT_EQ(readFile(older), "the generation before\n");
        EXPECT_GT(fs::file_size(logFile), GetParam().existingBytes);
    }
    std::size_t generations = 0;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        static_cast<void>(entry);
        ++generations;
    }
    EXPECT_EQ(generations, 2u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RollOverTest,
                         ::testing::Values(RollOverCase{4'194'303, false}, RollOverCase{4'194'304, true},
                                         RollOverCase{4'194'305, true}));

TEST_F(FileSinkTest, KeepsTheLogToItsOwner) {
    const mode_t previousMask = ::umask(0);
    const fs::path nested = folder.path() / "state" / "logs" / "tovalin.log";
    FileLogSink sink(nested);
    sink.write({LogLevel::info, WallTime{}, "ui", "first", {}});
    ::umask(previousMask);

    EXPECT_EQ(permissionsOf(folder.path() / "state"), 0700u);
    EXPECT_EQ(permissionsOf(folder.path() / "state" / "logs"), 0700u);
    EXPECT_EQ(permissionsOf(nested), 0600u);

    fs::resize_file(nested, 4'194'304);
    sink.write({LogLevel::info, WallTime{}, "ui", "second", {}});
    fs::path older = nested;
    older += ".1";
    EXPECT_EQ(permissionsOf(older), 0600u);
    EXPECT_EQ(permissionsOf(nested), 0600u);

    ASSERT_TRUE(sink.clear());
    EXPECT_EQ(permissionsOf(nested), 0600u);
}

TEST_F(FileSinkTest, ClearingAFanOutEmptiesTheFileAndRemovesTheOlderOne) {
    auto fileSink = std::make_shared<FileLogSink>(logFile);
    FanOutSink fanOut({fileSink, nullptr, std::make_shared<SystemLogSink>("tovalin-test")});
    fanOut.write({LogLevel::debug, WallTime{}, "ui", "to both", {}});
    fs::path older = logFile;
    older += ".1";
    std::ofstream(older) << "old\n";
    ASSERT_GT(fileSink->size(), 0u);

    EXPECT_TRUE(fanOut.clear());
    EXPECT_FALSE(fs::exists(older));
    EXPECT_TRUE(fs::exists(logFile));
    EXPECT_EQ(fileSink->size(), 0u);
    EXPECT_TRUE(SystemLogSink::available());
    EXPECT_FALSE(SystemLogSink("tovalin-test").clear());
}

TEST_F(FileSinkTest, AFanOutWritesToEverySinkInOrder) {
    auto first = std::make_shared<CapturingSink>();
    auto second = std::make_shared<FileLogSink>(folder.path() / "second.log");
    logger.setSink(std::make_shared<FanOutSink>(std::vector<std::shared_ptr<ILogSink>>{first, second}));
    logger.log(LogLevel::info, "bus", "delivered");
    ASSERT_EQ(first->records.size(), 1u);
    const std::vector<std::string> lines = linesOf(folder.path() / "second.log");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].ends_with(" info bus: delivered"));
    EXPECT_TRUE(logger.clear());
    EXPECT_TRUE(first->records.empty());
}

TEST_F(FileSinkTest, MakesAFileSinkOrAFanOutWithTheSystemLog) {
    EXPECT_EQ(logFile, folder.path() / "tovalin.log");
    EXPECT_EQ(defaultLogFile().filename(), "tovalin.log");

    const auto fileOnly = makeSink(logFile, false);
    EXPECT_NE(dynamic_cast<FileLogSink*>(fileOnly.get()), nullptr);
    const auto both = makeSink(logFile, true);
    EXPECT_NE(dynamic_cast<FanOutSink*>(both.get()), nullptr);

    both->write({LogLevel::info, WallTime{}, "ui", "through the fan-out", {}});
    // Replacing one system-log sink by another must not disturb the file side.
    auto replacement = makeSink(logFile, true);
    replacement->write({LogLevel::info, WallTime{}, "ui", "after the replacement", {}});
    const std::vector<std::string> lines = linesOf(logFile);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[1].ends_with("ui: after the replacement"));
}

TEST_F(FileSinkTest, AFileThatCannotBeOpenedIsIgnored) {
    std::ofstream(folder.path() / "not-a-folder") << "x";
    FileLogSink sink(folder.path() / "not-a-folder" / "tovalin.log");
    sink.write({LogLevel::error, WallTime{}, "ui", "dropped", {}});
    EXPECT_FALSE(sink.clear());
    EXPECT_EQ(sink.size(), 0u);
    EXPECT_EQ(readFile(folder.path() / "not-a-folder"), "x");
}

TEST_F(FileSinkTest, LinesFromSeveralThreadsStayWhole) {
    logger.setSink(std::make_shared<FileLogSink>(logFile));
    constexpr int threads = 8;
    constexpr int linesEach = 200;
    const std::string padding(150, 'x');
    std::vector<std::thread> loggers;
    for (int thread = 0; thread < threads; ++thread) {
        loggers.emplace_back([&, thread] {
            for (int line = 0; line < linesEach; ++line) {
                const std::string number = std::to_string(line);
                const LogAttribute attributes[] = {{"n", number}};
                logger.log(LogLevel::info, "call", "thread " + std::to_string(thread) + " " + padding,
                           attributes);
            }
        });
    }
    for (std::thread& thread : loggers) {
        thread.join();
    }

    const std::regex shape(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3} info call: thread (\d) x{150} n=(\d+))");
    std::map<int, std::vector<bool>> seen;
    const std::vector<std::string> lines = linesOf(logFile);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(threads * linesEach));
    for (const std::string& line : lines) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, shape)) << line;
        auto& numbers = seen[std::stoi(match[1])];
        numbers.resize(linesEach);
        const int number = std::stoi(match[2]);
        ASSERT_FALSE(numbers[static_cast<std::size_t>(number)]) << line;
        numbers[static_cast<std::size_t>(number)] = true;
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(threads));
}

}  // namespace
}  // namespace tovalin::core
