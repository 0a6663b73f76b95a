#include "desktop_program.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QPalette>
#include <QQmlContext>
#include <QThreadPool>
#include <QtQuickControls2/QQuickStyle>

#include <chrono>
#include <cstdlib>
#include <future>
#include <iostream>
#include <memory>
#include <typeinfo>

#include "api_dependencies.h"
#include "api_wiring.h"
#include "builtin_contributions.h"
#include "languages.h"
#include "leaving_the_desk.h"
#include "qt_messages.h"
#include "tovalin/core/foundation/crash_reports.h"
#include "tovalin/core/foundation/log_sinks.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/metrics.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/foundation/version.h"
#include "tovalin/core/processing/processing_stores.h"
#include "tovalin/core/recording/recordings_root.h"
#include "tovalin/core/settings/settings_groups_appearance.h"
#include "tovalin/core/settings/settings_groups_application.h"
#include "tovalin/core/settings/settings_groups_integration.h"
#include "tovalin/core/settings/settings_groups_recording.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/plugins/diagnostics/diagnostics_interface.h"
#include "tovalin/plugins/didazuro/settings_document.h"
#include "tovalin/plugins/integration/integration_interface.h"
#include "tovalin/plugins/integration/integration_plugin.h"
#include "tovalin/plugins/tovalin/telephone_interface.h"
#include "tovalin/plugins/tovalin/tovalin_manifest.h"
#include "tovalin/plugins/webui/webui_plugin.h"
#include "update_wiring.h"

