#include "tovalin/core/settings/setting_changes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovalin::core {
namespace {

// Notes every operation in the order the controller makes them.
class RecordingSink final : public ISettingsSink {
public:
    void applyAudio(const AudioSettings& audio) override { events.push_back("audio " + audio.microphone.name); }
    void applyRingtone(const RingtoneChoice& ringtone) override { events.push_back("ringtone " + ringtone.bundled); }
    void applyVolumes(const Volumes& volumes) override {
        events.push_back("volumes " + std::to_string(volumes.ring));
    }
    void applyCallSettings(const CallSettings& calls) override {
        events.push_back("calls " + std::to_string(calls.codecs.size()));
    }
    void applyAccount(const AccountConfig& account) override {
        events.push_back("account " + account.id + " " + account.username);
    }
    void removeAccount(const AccountConfig& account) override {
        events.push_back("remove " + account.id + " " + account.username);
    }
    void applyOwned(const std::string& group, const std::string& text) override {
        events.push_back("owned " + group + "=" + text);
    }

    std::vector<std::string> events;
};

AccountConfig account(const std::string& id, const std::string& username) {
    AccountConfig made;
    made.id = id;
    made.username = username;
    made.domain = "pbx.example.org";
    return made;
}

CallInfo call(const std::string& id, const std::string& accountId, CallState state = CallState::active) {
    CallInfo made;
    made.id = id;
    made.accountId = accountId;
    made.state = state;
    return made;
}

StoredConfiguration starting() {
    StoredConfiguration configuration;
    configuration.accounts = {account("account-1", "alice"), account("account-2", "bob"),
                              account("account-3", "carol")};
    configuration.nextAccountNumber = 4;
    configuration.settings.calls.codecs = {{"opus/48000/2", true}, {"PCMU/8000", true}};
    configuration.settings.calls.historyDays = 30;
    configuration.owned["appearance"] = {"application", R"({"theme":"dark"})"};
    return configuration;
}

SettingChange change(SettingArea area, ApplySchedule schedule, std::string subject = {},
                     std::vector<std::string> calls = {}) {
    return {area, schedule, std::move(subject), std::move(calls)};
}

class Controller : public ::testing::Test {
protected:
    Controller()
        : controller(
              sink, starting(),
              [this](const StoredConfiguration& saved) {
                  events.push_back("saved");
                  lastSaved = saved;
              },
              [this] {
                  events.push_back("changed");
                  ++changedCount;
              }) {}

    RecordingSink sink;
    std::vector<std::string> events;
    StoredConfiguration lastSaved;
    int changedCount = 0;
    SettingsController controller;
};

TEST(SettingChanges, EqualOrUncomparedDifferencesGiveNothing) {
    StoredConfiguration after = starting();
    EXPECT_TRUE(settingChanges(starting(), after, {}).empty());
    after.settings.calls.historyDays = 365;
    after.nextAccountNumber = 99;
    after.schemaVersion = 1;
    EXPECT_TRUE(settingChanges(starting(), after, {}).empty());
}

TEST(SettingChanges, AreasComeInTheirFixedOrder) {
    StoredConfiguration after = starting();
    after.accounts.push_back(account("account-4", "dave"));
    after.owned.erase("appearance");
    after.settings.calls.dialAccount = "account-2";
    after.settings.calls.callWaiting = CallWaiting::busy;
    after.settings.calls.redialGiveUpMinutes = 60;
    after.settings.calls.codecs[1].enabled = false;
    after.settings.audio.volumes.notifications = 10;
    after.settings.audio.ringtone = {"bell", {}};
    after.settings.audio.ringer = {"pulse", "Desk"};
    after.settings.audio.speakers.driver = "alsa";
    after.settings.audio.microphone.name = "USB";
    const std::vector<SettingChange> expected{
        change(SettingArea::microphone, ApplySchedule::now),
        change(SettingArea::speakers, ApplySchedule::now),
        change(SettingArea::ringer, ApplySchedule::now),
        change(SettingArea::ringtone, ApplySchedule::now),
        change(SettingArea::volumes, ApplySchedule::now),
        change(SettingArea::codecs, ApplySchedule::now),
        change(SettingArea::redial, ApplySchedule::now),
        change(SettingArea::callWaiting, ApplySchedule::now),
        change(SettingArea::dialAccount, ApplySchedule::now),
        change(SettingArea::owned, ApplySchedule::now, "appearance"),
        change(SettingArea::account, ApplySchedule::now, "account-4"),
    };
    EXPECT_EQ(settingChanges(starting(), after, {}), expected);
}

TEST(SettingChanges, AccountOrderOnlyWhenTheSameAccountsStandOtherwise) {
    StoredConfiguration swapped = starting();
    std::swap(swapped.accounts[0], swapped.accounts[2]);
    EXPECT_EQ(settingChanges(starting(), swapped, {}),
              std::vector<SettingChange>{change(SettingArea::accountOrder, ApplySchedule::now)});

    StoredConfiguration fewer = swapped;
    fewer.accounts.pop_back();
    const auto changes = settingChanges(starting(), fewer, {});
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], change(SettingArea::account, ApplySchedule::now, "account-1"));
}

