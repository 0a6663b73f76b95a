#include "settings_wiring.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QMetaObject>
#include <QQmlEngine>

#include <unistd.h>

#include <typeinfo>

#include "account_wiring.h"
#include "call_records.h"
#include "capture_wiring.h"
#include "desktop/shipped_sounds.h"
#include "languages.h"
#include "plugin_hosting.h"
#include "startup_state.h"
#include "tokens.h"
#include "tovalin/container/host.h"
#include "tovalin/core/foundation/log_sinks.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/recording/recordings_root.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/core/settings/settings_groups_application.h"
#include "tovalin/core/telephony/call_tones.h"
#include "tovalin/plugins/integration/integration_plugin.h"
#include "tovalin/plugins/recording/consent_policy.h"
#include "tovalin/plugins/storage/storage_access.h"
#include "tovalin/plugins/storage/storage_plugin.h"
#include "tovalin/plugins/tovalin/engine_host.h"
#include "tovalin/shell/interface_registry.h"
#include "tovalin/storage/sqlite_store.h"
#include "viewmodels/shell_settings_groups.h"

namespace tovalin::shell {
namespace {

void say(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, "ui", message);
}

// How often settings the file did not take are tried again.
constexpr std::int64_t kSaveAgainMs = 5000;

}  // namespace

void SettingsControl::make(core::ISettingsSink& sink, core::StoredConfiguration inForce, Saved saved,
                           Changed changed) {
    controller_ = std::make_unique<core::SettingsController>(sink, std::move(inForce), std::move(saved),
                                                             std::move(changed));
    publish();
}

bool SettingsControl::exists() const {
    const std::lock_guard lock(mutex_);
    return exists_;
}

std::vector<core::SettingChange> SettingsControl::request(core::StoredConfiguration wanted,
                                                          std::span<const core::CallInfo> calls) {
    std::vector<core::SettingChange> changes = controller_->request(std::move(wanted), calls);
    publish();
    return changes;
}

void SettingsControl::callsChanged(std::span<const core::CallInfo> calls) {
    controller_->callsChanged(calls);
    publish();
}

void SettingsControl::withdrawPending() {
    controller_->withdrawPending();
    publish();
}

const core::SettingsController& SettingsControl::now() const {
    return *controller_;
}

void SettingsControl::publish() {
    // Copied outside the lock: only this thread changes the controller.
    core::StoredConfiguration inForce = controller_->inForce();
    core::StoredConfiguration wanted = controller_->wanted();
    std::vector<core::SettingChange> pending = controller_->pending();
    const std::lock_guard lock(mutex_);
    exists_ = true;
    inForce_ = std::move(inForce);
    wanted_ = std::move(wanted);
    pending_ = std::move(pending);
}

core::StoredConfiguration SettingsControl::inForce() const {
    const std::lock_guard lock(mutex_);
    return inForce_;
}

core::StoredConfiguration SettingsControl::wanted() const {
    const std::lock_guard lock(mutex_);
    return wanted_;
}

std::vector<core::SettingChange> SettingsControl::pending() const {
    const std::lock_guard lock(mutex_);
    return pending_;
}

SettingsWiring::SettingsWiring(SettingsParts given) : parts(std::move(given)) {
    if (parts.engine != nullptr) {
        catalogued_ = core::appearanceFrom(core::groupText(parts.engine->stored, "appearance")).language;
        recordingsFolder.moveTo(
            core::recordingsRoot(core::recordingFrom(core::groupText(parts.engine->stored, "recording")),
                                 parts.engine->defaultRecordingsDir));
    }
}

SettingsWiring::~SettingsWiring() = default;

void SettingsWiring::onTheGuiThread(std::function<void()> work) const {
    // Aimed at the view model, so that a report still queued when the wiring goes is dropped with it.
    QObject* context = viewModel ? static_cast<QObject*>(viewModel.get()) : parts.application;
    QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
}

core::StoredConfiguration SettingsWiring::configuration() const {
    return control.exists() ? control.inForce() : parts.engine->stored;
}

void SettingsWiring::requestWith(const std::function<void(core::StoredConfiguration&)>& change) {
    if (!control.exists()) {
        return;
    }
    core::StoredConfiguration wanted = control.now().wanted();
    change(wanted);
    (void)control.request(std::move(wanted), parts.engine->calls->calls());
}

