// The settings document the local web API reads and replaces, and the storage view model.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <nlohmann/json.hpp>

#include "support/captured_log.h"
#include "tovalin/core/settings/settings_groups_appearance.h"
#include "tovalin/core/settings/settings_groups_application.h"
#include "tovalin/core/settings/settings_groups_integration.h"
#include "viewmodels/settings_document.h"
#include "viewmodels/shell_settings_groups.h"
#include "viewmodels/storage_view_model.h"

namespace tovalin::ui {
namespace {

using nlohmann::json;

core::StoredConfiguration configured() {
    core::StoredConfiguration configuration;
    core::AccountConfig line;
    line.id = "work";
    line.username = "alice";
    line.domain = "127.0.0.1";
    configuration.accounts = {line};
    configuration.settings.audio.microphone = core::AudioDevice{"pulse", "usb"};
    configuration.settings.calls.codecs = {{"PCMA/8000", true}};
    core::WebhookSettings webhooks;
    webhooks.enabled = true;
    webhooks.url = "https://hooks.example.test/in/secret-path?token=abc";
    webhooks.urlTemplate = "https://hooks.example.test/t/[event]?k=key";
    core::putGroup(configuration, "webhooks", core::asText(webhooks), "integration");
    core::putGroup(configuration, "recording", R"({"policy":"always"})", "recording");
    return configuration;
}

std::optional<core::StoredConfiguration> imported(std::string_view body, const core::StoredConfiguration& current,
                                                  std::string& error) {
    return settingsFromJson(body, current, error);
}

TEST(SettingsDocument, TheExportShowsNineGroupsInByteOrderAndAddressesOnlyByTheirOrigin) {
    core::StoredConfiguration configuration = configured();
    configuration.settings.audio.ringtone = core::RingtoneChoice{{}, "/home/a/ring.wav"};
    const std::string text = settingsToJson(configuration);
    EXPECT_EQ(text.rfind(R"({"api":{"disabled":[],"enabled":false,"port":8377},"appearance":{)", 0), 0u) << text;
    const json document = json::parse(text);
    std::vector<std::string> members;
    for (const auto& [key, value] : document.items()) {
        members.push_back(key);
    }
    EXPECT_EQ(members, (std::vector<std::string>{"api", "appearance", "audio", "calls", "diagnostics", "hotkeys",
                                                 "startup", "updates", "webhooks"}));
    EXPECT_EQ(document["webhooks"]["url"], "https://hooks.example.test");
    EXPECT_EQ(document["webhooks"]["urlTemplate"], "https://hooks.example.test");
    EXPECT_EQ(text.find("secret"), std::string::npos);
    EXPECT_EQ(document["audio"]["microphone"], "usb");
    EXPECT_EQ(document["audio"]["ringtone"], "/home/a/ring.wav");
    EXPECT_EQ(document["audio"]["volumes"].dump(), R"({"microphone":80,"notifications":50,"ring":50,"speakers":80})");
    EXPECT_EQ(document["hotkeys"], json::array());
    EXPECT_EQ(document["calls"]["codecs"].dump(), R"([{"enabled":true,"id":"PCMA/8000"}])");
    EXPECT_EQ(document["appearance"]["theme"], "default");
    EXPECT_FALSE(document["appearance"].contains("barScreen"));
    EXPECT_FALSE(document["startup"].contains("menuEntry"));
    EXPECT_EQ(text.find("recording"), std::string::npos);
    EXPECT_NE(settingsToJson(core::StoredConfiguration{}).find(R"("codecs":[])"), std::string::npos);
}

TEST(SettingsDocument, AnEmptyBodyWritesTheGroupsInTheirNormalFormAndChangesNoSetting) {
    const core::StoredConfiguration current = configured();
    std::string error = "untouched";
    const auto result = imported("{}", current, error);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(error, "untouched");
    EXPECT_EQ(result->owned.at("api").owner, "integration");
    EXPECT_EQ(core::apiFrom(result->owned.at("api").text), core::ApiSettings{});
    EXPECT_EQ(result->owned.at("diagnostics").owner, "diagnostics");
    EXPECT_EQ(result->owned.at("appearance").owner, "application");
    EXPECT_EQ(result->owned.at("recording"), current.owned.at("recording"));
    EXPECT_EQ(result->accounts, current.accounts);
    EXPECT_EQ(result->settings, current.settings);
    EXPECT_EQ(core::webhooksFrom(result->owned.at("webhooks").text), core::webhooksFrom(current.owned.at("webhooks").text));
}

TEST(SettingsDocument, WhatIsTakenBackAndWhatIsIgnored) {
    struct Row {
        std::string body;
        std::function<void(const core::StoredConfiguration&)> check;
    };
    const auto appearance = [](const core::StoredConfiguration& c) {
        return core::appearanceFrom(core::groupText(c, "appearance"));
    };
    const auto webhooks = [](const core::StoredConfiguration& c) {
        return core::webhooksFrom(core::groupText(c, "webhooks"));
    };
    const auto api = [](const core::StoredConfiguration& c) { return core::apiFrom(core::groupText(c, "api")); };
    const std::vector<Row> rows = {
        {R"({"appearance":{"endedCallSeconds":10,"theme":"dark"},"updates":{"automatic":false}})",
         [&](const auto& c) {
             EXPECT_EQ(appearance(c).endedCallSeconds, 10);
             EXPECT_EQ(appearance(c).theme, core::Theme::dark);
             EXPECT_FALSE(core::updatesFrom(core::groupText(c, "updates")).automatic);
         }},
        {R"({"appearance":{"endedCallSeconds":0,"unknownMember":"kept out"}})",
         [&](const auto& c) { EXPECT_EQ(appearance(c).endedCallSeconds, 0); }},
        {R"({"webhooks":{"onStarted":false}})",
         [&](const auto& c) { EXPECT_EQ(webhooks(c).silenced, std::vector<std::string>{"call-started"}); }},
        {R"({"webhooks":{"silenced":["call-ended","call-started"],"onEnded":true,"onStarted":false}})",
         [&](const auto& c) { EXPECT_EQ(webhooks(c).silenced, std::vector<std::string>{"call-started"}); }},
        {R"({"api":{"disabled":["metrics"],"metrics":true,"port":9000}})",
         [&](const auto& c) {
             EXPECT_TRUE(api(c).disabled.empty());
             EXPECT_EQ(api(c).port, 9000);
         }},
        {R"({"audio":{"microphone":"other"},"calls":{"codecs":[]},"hotkeys":[{"action":"mute","sequence":"M"}]})",
         [&](const auto& c) {
             EXPECT_EQ(c.settings, configured().settings);
             EXPECT_TRUE(core::hotkeysFrom(core::groupText(c, "hotkeys")).hotkeys.empty());
         }},
        // The origin the export showed keeps the address it stands for; another address replaces it.
        {R"({"webhooks":{"url":"https://hooks.example.test"}})",
         [&](const auto& c) {
             EXPECT_EQ(webhooks(c).url, "https://hooks.example.test/in/secret-path?token=abc");
         }},
        {R"({"webhooks":{"url":"https://other.example.test/x"}})",
         [&](const auto& c) { EXPECT_EQ(webhooks(c).url, "https://other.example.test/x"); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        std::string error;
        const auto result = imported(row.body, configured(), error);
        ASSERT_TRUE(result.has_value()) << error;
        row.check(*result);
    }
    // A switch applied twice lists its event once.
    std::string error;
    const auto once = imported(R"({"webhooks":{"onStarted":false}})", configured(), error);
    const auto twice = imported(R"({"webhooks":{"onStarted":false}})", *once, error);
    EXPECT_EQ(core::webhooksFrom(core::groupText(*twice, "webhooks")).silenced, std::vector<std::string>{"call-started"});
}

// However strictly members are read, the document the export gives is taken back whole.
TEST(SettingsDocument, TheExportReadsBackAsTheSettingsItShows) {
    core::StoredConfiguration current = configured();
    core::AppearanceSettings appearance;
    appearance.theme = core::Theme::dark;
    appearance.endedCallSeconds = 7;
    core::putGroup(current, "appearance", core::asText(appearance), ownerOfGroup("appearance"));
    std::string error;
    const auto result = imported(settingsToJson(current), current, error);
    ASSERT_TRUE(result.has_value()) << error;
    EXPECT_EQ(settingsToJson(*result), settingsToJson(current));
    EXPECT_EQ(core::webhooksFrom(core::groupText(*result, "webhooks")),
              core::webhooksFrom(core::groupText(current, "webhooks")));
}

TEST(SettingsDocument, ARefusedBodyChangesNothingAndSaysWhy) {
    const std::string notAnObject = "the body is not a JSON object";
    const std::string unknownName = "the URL template names something this phone does not know";
    const std::string badPort = "the API port must be a whole number from 1024 to 65535";
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string deepInside = R"({"appearance":{"x":)" + std::string(5000, '[') + std::string(5000, ']') + "}}";
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"", notAnObject},
        {"[]", notAnObject},
        {R"({"api":{}} trailing)", notAnObject},
        {R"({/*c*/"api":{}})", notAnObject},
        {deep, notAnObject},
        {deepInside, notAnObject},
        {R"({"webhooks":{"urlTemplate":"https://x.test/?a=[nobody]"}})", unknownName},
        {R"({"appearance":{"theme":"dark"},"api":{"port":70000}})", badPort},
        {R"({"appearance":{"theme":"dark"},"api":{"port":1e300}})", badPort},
        {R"({"api":{"port":80}})", badPort},
        {R"({"api":{"port":-1}})", badPort},
        {R"({"api":{"port":8080.5}})", badPort},
        {R"({"api":{"port":"8080"}})", badPort},
        {R"({"api":{"port":true}})", badPort},
        {R"({"api":{"port":18446744073709551615}})", badPort},
        // A member of the wrong type or out of its range is refused by its name, never clamped or passed
        // over.
        {R"({"appearance":{"endedCallSeconds":25,"theme":"dark"}})",
         "the member appearance.endedCallSeconds must be a whole number from 0 to 10"},
        {R"({"appearance":{"endedCallSeconds":-4}})",
         "the member appearance.endedCallSeconds must be a whole number from 0 to 10"},
        {R"({"appearance":{"endedCallSeconds":2.5}})",
         "the member appearance.endedCallSeconds must be a whole number from 0 to 10"},
        {R"({"appearance":{"endedCallSeconds":1e300}})",
         "the member appearance.endedCallSeconds must be a whole number from 0 to 10"},
        {R"({"appearance":{"theme":"sepia"}})", "the member appearance.theme names none of its choices"},
        {R"({"appearance":{"language":7}})", "the member appearance.language must be a string"},
        {R"({"appearance":["dark"],"updates":{"automatic":false}})",
         "the member appearance must be an object"},
        {R"({"updates":{"automatic":"no"}})", "the member updates.automatic must be true or false"},
        {R"({"startup":{"autostart":1}})", "the member startup.autostart must be true or false"},
        {R"({"diagnostics":{"level":7}})", "the member diagnostics.level names none of its choices"},
        {R"({"webhooks":{"silenced":[1,"call-ended"]}})",
         "the member webhooks.silenced must be a list of strings"},
        {R"({"webhooks":{"url":5}})", "the member webhooks.url must be a string"},
        {R"({"webhooks":{"method":"PATCH"}})", "the member webhooks.method names none of its choices"},
        {R"({"webhooks":{"onEnded":null}})", "the member webhooks.onEnded must be true or false"},
        {R"({"api":{"disabled":"calls"}})", "the member api.disabled must be a list of strings"},
        {R"({"api":{"metrics":"on"}})", "the member api.metrics must be true or false"},
        // The groups shown and never taken are checked all the same, and a group the document does
        // not have is no group at all.
        {R"({"audio":{"volumes":{"ring":"loud"}}})",
         "the member audio.volumes.ring must be a whole number from 0 to 100"},
        {R"({"audio":{"volumes":{"ring":150}}})",
         "the member audio.volumes.ring must be a whole number from 0 to 100"},
        {R"({"audio":{"volumes":{"microphone":50.5}}})",
         "the member audio.volumes.microphone must be a whole number from 0 to 100"},
        {R"({"audio":{"volumes":80}})", "the member audio.volumes must be an object"},
        {R"({"audio":{"ringtone":["classic"]}})", "the member audio.ringtone must be a string"},
        {R"({"audio":"loud"})", "the member audio must be an object"},
        {R"({"calls":{"redialIntervalSeconds":"15"}})",
         "the member calls.redialIntervalSeconds must be a whole number from 5 to 120"},
        {R"({"calls":{"redialIntervalSeconds":0}})",
         "the member calls.redialIntervalSeconds must be a whole number from 5 to 120"},
        {R"({"calls":{"redialGiveUpMinutes":121}})",
         "the member calls.redialGiveUpMinutes must be a whole number from 1 to 120"},
        {R"({"calls":{"callWaiting":"maybe"}})", "the member calls.callWaiting names none of its choices"},
        {R"({"calls":{"codecs":"opus"}})", "the member calls.codecs must be a list"},
        {R"({"calls":{"codecs":["opus"]}})", "the member calls.codecs[0] must be an object"},
        {R"({"calls":{"codecs":[{"id":"opus/48000/2","enabled":true},{"id":9}]}})",
         "the member calls.codecs[1].id must be a string"},
        {R"({"calls":{"codecs":[{"enabled":"yes"}]}})",
         "the member calls.codecs[0].enabled must be true or false"},
        {R"({"hotkeys":{}})", "the member hotkeys must be a list"},
        {R"({"hotkeys":[{"action":"explode"}]})", "the member hotkeys[0].action names none of its choices"},
        {R"({"hotkeys":[{"action":"mute","global":"yes"}]})",
         "the member hotkeys[0].global must be true or false"},
        {R"({"appearance":{"theme":"dark"},"sound":{"volume":200}})",
         "the member sound is none of the settings' groups"},
        {R"({"codecs":[]})", "the member codecs is none of the settings' groups"},
    };
    const core::StoredConfiguration current = configured();
    for (const auto& [body, reason] : rows) {
        SCOPED_TRACE(body.substr(0, 80));
        std::string error;
        EXPECT_FALSE(imported(body, current, error).has_value());
        EXPECT_EQ(error, reason);
    }
    // A stored template that already names an unknown placeholder refuses any webhooks group.
    core::StoredConfiguration broken = current;
    broken.owned["webhooks"].text = R"({"urlTemplate":"https://x.test/?a=[nobody]"})";
    std::string error;
    EXPECT_FALSE(imported(R"({"webhooks":{}})", broken, error).has_value());
    EXPECT_EQ(error, unknownName);
}

// Storage.

TEST(StorageViewModel, EveryStatusHasItsProblem) {
    using Problem = StorageViewModel::Problem;
    const std::vector<std::pair<core::StoreStatus, Problem>> rows = {
        {core::StoreStatus::ok, Problem::None},
        {core::StoreStatus::missing, Problem::None},
        {core::StoreStatus::malformed, Problem::Damaged},
        {core::StoreStatus::unsupportedSchema, Problem::Unreadable},
        {core::StoreStatus::unavailable, Problem::Unusable},
        {core::StoreStatus::unwritable, Problem::Unusable},
        {core::StoreStatus::busy, Problem::Unusable},
        {core::StoreStatus::failed, Problem::Unusable},
        {static_cast<core::StoreStatus>(42), Problem::Unusable},
    };
    for (const auto& [status, problem] : rows) {
        EXPECT_EQ(StorageViewModel::problemOf(status), problem) << static_cast<int>(status);
    }
}

TEST(StorageViewModel, MakingTheDatabaseAgainRunsOnceAndTellsHowItWent) {
    StorageViewModel storage;
    QSignalSpy problem(&storage, &StorageViewModel::problemChanged);
    QSignalSpy started(&storage, &StorageViewModel::startedAgain);
    storage.applyStatus(core::StoreStatus::unsupportedSchema);
    storage.applyStatus(core::StoreStatus::unsupportedSchema);
    EXPECT_EQ(problem.count(), 1);
    {
        core::testing::CapturedLog log;
        storage.startAgain();
        EXPECT_TRUE(log.messages("ui").empty());
    }
    std::vector<std::function<void(core::StoreStatus)>> asked;
    storage.setRecreator([&asked](std::function<void(core::StoreStatus)> done) { asked.push_back(std::move(done)); });
    core::testing::CapturedLog log;
    storage.startAgain();
    storage.startAgain();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(storage.working());
    EXPECT_EQ(log.messages("ui"), std::vector<std::string>{"the user asked for the database to be made again"});
    // While it is under way every status is told.
    storage.applyStatus(core::StoreStatus::malformed);
    EXPECT_EQ(problem.count(), 3);
    asked[0](core::StoreStatus::malformed);
    EXPECT_FALSE(storage.working());
    EXPECT_EQ(storage.problem(), StorageViewModel::Problem::Damaged);
    EXPECT_EQ(problem.count(), 4);
    EXPECT_EQ(started.count(), 0);

    storage.apply(StorageViewModel::Problem::None);
    storage.startAgain();
    ASSERT_EQ(asked.size(), 2u);
    asked[1](core::StoreStatus::ok);
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(storage.problem(), StorageViewModel::Problem::None);
    EXPECT_EQ(problem.count(), 7);
}

}  // namespace
}  // namespace tovalin::ui