TEST(SettingChanges, RemovalWaitsOnlyForCallsThatAreUpOnThatAccount) {
    StoredConfiguration after = starting();
    remove(after, "account-2");
    const std::vector<CallInfo> calls{call("call-9", "account-2"), call("call-10", "account-2", CallState::ringingIn),
                                      call("call-3", "account-2", CallState::ended),
                                      call("call-4", "account-2", CallState::idle), call("call-5", "account-1")};
    EXPECT_EQ(settingChanges(starting(), after, calls),
              std::vector<SettingChange>{change(SettingArea::account, ApplySchedule::whenCallsEnd, "account-2",
                                                {"call-10", "call-9"})});

    const std::vector<CallInfo> elsewhere{call("call-5", "account-1")};
    EXPECT_EQ(settingChanges(starting(), after, elsewhere),
              std::vector<SettingChange>{change(SettingArea::account, ApplySchedule::now, "account-2")});
}

TEST(SettingChanges, TextsOfAreasAndSchedules) {
    EXPECT_EQ(toString(SettingArea::dialAccount), "dial-account");
    EXPECT_EQ(toString(SettingArea::accountOrder), "account-order");
    EXPECT_EQ(toString(SettingArea::callWaiting), "call-waiting");
    EXPECT_EQ(toString(SettingArea::owned), "owned");
    EXPECT_EQ(toString(static_cast<SettingArea>(12)), "unknown");
    EXPECT_EQ(toString(ApplySchedule::nextCall), "next-call");
    EXPECT_EQ(toString(ApplySchedule::whenCallsEnd), "when-calls-end");
    EXPECT_EQ(toString(ApplySchedule::nextStart), "next-start");
    EXPECT_EQ(toString(static_cast<ApplySchedule>(4)), "unknown");
}

TEST_F(Controller, StartsWithNothingToldAndNothingPending) {
    EXPECT_TRUE(sink.events.empty());
    EXPECT_TRUE(controller.pending().empty());
    EXPECT_EQ(controller.wanted(), controller.inForce());
}

TEST_F(Controller, DeviceAndVolumeAreToldOnceEachInOrder) {
    StoredConfiguration wanted = starting();
    wanted.settings.audio.microphone = {"pulse", "USB"};
    wanted.settings.audio.speakers = {"pulse", "Desk"};
    wanted.settings.audio.volumes.ring = 70;
    const auto changes = controller.request(wanted, {});
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0], change(SettingArea::microphone, ApplySchedule::now));
    EXPECT_EQ(changes[2], change(SettingArea::volumes, ApplySchedule::now));
    EXPECT_EQ(sink.events, (std::vector<std::string>{"audio USB", "volumes 70"}));
    EXPECT_EQ(events, std::vector<std::string>{"saved"});
    EXPECT_EQ(controller.inForce().settings.audio, wanted.settings.audio);
}

