#pragma once

#include <span>
#include <vector>

#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/core/telephony/account_config.h"
#include "tovalin/core/telephony/call_controller.h"
#include "tovalin/core/telephony/codec_plan.h"
#include "tovalin/core/telephony/engine.h"
#include "tovalin/core/telephony/sound_devices.h"

namespace tovalin::core {

// How the programs' settings sinks put the telephone's settings into effect; each says what it
// did in its own way.

// The account as configured: its call policy, then its registration started when it is switched
// on, stopped when it is off (it stays known to the engine). The problem when the account cannot
// be taken; nothing is changed then.
ConfigProblem putAccountInEffect(Engine& engine, CallController& calls, const AccountConfig& account);
// Stops the registration, forgets the account and its call policy.
void takeAccountOutOfEffect(Engine& engine, CallController& calls, const AccountConfig& account);
// Opens the devices, tells the calls and sets the volumes; what the devices made of the choice.
AudioApplyResult putAudioInEffect(IAudioDeviceBackend& devices, CallController& calls, const AudioSettings& audio);

struct CodecsInEffect {
    std::vector<CodecInfo> listed;     // as the stack lists them
    std::vector<CodecChoice> planned;  // what the stack was given
};
// The stored choices ordered against the stack's codecs and handed to it.
CodecsInEffect putCodecsInEffect(ICodecBackend& codecs, std::span<const CodecChoice> choices);

}  // namespace tovalin::core
