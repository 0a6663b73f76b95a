// The capture controller over the scripted capture and a scripted detector, writing real MP3 files
// and rows into a real database file: what arms and detects, how conversations are answered, the
// commands, standing aside, the drawings and the watch thread's remarks and endings.
#include "tovalin/plugins/capture/capture_controller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "pulse_server.h"
#include "pulse_test_support.h"
#include "storage_test_support.h"
#include "support/captured_log.h"
#include "tovalin/capture/fake_capture.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/capture/known_applications.h"
#include "tovalin/media/mp3_encoder.h"
#include "tovalin/plugins/mediastorage/collections.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::plugins::capture {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using sip::testing::eventually;
using ::tovalin::capture::Conversation;
using ::tovalin::capture::FakeCapture;
using ::tovalin::capture::ISystemCapture;
using ::tovalin::capture::Side;
namespace pulse = ::tovalin::capture::testing;

// How many of the capture's log lines begin with the text.
std::size_t linesBeginning(const core::testing::CapturedLog& log, std::string_view text) {
    const auto messages = log.messages("capture");
    return static_cast<std::size_t>(std::count_if(messages.begin(), messages.end(),
                                                  [text](const std::string& message) { return message.starts_with(text); }));
}

// Stands for the detector's thread: the test says when a conversation begins and ends.
struct DetectorScript {
    std::mutex mutex;
    bool running = false;
    ::tovalin::capture::DetectorSettings settings;
    std::function<void(const Conversation&)> begins;
    std::function<void()> ends;

    bool isRunning() {
        std::lock_guard lock(mutex);
        return running;
    }
    void begin(const Conversation& conversation) {
        std::function<void(const Conversation&)> call;
        {
            std::lock_guard lock(mutex);
            call = running ? begins : nullptr;
        }
        if (call) {
            call(conversation);
        }
    }
    void end() {
        std::function<void()> call;
        {
            std::lock_guard lock(mutex);
            call = running ? ends : nullptr;
        }
        if (call) {
            call();
        }
    }
};

class ScriptedDetector final : public ::tovalin::capture::IConversationDetector {
public:
    explicit ScriptedDetector(std::shared_ptr<DetectorScript> script) : script_(std::move(script)) {}

    CaptureError start(const ::tovalin::capture::DetectorSettings& settings, std::function<void(const Conversation&)> begins,
                       std::function<void()> ends) override {
        std::lock_guard lock(script_->mutex);
        script_->running = true;
        script_->settings = settings;
        script_->begins = std::move(begins);
        script_->ends = std::move(ends);
        return CaptureError::none;
    }
    void stop() override {
        std::lock_guard lock(script_->mutex);
        script_->running = false;
    }
    bool talking() const override { return false; }
    bool available() const override { return true; }
    std::string trail() const override { return {}; }

private:
    std::shared_ptr<DetectorScript> script_;
};

std::unique_ptr<core::IAudioEncoder> mp3Into(const fs::path& path, const core::EncoderSettings& settings) {
    auto encoder = std::make_unique<media::Mp3Encoder>();
    if (encoder->open(path, settings) != core::EncoderStatus::ok) {
        return nullptr;
    }
    return encoder;
}

ICaptureControl::Settings enabledWith(OnFinding onFinding, std::vector<ApplicationPolicy> perApplication = {},
                                      std::uint32_t preRollSeconds = 0) {
    ICaptureControl::Settings settings;
    settings.enabled = true;
    settings.onFinding = onFinding;
    settings.perApplication = std::move(perApplication);
    settings.preRollSeconds = preRollSeconds;
    return settings;
}

class CaptureControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::tovalin::capture::useApplications(::tovalin::capture::readApplications(::tovalin::capture::shippedApplications()));
        ASSERT_EQ(store.open(folder.path() / "tovalin.db"), core::StoreStatus::ok) << store.lastError();
        ASSERT_EQ(store.declareCollections(std::string(mediastorage::collectionsOwner), mediastorage::collectionsVersion,
                                           std::string(mediastorage::collectionsDdl)),
                  core::StoreStatus::ok);
        controller = make(&system);
        controller->setWritten([this](const core::Recording& recording) {
            std::lock_guard lock(mutex);
            written.push_back(recording);
        });
    }

    std::unique_ptr<CaptureController> make(ISystemCapture* capture) {
        return std::make_unique<CaptureController>(capture, &mp3Into, [this] { return root; }, &store,
                                                   std::make_unique<ScriptedDetector>(script));
    }

    std::vector<core::Recording> writtenSoFar() {
        std::lock_guard lock(mutex);
        return written;
    }

    // A second of sound on both sides, as the capture's thread would deliver it.
    void deliverASecond() {
        const auto start = std::chrono::steady_clock::now();
        const std::vector<std::int16_t> loud(320, 3000);
        for (int frame = 0; frame < 50; ++frame) {
            const auto at = start + std::chrono::milliseconds(20 * frame);
            system.deliver(Side::near, loud, at);
            system.deliver(Side::far, loud, at);
        }
    }

    core::testing::CapturedLog log;
    ::tovalin::storage::testing::TemporaryFolder folder;
    fs::path root = folder.path() / "recordings";
    ::tovalin::storage::SqliteStore store;
    FakeCapture system;
    std::shared_ptr<DetectorScript> script = std::make_shared<DetectorScript>();
    std::mutex mutex;
    std::vector<core::Recording> written;
    std::unique_ptr<CaptureController> controller;
};

TEST(CapturePolicy, TheAnswerForAProcessAndWhatTheDetectorNeedNotReport) {
    const std::vector<ApplicationPolicy> policies = {
        {"", OnFinding::record}, {"Zoom.EXE", OnFinding::never}, {"zoom", OnFinding::record}, {"Slack", OnFinding::never}};
    struct Row {
        OnFinding fallback;
        std::string process;
        OnFinding expected;
    };
    const std::vector<Row> rows = {
        {OnFinding::ask, "", OnFinding::ask},         // an empty process never matches the empty policy
        {OnFinding::ask, "zoom", OnFinding::never},   // the first in the user's order, in plain form
        {OnFinding::record, "ZOOM.exe", OnFinding::never},
        {OnFinding::record, "slack.exe", OnFinding::never},
        {OnFinding::never, "teams", OnFinding::never},
        {OnFinding::record, "teams", OnFinding::record},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(policyFor(row.fallback, policies, row.process), row.expected) << row.process;
    }
    EXPECT_EQ(neverReport(OnFinding::ask, policies), (std::vector<std::string>{"Zoom.EXE", "Slack"}));
    EXPECT_TRUE(neverReport(OnFinding::never, policies).empty());
    EXPECT_EQ(toString(static_cast<OnFinding>(7)), "ask");
}

TEST_F(CaptureControllerTest, ArmingAndDetectionFollowTheAnswersThePreRollAndTheCall) {
    struct Row {
        std::string what;
        ICaptureControl::Settings settings;
        bool suppressed;
        bool armed;
        bool detecting;
    };
    ICaptureControl::Settings disabled = enabledWith(OnFinding::ask);
    disabled.enabled = false;
    const std::vector<Row> rows = {
        {"every answer never", enabledWith(OnFinding::never), false, false, false},
        {"never, with a pre-roll", enabledWith(OnFinding::never, {}, 15), false, true, false},
        {"ask", enabledWith(OnFinding::ask), false, true, true},
        {"one application recorded", enabledWith(OnFinding::never, {{"zoom", OnFinding::record}}), false, true, true},
        {"switched off", disabled, false, false, false},
        {"on a call", enabledWith(OnFinding::ask, {}, 15), true, false, true},
    };
    for (const Row& row : rows) {
        controller.reset();
        controller = make(&system);
        controller->setSettings(enabledWith(OnFinding::ask, {}, 15));
        controller->suppress(row.suppressed);
        controller->setSettings(row.settings);
        EXPECT_EQ(system.status().running, row.armed) << row.what;
        EXPECT_EQ(script->isRunning(), row.detecting) << row.what;
        EXPECT_EQ(controller->state().standingAside, row.suppressed) << row.what;
        EXPECT_EQ(controller->suppressed(), controller->suppressedNow()) << row.what;
    }
}

