#pragma once

#include <QApplication>
#include <QQmlApplicationEngine>

#include <functional>
#include <atomic>
#include <memory>
#include <optional>

#include "account_wiring.h"
#include "call_records.h"
#include "call_wiring.h"
#include "capture_taps.h"
#include "capture_wiring.h"
#include "command_line.h"
#include "plugin_hosting.h"
#include "qml_launch.h"
#include "quit_on_signals.h"
#include "relaunch.h"
#include "screenshots.h"
#include "single_instance.h"
#include "start_milestones.h"
#include "startup_state.h"
#include "store_feed.h"
#include "telemetry_wiring.h"
#include "telephone_switch.h"
#include "desktop/tray_and_dock.h"
#include "tovalin/container/host.h"
#include "tovalin/container/loader.h"
#include "tovalin/core/foundation/store_status.h"
#include "tovalin/plugins/diagnostics/diagnostics_plugin.h"
#include "tovalin/plugins/didazuro/didazuro_plugin.h"
#include "tovalin/plugins/integration/integration_plugin.h"
#include "tovalin/plugins/storage/storage_plugin.h"
#include "tovalin/plugins/tovalin/engine_host.h"
#include "tovalin/plugins/tovalin/tovalin_plugin.h"
#include "tovalin/shell/interface_registry.h"
#include "desktop/demo_capture.h"
#include "desktop/desktop.h"
#include "desktop/phone_shape.h"
#include "desktop/window_memory.h"
#include "enrichment/artifacts_wiring.h"
#include "enrichment/library_wiring.h"
#include "enrichment/prompter_wiring.h"
#include "enrichment/providers_wiring.h"
#include "enrichment/rehearsal_wiring.h"
#include "enrichment_services.h"
#include "interface_loader.h"
#include "settings_wiring.h"
#include "viewmodels/accounts_view_model.h"
#include "viewmodels/automations_view_model.h"
#include "viewmodels/buttons_view_model.h"
#include "viewmodels/call_view_model.h"
#include "viewmodels/contacts_view_model.h"
#include "viewmodels/dashboard_view_model.h"
#include "viewmodels/diagnostics_view_model.h"
#include "viewmodels/artifacts_view_model.h"
#include "viewmodels/jobs_view_model.h"
#include "viewmodels/transcript_view_model.h"
#include "viewmodels/prompter_view_model.h"
#include "viewmodels/providers_view_model.h"
#include "viewmodels/taxonomy_view_model.h"
#include "viewmodels/templates_view_model.h"
#include "viewmodels/history_view_model.h"
#include "viewmodels/telemetry_view_model.h"
#include "viewmodels/plugins_view_model.h"
#include "viewmodels/recordings_view_model.h"
#include "viewmodels/sound_view_model.h"
#include "viewmodels/update_view_model.h"
#include "tovalin/http/httplib_update_transport.h"
#include "tovalin/http/nghttp2_grpc_transport.h"
#include "tovalin/http/openssl_signatures.h"
#include "viewmodels/tray_view_model.h"
#include "vocabulary.h"

