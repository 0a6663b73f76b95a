// Webhook fields, requests and address rules; the notifier's events over a call's life.
#include "tovalin/core/outward/webhook_fields.h"
#include "tovalin/core/outward/webhook_notifier.h"

#include <gtest/gtest.h>

#include "support/manual_scheduler.h"

namespace tovalin::core {
namespace {

CallInfo ringingCall(std::string id = "c1") {
    CallInfo call;
    call.id = std::move(id);
    call.direction = CallDirection::incoming;
    call.remoteUri = "sip:+100@example.test";
    call.remoteName = "Ann Lee";
    call.state = CallState::ringingIn;
    call.startedAt = 1700000000000000;
    return call;
}

WebhookSettings hookSettings(HttpMethod method = HttpMethod::post) {
    WebhookSettings settings;
    settings.enabled = true;
    settings.url = "https://crm.example.test/hook";
    settings.method = method;
    return settings;
}

WebhookFields someFields() {
    WebhookContext context;
    context.name = "Jo Ann";
    context.at = WallTime(std::chrono::microseconds(1700000001000000));
    return webhookFields(ringingCall(), "call-started", context);
}

TEST(WebhookFieldsTest, FieldsAreTheSeventeenNamesInOrder) {
    const WebhookFields fields = someFields();
    ASSERT_EQ(fields.size(), 17u);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i].first, webhookPlaceholders()[i]);
    }
    EXPECT_EQ(webhookQuery(fields),
              "event=call-started&id=c1&direction=in&state=ringing-in&number=%2B100&name=Jo%20Ann&uri=sip%3A%2B100%40"
              "example.test&dialed=&account=&account_id=&event_ts=1700000001000&duration_s=0&reason=none&answered_by="
              "no&seance_id=&callstart_ts=1700000000000&callstate_ts=");
    EXPECT_EQ(webhookJson(fields),
              R"({"account":"","account_id":"","answered_by":"no","callstart_ts":"1700000000000","callstate_ts":"",)"
              R"("dialed":"","direction":"in","duration_s":"0","event":"call-started","event_ts":"1700000001000",)"
              R"("id":"c1","name":"Jo Ann","number":"+100","reason":"none","seance_id":"","state":"ringing-in",)"
              R"("uri":"sip:+100@example.test"})");
    CallInfo broken = ringingCall();
    broken.remoteName = "\xc3(";
    EXPECT_NE(webhookJson(webhookFields(broken, "call-started", {})).find("\"name\":\"\xEF\xBF\xBD(\""),
              std::string::npos);
}

TEST(WebhookFieldsTest, TemplatesFillKnownNamesAndLeaveTheRest) {
    const WebhookFields fields = someFields();
    EXPECT_EQ(fillTemplate("https://x.test/h?n=[number]&who=[name]&[Number]&[nope]&[]&[a[b]&[id", fields),
              "https://x.test/h?n=%2B100&who=Jo%20Ann&[Number]&[nope]&[]&[a[b]&[id");
    EXPECT_EQ(unknownPlaceholders("[number][at][x][number][]"), (std::vector<std::string>{"at", "x", ""}));
    EXPECT_EQ(renamedPlaceholders("[accountId]/[at]/[duration]/at"), "[account_id]/[event_ts]/[duration_s]/at");
}

TEST(WebhookFieldsTest, RequestsFollowTheSettings) {
    const WebhookFields fields = someFields();
    auto post = webhookFor(hookSettings(), fields, "call-started", "Bearer s");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->url, "https://crm.example.test/hook");
    EXPECT_EQ(post->headers, (HttpHeaders{{"Authorization", "Bearer s"}}));
    EXPECT_EQ(post->body, webhookJson(fields));

    WebhookSettings get = hookSettings(HttpMethod::get);
    get.url = "https://crm.example.test/hook?key=1";
    EXPECT_EQ(webhookFor(get, fields, "call-started", "")->url,
              "https://crm.example.test/hook?key=1&" + webhookQuery(fields));
    EXPECT_TRUE(webhookFor(get, fields, "call-started", "")->headers.empty());
    get.urlTemplate = "https://crm.example.test/in/[number]";
    EXPECT_EQ(webhookFor(get, fields, "call-started", "")->url, "https://crm.example.test/in/%2B100");

    get.silenced = {"call-state-changed"};
    EXPECT_FALSE(webhookFor(get, fields, "call-state-changed", ""));
    EXPECT_TRUE(webhookFor(get, fields, "call-ended", ""));
    get.url.clear();
    EXPECT_FALSE(webhookFor(get, fields, "call-started", ""));
}

