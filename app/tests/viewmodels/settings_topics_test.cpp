// The settings view model's topics over hooks that record what leaves: sound, codecs, the log,
// webhooks and the local API, redial and updates, recording and the capture drawings. The path
// through the real controller, sink and telephone is in the shell's settings test.
#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <fstream>
#include <tuple>

#include "support/captured_log.h"
#include "support/temporary_folder.h"
#include "viewmodels/settings_view_model.h"

namespace tovalin::ui {
namespace {

using namespace std::chrono_literals;
using RingProblem = SettingsViewModel::RingProblem;

// Hooks that keep what reaches them; posted tasks wait until the test runs them.
class SettingsTopics : public ::testing::Test {
protected:
    void SetUp() override {
        // The shipped sounds are copied into the profile's cache when a test plays one.
        ::setenv("TOVALIN_PROFILE", profile.path().c_str(), 1);
        make(true);
    }
    void TearDown() override { ::unsetenv("TOVALIN_PROFILE"); }

    void make(bool withPost) {
        SettingsViewModel::AudioProbe probe;
        probe.play = [this](core::ToneOutput output, std::string file, core::ToneLevel level) {
            played.push_back({output, std::move(file), level});
        };
        probe.stop = [this] { ++stopped; };
        probe.watch = [this](bool on) { watched.push_back(on); };
        probe.measure = [this] { ++measured; };
        SettingsViewModel::Post post;
        if (withPost) {
            post = [this](std::function<void()> task) { posted.push_back(std::move(task)); };
        }
        model = std::make_unique<SettingsViewModel>(
            std::move(post), nullptr, [this](core::AudioSettings audio) { audioStored.push_back(audio); },
            [this] { ++refreshed; }, std::move(probe),
            [this](SettingsViewModel::CodecsRequest asked) {
                codecsStored.push_back(std::move(asked.codecs));
            },
            nullptr, nullptr, nullptr);
        model->setDiagnosticsCallback([this](core::DiagnosticsSettings settings) { diagnosticsStored.push_back(settings); });
        model->setWebhooksCallback([this](core::WebhookSettings settings) { webhooksStored.push_back(settings); });
        model->setApiCallback([this](core::ApiSettings settings) { apiStored.push_back(settings); });
        model->setWebhookTokenCallback([this](QString token) { tokens.push_back(token); });
        model->setCallsCallback([this](int interval, int giveUp, int days, core::CallWaiting waiting) {
            callsStored.push_back({interval, giveUp, days, static_cast<int>(waiting)});
        });
        model->setUpdatesCallback([this](core::UpdateSettings settings) { updatesStored.push_back(settings); });
        model->setRecordingCallback([this](core::RecordingSettings settings) { recordingStored.push_back(settings); });
        model->setCaptureCallback([this](CaptureSettings settings) { captureStored.push_back(settings); });
    }

    void runThePosted() {
        std::vector<std::function<void()>> tasks;
        tasks.swap(posted);
        for (auto& task : tasks) {
            task();
        }
    }

    struct Played {
        core::ToneOutput output;
        std::string file;
        core::ToneLevel level;
    };

