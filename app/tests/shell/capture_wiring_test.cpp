// The capture of other applications' conversations as the program joins it to the windows: the
// made-up meeting of the pictures, the signals the capture's drawing reads and the controller's
// wiring, over a real container host, the real settings and sound view models and the capture
// plug-in's own controller (with no system capture behind it), offered and withdrawn as the plug-in
// is switched.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sqlite3.h>

#include "capture_taps.h"
#include "capture_wiring.h"
#include "desktop/demo_capture.h"
#include "support/temporary_folder.h"
#include "tovalin/container/host.h"
#include "tovalin/plugins/mediastorage/collections.h"
#include "tovalin/plugins/storage/storage_host.h"
// The capture library names members after words Qt takes as keywords.
#pragma push_macro("signals")
#pragma push_macro("slots")
#undef signals
#undef slots
#include "tovalin/plugins/capture/capture_controller.h"
#pragma pop_macro("slots")
#pragma pop_macro("signals")
#include "viewmodels/settings_view_model.h"
#include "viewmodels/sound_view_model.h"

namespace tovalin::shell {
namespace {

using plugins::capture::ICaptureControl;

container::LogFunction quietly() {
    return [](container::Severity, std::string_view, std::string_view) {};
}

// What one channel's ring holds now, taken out of it.
std::vector<std::int16_t> drain(core::SignalChannel& channel) {
    std::vector<std::int16_t> samples(channel.ring.waiting());
    samples.resize(channel.ring.read(samples.data(), samples.size()));
    return samples;
}

// Ten seconds of a meeting, tick by tick: what each side wrote at each tick.
struct Meeting {
    std::vector<std::vector<std::int16_t>> near;
    std::vector<std::vector<std::int16_t>> far;
};

Meeting listen(ui::DemoCapture& demo, int ticks) {
    Meeting heard;
    for (int i = 0; i < ticks; ++i) {
        demo.speak();
        heard.near.push_back(drain(demo.feed().near));
        heard.far.push_back(drain(demo.feed().far));
    }
    return heard;
}

TEST(DemoCapture, TheFarVoiceOpensTheSameStartMakesTheSameMeetingAndQuietEndsIt) {
    ui::DemoCapture demo;
    QSignalSpy changed(&demo, &ui::DemoCapture::changed);
    demo.watchSignals("capture");
    demo.capturing(QStringLiteral("Weekly"), 90);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(demo.elapsed(), 90'000);

    // The far voice speaks first; both count only once each has had its turn.
    int firstFar = -1;
    int firstNear = -1;
    bool bothBeforeNear = false;
    for (int tick = 0; tick < 1000 && firstNear < 0; ++tick) {
        demo.speak();
        if (firstFar < 0 && !drain(demo.feed().far).empty()) {
            firstFar = tick;
        }
        if (!drain(demo.feed().near).empty()) {
            firstNear = tick;
        } else {
            bothBeforeNear = bothBeforeNear || demo.bothVoicesInTheTrail(60);
        }
    }
    ASSERT_GE(firstFar, 0);
    ASSERT_GT(firstNear, firstFar);
    EXPECT_FALSE(bothBeforeNear);
    EXPECT_TRUE(demo.bothVoicesInTheTrail(60));
    EXPECT_EQ(demo.elapsed(), 90'000 + 20 * (firstNear + 1));

    demo.capturing(QStringLiteral("Weekly"), 90);
    const Meeting first = listen(demo, 500);
    demo.capturing(QStringLiteral("Weekly"), 90);
    const Meeting second = listen(demo, 500);
    EXPECT_EQ(first.near, second.near);
    EXPECT_EQ(first.far, second.far);

    // Nobody watching: nothing is written, and what was waiting is dropped.
    demo.speak();
    demo.watchSignals("");
    EXPECT_EQ(demo.feed().near.ring.waiting() + demo.feed().far.ring.waiting(), 0U);
    const Meeting unwatched = listen(demo, 300);
    for (const auto& tick : unwatched.far) {
        EXPECT_TRUE(tick.empty());
    }

    changed.clear();
    demo.quiet();
    demo.quiet();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(demo.elapsed(), 0);
    EXPECT_TRUE(demo.title().isEmpty());
}

class CaptureWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        CaptureParts parts = commonParts();
        parts.demo = &demo;
        parts.configuration = [] {
            core::StoredConfiguration stored;
            core::putGroup(stored, "capture", R"({"enabled":true,"preRollSeconds":7})", "capture");
            return stored;
        };
        wiring = std::make_unique<CaptureWiring>(std::move(parts));
        wiring->handTheSettingsTheirHooks();
    }

    void TearDown() override { host.services.withdraw("capture"); }

    // What every wiring here is given: the host, the view models and a count of the reloads.
    CaptureParts commonParts() {
        CaptureParts parts;
        parts.host = &host;
        parts.application = QCoreApplication::instance();
        parts.settings = &settings;
        parts.sound = &sound;
        parts.reloadRecordings = [this] { ++reloads; };
        return parts;
    }

    // The capture plug-in switched on: its controller offered under its service name.
    void offerTheController() {
        ASSERT_TRUE(host.services.record({"capture.controller", {1, 0, 0}, "capture"}, typeid(ICaptureControl),
                                         static_cast<ICaptureControl*>(&controller)));
    }

    // The one answer the ask gets, to a rename or a not-a-call; none when it got none within ten seconds.
    std::optional<bool> answerTo(const std::function<void()>& ask) {
        QSignalSpy renamed(&settings, &ui::SettingsViewModel::captureRenameAnswered);
        QSignalSpy excused(&settings, &ui::SettingsViewModel::notACallAnswered);
        ask();
        if (!QTest::qWaitFor([&] { return renamed.count() + excused.count() > 0; }, 10'000)) {
            return std::nullopt;
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(renamed.count() + excused.count(), 1) << "one ask, one answer";
        return (renamed.isEmpty() ? excused : renamed).first().at(1).toBool();
    }

    container::Host host{quietly()};
    ui::DemoCapture demo;
    CaptureTaps taps{host, &demo};
    ui::SoundViewModel sound{&taps, [](std::function<void()> work) { work(); }};
    ui::SettingsViewModel settings{[](std::function<void()> task) { task(); },
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   ui::SettingsViewModel::AudioProbe{},
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr};
    plugins::capture::CaptureController controller{nullptr, {}, [] { return std::filesystem::path(); }, nullptr,
                                                   nullptr};
    std::unique_ptr<CaptureWiring> wiring;
    int reloads = 0;
};

TEST_F(CaptureWiringTest, WithoutThePluginEveryHookAnswersNeutrallyAndTheGroupIsStillShown) {
    wiring->attachCaptureController();
    EXPECT_EQ(settings.capture().preRollSeconds, 7U);
    EXPECT_EQ(settings.captureElapsedSeconds(), 0);
    EXPECT_EQ(answerTo([&] { settings.notACall(QStringLiteral("rec-1")); }), false);
    EXPECT_EQ(answerTo([&] { settings.renameCapture(QStringLiteral("Standup")); }), false);
    EXPECT_FALSE(settings.startCaptureOf(QStringLiteral("Standup"), QStringLiteral("zoom")));
    QCoreApplication::processEvents();
    EXPECT_FALSE(settings.captureAvailable());
    EXPECT_FALSE(settings.captureRunning());

    // The drawing reads a silence of its own: a flat line.
    sound.follow(QStringLiteral("capture"));
    sound.watchWindow(true);
    QSignalSpy advanced(&sound, &ui::SoundViewModel::advanced);
    ASSERT_TRUE(advanced.wait(2000));
    EXPECT_EQ(sound.level(true), 0.0);
    EXPECT_EQ(sound.level(false), 0.0);
}

TEST_F(CaptureWiringTest, TheMadeUpMeetingStandsInForACaptureAndItsDrawingReadsIt) {
    settings.useCaptureDrawing(ui::SettingsViewModel::Sketch::Halo);
    EXPECT_EQ(sound.drawing(), ui::SoundViewModel::Drawing::Halo);
    EXPECT_TRUE(sound.showing());

    demo.capturing(QStringLiteral("Design review"), 600);
    for (int i = 0; i < 100; ++i) {
        demo.speak();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return settings.captureRunning(); }, 3000));
    EXPECT_TRUE(settings.captureAvailable());
    EXPECT_EQ(settings.captureWhat(), QStringLiteral("Design review"));
    EXPECT_EQ(settings.captureElapsedSeconds(), 602);
    // The drawing was told to watch before the meeting began; the meeting's feed is what it reads.
    EXPECT_EQ(&taps.feed(), &demo.feed());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            demo.speak();
            return sound.level(false) > 0.05;
        },
        5000));

    // A controller arriving meanwhile changes nothing while the meeting runs.
    offerTheController();
    EXPECT_EQ(&taps.feed(), &demo.feed());
    EXPECT_EQ(settings.captureElapsedSeconds(), static_cast<int>(demo.elapsed() / 1000));

    const int reloadsBefore = reloads;
    demo.quiet();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !settings.captureRunning(); }, 3000));
    // Running and name changed at once: read again once.
    EXPECT_EQ(reloads, reloadsBefore + 1);
    EXPECT_EQ(&taps.feed(), &controller.drawings()->feed());

    settings.useCaptureDrawing(ui::SettingsViewModel::Sketch::Nothing);
    EXPECT_FALSE(sound.showing());
}