void SettingsWiring::storeGroup(const std::string& group, std::string text) {
    requestWith([&](core::StoredConfiguration& wanted) {
        core::putGroup(wanted, group, std::move(text), ui::ownerOfGroup(group));
    });
}

void SettingsWiring::wireTheButtons(ui::ButtonsViewModel& buttons) {
    buttons_ = &buttons;
    plugins::tovalin::EngineHost& engine = *parts.engine;
    ui::ButtonsViewModel* const view = &buttons;
    // Lamps are lit on the telephone's loop, which may already run; the view model hears copies.
    engine.post([&engine, view] {
        engine.setLampListener([view](const std::string& key, const core::LampState& lamp) {
            QMetaObject::invokeMethod(
                view, [view, id = QString::fromStdString(key), lamp] { view->applyState(id, lamp); },
                Qt::QueuedConnection);
        });
    });
    QObject::connect(
        view, &ui::ButtonsViewModel::buttonsEdited, view, [this, &engine](const QVariantList& edited) {
            // Before the controller stands nothing can be stored.
            if (!control.exists()) {
                return;
            }
            core::ButtonSettings settings;
            for (const QVariant& entry : edited) {
                const QVariantMap map = entry.toMap();
                core::PhoneButton button;
                button.id = map.value(QStringLiteral("id")).toString().toStdString();
                button.title = map.value(QStringLiteral("title")).toString().toStdString();
                button.number = map.value(QStringLiteral("number")).toString().toStdString();
                button.account = map.value(QStringLiteral("accountId")).toString().toStdString();
                button.watched = map.value(QStringLiteral("watched")).toBool();
                settings.buttons.push_back(std::move(button));
            }
            // Stored through the controller, the buttons come back through the buttons reporter.
            engine.post(
                [this, text = core::asText(settings)]() mutable { storeGroup("buttons", std::move(text)); });
        });
}

ui::SettingsViewModel::AudioProbe SettingsWiring::soundProbe() {
    plugins::tovalin::EngineHost& engine = *parts.engine;
    const ui::StartupState* startup = parts.startup;
    // The stack may be off or still starting; the probe then leaves the sound device alone.
    auto running = [&engine, startup] {
        return engine.backend != nullptr && (startup == nullptr || startup->stackRunning());
    };
    ui::SettingsViewModel::AudioProbe probe;
    probe.play = [&engine](core::ToneOutput output, const std::string& file, core::ToneLevel level) {
        if (!file.empty()) {
            engine.startTone(file, false, output, level);
        }
    };
    probe.stop = [&engine] { engine.stopTone(); };
    probe.watch = [&engine, running](bool on) {
        if (!running()) {
            return;
        }
        if (on) {
            engine.backend->startMetering();
        } else {
            engine.backend->stopMetering();
        }
    };
    probe.measure = [this, &engine, running] {
        if (!running()) {
            return;
        }
        const auto levels = engine.backend->audioLevels();
        const std::uint32_t microphone = levels ? levels->first : 0;
        onTheGuiThread([this, microphone] { viewModel->reportLevel(microphone); });
    };
    return probe;
}

