// The capture plug-in as the program meets it: opened by the real container from the plug-in
// directory beside the media storage plug-in on a real database file, on a headless sound server
// where a copy of pacat named "meetingapp" holds a meeting.
#include "tovalin/plugins/capture/capture_plugin.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "mp3_reading.h"
#include "pulse_server.h"
#include "pulse_test_support.h"
#include "storage_test_support.h"
#include "support/captured_log.h"
#include "tone_analysis.h"
#include "tovalin/container/host.h"
#include "tovalin/container/loader.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/core/settings/settings_groups_recording.h"
#include "tovalin/plugins/storage/storage_plugin.h"

namespace tovalin::plugins::capture {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using sip::testing::eventually;
namespace pulse = ::tovalin::capture::testing;

const auto* const soundServer = ::testing::AddGlobalTestEnvironment(new sip::testing::SoundServerEnvironment);
const fs::path kBuiltPlugins = TOVALIN_TEST_PLUGIN_DIRECTORY;

// A module of the sound server loaded for one test and unloaded at its end.
class ServerModule {
public:
    explicit ServerModule(const std::string& arguments) {
        if (const auto loaded = sip::testing::run("pactl load-module " + arguments)) {
            module_ = std::stoi(*loaded);
        }
    }
    ~ServerModule() {
        if (module_ >= 0) {
            sip::testing::run("pactl unload-module " + std::to_string(module_));
        }
    }
    ServerModule(const ServerModule&) = delete;
    ServerModule& operator=(const ServerModule&) = delete;
    bool loaded() const { return module_ >= 0; }

private:
    int module_ = -1;
};

// What the controller told, from whichever thread told it.
class Told {
public:
    void written(const core::Recording& recording) {
        std::lock_guard lock(mutex_);
        written_.push_back(recording);
    }
    void found(const std::string& name, const std::string& process) {
        std::lock_guard lock(mutex_);
        found_.emplace_back(name, process);
    }
    void lost() {
        std::lock_guard lock(mutex_);
        ++lost_;
    }
    std::vector<core::Recording> written() const {
        std::lock_guard lock(mutex_);
        return written_;
    }
    std::vector<std::pair<std::string, std::string>> found() const {
        std::lock_guard lock(mutex_);
        return found_;
    }
    int lostCount() const {
        std::lock_guard lock(mutex_);
        return lost_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<core::Recording> written_;
    std::vector<std::pair<std::string, std::string>> found_;
    int lost_ = 0;
};

class CapturePluginTest : public ::testing::Test {
protected:
    CapturePluginTest() {
        previousProfile_ = std::getenv("TOVALIN_PROFILE") != nullptr ? std::getenv("TOVALIN_PROFILE") : "";
        setenv("TOVALIN_PROFILE", (folder.path() / "profile").c_str(), 1);
        fs::create_directories(core::configDirectory());
        std::ofstream(core::configDirectory() / "applications.txt") << "app | meetingapp | Weekly Meeting |\n";
    }
    ~CapturePluginTest() override {
        loader.unload();
        setenv("TOVALIN_PROFILE", previousProfile_.c_str(), 1);
    }

    void SetUp() override {
        const fs::path plugins = folder.path() / "plugins";
        for (const std::string id : {"mediastorage", "capture"}) {
            fs::create_directories(plugins / id);
            for (const std::string& leaf : {std::string("manifest.json"), container::libraryFileName(id)}) {
                fs::copy_file(kBuiltPlugins / id / leaf, plugins / id / leaf);
            }
        }
        fs::permissions(plugins, fs::perms(0755));
        fs::permissions(plugins / "mediastorage", fs::perms(0755));
        fs::permissions(plugins / "capture", fs::perms(0755));
        host.add(storage::storageManifest(), &storagePlugin);
        const container::Loader::Report report = loader.load(plugins, host, {});
        host.start();
        ASSERT_TRUE(report.refused.empty());
        control = static_cast<ICaptureControl*>(host.services.lookUp("capture.controller", typeid(ICaptureControl), {}));
        store = static_cast<core::IRecordingStore*>(
            host.services.lookUp("mediastorage.recordings", typeid(core::IRecordingStore), {}));
        ASSERT_NE(control, nullptr);
        ASSERT_NE(store, nullptr);
        control->setWritten([this](const core::Recording& recording) { told.written(recording); });
        control->setFound([this](const std::string& name, const std::string& process) { told.found(name, process); });
        control->setLost([this] { told.lost(); });
    }

    const fs::path& root() const { return sip::testing::SoundServerEnvironment::server().root(); }

    // Armed: the capture reads the microphone and the speakers' monitor.
    static bool armed() {
        const auto streams = sip::testing::ourStreams();
        return streams && streams->recording == 2;
    }