namespace tovalin::shell {
namespace {

constexpr int kQuitWaitMs = 30000;
// Long enough for the rows of a search to be drawn, short of the next thing a person does.
constexpr std::chrono::milliseconds kHeapSettles{2000};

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

// A keyring that waits on its unlock prompt (or does not answer) must not hold up the end: what it was
// asked is given up once the worker's time is up.
void stopAskingTheKeyring(DesktopProgram& program) {
    if (program.keyring && program.container.engine && program.container.engine->credentials) {
        program.keyring->stop(*program.container.engine->credentials);
    }
}

}  // namespace

DesktopProgram::~DesktopProgram() {
    stopAskingTheKeyring(*this);
    ui::platform::stopWatchingForLeaving();
    if (hosted.startupThread) {
        hosted.startupThread->join();
    }
    if (enrichment.services) {
        enrichment.services->stop();
    }
    // The settings sink, the reporters and the view models are called from the telephone's loop.
    if (container.engine) {
        container.engine->keepTheLoopRunning(false);
        container.engine->stop();
    }
    if (container.host) {
        container.host->leave();
    }
    // A call stuck in the keyring holds the store and reaches what its answer is told to; none of it
    // may go under it, so nothing more is taken down: the process ends as it stands.
    if (keyring && keyring->leftBehind()) {
        logAs(core::LogLevel::info, "ui", "the rest is left to the end of the process");
        std::cout.flush();
        std::cerr.flush();
        std::_Exit(exitCode);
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
    program.frameCount = FrameCount::whenAsked();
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
    chooseHowToDraw();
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
    const std::string stored =
        core::appearanceFrom(core::groupText(program.container.engine->stored, "appearance")).language;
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

void loadTheInterfaces(DesktopProgram& program) {
    program.hooks = pluginHooks(*program.container.loader, *program.container.host, *program.uiLoader,
                                *program.registry, program.later.reapplyStoredSettings, program.later.rearm);
    (void)program.uiLoader->load(ui::pluginDirectory(), program.container.host->started(), *program.registry);
    program.milestones->noteMilestone("the plugins");
}

void reportUsage(DesktopProgram& program) {
    program.telemetry = std::make_unique<TelemetryWiring>(core::stateDirectory() / "telemetry.json");
    const core::StoredConfiguration& stored = program.container.engine->stored;
    program.telemetry->listenForServers(*program.container.engine);
    const core::AppearanceSettings appearance = core::appearanceFrom(core::groupText(stored, "appearance"));
    program.telemetry->describe(core::toString(ui::shapeToRunIn(appearance.layout)),
                                ui::contentLanguage(QString::fromStdString(appearance.language)));
    program.telemetry->applyStored(stored);
}

void wireTheSettings(DesktopProgram& program) {
    SettingsParts parts;
    parts.application = program.application.get();
    parts.engine = program.container.engine.get();
    parts.host = program.container.host.get();
    parts.registry = program.registry.get();
    parts.integration = program.hosted.integration.get();
    parts.startup = program.hosted.startup.get();
    parts.records = program.callRecords.get();
    parts.keyring = program.keyring.get();
    parts.qml = [&program]() -> QQmlEngine* { return program.qml.get(); };
    program.settings = std::make_unique<SettingsWiring>(std::move(parts));
    program.settings->makeTheViewModel();
    wireTheTokens(*program.settings->viewModel, *program.keyring, *program.container.engine->credentials,
                  program.callRecords.get(), [integration = program.hosted.integration.get()] {
                      if (integration != nullptr) {
                          integration->apiHost().tokenChanged();
                      }
                  });
    // Filled before the main window's own handler of the same wish leaves the application.
    QObject::connect(program.settings->viewModel.get(), &ui::SettingsViewModel::layoutRestartWanted,
                     program.application.get(), [&program] { program.relaunch = howToStartAgain(); });
    program.settings->wireTheSink(program.options.logLevel);
    program.settings->makeTheController();
    program.later.reapplyStoredSettings = [&program] { program.settings->reapplyStoredSettings(); };
    program.later.storeStatusReached = [&program](core::StoreStatus status) {
        program.settings->storage->applyStatus(status);
    };
    if (program.hosted.storageAccess != nullptr) {
        // Told on the store thread; heard on the GUI thread while the model is there.
        ui::StorageViewModel* model = program.settings->storage.get();
        program.hosted.storageAccess->setHistoryListener([model](bool waiting) {
            QMetaObject::invokeMethod(
                model, [model, waiting] { model->tellHistoryWaiting(waiting); }, Qt::QueuedConnection);
        });
    }
}

void showWhatIsReported(DesktopProgram& program) {
    program.telemetryModel = std::make_unique<ui::TelemetryViewModel>();
    TelemetryWiring* telemetry = program.telemetry.get();
    ui::TelemetryViewModel* model = program.telemetryModel.get();
    telemetry->bind(*model, storingTheMode(*program.container.engine, *program.settings),
                    core::logFileIn(core::stateDirectory()), core::stateDirectory());
    model->applyMode(
        core::telemetryFrom(core::groupText(program.container.engine->stored, "telemetry")).mode);
    program.settings->telemetryApplied = [model](core::TelemetryMode mode) { model->applyMode(mode); };
    // The views made later follow from their making; until then they are skipped.
    program.settings->languageSettled = [telemetry, &program](const QString& language, const std::string& content) {
        telemetry->speak(content);
        if (program.enrichment.services) {
            program.enrichment.services->generation.setInterfaceLanguage(language.toStdString());
        }
        if (program.desk.contacts) {
            program.desk.contacts->setLocale(QLocale(language));
        }
    };
    telemetry->followTheCountry(*program.settings->about);
}

void wireTheCallSide(DesktopProgram& program) {
    wireTheCapture(program.capture, !program.shotOptions.wanted.isEmpty(), *program.container.host,
                   *program.container.engine, *program.application, *program.settings,
                   program.telemetry->store, program.hosted.storageAccess, program.enrichment);
    plugins::tovalin::EngineHost& engine = *program.container.engine;
    QObject& application = *program.application;
    ui::CallViewModel& calls = *program.desk.calls;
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
                &application, [&program] { program.enrichment.reloadRecordings(); }, Qt::QueuedConnection);
        });
    });
    dialFor(*program.desk.history, application, engine);
    dialFor(*program.desk.contacts, application, engine);
    dialFor(*program.desk.buttons, application, engine);
    feedTheLampRegistrations(*program.accounts, application, engine);
    CallSideEffects effects;
    effects.telemetry = &program.telemetry->store;
    effects.host = program.container.host.get();
    CaptureWiring* capture = program.capture.wiring.get();
    effects.publishCaptureState = [capture] { capture->publishCaptureState(); };
    effects.callsUp = [capture](bool up) { capture->setHeldOffByACall(up); };
    effects.prompter = [&program](const std::vector<core::CallInfo>& now, bool conversationBegins) {
        if (PrompterWiring* prompting = program.enrichment.prompterForCalls.load()) {
            prompting->followTheCalls(now, conversationBegins);
        }
    };
    followTheCalls(engine, std::move(effects));
    program.diagnosticsModel =
        std::make_unique<ui::DiagnosticsViewModel>(traceHook(engine), pollHook(engine, application));
    // The web pages carry their own words in many languages and speak the interface's, whether or not
    // the shell has a catalogue for it.
    container::Host& host = *program.container.host;
    program.settings->webPageLanguage = [&host, settings] {
        auto* pages = static_cast<plugins::webui::IPageLanguage*>(
            host.services.lookUp("webui.language", typeid(plugins::webui::IPageLanguage), {}));
        if (pages != nullptr) {
            const QString spoken =
                ui::interfaceLanguage(QString::fromStdString(settings->appearance().language));
            pages->speak(spoken.isEmpty() ? std::string("en") : spoken.toStdString());
        }
    };
    program.later.rearm = [&program] {
        ui::rearmThePlugins(*program.container.host, *program.container.engine);
        program.settings->webPageLanguage();
        program.capture.wiring->attachCaptureController();
        program.callRecords->declareTheEvents();
    };
    program.later.rearm();
    // Every counter is shown from the start, at 0 until it moves.
    core::metrics::registerEverything();
}