    core::testing::TemporaryFolder profile{"tovalin-topics-profile"};
    std::unique_ptr<SettingsViewModel> model;
    std::vector<std::function<void()>> posted;
    std::vector<core::AudioSettings> audioStored;
    std::vector<std::vector<core::CodecChoice>> codecsStored;
    std::vector<core::DiagnosticsSettings> diagnosticsStored;
    std::vector<core::WebhookSettings> webhooksStored;
    std::vector<core::ApiSettings> apiStored;
    std::vector<QString> tokens;
    std::vector<std::array<int, 4>> callsStored;
    std::vector<core::UpdateSettings> updatesStored;
    std::vector<core::RecordingSettings> recordingStored;
    std::vector<CaptureSettings> captureStored;
    std::vector<Played> played;
    std::vector<bool> watched;
    int stopped = 0;
    int measured = 0;
    int refreshed = 0;
};

core::AudioDeviceInfo device(std::string name, std::uint32_t inputs, std::uint32_t outputs, std::string capture = {},
                             std::string playback = {}) {
    return core::AudioDeviceInfo{"pulse", std::move(name), inputs, outputs, std::move(capture), std::move(playback)};
}

core::DeviceSelection missing(std::string name) {
    return core::DeviceSelection{core::DeviceUse::missing, core::AudioDevice{"pulse", std::move(name)}, std::nullopt};
}

QStringList namesIn(const QVariantList& entries, const char* key = "name") {
    QStringList names;
    for (const QVariant& entry : entries) {
        names.append(entry.toMap().value(key).toString());
    }
    return names;
}

// Sound.

TEST_F(SettingsTopics, PickersListTheDefaultThenTheDevicesOfTheirRole) {
    QSignalSpy audio(model.get(), &SettingsViewModel::audioChanged);
    core::AudioSettings settings;
    settings.speakers = core::AudioDevice{"pulse", "hdmi"};
    model->applyAudio({device("mic", 1, 0, "Built-in microphone"), device("hdmi", 0, 2, {}, "Screen"),
                       device("headset", 1, 2, "Headset microphone", "Headset")},
                      settings, {});
    EXPECT_EQ(audio.count(), 1);
    EXPECT_EQ(namesIn(model->microphones()), (QStringList{"", "mic", "headset"}));
    EXPECT_EQ(namesIn(model->speakers()), (QStringList{"", "hdmi", "headset"}));
    EXPECT_EQ(namesIn(model->ringers()), (QStringList{"", "hdmi", "headset"}));
    EXPECT_EQ(namesIn(model->microphones(), "description"), (QStringList{"", "Built-in microphone", "Headset microphone"}));
    EXPECT_EQ(namesIn(model->speakers(), "description"), (QStringList{"", "Screen", "Headset"}));
    EXPECT_EQ(model->speakerIndex(), 1);
    EXPECT_EQ(model->microphoneIndex(), 0);
    // The same report again shows nothing new.
    model->applyAudio({device("mic", 1, 0, "Built-in microphone"), device("hdmi", 0, 2, {}, "Screen"),
                       device("headset", 1, 2, "Headset microphone", "Headset")},
                      settings, {});
    EXPECT_EQ(audio.count(), 1);
}

TEST_F(SettingsTopics, AnUnpluggedDeviceStaysLastNotPresentAndDescribedFromMemory) {
    core::AudioSettings settings;
    settings.microphone = core::AudioDevice{"pulse", "usb"};
    model->applyAudio({device("mic", 1, 0, "Built-in"), device("usb", 1, 0, "USB microphone")}, settings, {});
    EXPECT_FALSE(model->microphoneMissing());
    core::AudioApplyResult result;
    result.microphone = missing("usb");
    model->applyAudio({device("mic", 1, 0, "Built-in")}, settings, result);
    const QVariantList microphones = model->microphones();
    ASSERT_EQ(microphones.size(), 3);
    const QVariantMap last = microphones.last().toMap();
    EXPECT_EQ(last.value("name").toString(), "usb");
    EXPECT_EQ(last.value("description").toString(), "USB microphone");
    EXPECT_FALSE(last.value("present").toBool());
    EXPECT_TRUE(microphones.first().toMap().value("present").toBool());
    EXPECT_EQ(model->microphoneIndex(), 2);
    EXPECT_TRUE(model->microphoneMissing());
    EXPECT_FALSE(model->speakersMissing());
}

TEST_F(SettingsTopics, ChoosingADeviceStoresTheWholeAudioAndShowsNothingUntilTheAnswer) {
    model->applyAudio({device("mic", 1, 0), device("usb", 1, 0)}, core::AudioSettings{}, {});
    QSignalSpy audio(model.get(), &SettingsViewModel::audioChanged);
    for (const int outside : {-1, 3, 0}) {
        model->chooseMicrophone(outside);  // 0 is the default already held
    }
    EXPECT_TRUE(posted.empty());
    model->chooseMicrophone(2);
    model->chooseRinger(0);
    ASSERT_EQ(posted.size(), 1u);
    runThePosted();
    ASSERT_EQ(audioStored.size(), 1u);
    EXPECT_EQ(audioStored[0].microphone, (core::AudioDevice{"pulse", "usb"}));
    EXPECT_EQ(audioStored[0].volumes, core::Volumes{});
    EXPECT_EQ(model->microphoneIndex(), 0);
    EXPECT_EQ(audio.count(), 0);
}

TEST_F(SettingsTopics, VolumesAreHeldToTheirRangeShownAtOnceAndStoredOnceAfterThePause) {
    QSignalSpy volumes(model.get(), &SettingsViewModel::volumesChanged);
    const std::vector<std::pair<int, int>> rows = {{150, 100}, {-5, 0}, {0, 0}, {42, 42}};
    for (const auto& [given, shown] : rows) {
        model->setRingVolume(given);
        EXPECT_EQ(model->ringVolume(), shown) << given;
    }
    EXPECT_EQ(volumes.count(), 3);
    EXPECT_TRUE(model->volumesWaiting());
    EXPECT_TRUE(posted.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model->volumesWaiting(); }, 2000));
    // The store and then the ring at its new level.
    ASSERT_EQ(posted.size(), 2u);
    runThePosted();
    ASSERT_EQ(audioStored.size(), 1u);
    EXPECT_EQ(audioStored[0].volumes.ring, 42);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].output, core::ToneOutput::ringer);
    EXPECT_EQ(played[0].level, core::ToneLevel::ring);
    EXPECT_TRUE(model->ringPlaying());
}

TEST_F(SettingsTopics, AVolumeSampleSoundsOnlyWhenTestsMayAndTheRingGoesBeforeTheOtherSounds) {
    struct Row {
        const char* what;
        bool canTest;
        int ring;
        int notice;
        std::vector<core::ToneLevel> sounded;
    };
    const std::vector<Row> rows = {
        {"ring alone", true, 70, 50, {core::ToneLevel::ring}},
        {"notice alone", true, 50, 70, {core::ToneLevel::notice}},
        {"both", true, 70, 70, {core::ToneLevel::ring}},
        {"ring during a call", false, 70, 50, {}},
        {"back where they were", true, 50, 50, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        make(true);
        model->setCanTest(row.canTest);
        model->setRingVolume(row.ring);
        model->setNoticeVolume(row.notice);
        model->setRingVolume(row.ring == 50 ? 60 : row.ring);
        model->setRingVolume(row.ring);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !model->volumesWaiting(); }, 2000));
        const std::size_t before = audioStored.size();
        played.clear();
        runThePosted();
        EXPECT_EQ(audioStored.size() - before, row.ring == 50 && row.notice == 50 ? 0u : 1u);
        std::vector<core::ToneLevel> sounded;
        for (const Played& one : played) {
            sounded.push_back(one.level);
        }
        EXPECT_EQ(sounded, row.sounded);
    }
}

TEST_F(SettingsTopics, AnAnswerDuringADragLeavesTheSliderWhereItIs) {
    model->setSpeakerVolume(30);
    core::AudioSettings answer;
    answer.volumes.speakers = 90;
    model->applyAudio({}, answer, {});
    EXPECT_EQ(model->speakerVolume(), 30);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model->volumesWaiting(); }, 2000));
    answer.volumes.speakers = 35;
    model->applyAudio({}, answer, {});
    EXPECT_EQ(model->speakerVolume(), 35);
}