namespace tovalin::shell {

// Everything the desktop program builds, declared in the order it is built, so that it is taken
// down in reverse on every path out. The phases below fill it one step after the other; the steps
// of the interface, the view models and the services the shell owns come in between as they are
// added.
struct DesktopProgram {
    PreScan scan;
    std::unique_ptr<StartMilestones> milestones;
    std::unique_ptr<QApplication> application;
    ui::TrayGuard trayGuard = ui::TrayGuard::noCocoaPlugin;
    std::unique_ptr<ui::SingleInstance> instance;
    std::unique_ptr<QuitOnSignals> quitOnSignals;
    Options options;
    // The host before its loader: the loader's unload makes the host's plug-ins leave.
    std::unique_ptr<container::Host> host;
    std::unique_ptr<container::Loader> loader;
    std::unique_ptr<plugins::didazuro::DidazuroPlugin> applicationPlugin;
    std::unique_ptr<plugins::tovalin::EngineHost> engine;
    // Where the settings file that did not read whole was kept as it was; empty when it read.
    std::filesystem::path settingsSetAside;
    // Told when the telephone plug-in starts (true) or leaves (false); empty until the wiring that
    // switches the telephone fills it.
    std::function<void(bool)> switchTheTelephone;
    std::unique_ptr<plugins::tovalin::TovalinPlugin> telephone;
    std::unique_ptr<UiRegistry> registry;
    std::unique_ptr<UiLoader> uiLoader;
    std::unique_ptr<QQmlApplicationEngine> qml;
    // The interface language in force ("en" when the shell has no catalogue for it).
    QString interfaceLanguage;
    std::unique_ptr<ui::StartupState> startup;
    // The first start's thread, then each restart's.
    std::unique_ptr<ui::StartupThread> startupThread;
    // Hears the database's status on the GUI thread; empty until the storage page is wired.
    std::function<void(core::StoreStatus)> storeStatusReached;
    std::unique_ptr<plugins::storage::StoragePlugin> storage;
    std::unique_ptr<plugins::integration::IntegrationPlugin> integration;
    std::unique_ptr<plugins::diagnostics::DiagnosticsPlugin> diagnostics;
    // Run when a plug-in is switched on or off while the program runs; empty until filled.
    std::function<void()> reapplyStoredSettings;
    std::function<void()> rearm;
    PluginHooks hooks;
    plugins::storage::IStorageAccess* storageAccess = nullptr;
    std::unique_ptr<ui::Vocabulary> vocabulary;
    // Usage reports; made before the call records, stopped right after the event loop.
    std::unique_ptr<TelemetryWiring> telemetry;
    // Every keyring call of the telephone's loop, each waited for only so long.
    std::unique_ptr<KeyringWorker> keyring;
    // The call log's writer and the webhooks; made before the settings, whose webhooks group they follow.
    std::unique_ptr<CallRecords> callRecords;
    // The lines as the windows show them; made before the settings, whose start registers them.
    std::unique_ptr<ui::AccountsViewModel> accounts;
    // The settings view model, sink and controller; goes before the engine host, which stops first.
    std::unique_ptr<SettingsWiring> settings;
    // What is reported, and the notice that says so; over the telemetry store and the settings.
    std::unique_ptr<ui::TelemetryViewModel> telemetryModel;
    // The modules' list; it switches plug-ins on the GUI thread.
    std::unique_ptr<ui::PluginsViewModel> plugins;
    // Self-update: the service only when this build has an update channel; the view model always.
    std::unique_ptr<http::HttplibUpdateTransport> updateTransport;
    std::unique_ptr<http::OpenSslSignatures> updateSignatures;
    std::unique_ptr<core::UpdateService> updateService;
    std::unique_ptr<ui::UpdateViewModel> updates;
    // The call's sound as the call card draws it.
    std::unique_ptr<ui::SoundViewModel> sound;
    // The capture of other applications' conversations: the made-up meeting of the pictures, the
    // signals its drawing reads from whichever runs, that drawing, and the controller's wiring.
    std::unique_ptr<ui::DemoCapture> demoCapture;
    std::unique_ptr<CaptureTaps> captureTaps;
    std::unique_ptr<ui::SoundViewModel> captureSound;
    std::unique_ptr<CaptureWiring> capture;
    // What else the windows read: the calls, the arrangement of the run, the windows' memory and the
    // desktop.
    std::unique_ptr<ui::CallViewModel> calls;
    std::unique_ptr<ui::ContactsViewModel> contacts;
    std::unique_ptr<ui::HistoryViewModel> history;
    std::unique_ptr<ui::ButtonsViewModel> buttons;
    std::unique_ptr<ui::PhoneShape> shape;
    std::unique_ptr<ui::WindowMemory> windows;
    std::unique_ptr<ui::Desktop> desktop;
    std::unique_ptr<ui::TrayViewModel> trayModel;
    // The SIP trace and call figures, the background jobs and the things done for the first time.
    std::unique_ptr<ui::DiagnosticsViewModel> diagnosticsModel;
    std::unique_ptr<ui::JobsViewModel> jobs;
    std::unique_ptr<ui::DashboardViewModel> deeds;
    // The transcripts of the conversation open in the library.
    std::unique_ptr<ui::TranscriptViewModel> transcript;
    // The models' answers about that conversation.
    std::unique_ptr<ui::ArtifactsViewModel> artifacts;
    // Transcription, answers and the automation rules; the runner stops before the telephone does.
    std::unique_ptr<EnrichmentServices> enrichment;
    // The services once they stand, for the capture controller's thread: a written capture moves its
    // rules on and is announced. Set once; the services outlive the plug-ins.
    std::atomic<EnrichmentServices*> servicesForCaptures{nullptr};
    // The conversation library and its wiring to the store and the telephone's playback; set once the
    // program closes, which gives up the imports under way.
    std::unique_ptr<ui::RecordingsViewModel> recordings;
    std::shared_ptr<std::atomic<bool>> closing = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<LibraryWiring> library;
    // The dictionaries' and the automation rules' editors.
    std::unique_ptr<ui::TaxonomyViewModel> taxonomy;
    std::unique_ptr<ui::AutomationsViewModel> automations;
    std::unique_ptr<ui::TemplatesViewModel> templates;
    // The live prompter and its rehearsal.
    std::unique_ptr<ui::PrompterViewModel> prompter;
    std::shared_ptr<RehearsalState> rehearsal = std::make_shared<RehearsalState>();
    std::unique_ptr<RehearsalWiring> rehearsalWiring;
    // The live prompter's sessions; recognisers that speak gRPC share one transport.
    std::unique_ptr<http::Nghttp2GrpcTransport> grpc;
    std::unique_ptr<PrompterWiring> prompterWiring;
    // The same for the telephone's loop, which hears of the calls before the prompter is wired.
    std::atomic<PrompterWiring*> prompterForCalls{nullptr};
    std::unique_ptr<ArtifactsWiring> artifactsWiring;
    // The recognisers' and the language models' editors; their wiring goes first (its tests use them).
    std::unique_ptr<ui::ProvidersViewModel> providers;
    std::unique_ptr<ui::ProvidersViewModel> models;
    std::unique_ptr<ProvidersWiring> providersWiring;
    // The history and the address book read from the store.
    std::unique_ptr<StoreFeed> storeFeed;
    // The accounts' requests, passwords and hand-out; goes before the view models it feeds.
    std::unique_ptr<AccountWiring> accountWiring;
    std::unique_ptr<TelephoneSwitch> telephoneSwitch;
    RelaunchRequest relaunch;
    // The camera of a screenshot run (inert on every other start) and, only in such a run, its
    // made-up calls.
    ShotOptions shotOptions;
    std::unique_ptr<Screenshots> shots;
    std::unique_ptr<DemoCalls> demo;
    std::unique_ptr<DemoPrompter> demoPrompter;
    // Last: its windows and components go before the engine that made them.
    QmlLaunch launch;

