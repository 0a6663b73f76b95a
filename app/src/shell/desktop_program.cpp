#include "desktop_program.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QPalette>
#include <QQmlContext>
#include <QThreadPool>
#include <QtQuickControls2/QQuickStyle>

#include <iostream>
#include <typeinfo>

#include "api_dependencies.h"
#include "api_wiring.h"
#include "builtin_contributions.h"
#include "enrichment/deeds_wiring.h"
#include "enrichment/import_wiring.h"
#include "enrichment/jobs_wiring.h"
#include "enrichment/transcript_wiring.h"
#include "enrichment/rules_wiring.h"
#include "enrichment/stems_wiring.h"
#include "enrichment/templates_wiring.h"
#include "languages.h"
#include "leaving_the_desk.h"
#include "qt_messages.h"
#include "update_wiring.h"
#include "tovalin/core/foundation/crash_reports.h"
#include "tovalin/core/foundation/log_sinks.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/metrics.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/foundation/version.h"
#include "tovalin/core/processing/processing_stores.h"
#include "tovalin/core/recording/recordings_root.h"
#include "tovalin/core/settings/settings_groups_recording.h"
#include "tovalin/core/settings/settings_groups_appearance.h"
#include "tovalin/core/settings/settings_groups_application.h"
#include "tovalin/core/settings/settings_groups_integration.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/plugins/diagnostics/diagnostics_interface.h"
#include "tovalin/plugins/didazuro/settings_document.h"
#include "tovalin/plugins/integration/integration_interface.h"
#include "tovalin/plugins/integration/integration_plugin.h"
#include "tovalin/plugins/tovalin/telephone_interface.h"
#include "tovalin/plugins/tovalin/tovalin_manifest.h"
#include "tovalin/plugins/webui/webui_plugin.h"

