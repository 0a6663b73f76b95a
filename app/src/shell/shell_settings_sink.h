#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "desktop/autostart.h"
#include "desktop/menu_entry.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/settings/setting_changes.h"
#include "tovalin/core/settings/settings_groups_application.h"
#include "tovalin/core/settings/settings_groups_appearance.h"
#include "tovalin/core/settings/settings_groups_integration.h"
#include "tovalin/core/settings/settings_groups_recording.h"
#include "tovalin/core/telephony/call_controller.h"
#include "tovalin/core/telephony/codec_plan.h"
#include "tovalin/core/telephony/engine.h"
#include "tovalin/core/telephony/redial.h"
#include "tovalin/core/telephony/sound_devices.h"

namespace tovalin::ui {

// What the sink says after applying the audio settings.
struct AudioReport {
    std::vector<core::AudioDeviceInfo> devices;  // worth offering
    core::AudioSettings settings;
    core::AudioApplyResult result;
};

// What the sink says after applying the call settings.
struct CodecReport {
    std::vector<core::CodecInfo> stackCodecs;
    std::vector<core::CodecChoice> plannedCodecs;
    std::vector<core::CodecChoice> codecs;
    core::CallWaiting callWaiting = core::CallWaiting::allowed;
    std::string dialAccount;
    std::int32_t redialIntervalSeconds = 15;
    std::int32_t redialGiveUpMinutes = 30;
    std::int32_t historyDays = 0;
};

// The desktop program's way of putting stored settings into effect: the sound devices and codecs,
// the accounts, redial and call waiting, the logger, the login's autostart entry and the menu
// entry; every group it applied goes on to a reporter. It applies at once whatever it is given:
// the settings controller decides what waits. Only the telephone's event loop calls it, so it holds
// no lock; forgetTheAudio is the one call from elsewhere.
class ShellSettingsSink final : public core::ISettingsSink {
public:
    using GroupApplier = std::function<void(const std::string&)>;

    // Every reference outlives the sink, and the engine stops before the sink goes: the devices'
    // callbacks call into it.
    ShellSettingsSink(core::IAudioDeviceBackend& devices, core::ICodecBackend& codecs, core::Engine& engine,
                      core::CallController& calls, core::RedialController& redial,
                      std::function<void(AudioReport)> audioReporter, std::function<void(CodecReport)> codecReporter,
                      std::function<void(core::AppearanceSettings)> appearanceReporter,
                      std::function<void(core::AccountConfig)> removedAccountReporter,
                      std::function<void(core::StartupSettings)> startupReporter, IAutostart* autostart,
                      std::function<void(core::HotkeySettings)> hotkeysReporter);
    ~ShellSettingsSink() override = default;

    ShellSettingsSink(const ShellSettingsSink&) = delete;
    ShellSettingsSink& operator=(const ShellSettingsSink&) = delete;

    void applyAudio(const core::AudioSettings& audio) override;
    void applyRingtone(const core::RingtoneChoice& ringtone) override;
    void applyVolumes(const core::Volumes& volumes) override;
    void applyCallSettings(const core::CallSettings& calls) override;
    void applyAccount(const core::AccountConfig& account) override;
    void removeAccount(const core::AccountConfig& account) override;
    void applyOwned(const std::string& group, const std::string& text) override;

    void setButtonsReporter(std::function<void(core::ButtonSettings)> reporter);
    void setDiagnosticsReporter(std::function<void(core::DiagnosticsSettings)> reporter);
    void setWebhooksReporter(std::function<void(core::WebhookSettings)> reporter);
    void setRecordingReporter(std::function<void(core::RecordingSettings)> reporter);
    void setApiReporter(std::function<void(core::ApiSettings)> reporter);
    void setUpdateReporter(std::function<void(core::UpdateSettings)> reporter);
    void setMenuEntry(IMenuEntry* entry);
    // The level the command line asked for outranks the environment's and the stored one.
    void keepTheLogLevel(std::optional<core::LogLevel> level);

    // A non-empty function claims the group (replacing an earlier claim); an empty one lets it go.
    void ownedBy(const std::string& group, GroupApplier applier);

    // Applies the audio unless exactly these settings were applied last and not forgotten since.
    void reapplyAudio(const core::AudioSettings& audio);
    // Any thread: the next reapplyAudio applies in full (the stack started again).
    void forgetTheAudio();
    // Reads the devices again; applies the held audio again when what it resolves to has moved.
    void republish();
    void publish();

    void applyButtons(const core::ButtonSettings& settings);
    void applyAppearance(const core::AppearanceSettings& settings);
    void applyStartup(const core::StartupSettings& settings);
    void applyHotkeys(const core::HotkeySettings& settings);
    void applyDiagnostics(const core::DiagnosticsSettings& settings);
    void applyWebhooks(const core::WebhookSettings& settings);
    void applyRecording(const core::RecordingSettings& settings);
    void applyApi(const core::ApiSettings& settings);
    void applyUpdates(const core::UpdateSettings& settings);

private:
    core::IAudioDeviceBackend& devices_;
    core::ICodecBackend& codecs_;
    core::Engine& engine_;
    core::CallController& calls_;
    core::RedialController& redial_;
    IAutostart* autostart_;
    IMenuEntry* menuEntry_ = nullptr;
    std::optional<core::LogLevel> commandLineLevel_;

    std::function<void(AudioReport)> audioReporter_;
    std::function<void(CodecReport)> codecReporter_;
    std::function<void(core::AppearanceSettings)> appearanceReporter_;
    std::function<void(core::AccountConfig)> removedAccountReporter_;
    std::function<void(core::StartupSettings)> startupReporter_;
    std::function<void(core::HotkeySettings)> hotkeysReporter_;
    std::function<void(core::ButtonSettings)> buttonsReporter_;
    std::function<void(core::DiagnosticsSettings)> diagnosticsReporter_;
    std::function<void(core::WebhookSettings)> webhooksReporter_;
    std::function<void(core::RecordingSettings)> recordingReporter_;
    std::function<void(core::ApiSettings)> apiReporter_;
    std::function<void(core::UpdateSettings)> updateReporter_;

    std::map<std::string, GroupApplier> appliers_;
    // The audio last applied, with the ringtone and volumes given since.
    core::AudioSettings heldAudio_;
    // The audio exactly as last applied.
    core::AudioSettings lastApplied_;
    // Cleared from the GUI thread while the loop may be applying.
    std::atomic<bool> audioApplied_{false};
    core::AudioApplyResult lastResult_;
    std::string defaultInput_;
    std::string defaultOutput_;
    std::vector<core::AudioDeviceInfo> offeredDevices_;
};

}  // namespace tovalin::ui