TEST_F(SettingsTopics, ResettingStopsTheCommitRestoresTheVolumesAndStoresTheDefaults) {
    model->resetAudio();
    EXPECT_TRUE(posted.empty());
    model->setMicrophoneVolume(10);
    EXPECT_FALSE(model->audioIsDefault());
    model->resetAudio();
    EXPECT_FALSE(model->volumesWaiting());
    EXPECT_EQ(model->microphoneVolume(), 80);
    ASSERT_EQ(posted.size(), 1u);
    runThePosted();
    ASSERT_EQ(audioStored.size(), 1u);
    EXPECT_EQ(audioStored[0], core::AudioSettings{});
}

class RingFiles : public SettingsTopics {
protected:
    std::filesystem::path wave(const std::string& name, std::uint16_t bits, std::uint32_t dataBytes) {
        std::string bytes = "RIFF";
        auto u16 = [&bytes](std::uint16_t v) {
            bytes.push_back(static_cast<char>(v & 0xff));
            bytes.push_back(static_cast<char>(v >> 8));
        };
        auto u32 = [&u16](std::uint32_t v) {
            u16(static_cast<std::uint16_t>(v & 0xffff));
            u16(static_cast<std::uint16_t>(v >> 16));
        };
        u32(36 + dataBytes);
        bytes += "WAVEfmt ";
        u32(16);
        u16(1);
        u16(1);
        u32(8000);
        u32(8000 * bits / 8);
        u16(bits / 8);
        u16(bits);
        bytes += "data";
        u32(dataBytes);
        bytes.append(dataBytes, '\x10');
        const std::filesystem::path path = folder.path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    core::testing::TemporaryFolder folder{"tovalin-rings"};
};

TEST_F(RingFiles, AFileThePhoneCannotRingWithIsRefusedWithItsReasonAndNothingIsStored) {
    std::filesystem::create_directory(folder.path() / "sounds");
    std::ofstream(folder.path() / "song.mp3") << "ID3 not a wave";
    struct Row {
        std::filesystem::path path;
        RingProblem problem;
        QString shown;
    };
    const std::vector<Row> rows = {
        {folder.path() / "sounds", RingProblem::NotAFile, "sounds"},
        {wave("empty.wav", 16, 0), RingProblem::NoAudio, "empty.wav"},
        {wave("deep.wav", 24, 300), RingProblem::WrongFormat, "deep.wav"},
        {folder.path() / "gone.wav", RingProblem::NoSuchFile, "gone.wav"},
        {folder.path() / "song.mp3", RingProblem::NotAWave, "song.mp3"},
    };
    core::testing::CapturedLog log;
    for (const Row& row : rows) {
        QSignalSpy problem(model.get(), &SettingsViewModel::ringtoneProblemChanged);
        model->chooseRingtoneFile(QUrl::fromLocalFile(QString::fromStdString(row.path.string())));
        EXPECT_EQ(model->ringtoneProblem(), row.problem) << row.path;
        EXPECT_EQ(model->ringtoneProblemFile(), row.shown);
        EXPECT_EQ(problem.count(), 1);
    }
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(log.messages("ui").size(), rows.size());
    EXPECT_EQ(log.messages("ui").front(), "refused a ring file: " + (folder.path() / "sounds").string());

    // The stored ring chosen again from the list takes the refusal away and stores nothing.
    QSignalSpy cleared(model.get(), &SettingsViewModel::ringtoneProblemChanged);
    model->chooseRingtone(model->ringtoneIndex());
    EXPECT_EQ(model->ringtoneProblem(), RingProblem::Playable);
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_TRUE(posted.empty());

    // A playable one is stored; a shipped ring chosen after it clears the shown problem at once.
    model->chooseRingtoneFile(QUrl::fromLocalFile(QString::fromStdString(wave("mine.wav", 16, 800).string())));
    EXPECT_EQ(model->ringtoneProblem(), RingProblem::Playable);
    ASSERT_EQ(posted.size(), 1u);
    runThePosted();
    ASSERT_EQ(audioStored.size(), 1u);
    EXPECT_EQ(audioStored[0].ringtone.file, folder.path() / "mine.wav");
    EXPECT_TRUE(audioStored[0].ringtone.bundled.empty());
}

TEST_F(RingFiles, TheOwnRingFollowsTheFiveAndAVanishedOneIsShownAsGone) {
    core::AudioSettings settings;
    settings.ringtone = core::RingtoneChoice{{}, wave("mine.wav", 16, 800)};
    model->applyAudio({}, settings, {});
    EXPECT_EQ(namesIn(model->ringtones(), "id"), (QStringList{"classic", "bell", "soft", "digital", "insistent", ""}));
    EXPECT_EQ(model->ringtones().last().toMap().value("name").toString(), "mine.wav");
    EXPECT_EQ(model->ringtoneIndex(), 5);
    EXPECT_EQ(model->ringtoneProblem(), RingProblem::Playable);
    model->chooseRingtone(5);
    EXPECT_TRUE(posted.empty());

    std::filesystem::remove(folder.path() / "mine.wav");
    model->applyAudio({device("mic", 1, 0)}, settings, {});
    EXPECT_EQ(model->ringtoneProblem(), RingProblem::NoSuchFile);
    EXPECT_EQ(model->ringtoneProblemFile(), "mine.wav");
    QSignalSpy problem(model.get(), &SettingsViewModel::ringtoneProblemChanged);
    model->chooseRingtone(1);
    EXPECT_EQ(model->ringtoneProblem(), RingProblem::Playable);
    EXPECT_EQ(problem.count(), 1);
    runThePosted();
    ASSERT_EQ(audioStored.size(), 1u);
    EXPECT_EQ(audioStored[0].ringtone.bundled, "bell");
}

TEST_F(SettingsTopics, TestsSoundOnlyWhenAllowedAndTheRingIsShownWhilePlaying) {
    QSignalSpy ringing(model.get(), &SettingsViewModel::ringPlayingChanged);
    model->testRinger();
    EXPECT_TRUE(model->ringPlaying());
    model->testSpeakers();
    EXPECT_FALSE(model->ringPlaying());
    model->testRinger();
    model->reportToneEnded();
    EXPECT_EQ(ringing.count(), 4);
    model->setCanTest(false);
    model->testRinger();
    model->testSpeakers();
    runThePosted();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[1].output, core::ToneOutput::speakers);
    EXPECT_EQ(played[1].level, core::ToneLevel::speaker);
    EXPECT_NE(played[1].file.find("test.wav"), std::string::npos);