namespace tovalin::shell {
namespace {

constexpr int kQuitWaitMs = 30000;

void logAs(core::LogLevel level, std::string_view component, const std::string& message) {
    core::Logger::instance().log(level, component, message);
}

// Qt 6.4 reads no colour scheme from the desktop; a dark palette is the one sign it gives.
const char* colourSchemeMilestone() {
    const QPalette palette = QGuiApplication::palette();
    if (palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness()) {
        return "the desktop asks for a dark interface";
    }
    return "the desktop has no opinion about light or dark; following the system will be light";
}

}  // namespace

DesktopProgram::~DesktopProgram() {
    ui::platform::stopWatchingForLeaving();
    if (startupThread) {
        startupThread->join();
    }
    if (enrichment) {
        enrichment->stop();
    }
    // The settings sink, the reporters and the view models are called from the telephone's loop.
    if (engine) {
        engine->keepTheLoopRunning(false);
        engine->stop();
    }
    if (host) {
        host->leave();
    }
}

std::optional<int> answerBeforeAnything(DesktopProgram& program, int argc, char** argv) {
    if (const std::optional<int> dumped = core::answeredCrashDumpRequest(argc, argv)) {
        return dumped;
    }
    program.scan = preScan(argc, argv, std::cout);
    return program.scan.endWith;
}

void beginTheRun(DesktopProgram& program) {
    (void)core::installCrashHandler(core::stateDirectory());
    program.milestones = std::make_unique<StartMilestones>();
}

void makeTheApplication(DesktopProgram& program, int& argc, char** argv) {
    // Wayland ignores window positions, grabs and stay-on-top; XWayland keeps them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    program.application = std::make_unique<QApplication>(argc, argv);
    // Before any tray icon exists.
    program.trayGuard = ui::keepTheTrayFromAborting();
    installQtMessageRoute();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::setOrganizationName(QStringLiteral("quarnel"));
    QCoreApplication::setApplicationName(QStringLiteral("Tovalin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tovalin"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(core::versionString().data(),
                                                              static_cast<qsizetype>(core::versionString().size())));
    program.milestones->noteMilestone(colourSchemeMilestone());
    // Stops end the event loop, so that whatever stops the program stops it in order.
    program.quitOnSignals = std::make_unique<QuitOnSignals>();
}

std::optional<int> claimTheChannel(DesktopProgram& program) {
    const QString name = ui::defaultInstanceName();
    if (program.scan.quit) {
        // A Ctrl-C ends the wait, which the signal handler would otherwise swallow.
        switch (ui::askTheRunningPhoneToQuit(name, kQuitWaitMs, &QuitOnSignals::told)) {
            case ui::QuitAnswer::noCopy:
                std::cout << "No phone is running.\n";
                return 0;
            case ui::QuitAnswer::closed:
                std::cout << "The phone has closed.\n";
                return 0;
            case ui::QuitAnswer::stillRunning:
                std::cerr << "The phone was asked to close and is still running.\n";
                return 1;
        }
    }
    program.instance = std::make_unique<ui::SingleInstance>(name);
    const QString link = QString::fromStdString(program.scan.link);
    // A link the running copy would drop is not handed over: this start says so rather than that it was.
    const std::string refusal = link.isEmpty() ? std::string() : ui::handOverRefusal(link);
    if (!program.instance->claim(refusal.empty() ? link : QString())) {
        if (!refusal.empty()) {
            std::cerr << "The phone is already running; the link was not handed to it: " << refusal << ".\n";
            return 1;
        }
        std::cerr << (link.isEmpty() ? "The phone is already running; asked it to show itself.\n"
                                     : "The phone is already running; handed it the number to dial.\n");
        return 0;
    }
    return std::nullopt;
}

std::optional<int> readTheOptions(DesktopProgram& program) {
    // Qt's own texts, for the environment's or the system's language, until the stored one is known.
    (void)ui::installTranslations(*program.application, ui::Catalogues(), QString());
    QQuickStyle::setStyle(QStringLiteral("Material"));
    std::optional<Options> options = readOptions(QCoreApplication::arguments(), std::cerr);
    if (!options) {
        return 1;
    }
    program.options = *options;
    program.shotOptions = readShotOptions(QCoreApplication::arguments());
    // Made-up calls go nowhere near a person's history, webhooks or recordings.
    if (!program.shotOptions.wanted.isEmpty() && !inAThrowawayProfile()) {
        std::cerr << "Screenshots are taken only in a profile made for them: set TOVALIN_PROFILE to a folder "
                     "holding a file named \""
                  << kThrowawayMark << "\".\n";
        return 2;
    }
    return std::nullopt;
}

void buildTheContainer(DesktopProgram& program) {
    program.host = std::make_unique<container::Host>(plugins::didazuro::logThroughTheCore(),
                                                     core::defaultSettingsFile(), core::restrictToOwner, "didazuro");
    program.loader = std::make_unique<container::Loader>(plugins::didazuro::logThroughTheCore());
    program.applicationPlugin = std::make_unique<plugins::didazuro::DidazuroPlugin>();
}

// A settings file that did not read whole is told once the log is open, with where the file as it
// was now stands. What the telephone could read of its part is stored at once, so that the next
// start reads it whole; when only that part was broken, its copy is made now and can be named.
void sayWhatWasSetAside(DesktopProgram& program) {
    std::filesystem::path aside =
        program.host->settings ? program.host->settings->keptAside() : std::filesystem::path();
    const core::ConfigStore& config = program.engine->config;
    const core::ConfigStoreStatus read = config.lastLoad();
    const bool partlyRead = read != core::ConfigStoreStatus::ok && read != core::ConfigStoreStatus::notFound;
    if (partlyRead) {
        if (!aside.empty()) {
            config.keptElsewhere();
        }
        if (config.save(program.engine->stored) == core::ConfigStoreStatus::ok && aside.empty()) {
            aside = config.keptAside();
        }
    }
    if (aside.empty()) {
        return;
    }
    program.settingsSetAside = aside;
    logAs(core::LogLevel::warning, "settings",
          "the settings file " + core::asUtf8(config.filePath()) +
              " could not be read whole: what could be read is in use, and the file as it was is kept as " +
              core::asUtf8(aside) + "; to go back to it, quit the phone and put that file back in its place");
}

void buildTheEngineHost(DesktopProgram& program) {
    core::ConfigDocument document;
    if (program.host->settings) {
        document = plugins::didazuro::settingsDocument(*program.host->settings);
    }
    program.engine = std::make_unique<plugins::tovalin::EngineHost>(
        false, program.options.logLevel, std::filesystem::path(), std::filesystem::path(),
        startingContentLanguage(std::string()), std::move(document));
    core::Logger::instance().log(core::LogLevel::info, "ui",
                                 ui::windowSystemSaid(QGuiApplication::platformName()).toStdString());
    // Said once the log is open.
    const ui::DockHook dock =
        ui::whenTheDockIconIsClicked([instance = program.instance.get()] { instance->askedForTheWindow(); });
    const bool qtMoved = program.trayGuard == ui::TrayGuard::qtHasMoved || dock == ui::DockHook::qtHasMoved;
    logAs(qtMoved ? core::LogLevel::warning : core::LogLevel::info, "ui",
          "what this system's two hooks found tray=" + ui::toString(program.trayGuard) +
              " dock=" + ui::toString(dock));
    sayWhatWasSetAside(program);
}

void makeTheTelephonePlugin(DesktopProgram& program) {
    program.telephone = std::make_unique<plugins::tovalin::TovalinPlugin>(program.engine.get(), [&program](bool on) {
        if (program.switchTheTelephone) {
            program.switchTheTelephone(on);
        }
    });
}

void buildTheInterfaceRegistry(DesktopProgram& program) {
    program.registry = std::make_unique<UiRegistry>();
    ui::registerTheShellsContributions(*program.registry);
    program.uiLoader = std::make_unique<UiLoader>(plugins::didazuro::logThroughTheCore());
    program.uiLoader->offerBuiltIn("integration", &plugins::integration::contributeInterface);
    program.uiLoader->offerBuiltIn("diagnostics", &plugins::diagnostics::contributeInterface);
    program.uiLoader->offerBuiltIn("tovalin", &plugins::tovalin::contributeInterface);
}

void makeTheQmlEngine(DesktopProgram& program) {
    program.qml = std::make_unique<QQmlApplicationEngine>();
    // Qt 6.4 does not look for modules in the resources by itself.
    program.qml->addImportPath(QStringLiteral("qrc:/qt/qml"));
    program.milestones->noteMilestone("qt and the qml engine");
}

void chooseTheLanguages(DesktopProgram& program) {
    const std::string stored = core::appearanceFrom(core::groupText(program.engine->stored, "appearance")).language;
    const QString offered = ui::offeredLanguage(*program.registry, QString::fromStdString(stored));
    program.interfaceLanguage = ui::installTranslations(*program.application, *program.registry, offered);
    program.qml->setUiLanguage(program.interfaceLanguage);
    // Neither is chosen in sight of the person when nothing is stored: say what was.
    logAs(core::LogLevel::info, "ui",
          "speaking " + program.interfaceLanguage.toStdString() + "; the starter content is in " +
              ui::contentLanguage(QString::fromStdString(stored)));
}

void sayWhereTheLogGoes() {
    std::cerr << "Logging to " << core::asUtf8(core::defaultLogFile()) << "\n";
}

void startTheStack(DesktopProgram& program) {
    program.startup = std::make_unique<ui::StartupState>(program.milestones.get());
    program.startup->tellTheSettingsSetAside(program.settingsSetAside);
    plugins::tovalin::EngineHost& engine = *program.engine;
    const bool telephoneOn = telephoneEnabled(*program.host);
    // Once the first start has settled, and at once with the telephone off, the loop runs with the stack
    // down too: the settings and the switches are kept and carried out whether or not the stack is up.
    program.startupThread = std::make_unique<ui::StartupThread>(
        [&engine] {
            std::optional<std::string> problem = engine.start();
            engine.keepTheLoopRunning(true);
            return problem;
        },
        *program.startup, telephoneOn);
    if (!telephoneOn) {
        engine.keepTheLoopRunning(true);
    }
}

void hostThePlugins(DesktopProgram& program) {
    container::Host& host = *program.host;
    const std::string preference =
        core::appearanceFrom(core::groupText(program.engine->stored, "appearance")).language;
    QObject* application = program.application.get();
    // Said on the store thread; heard on the GUI thread, as a copy.
    auto reportTheStoreStatus = [&program, application](core::StoreStatus status) {
        QMetaObject::invokeMethod(
            application,
            [&program, status] {
                if (program.storeStatusReached) {
                    program.storeStatusReached(status);
                }
            },
            Qt::QueuedConnection);
    };
    program.storage = std::make_unique<plugins::storage::StoragePlugin>(
        std::filesystem::path(), startingContentLanguage(preference), reportTheStoreStatus);
    addBuiltInPlugin(host, plugins::storage::storageManifest(), program.storage.get(), "the storage plugin was refused");
    program.integration = std::make_unique<plugins::integration::IntegrationPlugin>(localApiToken(*program.engine));
    addBuiltInPlugin(host, plugins::integration::integrationManifest(), program.integration.get(),
                     "the integration plugin was refused");
    program.diagnostics = std::make_unique<plugins::diagnostics::DiagnosticsPlugin>();
    addBuiltInPlugin(host, plugins::diagnostics::diagnosticsManifest(), program.diagnostics.get(),
                     "the diagnostics plugin was refused");
    addBuiltInPlugin(host, plugins::tovalin::tovalinManifest(), program.telephone.get(),
                     "the telephone plugin was refused");
    (void)program.loader->load(ui::pluginDirectory(), host, disabledPlugins(host));
    addBuiltInPlugin(host, plugins::didazuro::didazuroManifest(), program.applicationPlugin.get(),
                     "the built-in plugin was refused");
    warnUnlessEveryPluginStarted(host.start());
}

void loadTheInterfaces(DesktopProgram& program) {
    program.hooks = pluginHooks(*program.loader, *program.host, *program.uiLoader, *program.registry,
                                program.reapplyStoredSettings, program.rearm);
    (void)program.uiLoader->load(ui::pluginDirectory(), program.host->started(), *program.registry);
    program.milestones->noteMilestone("the plugins");
}

std::optional<int> findTheStorage(DesktopProgram& program) {
    program.storageAccess = static_cast<plugins::storage::IStorageAccess*>(program.host->services.lookUp(
        plugins::storage::kStorageAccess, typeid(plugins::storage::IStorageAccess), {}));
    if (program.storageAccess == nullptr) {
        std::cerr << "the storage plugin did not start; there is nowhere to keep anything\n";
        return 1;
    }
    return std::nullopt;
}

void followTheDictionaries(DesktopProgram& program) {
    program.vocabulary = std::make_unique<ui::Vocabulary>(program.host->services);
    if (program.host->services.lookUp("taxonomy.store", typeid(core::ITaxonomyStore), {}) == nullptr) {
        logAs(core::LogLevel::warning, "container", "no dictionaries: nothing will be filed until that plugin is back");
    }
}

void reportUsage(DesktopProgram& program) {
    program.telemetry = std::make_unique<TelemetryWiring>(core::stateDirectory() / "telemetry.json");
    const core::StoredConfiguration& stored = program.engine->stored;
    program.telemetry->listenForServers(*program.engine);
    const core::AppearanceSettings appearance = core::appearanceFrom(core::groupText(stored, "appearance"));
    program.telemetry->describe(core::toString(ui::shapeToRunIn(appearance.layout)),
                                ui::contentLanguage(QString::fromStdString(appearance.language)));
    program.telemetry->applyStored(stored);
}

void recordTheCalls(DesktopProgram& program) {
    program.keyring = std::make_unique<KeyringWorker>(kKeyringLimit);
    // The lines as they are in force, once the settings are wired; the loaded ones until then.
    program.callRecords = std::make_unique<CallRecords>(
        *program.engine, *program.storageAccess->callLog(), &program.host->services, *program.keyring,
        [&program] { return program.settings ? program.settings->configuration() : program.engine->stored; });
    program.callRecords->listen();
}

void feedTheLists(DesktopProgram& program) {
    program.buttons->applyButtons(core::buttonsFrom(core::groupText(program.engine->stored, "buttons")).buttons);
    program.settings->wireTheButtons(*program.buttons);
    CallRecords* records = program.callRecords.get();
    program.storeFeed = std::make_unique<StoreFeed>(
        *program.storageAccess, program.history.get(), program.contacts.get(),
        [records](std::vector<core::Contact> contacts) { records->contactsRead(std::move(contacts)); });
    // The call card, the banner, the tray and the quit question name callers as the history does.
    program.storeFeed->nameTheCallers(program.calls.get());
    program.storeFeed->reloadContacts();
    program.storeFeed->reloadHistory();
    ui::HistoryViewModel* history = program.history.get();
    StoreFeed* feed = program.storeFeed.get();
    // A database made again holds none of the old file's rows, and every list shows it.
    QObject::connect(program.settings->storage.get(), &ui::StorageViewModel::startedAgain,
                     program.application.get(), [&program, feed] {
                         feed->reloadContacts();
                         feed->reloadHistory();
                         if (program.library) {
                             program.library->reloadRecordings();
                             program.library->reloadFacets();
                         }
                     });
    program.settings->sweepTheCallLogWith([feed](std::int32_t days) { feed->keepCallsFor(days); });
    // Told of a row before its write is handed to the store thread, later in the same task of the
    // telephone's loop: the reload is asked for from the loop's next task, so it reads behind the write.
    plugins::tovalin::EngineHost* engine = program.engine.get();
    program.callRecords->setOnRecorded([history, feed, engine](const core::CallRecord& record) {
        const bool missed = record.direction == core::CallDirection::incoming &&
                            core::outcome(record) == core::CallOutcome::missed;
        engine->post([history, feed, missed] {
            QMetaObject::invokeMethod(
                history,
                [history, feed, missed] {
                    if (missed) {
                        history->missedOne();
                    }
                    feed->reloadHistory();
                },
                Qt::QueuedConnection);
        });
    });
}

void wireTheSettings(DesktopProgram& program) {
    SettingsParts parts;
    parts.application = program.application.get();
    parts.engine = program.engine.get();
    parts.host = program.host.get();
    parts.registry = program.registry.get();
    parts.integration = program.integration.get();
    parts.startup = program.startup.get();
    parts.records = program.callRecords.get();
    parts.keyring = program.keyring.get();
    parts.qml = [&program]() -> QQmlEngine* { return program.qml.get(); };
    program.settings = std::make_unique<SettingsWiring>(std::move(parts));
    program.settings->makeTheViewModel();
    wireTheTokens(*program.settings->viewModel, *program.keyring, *program.engine->credentials,
                  program.callRecords.get(), [integration = program.integration.get()] {
                      if (integration != nullptr) {
                          integration->apiHost().tokenChanged();
                      }
                  });
    // Filled before the main window's own handler of the same wish leaves the application.
    QObject::connect(program.settings->viewModel.get(), &ui::SettingsViewModel::layoutRestartWanted,
                     program.application.get(), [&program] { program.relaunch = howToStartAgain(); });
    program.settings->wireTheSink(program.options.logLevel);
    program.settings->makeTheController();
    program.reapplyStoredSettings = [&program] { program.settings->reapplyStoredSettings(); };
    program.storeStatusReached = [&program](core::StoreStatus status) { program.settings->storage->applyStatus(status); };
}

void showWhatIsReported(DesktopProgram& program) {
    program.telemetryModel = std::make_unique<ui::TelemetryViewModel>();
    TelemetryWiring* telemetry = program.telemetry.get();
    ui::TelemetryViewModel* model = program.telemetryModel.get();
    telemetry->bind(*model, storingTheMode(*program.engine, *program.settings), core::logFileIn(core::stateDirectory()),
                    core::stateDirectory());
    model->applyMode(core::telemetryFrom(core::groupText(program.engine->stored, "telemetry")).mode);
    program.settings->telemetryApplied = [model](core::TelemetryMode mode) { model->applyMode(mode); };
    // The views made later follow from their making; until then they are skipped.
    program.settings->languageSettled = [telemetry, &program](const QString& language, const std::string& content) {
        telemetry->speak(content);
        if (program.enrichment) {
            program.enrichment->generation.setInterfaceLanguage(language.toStdString());
        }
        if (program.contacts) {
            program.contacts->setLocale(QLocale(language));
        }
    };
    telemetry->followTheCountry(*program.settings->about);
}

void makeTheAccountsViewModel(DesktopProgram& program) {
    plugins::tovalin::EngineHost& engine = *program.engine;
    // Before anything registers: the engine reports registrations to it from now on.
    program.accounts = std::make_unique<ui::AccountsViewModel>(
        *engine.engine, [&engine](std::function<void()> task) { engine.post(std::move(task)); });
    program.accounts->applyAccounts(engine.stored.accounts, core::dialingAccount(engine.stored));
}

void makeTheCallViewModel(DesktopProgram& program) {
    plugins::tovalin::EngineHost& engine = *program.engine;
    const core::StoredConfiguration& stored = engine.stored;
    program.calls = std::make_unique<ui::CallViewModel>(
        *engine.calls, *engine.redial, [&engine](std::function<void()> task) { engine.post(std::move(task)); },
        nullptr);
    ui::CallViewModel* const calls = program.calls.get();
    const auto endedShownFor = [calls](const core::AppearanceSettings& appearance) {
        calls->setEndedShownFor(std::chrono::seconds(appearance.endedCallSeconds));
    };
    endedShownFor(core::appearanceFrom(core::groupText(stored, "appearance")));
    ui::SettingsViewModel* const settings = program.settings->viewModel.get();
    QObject::connect(settings, &ui::SettingsViewModel::appearanceChanged, calls,
                     [settings, endedShownFor] { endedShownFor(settings->appearance()); });
    calls->setLines(stored.accounts);
    if (const core::AccountConfig* dialling = core::find(stored, core::dialingAccount(stored))) {
        calls->setAccount(*dialling);
    }
    // The calls follow the line chosen for dialling.
    ui::AccountsViewModel* const accounts = program.accounts.get();
    QObject::connect(accounts, &ui::AccountsViewModel::accountsChanged, calls, [accounts, calls] {
        const core::AccountConfig dialling = accounts->accountRecord(accounts->dialAccount());
        if (!dialling.id.empty()) {
            calls->setAccount(dialling);
        }
    });
    // Set on the telephone's loop, which may already run, after whoever listened before; every
    // report reaches the view model on the GUI thread as a copy.
    engine.post([&engine, calls] {
        std::function<void(const core::CallInfo&)> earlier = engine.callListener;
        engine.setCallListener([calls, earlier = std::move(earlier)](const core::CallInfo& call) {
            if (earlier) {
                earlier(call);
            }
            QMetaObject::invokeMethod(calls, [calls, call] { calls->apply(call); }, Qt::QueuedConnection);
        });
        engine.setRedialListener([calls](const core::RedialController::State& state) {
            QMetaObject::invokeMethod(calls, [calls, state] { calls->applyRedial(state); }, Qt::QueuedConnection);
        });
    });

    const core::Layout layout =
        ui::shapeToRunIn(core::appearanceFrom(core::groupText(stored, "appearance")).layout);
    // The view models' own clocks: an empty function makes each take its default.
    program.contacts = std::make_unique<ui::ContactsViewModel>();
    program.contacts->setLocale(QLocale(program.interfaceLanguage));
    program.history = std::make_unique<ui::HistoryViewModel>();
    program.buttons = std::make_unique<ui::ButtonsViewModel>();
    program.shape = std::make_unique<ui::PhoneShape>(layout);
    program.windows = std::make_unique<ui::WindowMemory>(ui::shapeKey(layout));
    program.desktop = std::make_unique<ui::Desktop>();
    program.trayModel = std::make_unique<ui::TrayViewModel>(*program.accounts, *program.calls, program.history.get());
}

// The capture of other applications' conversations: its drawing reads the made-up meeting, the
// plug-in or silence, and the plug-in's controller is joined to the settings page whenever it is there.
void wireTheCapture(DesktopProgram& program) {
    QObject& application = *program.application;
    // The made-up meeting belongs to the pictures, as the made-up calls do.
    if (!program.shotOptions.wanted.isEmpty()) {
        program.demoCapture = std::make_unique<ui::DemoCapture>();
    }
    program.captureTaps = std::make_unique<CaptureTaps>(*program.host, program.demoCapture.get());
    program.captureSound = std::make_unique<ui::SoundViewModel>(
        program.captureTaps.get(), [&application](std::function<void()> work) {
            QMetaObject::invokeMethod(&application, std::move(work), Qt::QueuedConnection);
        });
    CaptureParts parts;
    parts.host = program.host.get();
    parts.application = &application;
    parts.settings = program.settings->viewModel.get();
    parts.demo = program.demoCapture.get();
    parts.sound = program.captureSound.get();
    parts.telemetry = &program.telemetry->store;
    parts.storage = program.storageAccess;
    parts.configuration = [settings = program.settings.get()] { return settings->configuration(); };
    parts.written = [&program](const core::Recording& recording) {
        if (EnrichmentServices* services = program.servicesForCaptures.load()) {
            services->recordingKept(recording.id);
        }
    };
    parts.reloadRecordings = [&program] {
        if (program.library) {
            program.library->reloadRecordings();
        }
    };
    // A capture that begins is a fresh conversation for the prompter; one that ends stops it.
    parts.prompter = [&program](bool running, bool runningChanged) {
        if (!program.prompterWiring) {
            return;
        }
        program.prompterWiring->refreshPrompterReadiness();
        if (!runningChanged) {
            return;
        }
        if (running) {
            program.prompter->freshConversation();
        } else {
            program.prompter->setWaiting(false, program.prompter->session());
            program.prompterWiring->stopThePrompterOnTheEngine();
        }
    };
    program.capture = std::make_unique<CaptureWiring>(std::move(parts));
    CaptureWiring& capture = *program.capture;
    capture.handTheSettingsTheirHooks();
    plugins::tovalin::EngineHost& engine = *program.engine;
    container::Host& host = *program.host;
    engine.post([&engine, &capture] {
        engine.backend->setSoundDeviceWantedCallback([&capture](bool wanted) { capture.soundCardWanted(wanted); });
    });
    // A capture of another application's conversation is not left running at an empty desk.
    ui::platform::watchForLeaving([&host, &capture](ui::platform::Away away) {
        ui::applyLeaving(host, away, [&capture] { capture.publishCaptureState(); });
    });
}

void wireTheCallSide(DesktopProgram& program) {
    wireTheCapture(program);
    plugins::tovalin::EngineHost& engine = *program.engine;
    QObject& application = *program.application;
    ui::CallViewModel& calls = *program.calls;
    ui::SettingsViewModel* settings = program.settings->viewModel.get();
    const RingtoneNow ringtone = [settings] { return settings->audio().ringtone; };
    playTheWishedTones(calls, application, ui::engineRunner(engine), ringtone, enginesTones(engine));
    soundTheCues(calls, application, ui::engineRunner(engine), ringtone, enginesTones(engine));
    // Told of a recording before its row is written, later in the same task of the telephone's loop:
    // the reload is asked for from the loop's next task, so it reads behind the write. The library is
    // wired later in the start; until then nothing lists recordings.
    relayTheRecordings(engine, calls, [&program, &engine, &application] {
        engine.post([&program, &application] {
            QMetaObject::invokeMethod(
                &application,
                [&program] {
                    if (program.library) {
                        program.library->reloadRecordings();
                    }
                },
                Qt::QueuedConnection);
        });
    });
    dialFor(*program.history, application, engine);
    dialFor(*program.contacts, application, engine);
    dialFor(*program.buttons, application, engine);
    feedTheLampRegistrations(*program.accounts, application, engine);
    CallSideEffects effects;
    effects.telemetry = &program.telemetry->store;
    effects.host = program.host.get();
    CaptureWiring* capture = program.capture.get();
    effects.publishCaptureState = [capture] { capture->publishCaptureState(); };
    effects.callsUp = [capture](bool up) { capture->setHeldOffByACall(up); };
    effects.prompter = [&program](const std::vector<core::CallInfo>& now, bool conversationBegins) {
        if (PrompterWiring* prompting = program.prompterForCalls.load()) {
            prompting->followTheCalls(now, conversationBegins);
        }
    };
    followTheCalls(engine, std::move(effects));
    program.diagnosticsModel =
        std::make_unique<ui::DiagnosticsViewModel>(traceHook(engine), pollHook(engine, application));
    program.jobs = std::make_unique<ui::JobsViewModel>();
    program.transcript = std::make_unique<ui::TranscriptViewModel>();
    program.artifacts = std::make_unique<ui::ArtifactsViewModel>();
    program.deeds =
        std::make_unique<ui::DashboardViewModel>(std::make_unique<core::ProgressStore>(core::stateDirectory() / "progress.json"));
    noteTheDeliveredFeedback(*program.telemetryModel, *program.deeds);
    // The web pages carry their own words in many languages and speak the interface's, whether or not
    // the shell has a catalogue for it.
    container::Host& host = *program.host;
    program.settings->webPageLanguage = [&host, settings] {
        auto* pages = static_cast<plugins::webui::IPageLanguage*>(
            host.services.lookUp("webui.language", typeid(plugins::webui::IPageLanguage), {}));
        if (pages != nullptr) {
            const QString spoken =
                ui::interfaceLanguage(QString::fromStdString(settings->appearance().language));
            pages->speak(spoken.isEmpty() ? std::string("en") : spoken.toStdString());
        }
    };
    program.rearm = [&program] {
        ui::rearmThePlugins(*program.host, *program.engine);
        program.settings->webPageLanguage();
        program.capture->attachCaptureController();
        program.callRecords->declareTheEvents();
    };
    program.rearm();
    // Every counter is shown from the start, at 0 until it moves.
    core::metrics::registerEverything();
}

namespace {

// The lists were read from a database that could not be used: once it is made again, the calls
// and the recordings made meanwhile are in it, and every list reads it again.
void readTheListsAgainOnceTheDatabaseIsMadeAgain(DesktopProgram& program) {
    plugins::tovalin::EngineHost* engine = program.engine.get();
    LibraryWiring* library = program.library.get();
    StoreFeed* feed = program.storeFeed.get();
    QObject* application = program.application.get();
    QObject::connect(program.settings->storage.get(), &ui::StorageViewModel::startedAgain, application,
                     [engine, library, feed, application] {
                         feed->reloadContacts();
                         feed->reloadHistory();
                         engine->post([engine, library, application] {
                             engine->catchUpWithTheLibrary();
                             QMetaObject::invokeMethod(
                                 application, [library] { library->reloadRecordings(); },
                                 Qt::QueuedConnection);
                         });
                     });
}

}  // namespace

void runTheEnrichment(DesktopProgram& program) {
    EnrichmentParts parts;
    parts.application = program.application.get();
    parts.storage = program.storageAccess;
    parts.dictionaries = program.vocabulary.get();
    parts.engine = program.engine.get();
    parts.host = program.host.get();
    parts.settings = program.settings->viewModel.get();
    parts.jobs = program.jobs.get();
    // The sink applies the groups on the telephone's loop, so it is told of their owners there.
    plugins::tovalin::EngineHost* engine = program.engine.get();
    ui::ShellSettingsSink* sink = program.settings->sink.get();
    parts.ownGroup = [engine, sink](const std::string& group, std::function<void(const std::string&)> applier) {
        engine->post([sink, group, applier = std::move(applier)]() mutable { sink->ownedBy(group, std::move(applier)); });
    };
    parts.stored = program.engine->stored;
    parts.recordingsRoot = program.settings->recordingsFolder;
    parts.interfaceLanguage = program.interfaceLanguage.toStdString();
    const core::RecordingsFolder recordingsRoot = parts.recordingsRoot;
    program.enrichment = std::make_unique<EnrichmentServices>(std::move(parts));
    program.servicesForCaptures.store(program.enrichment.get());
    const TranscriptWiringParts transcripts{program.application.get(), program.storageAccess,
                                            &program.enrichment->transcription, program.transcript.get(), recordingsRoot};
    installTranscriptWiring(transcripts);
    std::function<void()> earlier = std::move(program.rearm);
    program.rearm = [&program, earlier = std::move(earlier)] {
        if (earlier) {
            earlier();
        }
        program.enrichment->arm();
    };
    program.recordings = std::make_unique<ui::RecordingsViewModel>();
    program.library = wireTheLibrary({program.application.get(), program.storageAccess, program.recordings.get(),
                                      engine, program.deeds.get(), program.contacts.get(), recordingsRoot});
    program.taxonomy = std::make_unique<ui::TaxonomyViewModel>();
    program.automations = std::make_unique<ui::AutomationsViewModel>();
    program.templates = std::make_unique<ui::TemplatesViewModel>();
    program.prompter = std::make_unique<ui::PrompterViewModel>();
    program.rehearsalWiring = wireTheRehearsal({program.storageAccess, engine, program.prompter.get(), program.rehearsal,
                                                recordingsRoot, core::cacheDirectory()},
                                               *program.library);
    program.grpc = std::make_unique<http::Nghttp2GrpcTransport>();
    LibraryWiring* const library = program.library.get();
    QObject* const application = program.application.get();
    program.prompterWiring = std::make_unique<PrompterWiring>(PrompterParts{
        .storage = program.storageAccess,
        .engine = engine,
        .host = program.host.get(),
        .prompter = program.prompter.get(),
        .settings = program.settings->viewModel.get(),
        .calls = program.calls.get(),
        .registry = program.registry.get(),
        .rehearsal = program.rehearsal,
        .services = program.enrichment.get(),
        .grpc = program.grpc.get(),
        .defaultConsent = [posture = program.settings->consentPosture] { return posture->load(); },
        .reloadRecordings =
            [application, library] {
                QMetaObject::invokeMethod(application, [library] { library->reloadRecordings(); }, Qt::QueuedConnection);
            }});
    program.prompterWiring->install();
    program.prompterForCalls.store(program.prompterWiring.get());
    notePrompterFirst(*program.deeds, *program.prompter);
    ui::TemplatesViewModel* const templates = program.templates.get();
    const std::function<void()> reloadAutomations = wireRules(
        {.application = program.application.get(), .storage = program.storageAccess,
         .dictionaries = program.vocabulary.get(), .host = program.host.get(), .taxonomy = program.taxonomy.get(),
         .automations = program.automations.get(), .accounts = program.accounts.get(),
         .instructions = [templates](std::vector<core::TaxonomyEntry> entries) {
             templates->setInstructionEntries(std::move(entries));
         },
         .reloadFacets = [library = program.library.get()] { library->reloadFacets(); }});
    // Their labels and sentences follow the interface language.
    ui::SettingsViewModel* const appearance = program.settings->viewModel.get();
    QObject::connect(appearance, &ui::SettingsViewModel::appearanceChanged, program.taxonomy.get(),
                     &ui::TaxonomyViewModel::retranslated);
    QObject::connect(appearance, &ui::SettingsViewModel::appearanceChanged, program.automations.get(),
                     &ui::AutomationsViewModel::retranslated);
    program.artifactsWiring = wireTheArtifacts(
        {program.storageAccess, nullptr, program.artifacts.get(), program.recordings.get(), program.deeds.get(),
         [taxonomy = program.taxonomy.get()](const QString& kind, const QString& code) {
             return taxonomy->titleOf(kind, code);
         },
         [library](const std::string& id) { library->refreshRecording(id); }, [library] { library->reloadFacets(); },
         program.transcript.get(), program.jobs.get(),
         [transcripts](const QString& id) { showTranscripts(transcripts, id, QString()); }},
        *program.enrichment);
    ui::PrompterViewModel* const prompter = program.prompter.get();
    PrompterWiring* const prompting = program.prompterWiring.get();
    const auto followTheLanguage = [templates, prompter, prompting, appearance] {
        const std::string language = ui::contentLanguage(appearance->language());
        const QString content = QString::fromStdString(language);
        templates->setContentLanguage(content);
        prompter->setContentLanguage(content);
        prompting->setContentLanguage(language);
    };
    followTheLanguage();
    const std::function<void()> reloadTemplates =
        wireTemplates({program.application.get(), program.storageAccess, templates, &program.enrichment->generation,
                       templates->shippedIn(),
                       [prompter, prompting](const std::vector<core::PromptTemplate>& prompts, bool liveRecogniserHere) {
                           prompting->setLiveRecogniserHere(liveRecogniserHere);
                           prompter->setTemplates(prompts);
                           prompting->refreshPrompterReadiness();
                       },
                       [artifacts = program.artifactsWiring.get()] { artifacts->reloadTemplates(); }, reloadAutomations});
    QObject::connect(appearance, &ui::SettingsViewModel::appearanceChanged, templates, [templates, followTheLanguage] {
        followTheLanguage();
        templates->retranslated();
    });
    noteTheFirstDeeds(*program.storageAccess, *program.deeds, *program.history, *program.recordings);
    program.providers = std::make_unique<ui::ProvidersViewModel>();
    program.models = std::make_unique<ui::ProvidersViewModel>();
    program.providersWiring = std::make_unique<ProvidersWiring>(ProvidersParts{
        .application = program.application.get(), .storage = program.storageAccess, .services = program.enrichment.get(),
        .credentials = program.engine->credentials.get(), .keyring = program.keyring.get(),
        .recognisers = program.providers.get(), .models = program.models.get(), .about = program.settings->about.get(),
        .automations = program.automations.get(), .transcript = program.transcript.get(), .artifacts = program.artifacts.get(),
        .modelsChanged = [artifacts = program.artifactsWiring.get(), reloadTemplates] {
            artifacts->reloadTemplates();
            // The template card offers the models as they now stand.
            reloadTemplates();
        }});
    program.providersWiring->install();
    followTheJobs({.application = program.application.get(),
                   .transcription = &program.enrichment->transcription,
                   .jobs = program.jobs.get(),
                   .recordings = program.recordings.get(),
                   .transcript = program.transcript.get(),
                   .refreshRecording = [library](const std::string& id) { library->refreshRecording(id); },
                   .reloadFacets = [library] { library->reloadFacets(); },
                   .showTranscripts = [transcripts](const QString& recording, const QString& chosen) {
                       showTranscripts(transcripts, recording, chosen);
                   }});
    program.recordings->setImporter(
        soundFileImporter({.application = program.application.get(),
                           .storage = program.storageAccess,
                           .pipeline = &program.enrichment->pipeline,
                           .host = program.host.get(),
                           .library = program.recordings.get(),
                           .reloadRecordings = [library] { library->reloadRecordings(); },
                           .recordingsRoot = recordingsRoot,
                           .closing = program.closing}));
    keepStemsForUnfinishedJobs(*program.engine, *program.storageAccess);
    // Everything that follows the services is wired; only now may their work begin.
    program.enrichment->arm();
    program.enrichment->start();
    readTheListsAgainOnceTheDatabaseIsMadeAgain(program);
}

void wireTheAccounts(DesktopProgram& program) {
    AccountParts parts;
    parts.application = program.application.get();
    parts.engine = program.engine.get();
    parts.host = program.host.get();
    parts.settings = program.settings.get();
    parts.accounts = program.accounts.get();
    parts.contacts = program.contacts.get();
    parts.history = program.history.get();
    parts.buttons = program.buttons.get();
    parts.recordings = program.recordings.get();
    parts.keyring = program.keyring.get();
    program.accountWiring = std::make_unique<AccountWiring>(parts);
    AccountWiring& accounts = *program.accountWiring;
    accounts.setCalls(program.calls.get());
    accounts.handOutTheAccounts(program.engine->stored);
    accounts.showTheKeyring();
    accounts.connectTheEnabledAccounts();
    program.settings->pendingMoved = [&accounts] { accounts.refresh(); };

    TelephoneSwitchParts telephone;
    telephone.engine = program.engine.get();
    telephone.startup = program.startup.get();
    telephone.thread = &program.startupThread;
    // The sink is the loop's, like the re-application that follows.
    telephone.forgetTheAudio = [&program] {
        program.engine->post([sink = program.settings->sink.get()] { sink->forgetTheAudio(); });
    };
    telephone.reapplyStoredSettings = [&program] { program.settings->reapplyStoredSettings(); };
    telephone.connectTheEnabledAccounts = [&accounts] { accounts.connectTheEnabledAccounts(); };
    program.telephoneSwitch = std::make_unique<TelephoneSwitch>(std::move(telephone));
    program.switchTheTelephone = [&program](bool on) { (*program.telephoneSwitch)(on); };

    accounts.listen();
    accounts.followTheNetwork();
}

// The modules' list over the started host, which it switches on the GUI thread.
void listThePlugins(DesktopProgram& program) {
    program.plugins = std::make_unique<ui::PluginsViewModel>();
    program.plugins->observe(program.host.get(), program.host->settings.get());
    ui::PluginsViewModel::Hooks hooks;
    hooks.openLibrary = program.hooks.open;
    hooks.addInterface = program.hooks.contribute;
    hooks.withdrawInterface = program.hooks.withdraw;
    hooks.applyStored = program.hooks.turnedOn;
    program.plugins->wire(std::move(hooks));
    // Names and summaries follow the interface language.
    QObject::connect(program.settings->viewModel.get(), &ui::SettingsViewModel::appearanceChanged,
                     program.plugins.get(), &ui::PluginsViewModel::retranslated);
}

// The talking call's sound, drawn as the appearance says; the stack's taps are told on its loop.
void drawTheSound(DesktopProgram& program) {
    plugins::tovalin::EngineHost& engine = *program.engine;
    program.sound = std::make_unique<ui::SoundViewModel>(
        engine.backend.get(), [&engine](std::function<void()> work) { engine.post(std::move(work)); });
    ui::SoundViewModel* sound = program.sound.get();
    ui::CallViewModel* calls = program.calls.get();
    ui::SettingsViewModel* settings = program.settings->viewModel.get();
    const auto follow = [sound, calls] { sound->follow(calls->talking() ? calls->currentCallId() : QString()); };
    QObject::connect(calls, &ui::CallViewModel::callChanged, sound, follow);
    const auto draw = [sound, settings] { sound->chooseDrawing(settings->appearance().visualisation); };
    QObject::connect(settings, &ui::SettingsViewModel::appearanceChanged, sound, draw);
    draw();
    follow();
}

// Updates from this build's channel; nothing is looked for without manifests and a key.
void offerUpdates(DesktopProgram& program) {
    const core::UpdateChannel channel = thisBuildsChannel();
    if (!channel.manifests.empty() && !channel.publicKey.empty()) {
        program.updateTransport = std::make_unique<http::HttplibUpdateTransport>(kUpdateTimeLimit, std::filesystem::path());
        program.updateSignatures = std::make_unique<http::OpenSslSignatures>();
        program.updateService =
            std::make_unique<core::UpdateService>(channel, core::version(), *program.updateTransport,
                                                  *program.updateSignatures, core::cacheDirectory() / "updates");
    }
    program.milestones->noteMilestone(updatesMilestone(channel));
    program.updates =
        std::make_unique<ui::UpdateViewModel>(program.updateService.get(), QString::fromStdString(channel.appImage));
    ui::UpdateViewModel* updates = program.updates.get();
    ui::SettingsViewModel* settings = program.settings->viewModel.get();
    updates->automatic(settings->automaticUpdates());
    QObject::connect(settings, &ui::SettingsViewModel::updatesChanged, updates,
                     [updates, settings] { updates->automatic(settings->automaticUpdates()); });
    ui::CallViewModel* calls = program.calls.get();
    QObject::connect(calls, &ui::CallViewModel::callChanged, updates, [updates, calls] { updates->inACall(calls->busy()); });
    QObject::connect(settings, &ui::SettingsViewModel::captureStateChanged, updates,
                     [updates, settings] { updates->capturing(settings->captureRunning()); });
    QObject::connect(updates, &ui::UpdateViewModel::restartWanted, updates, [&program](const QString& image) {
        program.relaunch = image.isEmpty() ? RelaunchRequest{} : RelaunchRequest{image, {}};
    });
    if (core::UpdateService* service = program.updateService.get()) {
        QObject::connect(program.settings->about.get(), &ui::About::countryChanged, updates,
                         [service, about = program.settings->about.get()] {
                             service->setCountry(about->country().toStdString());
                         });
        service->setCountry(program.settings->about->country().toStdString());
    }
}

std::optional<int> launchTheInterface(DesktopProgram& program) {
    listThePlugins(program);
    offerUpdates(program);
    drawTheSound(program);
    QQmlContext* root = program.qml->rootContext();
    root->setContextProperty(QStringLiteral("startsHidden"),
                             program.options.minimised || program.shape->name() == QStringLiteral("no-window"));
    root->setContextProperty(QStringLiteral("instance"), program.instance.get());
    root->setContextProperty(QStringLiteral("accounts"), program.accounts.get());
    root->setContextProperty(QStringLiteral("windows"), program.windows.get());
    root->setContextProperty(QStringLiteral("shape"), program.shape.get());
    root->setContextProperty(QStringLiteral("desktop"), program.desktop.get());
    root->setContextProperty(QStringLiteral("trayModel"), program.trayModel.get());
    root->setContextProperty(QStringLiteral("calls"), program.calls.get());
    root->setContextProperty(QStringLiteral("contacts"), program.contacts.get());
    root->setContextProperty(QStringLiteral("history"), program.history.get());
    root->setContextProperty(QStringLiteral("recordings"), program.recordings.get());
    root->setContextProperty(QStringLiteral("buttons"), program.buttons.get());
    root->setContextProperty(QStringLiteral("uiRegistry"), program.registry.get());
    root->setContextProperty(QStringLiteral("diagnostics"), program.diagnosticsModel.get());
    root->setContextProperty(QStringLiteral("jobs"), program.jobs.get());
    root->setContextProperty(QStringLiteral("transcript"), program.transcript.get());
    root->setContextProperty(QStringLiteral("taxonomy"), program.taxonomy.get());
    root->setContextProperty(QStringLiteral("automations"), program.automations.get());
    root->setContextProperty(QStringLiteral("templates"), program.templates.get());
    root->setContextProperty(QStringLiteral("prompter"), program.prompter.get());
    root->setContextProperty(QStringLiteral("artifacts"), program.artifacts.get());
    root->setContextProperty(QStringLiteral("providers"), program.providers.get());
    root->setContextProperty(QStringLiteral("models"), program.models.get());
    root->setContextProperty(QStringLiteral("deeds"), program.deeds.get());
    root->setContextProperty(QStringLiteral("startup"), program.startup.get());
    root->setContextProperty(QStringLiteral("settings"), program.settings->viewModel.get());
    root->setContextProperty(QStringLiteral("storage"), program.settings->storage.get());
    root->setContextProperty(QStringLiteral("telemetry"), program.telemetryModel.get());
    program.shots = std::make_unique<Screenshots>(program.shotOptions);
    if (!program.shotOptions.wanted.isEmpty()) {
        program.demo = std::make_unique<DemoCalls>(*program.calls);
        program.demoPrompter = std::make_unique<DemoPrompter>(*program.prompter);
    }
    root->setContextProperty(QStringLiteral("shots"), program.shots.get());
    root->setContextProperty(QStringLiteral("demo"), program.demo.get());
    root->setContextProperty(QStringLiteral("demoPrompter"), program.demoPrompter.get());
    program.launch.whenBuilt = [shots = program.shots.get()] { shots->thePhoneIsBuilt(); };
    root->setContextProperty(QStringLiteral("plugins"), program.plugins.get());
    root->setContextProperty(QStringLiteral("sound"), program.sound.get());
    root->setContextProperty(QStringLiteral("captureSound"), program.captureSound.get());
    root->setContextProperty(QStringLiteral("demoCapture"), program.demoCapture.get());
    root->setContextProperty(QStringLiteral("updates"), program.updates.get());
    root->setContextProperty(QStringLiteral("about"), program.settings->about.get());
    return launchTheWindows(program.launch, *program.qml, *program.milestones, *program.instance,
                            QString::fromStdString(program.scan.link));
}

// Another copy's "quit" is the main window's: it asks first over a call, as its own Quit does.
int runTheEventLoop(DesktopProgram& program) {
    program.telemetry->start();
    // Told to stop while the start ran: the loop's quit would have come before the loop.
    if (QuitOnSignals::told()) {
        return 0;
    }
    return QApplication::exec();
}

namespace {

// A stop asked for during the start ends it between two steps; what was built goes in order.
bool stopAskedDuringTheStart() {
    if (!QuitOnSignals::told()) {
        return false;
    }
    logAs(core::LogLevel::info, "ui", "told to stop by a signal while starting; stopping in order");
    // Asked for, the stop is a clean end: the next start has no crash to tell of.
    core::markCleanExit();
    return true;
}

}  // namespace

void shutDown(DesktopProgram& program) {
    program.telemetry->stop();
    if (program.providersWiring) {
        program.providersWiring->stopReporting();
    }
    core::markCleanExit();
    program.startupThread->join();
    program.registry->stopAnnouncing();
    takeDownTheWindows(program.launch);
    // The building's own controller, when it took over from the splash, goes with the launch.
    if (program.launch.ownIncubation) {
        program.qml->setIncubationController(nullptr);
    }
    ui::platform::stopWatchingForLeaving();
    // A prompter still listening files what it heard and lets go of the call before the telephone stops.
    if (program.prompterWiring) {
        program.prompterWiring->close();
    }
    // The workers' imports, copies and drawings write into the store: they end before it leaves, an
    // import under way given up with nothing left of it.
    program.closing->store(true);
    QThreadPool::globalInstance()->clear();
    QThreadPool::globalInstance()->waitForDone();
    program.enrichment->stop();
    program.engine->keepTheLoopRunning(false);
    program.engine->stop();
    program.host->leave();
    relaunchIfAsked(program.relaunch, *program.instance);
}

std::optional<int> buildThePhone(DesktopProgram& program, int& argc, char** argv) {
    if (const std::optional<int> answered = answerBeforeAnything(program, argc, argv)) {
        return *answered;
    }
    beginTheRun(program);
    makeTheApplication(program, argc, argv);
    if (const std::optional<int> ended = claimTheChannel(program)) {
        return *ended;
    }
    if (const std::optional<int> refused = readTheOptions(program)) {
        return *refused;
    }
    if (stopAskedDuringTheStart()) {
        return 0;
    }
    buildTheContainer(program);
    buildTheEngineHost(program);
    if (stopAskedDuringTheStart()) {
        return 0;
    }
    makeTheTelephonePlugin(program);
    buildTheInterfaceRegistry(program);
    makeTheQmlEngine(program);
    chooseTheLanguages(program);
    sayWhereTheLogGoes();
    startTheStack(program);
    hostThePlugins(program);
    if (stopAskedDuringTheStart()) {
        return 0;
    }
    loadTheInterfaces(program);
    if (const std::optional<int> nowhere = findTheStorage(program)) {
        return *nowhere;
    }
    followTheDictionaries(program);
    reportUsage(program);
    recordTheCalls(program);
    makeTheAccountsViewModel(program);
    wireTheSettings(program);
    showWhatIsReported(program);
    makeTheCallViewModel(program);
    feedTheLists(program);
    wireTheCallSide(program);
    serveTheLocalApi(program);
    runTheEnrichment(program);
    wireTheAccounts(program);
    if (stopAskedDuringTheStart()) {
        return 0;
    }
    return std::nullopt;
}

int runTheDesktopProgram(int& argc, char** argv) {
    DesktopProgram program;
    if (const std::optional<int> ended = buildThePhone(program, argc, argv)) {
        return *ended;
    }
    if (const std::optional<int> broken = launchTheInterface(program)) {
        return *broken;
    }
    const int code = runTheEventLoop(program);
    shutDown(program);
    return code;
}

}  // namespace tovalin::shell
