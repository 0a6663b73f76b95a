#include "shell_settings_sink.h"

#include "tovalin/core/foundation/log_sinks.h"
#include "tovalin/core/foundation/web_address.h"
#include "tovalin/core/settings/settings_in_effect.h"

namespace tovalin::ui {
namespace {

void say(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, "ui", message);
}

const char* onOff(bool on) {
    return on ? "on" : "off";
}

bool followsTheSystem(const core::DeviceSelection& selection) {
    return selection.use != core::DeviceUse::chosen;
}

// Webhook addresses often carry their secret in the path or the query; the log keeps the origin.
std::string webhookOrigin(const std::string& url) {
    if (const std::optional<core::WebAddress> address = core::readWebAddress(url)) {
        return address->origin();
    }
    return "an address that is not one";
}

}  // namespace

ShellSettingsSink::ShellSettingsSink(core::IAudioDeviceBackend& devices, core::ICodecBackend& codecs,
                                     core::Engine& engine, core::CallController& calls,
                                     core::RedialController& redial, std::function<void(AudioReport)> audioReporter,
                                     std::function<void(CodecReport)> codecReporter,
                                     std::function<void(core::AppearanceSettings)> appearanceReporter,
                                     std::function<void(core::AccountConfig)> removedAccountReporter,
                                     std::function<void(core::StartupSettings)> startupReporter,
                                     IAutostart* autostart,
                                     std::function<void(core::HotkeySettings)> hotkeysReporter)
    : devices_(devices),
      codecs_(codecs),
      engine_(engine),
      calls_(calls),
      redial_(redial),
      autostart_(autostart),
      audioReporter_(std::move(audioReporter)),
      codecReporter_(std::move(codecReporter)),
      appearanceReporter_(std::move(appearanceReporter)),
      removedAccountReporter_(std::move(removedAccountReporter)),
      startupReporter_(std::move(startupReporter)),
      hotkeysReporter_(std::move(hotkeysReporter)) {
    devices_.setDeviceLostCallback([this](core::DeviceRole) { applyAudio(heldAudio_); });
    devices_.setDevicesChangedCallback([this] { republish(); });
    appliers_["buttons"] = [this](const std::string& text) { applyButtons(core::buttonsFrom(text)); };
    appliers_["appearance"] = [this](const std::string& text) { applyAppearance(core::appearanceFrom(text)); };
    appliers_["startup"] = [this](const std::string& text) { applyStartup(core::startupFrom(text)); };
    appliers_["hotkeys"] = [this](const std::string& text) { applyHotkeys(core::hotkeysFrom(text)); };
    appliers_["diagnostics"] = [this](const std::string& text) { applyDiagnostics(core::diagnosticsFrom(text)); };
    appliers_["webhooks"] = [this](const std::string& text) { applyWebhooks(core::webhooksFrom(text)); };
    appliers_["recording"] = [this](const std::string& text) { applyRecording(core::recordingFrom(text)); };
    appliers_["api"] = [this](const std::string& text) { applyApi(core::apiFrom(text)); };
    appliers_["updates"] = [this](const std::string& text) { applyUpdates(core::updatesFrom(text)); };
}

void ShellSettingsSink::applyAudio(const core::AudioSettings& audio) {
    heldAudio_ = audio;
    lastApplied_ = audio;
    audioApplied_ = true;
    lastResult_ = devices_.applyAudio(audio);
    defaultInput_ = devices_.systemDefaultDevice(core::DeviceRole::capture);
    defaultOutput_ = devices_.systemDefaultDevice(core::DeviceRole::playback);
    calls_.audioDeviceChanged();
    devices_.applyVolumes(audio.volumes);
    if (offeredDevices_.empty()) {
        offeredDevices_ = devices_.devices();
    }
    publish();
}

void ShellSettingsSink::reapplyAudio(const core::AudioSettings& audio) {
    if (audioApplied_ && audio == lastApplied_) {
        return;
    }
    applyAudio(audio);
}

void ShellSettingsSink::forgetTheAudio() {
    audioApplied_ = false;
}

void ShellSettingsSink::applyRingtone(const core::RingtoneChoice& ringtone) {
    heldAudio_.ringtone = ringtone;
    publish();
}