    DesktopProgram() = default;
    // On an early way out: the start-up thread has finished and every started plug-in has left
    // before any of the objects above goes.
    ~DesktopProgram();
    DesktopProgram(const DesktopProgram&) = delete;
    DesktopProgram& operator=(const DesktopProgram&) = delete;
};

// The start, phase by phase; a phase that answers a code ends the program with it.
std::optional<int> answerBeforeAnything(DesktopProgram& program, int argc, char** argv);
void beginTheRun(DesktopProgram& program);
void makeTheApplication(DesktopProgram& program, int& argc, char** argv);
std::optional<int> claimTheChannel(DesktopProgram& program);
std::optional<int> readTheOptions(DesktopProgram& program);
void buildTheContainer(DesktopProgram& program);
void buildTheEngineHost(DesktopProgram& program);
void makeTheTelephonePlugin(DesktopProgram& program);
void buildTheInterfaceRegistry(DesktopProgram& program);
void makeTheQmlEngine(DesktopProgram& program);
void chooseTheLanguages(DesktopProgram& program);
void sayWhereTheLogGoes();
void startTheStack(DesktopProgram& program);
void hostThePlugins(DesktopProgram& program);
void loadTheInterfaces(DesktopProgram& program);
std::optional<int> findTheStorage(DesktopProgram& program);
void followTheDictionaries(DesktopProgram& program);
// Usage reports: the store, the servers met, the service told what reports carry.
void reportUsage(DesktopProgram& program);
// Ended calls written to the call log and sent as webhooks.
void recordTheCalls(DesktopProgram& program);
// The history and the address book filled from the store, and told of the calls written.
void feedTheLists(DesktopProgram& program);
// The view model of the lines, the engine's listener from now on.
void makeTheAccountsViewModel(DesktopProgram& program);
// The settings backbone: the view model, the sink and its reporters, the controller; the stored
// settings are applied on the telephone's loop once it runs.
void wireTheSettings(DesktopProgram& program);
// The reporting mode and notice as the windows read them, stored through the settings.
void showWhatIsReported(DesktopProgram& program);
// The call view model over the engine host, and the desktop's objects the windows read.
void makeTheCallViewModel(DesktopProgram& program);
// The call side's tones, cues, recordings, dials from the lists, lamps and the calls' side effects.
void wireTheCallSide(DesktopProgram& program);
// The job runner, the transcription and generation services and the automation pipeline over the
// store, bound to the settings and the job list; the runner starts last.
void runTheEnrichment(DesktopProgram& program);
// The accounts: handed out, the keyring's state, the enabled lines connected, the telephone's switch,
// the requests of the accounts view model, the network and the machine waking.
void wireTheAccounts(DesktopProgram& program);
// The modules' list over the started host; the first step of the interface's launch.
void listThePlugins(DesktopProgram& program);
// The windows: the properties they read, the splash, the main window built under it.
std::optional<int> launchTheInterface(DesktopProgram& program);
int runTheEventLoop(DesktopProgram& program);
// Stops what the start started, in order, once the event loop has returned.
void shutDown(DesktopProgram& program);

// Every phase before the windows, in order; a code when the run ends there.
std::optional<int> buildThePhone(DesktopProgram& program, int& argc, char** argv);
// main: the whole run.
int runTheDesktopProgram(int& argc, char** argv);

}  // namespace tovalin::shell