void SettingsWiring::makeTheViewModel() {
    plugins::tovalin::EngineHost& engine = *parts.engine;
    ui::SettingsViewModel::AudioProbe probe = soundProbe();
    viewModel = std::make_unique<ui::SettingsViewModel>(
        [&engine](std::function<void()> task) { engine.post(std::move(task)); },
        [this] {
            if (control.exists()) {
                control.withdrawPending();
            }
        },
        [this](core::AudioSettings audio) {
            requestWith([&](core::StoredConfiguration& wanted) { wanted.settings.audio = std::move(audio); });
        },
        [this] {
            if (sink) {
                sink->republish();
            }
        },
        std::move(probe),
        [this](ui::SettingsViewModel::CodecsRequest asked) {
            codecsTaken_ = asked.number;
            requestWith([&](core::StoredConfiguration& wanted) {
                wanted.settings.calls.codecs = std::move(asked.codecs);
            });
        },
        [this](core::AppearanceSettings appearance) { storeGroup("appearance", core::asText(appearance)); },
        [this](core::StartupSettings startup) { storeGroup("startup", core::asText(startup)); },
        [this](core::HotkeySettings hotkeys) { storeGroup("hotkeys", core::asText(hotkeys)); });
    colours = std::make_unique<ui::DesktopColours>();
    viewModel->followTheDesktop([colours = colours.get()] { return colours->scheme(); });
    QObject::connect(colours.get(), &ui::DesktopColours::changed, viewModel.get(),
                     &ui::SettingsViewModel::theDesktopChangedItsMind);
    colours->watchThePortal();
    colours->askThePortal();
    viewModel->setLanguages(ui::availableLanguages(*parts.registry));
    viewModel->setRunningLayout(core::appearanceFrom(core::groupText(engine.stored, "appearance")).layout);
    viewModel->applyAppearance(core::appearanceFrom(core::groupText(engine.stored, "appearance")));
    viewModel->setFirstRun(engine.stored.accounts.empty());
    viewModel->applyStartup(core::startupFrom(core::groupText(engine.stored, "startup")));
    hookTheGroups();
    fillTheGroups();
    hotkeyGrabs = std::make_unique<HotkeyGrabs>(*viewModel);
    QObject::connect(viewModel.get(), &ui::SettingsViewModel::logOpenRequested, [](const QString& path) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    });

    storage = std::make_unique<ui::StorageViewModel>();
    container::Host* host = parts.host;
    ui::StorageViewModel* storageModel = storage.get();
    storage->setRecreator([host, storageModel](std::function<void(core::StoreStatus)> done) {
        auto* access = host == nullptr ? nullptr
                                       : static_cast<plugins::storage::IStorageAccess*>(host->services.lookUp(
                                             plugins::storage::kStorageAccess, typeid(plugins::storage::IStorageAccess), {}));
        if (access == nullptr) {
            done(core::StoreStatus::unavailable);
            return;
        }
        // Told on the store thread; the completion runs on the GUI thread, unless the model went.
        access->startAgain([storageModel, done = std::move(done)](core::StoreStatus status) {
            QMetaObject::invokeMethod(storageModel, [done, status] { done(status); }, Qt::QueuedConnection);
        });
    });
}

void SettingsWiring::hookTheGroups() {
    ui::SettingsViewModel& model = *viewModel;
    model.setDiagnosticsCallback(
        [this](core::DiagnosticsSettings settings) { storeGroup("diagnostics", core::asText(settings)); });
    model.setWebhooksCallback([this](core::WebhookSettings settings) {
        const auto put = [text = core::asText(settings)](core::StoredConfiguration& wanted) {
            core::putGroup(wanted, "webhooks", text, ui::ownerOfGroup("webhooks"));
        };
        if (control.exists() && moveWebhook) {
            core::StoredConfiguration after = control.now().wanted();
            put(after);
            // The header's secret was given for the old address, not for wherever it now points: the new
            // one is taken once the secret is gone.
            if (webhookMoved(control.now().wanted(), after)) {
                moveWebhook([this, put] { requestWith(put); }, [](bool) {});
                return;
            }
        }
        requestWith(put);
    });
    model.setApiCallback([this](core::ApiSettings settings) { storeGroup("api", core::asText(settings)); });
    model.setBrowserCodeCallback([this] {
        return parts.integration != nullptr ? QString::fromStdString(parts.integration->apiHost().issueBrowserCode())
                                            : QString();
    });
    model.setUpdatesCallback([this](core::UpdateSettings settings) { storeGroup("updates", core::asText(settings)); });
    model.setRecordingCallback(
        [this](core::RecordingSettings settings) { storeGroup("recording", core::asText(settings)); });
    model.setCaptureCallback([this](ui::CaptureSettings settings) { storeGroup("capture", ui::asText(settings)); });
    model.setTranscriptionCallback(
        [this](ui::TranscriptionSettings settings) { storeGroup("transcription", ui::asText(settings)); });
    model.setRealtimeCallback([this](ui::RealtimeSettings settings) { storeGroup("realtime", ui::asText(settings)); });
    model.setPipelineCallback([this](ui::PipelineSettings settings) { storeGroup("pipeline", ui::asText(settings)); });
    model.setCallsCallback([this](int interval, int giveUp, int days, core::CallWaiting waiting) {
        requestWith([&](core::StoredConfiguration& wanted) {
            wanted.settings.calls.redialIntervalSeconds = interval;
            wanted.settings.calls.redialGiveUpMinutes = giveUp;
            wanted.settings.calls.historyDays = days;
            wanted.settings.calls.callWaiting = waiting;
        });
        sweepTheCallLog();
    });
}

