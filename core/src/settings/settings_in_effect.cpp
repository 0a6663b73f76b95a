#include "tovalin/core/settings/settings_in_effect.h"

namespace tovalin::core {

ConfigProblem putAccountInEffect(Engine& engine, CallController& calls, const AccountConfig& account) {
    if (const ConfigProblem problem = validate(account); problem != ConfigProblem::none) {
        return problem;
    }
    calls.setAccountPolicy(account.id, callPolicyFor(account));
    if (!account.enabled) {
        engine.stopRegistration(account.id);
        return ConfigProblem::none;
    }
    if (const ConfigProblem problem = engine.addAccount(account); problem != ConfigProblem::none) {
        return problem;
    }
    engine.startRegistration(account.id);
    return ConfigProblem::none;
}

void takeAccountOutOfEffect(Engine& engine, CallController& calls, const AccountConfig& account) {
    engine.stopRegistration(account.id);
    engine.removeAccount(account.id);
    calls.forgetAccountPolicy(account.id);
}

AudioApplyResult putAudioInEffect(IAudioDeviceBackend& devices, CallController& calls, const AudioSettings& audio) {
    const AudioApplyResult result = devices.applyAudio(audio);
    calls.audioDeviceChanged();
    devices.applyVolumes(audio.volumes);
    return result;
}

CodecsInEffect putCodecsInEffect(ICodecBackend& codecs, std::span<const CodecChoice> choices) {
    CodecsInEffect effect;
    effect.listed = codecs.codecs();
    effect.planned = planCodecs(choices, effect.listed);
    codecs.applyCodecs(effect.planned);
    return effect;
}

}  // namespace tovalin::core
