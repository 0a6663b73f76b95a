#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include <QPointer>
#include <QString>

#include "desktop/autostart.h"
#include "desktop/desktop_colours.h"
#include "desktop/link_handler.h"
#include "desktop/menu_entry.h"
#include "hotkey_grabs.h"
#include "moved_secrets.h"
#include "shell_settings_sink.h"
#include "tovalin/core/recording/consent_posture.h"
#include "tovalin/core/recording/recordings_root.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/core/settings/outward_settings.h"
#include "tovalin/core/settings/setting_changes.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "viewmodels/about_view_model.h"
#include "viewmodels/buttons_view_model.h"
#include "viewmodels/settings_view_model.h"
#include "viewmodels/storage_view_model.h"

class QCoreApplication;
class QQmlEngine;

namespace tovalin::container {
class Host;
}
namespace tovalin::plugins::integration {
class IntegrationPlugin;
}
namespace tovalin::plugins::tovalin {
class EngineHost;
}

namespace tovalin::ui {
class StartupState;
}

namespace tovalin::shell {

class CallRecords;
class KeyringWorker;
class UiRegistry;

// The desktop program's one settings controller. It is driven on the telephone's event loop only
// (requests, the calls' changes, withdrawing); what other threads read is a copy published after
// every call, under the lock, so the controller itself is never read across threads.
class SettingsControl {
public:
    using Saved = core::SettingsController::SavedCallback;
    using Changed = core::SettingsController::ChangedCallback;

    // Once; before anything is posted that uses it.
    void make(core::ISettingsSink& sink, core::StoredConfiguration inForce, Saved saved, Changed changed);
    // Any thread.
    bool exists() const;

    // The telephone's event loop only.
    std::vector<core::SettingChange> request(core::StoredConfiguration wanted, std::span<const core::CallInfo> calls);
    void callsChanged(std::span<const core::CallInfo> calls);
    void withdrawPending();
    // The engine loop, inside the controller's own callbacks: what it holds at this moment.
    const core::SettingsController& now() const;

    // Any thread: copies of what the controller held after its last call.
    core::StoredConfiguration inForce() const;
    core::StoredConfiguration wanted() const;
    std::vector<core::SettingChange> pending() const;

    // Publishes the controller's state for the other threads; the engine loop only.
    void publish();

    // How the last save of the settings went: ok, or why the file did not take them. Set on the
    // engine loop; read on any thread.
    void noteSaved(core::ConfigStoreStatus status) { lastSave_.store(status); }
    core::ConfigStoreStatus lastSave() const { return lastSave_.load(); }

private:
    std::atomic<core::ConfigStoreStatus> lastSave_{core::ConfigStoreStatus::ok};
    std::unique_ptr<core::SettingsController> controller_;
    mutable std::mutex mutex_;
    bool exists_ = false;
    core::StoredConfiguration inForce_;
    core::StoredConfiguration wanted_;
    std::vector<core::SettingChange> pending_;
};

// What the settings wiring needs of the program, each owned by it for the whole run.
struct SettingsParts {
    QCoreApplication* application = nullptr;
    plugins::tovalin::EngineHost* engine = nullptr;
    container::Host* host = nullptr;  // null: no plug-in services are looked up
    UiRegistry* registry = nullptr;
    plugins::integration::IntegrationPlugin* integration = nullptr;
    // Whether the SIP stack runs; null: the sound probe asks the stack itself.
    const ui::StartupState* startup = nullptr;
    CallRecords* records = nullptr;  // told the webhook settings; may be missing
    // Where a removed account's password is erased, off the telephone's loop; may be missing (then it
    // is erased on the loop itself).
    KeyringWorker* keyring = nullptr;
    // Read when the language changes; null until the QML engine is made.
    std::function<QQmlEngine*()> qml;
};

// The settings backbone of the desktop program: the view model behind "settings", the sink through
// which stored settings take effect, the controller that decides when, and the platform switches
// the sink writes. Built on the GUI thread, in this order, and taken down in reverse once the
// telephone's event loop has stopped.
struct SettingsWiring {
    explicit SettingsWiring(SettingsParts parts);
    ~SettingsWiring();
    SettingsWiring(const SettingsWiring&) = delete;
    SettingsWiring& operator=(const SettingsWiring&) = delete;

    // The view model and its hooks.
    void makeTheViewModel();
    // The platform switches, the sink and its reporters.
    void wireTheSink(std::optional<core::LogLevel> commandLineLevel);
    // The controller over the stored configuration; posts the start's application of it.
    void makeTheController();

    // The phone buttons' view model: shown the stored buttons as they take effect and the lamps as
    // the telephone lights them, and its edits stored through the controller; GUI thread, once.
    void wireTheButtons(ui::ButtonsViewModel& buttons);

