// The help page, the counters' texts and the JSON the local API writes and reads.
#include "tovalin/core/outward/api_help.h"
#include "tovalin/core/outward/api_views.h"

#include <gtest/gtest.h>

namespace tovalin::core {
namespace {

TEST(ApiHelpTest, RoutesAreGroupedByAreaEscapedAndLinkedOnlyForPlainGets) {
    const std::vector<ApiRoute> routes{
        {"GET", "/ui", ApiAccess::read, "webui", "pages <&\"'>"},
        {"GET", "/metrics", ApiAccess::read, "metrics", "counters"},
        {"GET", "/ui/recordings/{id}", ApiAccess::read, "webui", "one"},
    };
    const std::string page = apiHelpPage(routes, false);
    const std::string first =
        "<tr><td><code>GET</code></td><td><a href=\"/ui\"><code>/ui</code></a></td><td>pages &lt;&amp;&quot;'&gt;</td></tr>\n";
    const std::string second =
        "<tr><td><code>GET</code></td><td><code>/ui/recordings/{id}</code></td><td>one</td></tr>\n";
    EXPECT_NE(page.find(first + second), std::string::npos) << page;
    EXPECT_LT(page.find(second), page.find("/metrics"));
    EXPECT_TRUE(page.starts_with("<!doctype html>\n<html lang=\"en\">\n"));
    EXPECT_TRUE(page.ends_with("</table>\n<p>Identifiers are the ones the phone gives out: a call's id from "
                               "<code>/calls</code>, an account's from <code>/accounts</code>.</p>\n</body>\n</html>\n"));
    EXPECT_NE(page.find("Without the authorization token"), std::string::npos);
    EXPECT_NE(apiHelpPage({}, true).find("<p>You are authorised: everything below is available.</p>\n"),
              std::string::npos);
}

TEST(ApiHelpTest, ReadingsComeOutAsJsonAndAsPrometheusText) {
    const std::vector<MetricReading> readings{{"calls_total", "Calls.", MetricKind::counter, 3.0},
                                              {"load", "Load.", MetricKind::gauge, 2.5}};
    EXPECT_EQ(metricsJson(readings),
              R"([{"help":"Calls.","name":"calls_total","type":"counter","value":3.0},)"
              R"({"help":"Load.","name":"load","type":"gauge","value":2.5}])");
    EXPECT_EQ(prometheusText(readings),
              "# HELP calls_total Calls.\n# TYPE calls_total counter\ncalls_total 3\n"
              "# HELP load Load.\n# TYPE load gauge\nload 2.500000\n");
    EXPECT_EQ(metricsJson({}), "[]");
    EXPECT_EQ(prometheusText({}), "");
    const std::string huge = prometheusText({{"huge", "", MetricKind::gauge, 1e300}});
    EXPECT_TRUE(huge.ends_with(".000000\n"));
    EXPECT_GT(huge.size(), 330u);
    EXPECT_TRUE(wantsPlainText("text/plain; version=0.0.4"));
    EXPECT_TRUE(wantsPlainText("application/json, text/plain"));
    EXPECT_FALSE(wantsPlainText("TEXT/PLAIN"));
    EXPECT_FALSE(wantsPlainText(""));
}

TEST(ApiViewsTest, WrittenObjectsListMembersInByteOrderAndReplaceBrokenText) {
    CallRecord record;
    record.id = "r1";
    record.name = "Bad \xff name";
    record.startedAt = WallTime(std::chrono::microseconds(1700000000123456));
    EXPECT_EQ(toJson(std::vector<CallRecord>{record}),
              R"([{"account":"","account_id":"","answered":false,"answered_by":"no","callstart_ts":1700000000123,)"
              R"("dialed":"","direction":"out","duration_s":0,"id":"r1","name":"Bad )"
              "\xEF\xBF\xBD"
              R"( name","number":"","outcome":"missed","reason":"none","seance_id":"","uri":""}])");
    record.startedAt = WallTime();
    EXPECT_NE(toJson(std::vector<CallRecord>{record}).find(R"("callstart_ts":null)"), std::string::npos);

    TaxonomyEntry entry;
    entry.code = "c";
    EXPECT_EQ(toJson(std::vector<TaxonomyEntry>{entry}),
              R"([{"code":"c","description":"","kind":"category","retired":false,"title":""}])");
    entry.severity = Severity::high;
    entry.retiredAt = WallTime(std::chrono::microseconds(5));
    EXPECT_NE(toJson(std::vector<TaxonomyEntry>{entry}).find(R"("retired":true,"severity":"high")"), std::string::npos);

    ApiCallView view;
    view.call.uuid = "u-1";
    view.call.remoteUri = "sip:200@example.test";
    view.call.state = CallState::active;
    EXPECT_EQ(toJson(std::vector<ApiCallView>{view}, WallTime(std::chrono::microseconds(9000))),
              R"([{"account_id":"","callstart_ts":null,"callstate_ts":null,"dialed":"","direction":"out",)"
              R"("event_ts":9,"id":"u-1","muted":false,"name":"","number":"200","seance_id":"","state":"active",)"
              R"("uri":"sip:200@example.test"}])");
    EXPECT_EQ(toJson(std::vector<Contact>{}), "[]");
}

