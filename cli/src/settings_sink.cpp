#include "settings_sink.h"

#include "live_reports.h"
#include "terminal_text.h"
#include "tovalin/core/foundation/paths.h"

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
    const core::AudioApplyResult result = devices_.applyAudio(audio);
    calls_.audioDeviceChanged();
    devices_.applyVolumes(audio.volumes);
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
        const std::vector<core::CodecInfo> stack = codecs_.codecs();
        codecs_.applyCodecs(core::planCodecs(calls.codecs, stack));
    }
    out_ << "  dials on " << (calls.dialAccount.empty() ? "(the first account)" : printable(calls.dialAccount))
         << '\n'
         << std::flush;
}

void CliSettingsSink::applyAccount(const core::AccountConfig& account) {
    const auto rejected = [this](core::ConfigProblem problem) {
        out_ << "  account rejected: " << core::toString(problem) << '\n' << std::flush;
    };
    if (const core::ConfigProblem problem = core::validate(account); problem != core::ConfigProblem::none) {
        rejected(problem);
        return;
    }
    calls_.setAccountPolicy(account.id, core::callPolicyFor(account));
    if (!account.enabled) {
        engine_.stopRegistration(account.id);
        out_ << "  account " << printable(account.id) << " switched off\n" << std::flush;
        return;
    }
    if (const core::ConfigProblem problem = engine_.addAccount(account); problem != core::ConfigProblem::none) {
        rejected(problem);
        return;
    }
    engine_.startRegistration(account.id);
    out_ << "  account " << printable(account.id) << " re-registering, dtmf " << core::toString(account.dtmfTransport)
         << '\n'
         << std::flush;
}

void CliSettingsSink::removeAccount(const core::AccountConfig& account) {
    engine_.stopRegistration(account.id);
    engine_.removeAccount(account.id);
    calls_.forgetAccountPolicy(account.id);
    out_ << "  account " << printable(account.id) << " forgotten\n" << std::flush;
}

void CliSettingsSink::applyOwned(const std::string& group, const std::string& text) {
    out_ << "  " << printable(group) << " settings " << (text.empty() ? "cleared" : "changed") << '\n' << std::flush;
}

}  // namespace tovalin::cli
