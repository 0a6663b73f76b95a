#include "settings_sink.h"

#include "live_reports.h"
#include "terminal_text.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/settings/settings_in_effect.h"

namespace tovalin::cli {

CliSettingsSink::CliSettingsSink(core::Engine& engine, core::CallController& calls,
                                 core::IAudioDeviceBackend& devices, core::ICodecBackend& codecs, std::ostream& out)
    : engine_(engine), calls_(calls), devices_(devices), codecs_(codecs), out_(out) {
    devices_.setDeviceLostCallback([this](core::DeviceRole role) {
        out_ << "the " << core::toString(role) << " device stopped working\n" << std::flush;
        applyAudio(audio_);
    });
}

void CliSettingsSink::applyAudio(const core::AudioSettings& audio) {
    audio_ = audio;
    const core::AudioApplyResult result = core::putAudioInEffect(devices_, calls_, audio);
    out_ << "  microphone " << selectionText(result.microphone) << '\n'
         << "  speakers   " << selectionText(result.speakers) << '\n'
         << "  ringer     " << selectionText(result.ringer)
         << (result.separateRinger ? " [own device]" : " [with the speakers]") << '\n'
         << std::flush;
}

void CliSettingsSink::applyRingtone(const core::RingtoneChoice& ringtone) {
    audio_.ringtone = ringtone;
    out_ << "  ringtone   "
         << (ringtone.bundled.empty() ? printable(core::asUtf8(ringtone.file)) : printable(ringtone.bundled)) << '\n'
         << std::flush;
}

void CliSettingsSink::applyVolumes(const core::Volumes& volumes) {
    audio_.volumes = volumes;
    devices_.applyVolumes(volumes);
    out_ << "  volumes    microphone " << volumes.microphone << "%, speakers " << volumes.speakers << "%, ring "
         << volumes.ring << "%, other " << volumes.notifications << "%\n"
         << std::flush;
}

void CliSettingsSink::applyCallSettings(const core::CallSettings& calls) {
    // The order the C key chose reaches the stack, so that the next call offers it.
    if (!calls.codecs.empty()) {
        (void)core::putCodecsInEffect(codecs_, calls.codecs);
    }
    out_ << "  dials on " << (calls.dialAccount.empty() ? "(the first account)" : printable(calls.dialAccount))
         << '\n'
         << std::flush;
}

void CliSettingsSink::applyAccount(const core::AccountConfig& account) {
    if (const core::ConfigProblem problem = core::putAccountInEffect(engine_, calls_, account);
        problem != core::ConfigProblem::none) {
        out_ << "  account rejected: " << core::describe(core::findFault(account)) << '\n' << std::flush;
        return;
    }
    if (!account.enabled) {
        out_ << "  account " << printable(account.id) << " switched off\n" << std::flush;
        return;
    }
    out_ << "  account " << printable(account.id) << " re-registering, dtmf " << core::toString(account.dtmfTransport)
         << '\n'
         << std::flush;
}

void CliSettingsSink::removeAccount(const core::AccountConfig& account) {
    core::takeAccountOutOfEffect(engine_, calls_, account);
    out_ << "  account " << printable(account.id) << " forgotten\n" << std::flush;
}

void CliSettingsSink::applyOwned(const std::string& group, const std::string& text) {
    out_ << "  " << printable(group) << " settings " << (text.empty() ? "cleared" : "changed") << '\n' << std::flush;
}

}  // namespace tovalin::cli
