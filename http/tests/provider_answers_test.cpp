// The small readers every provider relies on, and the guards that keep a provider key off plain
// http and out of kept and logged texts.
#include "llm/provider_answers.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "llm/chat_exchange.h"

namespace tovalin::http {
namespace {


TEST(ProviderAnswers, ParameterTextsKeepTheirJsonType) {
    EXPECT_EQ(jsonValueOf("12"), nlohmann::json(12));
    EXPECT_TRUE(jsonValueOf("12").is_number_integer());
    EXPECT_EQ(jsonValueOf("-0.5"), nlohmann::json(-0.5));
    EXPECT_EQ(jsonValueOf("0.7"), nlohmann::json(0.7));
    EXPECT_EQ(jsonValueOf("true"), nlohmann::json(true));
    EXPECT_TRUE(jsonValueOf("null").is_null());
    EXPECT_EQ(jsonValueOf(R"({"b":1,"a":[2]})"), nlohmann::json::parse(R"({"a":[2],"b":1})"));
    EXPECT_EQ(jsonValueOf("[1,"), nlohmann::json("[1,"));
    EXPECT_EQ(jsonValueOf("gpt"), nlohmann::json("gpt"));
    EXPECT_EQ(jsonValueOf(""), nlohmann::json(""));
    // Comments are not JSON here.
    EXPECT_EQ(jsonValueOf("1 // one"), nlohmann::json("1 // one"));
}

TEST(ProviderAnswers, MembersAreReadWithTheirFallback) {
    const nlohmann::json object = nlohmann::json::parse(R"({"text":"hi","null":null,"number":3.9,"negative":-3.9,"flag":true,
        "list":[1],"digits":"12","whole":7,"huge":1e300,"big":4294967296})");
    EXPECT_EQ(streaming::readOr<std::string>(object, "text", "x"), "hi");
    for (const char* name : {"null", "number", "list", "missing"}) {
        EXPECT_EQ(streaming::readOr<std::string>(object, name, "fallback"), "fallback") << name;
    }
    EXPECT_EQ(streaming::readOr<std::string>(nlohmann::json::array({"text"}), "text", "fallback"), "fallback");
    EXPECT_EQ(streaming::readOr<std::string>(nlohmann::json("text"), "text", "fallback"), "fallback");

    EXPECT_EQ(streaming::readOr<int>(object, "whole", -1), 7);
    EXPECT_EQ(streaming::readOr<int>(object, "number", -1), 3);
    EXPECT_EQ(streaming::readOr<int>(object, "negative", -1), -3);
    EXPECT_EQ(streaming::readOr<int>(object, "flag", -1), 1);
    for (const char* name : {"digits", "text", "list", "null", "missing", "huge", "big"}) {
        EXPECT_EQ(streaming::readOr<int>(object, name, -1), -1) << name;
    }
    EXPECT_EQ(streaming::readOr<int>(nlohmann::json(5), "whole", -1), -1);

    EXPECT_DOUBLE_EQ(streaming::readOr<double>(object, "number", 0.0), 3.9);
    EXPECT_EQ(streaming::readOr<bool>(object, "flag", false), true);
    EXPECT_EQ(streaming::readOr<bool>(object, "text", false), false);
}

TEST(ProviderAnswers, AddressesJoinWithOneSlash) {
    EXPECT_EQ(join("https://api.example.test/v1///", "messages"), "https://api.example.test/v1/messages");
    EXPECT_EQ(join("https://api.example.test/v1", "chat/completions"), "https://api.example.test/v1/chat/completions");
    EXPECT_EQ(join("", "models"), "/models");
}

TEST(ProviderAnswers, KnobNumbersReadLikeDecimalIntegers) {
    struct Row {
        std::string text;
        std::int32_t expected;
    };
    const std::vector<Row> rows{
        {"8192", 8192},       {"  \t42", 42},       {"+7", 7},       {"-3", -3},         {"12abc", 12},
        {"", -1},             {"abc", -1},          {"-", -1},       {" + 5", -1},       {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},   {"2147483648", -1}, {"99999999999999999999", -1},
        {"0", 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(numberIn(row.text, -1), row.expected) << "'" << row.text << "'";
    }
}

TEST(ProviderKeyGuard, AKeyTravelsOnlyOverHttpsOrToThisComputer) {
    struct Row {
        std::string address;
        std::string key;
        bool exposed;
    };
    const std::vector<Row> rows{
        {"https://api.example.test/v1", "sk-secret", false},
        {"http://api.example.test/v1", "sk-secret", true},
        {"http://192.0.2.10:8080/v1", "sk-secret", true},
        {"http://api.example.test/v1", "", false},  // a local-network model server without a key
        {"http://127.0.0.1:11434/v1", "sk-secret", false},
        {"http://127.8.9.10/v1", "sk-secret", false},
        {"http://LocalHost:8080/v1", "sk-secret", false},
        {"http://[::1]:8080/v1", "sk-secret", false},
        {"http://[::2]:8080/v1", "sk-secret", true},
        {"http://localhost.example.test/v1", "sk-secret", true},
        {"http://128.0.0.1/v1", "sk-secret", true},
    };
    for (const Row& row : rows) {
        core::LlmEndpoint endpoint;
        endpoint.address = row.address;
        endpoint.key = row.key;
        const std::string exposure = keyExposureIn(endpoint);
        EXPECT_EQ(!exposure.empty(), row.exposed) << row.address << ": " << exposure;
        EXPECT_EQ(exposure.find(row.key.empty() ? "\x01" : row.key), std::string::npos);
    }
}

TEST(ProviderKeyGuard, KeptTextsHideTheKeyAndLoggedComplaintsAreCleanAndShort) {
    EXPECT_EQ(withoutKey("key sk-123 and again sk-123.", "sk-123"), "key \xE2\x80\xA6 and again \xE2\x80\xA6.");
    EXPECT_EQ(withoutKey("nothing here", ""), "nothing here");
    EXPECT_EQ(withoutKey("aaaa", "aa"), "\xE2\x80\xA6\xE2\x80\xA6");

    EXPECT_EQ(loggableComplaint("bad\r\nline\x1b[31m red\x7f\xC2\x85 end\tx"), "badline[31m red endx");
    // Cut at 240 bytes, never inside a character: 239 letters then a two-byte letter leaves 239.
    const std::string longOne = std::string(239, 'a') + "\xD0\xB4" + "tail";
    EXPECT_EQ(loggableComplaint(longOne), std::string(239, 'a'));
    EXPECT_EQ(loggableComplaint(std::string(300, 'b')).size(), 240u);
    EXPECT_EQ(loggableComplaint("\xD0\xB4\xD0\xB0"), "\xD0\xB4\xD0\xB0");
    // Taking out one C1 control, or a C0 one, joins no other.
    EXPECT_EQ(loggableComplaint("a\xC2\xC2\x9B\x9B" "2J"), "a2J");
    EXPECT_EQ(loggableComplaint("a\xC2\n\x9B" "2J"), "a2J");

    // A key whose pieces a service parted with control characters is not brought back together in
    // the log by the cleaning: the shape a fuzzed model's refusal took.
    EXPECT_EQ(loggableWithoutKey(std::string("rate limited for sk\0-fuzz-7f3a and sk-f\x1buzz-7f3a.", 49),
                                 "sk-fuzz-7f3a"),
              "rate limited for \xE2\x80\xA6 and \xE2\x80\xA6.");
    EXPECT_EQ(loggableWithoutKey("sk-fuzz-7f3a\n", "sk-fuzz-7f3a"), "\xE2\x80\xA6");
}

}  // namespace
}  // namespace tovalin::http