TEST(ApiViewsTest, ContactBodiesOfTheWrongShapeAreRefusedNotThrown) {
    struct Row {
        std::string body;
        std::string why;
    };
    for (const Row& row : std::vector<Row>{{"", "the body is not a JSON object"},
                                          {"[]", "the body is not a JSON object"},
                                          {"{nope", "the body is not a JSON object"},
                                          {R"({"name":"Ann"})", "missing-number"},
                                          {R"({"number":"100"})", "missing-name"},
                                          {R"({"name":5,"number":"100"})", "the member name must be a string"},
                                          {R"({"name":"Ann","number":["100"]})", "the member number must be a string"}}) {
        std::string why;
        EXPECT_EQ(contactFromJson(row.body, why), std::nullopt) << row.body;
        EXPECT_EQ(why, row.why) << row.body;
    }
    std::string why;
    const auto contact = contactFromJson(R"({"name":"Ann","number":"100","account":"a@b"})", why);
    ASSERT_TRUE(contact);
    EXPECT_EQ(contact->accountAddress, "a@b");
    EXPECT_EQ(stringFromJson(R"({"digits":"12#","n":1})", "digits"), "12#");
    EXPECT_EQ(stringFromJson(R"({"n":1})", "n"), "");
    EXPECT_EQ(stringFromJson("[]", "n"), "");
}

TEST(ApiViewsTest, AccountNumbersAreRangeCheckedBeforeNarrowing) {
    AccountConfig current;
    current.id = "a1";
    current.username = "100";
    current.domain = "example.test";
    current.autoAnswerAfterSeconds = 5;
    struct Row {
        std::string body;
        std::string why;  // empty: accepted
    };
    for (const Row& row : std::vector<Row>{
             {R"({"port":65537})", "invalid-port"},
             {R"({"port":-1})", "invalid-port"},
             {R"({"port":0})", "invalid-port"},
             {R"({"port":1e300})", "invalid-port"},
             {R"({"port":"5060"})", "the member port must be a number"},
             {R"({"enabled":"yes"})", "the member enabled must be true or false"},
             {R"({"username":7})", "the member username must be a string"},
             {R"({"expiry_s":4294967596})", "invalid-expiry"},
             {R"({"expiry_s":29})", "invalid-expiry"},
             {R"({"auto_answer_after_s":21})", "invalid-auto-answer-delay"},
             {R"({"auto_answer_after_s":-1})", "invalid-auto-answer-delay"},
             {R"({"auto_answer_after_s":4294967297})", "invalid-auto-answer-delay"},
             // Of the wrong type or out of range: refused by name, never
             // narrowed, clamped or passed over.
             {R"({"port":1.5})", "the member port must be a whole number"},
             {R"({"port":true})", "the member port must be a number"},
             {R"({"port":null})", "the member port must be a number"},
             {R"({"expiry_s":"300"})", "the member expiry_s must be a whole number"},
             {R"({"auto_answer_after_s":20.5})", "the member auto_answer_after_s must be a whole number"},
             {R"({"transport":"TLS"})", "the member transport must be udp, tcp or tls"},
             {R"({"transport":2})", "the member transport must be udp, tcp or tls"},
             {R"({"media_encryption":"REQUIRED"})",
              "the member media_encryption must be off, offered or required"},
             {R"({"dtmf":"inband"})", "the member dtmf must be info or rfc2833"},
             {R"({"auto_answer":1})", "the member auto_answer must be true or false"},
             {R"({"verify_certificate":"no"})", "the member verify_certificate must be true or false"},
             {"{}", ""}}) {
        std::string why;
        const auto account = accountFromJson(row.body, current, why);
        EXPECT_EQ(account.has_value(), row.why.empty()) << row.body;
        EXPECT_EQ(why, row.why) << row.body;
    }
    std::string why;
    const auto changed = accountFromJson(
        R"({"port":5070.0,"expiry_s":86400,"auto_answer_after_s":20,"transport":"tls","media_encryption":"required","dtmf":"info","id":"x"})",
        current, why);
    ASSERT_TRUE(changed) << why;
    EXPECT_EQ(changed->port, 5070);
    EXPECT_EQ(changed->expirySeconds, 86400);
    EXPECT_EQ(changed->autoAnswerAfterSeconds, 20);
    EXPECT_EQ(changed->transport, SipTransport::tls);
    EXPECT_EQ(changed->mediaEncryption, MediaEncryption::required);
    EXPECT_EQ(changed->dtmfTransport, DtmfTransport::sipInfo);
    EXPECT_EQ(changed->id, "a1");
    EXPECT_EQ(toJson(std::vector<ApiAccountView>{{*changed, "registered"}}).substr(0, 60),
              R"([{"address":"100@example.test","auth_user":"","auto_answer":)");
}

}  // namespace
}  // namespace tovalin::core