void SettingsWiring::sweepTheCallLogWith(std::function<void(std::int32_t)> sweep) {
    {
        std::lock_guard lock(sweepLock_);
        sweep_ = std::move(sweep);
    }
    sweepTheCallLog();
}

void SettingsWiring::sweepTheCallLog() {
    std::function<void(std::int32_t)> sweep;
    {
        std::lock_guard lock(sweepLock_);
        sweep = sweep_;
    }
    if (sweep) {
        sweep((control.exists() ? control.wanted() : parts.engine->stored).settings.calls.historyDays);
    }
}

void SettingsWiring::fillTheGroups() {
    const core::StoredConfiguration& stored = parts.engine->stored;
    ui::SettingsViewModel& model = *viewModel;
    const core::CallSettings& calls = stored.settings.calls;
    model.applyCallSettings(calls.redialIntervalSeconds, calls.redialGiveUpMinutes, calls.historyDays,
                            calls.callWaiting);
    model.applyDiagnostics(core::diagnosticsFrom(core::groupText(stored, "diagnostics")));
    model.applyWebhooks(core::webhooksFrom(core::groupText(stored, "webhooks")));
    model.applyApi(core::apiFrom(core::groupText(stored, "api")));
    model.applyUpdates(core::updatesFrom(core::groupText(stored, "updates")));
    model.applyRecording(core::recordingFrom(core::groupText(stored, "recording")));
    model.applyCapture(ui::captureFrom(core::groupText(stored, "capture")));
    model.applyTranscription(ui::transcriptionFrom(core::groupText(stored, "transcription")));
    model.applyRealtime(ui::realtimeFrom(core::groupText(stored, "realtime")));
    model.applyPipeline(ui::pipelineFrom(core::groupText(stored, "pipeline")));
    model.applyHotkeys(core::hotkeysFrom(core::groupText(stored, "hotkeys")));
    model.setPaths(QString::fromStdString(core::asUtf8(core::defaultLogFile())),
                   QString::fromStdString(core::asUtf8(parts.engine->config.filePath())),
                   QString::fromStdString(core::asUtf8(storage::defaultDatabaseFile())));
}

