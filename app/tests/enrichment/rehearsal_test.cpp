// A rehearsal wired as the program wires it: the storage plug-in's SQLite on its own thread in a
// temporary profile, conversations kept as real MP3 files and sound files from the disk, the telephone
// playing them to a headless sound server, and the prompter window's view model told what opens,
// plays and is refused. Both sides reach the prompter's listening rings as the playhead moves.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <sys/stat.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <mutex>
#include <numbers>

#include "enrichment/library_wiring.h"
#include "enrichment/rehearsal_wiring.h"
#include "enrichment_fixture.h"
#include "support/profile_engine.h"
#include "support/tones.h"
#include "viewmodels/prompter_view_model.h"
#include "viewmodels/recordings_view_model.h"

namespace tovalin::shell {
namespace {

namespace fs = std::filesystem;

const auto* const soundServer = ::testing::AddGlobalTestEnvironment(new sip::testing::SoundServerEnvironment);

constexpr int kWaitMs = 60'000;

bool within(const std::function<bool()>& holds) {
    return QTest::qWaitFor(holds, kWaitMs);
}

using testing::writeDuet;
using testing::writeWav;

// What a listening ring holds, as the prompter's reader takes it.
std::vector<std::int16_t> drain(core::RealtimeRing& ring) {
    std::vector<std::int16_t> heard;
    std::vector<std::int16_t> buffer(65536);
    core::RealtimeRing::Frame frame;
    while (ring.read(frame, buffer)) {
        heard.insert(heard.end(), buffer.begin(), buffer.begin() + frame.count);
    }
    return heard;
}

// The trouble text the prompter window shows for a code.
QString troubleFor(const char* code) {
    ui::PrompterViewModel told;
    told.rehearsalRefused(QString::fromLatin1(code), told.rehearsal());
    return told.trouble();
}

class RehearsalOverTheStore : public testing::OverThePlugins {
protected:
    static void SetUpTestSuite() {
        setenv("TZ", "Europe/Berlin", 1);
        setenv("LANG", "en_GB.UTF-8", 1);
        tzset();
    }

    void SetUp() override {
        ::setenv("TOVALIN_PROFILE", folder.path().c_str(), 1);
        startWith({"mediastorage"});
        engine = testing::startTheEngine(folder.path(), folder.path() / "engine", true, document);
        ASSERT_NE(engine, nullptr);

        LibraryParts parts;
        parts.application = QCoreApplication::instance();
        parts.storage = access;
        parts.library = &recordings;
        parts.engine = engine.get();
        parts.recordingsRoot = root;
        library = std::make_unique<LibraryWiring>(std::move(parts));
        library->install();
        wiring = std::make_unique<RehearsalWiring>(RehearsalParts{.storage = access,
                                                                  .engine = engine.get(),
                                                                  .prompter = &prompter,
                                                                  .state = state,
                                                                  .recordingsRoot = root,
                                                                  .cacheDirectory = folder.path() / "cache"});
        wiring->install();
        library->followAlongside([this, follow = wiring->playbackFollower()](
                                     const plugins::tovalin::EngineHost::Playback& playback) {
            {
                const std::lock_guard lock(reportsLock);
                reports.push_back(playback);
            }
            follow(playback);
        });
        ASSERT_TRUE(settled());
    }

    void TearDown() override {
        engine->stop();
        wiring.reset();
        // The library draws what it plays on the process's pool.
        QThreadPool::globalInstance()->waitForDone(kWaitMs);
        ASSERT_TRUE(testing::drained(*access));
        QCoreApplication::processEvents();
        library.reset();
        engine.reset();
        host.leave();
        ::unsetenv("TOVALIN_PROFILE");
    }

