#include "tovalin/plugins/recording/consent_policy.h"

namespace tovalin::plugins::recording {

using core::RecordingPolicy;

ConsentPolicy::ConsentPolicy(core::RecordingController& controller) : controller_(controller) {}

void ConsentPolicy::apply(const core::RecordingSettings& settings, std::string notice, std::string tone,
                          std::string shippedNotice) {
    settings_ = settings;
    noticeSound_ = std::move(notice);
    toneSound_ = std::move(tone);
    shippedNotice_ = std::move(shippedNotice);
    plan_ = core::RecordingController::ConsentPlan{};
    plan_.posture = settings_.consent;
    plan_.notice = noticeSound_;
    plan_.fallbackNotice = shippedNotice_;
    plan_.tone = toneSound_;
    plan_.toneInterval = std::chrono::seconds(settings_.toneIntervalSeconds);
    plan_.keepNotices = settings_.keepNotices;
    controller_.setConsent(plan_);
    controller_.keepStems = settings_.keepStems;
    controller_.setAccountPolicies(perLine());
}

void ConsentPolicy::accountsChanged(std::vector<core::AccountConfig> accounts) {
    accounts_ = std::move(accounts);
    refresh();
}

void ConsentPolicy::refresh() {
    controller_.setAccountPolicies(perLine());
}

std::map<std::string, core::RecordingController::AccountRecording> ConsentPolicy::perLine() const {
    std::map<std::string, core::RecordingController::AccountRecording> lines;
    for (const core::AccountConfig& account : accounts_) {
        core::RecordingController::AccountRecording rule;
        switch (core::recordingPolicyFor(settings_, account.id)) {
            case RecordingPolicy::ask:
                rule.policy = RecordingPolicy::ask;
                break;
            case RecordingPolicy::always:
                rule.policy = RecordingPolicy::always;
                break;
            default:
                rule.policy = RecordingPolicy::never;
                break;
        }
        rule.consent = plan_;
        rule.consent.posture = core::consentFor(settings_, account);
        lines.try_emplace(account.id, std::move(rule));
    }
    return lines;
}

}  // namespace tovalin::plugins::recording
