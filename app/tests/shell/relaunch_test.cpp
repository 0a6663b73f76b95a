// Starting the program again after shutdown: what is started, and what a start that fails leaves.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "relaunch.h"
#include "single_instance.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace tovalin::shell {
namespace {

namespace fs = std::filesystem;

TEST(HowToStartAgain, AnAppImageIsBelievedOnlyWhenTheProgramLiesInsideItsFolder) {
    core::testing::TemporaryFolder folder("tovalin-appdir");
    const fs::path mount = folder.path() / "mount";
    const fs::path outside = folder.path() / "mount-other";
    fs::create_directories(mount / "usr" / "bin");
    fs::create_directories(outside / "usr" / "bin");
    core::testing::writeFile(mount / "usr" / "bin" / "tovalin", "");
    core::testing::writeFile(outside / "usr" / "bin" / "tovalin", "");
    fs::create_directory_symlink(mount, folder.path() / "linked");
    const QString inside = QString::fromStdString((mount / "usr" / "bin" / "tovalin").string());
    const QString beside = QString::fromStdString((outside / "usr" / "bin" / "tovalin").string());
    const QString image = "/home/ada/Tovalin.AppImage";
    struct Row {
        std::string what;
        QString executable;
        QString appImage;
        QString appDir;
        QString program;
    };
    const std::vector<Row> rows = {
        {"inside the mount", inside, image, QString::fromStdString(mount.string()), image},
        {"the mount named through a link", inside, image, QString::fromStdString((folder.path() / "linked").string()),
         image},
        {"a folder whose name only begins like the mount", beside, image, QString::fromStdString(mount.string()),
         beside},
        {"APPIMAGE inherited by a program elsewhere", beside, image, "", beside},
        {"no APPIMAGE", inside, "", QString::fromStdString(mount.string()), inside},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const RelaunchRequest request = howToStartAgainFrom(row.executable, row.appImage, row.appDir);
        EXPECT_EQ(request.program, row.program);
        EXPECT_TRUE(request.arguments.isEmpty());
    }
}

class Relaunching : public ::testing::Test {
protected:
    Relaunching() { EXPECT_TRUE(instance.claim("")); }

    core::testing::TemporaryFolder folder{"tovalin-relaunch"};
    ui::SingleInstance instance{QString::fromStdString((folder.path() / "channel").string())};
    core::testing::CapturedLog log;
};

TEST_F(Relaunching, NoProgramStartsNothingAndKeepsTheChannel) {
    relaunchIfAsked({}, instance);
    EXPECT_TRUE(instance.listening());
    EXPECT_TRUE(log.messages("ui").empty());
}

TEST_F(Relaunching, AProgramThatWillNotStartIsLoggedAfterTheChannelWasGivenUp) {
    relaunchIfAsked({QString::fromStdString((folder.path() / "gone").string()), {}}, instance);
    EXPECT_FALSE(instance.listening());
    EXPECT_EQ(log.messages("ui"), (std::vector<std::string>{"the new version is installed but would not start; it "
                                                            "will be there at the next start"}));
}

TEST_F(Relaunching, AProgramThatStartsIsStartedWithItsArguments) {
    // The detached program says it ran through a pipe, read here with a time limit.
    const fs::path pipe = folder.path() / "started";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int reading = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reading, 0);
    relaunchIfAsked({"/bin/sh", {"-c", QString::fromStdString("echo again > " + pipe.string())}}, instance);
    EXPECT_FALSE(instance.listening());
    EXPECT_TRUE(log.messages("ui").empty());
    pollfd said{reading, POLLIN, 0};
    ASSERT_EQ(::poll(&said, 1, 10000), 1);
    char heard[16] = {};
    EXPECT_EQ(::read(reading, heard, sizeof heard - 1), 6);
    EXPECT_STREQ(heard, "again\n");
    ::close(reading);
}

}  // namespace
}  // namespace tovalin::shell