    SettingsViewModel lonely(nullptr, nullptr, nullptr, nullptr, {}, nullptr, nullptr, nullptr, nullptr);
    lonely.testRinger();
    EXPECT_FALSE(lonely.ringPlaying());
    lonely.stopTest();
    EXPECT_FALSE(lonely.ringPlaying());
}

TEST_F(SettingsTopics, TheMeterWatchesOnlyWhenAskedAndIgnoresALateLevel) {
    QSignalSpy level(model.get(), &SettingsViewModel::levelChanged);
    model->watchMicrophone(false);
    model->reportLevel(255);
    EXPECT_EQ(level.count(), 0);
    EXPECT_TRUE(posted.empty());
    model->watchMicrophone(true);
    model->watchMicrophone(true);
    EXPECT_TRUE(model->watchingTheMicrophone());
    ASSERT_TRUE(QTest::qWaitFor([&] { return posted.size() >= 2; }, 2000));
    runThePosted();
    EXPECT_EQ(watched, std::vector<bool>{true});
    EXPECT_GE(measured, 1);
    model->reportLevel(255);
    EXPECT_DOUBLE_EQ(model->microphoneLevel(), 1.0);
    // A reading that leaves the meter where it stands is not a change to draw.
    const int announced = level.count();
    model->reportLevel(255);
    EXPECT_EQ(level.count(), announced);
    model->reportLevel(0);
    EXPECT_NEAR(model->microphoneLevel(), 0.94, 1e-9);
    EXPECT_EQ(level.count(), announced + 1);
    model->watchMicrophone(false);
    EXPECT_DOUBLE_EQ(model->microphoneLevel(), 0.0);
    model->reportLevel(200);
    EXPECT_DOUBLE_EQ(model->microphoneLevel(), 0.0);
    runThePosted();
    EXPECT_EQ(watched, (std::vector<bool>{true, false}));
}

// Restored before a moved slider was stored, nothing stored changes and no answer comes back: the
// volumes alone say the settings are the defaults again, and say it to what shows the button.
TEST_F(SettingsTopics, RestoringAVolumeNotYetStoredTellsThatAllIsDefaultAgain) {
    model->applyAudio({}, core::AudioSettings{}, {});
    int told = 0;
    QObject watcher;
    QObject::connect(model.get(), &SettingsViewModel::audioIsDefaultChanged, &watcher, [&] { ++told; });
    model->setRingVolume(40);
    EXPECT_FALSE(model->audioIsDefault());
    EXPECT_EQ(told, 1);
    model->resetAudio();
    EXPECT_TRUE(model->audioIsDefault());
    EXPECT_EQ(told, 2);
}

TEST_F(SettingsTopics, WithoutAPostFunctionSoundChoicesChangeNothingWhileVolumesStillShow) {
    make(false);
    model->applyAudio({device("mic", 1, 0)}, core::AudioSettings{}, {});
    model->chooseMicrophone(1);
    model->chooseRingtone(2);
    model->resetAudio();
    model->refreshDevices();
    model->setMicrophoneVolume(20);
    EXPECT_EQ(model->microphoneVolume(), 20);
    model->watchMicrophone(true);
    EXPECT_FALSE(model->watchingTheMicrophone());
    EXPECT_TRUE(audioStored.empty());
    EXPECT_EQ(refreshed, 0);
}

// Codecs.

TEST_F(SettingsTopics, CodecsAreShownFromTheStackOrFromTheirNames) {
    model->applyCodecs(
        {{"opus/48000/2", "opus", 48000, 2}},
        {{"opus/48000/2", true}, {"G722/16000/1", false}, {"PCMU/8000", true}, {"X/8k0", false}}, 0);
    const QVariantList codecs = model->codecs();
    ASSERT_EQ(codecs.size(), 4);
    struct Row {
        QString name;
        int clockRate;
        int channels;
        bool wideband;
    };
    const std::vector<Row> rows = {{"opus", 48000, 2, true}, {"G722", 16000, 1, true}, {"PCMU", 8000, 1, false},
                                   {"X", 0, 1, false}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QVariantMap entry = codecs.at(static_cast<qsizetype>(i)).toMap();
        EXPECT_EQ(entry.value("name").toString(), rows[i].name);
        EXPECT_EQ(entry.value("clockRate").toInt(), rows[i].clockRate) << rows[i].name.toStdString();
        EXPECT_EQ(entry.value("channels").toInt(), rows[i].channels);
        EXPECT_EQ(entry.value("wideband").toBool(), rows[i].wideband);
    }
    EXPECT_EQ(model->offeredCodecCount(), 2);
}

