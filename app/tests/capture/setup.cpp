// The Quick tests of the capture's views: the page, the strip, the bar and the settings section as the
// capture's interface library contributes them, over the real settings and sound view models and the
// program's capture wiring, with the capture plug-in recording a headless sound server into the
// storage plug-in's library in a temporary profile.
#include <sys/types.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <span>
#include <vector>

#include <QtQml/qqmlextensionplugin.h>
#include <sqlite3.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QThreadPool>
#include <QTranslator>
#include <QtQuickTest>

#pragma push_macro("slots")
#undef slots
#include "pulse_server.h"
#pragma pop_macro("slots")
#include "capture_taps.h"
#include "capture_wiring.h"
#include "desktop/demo_capture.h"
#include "desktop/desktop.h"
#include "shell_test_support.h"
#include "support/counting_server.h"
#include "support/phrasebook.h"
#include "support/quick_setup.h"
#include "support/set_up_watch.h"
#include "support/temporary_folder.h"
#include "tone_analysis.h"
#include "tovalin/container/host.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/media/mp3_decoder.h"
#include "tovalin/plugins/capture/capture_interface.h"
#include "tovalin/plugins/recordings_folder.h"
#include "tovalin/shell/interface_registry.h"
#include "viewmodels/capture_control_unkeyworded.h"
#include "viewmodels/settings_view_model.h"
#include "viewmodels/sound_view_model.h"

Q_IMPORT_QML_PLUGIN(TovalinPlugin)

namespace {

namespace fs = std::filesystem;

// Seconds of a loud 660 Hz tone at 16 kHz mono, as a WAV file another application plays.
bool writeTone(const fs::path& file, int seconds) {
    const std::uint32_t rate = 16000;
    const std::uint32_t samples = rate * static_cast<std::uint32_t>(seconds);
    const std::uint32_t bytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    const auto word = [&out](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            out.put(static_cast<char>((value >> (8 * i)) & 0xff));
        }
    };
    out.write("RIFF", 4);
    word(36 + bytes, 4);
    out.write("WAVEfmt ", 8);
    word(16, 4);
    word(1, 2);
    word(1, 2);
    word(rate, 4);
    word(rate * 2, 4);
    word(2, 2);
    word(16, 2);
    out.write("data", 4);
    word(bytes, 4);
    for (std::uint32_t at = 0; at < samples; ++at) {
        const auto sample = static_cast<std::int16_t>(20000.0 * std::sin(2.0 * std::numbers::pi * 660.0 * at / rate));
        word(static_cast<std::uint16_t>(sample), 2);
    }
    return static_cast<bool>(out);
}

}  // namespace

// What the test asks of the sound server, the capture and the disk.
class Bench : public QObject {
    Q_OBJECT

public:
    Bench(tovalin::container::Host& host, fs::path tone, fs::path database)
        : host_(host), tone_(std::move(tone)), database_(std::move(database)) {}
    ~Bench() override {
        quiet();
        holdTheStore(false);
    }

