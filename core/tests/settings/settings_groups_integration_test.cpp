#include "tovalin/core/settings/settings_groups_integration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovalin::core {
namespace {

const std::vector<std::string> kUnusableIntegrationTexts = {
    "", "null", "8377", "-2.5", "true", "\"POST\"", "not json", "{", "[1,", "/*c*/{}", "{}}",
};

TEST(IntegrationGroups, UnusableTextsReadAsTheDefaults) {
    for (const auto& text : kUnusableIntegrationTexts) {
        EXPECT_EQ(buttonsFrom(text), ButtonSettings{}) << text;
        EXPECT_EQ(webhooksFrom(text), WebhookSettings{}) << text;
        EXPECT_EQ(apiFrom(text), ApiSettings{}) << text;
    }
    EXPECT_EQ(buttonsFrom(R"({"id":"button-1","number":"201"})"), ButtonSettings{});
    EXPECT_EQ(webhooksFrom(R"([{"enabled":true}])"), WebhookSettings{});
    EXPECT_EQ(apiFrom(R"([{"enabled":true}])"), ApiSettings{});
}

TEST(IntegrationGroups, DefaultsAreWrittenCompactlyWithKeysInByteOrder) {
    EXPECT_EQ(asText(ButtonSettings{}), "[]");
    EXPECT_EQ(asText(WebhookSettings{}),
              R"({"enabled":false,"headerName":"Authorization","method":"POST","silenced":[],)"
              R"("url":"","urlTemplate":""})");
    EXPECT_EQ(asText(ApiSettings{}), R"({"disabled":[],"enabled":false,"openReads":false,"port":8377})");
    ButtonSettings one;
    one.buttons.push_back({"button-1", "Reception", "200", "account-2", false});
    EXPECT_EQ(asText(one), R"([{"account":"account-2","id":"button-1","number":"200","title":"Reception",)"
                           R"("watched":false}])");
}

TEST(IntegrationGroups, RecordsRoundTripThroughTheirTexts) {
    ButtonSettings buttons;
    buttons.buttons = {
        {"button-1", "Reception", "200", "account-2", false},
        {"button-2", "", "*97", "", true},
        {"button-1", "Duplicate \"id\"", "201", "account-1", true},  // kept as they come
    };
    EXPECT_EQ(buttonsFrom(asText(buttons)), buttons) << asText(buttons);

    WebhookSettings webhooks;
    webhooks.enabled = true;
    webhooks.url = "https://hooks.example.org/call?x=1&y=\xc3\xa9";
    webhooks.method = HttpMethod::get;
    webhooks.silenced = {"call-state-changed", "call-started"};
    webhooks.urlTemplate = "https://example.org/?id=[account_id]&d=[duration_s]";
    webhooks.headerName = "X-Token";
    EXPECT_EQ(webhooksFrom(asText(webhooks)), webhooks) << asText(webhooks);
    webhooks.silenced.clear();  // an empty list must not fall back to the older flags
    webhooks.headerName.clear();
    EXPECT_EQ(webhooksFrom(asText(webhooks)), webhooks) << asText(webhooks);

    for (const ApiSettings& api :
         {ApiSettings{}, ApiSettings{true, 1024, {}}, ApiSettings{true, 65535, {"metrics", "contacts"}, true}}) {
        EXPECT_EQ(apiFrom(asText(api)), api) << asText(api);
    }
}

TEST(ButtonsText, DropsButtonsWithoutIdOrNumberAndNonObjects) {
    struct Row {
        std::string text;
        std::vector<PhoneButton> expected;
    };
    const std::vector<Row> rows = {
        {R"([{"id":"button-1","number":""},"button-2",)"
         R"({"id":"button-3","title":"Desk","number":"203","account":"account-1"}])",
         {{"button-3", "Desk", "203", "account-1", true}}},
        {R"([{"number":"201"},{"id":"button-2"},{"id":"","number":"202"}])", {}},
        {R"([null,5,[],{"id":"button-4","number":"204","watched":false}])",
         {{"button-4", "", "204", "", false}}},
        {R"([{"id":4,"number":"204"}])", {}},
        {R"([{"id":"button-5","number":205}])", {}},
        {R"([{"id":"button-6","number":"206","title":null,"account":7,"watched":"no"}])",
         {{"button-6", "", "206", "", true}}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(buttonsFrom(row.text).buttons, row.expected) << row.text;
    }
}

TEST(WebhooksText, SilencedListWinsOverTheOlderFlags) {
    struct Row {
        std::string text;
        std::vector<std::string> silenced;
    };
    const std::vector<Row> rows = {
        {R"({"silenced":["call-ended"],"onStarted":false,"onEnded":true,"onStateChanged":false})",
         {"call-ended"}},
        {R"({"onEnded":false,"onStarted":true})", {"call-ended"}},
        {R"({"onStateChanged":false,"onStarted":false,"onEnded":false})",
         {"call-started", "call-ended", "call-state-changed"}},
        {R"({"silenced":[],"onStarted":false})", {}},
        {R"({"silenced":"call-ended","onStarted":false})", {"call-started"}},
        {R"({"silenced":null})", {}},
        {R"({"silenced":["call-ended",3,null,"call-started"]})", {"call-ended", "call-started"}},
        {R"({"onStarted":"false","onEnded":0})", {}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(webhooksFrom(row.text).silenced, row.silenced) << row.text;
    }
}

TEST(WebhooksText, ReadsMethodHeaderNameAndTemplate) {
    struct Row {
        std::string text;
        HttpMethod method;
        std::string headerName;
        std::string urlTemplate;
    };
    const std::vector<Row> rows = {
        {R"({"method":"get"})", HttpMethod::get, "Authorization", ""},
        {R"({"method":"GET"})", HttpMethod::get, "Authorization", ""},
        {R"({"method":"Get"})", HttpMethod::post, "Authorization", ""},
        {R"({"method":"PUT"})", HttpMethod::post, "Authorization", ""},
        {R"({"method":0})", HttpMethod::post, "Authorization", ""},
        {R"({"headerName":""})", HttpMethod::post, "", ""},
        {R"({"headerName":"X-Secret"})", HttpMethod::post, "X-Secret", ""},
        {R"({"headerName":null})", HttpMethod::post, "Authorization", ""},
        {R"({"urlTemplate":"https://x.org/?d=[duration]&a=[accountId]&k=duration"})", HttpMethod::post,
         "Authorization", "https://x.org/?d=[duration_s]&a=[account_id]&k=duration"},
        {R"({"urlTemplate":["[duration]"]})", HttpMethod::post, "Authorization", ""},
    };
    for (const auto& row : rows) {
        const WebhookSettings read = webhooksFrom(row.text);
        EXPECT_EQ(read.method, row.method) << row.text;
        EXPECT_EQ(read.headerName, row.headerName) << row.text;
        EXPECT_EQ(read.urlTemplate, row.urlTemplate) << row.text;
    }
}

TEST(WebhooksText, ReadsEnabledAndUrlOnlyFromTheirKinds) {
    EXPECT_TRUE(webhooksFrom(R"({"enabled":true})").enabled);
    EXPECT_FALSE(webhooksFrom(R"({"enabled":1})").enabled);
    EXPECT_EQ(webhooksFrom(R"({"url":"https://a.example"})").url, "https://a.example");
    EXPECT_EQ(webhooksFrom(R"({"url":42})").url, "");
}

TEST(ApiText, DisabledListWinsOverTheOlderFlags) {
    struct Row {
        std::string text;
        std::vector<std::string> disabled;
    };
    const std::vector<Row> rows = {
        {R"({"disabled":["metrics"],"history":false})", {"metrics"}},
        {R"({"history":false,"metrics":false})", {"history", "metrics"}},
        {R"({"metrics":false,"settings":false,"accounts":false,"calls":false,"history":false,)"
         R"("contacts":false})",
         {"contacts", "history", "calls", "accounts", "settings", "metrics"}},
        {R"({"disabled":{"metrics":true},"calls":false})", {"calls"}},
        {R"({"disabled":[1,"calls",false]})", {"calls"}},
        {R"({"history":"false"})", {}},
        {"{}", {}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(apiFrom(row.text).disabled, row.disabled) << row.text;
    }
}

TEST(ApiText, PortOutsideItsRangeKeepsTheDefault) {
    struct Row {
        std::string text;
        std::uint16_t port;
    };
    const std::vector<Row> rows = {
        {R"({})", 8377},
        {R"({"port":8080})", 8080},
        {R"({"port":0})", 8377},
        {R"({"port":80})", 8377},
        {R"({"port":1023})", 8377},
        {R"({"port":1024})", 1024},
        {R"({"port":65535})", 65535},
        {R"({"port":70000})", 8377},
        {R"({"port":4464.5})", 4464},
        {R"({"port":-1e300})", 8377},
        {R"({"port":18446744073709551616})", 8377},
        {R"({"port":65536})", 8377},
        {R"({"port":-1})", 8377},
        {R"({"port":8080.9})", 8080},
        {R"({"port":"8080"})", 8377},
        {R"({"port":1e30})", 8377},
        {R"({"port":null})", 8377},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(apiFrom(row.text).port, row.port) << row.text;
    }
    EXPECT_TRUE(apiFrom(R"({"enabled":true})").enabled);
    EXPECT_FALSE(apiFrom(R"({"enabled":"true"})").enabled);
}

}  // namespace
}  // namespace tovalin::core
