// One copy per user: the channel's name, two copies in one process (the second's claim is written
// before the first reads it), the limits on what is heard, the check of who is speaking, and asking
// a copy to quit.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "single_instance.h"
#include "support/captured_log.h"
#include "support/environment_variable.h"
#include "support/temporary_folder.h"

namespace tovalin::ui {
namespace {

namespace fs = std::filesystem;
using core::testing::ScopedVariable;

constexpr uid_t kNobody = 65534;

sockaddr_un socketAddressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return address;
}

class Channel : public ::testing::Test {
protected:
    Channel() { fs::permissions(folder.path(), fs::perms(0700)); }

    // Sends raw bytes as another copy would, then hangs up.
    void send(const QByteArray& bytes) {
        QLocalSocket socket;
        socket.connectToServer(name);
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write(bytes);
        ASSERT_TRUE(socket.waitForBytesWritten(2000));
        socket.disconnectFromServer();
    }

    // Runs the event loop until the log holds the line; false after five seconds.
    bool logs(const std::string& text) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000) {
            for (const std::string& message : log.messages("ui")) {
                if (message.find(text) != std::string::npos) {
                    return true;
                }
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        return false;
    }

    core::testing::TemporaryFolder folder{"tovalin-channel"};
    QString name = QString::fromStdString((folder.path() / "tovalin-channel").string());
    core::testing::CapturedLog log;
};

TEST(ChannelName, FollowsTheHomeOrTheProfileAndLivesInTheRuntimeFolder) {
    core::testing::TemporaryFolder runtime("tovalin-runtime");
    const ScopedVariable runtimeFolder("XDG_RUNTIME_DIR", runtime.path().c_str());
    const ScopedVariable noProfile("TOVALIN_PROFILE", nullptr);
    const ScopedVariable home("HOME", "/home/ada");
    const QString ada = defaultInstanceName();
    EXPECT_TRUE(ada.startsWith(QString::fromStdString(runtime.path().string()) + "/tovalin-")) << ada.toStdString();
    EXPECT_EQ(QFileInfo(ada).fileName().size(), 8 + 16);
    EXPECT_EQ(defaultInstanceName(), ada);

    home.set("/home/grace");
    const QString grace = defaultInstanceName();
    EXPECT_NE(grace, ada);

    const ScopedVariable profile("TOVALIN_PROFILE", "/tmp/profile-one");
    const QString one = defaultInstanceName();
    profile.set("/tmp/profile-two");
    EXPECT_NE(defaultInstanceName(), one);
    EXPECT_NE(one, grace);

    // Without a runtime folder the channel stays in the profile's private state folder, never in /tmp.
    runtimeFolder.set(nullptr);
    EXPECT_TRUE(defaultInstanceName().startsWith("/tmp/profile-two/")) << defaultInstanceName().toStdString();
}

TEST_F(Channel, ASecondCopyHandsItsLinkOverAndTheFirstPassesOnTheNumber) {
    SingleInstance first(name);
    ASSERT_TRUE(first.claim(""));
    ASSERT_TRUE(first.listening());
    QSignalSpy dial(&first, &SingleInstance::dialRequested);
    SingleInstance second(name);
    EXPECT_FALSE(second.claim("tel:+441234"));
    EXPECT_FALSE(second.listening());
    ASSERT_TRUE(dial.wait(5000));
    EXPECT_EQ(dial.at(0).at(0).toString(), "+441234");
    EXPECT_TRUE(logs("a link asked this phone to dial +441234"));
}

TEST_F(Channel, ASecondCopyWithoutALinkAsksForTheWindow) {
    SingleInstance first(name);
    ASSERT_TRUE(first.claim(""));
    QSignalSpy show(&first, &SingleInstance::showRequested);
    SingleInstance second(name);
    EXPECT_FALSE(second.claim(""));
    ASSERT_TRUE(show.wait(5000));
    EXPECT_TRUE(logs("another copy was started; showing this one"));
}

TEST_F(Channel, WhatIsHeardIsCheckedBeforeItIsPassedOn) {
    SingleInstance first(name);
    ASSERT_TRUE(first.claim(""));
    QSignalSpy dial(&first, &SingleInstance::dialRequested);
    QSignalSpy show(&first, &SingleInstance::showRequested);
    QSignalSpy quit(&first, &SingleInstance::quitRequested);
    struct Row {
        std::string what;
        QByteArray message;
        std::string line;
    };
    const std::vector<Row> rows = {
        {"a dial with nothing after it", "dial ", ""},
        {"not a link", "dial http://127.0.0.1:9/x.png", "something that is not a link to dial was brought"},
        {"over the size limit", "dial tel:+44" + QByteArray(2000, '1'), "a message over 1024 bytes came"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        send(row.message);
        if (!row.line.empty()) {
            EXPECT_TRUE(logs(row.line));
        }
    }
    // The channel still works, and nothing of the above went on.
    send("dial sip:bob@127.0.0.1");
    ASSERT_TRUE(dial.wait(5000));
    EXPECT_EQ(dial.count(), 1);
    EXPECT_EQ(dial.at(0).at(0).toString(), "sip:bob@127.0.0.1");
    EXPECT_EQ(show.count(), 0);
    EXPECT_EQ(quit.count(), 0);

    send("quit");
    EXPECT_TRUE(quit.wait(5000));
    EXPECT_TRUE(logs("another copy asked this one to leave"));
}

// A link carries what a number dialled through the local API may not: URI parameters that choose
// where the INVITE goes, a port past the range, quotes and brackets, DEL, an escape's remains.
TEST_F(Channel, ALinkHandedOverPassesTheDialRulesOfEveryOtherDial) {
    SingleInstance first(name);
    ASSERT_TRUE(first.claim(""));
    QSignalSpy dial(&first, &SingleInstance::dialRequested);
    const std::vector<QByteArray> refused = {
        "dial sip:bob@127.0.0.1;maddr=10.9.9.9",
        "dial sip:bob@127.0.0.1;transport=tcp",
        "dial sip:bob@127.0.0.1:99999",
        "dial sip:bob\">@127.0.0.1",
        "dial sip:bo\x7f"
        "b@127.0.0.1",
        "dial sip:bob@127.0.0.1[31m",
    };
    const std::string dropped = "a link brought to this phone was dropped: that number cannot be dialled";
    const auto droppedSoFar = [&] {
        const std::vector<std::string> lines = log.messages("ui");
        return std::count(lines.begin(), lines.end(), dropped);
    };
    for (const QByteArray& message : refused) {
        SCOPED_TRACE(message.toStdString());
        const auto before = droppedSoFar();
        send(message);
        QElapsedTimer clock;
        clock.start();
        while (droppedSoFar() == before && clock.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        EXPECT_EQ(droppedSoFar(), before + 1);
    }
    send("dial sip:bob@127.0.0.1:5062");
    ASSERT_TRUE(dial.wait(5000));
    EXPECT_EQ(dial.count(), 1);
    EXPECT_EQ(dial.at(0).at(0).toString(), "sip:bob@127.0.0.1:5062");

    // What the second start checks before it says it handed a link over.
    EXPECT_EQ(handOverRefusal("tel:+441234"), "");
    EXPECT_EQ(handOverRefusal("sip:bob@127.0.0.1;maddr=10.9.9.9"), "that number cannot be dialled");
    EXPECT_EQ(handOverRefusal("tel:+44" + QString(2000, u'1')),
              "it is longer than the 1024 bytes the running phone takes");
    EXPECT_EQ(handOverRefusal("http://127.0.0.1/"), "it is not a tel:, callto:, sip: or sips: link");
}

// "dial sip:bo" and then nothing: a copy that stalls mid-word is not taken at its half word.
TEST_F(Channel, PartOfAMessageHeldOpenIsNotTakenForTheWhole) {
    SingleInstance first(name);
    ASSERT_TRUE(first.claim(""));
    QSignalSpy dial(&first, &SingleInstance::dialRequested);
    QSignalSpy show(&first, &SingleInstance::showRequested);
    QLocalSocket stalled;
    stalled.connectToServer(name);
    ASSERT_TRUE(stalled.waitForConnected(2000));
    stalled.write("dial sip:bo");
    ASSERT_TRUE(stalled.waitForBytesWritten(2000));
    EXPECT_TRUE(
        logs("part of a message came on the single-instance channel and the rest did not within half a "
             "second; it was dropped"));
    EXPECT_EQ(dial.count(), 0);
    EXPECT_EQ(show.count(), 0);
}

// Any process of the user may speak as fast as it likes: the log keeps its lines for the phone.
TEST_F(Channel, WhatTheChannelLogsIsBoundedByTheMinute) {
    SingleInstance first(name);
    ASSERT_TRUE(first.claim(""));
    QSignalSpy show(&first, &SingleInstance::showRequested);
    for (int i = 0; i < 60; ++i) {
        send("show");
        // Taken in as they come, as the running phone's loop does.
        QCoreApplication::processEvents();
    }
    QElapsedTimer clock;
    clock.start();
    while (show.count() < 60 && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_EQ(show.count(), 60);
    const std::vector<std::string> lines = log.messages("ui");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "another copy was started; showing this one"),
              kChannelLinesPerMinute);
    EXPECT_EQ(
        std::count(
            lines.begin(), lines.end(),
            "the single-instance channel says more than the log takes; the rest of this minute's messages "
            "go unlogged"),
        1);
}

TEST_F(Channel, ACopyThatSaysNothingWithinHalfASecondAsksForTheWindow) {
    SingleInstance first(name);
    ASSERT_TRUE(first.claim(""));
    QSignalSpy show(&first, &SingleInstance::showRequested);
    QLocalSocket silent;
    silent.connectToServer(name);
    ASSERT_TRUE(silent.waitForConnected(2000));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(show.wait(5000));
    EXPECT_GE(clock.elapsed(), 400);
}

TEST_F(Channel, AChannelLeftByACopyThatCrashedIsTakenOver) {
    // A socket bound and never unlinked, with nobody listening: what a crash leaves behind.
    const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = socketAddressOf(name.toStdString());
    ASSERT_EQ(::bind(left, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(left);
    ASSERT_TRUE(fs::exists(name.toStdString()));
    SingleInstance first(name);
    EXPECT_TRUE(first.claim(""));
    EXPECT_TRUE(first.listening());
    first.release();
    EXPECT_FALSE(first.listening());
    EXPECT_FALSE(fs::exists(name.toStdString()));
}

TEST_F(Channel, AnotherUsersProcessIsNotHeard) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "speaking as another user needs root";
    }
    SingleInstance first(name);
    ASSERT_TRUE(first.claim(""));
    QSignalSpy dial(&first, &SingleInstance::dialRequested);
    // As if the folder and the socket let everyone in: the check of who speaks still holds.
    fs::permissions(folder.path(), fs::perms(0755));
    fs::permissions(name.toStdString(), fs::perms(0777));
    const std::string path = name.toStdString();
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(2);
        }
        const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = socketAddressOf(path);
        if (::connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::_exit(3);
        }
        const char message[] = "dial tel:+441234";
        (void)!::write(descriptor, message, sizeof message - 1);
        ::close(descriptor);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(logs("a process of another user spoke on the single-instance channel; it was not heard"));
    EXPECT_EQ(dial.count(), 0);
}

TEST_F(Channel, AChannelHeldByAnotherUserIsToldNothing) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "listening as another user needs root";
    }
    fs::permissions(folder.path(), fs::perms(0777));
    const std::string path = name.toStdString();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(2);
        }
        const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = socketAddressOf(path);
        if (::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::chmod(path.c_str(), 0777) != 0 || ::listen(listening, 4) != 0) {
            ::_exit(3);
        }
        (void)!::write(ready[1], "x", 1);
        const int spoken = ::accept(listening, nullptr, nullptr);
        char buffer[64];
        ssize_t heard = 0;
        for (ssize_t count; (count = ::read(spoken, buffer, sizeof buffer)) > 0;) {
            heard += count;
        }
        ::_exit(heard == 0 ? 0 : 4);
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);

    SingleInstance mine(name);
    // Not handed the link: this copy runs, and takes the name over.
    EXPECT_TRUE(mine.claim("tel:+441234"));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other user's process heard something";
    EXPECT_TRUE(logs("the single-instance channel is held by another user's process"));
}

