// The Quick tests of the telephone's settings sections: the accounts, the devices and the calls, in
// the shell's settings body in a real window on a virtual screen. The settings view model is the
// program's own wiring over a telephone that runs with sound, on a headless sound server of the
// program's own (a silent sink "speakers" and a 300 Hz source "mic"); the accounts and history view
// models are the real ones, handed the lines and calls the shell would hand them.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <QtQml/qqmlextensionplugin.h>
#include <QCoreApplication>
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariant>
#include <QtQuickTest>

#pragma push_macro("slots")
#undef slots
#include "pulse_server.h"
#include "support/on_telephone.h"
#include "tovalin/plugins/tovalin/engine_host.h"
#pragma pop_macro("slots")
#include "support/counting_server.h"
#include "support/file_dialogs.h"
#include "support/quick_setup.h"
#include "support/short_tone.h"

#include "settings_wiring.h"
#include "tovalin/container/settings.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/plugins/didazuro/settings_document.h"
#include "tovalin/plugins/tovalin/telephone_interface.h"
#include "tovalin/shell/interface_registry.h"
#include "viewmodels/accounts_view_model.h"
#include "viewmodels/buttons_view_model.h"
#include "desktop/desktop.h"
#include "viewmodels/history_view_model.h"

Q_IMPORT_QML_PLUGIN(TovalinPlugin)
Q_IMPORT_QML_PLUGIN(Tovalin_TelephonePlugin)

namespace {

// What the tests change around the sections and ask of the sound server and the telephone.
class Around : public QObject {
    Q_OBJECT

public:
    Around(const tovalin::sip::testing::PulseServer& server, tovalin::plugins::tovalin::EngineHost& host,
           tovalin::ui::AccountsViewModel& accounts, tovalin::ui::HistoryViewModel& history,
           tovalin::shell::SettingsWiring& wiring, QString folder)
        : server_(server),
          host_(host),
          accounts_(accounts),
          history_(history),
          wiring_(wiring),
          folder_(std::move(folder)),
          heardAt_(qgetenv("PULSE_SERVER")) {}

    // Lines a1, a2... with these names as the settings controller hands them back; the first dials.
    // Those named in `up` are registered, the others offline; those in `off` are switched off.
    Q_INVOKABLE void lines(const QStringList& names, const QStringList& up, const QStringList& off) {
        std::vector<tovalin::core::AccountConfig> configs;
        for (int at = 0; at < names.size(); ++at) {
            tovalin::core::AccountConfig line;
            line.id = "a" + std::to_string(at + 1);
            line.displayName = names[at].toStdString();
            line.username = "user" + std::to_string(at + 1);
            line.domain = "127.0.0.1";
            line.enabled = !off.contains(names[at]);
            configs.push_back(line);
        }
        accounts_.applyAccounts(configs, configs.empty() ? std::string() : configs.front().id);
        for (int at = 0; at < names.size(); ++at) {
            accounts_.onRegistrationStateChanged(configs[at].id,
                                                 up.contains(names[at]) ? tovalin::core::RegistrationState::registered
                                                                        : tovalin::core::RegistrationState::offline,
                                                 {});
        }
    }

    // So many calls in the history, which is readable or not.
    Q_INVOKABLE void calls(int count, bool readable) {
        history_.setAvailable(readable);
        std::vector<tovalin::core::CallRecord> rows;
        for (int at = 0; at < count; ++at) {
            tovalin::core::CallRecord row;
            row.id = std::to_string(at + 1);
            row.number = std::to_string(200 + at);
            row.remoteUri = "sip:" + row.number + "@127.0.0.1";
            rows.push_back(row);
        }
        history_.applyCalls(std::move(rows));
    }

    // The sources the sound server offers, by name, whether or not they are offered as microphones.
    Q_INVOKABLE QStringList serverSources() const {
        QStringList names;
        const auto listed = tovalin::sip::testing::run("pactl list short sources");
        if (!listed) {
            return names;
        }
        for (const QString& line : QString::fromStdString(*listed).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            if (fields.size() > 1) {
                names.append(fields.at(1));
            }
        }
        return names;
    }

    // Whether the telephone holds the microphone open for the meter now.
    Q_INVOKABLE bool metering() { return onTelephone(host_, [this] { return host_.backend->metering(); }); }

    // What the settings wiring tells the view model when a call comes up or the last one ends.
    Q_INVOKABLE void callUp(bool up) { wiring_.viewModel->setCanTest(!up); }

    // How loud the server's sink "speakers" is in its loudest quarter of a second of the next two
    // seconds; -1 when nothing came. A ring sounds for a second and then pauses, so a single quarter
    // listened to late hears only its pause.
    Q_INVOKABLE double loudestHeard() const {
        constexpr std::size_t quarter = 4000;
        const auto samples = server_.record("speakers", 8 * quarter);
        if (!samples) {
            return -1.0;
        }
        double loudest = 0.0;
        for (std::size_t from = 0; from + quarter <= samples->size(); from += quarter) {
            const std::vector<int16_t> part(samples->begin() + static_cast<std::ptrdiff_t>(from),
                                            samples->begin() + static_cast<std::ptrdiff_t>(from + quarter));
            loudest = std::max(loudest, tovalin::sip::testing::loudness(part));
        }
        return loudest;
    }