TEST_F(SettingsTopics, CodecChangesShowAtOnceAndTheLastOfferedOneStays) {
    const std::vector<core::CodecChoice> held = {{"a/8000", true}, {"b/8000", false}, {"c/8000", false}};
    model->applyCodecs({}, held, 0);
    QSignalSpy codecs(model.get(), &SettingsViewModel::codecsChanged);
    // Nothing of these: the last offered codec, one already offered, steps that leave the list.
    model->offerCodec(0, false);
    model->offerCodec(0, true);
    model->offerCodec(3, true);
    model->moveCodec(0, -1);
    model->moveCodec(2, 1);
    model->moveCodec(1, 0);
    model->moveCodec(-1, 1);
    EXPECT_EQ(codecs.count(), 0);
    EXPECT_TRUE(posted.empty());

    model->offerCodec(1, true);
    model->offerCodec(0, false);
    EXPECT_EQ(model->codecChoices(), (std::vector<core::CodecChoice>{{"a/8000", false}, {"b/8000", true}, {"c/8000", false}}));
    model->moveCodec(0, 2);
    EXPECT_EQ(model->codecChoices().front().id, "c/8000");
    EXPECT_EQ(model->codecChoices()[1].id, "b/8000");
    EXPECT_EQ(codecs.count(), 3);
    runThePosted();
    ASSERT_EQ(codecsStored.size(), 3u);
    EXPECT_EQ(codecsStored.back(), model->codecChoices());
    // An answer to an earlier request leaves the newer list; the answer to the last replaces it
    // once, and the same answer again is nothing.
    model->applyCodecs({}, held, 2);
    EXPECT_EQ(codecs.count(), 3);
    EXPECT_EQ(codecsStored.back(), model->codecChoices());
    model->applyCodecs({}, held, 3);
    model->applyCodecs({}, held, 3);
    EXPECT_EQ(codecs.count(), 4);
}

// The log.

TEST_F(SettingsTopics, TheLogLevelIsHeldToTheTableAndStoredWithTheFlag) {
    QSignalSpy diagnostics(model.get(), &SettingsViewModel::diagnosticsChanged);
    model->chooseLogLevel(SettingsViewModel::Verbosity::Info);
    EXPECT_EQ(diagnostics.count(), 0);
    model->chooseLogLevel(SettingsViewModel::Verbosity::Debug);
    model->chooseLogLevel(static_cast<SettingsViewModel::Verbosity>(7));
    EXPECT_EQ(model->logLevel(), SettingsViewModel::Verbosity::Info);
    model->setSystemLog(true);
    runThePosted();
    ASSERT_EQ(diagnosticsStored.size(), 3u);
    EXPECT_EQ(diagnosticsStored[1].level, core::LogLevel::info);
    EXPECT_TRUE(diagnosticsStored[2].systemLog);
    core::DiagnosticsSettings odd;
    odd.level = static_cast<core::LogLevel>(9);
    odd.systemLog = true;
    model->applyDiagnostics(odd);
    EXPECT_EQ(model->logLevel(), SettingsViewModel::Verbosity::Info);
    EXPECT_EQ(diagnostics.count(), 4);
    EXPECT_EQ(model->systemLogCommand(), "journalctl -t tovalin -f");
}

TEST_F(SettingsTopics, PathsSizesAndTheLogFile) {
    core::testing::TemporaryFolder folder{"tovalin-paths"};
    const QString log = QString::fromStdString((folder.path() / "tovalin.log").string());
    std::ofstream(log.toStdString()) << "0123456789";
    QSignalSpy opened(model.get(), &SettingsViewModel::logOpenRequested);
    QSignalSpy logSize(model.get(), &SettingsViewModel::logChanged);
    model->openLog();
    EXPECT_EQ(opened.count(), 0);
    model->setPaths(log, QString::fromStdString(folder.path().string()), {});
    EXPECT_EQ(model->logBytes(), 10);
    EXPECT_EQ(model->configBytes(), 0);
    EXPECT_EQ(model->databaseBytes(), 0);
    EXPECT_EQ(logSize.count(), 1);
    model->setPaths(log, {}, log);
    EXPECT_EQ(logSize.count(), 1);
    EXPECT_EQ(model->databaseBytes(), 10);
    model->openLog();
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString(), log);
    EXPECT_EQ(model->readablePath({}), QString());
    EXPECT_EQ(model->readablePath(QDir::homePath()), "~");
    EXPECT_EQ(model->readablePath(QDir::homePath() + "/notes/a.txt"), "~/notes/a.txt");
}

// Webhooks and the local API.

TEST_F(SettingsTopics, ThePortIsTakenOnlyInsideItsRange) {
    QSignalSpy api(model.get(), &SettingsViewModel::apiChanged);
    for (const int refused : {1023, 65536, 0, -1, 8377}) {
        model->setApiPort(refused);
    }
    EXPECT_EQ(api.count(), 0);
    for (const int taken : {1024, 65535}) {
        model->setApiPort(taken);
        EXPECT_EQ(model->apiPort(), taken);
    }
    EXPECT_EQ(model->apiRevision(), 2);
    EXPECT_EQ(model->apiAddress(), "http://127.0.0.1:65535/");
    runThePosted();
    EXPECT_EQ(apiStored.size(), 2u);
}