void ShellSettingsSink::applyVolumes(const core::Volumes& volumes) {
    heldAudio_.volumes = volumes;
    devices_.applyVolumes(volumes);
    publish();
}

void ShellSettingsSink::publish() {
    if (!audioReporter_) {
        return;
    }
    std::vector<core::AudioDeviceInfo> offered = core::devicesWorthOffering(offeredDevices_);
    core::Logger::instance().log(core::LogLevel::debug, "ui",
                                 "offering " + std::to_string(offered.size()) + " of " +
                                     std::to_string(offeredDevices_.size()) + " sound devices");
    audioReporter_(AudioReport{std::move(offered), heldAudio_, lastResult_});
}

void ShellSettingsSink::republish() {
    offeredDevices_ = devices_.devices();
    core::AudioApplyResult plan;
    plan.microphone = core::chooseDevice(heldAudio_.microphone, offeredDevices_, core::DeviceRole::capture);
    plan.speakers = core::chooseDevice(heldAudio_.speakers, offeredDevices_, core::DeviceRole::playback);
    plan = core::planRinger(heldAudio_.ringer, offeredDevices_, plan);

    if (audioApplied_) {
        if (followsTheSystem(lastResult_.microphone) &&
            devices_.systemDefaultDevice(core::DeviceRole::capture) != defaultInput_) {
            applyAudio(heldAudio_);
            return;
        }
        if ((followsTheSystem(lastResult_.speakers) || followsTheSystem(lastResult_.ringer)) &&
            devices_.systemDefaultDevice(core::DeviceRole::playback) != defaultOutput_) {
            applyAudio(heldAudio_);
            return;
        }
    }
    const bool sameKinds = plan.microphone.use == lastResult_.microphone.use &&
                           plan.speakers.use == lastResult_.speakers.use && plan.ringer.use == lastResult_.ringer.use &&
                           plan.separateRinger == lastResult_.separateRinger;
    if (sameKinds) {
        publish();
        return;
    }
    applyAudio(heldAudio_);
}

void ShellSettingsSink::applyCallSettings(const core::CallSettings& settings) {
    core::CodecsInEffect codecs = core::putCodecsInEffect(codecs_, settings.codecs);
    redial_.setPolicy(core::RedialPolicy{static_cast<std::int64_t>(settings.redialIntervalSeconds) * 1000,
                                         static_cast<std::int64_t>(settings.redialGiveUpMinutes) * 60000});
    calls_.setCallWaiting(settings.callWaiting);
    if (codecReporter_) {
        codecReporter_(CodecReport{std::move(codecs.listed), std::move(codecs.planned), settings.codecs,
                                   settings.callWaiting, settings.dialAccount, settings.redialIntervalSeconds,
                                   settings.redialGiveUpMinutes, settings.historyDays});
    }
}

void ShellSettingsSink::applyAccount(const core::AccountConfig& account) {
    if (const core::ConfigProblem problem = core::putAccountInEffect(engine_, calls_, account);
        problem != core::ConfigProblem::none) {
        say(core::LogLevel::warning, "the settings hold an account the engine will not take: " +
                                         core::describe(core::findFault(account)));
    }
}

void ShellSettingsSink::removeAccount(const core::AccountConfig& account) {
    core::takeAccountOutOfEffect(engine_, calls_, account);
    if (removedAccountReporter_) {
        removedAccountReporter_(account);
    }
}

void ShellSettingsSink::applyOwned(const std::string& group, const std::string& text) {
    const auto claimed = appliers_.find(group);
    if (claimed == appliers_.end()) {
        say(core::LogLevel::debug, "no plugin has claimed the settings group '" + group + "'; it is kept as it is");
        return;
    }
    say(core::LogLevel::debug, "settings group '" + group + "' to whoever claimed it");
    claimed->second(text);
}

void ShellSettingsSink::ownedBy(const std::string& group, GroupApplier applier) {
    if (applier) {
        appliers_[group] = std::move(applier);
    } else {
        appliers_.erase(group);
    }
}

void ShellSettingsSink::setButtonsReporter(std::function<void(core::ButtonSettings)> reporter) {
    buttonsReporter_ = std::move(reporter);
}

void ShellSettingsSink::setDiagnosticsReporter(std::function<void(core::DiagnosticsSettings)> reporter) {
    diagnosticsReporter_ = std::move(reporter);
}