    // Returns once the telephone's loop has run everything posted to it before.
    Q_INVOKABLE void settle() { onTelephone(host_, [] { return true; }); }

    // Returns once what the telephone's loop has sent back to this thread so far has landed, such as
    // the report that answers a settings change.
    Q_INVOKABLE void heardBack() {
        settle();
        QCoreApplication::sendPostedEvents();
    }

    // The telephone's loop, once it has run everything posted before, runs nothing more until letGo
    // (or ten seconds), as a loop busy with a call would.
    Q_INVOKABLE void holdTheTelephone() {
        letGo();
        held_ = std::make_shared<std::promise<void>>();
        host_.post([until = held_->get_future().share()] { until.wait_for(std::chrono::seconds(10)); });
    }
    Q_INVOKABLE void letGo() {
        if (held_) {
            held_->set_value();
            held_.reset();
        }
    }

    // Hands this thread what the telephone's loop has sent back so far, without waiting for the loop.
    Q_INVOKABLE void landed() { QCoreApplication::sendPostedEvents(); }

    // The codecs the settings controller holds in force, in their order, each as {id, enabled}.
    Q_INVOKABLE QVariantList storedCodecs() {
        const auto codecs =
            onTelephone(host_, [this] { return wiring_.control.inForce().settings.calls.codecs; });
        QVariantList rows;
        for (const tovalin::core::CodecChoice& codec : codecs) {
            rows.append(QVariantMap{{QStringLiteral("id"), QString::fromStdString(codec.id)},
                                    {QStringLiteral("enabled"), codec.enabled}});
        }
        return rows;
    }

    // What the settings controller holds in force, as stored in settings.json.
    Q_INVOKABLE int storedRedialInterval() const {
        return wiring_.control.inForce().settings.calls.redialIntervalSeconds;
    }
    Q_INVOKABLE int storedSpeakerVolume() const { return wiring_.control.inForce().settings.audio.volumes.speakers; }
    Q_INVOKABLE QString storedRingtoneFile() const {
        return QString::fromStdString(wiring_.control.inForce().settings.audio.ringtone.file.string());
    }

    // The sound settings the view model shows, in words, for a failing test to print.
    Q_INVOKABLE QString audioNow() const {
        const tovalin::core::AudioSettings& audio = wiring_.viewModel->audio();
        const auto device = [](const tovalin::core::AudioDevice& d) { return d.driver + "/" + d.name; };
        return QString::fromStdString(device(audio.microphone) + " " + device(audio.speakers) + " " +
                                      device(audio.ringer) + " " + audio.ringtone.bundled + " " +
                                      audio.ringtone.file.string() + " " + std::to_string(audio.volumes.microphone) +
                                      " " + std::to_string(audio.volumes.speakers) + " " +
                                      std::to_string(audio.volumes.ring) + " " +
                                      std::to_string(audio.volumes.notifications));
    }

    // The telephone starts again while no sound server answers, as on a computer without a sound
    // device, or again on the server (false); its settings are put in force again, as when the
    // telephone module is switched back on.
    Q_INVOKABLE void soundless(bool wanted) {
        if (wanted == soundless_) {
            return;
        }
        host_.stop();
        qputenv("PULSE_SERVER", wanted ? QByteArray::fromStdString(server_.nobodyHere()) : heardAt_);
        if (const auto problem = host_.start()) {
            qFatal("the telephone would not start again: %s", problem->c_str());
        }
        soundless_ = wanted;
        wiring_.sink->forgetTheAudio();
        wiring_.reapplyStoredSettings();
    }

    // A short tone as a 16-bit mono WAV, or bytes that are no sound at all, in a file of that name.
    Q_INVOKABLE QUrl soundFile(const QString& name, bool wave) const {
        const std::filesystem::path file = std::filesystem::path(folder_.toStdString()) / name.toStdString();
        if (wave) {
            writeShortTone(file);
        } else {
            std::ofstream(file, std::ios::binary) << "ID3 this is not a wave";
        }
        return QUrl::fromLocalFile(QString::fromStdString(file.string()));
    }

private:
    const tovalin::sip::testing::PulseServer& server_;
    tovalin::plugins::tovalin::EngineHost& host_;
    tovalin::ui::AccountsViewModel& accounts_;
    tovalin::ui::HistoryViewModel& history_;
    tovalin::shell::SettingsWiring& wiring_;
    QString folder_;
    QByteArray heardAt_;
    bool soundless_ = false;
    std::shared_ptr<std::promise<void>> held_;
};

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        drawLikeTheProgram();
        // The server points this process (libpulse and pactl) at itself.
        if (!server_.start()) {
            qFatal("no sound server came up");
        }
        keepToTheTestsFolders(folders_);
        qputenv("TOVALIN_PROFILE", folders_.filePath(QStringLiteral("profile")).toUtf8());