    core::testing::CapturedLog log;
    ::tovalin::storage::testing::TemporaryFolder folder;
    std::string previousProfile_;
    storage::StoragePlugin storagePlugin{folder.path() / "tovalin.db", "en", [](core::StoreStatus) {}};
    container::Host host{[](container::Severity, std::string_view, std::string_view) {}};
    container::Loader loader{[](container::Severity, std::string_view, std::string_view) {}};
    ICaptureControl* control = nullptr;
    core::IRecordingStore* store = nullptr;
    Told told;
};

std::vector<std::int16_t> joined(std::initializer_list<std::vector<std::int16_t>> parts) {
    std::vector<std::int16_t> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Which tenths of a second of the channel are mostly this tone. A tenth is short enough that a
// stretch a loaded machine left short spoils only the tenth it falls in, not a quarter on each side.
std::vector<std::size_t> tenthsOf(const std::vector<std::int16_t>& samples, double hz) {
    std::vector<std::size_t> tenths;
    for (std::size_t at = 0; at + 1600 <= samples.size(); at += 1600) {
        if (sip::testing::toneShare(std::span<const std::int16_t>(samples).subspan(at, 1600), hz, 16000.0) > 0.8) {
            tenths.push_back(at / 1600);
        }
    }
    return tenths;
}

TEST_F(CapturePluginTest, AMeetingIsRecordedWithItsPreRollAcrossTheCeilingUntilItFallsQuiet) {
    EXPECT_TRUE(pulse::logged(log, "using the table of applications in " +
                                         core::asUtf8(core::configDirectory() / "applications.txt") +
                                         ": 1 named, 0 never a conversation"));
    // A microphone that hears nothing: a second sine source, turned all the way down.
    const ServerModule quietMicrophone("module-sine-source source_name=quietmic frequency=300");
    ASSERT_TRUE(quietMicrophone.loaded());
    ASSERT_TRUE(sip::testing::run("pactl set-source-volume quietmic 0").has_value());
    // The meeting's player opens with silence (a sink may rewind for a new stream, and its monitor
    // misses what it rewrote), then 2.5 s of a 1000 Hz tone, 7.5 s of 500 Hz and silence while it
    // stays open. The meeting begins once the tone arrives and the application takes the microphone.
    pulse::writeSound(root() / "meeting.raw",
                      joined({std::vector<std::int16_t>(16000 * 2, 0), pulse::tone(1000.0, 2.5), pulse::tone(500.0, 7.5),
                              std::vector<std::int16_t>(16000 * 40, 0)}));

    control->watchWith(Endings{2000, 8000, 0});
    ICaptureControl::Settings settings;
    settings.enabled = true;
    settings.onFinding = OnFinding::record;
    settings.preRollSeconds = 5;
    settings.inputDevice = "quietmic";
    settings.ownProcess = static_cast<std::uint32_t>(getpid());
    control->setSettings(settings);
    ASSERT_TRUE(eventually(armed, 10s));
    EXPECT_FALSE(control->state().recording);
    pulse::OtherApplication meeting(root(), "meetingapp", "Meeting App");
    ASSERT_TRUE(meeting.play(root() / "meeting.raw", "speakers"));
    ASSERT_TRUE(eventually([this] { return control->takeLevels().second > 20; }, 10s));
    ASSERT_TRUE(meeting.record("quietmic"));
    const auto meetingBegan = std::chrono::steady_clock::now();
    ASSERT_TRUE(eventually([this] { return control->state().recording; }, 10s));
    const auto waitedMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - meetingBegan).count();
    const ICaptureControl::State first = control->state();
    EXPECT_EQ(first.name, "Weekly Meeting");
    EXPECT_EQ(first.status, CaptureError::none);
    EXPECT_TRUE(pulse::logged(log, "a conversation in meetingapp, and the answer for it is record"));
    // The row exists while it records.
    core::Recording row;
    ASSERT_EQ(store->recording(first.recordingId, row), core::StoreStatus::ok);
    EXPECT_TRUE(row.unfinished);
    EXPECT_EQ(row.source, core::RecordingSource::external);
    EXPECT_EQ(row.remote_number, "meetingapp");

    // The ceiling closes the first and opens another under the same name; the silence closes that.
    ASSERT_TRUE(eventually([this] { return told.written().size() == 2; }, 30s)) << told.written().size();
    EXPECT_TRUE(pulse::logged(log, "this capture has run to the ceiling; closing it and opening another"));
    EXPECT_TRUE(pulse::logged(
        log, "neither side of this capture has carried anything for 2 seconds; closing it — see CaptureSession::quietFor"));
    EXPECT_FALSE(control->state().recording);
    const std::vector<core::Recording> written = told.written();
    EXPECT_EQ(written[0].id, first.recordingId);
    EXPECT_NE(written[1].id, first.recordingId);
    EXPECT_GE(written[0].duration_ms, 8000);
    for (const core::Recording& recording : written) {
        ASSERT_EQ(store->recording(recording.id, row), core::StoreStatus::ok);
        EXPECT_FALSE(row.unfinished);
        EXPECT_EQ(row.remote_name, "Weekly Meeting");
        EXPECT_EQ(row.remote_number, "meetingapp");
        EXPECT_EQ(row.duration_ms, recording.duration_ms);
        EXPECT_GT(row.bytes, 0);
        EXPECT_FALSE(row.has_gaps);
        EXPECT_TRUE(fs::exists(core::recordingsDirectory() / row.file_path)) << row.file_path;
    }

    // The opening tone was over before the detector settled: what the file holds of it is the
    // pre-roll, reaching back to the meeting's beginning.
    const media::testing::DecodedMp3 decoded = media::testing::decodeMp3(core::recordingsDirectory() / written[0].file_path);
    ASSERT_EQ(decoded.error, "");
    ASSERT_EQ(decoded.channels, 2);
    // Two of its two and a half seconds: a pre-roll that fell short by half a second or more fails.
    const std::vector<std::size_t> opening = tenthsOf(decoded.channel(1), 1000.0);
    const std::vector<std::size_t> after = tenthsOf(decoded.channel(1), 500.0);
    ASSERT_GE(opening.size(), 20U) << ::testing::PrintToString(opening) << " of " << decoded.channel(1).size() / 1600
                                   << " tenths, the recording began " << waitedMs << " ms into the meeting";
    ASSERT_FALSE(after.empty());
    EXPECT_LT(opening.back(), after.front());
    EXPECT_TRUE(tenthsOf(decoded.channel(0), 1000.0).empty());
}

TEST_F(CapturePluginTest, AnApplicationToAskAboutIsReportedFoundAndLostAndNotRecorded) {
    ICaptureControl::Settings settings;
    settings.enabled = true;
    settings.onFinding = OnFinding::never;
    settings.perApplication = {{"MeetingApp.EXE", OnFinding::ask}};
    settings.preRollSeconds = 0;
    settings.ownProcess = static_cast<std::uint32_t>(getpid());
    control->setSettings(settings);
    ASSERT_TRUE(eventually(armed, 10s));
    pulse::writeSound(root() / "call.raw", pulse::tone(700.0, 30.0));

    {
        pulse::OtherApplication meeting(root(), "meetingapp", "Meeting App");
        ASSERT_TRUE(meeting.record("mic"));
        ASSERT_TRUE(meeting.play(root() / "call.raw", "speakers"));
        ASSERT_TRUE(eventually([this] { return !told.found().empty(); }, 10s));
    }
    EXPECT_EQ(told.found(), (std::vector<std::pair<std::string, std::string>>{{"Weekly Meeting", "meetingapp"}}));
    EXPECT_TRUE(pulse::logged(log, "a conversation in meetingapp, and the answer for it is ask"));
    EXPECT_FALSE(control->state().recording);
    ASSERT_TRUE(eventually([this] { return told.lostCount() == 1; }, 15s));
    EXPECT_TRUE(told.written().empty());
}

// The folder of the recording settings, as the settings window writes it into the shared document.
void recordInto(const fs::path& library) {
    container::Settings document(core::defaultSettingsFile(), container::noProtection());
    (void)document.load();
    core::StoredConfiguration configuration;
    core::RecordingSettings recording;
    recording.library = core::asUtf8(library);
    configuration.owned["recording"].text = core::asText(recording);
    for (auto& [owner, text] : core::ConfigStore::writeSections(configuration, core::defaultConfigLayout())) {
        document.setSection(owner, std::move(text));
    }
    ASSERT_EQ(document.save(), container::SettingsStatus::ok);
}

// Rows name their files relative to the recordings root of the settings, which every other program
// on them uses too: each capture goes into the folder the settings name when it begins.
TEST_F(CapturePluginTest, ACaptureGoesIntoTheFolderTheSettingsNameWhenItBegins) {
    ICaptureControl::Settings settings;
    settings.enabled = true;
    settings.onFinding = OnFinding::never;
    settings.preRollSeconds = 0;
    settings.ownProcess = static_cast<std::uint32_t>(getpid());
    control->setSettings(settings);
    for (const fs::path& library : {folder.path() / "calls", folder.path() / "moved"}) {
        recordInto(library);
        const std::size_t before = told.written().size();
        ASSERT_EQ(control->start("Standup", "meetingapp"), CaptureError::none);
        ASSERT_TRUE(control->state().recording);
        control->stop();
        ASSERT_TRUE(eventually([&] { return told.written().size() == before + 1; }, 10s));
        const core::Recording row = told.written().back();
        EXPECT_TRUE(fs::is_regular_file(library / row.file_path)) << library / row.file_path;
        EXPECT_FALSE(fs::exists(core::recordingsDirectory() / row.file_path));
    }
}

}  // namespace
}  // namespace tovalin::plugins::capture