TEST(WebhookFieldsTest, ATemplateCanNeverLetACallerChooseTheHost) {
    for (const char* chosen : {"https://[name].example.test/hook", "[uri]", "https://x.test@[name]/hook",
                               "[event]://x.test/", "https://x.test:[number]/"}) {
        EXPECT_TRUE(placeholderBeforePath(chosen)) << chosen;
        WebhookSettings get = hookSettings(HttpMethod::get);
        get.urlTemplate = chosen;
        EXPECT_FALSE(webhookFor(get, someFields(), "call-started", "")) << chosen;
    }
    for (const char* fine : {"https://x.test/[name]", "http://[::1]:9000/h?n=[number]", "https://x.test?n=[name]"}) {
        EXPECT_FALSE(placeholderBeforePath(fine)) << fine;
    }
}

// Without "://" the authority is only there once the fields are in: an empty display name and the
// user part "attacker.example" would carry the event and its secret to https://attacker.example.
TEST(WebhookFieldsTest, ATemplateWhoseAuthorityIsMadeByTheFieldsIsNeverFilled) {
    CallInfo call = ringingCall();
    call.remoteName.clear();
    call.remoteUri = "sip:attacker.example@pbx.example.test";
    const WebhookFields fields = webhookFields(call, "call-started", {});
    for (const char* chosen : {"https:/[name]/[number]/calls", "https:[name]//[number]/calls",
                               "[name]https://[number]/calls", "https://[name]@crm.example.test/calls",
                               "https://crm.example.test[name]/calls"}) {
        SCOPED_TRACE(chosen);
        EXPECT_TRUE(placeholderBeforePath(chosen));
        WebhookSettings get = hookSettings(HttpMethod::get);
        get.urlTemplate = chosen;
        EXPECT_FALSE(webhookFor(get, fields, "call-started", "Bearer s"));
    }
    WebhookSettings get = hookSettings(HttpMethod::get);
    get.urlTemplate = "https://crm.example.test/[name]/[number]/calls";
    EXPECT_EQ(webhookFor(get, fields, "call-started", "Bearer s")->url,
              "https://crm.example.test//attacker.example/calls");
}

TEST(WebhookFieldsTest, AddressesGoOverHttpsOrToThisMachineButNeverToTheLocalApi) {
    struct Row {
        std::string url;
        std::string refusal;
    };
    const std::string plain = "a webhook goes over https; plain http only to this machine";
    const std::string api = "a webhook is never sent to the local API";
    const std::string notUrl = "not a URL this phone can send to";
    for (const Row& row : std::vector<Row>{{"https://crm.example.test/hook", ""},
                                          {"HTTPS://crm.example.test:8443/hook", ""},
                                          {"http://127.0.0.1:9000/hook", ""},
                                          {"http://[::1]:9000/hook", ""},
                                          {"http://LocalHost:9000/hook", ""},
                                          {"http://crm.example.test/hook", plain},
                                          {"http://127.0.0.1.example.test/hook", plain},
                                          {"http://127.0.0.1@crm.example.test/hook", plain},
                                          {"http://127.0.0.1:8377/calls", api},
                                          {"https://localhost:8377/", api},
                                          {"http://localhost:99999/", notUrl},
                                          {"http://127.0.0.1:0/hook", notUrl},
                                          {"http://127.0.0.1:" + std::to_string(9000 + 65536) + "/hook", notUrl},
                                          {"http://127.0.0.1:9000?event=call-started", ""},
                                          {"http://127.0.0.1:9000#hook", ""},
                                          {"ftp://crm.example.test/", notUrl},
                                          {"crm.example.test/hook", notUrl}}) {
        EXPECT_EQ(webhookAddressRefusal(row.url, 8377), row.refusal) << row.url;
    }
    EXPECT_EQ(webhookOrigin("https://user:pw@crm.example.test:8443/hook?token=abc&number=100"),
              "https://crm.example.test");
}

class NotifierFixture : public ::testing::Test {
protected:
    NotifierFixture() {
        notifier_.setSettings(hookSettings(HttpMethod::get));
    }

    // The event and duration of each request the sink took.
    std::vector<std::string> events() const {
        std::vector<std::string> seen;
        for (const WebhookRequest& request : sent_) {
            seen.push_back(queryValue(request.url.substr(request.url.find('?') + 1), "event") + "/" +
                           queryValue(request.url.substr(request.url.find('?') + 1), "duration_s"));
        }
        return seen;
    }

    std::string field(std::size_t index, std::string_view name) const {
        const std::string& url = sent_.at(index).url;
        return queryValue(url.substr(url.find('?') + 1), name);
    }

    testing::ManualScheduler scheduler_;
    WallTime wallNow_{std::chrono::microseconds(1700000000000000)};
    std::vector<WebhookRequest> sent_;
    WebhookNotifier notifier_{scheduler_, [this](WebhookRequest request) { sent_.push_back(std::move(request)); },
                              [this] { return wallNow_; }};
};