// Capture allowed and its strip shown, nothing is recorded: the drawing stops polling once it rests,
// polls while the meeting runs, and stops again once the meeting ends.
TEST_F(CaptureWiringTest, TheDrawingPollsOnlyWhileACaptureRunsAndUntilItRests) {
    wiring->attachCaptureController();
    settings.useCaptureDrawing(ui::SettingsViewModel::Sketch::Levels);
    sound.watchWindow(true);
    ASSERT_TRUE(sound.showing());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sound.polling(); }, 3000));

    demo.capturing(QStringLiteral("Design review"), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return settings.captureRunning() && sound.polling(); }, 3000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            demo.speak();
            return sound.level(false) > 0.05;
        },
        5000));

    demo.quiet();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !settings.captureRunning() && !sound.polling(); }, 3000));
    EXPECT_TRUE(sound.showing());
}

TEST_F(CaptureWiringTest, AControllerSwitchedOnDuringACallStandsAsideAtOnceAndIsTold) {
    wiring->setHeldOffByACall(true);
    offerTheController();
    wiring->attachCaptureController();
    EXPECT_TRUE(controller.suppressed());
    EXPECT_TRUE(controller.settings().enabled);
    EXPECT_EQ(controller.settings().preRollSeconds, 7U);
    ASSERT_TRUE(QTest::qWaitFor([&] { return settings.captureHeldOff(); }, 3000));
    // No system capture behind it: starting is refused.
    EXPECT_FALSE(settings.startCaptureOf(QStringLiteral("  Standup  "), QStringLiteral(" zoom ")));
    EXPECT_EQ(answerTo([&] { settings.notACall(QStringLiteral("rec-unknown")); }), false);
    // The plug-in switched off: its drawings are no longer read.
    host.services.withdraw("capture");
    EXPECT_NE(&taps.feed(), &controller.drawings()->feed());
    EXPECT_EQ(settings.captureElapsedSeconds(), 0);
}