    // Stores one group through the controller; the telephone's event loop only.
    void storeGroup(const std::string& group, std::string text);
    // Asks the controller for a copy of what it wants with one change made; the event loop only.
    void requestWith(const std::function<void(core::StoredConfiguration&)>& change);
    // Brings the running system into line with the configuration in force again (a plug-in was
    // switched on, or the stack started again); any thread, the work runs on the event loop.
    void reapplyStoredSettings();
    // The configuration a routine reads its groups from: the one in force, or the loaded one.
    core::StoredConfiguration configuration() const;
    // The interface language the last appearance settled on.
    QString language() const { return language_; }

    SettingsParts parts;
    std::unique_ptr<ui::IAutostart> autostart;
    std::unique_ptr<ui::IMenuEntry> menuEntry;
    std::unique_ptr<ui::ILinkHandler> linkHandler;
    std::unique_ptr<ui::DesktopColours> colours;
    std::unique_ptr<ui::SettingsViewModel> viewModel;
    // After the view model: it goes first and gives the chords back.
    std::unique_ptr<HotkeyGrabs> hotkeyGrabs;
    std::unique_ptr<ui::StorageViewModel> storage;
    // The About page; its country is the "region" group. Made with the controller.
    std::unique_ptr<ui::About> about;
    std::unique_ptr<ui::ShellSettingsSink> sink;
    SettingsControl control;
    // The default consent posture of the last recording settings, read by later wiring anywhere.
    std::shared_ptr<std::atomic<core::ConsentPosture>> consentPosture =
        std::make_shared<std::atomic<core::ConsentPosture>>(core::ConsentPosture::announce);
    // The recordings folder the last recording settings name, as the telephone's recorder follows it;
    // read by every other reader of recordings, anywhere.
    core::RecordingsFolder recordingsFolder;
    // Filled later in the start; empty until then.
    std::function<void()> webPageLanguage;
    std::function<void()> routes;
    // Moves the webhook once the keyring has erased the header's secret given for its old address (the
    // move runs on the telephone's loop), and tells the window; any thread. Empty: the move is made at once.
    std::function<void(std::function<void()> move, std::function<void(bool)> made)> moveWebhook;
    // Who erases such secrets before their moves; set with the local API's hooks.
    std::unique_ptr<MovedSecrets> movedSecrets;
    // The stored telemetry mode at the start and at every re-application; GUI thread, filled there.
    std::function<void(core::TelemetryMode)> telemetryApplied;
    // Every interface language the appearance settles on, with its content language; GUI thread.
    std::function<void(const QString& language, const std::string& contentLanguage)> languageSettled;
    // The call log's sweep, handed the history days most recently stored: run once when it is set and
    // on the telephone's loop after every change of the calls settings. Any thread.
    void sweepTheCallLogWith(std::function<void(std::int32_t historyDays)> sweep);
    // Posted to the telephone's loop whenever the controller's pending changes moved (the accounts
    // follow what it then holds in force).
    std::function<void()> pendingMoved;

private:
    // Runs the work on the GUI thread, queued, as a copy.
    void onTheGuiThread(std::function<void()> work) const;
    // The telephone's loop, after every save of the settings: one the file did not take is told once,
    // in the log and the window, and tried again every few seconds until the file takes it.
    void settingsSaved(core::ConfigStoreStatus status);
    void applyStoredSettingsAtStart();
    // The About page's view model over the stored region; a first start detects the country.
    void makeTheAbout();
    void appearanceApplied(const core::AppearanceSettings& settings);
    void recordingApplied(const core::RecordingSettings& settings);
    // The hooks through which the view model's groups leave, and what it shows at first.
    void hookTheGroups();
    void fillTheGroups();
    ui::SettingsViewModel::AudioProbe soundProbe();

    void sweepTheCallLog();
    // The integration plug-in while it runs; GUI thread, where it is switched.
    plugins::integration::IntegrationPlugin* integrationWhileOn() const;
    // The groups no sink applies, each from its stored text to its view model on the GUI thread.
    void handTheRegion(std::string_view text) const;
    void handTheTelemetryMode(std::string_view text) const;

    QString language_;
    // The language asked for whose catalogues are installed: the start's, then each applied one's.
    std::string catalogued_;
    QPointer<ui::ButtonsViewModel> buttons_;
    std::mutex sweepLock_;
    std::function<void(std::int32_t)> sweep_;
    // The view model's newest codecs request the telephone's loop has taken; read and written there only.
    std::uint64_t codecsTaken_ = 0;
    // The next try of a save the file did not take; 0 for none. The telephone's loop only.
    std::uint64_t saveAgain_ = 0;
};

}  // namespace tovalin::shell