        const std::filesystem::path config = folders_.filePath(QStringLiteral("config")).toStdString();
        const std::filesystem::path data = folders_.filePath(QStringLiteral("data")).toStdString();
        std::filesystem::create_directories(config);
        std::filesystem::create_directories(data);
        QDir().mkpath(folders_.filePath(QStringLiteral("sounds")));
        document_ = std::make_unique<tovalin::container::Settings>(config / "settings.json",
                                                                   tovalin::container::noProtection());
        if (tovalin::core::ConfigStore(tovalin::plugins::didazuro::settingsDocument(*document_),
                                       tovalin::core::defaultConfigLayout())
                .save(tovalin::core::StoredConfiguration{}) != tovalin::core::ConfigStoreStatus::ok) {
            qFatal("the settings would not be written");
        }
        // With sound: the backend opens the server's devices.
        host_ = std::make_unique<tovalin::plugins::tovalin::EngineHost>(
            false, std::nullopt, std::filesystem::path(), data, "en",
            tovalin::plugins::didazuro::settingsDocument(*document_));
        if (const auto problem = host_->start()) {
            qFatal("the telephone would not start: %s", problem->c_str());
        }
        registry_ = std::make_unique<tovalin::shell::UiRegistry>();
        tovalin::plugins::tovalin::contributeInterface(*registry_);
        wiring_ = settingsOver(*host_);
        accounts_ = std::make_unique<tovalin::ui::AccountsViewModel>(
            *host_->engine, [this](std::function<void()> task) { host_->post(std::move(task)); });
        history_ = std::make_unique<tovalin::ui::HistoryViewModel>();
        buttons_ = std::make_unique<tovalin::ui::ButtonsViewModel>();
        desktop_ = std::make_unique<tovalin::ui::Desktop>();
        peer_ = std::make_unique<CountingServer>();
        around_ = std::make_unique<Around>(server_, *host_, *accounts_, *history_, *wiring_,
                                           folders_.filePath(QStringLiteral("sounds")));
    }

    // The program's own settings wiring over a telephone.
    std::unique_ptr<tovalin::shell::SettingsWiring> settingsOver(tovalin::plugins::tovalin::EngineHost& host) {
        tovalin::shell::SettingsParts parts;
        parts.application = QCoreApplication::instance();
        parts.engine = &host;
        parts.registry = registry_.get();
        auto wiring = std::make_unique<tovalin::shell::SettingsWiring>(std::move(parts));
        wiring->makeTheViewModel();
        wiring->wireTheSink(std::nullopt);
        wiring->makeTheController();
        return wiring;
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        QQmlContext* context = prepareTheEngine(engine);
        context->setContextProperty(QStringLiteral("settings"), wiring_->viewModel.get());
        context->setContextProperty(QStringLiteral("accounts"), accounts_.get());
        context->setContextProperty(QStringLiteral("history"), history_.get());
        context->setContextProperty(QStringLiteral("buttons"), buttons_.get());
        context->setContextProperty(QStringLiteral("uiRegistry"), registry_.get());
        context->setContextProperty(QStringLiteral("desktop"), desktop_.get());
        context->setContextProperty(QStringLiteral("peer"), peer_.get());
        context->setContextProperty(QStringLiteral("fileDialogs"), new FileDialogs(engine));
        context->setContextProperty(QStringLiteral("around"), around_.get());
    }

    void cleanupTestCase() {
        registry_->stopAnnouncing();
        host_->stop();
        tovalin::core::Logger::instance().setSink(nullptr);
        around_.reset();
        buttons_.reset();
        desktop_.reset();
        history_.reset();
        accounts_.reset();
        wiring_.reset();
        host_.reset();
        document_.reset();
        server_.stop();
    }

private:
    QTemporaryDir folders_;
    tovalin::sip::testing::PulseServer server_;
    std::unique_ptr<tovalin::container::Settings> document_;
    std::unique_ptr<tovalin::plugins::tovalin::EngineHost> host_;
    std::unique_ptr<tovalin::shell::UiRegistry> registry_;
    std::unique_ptr<tovalin::shell::SettingsWiring> wiring_;
    std::unique_ptr<tovalin::ui::AccountsViewModel> accounts_;
    std::unique_ptr<tovalin::ui::HistoryViewModel> history_;
    std::unique_ptr<tovalin::ui::ButtonsViewModel> buttons_;
    std::unique_ptr<tovalin::ui::Desktop> desktop_;
    std::unique_ptr<CountingServer> peer_;
    std::unique_ptr<Around> around_;
};

}  // namespace

TOVALIN_QUICK_TEST_MAIN_WITH_WIDGETS(phonesettings, Setup)

#include "setup.moc"