std::optional<int> launchTheInterface(DesktopProgram& program) {
    WindowServices& services = program.windowServices;
    ui::SettingsViewModel& settings = *program.settings->viewModel;
    listThePlugins(services, *program.container.host, program.hooks, settings, *program.hosted.startup);
    offerUpdates(services, *program.milestones, *program.settings, *program.desk.calls, program.relaunch);
    drawTheSound(services, *program.container.engine, *program.desk.calls, settings);
    QQmlContext* root = program.qml->rootContext();
    root->setContextProperty(
        QStringLiteral("startsHidden"),
        program.options.minimised || program.desk.shape->name() == QStringLiteral("no-window"));
    root->setContextProperty(QStringLiteral("instance"), program.instance.get());
    root->setContextProperty(QStringLiteral("accounts"), program.accounts.get());
    root->setContextProperty(QStringLiteral("windows"), program.desk.windows.get());
    root->setContextProperty(QStringLiteral("shape"), program.desk.shape.get());
    root->setContextProperty(QStringLiteral("desktop"), program.desk.desktop.get());
    root->setContextProperty(QStringLiteral("trayModel"), program.desk.trayModel.get());
    root->setContextProperty(QStringLiteral("calls"), program.desk.calls.get());
    root->setContextProperty(QStringLiteral("contacts"), program.desk.contacts.get());
    root->setContextProperty(QStringLiteral("history"), program.desk.history.get());
    root->setContextProperty(QStringLiteral("recordings"), program.enrichment.recordings.get());
    root->setContextProperty(QStringLiteral("buttons"), program.desk.buttons.get());
    root->setContextProperty(QStringLiteral("uiRegistry"), program.registry.get());
    root->setContextProperty(QStringLiteral("diagnostics"), program.diagnosticsModel.get());
    root->setContextProperty(QStringLiteral("jobs"), program.enrichment.jobs.get());
    root->setContextProperty(QStringLiteral("transcript"), program.enrichment.transcript.get());
    root->setContextProperty(QStringLiteral("taxonomy"), program.enrichment.taxonomy.get());
    root->setContextProperty(QStringLiteral("automations"), program.enrichment.automations.get());
    root->setContextProperty(QStringLiteral("templates"), program.enrichment.templates.get());
    root->setContextProperty(QStringLiteral("prompter"), program.enrichment.prompter.get());
    root->setContextProperty(QStringLiteral("artifacts"), program.enrichment.artifacts.get());
    root->setContextProperty(QStringLiteral("providers"), program.enrichment.providers.get());
    root->setContextProperty(QStringLiteral("models"), program.enrichment.models.get());
    root->setContextProperty(QStringLiteral("deeds"), program.enrichment.deeds.get());
    root->setContextProperty(QStringLiteral("startup"), program.hosted.startup.get());
    root->setContextProperty(QStringLiteral("settings"), program.settings->viewModel.get());
    root->setContextProperty(QStringLiteral("storage"), program.settings->storage.get());
    root->setContextProperty(QStringLiteral("telemetry"), program.telemetryModel.get());
    program.shots = std::make_unique<Screenshots>(program.shotOptions);
    if (!program.shotOptions.wanted.isEmpty()) {
        program.demo = std::make_unique<DemoCalls>(*program.desk.calls);
        program.demoPrompter = std::make_unique<DemoPrompter>(*program.enrichment.prompter);
    }
    root->setContextProperty(QStringLiteral("shots"), program.shots.get());
    root->setContextProperty(QStringLiteral("demo"), program.demo.get());
    root->setContextProperty(QStringLiteral("demoPrompter"), program.demoPrompter.get());
    program.launch.whenBuilt = [shots = program.shots.get()] { shots->thePhoneIsBuilt(); };
    // A search unmakes the rows' delegates and makes new ones; what they held stayed with the heap.
    program.heapTrim = std::make_unique<HeapTrim>(kHeapSettles);
    QObject::connect(program.enrichment.recordings.get(), &ui::RecordingsViewModel::rowsChanged,
                     program.heapTrim.get(), [trim = program.heapTrim.get()] { trim->workDone(); });
    root->setContextProperty(QStringLiteral("plugins"), services.plugins.get());
    root->setContextProperty(QStringLiteral("sound"), services.sound.get());
    root->setContextProperty(QStringLiteral("captureSound"), program.capture.captureSound.get());
    root->setContextProperty(QStringLiteral("demoCapture"), program.capture.demoCapture.get());
    root->setContextProperty(QStringLiteral("updates"), services.updates.get());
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

// Until the store has run everything queued on it so far, or a minute passed.
void hearTheStoreOut(plugins::storage::IStorageAccess* storage) {
    if (storage == nullptr) {
        return;
    }
    auto reached = std::make_shared<std::promise<void>>();
    std::future<void> done = reached->get_future();
    storage->post([reached](core::IContactStore&, core::ICallLog&) { reached->set_value(); });
    if (done.wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
        logAs(core::LogLevel::warning, "ui",
              "the store did not hear its work out within a minute; closing anyway");
    }
}

}  // namespace