TEST_F(Controller, CodecOrderChangedDuringACallIsAppliedForTheNextCall) {
    StoredConfiguration wanted = starting();
    std::swap(wanted.settings.calls.codecs[0], wanted.settings.calls.codecs[1]);
    const std::vector<CallInfo> calls{call("call-1", "account-1")};
    EXPECT_EQ(controller.request(wanted, calls),
              std::vector<SettingChange>{change(SettingArea::codecs, ApplySchedule::nextCall)});
    EXPECT_EQ(sink.events, std::vector<std::string>{"calls 2"});
    EXPECT_TRUE(controller.pending().empty());
    EXPECT_EQ(controller.inForce().settings.calls.codecs, wanted.settings.calls.codecs);
}

TEST_F(Controller, SwappedAccountsTellTheSinkNothing) {
    StoredConfiguration wanted = starting();
    std::swap(wanted.accounts[0], wanted.accounts[1]);
    EXPECT_EQ(controller.request(wanted, {}),
              std::vector<SettingChange>{change(SettingArea::accountOrder, ApplySchedule::now)});
    EXPECT_TRUE(sink.events.empty());
    ASSERT_EQ(controller.inForce().accounts.size(), 3u);
    EXPECT_EQ(controller.inForce().accounts[0].id, "account-2");
    EXPECT_EQ(controller.inForce().accounts[1].id, "account-1");
}

TEST_F(Controller, RemovalWaitsUntilTheLastCallOnTheAccountHasEnded) {
    StoredConfiguration wanted = starting();
    remove(wanted, "account-2");
    std::vector<CallInfo> calls{call("call-2", "account-2"), call("call-1", "account-2"),
                                call("call-3", "account-1")};
    const auto changes = controller.request(wanted, calls);
    const SettingChange waiting = change(SettingArea::account, ApplySchedule::whenCallsEnd, "account-2",
                                         {"call-1", "call-2"});
    EXPECT_EQ(changes, std::vector<SettingChange>{waiting});
    EXPECT_TRUE(sink.events.empty());
    EXPECT_EQ(controller.pending(), std::vector<SettingChange>{waiting});
    EXPECT_EQ(events, (std::vector<std::string>{"changed", "saved"}));
    EXPECT_NE(find(controller.inForce(), "account-2"), nullptr);

    calls[0].state = CallState::ended;
    controller.callsChanged(calls);
    EXPECT_EQ(controller.pending(), std::vector<SettingChange>{change(SettingArea::account,
                                                                      ApplySchedule::whenCallsEnd, "account-2",
                                                                      {"call-1"})});
    EXPECT_EQ(changedCount, 2);
    EXPECT_TRUE(sink.events.empty());

    // Nothing new for this account: no report.
    calls[2].state = CallState::ended;
    controller.callsChanged(calls);
    EXPECT_EQ(changedCount, 2);

    calls.erase(calls.begin() + 1);
    controller.callsChanged(calls);
    EXPECT_EQ(sink.events, std::vector<std::string>{"remove account-2 bob"});
    EXPECT_TRUE(controller.pending().empty());
    EXPECT_EQ(changedCount, 3);
    EXPECT_EQ(find(controller.inForce(), "account-2"), nullptr);
}

TEST_F(Controller, EditOfAnAccountWithCallsUpIsAppliedAtOnce) {
    StoredConfiguration wanted = starting();
    wanted.accounts[0].username = "alicia";
    const std::vector<CallInfo> calls{call("call-1", "account-1")};
    EXPECT_EQ(controller.request(wanted, calls),
              std::vector<SettingChange>{change(SettingArea::account, ApplySchedule::now, "account-1")});
    EXPECT_EQ(sink.events, std::vector<std::string>{"account account-1 alicia"});
    EXPECT_TRUE(controller.pending().empty());
}