TEST_F(CaptureControllerTest, ConversationsAreAnsweredByTheirApplicationsPolicy) {
    std::vector<std::pair<std::string, std::string>> found;
    int lost = 0;
    controller->setFound([&found](const std::string& name, const std::string& process) { found.emplace_back(name, process); });
    controller->setLost([&lost] { ++lost; });
    controller->setMeetingPhrase([] { return std::string("Call on %1 with %1"); });
    controller->setSettings(enabledWith(
        OnFinding::ask, {{"zoom", OnFinding::record}, {"Slack.exe", OnFinding::never}, {"firefox", OnFinding::ask}}));
    ASSERT_TRUE(script->isRunning());
    EXPECT_EQ(script->settings.neverReport, std::vector<std::string>{"Slack.exe"});
    EXPECT_EQ(script->settings.settle, 3000);
    EXPECT_EQ(script->settings.holdOff, 6000);

    script->begin({"slack", "Slack"});
    script->begin({"firefox", ""});
    script->begin({"", ""});
    EXPECT_EQ(found, (std::vector<std::pair<std::string, std::string>>{{"Call on Firefox with %1", "firefox"},
                                                                          {"Another application", ""}}));
    EXPECT_FALSE(controller->state().recording);

    script->begin({"zoom", "zoom.us"});
    ICaptureControl::State state = controller->state();
    ASSERT_TRUE(state.recording);
    EXPECT_EQ(state.name, "Zoom");
    EXPECT_TRUE(core::isUuid(state.recordingId));
    deliverASecond();
    script->end();
    EXPECT_EQ(lost, 1);
    ASSERT_EQ(writtenSoFar().size(), 1U);
    EXPECT_EQ(writtenSoFar()[0].remote_name, "Zoom");
    EXPECT_EQ(writtenSoFar()[0].remote_number, "zoom");
    EXPECT_FALSE(controller->state().recording);

    // On a call it is left alone, while the detector goes on watching.
    controller->suppress(true);
    script->begin({"zoom", ""});
    EXPECT_FALSE(controller->state().recording);
    EXPECT_TRUE(controller->state().standingAside);
    EXPECT_TRUE(script->isRunning());
    EXPECT_FALSE(system.status().running);
    EXPECT_EQ(writtenSoFar().size(), 1U);
}

TEST_F(CaptureControllerTest, StartRefusesWhatItCannotDoAndAPersonsChangesSurviveTheEnd) {
    const std::unique_ptr<CaptureController> withoutCapture = make(nullptr);
    withoutCapture->setSettings(enabledWith(OnFinding::record));
    EXPECT_EQ(withoutCapture->start("Ann", "zoom"), CaptureError::noBackend);
    EXPECT_FALSE(withoutCapture->state().available);
    EXPECT_EQ(controller->start("Ann", "zoom"), CaptureError::refused);
    EXPECT_EQ(controller->state().status, CaptureError::refused);
    EXPECT_EQ(controller->takeLevels(), (std::pair<std::uint32_t, std::uint32_t>{0, 0}));

    int told = 0;
    controller->setListener([&told] { ++told; });
    controller->setSettings(enabledWith(OnFinding::never));
    told = 0;
    controller->stop();
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(writtenSoFar().empty());

    ASSERT_EQ(controller->start("Ann", "teams.exe"), CaptureError::none);
    const std::string id = controller->state().recordingId;
    EXPECT_EQ(controller->start("Bob", "zoom"), CaptureError::refused);
    EXPECT_EQ(controller->state().recordingId, id);
    EXPECT_EQ(controller->state().name, "Ann");
    deliverASecond();
    ASSERT_EQ(store.amend(id, [](core::Recording& row) {
        row.title = "Weekly review";
        row.pinned = true;
    }), core::StoreStatus::ok);
    EXPECT_FALSE(controller->rename(""));
    EXPECT_TRUE(controller->rename("Ann and Bob"));
    EXPECT_TRUE(pulse::logged(log, "the conversation being recorded was renamed"));

    controller->setSettings(ICaptureControl::Settings{});
    ASSERT_EQ(writtenSoFar().size(), 1U);
    EXPECT_FALSE(controller->rename("Later"));
    EXPECT_FALSE(system.status().running);
    core::Recording row;
    ASSERT_EQ(store.recording(id, row), core::StoreStatus::ok);
    EXPECT_EQ(row.title, "Weekly review");
    EXPECT_TRUE(row.pinned);
    EXPECT_EQ(row.remote_name, "Ann and Bob");
    EXPECT_EQ(row.remote_number, "teams.exe");
    EXPECT_EQ(row.source, core::RecordingSource::external);
    EXPECT_EQ(row.consent, core::ConsentPosture::silent);
    EXPECT_FALSE(row.unfinished);
    EXPECT_GE(row.duration_ms, 900);
    EXPECT_EQ(row.sample_rate, 16000);
    EXPECT_TRUE(fs::exists(root / row.file_path)) << row.file_path;
    EXPECT_EQ(writtenSoFar()[0].title, "Weekly review");
}

