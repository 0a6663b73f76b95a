#pragma once

#include <QApplication>
#include <QQmlApplicationEngine>

#include <functional>
#include <memory>
#include <optional>

#include "account_wiring.h"
#include "call_records.h"
#include "call_wiring.h"
#include "capture_assembly.h"
#include "command_line.h"
#include "desk_views.h"
#include "desktop/tray_and_dock.h"
#include "enrichment_assembly.h"
#include "frame_count.h"
#include "heap_trim.h"
#include "hosted_plugins.h"
#include "interface_loader.h"
#include "later_links.h"
#include "plugin_container.h"
#include "plugin_hosting.h"
#include "qml_launch.h"
#include "quit_on_signals.h"
#include "relaunch.h"
#include "screenshots.h"
#include "settings_wiring.h"
#include "single_instance.h"
#include "start_milestones.h"
#include "store_feed.h"
#include "telemetry_wiring.h"
#include "telephone_phases.h"
#include "telephone_switch.h"
#include "tovalin/core/foundation/store_status.h"
#include "tovalin/shell/interface_registry.h"
#include "viewmodels/accounts_view_model.h"
#include "viewmodels/diagnostics_view_model.h"
#include "viewmodels/telemetry_view_model.h"
#include "window_services.h"

namespace tovalin::shell {

// Everything the desktop program builds, declared in the order it is built, so that it is taken
// down in reverse on every path out. The phases below fill it one step after the other; the larger
// parts are assemblies of their own, built in order and handed to those after them. What a part
// reaches of one built after it goes through the later links.
struct DesktopProgram {
    PreScan scan;
    std::unique_ptr<StartMilestones> milestones;
    std::unique_ptr<QApplication> application;
    // Only when a benchmark or test asks for the frames to be counted.
    std::unique_ptr<FrameCount> frameCount;
    std::unique_ptr<HeapTrim> heapTrim;
    ui::TrayGuard trayGuard = ui::TrayGuard::noCocoaPlugin;
    std::unique_ptr<ui::SingleInstance> instance;
    std::unique_ptr<QuitOnSignals> quitOnSignals;
    Options options;
    LaterLinks later;
    // The host, its loader and the telephone's plug-in over the engine host.
    PluginContainer container;
    // Every keyring call, off the telephone's loop and each waited for only so long; it outlives the
    // plug-ins, as the local API reads its token through it.
    std::unique_ptr<KeyringWorker> keyring;
    std::unique_ptr<UiRegistry> registry;
    std::unique_ptr<UiLoader> uiLoader;
    std::unique_ptr<QQmlApplicationEngine> qml;
    // The interface language in force ("en" when the shell has no catalogue for it).
    QString interfaceLanguage;
    PluginHooks hooks;
    // The stack's start, the plug-ins started in the host, the store and the dictionaries.
    HostedPlugins hosted;
    // Usage reports; made before the call records, stopped right after the event loop.
    std::unique_ptr<TelemetryWiring> telemetry;
    // The call log's writer and the webhooks; made before the settings, whose webhooks group they follow.
    std::unique_ptr<CallRecords> callRecords;
    // The lines as the windows show them; made before the settings, whose start registers them.
    std::unique_ptr<ui::AccountsViewModel> accounts;
    // The settings view model, sink and controller; goes before the engine host, which stops first.
    std::unique_ptr<SettingsWiring> settings;
    // What is reported, and the notice that says so; over the telemetry store and the settings.
    std::unique_ptr<ui::TelemetryViewModel> telemetryModel;
    // The modules' list, self-update and the call's sound.
    WindowServices windowServices;
    // The capture of other applications' conversations.
    Capture capture;
    // The calls, the lists, the buttons and the desktop's objects the windows read.
    DeskViews desk;
    // The SIP trace and call figures.
    std::unique_ptr<ui::DiagnosticsViewModel> diagnosticsModel;
    // The library, the jobs, the services over conversations, the editors and the prompter.
    Enrichment enrichment;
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
    // What the process ends with, once the run has come to its end.
    int exitCode = 0;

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
void buildTheInterfaceRegistry(DesktopProgram& program);
void makeTheQmlEngine(DesktopProgram& program);
void chooseTheLanguages(DesktopProgram& program);
void sayWhereTheLogGoes();
void loadTheInterfaces(DesktopProgram& program);
// Usage reports: the store, the servers met, the service told what reports carry.
void reportUsage(DesktopProgram& program);
// The settings backbone: the view model, the sink and its reporters, the controller; the stored
// settings are applied on the telephone's loop once it runs.
void wireTheSettings(DesktopProgram& program);
// The reporting mode and notice as the windows read them, stored through the settings.
void showWhatIsReported(DesktopProgram& program);
// The call side's tones, cues, recordings, dials from the lists, lamps and the calls' side effects.
void wireTheCallSide(DesktopProgram& program);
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