    // Another program holds the library's file for writing (true) until it lets go (false): readers
    // go on, and a writer waits its turn.
    Q_INVOKABLE bool holdTheStore(bool hold) {
        if (hold && holder_ == nullptr) {
            if (sqlite3_open(database_.c_str(), &holder_) != SQLITE_OK ||
                sqlite3_exec(holder_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
                holdTheStore(false);
                return false;
            }
        } else if (!hold && holder_ != nullptr) {
            (void)sqlite3_exec(holder_, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(holder_);
            holder_ = nullptr;
        }
        return true;
    }

    // Another application playing a tone on the speakers, as paplay does.
    Q_INVOKABLE bool play() {
        quiet();
        player_ = tovalin::sip::testing::spawn({"paplay", "--device=speakers", tone_.string()},
                                               (tone_.parent_path() / "paplay.log").string());
        return player_ > 0;
    }

    Q_INVOKABLE void quiet() {
        if (player_ > 0) {
            tovalin::sip::testing::endChild(player_);
            player_ = -1;
        }
    }

    // The id of the capture's recording in progress or last written; empty when there is none.
    Q_INVOKABLE QString recordingId() const {
        tovalin::plugins::capture::ICaptureControl* capture = tovalin::shell::captureControllerOf(host_);
        return capture == nullptr ? QString() : QString::fromStdString(capture->state().recordingId);
    }

    // The file the library lists for a recording, and its size; empty and -1 when it is not there.
    Q_INVOKABLE QString fileOf(const QString& id) const {
        tovalin::core::Recording row;
        if (library() == nullptr ||
            library()->recording(id.toStdString(), row) != tovalin::core::StoreStatus::ok || row.file_path.empty()) {
            return {};
        }
        return QString::fromStdString((tovalin::plugins::currentRecordingsRoot(nullptr) / row.file_path).string());
    }
    Q_INVOKABLE qint64 sizeOf(const QString& path) const {
        const QFileInfo info(path);
        return info.exists() ? info.size() : -1;
    }
    // How surely one channel of a file carries a tone over its last second but a quarter (the two
    // sides may end some frames apart): the median of its tenths' shares, so that a stretch a loaded
    // server left short does not count against it; 0 for a file too short or unreadable.
    Q_INVOKABLE double toneNearTheEnd(const QString& path, int channel, double frequency) const {
        std::vector<std::int16_t> samples;
        tovalin::media::Mp3Info info;
        if (tovalin::media::decodeMp3Channel(path.toStdString(), static_cast<std::uint32_t>(channel), samples,
                                             info) != tovalin::media::DecoderStatus::ok ||
            info.sampleRate == 0) {
            return 0.0;
        }
        const std::size_t tenth = info.sampleRate / 10;
        if (samples.size() < 12 * tenth + tenth / 2) {
            return 0.0;
        }
        const std::span<const std::int16_t> second = std::span<const std::int16_t>(samples).subspan(
            samples.size() - 12 * tenth - tenth / 2, 10 * tenth);
        std::vector<double> shares;
        for (std::size_t at = 0; at < second.size(); at += tenth) {
            shares.push_back(
                tovalin::sip::testing::toneShare(second.subspan(at, tenth), frequency, info.sampleRate));
        }
        std::sort(shares.begin(), shares.end());
        return shares[shares.size() / 2];
    }

    // The name the library lists a capture under.
    Q_INVOKABLE QString nameOf(const QString& id) const {
        tovalin::core::Recording row;
        if (library() == nullptr || library()->recording(id.toStdString(), row) != tovalin::core::StoreStatus::ok) {
            return {};
        }
        return QString::fromStdString(row.remote_name);
    }

    // Whether keys typed now reach this window.
    Q_INVOKABLE bool hasTheKeyboard(QObject* window) const { return QGuiApplication::focusWindow() == window; }

private:
    tovalin::core::IRecordingStore* library() const {
        auto* access = static_cast<tovalin::plugins::storage::IStorageAccess*>(
            host_.services.lookUp("storage.access", typeid(tovalin::plugins::storage::IStorageAccess), {}));
        return access == nullptr ? nullptr : access->library();
    }

    tovalin::container::Host& host_;
    fs::path tone_;
    fs::path database_;
    sqlite3* holder_ = nullptr;
    pid_t player_ = -1;
};

// The capture's state as the tests stage it where the real capture cannot be: a build without
// capture, one that cannot watch, one held off by a call, long names and outside words.
class Stage : public QObject {
    Q_OBJECT

public:
    Stage(tovalin::container::Host& host, tovalin::ui::SettingsViewModel& settings,
          tovalin::shell::CaptureWiring& wiring, tovalin::shell::UiRegistry& registry)
        : host_(host), settings_(settings), wiring_(wiring), registry_(registry) {}

    // A telephone's dialler first in the middle of the window, or none.
    Q_INVOKABLE void dialler(bool there) {
        registry_.removeContributionsOf(QStringLiteral("tovalin"));
        if (there) {
            registry_.addSlotItem(QStringLiteral("primary"), QStringLiteral("tovalin.dialler"), 10,
                                  QStringLiteral("tovalin"), QUrl(), [] { return QString(); }, {});
        }
    }

    // The real capture stops telling the windows, what it told them already is heard out, and the
    // state given stands.
    Q_INVOKABLE void state(bool available, bool watch, bool running, const QString& what, bool heldOff) {
        if (auto* capture = tovalin::shell::captureControllerOf(host_)) {
            capture->setListener(nullptr);
        }
        // A publication is queued twice on its way to the view model.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        settings_.applyCaptureState(available, watch, running, what, heldOff);
    }
    // The length the capture reports, in whole seconds, for lengths no test can wait for; a negative
    // number gives the real capture's own back.
    Q_INVOKABLE void elapsed(int seconds) {
        staged_ = seconds;
        settings_.setCaptureElapsed([this]() -> int {
            if (staged_ >= 0) {
                return staged_;
            }
            auto* capture = tovalin::shell::captureControllerOf(host_);
            return capture == nullptr ? 0 : static_cast<int>(capture->state().elapsed / 1000);
        });
    }
    // The interface changes language as the program changes it: [context, source, word] rows.
    Q_INVOKABLE void speak(const QString& language, const QVariantList& words) {
        phrasebook_.speak(*engine_, language, words);
    }
    void speaksThrough(QQmlEngine* engine) { engine_ = engine; }

    // What the real capture says now, and from now on.
    Q_INVOKABLE void real() {
        staged_ = -1;
        if (auto* capture = tovalin::shell::captureControllerOf(host_)) {
            capture->setListener([this] { wiring_.publishCaptureState(); });
        }
        wiring_.publishCaptureState();
    }

    // The group as the view model holds it, which the capture is not told of: switched on or off, with
    // the answer, the pictures and the exceptions given.
    Q_INVOKABLE void group(bool enabled, int onFinding, int sketch, int stripSketch, const QVariantMap& exceptions) {
        tovalin::ui::CaptureSettings group = settings_.capture();
        group.enabled = enabled;
        // Some seconds kept from before a start, so that the capture listens while it waits.
        group.preRollSeconds = 5;
        group.onFinding = static_cast<tovalin::plugins::capture::OnFinding>(onFinding);
        group.pageDrawing = static_cast<tovalin::core::Visualisation>(sketch);
        group.stripDrawing = static_cast<tovalin::core::Visualisation>(stripSketch);
        group.perApplication.clear();
        for (auto it = exceptions.begin(); it != exceptions.end(); ++it) {
            group.perApplication.push_back(
                {it.key().toStdString(), static_cast<tovalin::plugins::capture::OnFinding>(it.value().toInt())});
        }
        settings_.applyCapture(group);
    }

private:
    tovalin::container::Host& host_;
    tovalin::ui::SettingsViewModel& settings_;
    tovalin::shell::CaptureWiring& wiring_;
    tovalin::shell::UiRegistry& registry_;
    int staged_ = -1;
    Phrasebook phrasebook_;
    QQmlEngine* engine_ = nullptr;
};

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        setenv("LANG", "en_GB.UTF-8", 1);
        drawLikeTheProgram();
        watch_.step("starting the sound server");
        if (!sound_.start()) {
            qFatal("no sound server came up");
        }
        ::setenv("TOVALIN_PROFILE", profile_.path().c_str(), 1);
        for (const char* id : {"mediastorage", "capture"}) {
            tovalin::shell::testing::installBuiltPlugin(plugins_, id);
        }
        watch_.step("starting the storage plug-in");
        access_ = tovalin::shell::testing::startOverTheStorage(host_, loader_, storage_, application_, plugins_);
        if (access_ == nullptr || tovalin::shell::captureControllerOf(host_) == nullptr) {
            qFatal("the storage or the capture plug-in did not start");
        }
        if (!writeTone(profile_.path() / "tone.wav", 30)) {
            qFatal("the tone could not be written");
        }
        watch_.step("building the view models");
        settings_ = std::make_unique<tovalin::ui::SettingsViewModel>(
            [](std::function<void()> task) { task(); }, nullptr, nullptr, nullptr,
            tovalin::ui::SettingsViewModel::AudioProbe{}, nullptr, nullptr, nullptr, nullptr);
        demo_ = std::make_unique<tovalin::ui::DemoCapture>();
        taps_ = std::make_unique<tovalin::shell::CaptureTaps>(host_, demo_.get());
        sound_model_ = std::make_unique<tovalin::ui::SoundViewModel>(taps_.get(),
                                                                     [](std::function<void()> work) { work(); });
        tovalin::shell::CaptureParts parts;
        parts.host = &host_;
        parts.application = QCoreApplication::instance();
        parts.settings = settings_.get();
        parts.demo = demo_.get();
        parts.sound = sound_model_.get();
        parts.storage = access_;
        parts.configuration = [] {
            tovalin::core::StoredConfiguration stored;
            tovalin::core::putGroup(stored, "capture", R"({"enabled":false,"preRollSeconds":0,"onFinding":"never"})",
                                    "capture");
            return stored;
        };
        wiring_ = std::make_unique<tovalin::shell::CaptureWiring>(std::move(parts));
        wiring_->handTheSettingsTheirHooks();
        wiring_->attachCaptureController();
        // The stored group goes to the controller and comes back to the view model, as the program's
        // settings wiring hands it on.
        settings_->setCaptureCallback([this](tovalin::ui::CaptureSettings group) {
            if (auto* capture = tovalin::shell::captureControllerOf(host_)) {
                capture->setSettings(tovalin::ui::asControllerSettings(group, static_cast<std::uint32_t>(::getpid())));
            }
            settings_->applyCapture(group);
            wiring_->publishCaptureState();
        });
        registry_ = std::make_unique<tovalin::shell::UiRegistry>();
        tovalin::plugins::capture::contributeInterface(*registry_);
        watch_.step("starting the telephone");
        bench_ = std::make_unique<Bench>(host_, profile_.path() / "tone.wav", profile_.path() / "tovalin.db");
        stage_ = std::make_unique<Stage>(host_, *settings_, *wiring_, *registry_);
        peer_ = std::make_unique<CountingServer>();
        desktop_ = std::make_unique<tovalin::ui::Desktop>();
        // English carries the plural forms.
        if (!english_.load(QStringLiteral(":/i18n/capture/capture_en.qm"))) {
            qFatal("the capture's English catalogue is not there");
        }
        QCoreApplication::installTranslator(&english_);
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        QQmlContext* context = prepareTheEngine(engine);
        context->setContextProperty(QStringLiteral("settings"), settings_.get());
        context->setContextProperty(QStringLiteral("captureSound"), sound_model_.get());
        context->setContextProperty(QStringLiteral("uiRegistry"), registry_.get());
        context->setContextProperty(QStringLiteral("bench"), bench_.get());
        context->setContextProperty(QStringLiteral("stage"), stage_.get());
        stage_->speaksThrough(engine);
        context->setContextProperty(QStringLiteral("peer"), peer_.get());
        context->setContextProperty(QStringLiteral("desktop"), desktop_.get());
        watch_.doneWhenTheTestsRun();
    }

