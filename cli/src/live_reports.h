#pragma once

#include <map>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "tovalin/core/settings/setting_changes.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/core/telephony/call_info.h"
#include "tovalin/core/telephony/engine.h"
#include "tovalin/core/telephony/sound_devices.h"

namespace tovalin::cli {

// Prints one line for every change of a registration: its account, its state and, after a failure,
// why. Names and reasons from the switch are printed with their control characters written out.
class Reporter final : public core::EngineListener {
public:
    explicit Reporter(std::ostream& out) : out_(out) {}

    void onRegistrationStateChanged(const std::string& accountId, core::RegistrationState state,
                                    const core::RegistrationError& error) override;

    core::RegistrationState lastState() const { return lastState_; }
    core::RegistrationErrorCategory lastCategory() const { return lastCategory_; }
    // Why the account's registration last failed, since it last succeeded; none when it did not.
    core::RegistrationErrorCategory lastFailure(const std::string& accountId) const;

private:
    std::ostream& out_;
    core::RegistrationState lastState_ = core::RegistrationState::offline;
    core::RegistrationErrorCategory lastCategory_ = core::RegistrationErrorCategory::none;
    // What was told last, per account: the engine also tells states that did not change.
    std::vector<std::pair<std::string, std::pair<core::RegistrationState, core::RegistrationError>>> told_;
    std::map<std::string, core::RegistrationErrorCategory, std::less<>> failures_;
};

// "[id] state direction label <detail>", then the transfer, then how it ended or its flags. The far
// end's name and number come from the caller: control characters in them are written out.
std::string callLine(const core::CallInfo& call);

// The name and driver of a stored device choice; "(system default)" for none.
std::string deviceName(const core::AudioDevice& device);
std::string selectionText(const core::DeviceSelection& selection);
// The encodings of the enabled codec choices, and how many are off.
std::string offeredCodecs(std::span<const core::CodecChoice> choices);
// The sound devices worth offering, one a line, after a count of them and of those hidden.
void printDevices(std::ostream& out, std::span<const core::AudioDeviceInfo> devices);
// One line per setting change: its area, when it applies, and the calls it waits for.
void printChanges(std::ostream& out, std::span<const core::SettingChange> changes);

}  // namespace tovalin::cli
