#include "tovalin/core/processing/exchange_log.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <string>

namespace tovalin::core {
namespace {

using SteadyTime = std::chrono::steady_clock::time_point;

// The one log of the process, driven by a clock the test moves.
class ExchangeLog : public ::testing::Test {
protected:
    void SetUp() override {
        exchange::forgetAll();
        exchange::setClock([this] { return now_; });
    }
    void TearDown() override {
        exchange::forgetAll();
        exchange::setClock({});
    }
    SteadyTime now_{std::chrono::hours(1000)};
};

TEST_F(ExchangeLog, KeepsNothingForAnEmptyArtifactId) {
    exchange::keep("", 1, 1, "{}", "{}");
    EXPECT_FALSE(exchange::kept(""));
    EXPECT_EQ(exchange::readBack(""), "");
    EXPECT_FALSE(exchange::kept("a"));
    EXPECT_EQ(exchange::readBack("a"), "");
}

TEST_F(ExchangeLog, ShowsJsonBodiesAsValuesAndOtherTextAsStrings) {
    exchange::keep("art-1", 1, 2, R"({"model": "m", "messages": [{"role": "user"}], "a": 1})", "not json {");
    exchange::keep("art-1", 2, 2, "", "[1, 2]");
    ASSERT_TRUE(exchange::kept("art-1"));
    const std::string text = exchange::readBack("art-1");
    const auto document = nlohmann::ordered_json::parse(text);
    ASSERT_EQ(document.size(), 3U);
    auto member = document.begin();
    EXPECT_EQ(member.key(), "artifact");
    EXPECT_EQ(member.value(), "art-1");
    EXPECT_EQ((++member).key(), "steps");
    EXPECT_EQ((++member).key(), "at");
    EXPECT_EQ(member.value().get<std::string>().size(), std::string("2024-01-01T00:00:00Z").size());

    const auto& steps = document.at("steps");
    ASSERT_EQ(steps.size(), 2U);
    EXPECT_EQ(steps[0].dump(),
              R"({"part":1,"of":2,"request":{"a":1,"messages":[{"role":"user"}],"model":"m"},)"
              R"("response":"not json {"})");
    EXPECT_EQ(steps[1].dump(), R"({"part":2,"of":2,"request":null,"response":[1,2]})");
    // Indented by two blanks.
    EXPECT_TRUE(text.starts_with("{\n  \"artifact\": \"art-1\",\n  \"steps\": [\n    {\n      \"part\": 1,"));
}

TEST_F(ExchangeLog, ReadsBackTextThatIsNotUtf8WithTheBadBytesReplaced) {
    exchange::keep("art-1", 1, 1, "abc \xff\xfe def", "{\"x\": \"\xc3\"}");
    const std::string text = exchange::readBack("art-1");
    const auto document = nlohmann::json::parse(text, nullptr, false);
    ASSERT_FALSE(document.is_discarded()) << text;
    EXPECT_EQ(document["steps"][0]["request"], "abc \xEF\xBF\xBD\xEF\xBF\xBD def");
    EXPECT_TRUE(document["steps"][0]["response"].is_string());
}

TEST_F(ExchangeLog, ForgetsAnEntryAnHourAfterItsLastStep) {
    exchange::keep("art-1", 1, 2, "q", "a");
    now_ += std::chrono::minutes(30);
    exchange::keep("art-1", 2, 2, "q", "a");
    now_ += std::chrono::hours(1);
    EXPECT_TRUE(exchange::kept("art-1"));
    now_ += std::chrono::nanoseconds(1);
    EXPECT_FALSE(exchange::kept("art-1"));
    EXPECT_EQ(exchange::readBack("art-1"), "");
}

TEST_F(ExchangeLog, DropsTheEntryTouchedLongestAgoOnceTheLogHoldsTooMuch) {
    const std::string tenMiB(10U * 1024U * 1024U, 'x');
    exchange::keep("b-first", 1, 1, tenMiB, "");
    now_ += std::chrono::seconds(1);
    exchange::keep("a-second", 1, 1, tenMiB, "");
    EXPECT_FALSE(exchange::kept("b-first"));
    EXPECT_TRUE(exchange::kept("a-second"));

    // Of two touched at one moment the first id goes.
    exchange::forgetAll();
    exchange::keep("m", 1, 1, tenMiB, "");
    exchange::keep("n", 1, 1, tenMiB, "");
    exchange::sweep();
    EXPECT_FALSE(exchange::kept("m"));
    EXPECT_TRUE(exchange::kept("n"));
}

TEST_F(ExchangeLog, ALaterStepKeepsTheMembersInOrderWithTheLaterTime) {
    exchange::keep("art-1", 1, 1, "q", "a");
    exchange::keep("other", 1, 1, "q", "a");
    exchange::keep("art-1", 2, 2, "q2", "a2");
    const auto document = nlohmann::ordered_json::parse(exchange::readBack("art-1"));
    std::vector<std::string> keys;
    for (auto member = document.begin(); member != document.end(); ++member) {
        keys.push_back(member.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"artifact", "steps", "at"}));
    EXPECT_EQ(document["steps"].size(), 2U);
    exchange::forgetAll();
    EXPECT_FALSE(exchange::kept("art-1"));
    EXPECT_FALSE(exchange::kept("other"));
}

}  // namespace
}  // namespace tovalin::core