void shutDown(DesktopProgram& program) {
    stopAskingTheKeyring(program);
    program.telemetry->stop();
    if (program.enrichment.providersWiring) {
        program.enrichment.providersWiring->stopReporting();
    }
    core::markCleanExit();
    program.hosted.startupThread->join();
    program.registry->stopAnnouncing();
    takeDownTheWindows(program.launch);
    // The building's own controller, when it took over from the splash, goes with the launch.
    if (program.launch.ownIncubation) {
        program.qml->setIncubationController(nullptr);
    }
    ui::platform::stopWatchingForLeaving();
    // A prompter still listening files what it heard and lets go of the call before the telephone stops.
    if (program.enrichment.prompterWiring) {
        program.enrichment.prompterWiring->close();
    }
    // The workers' imports, copies and drawings write into the store: they end before it leaves, an
    // import under way given up with nothing left of it.
    program.enrichment.closing->store(true);
    // Some store work hands on to a worker (a Save's copy begins there): what the store holds runs
    // first, so that no worker begins once they were waited for. Work queued for the workers is not
    // dropped: a save of the person's runs whole, and an import sees the close and gives up.
    hearTheStoreOut(program.hosted.storageAccess);
    QThreadPool::globalInstance()->waitForDone();
    program.enrichment.services->stop();
    program.container.engine->keepTheLoopRunning(false);
    program.container.engine->stop();
    program.container.host->leave();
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
    buildTheContainer(program.container);
    buildTheEngineHost(program.container, program.options.logLevel, program.instance.get(),
                       program.trayGuard);
    sayHowTheWindowsAreDrawn();
    if (stopAskedDuringTheStart()) {
        return 0;
    }
    makeTheTelephonePlugin(program.container, program.later);
    buildTheInterfaceRegistry(program);
    makeTheQmlEngine(program);
    chooseTheLanguages(program);
    sayWhereTheLogGoes();
    startTheStack(program.hosted, program.container, *program.milestones);
    program.keyring = std::make_unique<KeyringWorker>(kKeyringLimit);
    hostThePlugins(program.hosted, program.container, *program.application, program.later, *program.keyring);
    if (stopAskedDuringTheStart()) {
        return 0;
    }
    loadTheInterfaces(program);
    if (const std::optional<int> nowhere = findTheStorage(program.hosted, *program.container.host)) {
        return *nowhere;
    }
    followTheDictionaries(program.hosted, *program.container.host);
    reportUsage(program);
    recordTheCalls(program);
    makeTheAccountsViewModel(program);
    wireTheSettings(program);
    showWhatIsReported(program);
    makeTheCallViewModel(program.desk, *program.container.engine, *program.settings->viewModel,
                         *program.accounts, program.interfaceLanguage);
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

namespace {

int runInOrder(DesktopProgram& program, int& argc, char** argv) {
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

}  // namespace

int runTheDesktopProgram(int& argc, char** argv) {
    DesktopProgram program;
    program.exitCode = runInOrder(program, argc, argv);
    return program.exitCode;
}

}  // namespace tovalin::shell