TEST_F(Controller, GroupRemovedAndAccountAddedAreToldGroupFirst) {
    StoredConfiguration wanted = starting();
    wanted.owned.erase("appearance");
    wanted.owned["hotkeys"] = {"application", R"({"answer":"F5"})"};
    wanted.accounts.push_back(account("account-4", "dave"));
    wanted.nextAccountNumber = 5;
    controller.request(wanted, {});
    EXPECT_EQ(sink.events, (std::vector<std::string>{"owned appearance=", R"(owned hotkeys={"answer":"F5"})",
                                                    "account account-4 dave"}));
    EXPECT_EQ(controller.inForce().nextAccountNumber, 5);
    EXPECT_EQ(controller.inForce().owned, wanted.owned);
}

TEST_F(Controller, RequestEqualToTheWantedConfigurationDoesNothing) {
    EXPECT_TRUE(controller.request(starting(), {}).empty());
    EXPECT_TRUE(sink.events.empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(Controller, ChangeNoAreaComparesIsSavedButNotApplied) {
    StoredConfiguration wanted = starting();
    wanted.settings.calls.historyDays = 90;
    EXPECT_TRUE(controller.request(wanted, {}).empty());
    EXPECT_TRUE(sink.events.empty());
    EXPECT_EQ(events, std::vector<std::string>{"saved"});
    EXPECT_EQ(lastSaved.settings.calls.historyDays, 90);
    EXPECT_EQ(controller.wanted().settings.calls.historyDays, 90);
}

TEST_F(Controller, WithdrawWithNothingPendingDoesNothing) {
    controller.withdrawPending();
    EXPECT_TRUE(events.empty());
}

TEST_F(Controller, WithdrawBringsBackOnlyTheWaitingAccount) {
    StoredConfiguration wanted = starting();
    remove(wanted, "account-2");
    wanted.accounts.push_back(account("account-4", "dave"));
    wanted.nextAccountNumber = 5;
    wanted.settings.calls.historyDays = 7;
    const std::vector<CallInfo> calls{call("call-1", "account-2")};
    controller.request(wanted, calls);
    ASSERT_EQ(controller.pending().size(), 1u);
    events.clear();

    controller.withdrawPending();
    EXPECT_EQ(events, (std::vector<std::string>{"saved", "changed"}));
    EXPECT_TRUE(controller.pending().empty());
    const StoredConfiguration& now = controller.wanted();
    ASSERT_EQ(now.accounts.size(), 4u);
    EXPECT_EQ(now.accounts[1], account("account-2", "bob")) << "back where it stood";
    EXPECT_EQ(now.accounts[3].id, "account-4");
    EXPECT_EQ(now.settings.calls.historyDays, 7);
    EXPECT_EQ(now.nextAccountNumber, 5);
    EXPECT_EQ(lastSaved, now);
    EXPECT_TRUE(settingChanges(controller.inForce(), now, calls).empty());

    // The calls ending later removes nothing.
    sink.events.clear();
    controller.callsChanged({});
    EXPECT_TRUE(sink.events.empty());
}

TEST_F(Controller, AskingAgainForWhatIsInForceTakesTheWaitingChangeBack) {
    StoredConfiguration wanted = starting();
    remove(wanted, "account-3");
    const std::vector<CallInfo> calls{call("call-1", "account-3")};
    controller.request(wanted, calls);
    ASSERT_EQ(controller.pending().size(), 1u);
    events.clear();

    EXPECT_TRUE(controller.request(starting(), calls).empty());
    EXPECT_TRUE(controller.pending().empty());
    EXPECT_EQ(events, (std::vector<std::string>{"changed", "saved"}));
    EXPECT_TRUE(sink.events.empty());
}

}  // namespace
}  // namespace tovalin::core