void SettingsWiring::wireTheSink(std::optional<core::LogLevel> commandLineLevel) {
    plugins::tovalin::EngineHost& engine = *parts.engine;
    autostart = ui::makeAutostart();
    menuEntry = ui::makeMenuEntry();
    viewModel->thisRunsFromAnImage(menuEntry != nullptr);
    sink.reset();
    sink = std::make_unique<ui::ShellSettingsSink>(
        *engine.backend, *engine.backend, *engine.engine, *engine.calls, *engine.redial,
        [this](ui::AudioReport report) {
            onTheGuiThread([this, report = std::move(report)]() mutable {
                viewModel->applyAudio(std::move(report.devices), std::move(report.settings), report.result);
            });
        },
        [this](ui::CodecReport report) {
            onTheGuiThread([this, report = std::move(report), answers = codecsTaken_]() mutable {
                viewModel->applyCodecs(std::move(report.stackCodecs), std::move(report.plannedCodecs),
                                       answers);
                viewModel->applyCallSettings(report.redialIntervalSeconds, report.redialGiveUpMinutes,
                                             report.historyDays, report.callWaiting);
            });
        },
        [this](core::AppearanceSettings settings) {
            onTheGuiThread([this, settings = std::move(settings)] { appearanceApplied(settings); });
        },
        [&engine, keyring = parts.keyring](const core::AccountConfig& account) {
            const auto erased = [id = account.id](secrets::SecretStatus status) {
                if (status != secrets::SecretStatus::ok) {
                    say(core::LogLevel::warning,
                        "the keyring kept the password of the account " + id + " that was just removed");
                }
            };
            // A locked keyring waits for its unlock prompt: on its own thread, so the calls do not wait.
            if (keyring != nullptr) {
                keyring->ask([&engine, account] { return engine.forgetPassword(account); }, erased,
                             engine.loop);
            } else {
                erased(engine.forgetPassword(account));
            }
        },
        [this](core::StartupSettings settings) {
            onTheGuiThread([this, settings] { viewModel->applyStartup(settings); });
        },
        autostart.get(),
        [this](core::HotkeySettings settings) {
            onTheGuiThread([this, settings = std::move(settings)] { viewModel->applyHotkeys(settings); });
        });
    sink->keepTheLogLevel(commandLineLevel);
    sink->setButtonsReporter([this, &engine](const core::ButtonSettings& settings) {
        const std::string account =
            core::dialingAccount(control.exists() ? control.now().inForce() : engine.stored);
        engine.setButtons(settings.buttons, account);
        onTheGuiThread([this, buttons = settings.buttons] {
            if (buttons_ != nullptr) {
                buttons_->applyButtons(buttons);
            }
        });
    });
    // The integration plug-in is told on the GUI thread, where it is switched on and off.
    sink->setApiReporter([this](const core::ApiSettings& settings) {
        onTheGuiThread([this, settings] {
            if (plugins::integration::IntegrationPlugin* integration = integrationWhileOn()) {
                integration->applyApi(settings);
            }
            viewModel->applyApi(settings);
        });
    });
    sink->setRecordingReporter([this](const core::RecordingSettings& settings) { recordingApplied(settings); });
    sink->setWebhooksReporter([this](const core::WebhookSettings& settings) {
        if (parts.records != nullptr) {
            parts.records->applyWebhooks(settings);
        }
        onTheGuiThread([this, settings] {
            if (plugins::integration::IntegrationPlugin* integration = integrationWhileOn()) {
                integration->applyWebhooks(settings);
            }
            viewModel->applyWebhooks(settings);
        });
    });
    sink->setUpdateReporter([this](const core::UpdateSettings& settings) {
        onTheGuiThread([this, settings] { viewModel->applyUpdates(settings); });
    });
    sink->setMenuEntry(menuEntry.get());
    linkHandler = ui::makeLinkHandler();
    viewModel->answersLinksThrough(linkHandler.get());
    sink->setDiagnosticsReporter([this, &engine](const core::DiagnosticsSettings& settings) {
        engine.setStackLogLevel(settings.level);
        onTheGuiThread([this, settings] { viewModel->applyDiagnostics(settings); });
    });
    sink->ownedBy("region", [this](const std::string& text) { handTheRegion(text); });
    // The groups of plug-ins the settings edit: shown as they were applied.
    sink->ownedBy("transcription", [this](const std::string& text) {
        onTheGuiThread([this, settings = ui::transcriptionFrom(text)] { viewModel->applyTranscription(settings); });
    });
    sink->ownedBy("realtime", [this](const std::string& text) {
        onTheGuiThread([this, settings = ui::realtimeFrom(text)] { viewModel->applyRealtime(settings); });
    });
    sink->ownedBy("pipeline", [this](const std::string& text) {
        onTheGuiThread([this, settings = ui::pipelineFrom(text)] { viewModel->applyPipeline(settings); });
    });
    engine.setToneEndedCallback([this] { onTheGuiThread([this] { viewModel->reportToneEnded(); }); });
    sink->ownedBy("capture", [this](const std::string& text) {
        // The controller is looked up where the plug-ins are switched, so it cannot go while it is told.
        onTheGuiThread([this, settings = ui::captureFrom(text)] {
            viewModel->applyCapture(settings);
            plugins::capture::ICaptureControl* capture =
                parts.host == nullptr ? nullptr : captureControllerOf(*parts.host);
            if (capture != nullptr) {
                capture->setSettings(
                    ui::asControllerSettings(settings, static_cast<std::uint32_t>(::getpid())));
            }
        });
    });
}

plugins::integration::IntegrationPlugin* SettingsWiring::integrationWhileOn() const {
    // Told while off, its server would listen; switched on, it is told what is stored.
    const bool off = parts.host != nullptr && !pluginRunning(*parts.host, "integration");
    return off ? nullptr : parts.integration;
}

void SettingsWiring::recordingApplied(const core::RecordingSettings& settings) {
    consentPosture->store(settings.consent);
    recordingsFolder.moveTo(core::recordingsRoot(settings, parts.engine->defaultRecordingsDir));
    onTheGuiThread([this, settings] { viewModel->applyRecording(settings); });
    std::string notice = ui::noticeFile(settings.announcement);
    std::string tone = ui::recordingToneFile();
    std::string shipped = ui::shippedNoticeFile();
    plugins::tovalin::EngineHost& engine = *parts.engine;
    container::Host* host = parts.host;
    engine.post([&engine, host, settings, notice = std::move(notice), tone = std::move(tone),
                 shipped = std::move(shipped)] {
        engine.applyRecordingSettings(settings);
        auto* consent = host == nullptr ? nullptr
                                        : static_cast<plugins::recording::IConsentPolicy*>(host->services.lookUp(
                                              "recording.consent", typeid(plugins::recording::IConsentPolicy), {}));
        if (consent != nullptr) {
            consent->apply(settings, notice, tone, shipped);
        }
    });
}

