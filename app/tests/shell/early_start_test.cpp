// What the desktop program does with its command line and before the container exists: the pre-scan,
// the late options, the start milestones and the routing of Qt's own messages.
#include <gtest/gtest.h>

#include <QtGlobal>

#include <sstream>

#include "command_line.h"
#include "qt_messages.h"
#include "start_milestones.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"
#include "tovalin/core/foundation/crash_reports.h"
#include "tovalin/core/foundation/version.h"

namespace tovalin::shell {
namespace {

PreScan scanOf(std::vector<const char*> arguments, std::string& printed) {
    arguments.insert(arguments.begin(), "tovalin");
    std::ostringstream out;
    PreScan scan = preScan(static_cast<int>(arguments.size()), arguments.data(), out);
    printed = out.str();
    return scan;
}

TEST(PreScanOfTheArguments, AnswersVersionAndHelpAtOnceAndNotesTheRest) {
    const std::string version = "tovalin " + std::string(core::versionString()) + "\n";
    struct Row {
        std::string what;
        std::vector<const char*> arguments;
        std::string printed;
        std::optional<int> endWith;
        bool quit;
        std::string link;
    };
    const std::vector<Row> rows = {
        {"nothing", {}, "", std::nullopt, false, ""},
        {"quit before version prints the version and asks nobody", {"--quit", "--version"}, version, 0, true, ""},
        {"help", {"--help", "--version"}, version + "\n" + helpText(), 0, false, ""},
        {"two links: the first is kept", {"tel:+441234", "--quit", "sip:bob@example.org"}, "", std::nullopt, true,
         "tel:+441234"},
        {"a link is not an option", {"callto://+4420", "--minimised"}, "", std::nullopt, false, "callto://+4420"},
        {"anything else is ignored", {"--what", "http://example.org", "--version"}, version, 0, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::string printed;
        const PreScan scan = scanOf(row.arguments, printed);
        EXPECT_EQ(printed, row.printed);
        EXPECT_EQ(scan.endWith, row.endWith);
        EXPECT_EQ(scan.quit, row.quit);
        EXPECT_EQ(scan.link, row.link);
    }
}

TEST(PreScanOfTheArguments, TheHelpTextNamesTheLinkAndEveryOptionInTheirColumns) {
    const std::string text = helpText();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 17);
    EXPECT_NE(text.find("\nusage: tovalin [options] [link]\n"), std::string::npos);
    EXPECT_NE(text.find("\n  link            a tel:, callto:, sip: or sips: link: its number is\n"), std::string::npos);
    EXPECT_NE(text.find("\n  --minimised     start without showing the window, as a login\n"), std::string::npos);
    EXPECT_NE(text.find("\n  --log-level     error, warning, info, debug or trace\n"), std::string::npos);
    EXPECT_NE(text.find("\n                  and wait until it has\n"), std::string::npos);
}

TEST(LateOptions, LogLevelAndMinimisedAreReadAndABadLevelIsRefused) {
    struct Row {
        std::string what;
        QStringList arguments;
        bool accepted;
        bool minimised;
        std::optional<core::LogLevel> level;
    };
    const std::vector<Row> rows = {
        {"none", {"tovalin"}, true, false, std::nullopt},
        {"minimised and a level", {"tovalin", "--minimised", "--log-level", "debug"}, true, true, core::LogLevel::debug},
        {"a later level wins", {"tovalin", "--log-level", "error", "--log-level", "trace"}, true, false,
         core::LogLevel::trace},
        {"the level last with nothing after it", {"tovalin", "--log-level"}, false, false, std::nullopt},
        {"the words are case-sensitive", {"tovalin", "--log-level", "Debug"}, false, false, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::ostringstream err;
        const std::optional<Options> options = readOptions(row.arguments, err);
        ASSERT_EQ(options.has_value(), row.accepted);
        if (row.accepted) {
            EXPECT_EQ(options->minimised, row.minimised);
            EXPECT_EQ(options->logLevel, row.level);
            EXPECT_EQ(err.str(), "");
        } else {
            EXPECT_EQ(err.str(), "--log-level takes one of: error, warning, info, debug, trace\n");
        }
    }
}

TEST(StartMilestonesOfTheRun, LinesAreHeldUntilTheInterfaceStartsThenLoggedInOrderWithTheirOwnTimes) {
    core::testing::CapturedLog log;
    StartMilestones milestones(StartMilestones::Clock::now() - std::chrono::milliseconds(1500));
    milestones.noteMilestone("the plugins");
    milestones.noteMilestone("the sip stack");
    EXPECT_TRUE(log.messages("ui").empty());
    ASSERT_EQ(milestones.held().size(), 2u);
    EXPECT_TRUE(milestones.held()[0].starts_with("start: the plugins at 15")) << milestones.held()[0];
    EXPECT_TRUE(milestones.held()[0].ends_with(" ms"));
    const std::vector<std::string> held = milestones.held();
    milestones.startLogging();
    milestones.noteMilestone("the first frame");
    const std::vector<std::string> logged = log.messages("ui");
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[0], held[0]);
    EXPECT_EQ(logged[1], held[1]);
    EXPECT_TRUE(logged[2].starts_with("start: the first frame at ")) << logged[2];
    EXPECT_TRUE(milestones.held().empty());
}

TEST(QtMessages, TheNewestTwentyProblemsAreKeptAndTheMenuAndTrayNoiseAreOnlyDebugLines) {
    core::testing::CapturedLog log;
    const QMessageLogContext context;
    for (int index = 0; index < 25; ++index) {
        routeQtMessage(index % 2 == 0 ? QtWarningMsg : QtCriticalMsg, context, QString("problem %1").arg(index));
    }
    routeQtMessage(QtWarningMsg, context, "QMenu: No native Menu implementation available");
    routeQtMessage(QtWarningMsg, context, "QSystemTrayIcon::setVisible: No Icon set");
    routeQtMessage(QtDebugMsg, context, "just saying");
    routeQtMessage(QtInfoMsg, context, "for information");
    const std::vector<QString> kept = recentQtProblems();
    ASSERT_EQ(kept.size(), 20u);
    EXPECT_EQ(kept.front(), "problem 5");
    EXPECT_EQ(kept.back(), "problem 24");

    std::map<std::string, core::LogLevel> levels;
    for (const auto& line : log.lines()) {
        if (line.component == "qt") {
            levels[line.message] = line.level;
        }
    }
    EXPECT_EQ(levels["problem 0"], core::LogLevel::warning);
    EXPECT_EQ(levels["problem 1"], core::LogLevel::error);
    EXPECT_EQ(levels["QMenu: No native Menu implementation available"], core::LogLevel::debug);
    EXPECT_EQ(levels["QSystemTrayIcon::setVisible: No Icon set"], core::LogLevel::debug);
    EXPECT_EQ(levels["just saying"], core::LogLevel::debug);
    EXPECT_EQ(levels["for information"], core::LogLevel::info);
}

TEST(QtMessages, AFatalMessageWritesACrashReportAndEndsWithThree) {
    core::testing::TemporaryFolder crashes("tovalin-crashes");
    EXPECT_EXIT(
        {
            core::installCrashHandler(crashes.path());
            routeQtMessage(QtFatalMsg, QMessageLogContext(), "the scene graph is gone");
        },
        ::testing::ExitedWithCode(3), "");
    const auto reports = core::testing::entriesStartingWith(crashes.path(), "crash-");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(core::testing::readFile(reports[0]).find("the scene graph is gone"), std::string::npos);
}

}  // namespace
}  // namespace tovalin::shell