TEST_F(CaptureControllerTest, NotACallForgetsTheRecordingAndNeverRecordsItsApplicationAgain) {
    struct Row {
        std::string process;
        std::vector<ApplicationPolicy> before;
        std::vector<ApplicationPolicy> after;
    };
    const std::vector<Row> rows = {
        {"MeetingApp.EXE", {{"zoom", OnFinding::record}, {"meetingapp", OnFinding::ask}},
         {{"zoom", OnFinding::record}, {"meetingapp", OnFinding::never}}},
        {"Other App", {{"zoom", OnFinding::record}}, {{"zoom", OnFinding::record}, {"Other App", OnFinding::never}}},
    };
    std::vector<ApplicationPolicy> excluded;
    controller->setExcluded([&excluded](const std::vector<ApplicationPolicy>& policies) { excluded = policies; });
    for (const Row& row : rows) {
        controller->setSettings(enabledWith(OnFinding::ask, row.before));
        ASSERT_EQ(controller->start("A meeting", row.process), CaptureError::none);
        deliverASecond();
        controller->stop();
        const core::Recording recorded = writtenSoFar().back();
        ASSERT_TRUE(fs::exists(root / recorded.file_path));

        EXPECT_TRUE(controller->notACall(recorded.id)) << row.process;
        EXPECT_EQ(excluded, row.after) << row.process;
        EXPECT_EQ(controller->settings().perApplication, row.after) << row.process;
        EXPECT_FALSE(fs::exists(root / recorded.file_path)) << row.process;
        core::Recording stored;
        ASSERT_EQ(store.recording(recorded.id, stored), core::StoreStatus::ok);
        EXPECT_NE(stored.deleted_at, core::WallTime{});
    }
    excluded.clear();
    core::Recording native;
    native.remote_number = "zoom";
    ASSERT_EQ(store.save(native), core::StoreStatus::ok);
    EXPECT_FALSE(controller->notACall(native.id));
    EXPECT_FALSE(controller->notACall("no-such-recording"));
    EXPECT_TRUE(excluded.empty());
}

TEST_F(CaptureControllerTest, ARecordingDeletedWhileItRunsStaysDeleted) {
    controller->setSettings(enabledWith(OnFinding::record));
    ASSERT_EQ(controller->start("Ann", "zoom"), CaptureError::none);
    const std::string id = controller->state().recordingId;
    deliverASecond();
    std::vector<std::string> files;
    ASSERT_EQ(store.removeRecording(id, files), core::StoreStatus::ok);
    controller->stop();
    EXPECT_TRUE(writtenSoFar().empty());
    core::Recording row;
    ASSERT_EQ(store.recording(id, row), core::StoreStatus::ok);
    EXPECT_NE(row.deleted_at, core::WallTime{});
    std::size_t left = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        left += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(left, 0U);
}