TEST_F(SettingsTopics, TheWebPagesAddressCarriesAFreshCodeWhenOneIsIssued) {
    model->setApiPort(9001);
    EXPECT_EQ(model->pagesAddress(), "http://127.0.0.1:9001/ui");
    int issued = 0;
    model->setBrowserCodeCallback([&issued] { return QStringLiteral("code%1").arg(++issued); });
    EXPECT_EQ(model->pagesAddress(), "http://127.0.0.1:9001/ui?pass=code1");
    EXPECT_EQ(model->pagesAddress(), "http://127.0.0.1:9001/ui?pass=code2") << "one code per opening";
    model->setBrowserCodeCallback([] { return QString(); });
    EXPECT_EQ(model->pagesAddress(), "http://127.0.0.1:9001/ui");
    runThePosted();
}

TEST_F(SettingsTopics, EventsAndResourcesAreListedOnceAndTakenBackByName) {
    model->setWebhookEvent("call-ended", false);
    model->setWebhookEvent("call-ended", false);
    EXPECT_FALSE(model->webhookWants("call-ended"));
    EXPECT_EQ(model->webhooks().silenced, std::vector<std::string>{"call-ended"});
    model->setWebhookEvent("call-ended", true);
    EXPECT_TRUE(model->webhookWants("call-ended"));
    model->setApiResource("metrics", false);
    EXPECT_FALSE(model->apiServes("metrics"));
    EXPECT_TRUE(model->apiServes("Metrics"));
    runThePosted();
    EXPECT_EQ(webhooksStored.size(), 2u);
    EXPECT_EQ(apiStored.size(), 1u);
}

TEST_F(SettingsTopics, ATemplateWithUnknownPlaceholdersIsShownAndNotStored) {
    model->setWebhookTemplate("https://example.test/?e=[event]&x=[foo]&y=[foo]&z=[]");
    EXPECT_EQ(model->webhookTemplateProblems(), (QStringList{"foo", "foo", ""}));
    EXPECT_TRUE(posted.empty());
    model->setWebhookTemplate("  https://example.test/?e=[event]  ");
    EXPECT_TRUE(model->webhookTemplateProblems().isEmpty());
    model->setWebhookUrl(" https://hooks.example.test/in ");
    EXPECT_EQ(model->webhookUrl(), " https://hooks.example.test/in ");
    runThePosted();
    ASSERT_EQ(webhooksStored.size(), 2u);
    EXPECT_EQ(webhooksStored[0].urlTemplate, "https://example.test/?e=[event]");
    EXPECT_EQ(webhooksStored[1].url, "https://hooks.example.test/in");
    EXPECT_EQ(model->webhookRevision(), 3);
    // An applied group equal to the held one is nothing.
    const core::WebhookSettings held = model->webhooks();
    model->applyWebhooks(held);
    EXPECT_EQ(model->webhookRevision(), 3);
}

// Blanks alone are no token and hand nothing on; only the removal asks for the saved one to go.
TEST_F(SettingsTopics, ATokenIsCleanedAndHandedOnAtOnceAndOnlyItsRemovalErasesIt) {
    model->setWebhookToken(" \n\t \r\n ");
    model->setWebhookToken(QString());
    model->setWebhookToken("  secret\u2028value \n");
    model->removeWebhookToken();
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0], "secretvalue");
    EXPECT_EQ(tokens[1], QString());
    EXPECT_TRUE(posted.empty());
}

// Plain http goes to this machine only and never to the local API, as the sender's rules say: the
// window names why an address would not be sent to, for the template when a GET uses one.
TEST_F(SettingsTopics, AWebhookAddressTheSenderWouldRefuseIsNamedWithItsFault) {
    using Fault = SettingsViewModel::WebhookFault;
    struct Row {
        QString url;
        bool post;
        QString urlTemplate;
        Fault fault;
    };
    core::ApiSettings api;
    api.port = 8377;
    model->applyApi(api);
    const std::vector<Row> rows = {
        {"", true, "", Fault::None},
        {"https://crm.office.lan/calls", true, "", Fault::None},
        {"http://127.0.0.1:9000/hook", true, "", Fault::None},
        {"http://192.168.1.20/calls", true, "", Fault::PlainHttp},
        {"http://crm.office.lan/calls", true, "", Fault::PlainHttp},
        {"http://127.0.0.1:8377/calls", true, "", Fault::LocalApi},
        {"ftp://crm.office.lan/", true, "", Fault::NotAnAddress},
        {"crm.office.lan/calls", true, "", Fault::NotAnAddress},
        // A GET with a template goes where the template says; without one, to the address.
        {"https://crm.office.lan/calls", false, "http://10.0.0.5/pop?number=[number]", Fault::PlainHttp},
        {"http://10.0.0.5/calls", false, "https://crm.office.lan/pop?number=[number]", Fault::None},
        {"http://10.0.0.5/calls", false, "", Fault::PlainHttp},
        {"http://10.0.0.5/calls", true, "https://crm.office.lan/pop?number=[number]", Fault::PlainHttp},
    };
    for (const Row& row : rows) {
        model->setWebhookUrl(row.url);
        model->setWebhookPost(row.post);
        model->setWebhookTemplate(row.urlTemplate);
        EXPECT_EQ(model->webhookFault(), row.fault) << row.url.toStdString() << " " << row.urlTemplate.toStdString();
    }
    // The local API moved onto the webhook's port: the window is told.
    model->setWebhookPost(true);
    model->setWebhookUrl("http://127.0.0.1:9000/hook");
    QSignalSpy told(model.get(), &SettingsViewModel::webhooksChanged);
    model->setApiPort(9000);
    EXPECT_GE(told.count(), 1);
    EXPECT_EQ(model->webhookFault(), SettingsViewModel::WebhookFault::LocalApi);
}

// Redial, history, call waiting and updates.