    // The store, the telephone's loop and the rehearsal's workers have done what they were given, and
    // what they answered has reached the window.
    bool settled() {
        if (!testing::drained(*access)) {
            return false;
        }
        auto done = std::make_shared<std::atomic<bool>>(false);
        engine->post([done] { done->store(true); });
        if (!within([done] { return done->load(); }) || !wiring->settled(kWaitMs)) {
            return false;
        }
        QCoreApplication::processEvents();
        return true;
    }

    core::Recording keep(const std::string& name, const std::string& file, int seconds, int minutesAgo = 0,
                         core::RecordingSource source = core::RecordingSource::native) {
        core::Recording row;
        row.remote_name = name;
        row.source = source;
        row.started_at = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now()) -
                         std::chrono::minutes(minutesAgo);
        row.duration_ms = seconds * 1000;
        row.file_path = file;
        if (!file.empty()) {
            writeDuet(root / file, seconds);
        }
        EXPECT_EQ(access->library()->save(row), core::StoreStatus::ok);
        return row;
    }

    QString urlOf(const fs::path& file) { return QUrl::fromLocalFile(QString::fromStdString(file.string())).toString(); }

    // Opened and read: the view model was told of the opening, then of the first sides read.
    bool chosen() { return within([this] { return prompter.rehearsing() && !prompter.rehearsalLoading(); }); }

    std::vector<plugins::tovalin::EngineHost::Playback> reportsSoFar() {
        const std::lock_guard lock(reportsLock);
        return reports;
    }

    fs::path root = folder.path() / "recordings";
    std::unique_ptr<container::Settings> document;
    std::unique_ptr<plugins::tovalin::EngineHost> engine;
    ui::RecordingsViewModel recordings;
    ui::PrompterViewModel prompter;
    std::shared_ptr<RehearsalState> state = std::make_shared<RehearsalState>();
    std::unique_ptr<LibraryWiring> library;
    std::unique_ptr<RehearsalWiring> wiring;
    std::mutex reportsLock;
    std::vector<plugins::tovalin::EngineHost::Playback> reports;
};

TEST_F(RehearsalOverTheStore, AStoredStereoConversationOpensWithItsWaveformAndBothSidesReachThePrompter) {
    const core::Recording duet = keep("Ana", "2024/05/duet.mp3", 3);
    std::vector<bool> loading;
    QObject::connect(&prompter, &ui::PrompterViewModel::rehearsalChanged, &prompter,
                     [&] { loading.push_back(prompter.rehearsalLoading()); });

    prompter.rehearse(QString::fromStdString(duet.id));
    ASSERT_TRUE(chosen());
    // Opened first (still loading), then chosen once the first sides were read.
    ASSERT_GE(loading.size(), 2u);
    EXPECT_TRUE(loading.front());
    EXPECT_EQ(prompter.rehearsalName(), QStringLiteral("Ana"));
    EXPECT_NEAR(prompter.rehearsalLengthMs(), 3000, 100);
    EXPECT_TRUE(prompter.rehearsalNote().isEmpty()) << "two sides";
    // No waveform was cached beside the file: it is drawn while the sides are read, the far side apart.
    ASSERT_TRUE(within([this] { return !prompter.rehearsalWaveNow(QStringLiteral("near")).isEmpty(); }));
    EXPECT_TRUE(prompter.rehearsalStereo());
    EXPECT_FALSE(prompter.rehearsalWaveNow(QStringLiteral("far")).isEmpty());

    // The feed holds the whole of it, and the playhead hands it to the prompter side by side.
    EXPECT_TRUE(state->rehearsalOpen.load());
    ASSERT_TRUE(within([this] { return state->rehearsalFeed.length() >= 2900; }));
    prompter.playRehearsal(true);
    ASSERT_TRUE(within([this] { return prompter.rehearsalAtMs() >= 1500; }));
    const std::vector<std::int16_t> near = drain(state->rehearsalFeed.nearListening());
    const std::vector<std::int16_t> far = drain(state->rehearsalFeed.farListening());
    ASSERT_GE(near.size(), 24000u);
    ASSERT_GE(far.size(), 24000u);
    const std::span<const std::int16_t> lateNear(near.data() + 18000, 6000);
    const std::span<const std::int16_t> lateFar(far.data() + 18000, 6000);
    EXPECT_NEAR(core::testing::zeroCrossingFrequency(lateNear, 16000.0), 440.0, 30.0);
    EXPECT_NEAR(core::testing::zeroCrossingFrequency(lateFar, 16000.0), 1000.0, 50.0);

    // Stopped: closed, rewound, out of the port.
    prompter.stopRehearsing();
    ASSERT_TRUE(settled());
    EXPECT_FALSE(state->rehearsalOpen.load());
    EXPECT_EQ(state->rehearsalFeed.sentSamples(), 0u);
    EXPECT_FALSE(prompter.rehearsing());
}

// A stop that comes before the opening has its file in the port: nothing is read, opened or played.
TEST_F(RehearsalOverTheStore, StoppedBeforeItsFileIsInThePortNothingIsReopened) {
    writeWav(folder.path() / "dropped" / "tone.wav", core::testing::sine(16000 * 4, 440.0, 16000), 16000);
    const core::Recording duet = keep("Ana", "2024/05/duet.mp3", 2);
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored);
        if (stored) {
            prompter.rehearse(QString::fromStdString(duet.id));
        } else {
            prompter.rehearseFile(urlOf(folder.path() / "dropped" / "tone.wav"));
        }
        prompter.stopRehearsing();
        ASSERT_TRUE(settled());
        EXPECT_FALSE(state->rehearsalOpen.load());
        EXPECT_FALSE(prompter.rehearsing());
        EXPECT_EQ(state->rehearsalFeed.length(), 0);
        for (const auto& report : reportsSoFar()) {
            EXPECT_NE(report.id, kRehearsalPlayback);
        }
    }
}