TEST_F(CaptureControllerTest, GivingUpTheSoundCardHoldsOffWhatPlaysOrStandsAsideWhollyAsTheCaptureAnswers) {
    controller->setSettings(enabledWith(OnFinding::ask));
    ASSERT_TRUE(system.status().running);

    system.yieldsTheSoundCard(ISystemCapture::Yields::whatTheMachinePlays);
    controller->yieldTheSoundCard(true);
    EXPECT_TRUE(system.whatTheMachinePlaysIsHeldOff());
    EXPECT_TRUE(system.status().running);
    EXPECT_FALSE(controller->state().standingAside);
    controller->yieldTheSoundCard(false);
    EXPECT_FALSE(system.whatTheMachinePlaysIsHeldOff());

    system.yieldsTheSoundCard(ISystemCapture::Yields::everything);
    controller->yieldTheSoundCard(true);
    EXPECT_FALSE(system.status().running);
    EXPECT_TRUE(controller->state().standingAside);
    EXPECT_TRUE(script->isRunning());
    controller->yieldTheSoundCard(false);
    EXPECT_TRUE(system.status().running);
    EXPECT_FALSE(controller->state().standingAside);
}

TEST_F(CaptureControllerTest, TheDrawingsAreFedOnlyWhileSomebodyWatches) {
    controller->setSettings(enabledWith(OnFinding::never, {}, 15));
    core::ISignalTaps* taps = controller->drawings();
    ASSERT_EQ(taps, controller->drawings());
    const std::vector<std::int16_t> frame(320, 1000);
    system.deliver(Side::near, frame, std::chrono::steady_clock::now());
    EXPECT_EQ(taps->feed().near.ring.waiting(), 0U);

    taps->watchSignals("capture");
    system.deliver(Side::near, frame, std::chrono::steady_clock::now());
    system.deliver(Side::far, std::span(frame).first(160), std::chrono::steady_clock::now());
    EXPECT_EQ(taps->feed().near.ring.waiting(), 320U);
    EXPECT_EQ(taps->feed().far.ring.waiting(), 160U);

    taps->watchSignals("");
    EXPECT_EQ(taps->feed().near.ring.waiting(), 0U);
    system.deliver(Side::near, frame, std::chrono::steady_clock::now());
    EXPECT_EQ(taps->feed().near.ring.waiting(), 0U);
}

TEST_F(CaptureControllerTest, TheWatchThreadTellsOfASilentSideOnceAndLetsTheQuietEndingWin) {
    controller->watchWith(Endings{0, 0, 2000});
    controller->setSettings(enabledWith(OnFinding::record));
    ASSERT_EQ(controller->start("Ann", "zoom"), CaptureError::none);
    // The microphone last delivered three seconds ago; the machine's output has delivered nothing.
    const std::vector<std::int16_t> silence(320, 0);
    system.deliver(Side::near, silence, std::chrono::steady_clock::now() - 3s);
    const std::string silent = "the microphone has carried nothing for ";
    ASSERT_TRUE(eventually([&] { return linesBeginning(log, silent) == 1; }, 5s));
    // Three seconds and the part of a pass that went by since.
    EXPECT_TRUE(pulse::logged(log, silent + "3 seconds; what it should have carried is silence in the file") ||
                pulse::logged(log, silent + "4 seconds; what it should have carried is silence in the file"));
    system.deliver(Side::near, silence, std::chrono::steady_clock::now());
    ASSERT_TRUE(eventually([&] { return pulse::logged(log, "the microphone is arriving again"); }, 5s));
    EXPECT_EQ(linesBeginning(log, silent), 1U);
    EXPECT_EQ(linesBeginning(log, "what this machine is playing"), 0U);

    // Both limits reached in one pass: the quiet one closes it and nothing opens again.
    controller->watchWith(Endings{1, 1, 0});
    ASSERT_TRUE(eventually([&] { return writtenSoFar().size() == 1; }, 5s));
    EXPECT_EQ(linesBeginning(log, "neither side of this capture has carried anything for "), 1U);
    EXPECT_FALSE(pulse::logged(log, "this capture has run to the ceiling; closing it and opening another"));
    EXPECT_FALSE(controller->state().recording);
}

}  // namespace
}  // namespace tovalin::plugins::capture
