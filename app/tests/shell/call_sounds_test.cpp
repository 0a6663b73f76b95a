// The call side's tones and cues as the shell wires them over a telephone that is built but not
// started: what each wish plays, on which output and level, the last wish winning; the files looked
// up only when the task runs on the telephone's loop. And the recording state relay's reloads.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <mutex>
#include <thread>

#include "call_wiring.h"
#include "support/environment_variable.h"
#include "support/temporary_folder.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/plugins/tovalin/engine_host.h"

namespace tovalin::shell {
namespace {

struct Played {
    std::string file;  // the file name alone; empty for a stop
    bool loops = false;
    core::ToneOutput output = core::ToneOutput::speakers;
    core::ToneLevel level = core::ToneLevel::speaker;

    friend bool operator==(const Played&, const Played&) = default;
};

std::ostream& operator<<(std::ostream& out, const Played& played) {
    return out << (played.file.empty() ? "stop" : played.file) << (played.loops ? " looping" : " once") << " on "
               << core::toString(played.output) << " at " << core::toString(played.level);
}

const Played kStop{};

class CallSounds : public ::testing::Test {
protected:
    CallSounds()
        : profile_("tovalin-call-sounds"),
          profileVariable_("TOVALIN_PROFILE", profile_.path().c_str()),
          engine_(true, core::LogLevel::warning, profile_.path() / "config", profile_.path() / "data", "en",
                  core::ConfigDocument{}),
          calls_(*engine_.calls, *engine_.redial, [](std::function<void()>) {}, nullptr) {
        player_.start = [this](const std::string& path, bool loops, core::ToneOutput output, core::ToneLevel level) {
            std::lock_guard lock(mutex_);
            played_.push_back({std::filesystem::path(path).filename().string(), loops, output, level});
        };
        player_.stop = [this] {
            std::lock_guard lock(mutex_);
            played_.push_back(kStop);
        };
        // The tasks wait here until the test lets them run, as if the loop were busy meanwhile.
        runner_ = [this](std::function<void()> task) { held_.push_back(std::move(task)); };
        ringtone_ = [this] { return ring_; };
        playTheWishedTones(calls_, context_, runner_, ringtone_, player_);
        soundTheCues(calls_, context_, runner_, ringtone_, player_);
    }

    // Runs the held tasks in order on a thread of their own, as the loop would; what they played.
    std::vector<Played> runTheLoop() {
        std::thread loop([tasks = std::exchange(held_, {})] {
            for (const auto& task : tasks) {
                task();
            }
        });
        loop.join();
        std::lock_guard lock(mutex_);
        return std::exchange(played_, {});
    }

    bool keptCopyExists(const std::string& name) const {
        return std::filesystem::exists(core::cacheDirectory() / name);
    }

