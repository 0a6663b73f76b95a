#pragma once

#include <ostream>

#include "tovalin/core/settings/setting_changes.h"
#include "tovalin/core/telephony/call_controller.h"
#include "tovalin/core/telephony/codec_plan.h"
#include "tovalin/core/telephony/engine.h"
#include "tovalin/core/telephony/sound_devices.h"

namespace tovalin::cli {

// Where the settings controller hands a change made with a key: to the engine, the call
// controller and the sound devices of the run, each told on standard output. Nothing is saved.
class CliSettingsSink final : public core::ISettingsSink {
public:
    // Every reference must outlive the sink. Sets the devices' lost callback.
    CliSettingsSink(core::Engine& engine, core::CallController& calls, core::IAudioDeviceBackend& devices,
                    core::ICodecBackend& codecs, std::ostream& out);

    void applyAudio(const core::AudioSettings& audio) override;
    void applyRingtone(const core::RingtoneChoice& ringtone) override;
    void applyVolumes(const core::Volumes& volumes) override;
    void applyCallSettings(const core::CallSettings& calls) override;
    void applyAccount(const core::AccountConfig& account) override;
    void removeAccount(const core::AccountConfig& account) override;
    void applyOwned(const std::string& group, const std::string& text) override;

private:
    core::Engine& engine_;
    core::CallController& calls_;
    core::IAudioDeviceBackend& devices_;
    core::ICodecBackend& codecs_;
    std::ostream& out_;
    // The audio settings last applied, with the ringtone and volumes given since.
    core::AudioSettings audio_;
};

}  // namespace tovalin::cli