TEST_F(SettingsTopics, CallNumbersAreHeldToTheirLimits) {
    struct Row {
        void (SettingsViewModel::*choose)(int);
        int (SettingsViewModel::*read)() const;
        int given;
        int kept;
    };
    const std::vector<Row> rows = {
        {&SettingsViewModel::chooseRedialInterval, &SettingsViewModel::redialIntervalSeconds, 0, 5},
        {&SettingsViewModel::chooseRedialInterval, &SettingsViewModel::redialIntervalSeconds, 500, 120},
        {&SettingsViewModel::chooseRedialInterval, &SettingsViewModel::redialIntervalSeconds, 5, 5},
        {&SettingsViewModel::chooseRedialGiveUp, &SettingsViewModel::redialGiveUpMinutes, 0, 1},
        {&SettingsViewModel::chooseHistoryDays, &SettingsViewModel::historyDays, -3, 0},
        {&SettingsViewModel::chooseHistoryDays, &SettingsViewModel::historyDays, 10000, 3650},
    };
    for (const Row& row : rows) {
        (model.get()->*row.choose)(row.given);
        EXPECT_EQ((model.get()->*row.read)(), row.kept) << row.given;
    }
    QSignalSpy calls(model.get(), &SettingsViewModel::redialSettingsChanged);
    model->chooseRedialInterval(5);
    model->chooseCallWaiting(static_cast<SettingsViewModel::CallWaiting>(4));
    EXPECT_EQ(calls.count(), 0);
    model->chooseHistoryDays(30);
    runThePosted();
    ASSERT_FALSE(callsStored.empty());
    EXPECT_EQ(callsStored.back(), (std::array<int, 4>{5, 1, 30, 0}));

    model->applyCallSettings(1, 500, 4000, core::CallWaiting::busy);
    EXPECT_EQ(calls.count(), 2);
    EXPECT_EQ(model->redialGiveUpMinutes(), 120);
    EXPECT_EQ(model->historyDays(), 3650);
    EXPECT_EQ(model->callWaiting(), SettingsViewModel::CallWaiting::Busy);
    EXPECT_TRUE(posted.empty());
}

TEST_F(SettingsTopics, UpdatesAreStoredOnAChoiceAndOnlyShownOnAnAnswer) {
    QSignalSpy updates(model.get(), &SettingsViewModel::updatesChanged);
    model->setAutomaticUpdates(true);
    model->setAutomaticUpdates(false);
    model->applyUpdates(core::UpdateSettings{false});
    model->applyUpdates(core::UpdateSettings{true});
    EXPECT_EQ(updates.count(), 2);
    runThePosted();
    ASSERT_EQ(updatesStored.size(), 1u);
    EXPECT_FALSE(updatesStored[0].automatic);
}

// Recording.

TEST_F(SettingsTopics, RecordingNumbersAreHeldToTheirLimits) {
    struct Row {
        void (SettingsViewModel::*set)(int);
        int (SettingsViewModel::*read)() const;
        int given;
        int kept;
    };
    const std::vector<Row> rows = {
        {&SettingsViewModel::setRecordingToneInterval, &SettingsViewModel::recordingToneInterval, 3, 5},
        {&SettingsViewModel::setRecordingToneInterval, &SettingsViewModel::recordingToneInterval, 121, 120},
        {&SettingsViewModel::setRecordingFreeSpaceFloor, &SettingsViewModel::recordingFreeSpaceFloor, 0, 100},
        {&SettingsViewModel::setRecordingFreeSpaceFloor, &SettingsViewModel::recordingFreeSpaceFloor, 100001, 100000},
        {&SettingsViewModel::setRecordingMaxSize, &SettingsViewModel::recordingMaxSize, -1, 0},
        {&SettingsViewModel::setRecordingMaxSize, &SettingsViewModel::recordingMaxSize, 5000000, 4000000},
        {&SettingsViewModel::setRecordingMaxAgeDays, &SettingsViewModel::recordingMaxAgeDays, 9999, 3650},
        {&SettingsViewModel::setRecordingStemDays, &SettingsViewModel::recordingStemDays, -8, 0},
    };
    for (const Row& row : rows) {
        (model.get()->*row.set)(row.given);
        EXPECT_EQ((model.get()->*row.read)(), row.kept) << row.given;
    }
}

TEST_F(SettingsTopics, RecordedLinesAndTheChimeChangeOnlyWhenTheyMove) {
    EXPECT_TRUE(model->recordingKeepStems());
    EXPECT_EQ(model->recordingFreeSpaceFloor(), 500);
    EXPECT_EQ(model->recordingLibrary(), model->property("recordingsPath").toString());
    EXPECT_FALSE(model->recordingLibrary().isEmpty());
    QSignalSpy recording(model.get(), &SettingsViewModel::recordingChanged);
    model->setRecordsAccount("work", false);
    model->useTheShippedChime();
    model->chooseAnnouncementFile(QUrl());
    EXPECT_EQ(recording.count(), 0);
    model->setRecordsAccount("work", true);
    model->setRecordsAccount("work", true);
    model->setRecordsAccount("home", true);
    model->setRecordsAccount("work", false);
    EXPECT_EQ(model->recording().accounts, std::vector<std::string>{"home"});
    model->setRecordingConsent(3);
    EXPECT_TRUE(model->recordingSilently());
    runThePosted();
    EXPECT_EQ(recordingStored.size(), 4u);
}