void SettingsWiring::appearanceApplied(const core::AppearanceSettings& settings) {
    auto* application = static_cast<QCoreApplication*>(parts.application);
    const QString language =
        ui::installTranslations(*application, *parts.registry, QString::fromStdString(settings.language));
    if (QQmlEngine* qml = parts.qml ? parts.qml() : nullptr) {
        qml->setUiLanguage(language);
        qml->retranslate();
    }
    parts.registry->retitle();
    // The content follows the language asked for, also where the interface falls back to English
    // for want of a catalogue: the start filed the starter content in it.
    const std::string content = ui::contentLanguage(QString::fromStdString(settings.language));
    if (auto* access = parts.host == nullptr ? nullptr
                                             : static_cast<plugins::storage::IStorageAccess*>(parts.host->services.lookUp(
                                                   plugins::storage::kStorageAccess,
                                                   typeid(plugins::storage::IStorageAccess), {}))) {
        access->setContentLanguage(content);
    }
    language_ = language;
    if (about) {
        about->speak(language);
    }
    // Told once the catalogues stand, so that whatever makes its texts on the news makes them anew; a
    // language just chosen here is told again, its news having come before its catalogues.
    if (settings.language != catalogued_) {
        catalogued_ = settings.language;
        viewModel->appearanceInForce(settings);
    } else {
        viewModel->applyAppearance(settings);
    }
    if (webPageLanguage) {
        webPageLanguage();
    }
    if (languageSettled) {
        languageSettled(language, content);
    }
}

void SettingsWiring::makeTheController() {
    plugins::tovalin::EngineHost& engine = *parts.engine;
    control.make(
        *sink, engine.stored,
        [this, &engine](const core::StoredConfiguration& wanted) {
            settingsSaved(engine.config.save(wanted));
        },
        [this] {
            control.publish();
            std::vector<core::SettingChange> pending = control.now().pending();
            onTheGuiThread([this, pending = std::move(pending)]() mutable { viewModel->apply(std::move(pending)); });
            // After the controller's call is over: it is not to be read from inside its callback.
            if (pendingMoved) {
                parts.engine->post(pendingMoved);
            }
        });
    // The settings wait for the calls they would disturb; the calls are heard on the same loop, and
    // the listener is set there, since the stack may already run.
    engine.post([this, &engine] {
        std::function<void(const core::CallInfo&)> earlier = engine.callListener;
        engine.setCallListener([this, &engine, earlier = std::move(earlier)](const core::CallInfo& call) {
            if (earlier) {
                earlier(call);
            }
            control.callsChanged(engine.calls->calls());
            const bool testable = core::testSoundAllowed(engine.calls->calls());
            onTheGuiThread([this, testable] { viewModel->setCanTest(testable); });
        });
        applyStoredSettingsAtStart();
    });
    makeTheAbout();
}

void SettingsWiring::settingsSaved(core::ConfigStoreStatus status) {
    plugins::tovalin::EngineHost& engine = *parts.engine;
    const core::ConfigStoreStatus before = control.lastSave();
    control.noteSaved(status);
    const std::string file = core::asUtf8(engine.config.filePath());
    using Trouble = ui::SettingsViewModel::SaveTrouble;
    if (status == core::ConfigStoreStatus::ok) {
        if (before != core::ConfigStoreStatus::ok) {
            say(core::LogLevel::info, "the settings are written to " + file + " again");
            onTheGuiThread([this] { viewModel->tellSaveTrouble(Trouble::None); });
        }
        return;
    }
    if (before == core::ConfigStoreStatus::ok) {
        say(core::LogLevel::warning,
            "the settings could not be written to " + file + " (" + std::string(core::toString(status)) +
                "): the changes are in use, and are written as soon as the file takes them");
    }
    const Trouble trouble =
        status == core::ConfigStoreStatus::noRoom ? Trouble::DiskFull : Trouble::Unwritable;
    onTheGuiThread([this, trouble] { viewModel->tellSaveTrouble(trouble); });
    if (saveAgain_ == 0) {
        saveAgain_ = engine.loop.scheduleAfter(kSaveAgainMs, [this, &engine] {
            saveAgain_ = 0;
            settingsSaved(engine.config.save(control.wanted()));
        });
    }
}