    void cleanupTestCase() {
        bench_.reset();
        if (auto* capture = tovalin::shell::captureControllerOf(host_)) {
            capture->stop();
        }
        (void)tovalin::shell::testing::drained(*access_);
        QCoreApplication::processEvents();
        QThreadPool::globalInstance()->waitForDone(30'000);
        QCoreApplication::processEvents();
        host_.leave();
        sound_.stop();
    }

private:
    SetUpWatch watch_;
    tovalin::sip::testing::PulseServer sound_;
    tovalin::core::testing::TemporaryFolder profile_{"tovalin-capture-views"};
    fs::path plugins_ = profile_.path() / "plugins";
    tovalin::plugins::storage::StoragePlugin storage_{profile_.path() / "tovalin.db", "en",
                                                      [](tovalin::core::StoreStatus) {}};
    tovalin::plugins::didazuro::DidazuroPlugin application_;
    tovalin::container::Host host_{[](tovalin::container::Severity, std::string_view, std::string_view) {}};
    tovalin::container::Loader loader_{[](tovalin::container::Severity, std::string_view, std::string_view) {}};
    tovalin::plugins::storage::IStorageAccess* access_ = nullptr;
    // Objects of Qt's own, made once the application is.
    std::unique_ptr<tovalin::ui::SettingsViewModel> settings_;
    std::unique_ptr<tovalin::ui::DemoCapture> demo_;
    std::unique_ptr<tovalin::shell::CaptureTaps> taps_;
    std::unique_ptr<tovalin::ui::SoundViewModel> sound_model_;
    std::unique_ptr<tovalin::shell::CaptureWiring> wiring_;
    std::unique_ptr<tovalin::shell::UiRegistry> registry_;
    std::unique_ptr<Bench> bench_;
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<CountingServer> peer_;
    std::unique_ptr<tovalin::ui::Desktop> desktop_;
    QTranslator english_;
};

QUICK_TEST_MAIN_WITH_SETUP(capture, Setup)

#include "setup.moc"