TEST_F(RingFiles, OnlyAnAnnouncementThePhoneCanPlayIsTaken) {
    core::testing::CapturedLog log;
    model->chooseAnnouncementFile(QUrl("https://example.test/notice.wav"));
    model->chooseAnnouncementFile(QUrl::fromLocalFile(QString::fromStdString((folder.path() / "none.wav").string())));
    EXPECT_EQ(model->recordingAnnouncementProblem(), RingProblem::NoSuchFile);
    EXPECT_TRUE(model->recordingAnnouncement().isEmpty());
    EXPECT_TRUE(posted.empty());
    const std::filesystem::path notice = wave("notice.wav", 16, 1600);
    model->chooseAnnouncementFile(QUrl::fromLocalFile(QString::fromStdString(notice.string())));
    EXPECT_EQ(model->recordingAnnouncementProblem(), RingProblem::Playable);
    EXPECT_EQ(model->recordingAnnouncement().toStdString(), notice.string());
    model->useTheShippedChime();
    runThePosted();
    ASSERT_EQ(recordingStored.size(), 2u);
    EXPECT_EQ(recordingStored[0].announcement, notice.string());
    EXPECT_TRUE(recordingStored[1].announcement.empty());
    EXPECT_EQ(log.messages("ui"),
              std::vector<std::string>{"refused an announcement file: " + (folder.path() / "none.wav").string()});
}

// The capture drawings and levels.

TEST(SketchesAndDrawings, CrossNumberForNumberAndBeyondTheLastAreUprights) {
    using Sketch = SettingsViewModel::Sketch;
    const std::vector<std::tuple<int, Sketch, core::Visualisation>> rows{
        {0, Sketch::Nothing, core::Visualisation::off},
        {1, Sketch::Levels, core::Visualisation::levels},
        {2, Sketch::Histogram, core::Visualisation::histogram},
        {3, Sketch::Wave, core::Visualisation::wave},
        {4, Sketch::Spectrum, core::Visualisation::spectrum},
        {5, Sketch::Aurora, core::Visualisation::aurora},
        {6, Sketch::Halo, core::Visualisation::halo},
        {7, Sketch::Uprights, core::Visualisation::uprights},
        {8, Sketch::Uprights, core::Visualisation::uprights},
        {-1, Sketch::Uprights, core::Visualisation::uprights}};
    for (const auto& [number, sketch, drawing] : rows) {
        EXPECT_EQ(SettingsViewModel::asSketch(static_cast<core::Visualisation>(number)), sketch) << number;
        EXPECT_EQ(SettingsViewModel::asVisualisation(static_cast<Sketch>(number)), drawing) << number;
    }
}

TEST_F(SettingsTopics, CaptureDrawingsAreStoredWithTheCaptureGroupAndTheLevelsRunOnlyWhenCaptureCan) {
    EXPECT_EQ(model->captureSketch(), SettingsViewModel::Sketch::Wave);
    EXPECT_EQ(model->captureStripSketch(), SettingsViewModel::Sketch::Levels);
    model->chooseCaptureSketch(static_cast<SettingsViewModel::Sketch>(12));
    EXPECT_EQ(model->captureSketch(), SettingsViewModel::Sketch::Uprights);
    runThePosted();
    ASSERT_EQ(captureStored.size(), 1u);
    EXPECT_EQ(captureStored[0].pageDrawing, core::Visualisation::uprights);
    std::vector<core::Visualisation> used;
    model->setCaptureDrawingCallback([&used](core::Visualisation drawing) { used.push_back(drawing); });
    model->useCaptureDrawing(SettingsViewModel::Sketch::Histogram);
    EXPECT_EQ(used, std::vector<core::Visualisation>{core::Visualisation::histogram});
    QVariantList inARow;
    for (const auto sketch : {SettingsViewModel::Sketch::Nothing, SettingsViewModel::Sketch::Levels,
                              SettingsViewModel::Sketch::Histogram, SettingsViewModel::Sketch::Wave,
                              SettingsViewModel::Sketch::Spectrum, SettingsViewModel::Sketch::Aurora}) {
        inARow.append(QVariant::fromValue(sketch));
    }
    EXPECT_EQ(model->sketchesInARow(), inARow);

    int asked = 0;
    model->setCaptureLevelSource([&asked] {
        ++asked;
        return std::pair<std::uint32_t, std::uint32_t>{255, 51};
    });
    QSignalSpy state(model.get(), &SettingsViewModel::captureStateChanged);
    model->applyCaptureState(true, false, false, {}, false);
    model->applyCaptureState(true, false, false, {}, false);
    EXPECT_EQ(state.count(), 1);
    EXPECT_FALSE(model->captureSampling());
    CaptureSettings enabled = model->capture();
    enabled.enabled = true;
    model->applyCapture(enabled);
    model->watchCaptureLevels(true);
    EXPECT_TRUE(model->captureSampling());
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked > 1; }, 2000));
    EXPECT_DOUBLE_EQ(model->captureNearLevel(), 1.0);
    EXPECT_NEAR(model->captureFarLevel(), 0.2, 1e-9);
    QSignalSpy levels(model.get(), &SettingsViewModel::captureLevelChanged);
    // Readings that leave both meters where they stand are no change to draw.
    model->applyCaptureLevels(255, 255);
    model->applyCaptureLevels(255, 255);
    EXPECT_EQ(levels.count(), 1);
    levels.clear();
    model->applyCaptureState(false, false, false, {}, false);
    EXPECT_FALSE(model->captureSampling());
    EXPECT_EQ(model->captureNearLevel(), 0.0);
    EXPECT_EQ(levels.count(), 1);
}

TEST_F(SettingsTopics, TheTimersAreIdleAfterConstruction) {
    EXPECT_FALSE(model->watchingTheMicrophone());
    EXPECT_FALSE(model->volumesWaiting());
    EXPECT_FALSE(model->captureSampling());
    EXPECT_TRUE(model->canTest());
    EXPECT_EQ(model->microphoneVolume(), 80);
    EXPECT_EQ(model->noticeVolume(), 50);
}

}  // namespace
}  // namespace tovalin::ui
