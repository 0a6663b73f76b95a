// The consent policy over a real recording controller: the plan it hands over and each line's rule.
#include "tovalin/plugins/recording/consent_policy.h"

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace tovalin::plugins::recording {
namespace {

using core::ConsentPosture;
using core::RecordingPolicy;

// Taps that are never opened: the policy only sets rules, it records nothing.
class UnopenedTaps final : public core::IRecordingTaps {
public:
    core::RecordingFeed* openRecording(const std::string&) override { return nullptr; }
    void recordCalls(const std::string&, const std::vector<std::string>&, bool) override {}
    void closeRecording(const std::string&) override {}
};

core::AccountConfig lineNamed(std::string id, std::string consent = "") {
    core::AccountConfig account;
    account.id = std::move(id);
    account.consent = std::move(consent);
    return account;
}

class ConsentPolicyTest : public ::testing::Test {
protected:
    core::testing::TemporaryFolder folder_{"tovalin-consent"};
    UnopenedTaps taps_;
    core::RecordingController controller_{taps_, {}, folder_.path(), nullptr, nullptr};
    ConsentPolicy policy_{controller_};
};

TEST_F(ConsentPolicyTest, EachLineGetsItsRuleAndItsOwnPostureOverTheSharedPlan) {
    core::RecordingSettings settings;
    settings.policy = RecordingPolicy::theseAccounts;
    settings.accounts = {"a"};
    settings.consent = ConsentPosture::tone;
    settings.toneIntervalSeconds = 30;
    settings.keepNotices = true;
    settings.keepStems = false;
    policy_.accountsChanged({lineNamed("a"), lineNamed("b", "silent"), lineNamed("a", "confirm")});
    policy_.apply(settings, "notice.mp3", "tone.mp3", "shipped.mp3");

    const auto lines = policy_.perLine();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines.at("a").policy, RecordingPolicy::always);
    EXPECT_EQ(lines.at("a").consent.posture, ConsentPosture::tone) << "the first of two lines with one id counts";
    EXPECT_EQ(lines.at("b").policy, RecordingPolicy::never);
    EXPECT_EQ(lines.at("b").consent.posture, ConsentPosture::silent);
    for (const auto& [id, rule] : lines) {
        EXPECT_EQ(rule.consent.notice, "notice.mp3") << id;
        EXPECT_EQ(rule.consent.fallbackNotice, "shipped.mp3") << id;
        EXPECT_EQ(rule.consent.tone, "tone.mp3") << id;
        EXPECT_EQ(rule.consent.toneInterval, std::chrono::seconds(30)) << id;
        EXPECT_TRUE(rule.consent.keepNotices) << id;
    }
    EXPECT_EQ(controller_.policyFor("a"), lines.at("a"));
    EXPECT_FALSE(controller_.keepStems);

    for (const RecordingPolicy chosen : {RecordingPolicy::never, RecordingPolicy::ask, RecordingPolicy::always}) {
        settings.policy = chosen;
        policy_.apply(settings, "", "", "");
        EXPECT_EQ(controller_.policyFor("a").policy, chosen);
        EXPECT_EQ(controller_.policyFor("b").policy, chosen);
    }
    policy_.accountsChanged({lineNamed("b")});
    EXPECT_EQ(controller_.policyFor("a").policy, RecordingPolicy::never) << "a line no longer listed is not recorded";
    EXPECT_EQ(policy_.perLine().count("a"), 0U);
}

}  // namespace
}  // namespace tovalin::plugins::recording