    core::testing::TemporaryFolder profile_;
    core::testing::ScopedVariable profileVariable_;
    plugins::tovalin::EngineHost engine_;
    ui::CallViewModel calls_;
    QObject context_;
    TonePlayer player_;
    ui::Runner runner_;
    RingtoneNow ringtone_;
    core::RingtoneChoice ring_{"bell", {}};
    std::vector<std::function<void()>> held_;
    std::mutex mutex_;
    std::vector<Played> played_;
};

TEST_F(CallSounds, EachWishedTonePlaysWhereAndHowItShould) {
    using Tone = ui::CallViewModel::Tone;
    struct Case {
        Tone tone;
        Played played;
    };
    const std::vector<Case> cases = {
        {Tone::Ringtone, {"ring-bell.wav", true, core::ToneOutput::ringer, core::ToneLevel::ring}},
        {Tone::Ringback, {"ringback.wav", true, core::ToneOutput::speakers, core::ToneLevel::notice}},
        {Tone::Disconnect, {"disconnect.wav", false, core::ToneOutput::speakers, core::ToneLevel::notice}},
        {Tone::AutoAnswered, {"auto-answer.wav", false, core::ToneOutput::speakers, core::ToneLevel::notice}},
        {Tone::Engaged, {"busy.wav", false, core::ToneOutput::speakers, core::ToneLevel::notice}},
        {Tone::None, kStop},
    };
    for (const Case& each : cases) {
        Q_EMIT calls_.toneWanted(each.tone);
        EXPECT_EQ(runTheLoop(), std::vector<Played>{each.played}) << static_cast<int>(each.tone);
    }
}

TEST_F(CallSounds, TheLastWishWinsAndNothingIsReadBeforeTheTaskRuns) {
    Q_EMIT calls_.toneWanted(ui::CallViewModel::Tone::Ringback);
    Q_EMIT calls_.toneWanted(ui::CallViewModel::Tone::None);
    // The wish was made on this thread; the sound is only looked up where it plays.
    EXPECT_FALSE(keptCopyExists("ringback.wav"));
    EXPECT_EQ(runTheLoop(), std::vector<Played>{kStop});
    EXPECT_FALSE(keptCopyExists("ringback.wav"));

    // A stop overtaken by a new tone does not silence it.
    Q_EMIT calls_.toneWanted(ui::CallViewModel::Tone::None);
    Q_EMIT calls_.toneWanted(ui::CallViewModel::Tone::Ringback);
    EXPECT_EQ(runTheLoop(),
              (std::vector<Played>{{"ringback.wav", true, core::ToneOutput::speakers, core::ToneLevel::notice}}));
}

TEST_F(CallSounds, TheRingFollowsTheChoiceHeldWhenTheWishIsMade) {
    ring_ = {"digital", {}};
    Q_EMIT calls_.toneWanted(ui::CallViewModel::Tone::Ringtone);
    ring_ = {"soft", {}};
    EXPECT_EQ(runTheLoop(),
              (std::vector<Played>{{"ring-digital.wav", true, core::ToneOutput::ringer, core::ToneLevel::ring}}));
}

TEST_F(CallSounds, ARedialThatGotThroughAndEachKeySoundOnce) {
    Q_EMIT calls_.redialGotThrough();
    EXPECT_EQ(runTheLoop(),
              (std::vector<Played>{{"auto-answer.wav", false, core::ToneOutput::ringer, core::ToneLevel::notice}}));

    struct Key {
        QString typed;
        std::vector<Played> played;
    };
    const std::vector<Key> keys = {
        {QStringLiteral("5"), {{"dtmf-5.wav", false, core::ToneOutput::speakers, core::ToneLevel::notice}}},
        {QStringLiteral("0"), {{"dtmf-0.wav", false, core::ToneOutput::speakers, core::ToneLevel::notice}}},
        {QStringLiteral("*"), {{"dtmf-star.wav", false, core::ToneOutput::speakers, core::ToneLevel::notice}}},
        {QStringLiteral("#"), {{"dtmf-hash.wav", false, core::ToneOutput::speakers, core::ToneLevel::notice}}},
        {QStringLiteral("A"), {}},
        {QString(), {}},
        {QStringLiteral("\u0665"), {}},  // an Arabic-Indic five is no key
    };
    for (const Key& key : keys) {
        Q_EMIT calls_.dtmfPressed(key.typed);
        EXPECT_EQ(runTheLoop(), key.played) << key.typed.toStdString();
    }
}

// Runs the GUI thread's queued work until the condition holds; false after ten seconds.
bool settles(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return condition();
}

core::RecordingController::State session(const std::string& id, bool paused = false) {
    core::RecordingController::State state;
    state.recordingId = id;
    state.paused = paused;
    state.calls = {"call-" + id};
    return state;
}

TEST_F(CallSounds, TheRecordingsAreReadAgainOnlyWhenASessionBeganOrEnded) {
    int reloads = 0;
    const auto relay = recordingStateRelay(calls_, [&reloads] { ++reloads; });
    QSignalSpy changed(&calls_, &ui::CallViewModel::recordingChanged);
    struct Report {
        std::vector<core::RecordingController::State> sessions;
        int reloads;  // after it
    };
    const std::vector<Report> reports = {
        {{session("a")}, 1},                       // a began
        {{session("a", true)}, 1},                 // paused only
        {{session("b")}, 2},                       // a ended and b began: one reload
        {{session("b"), session("c")}, 3},         // c began
        {{}, 4},                                   // both ended
        {{}, 4},                                   // still nothing
    };
    int step = 0;
    for (const Report& report : reports) {
        bool handled = false;
        // Told on the loop's thread, as the recording controller tells it; work queued from one
        // thread runs in order, so the mark comes after the relay's own.
        std::thread loop([&] {
            relay(report.sessions);
            QMetaObject::invokeMethod(&calls_, [&handled] { handled = true; }, Qt::QueuedConnection);
        });
        loop.join();
        ASSERT_TRUE(settles([&handled] { return handled; }));
        EXPECT_EQ(reloads, report.reloads) << "after report " << step;
        ++step;
    }
    // The view model was told every report that changed what it shows.
    EXPECT_GE(changed.count(), 1);
}

}  // namespace
}  // namespace tovalin::shell