// The capture's wiring as the program builds it: the controller's store is the library's own
// database, run on the storage host's thread.
class CaptureWiringOverTheLibrary : public CaptureWiringTest {
protected:
    void SetUp() override {
        storage.start(folder.path() / "tovalin.db", {});
        storage.declareCollections(std::string(plugins::mediastorage::collectionsOwner),
                                   plugins::mediastorage::collectionsVersion,
                                   std::string(plugins::mediastorage::collectionsDdl));
        // The tables are made on the store's thread.
        std::promise<void> made;
        storage.post([&made](core::IContactStore&, core::ICallLog&) { made.set_value(); });
        ASSERT_EQ(made.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
        core::Recording captured;
        captured.id = "rec-1";
        captured.source = core::RecordingSource::external;
        captured.remote_number = "org.example.Meet";
        captured.file_path = "2026/12/28/rec-1.mp3";
        ASSERT_EQ(storage.library()->save(captured), core::StoreStatus::ok);
        CaptureParts parts = commonParts();
        parts.storage = &storage;
        wiring = std::make_unique<CaptureWiring>(std::move(parts));
        wiring->handTheSettingsTheirHooks();
        ASSERT_TRUE(host.services.record({"capture.controller", {1, 0, 0}, "capture"},
                                         typeid(ICaptureControl), static_cast<ICaptureControl*>(&stored)));
    }

    void TearDown() override {
        host.services.withdraw("capture");
        storage.stop();
    }

    // A forgotten recording keeps its row, blanked, as the record of its deletion.
    bool forgotten(const std::string& id) {
        core::Recording row;
        return storage.library()->recording(id, row) != core::StoreStatus::ok ||
               row.deleted_at != core::WallTime{};
    }

    bool excludes(const std::string& process) const {
        const auto policies = stored.settings().perApplication;
        return std::any_of(
            policies.begin(), policies.end(), [&](const plugins::capture::ApplicationPolicy& policy) {
                return policy.process == process && policy.answer == plugins::capture::OnFinding::never;
            });
    }

    core::testing::TemporaryFolder folder{"tovalin-capture-wiring"};
    plugins::storage::StorageHost storage;
    plugins::capture::CaptureController stored{
        nullptr, {}, [this] { return folder.path() / "recordings"; }, storage.library(), nullptr};
};

// The window hears what the controller decided, once it has: a recording the library does not have
// is refused, a captured one is forgotten and its application excluded, and a rename with no capture
// running is refused.
TEST_F(CaptureWiringOverTheLibrary, TheWindowIsAnsweredWhatTheControllerDecided) {
    ASSERT_FALSE(forgotten("rec-1"));
    EXPECT_EQ(answerTo([&] { settings.notACall(QStringLiteral("rec-unknown")); }), false);
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(answerTo([&] { settings.renameCapture(QStringLiteral("Standup")); }), false);
    EXPECT_EQ(answerTo([&] { settings.notACall(QStringLiteral("rec-1")); }), true);
    EXPECT_TRUE(forgotten("rec-1"));
    EXPECT_TRUE(excludes("org.example.Meet"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return reloads == 1; }, 5000));
}

