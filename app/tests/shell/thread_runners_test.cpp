// The runners that carry view models' work onto the GUI thread, and the sound probe that waits for the
// SIP stack before it measures anything.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "startup_state.h"
#include "support/captured_log.h"
#include "support/environment_variable.h"
#include "support/temporary_folder.h"
#include "thread_runners.h"
#include "tovalin/plugins/tovalin/engine_host.h"

namespace tovalin::ui {
namespace {

// Runs the GUI thread's queued work until the condition holds; false after five seconds.
bool until(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return condition();
}

// A telephone without sound or a keyring, in a profile of its own; its stack is not started.
struct QuietTelephone {
    core::testing::TemporaryFolder profile{"tovalin-runners"};
    const core::testing::ScopedVariable profileVariable{"TOVALIN_PROFILE", profile.path().c_str()};
    const core::testing::ScopedVariable noBus{"DBUS_SESSION_BUS_ADDRESS",
                                              ("unix:path=" + (profile.path() / "no-bus").string()).c_str()};
    plugins::tovalin::EngineHost engine{
        true, core::LogLevel::warning, profile.path() / "config", profile.path() / "data",
        "en", core::ConfigDocument{}};
};

TEST(ThreadRunners, WorkFromAnotherThreadRunsOnTheGuiThreadInOrder) {
    QObject context;
    const Runner onGui = guiRunner(context);
    std::vector<int> ran;
    std::vector<bool> onTheGuiThread;
    std::thread worker([&] {
        for (int step = 0; step < 3; ++step) {
            onGui([&, step] {
                ran.push_back(step);
                onTheGuiThread.push_back(QThread::currentThread() == context.thread());
            });
        }
    });
    worker.join();
    ASSERT_TRUE(until([&] { return ran.size() == 3; }));
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(onTheGuiThread, std::vector<bool>(3, true));
}

TEST(ThreadRunners, WorkStillQueuedWhenItsContextGoesIsDroppedUnrun) {
    bool ran = false;
    auto kept = std::make_shared<int>(1);
    {
        QObject context;
        guiRunner(context)([&ran, kept] { ran = true; });
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
    // The dropped work was destroyed with what it held.
    EXPECT_EQ(kept.use_count(), 1);
}

// Work that throws ends there on either runner: one sentence in the log, and the work queued after it
// runs as before.
TEST(ThreadRunners, WorkThatThrowsIsLoggedAndTheWorkAfterItStillRuns) {
    QuietTelephone telephone;
    plugins::tovalin::EngineHost& engine = telephone.engine;
    // The telephone's loop runs without the stack, as it does with the telephone off.
    engine.keepTheLoopRunning(true);
    const core::testing::CapturedLog log;
    QObject context;
    struct Row {
        const char* runner;
        Runner run;
        std::string component;
        std::string sentence;
    };
    const std::vector<Row> rows = {
        {"the telephone's loop", engineRunner(engine), "telephone",
         "work on the telephone's loop failed and was dropped: no such line"},
        {"the window's thread", guiRunner(context), "ui",
         "work queued to the window's thread failed and was dropped: no such line"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.runner);
        std::atomic<bool> after = false;
        row.run([] { throw std::runtime_error("no such line"); });
        row.run([&after] { after = true; });
        ASSERT_TRUE(until([&] { return after.load(); }));
        EXPECT_EQ(log.messages(row.component), std::vector<std::string>{row.sentence});
    }
    engine.keepTheLoopRunning(false);
}

TEST(SoundProbe, MeasuresNothingBeforeTheStackRunsAndReportsZeroWithoutAReading) {
    QuietTelephone telephone;
    plugins::tovalin::EngineHost& engine = telephone.engine;
    StartupState startup;
    QObject application;
    std::vector<std::uint32_t> reported;
    const AudioProbe probe =
        audioProbe(engine, startup, application, [&reported](std::uint32_t level) { reported.push_back(level); });

    probe.meter(true);
    probe.sampleLevel();
    QCoreApplication::processEvents();
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(engine.backend->metering());

    // Ready, but the sound device gives no reading: the meter is told 0.
    startup.theStackStarted(std::nullopt);
    probe.sampleLevel();
    ASSERT_TRUE(until([&] { return !reported.empty(); }));
    EXPECT_EQ(reported, std::vector<std::uint32_t>{0});
}

}  // namespace
}  // namespace tovalin::ui