TEST_F(RehearsalOverTheStore, AWavFileIsPlayedFromOneMp3CopyKeptInTheCache) {
    const fs::path wav = folder.path() / "dropped" / "tone.wav";
    writeWav(wav, core::testing::sine(16000 * 2, 440.0, 16000), 16000);
    const fs::path cache = folder.path() / "cache" / "rehearsals";
    const auto copies = [&] {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(cache)) {
            if (entry.path().extension() == ".mp3") {
                found.push_back(entry.path());
            }
        }
        return found;
    };

    prompter.rehearseFile(urlOf(wav));
    ASSERT_TRUE(chosen());
    EXPECT_EQ(prompter.rehearsalName(), QStringLiteral("tone"));
    EXPECT_FALSE(prompter.rehearsalNote().isEmpty()) << "one channel is one room";
    ASSERT_TRUE(settled());
    const std::vector<fs::path> first = copies();
    ASSERT_EQ(first.size(), 1u);
    struct stat before {};
    ASSERT_EQ(::stat(first.front().c_str(), &before), 0);

    prompter.stopRehearsing();
    prompter.rehearseFile(urlOf(wav));
    ASSERT_TRUE(chosen());
    const std::vector<fs::path> second = copies();
    ASSERT_EQ(second, first);
    struct stat after {};
    ASSERT_EQ(::stat(second.front().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "not converted again";
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
}

TEST_F(RehearsalOverTheStore, WhatCannotBeRehearsedIsRefusedWithItsReason) {
    const core::Recording gone = keep("Gone", "", 2);
    std::ofstream(folder.path() / "junk.mp3") << "no sound in here";
    struct Case {
        QString id;
        QString url;
        const char* code;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("no-such-recording"), {}, "rehearsal-gone"},
        {QString::fromStdString(gone.id), {}, "rehearsal-gone"},
        {{}, urlOf(folder.path() / "junk.mp3"), "rehearsal-unreadable"},
        {{}, urlOf(folder.path() / "missing.mp3"), "rehearsal-unreadable"},
        {{}, QStringLiteral("https://127.0.0.1:9/duet.mp3"), "rehearsal-unreadable"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE((one.id + one.url).toStdString());
        QSignalSpy changed(&prompter, &ui::PrompterViewModel::rehearsalChanged);
        if (one.id.isEmpty()) {
            prompter.rehearseFile(one.url);
        } else {
            prompter.rehearse(one.id);
        }
        ASSERT_TRUE(within([&] { return !changed.isEmpty(); }));
        EXPECT_FALSE(prompter.rehearsing());
        EXPECT_EQ(prompter.trouble(), troubleFor(one.code));
        EXPECT_FALSE(state->rehearsalOpen.load());
    }
}

TEST_F(RehearsalOverTheStore, ASeekBelowTheStartPlaysFromTheStart) {
    const core::Recording duet = keep("Ana", "2024/05/duet.mp3", 3);
    prompter.rehearse(QString::fromStdString(duet.id));
    ASSERT_TRUE(chosen());
    wiring->moveRehearsalPlayhead(1500);
    ASSERT_TRUE(within([this] { return prompter.rehearsalAtMs() == 1500; }));
    wiring->moveRehearsalPlayhead(-700);
    ASSERT_TRUE(within([this] { return prompter.rehearsalAtMs() == 0; }));
}

// Twenty minutes of a conversation: the feed keeps a bounded window of it ahead of the playhead, so
// what the rehearsal holds stays far below what the whole would take (about 77 MB).
TEST_F(RehearsalOverTheStore, ALongConversationIsHeldInABoundedWindow) {
    constexpr int kMinutes = 20;
    writeDuet(root / "2024/05/long.mp3", kMinutes * 60, 8000);
    core::Recording row;
    row.remote_name = "Long";
    row.started_at = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    row.duration_ms = kMinutes * 60'000;
    row.file_path = "2024/05/long.mp3";
    ASSERT_EQ(access->library()->save(row), core::StoreStatus::ok);

    prompter.rehearse(QString::fromStdString(row.id));
    ASSERT_TRUE(chosen());
    // The reading goes on until it is far enough ahead, then waits for the playhead.
    ASSERT_TRUE(within([this] { return state->rehearsalFeed.length() >= 150'000; }));
    const std::size_t whole = std::size_t{2} * 16000 * 2 * kMinutes * 60;
    EXPECT_LE(state->rehearsalFeed.heldBytes(), whole / 3);
    EXPECT_LT(state->rehearsalFeed.length(), kMinutes * 60'000);

    // Moving the playhead on lets the reading follow.
    prompter.seekRehearsal(600'000);
    prompter.playRehearsal(true);
    ASSERT_TRUE(within([this] { return state->rehearsalFeed.length() >= 700'000; }));
    EXPECT_LE(state->rehearsalFeed.heldBytes(), whole / 3);
}

// Another conversation opened while the first is still being read: the first reading lets go, and
// the feed holds the second.
TEST_F(RehearsalOverTheStore, OpeningAnotherEndsTheReadingOfTheFirst) {
    writeDuet(root / "2024/05/long.mp3", 6 * 60, 8000);
    core::Recording longer;
    longer.remote_name = "Long";
    longer.started_at = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    longer.duration_ms = 6 * 60'000;
    longer.file_path = "2024/05/long.mp3";
    ASSERT_EQ(access->library()->save(longer), core::StoreStatus::ok);
    const core::Recording duet = keep("Ana", "2024/05/duet.mp3", 3);

    prompter.rehearse(QString::fromStdString(longer.id));
    ASSERT_TRUE(chosen());
    // Read ahead as far as it may go, it waits for the playhead.
    ASSERT_TRUE(within([this] { return state->rehearsalFeed.length() >= 150'000; }));

    prompter.rehearse(QString::fromStdString(duet.id));
    ASSERT_TRUE(within([this] {
        return prompter.rehearsalName() == QStringLiteral("Ana") && prompter.rehearsing() && !prompter.rehearsalLoading();
    }));
    ASSERT_TRUE(settled()) << "the first reading still waits";
    EXPECT_NEAR(state->rehearsalFeed.length(), 3000, 100);
    EXPECT_TRUE(state->rehearsalOpen.load());
}

// The chooser lists the kept conversations that have sound, newest first, each row with what the
// window reads by name; one without a far name is "Unknown" there and rehearsed under its id.
TEST_F(RehearsalOverTheStore, TheChoicesAreTheConversationsWithSoundNewestFirst) {
    const core::Recording imported = keep("Bo", "2024/05/bo.mp3", 2, 1, core::RecordingSource::imported);
    const core::Recording unnamed = keep("", "2024/05/unnamed.mp3", 2, 2);
    const core::Recording captured = keep("Cy", "2024/05/cy.mp3", 2, 3, core::RecordingSource::external);
    core::Recording empty = keep("Empty", "", 2, 4);
    empty.file_path = "2024/05/empty.mp3";
    empty.duration_ms = 0;
    ASSERT_EQ(access->library()->save(empty), core::StoreStatus::ok);
    keep("No sound", "", 2, 5);

    QSignalSpy listed(&prompter, &ui::PrompterViewModel::rehearsalChoicesChanged);
    prompter.listRehearsals();
    ASSERT_TRUE(within([&] { return !listed.isEmpty(); }));
    const QVariantList choices = prompter.rehearsalChoices();
    ASSERT_EQ(choices.size(), 3);
    const QVariantMap first = choices.at(0).toMap();
    EXPECT_EQ(first.value(QStringLiteral("id")).toString().toStdString(), imported.id);
    EXPECT_EQ(first.value(QStringLiteral("who")).toString(), QStringLiteral("Bo"));
    EXPECT_EQ(first.value(QStringLiteral("durationMs")).toLongLong(), 2000);
    EXPECT_TRUE(first.value(QStringLiteral("imported")).toBool());
    EXPECT_FALSE(first.value(QStringLiteral("external")).toBool());
    EXPECT_FALSE(first.value(QStringLiteral("incoming")).toBool());
    EXPECT_FALSE(first.value(QStringLiteral("when")).toString().isEmpty());
    const QVariantMap second = choices.at(1).toMap();
    EXPECT_EQ(second.value(QStringLiteral("id")).toString().toStdString(), unnamed.id);
    EXPECT_EQ(second.value(QStringLiteral("who")).toString(), ui::PrompterViewModel::tr("Unknown"));
    const QVariantMap third = choices.at(2).toMap();
    EXPECT_EQ(third.value(QStringLiteral("id")).toString().toStdString(), captured.id);
    EXPECT_TRUE(third.value(QStringLiteral("external")).toBool());

    prompter.rehearse(QString::fromStdString(unnamed.id));
    ASSERT_TRUE(chosen());
    EXPECT_EQ(prompter.rehearsalName().toStdString(), unnamed.id);
}

// The port plays one thing at a time: a conversation played in the library pauses a playing rehearsal
// where it was.
TEST_F(RehearsalOverTheStore, ALibraryPlaybackShowsAPlayingRehearsalPaused) {
    const core::Recording duet = keep("Ana", "2024/05/duet.mp3", 3);
    const core::Recording other = keep("Bo", "2024/05/bo.mp3", 3);
    prompter.rehearse(QString::fromStdString(duet.id));
    ASSERT_TRUE(chosen());
    prompter.playRehearsal(true);
    ASSERT_TRUE(within([this] { return prompter.rehearsalAtMs() >= 500; }));

    library->openLibraryRecording(QString::fromStdString(other.id), true);
    ASSERT_TRUE(within([this] { return !prompter.rehearsalPlaying(); }));
    EXPECT_GE(prompter.rehearsalAtMs(), 500);
    EXPECT_TRUE(prompter.rehearsing());
}

}  // namespace
}  // namespace tovalin::shell