// Capture switched off while the controller forgets a recording on the store's thread waits for it:
// the controller is taken down only once its work is over, and the window still hears its answer.
TEST_F(CaptureWiringOverTheLibrary, CaptureSwitchedOffWhileTheControllerWorksOnTheStoreThreadWaitsForIt) {
    // Another program holds the file for writing: the controller's deletion waits its turn.
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path() / "tovalin.db").c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    QSignalSpy excused(&settings, &ui::SettingsViewModel::notACallAnswered);
    settings.notACall(QStringLiteral("rec-1"));
    // The application is excluded before the row goes: the controller is inside its work.
    ASSERT_TRUE(QTest::qWaitFor([&] { return excludes("org.example.Meet"); }, 5000));
    std::atomic<bool> withdrawn{false};
    std::thread switchedOff([&] {
        host.services.withdraw("capture");
        withdrawn = true;
    });
    EXPECT_FALSE(QTest::qWaitFor([&] { return withdrawn.load(); }, 300))
        << "the controller was taken from under the work that used it";
    (void)sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    switchedOff.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !excused.isEmpty(); }, 5000));
    EXPECT_TRUE(excused.first().at(1).toBool());
    EXPECT_TRUE(forgotten("rec-1"));
}

}  // namespace
}  // namespace tovalin::shell