void ShellSettingsSink::setWebhooksReporter(std::function<void(core::WebhookSettings)> reporter) {
    webhooksReporter_ = std::move(reporter);
}

void ShellSettingsSink::setRecordingReporter(std::function<void(core::RecordingSettings)> reporter) {
    recordingReporter_ = std::move(reporter);
}

void ShellSettingsSink::setApiReporter(std::function<void(core::ApiSettings)> reporter) {
    apiReporter_ = std::move(reporter);
}

void ShellSettingsSink::setUpdateReporter(std::function<void(core::UpdateSettings)> reporter) {
    updateReporter_ = std::move(reporter);
}

void ShellSettingsSink::setMenuEntry(IMenuEntry* entry) {
    menuEntry_ = entry;
}

void ShellSettingsSink::keepTheLogLevel(std::optional<core::LogLevel> level) {
    commandLineLevel_ = level;
}

void ShellSettingsSink::applyButtons(const core::ButtonSettings& settings) {
    if (buttonsReporter_) {
        buttonsReporter_(settings);
    }
}

void ShellSettingsSink::applyApi(const core::ApiSettings& settings) {
    if (apiReporter_) {
        apiReporter_(settings);
    }
}

void ShellSettingsSink::applyUpdates(const core::UpdateSettings& settings) {
    if (updateReporter_) {
        updateReporter_(settings);
    }
}

void ShellSettingsSink::applyAppearance(const core::AppearanceSettings& settings) {
    say(core::LogLevel::debug, "appearance: language " + (settings.language.empty() ? "(system)" : settings.language) +
                                   ", theme " + std::string(core::toString(settings.theme)));
    if (appearanceReporter_) {
        appearanceReporter_(settings);
    }
}

void ShellSettingsSink::applyStartup(const core::StartupSettings& settings) {
    say(core::LogLevel::debug, std::string("startup: close to tray ") + onOff(settings.closeToTray) + ", autostart " +
                                   onOff(settings.autostart) + ", start minimised " + onOff(settings.startMinimised));
    if (autostart_ != nullptr) {
        const bool written = settings.autostart ? autostart_->enable(settings.startMinimised) : autostart_->disable();
        if (!written) {
            say(core::LogLevel::warning, "the session's autostart entry could not be written; see the message above");
        }
    }
    if (menuEntry_ != nullptr && settings.menuEntry != core::MenuEntry::notAsked) {
        const bool written = settings.menuEntry == core::MenuEntry::wanted ? menuEntry_->add() : menuEntry_->remove();
        if (!written) {
            say(core::LogLevel::warning, "the applications menu entry could not be written; see the message above");
        }
    }
    if (startupReporter_) {
        startupReporter_(settings);
    }
}

void ShellSettingsSink::applyHotkeys(const core::HotkeySettings& settings) {
    say(core::LogLevel::debug, "hotkeys: " + std::to_string(settings.hotkeys.size()) + " bound");
    if (hotkeysReporter_) {
        hotkeysReporter_(settings);
    }
}

void ShellSettingsSink::applyDiagnostics(const core::DiagnosticsSettings& settings) {
    core::Logger& logger = core::Logger::instance();
    logger.setLevel(commandLineLevel_.value_or(core::logLevelFromEnvironment().value_or(settings.level)));
    logger.setSink(core::makeSink(core::defaultLogFile(), settings.systemLog));
    logger.log(settings.level, "ui", "logging at " + std::string(core::toString(settings.level)));
    if (diagnosticsReporter_) {
        diagnosticsReporter_(settings);
    }
}

void ShellSettingsSink::applyWebhooks(const core::WebhookSettings& settings) {
    say(core::LogLevel::info,
        settings.enabled ? "webhooks to " + webhookOrigin(settings.url.empty() ? settings.urlTemplate : settings.url)
                         : "webhooks off");
    if (webhooksReporter_) {
        webhooksReporter_(settings);
    }
}

void ShellSettingsSink::applyRecording(const core::RecordingSettings& settings) {
    say(core::LogLevel::info, "recording " + std::string(core::toString(settings.policy)) + ", consent " +
                                  std::string(core::toString(settings.consent)));
    if (recordingReporter_) {
        recordingReporter_(settings);
    }
}

}  // namespace tovalin::ui