void SettingsWiring::makeTheAbout() {
    about = std::make_unique<ui::About>([](const QString& language) { return ui::interfaceLanguage(language); });
    about->speak(language_);
    const core::RegionSettings region = core::regionFrom(core::groupText(parts.engine->stored, "region"));
    about->applyRegion(region);
    // Shown, not stored: a country found on the machine is nobody's choice, and is looked for again
    // at every start until a person chooses one.
    if (!region.decided) {
        about->showMachineCountry();
    }
    about->setRegionCallback([this](core::RegionSettings chosen) {
        parts.engine->post([this, chosen] { storeGroup("region", core::asText(chosen)); });
    });
}

void SettingsWiring::applyStoredSettingsAtStart() {
    const core::StoredConfiguration& loaded = parts.engine->stored;
    sink->applyAudio(loaded.settings.audio);
    sink->applyCallSettings(loaded.settings.calls);
    sink->applyButtons(core::buttonsFrom(core::groupText(loaded, "buttons")));
    sink->applyAppearance(core::appearanceFrom(core::groupText(loaded, "appearance")));
    sink->applyHotkeys(core::hotkeysFrom(core::groupText(loaded, "hotkeys")));
    sink->applyDiagnostics(core::diagnosticsFrom(core::groupText(loaded, "diagnostics")));
    sink->applyWebhooks(core::webhooksFrom(core::groupText(loaded, "webhooks")));
    sink->applyRecording(core::recordingFrom(core::groupText(loaded, "recording")));
    sink->applyApi(core::apiFrom(core::groupText(loaded, "api")));
    sink->applyUpdates(core::updatesFrom(core::groupText(loaded, "updates")));
    handTheTelemetryMode(core::groupText(loaded, "telemetry"));

    const core::StartupSettings startup = core::startupFrom(core::groupText(loaded, "startup"));
    const ui::AutostartState entry = autostart ? autostart->state() : ui::AutostartState{};
    if (startup.autostart && entry.present && !entry.enabled) {
        say(core::LogLevel::info, "the session's own settings have switched autostart off; following that");
        core::StartupSettings followed = core::startupFrom(core::groupText(control.now().wanted(), "startup"));
        followed.autostart = false;
        storeGroup("startup", core::asText(followed));
        return;
    }
    sink->applyStartup(startup);
}

void SettingsWiring::handTheRegion(std::string_view text) const {
    onTheGuiThread([this, region = core::regionFrom(text)] {
        if (about) {
            about->applyRegion(region);
        }
    });
}

void SettingsWiring::handTheTelemetryMode(std::string_view text) const {
    onTheGuiThread([this, mode = core::telemetryFrom(text).mode] {
        if (telemetryApplied) {
            telemetryApplied(mode);
        }
    });
}

void SettingsWiring::reapplyStoredSettings() {
    // The sink belongs to the telephone's loop, so the whole re-application runs there, in order.
    parts.engine->post([this] {
        const core::StoredConfiguration configuration = this->configuration();
        sink->applyAppearance(core::appearanceFrom(core::groupText(configuration, "appearance")));
        sink->applyHotkeys(core::hotkeysFrom(core::groupText(configuration, "hotkeys")));
        sink->applyDiagnostics(core::diagnosticsFrom(core::groupText(configuration, "diagnostics")));
        sink->applyWebhooks(core::webhooksFrom(core::groupText(configuration, "webhooks")));
        sink->applyApi(core::apiFrom(core::groupText(configuration, "api")));
        sink->applyUpdates(core::updatesFrom(core::groupText(configuration, "updates")));
        handTheRegion(core::groupText(configuration, "region"));
        handTheTelemetryMode(core::groupText(configuration, "telemetry"));
        sink->applyRecording(core::recordingFrom(core::groupText(configuration, "recording")));
        sink->reapplyAudio(configuration.settings.audio);
        sink->applyCallSettings(configuration.settings.calls);
        sink->applyButtons(core::buttonsFrom(core::groupText(configuration, "buttons")));
        if (routes) {
            routes();
        }
        // The lines and what waits for the calls, handed out again: a module just switched on (the
        // recording's consent, with its rule for each line) has heard of no line yet.
        if (pendingMoved) {
            pendingMoved();
        }
    });
}

}  // namespace tovalin::shell