TEST_F(NotifierFixture, ACallsLifeRaisesStartChangesAndOneEnd) {
    CallInfo call = ringingCall();
    notifier_.observe(call);
    call.state = CallState::active;
    call.answeredAt = scheduler_.now();
    notifier_.observe(call);
    call.muted = true;
    notifier_.observe(call);
    call.held = true;
    notifier_.observe(call);
    scheduler_.advanceMs(61900);
    call.state = CallState::ended;
    notifier_.observe(call);
    notifier_.observe(call);
    EXPECT_EQ(events(), (std::vector<std::string>{"call-started/0", "call-state-changed/0", "call-state-changed/0",
                                                  "call-ended/61"}));
    EXPECT_EQ(field(2, "state"), "hold");

    CallInfo unseen = ringingCall("c2");
    unseen.state = CallState::ended;
    notifier_.observe(unseen);
    EXPECT_EQ(events().back(), "call-ended/0");
    EXPECT_EQ(events().size(), 5u);
    notifier_.observe(ringingCall(""));
    EXPECT_EQ(events().size(), 5u);
}

TEST_F(NotifierFixture, TheOldestSightingIsForgottenPastTwoHundredFiftySix) {
    for (int i = 0; i < 257; ++i) {
        wallNow_ += std::chrono::seconds(1);
        notifier_.observe(ringingCall("call-" + std::to_string(i)));
    }
    EXPECT_EQ(sent_.size(), 257u);
    notifier_.observe(ringingCall("call-1"));
    EXPECT_EQ(sent_.size(), 257u) << "still remembered";
    notifier_.observe(ringingCall("call-0"));
    EXPECT_EQ(sent_.size(), 258u) << "pushed out, so new again";
}

// With the clock set back, the call just seen is the "oldest": it must stay, or its next snapshot
// would look new and start it a second time.
TEST_F(NotifierFixture, TheCallJustSeenStaysRememberedWhenTheClockWentBack) {
    for (int i = 0; i < 256; ++i) {
        notifier_.observe(ringingCall("call-" + std::to_string(i)));
    }
    wallNow_ -= std::chrono::hours(1);
    CallInfo late = ringingCall("late");
    notifier_.observe(late);
    notifier_.observe(late);
    late.state = CallState::ended;
    notifier_.observe(late);
    notifier_.observe(late);
    const std::vector<std::string> seen = events();
    ASSERT_EQ(seen.size(), 258u);
    EXPECT_EQ(seen[256], "call-started/0");
    EXPECT_EQ(seen[257], "call-ended/0");
    EXPECT_EQ(field(256, "id"), "late");
}

TEST_F(NotifierFixture, LookupsFillTheAccountAndTheNameFallsBackToTheDisplayName) {
    notifier_.setAddressLookup([](const std::string&) { return CallHistorian::AccountIdentity{"acc-uuid", "100@pbx"}; });
    std::string known;
    notifier_.setNameLookup([&](const std::string&, bool) { return known; });
    notifier_.setSecretLookup([] { return std::string("s3"); });
    notifier_.observe(ringingCall("a"));
    known = "From Book";
    notifier_.observe(ringingCall("b"));
    EXPECT_EQ(field(0, "name"), "Ann Lee");
    EXPECT_EQ(field(1, "name"), "From Book");
    EXPECT_EQ(field(0, "account_id"), "acc-uuid");
    EXPECT_EQ(field(0, "account"), "100@pbx");
    EXPECT_EQ(sent_[0].headers, (HttpHeaders{{"Authorization", "s3"}}));
}

TEST_F(NotifierFixture, TheTestEventGoesOutEvenWhenStartsAreSilencedButNotWhenSwitchedOff) {
    WebhookSettings settings = hookSettings(HttpMethod::get);
    settings.silenced = {"call-started"};
    notifier_.setSettings(settings);
    notifier_.observe(ringingCall());
    EXPECT_TRUE(sent_.empty());
    notifier_.sendTestEvent();
    ASSERT_EQ(sent_.size(), 1u);
    for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
             {"event", "call-started"}, {"id", "test-event"}, {"name", "Test"}, {"number", "0000"},
             {"direction", "in"}, {"state", "ringing-in"}, {"reason", "none"}, {"answered_by", "no"}}) {
        EXPECT_EQ(field(0, name), value) << name;
    }
    settings.enabled = false;
    notifier_.setSettings(settings);
    notifier_.sendTestEvent();
    notifier_.observe(ringingCall("other"));
    EXPECT_EQ(sent_.size(), 1u);
}

}  // namespace
}  // namespace tovalin::core