TEST_F(Channel, AskingToQuitWithNoCopyFindsNone) {
    EXPECT_EQ(askTheRunningPhoneToQuit(name, 30000), QuitAnswer::noCopy);
}

TEST_F(Channel, ACopyThatNeverClosesIsAskedAgainUntilTheTimeIsUp) {
    // Listening, but never reading: a copy that hangs.
    QLocalServer hung;
    hung.setMaxPendingConnections(100);
    ASSERT_TRUE(hung.listen(name));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(askTheRunningPhoneToQuit(name, 1000), QuitAnswer::stillRunning);
    EXPECT_GE(clock.elapsed(), 1000);
    std::vector<QByteArray> asked;
    QCoreApplication::processEvents();
    while (hung.waitForNewConnection(0)) {
        QLocalSocket* socket = hung.nextPendingConnection();
        socket->waitForReadyRead(1000);
        asked.push_back(socket->readAll());
    }
    ASSERT_GE(asked.size(), 2u);
    // Asked once, then asked again in words the copy tells from a first ask.
    EXPECT_EQ(asked.front(), "quit");
    for (std::size_t again = 1; again < asked.size(); ++again) {
        EXPECT_EQ(asked[again], "quit again") << again;
    }
}

TEST_F(Channel, ACopyAskedToQuitOverAndOverByOneOtherSaysSoOnceAndHearsEveryAsk) {
    SingleInstance first(name);
    ASSERT_TRUE(first.claim(""));
    QSignalSpy quit(&first, &SingleInstance::quitRequested);
    send("quit");
    for (int again = 0; again < 4; ++again) {
        send("quit again");
    }
    QElapsedTimer clock;
    clock.start();
    while (quit.count() < 5 && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_EQ(quit.count(), 5);
    const std::vector<std::string> lines = log.messages("ui");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "another copy asked this one to leave"), 1);
    // A later copy's own first ask is said again.
    send("quit");
    EXPECT_TRUE(quit.wait(5000));
    const std::vector<std::string> after = log.messages("ui");
    EXPECT_EQ(std::count(after.begin(), after.end(), "another copy asked this one to leave"), 2);
}

}  // namespace
}  // namespace tovalin::ui
