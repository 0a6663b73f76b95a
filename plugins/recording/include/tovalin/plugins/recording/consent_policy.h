#pragma once

#include <map>
#include <string>
#include <vector>

#include "tovalin/core/recording/recording_controller.h"
#include "tovalin/core/settings/settings_groups_recording.h"
#include "tovalin/core/telephony/account_config.h"

namespace tovalin::plugins::recording {

// How the desktop program tells the recording controller what the user chose.
class IConsentPolicy {
public:
    virtual ~IConsentPolicy() = default;
    virtual void apply(const core::RecordingSettings& settings, std::string notice, std::string tone,
                       std::string shippedNotice) = 0;
    virtual void accountsChanged(std::vector<core::AccountConfig> accounts) = 0;
};

// Turns the recording settings and the accounts into the controller's consent plan and its
// per-account rules. Lives on the engine loop with the controller and takes no lock.
class ConsentPolicy final : public IConsentPolicy {
public:
    explicit ConsentPolicy(core::RecordingController& controller);

    void apply(const core::RecordingSettings& settings, std::string notice, std::string tone,
               std::string shippedNotice) override;
    void accountsChanged(std::vector<core::AccountConfig> accounts) override;
    void refresh();
    // Every listed account's rule; of two accounts with one id the first counts.
    std::map<std::string, core::RecordingController::AccountRecording> perLine() const;

private:
    core::RecordingController& controller_;
    core::RecordingSettings settings_;
    std::string noticeSound_;
    std::string toneSound_;
    std::string shippedNotice_;
    core::RecordingController::ConsentPlan plan_;
    std::vector<core::AccountConfig> accounts_;
};

}  // namespace tovalin::plugins::recording
