// The messages protocol against a scripted service on 127.0.0.1: how turns, the system text, the
// limit, thinking and the prefilled opening go out, how typed content blocks and stop reasons come
// back, and the connection test.
#include "tovalin/http/anthropic_chat_provider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted_service.h"
#include "tovalin/http/httplib_http_client.h"

namespace tovalin::http {
namespace {

using core::LlmAnswer;
using core::LlmEndpoint;
using core::LlmMessage;
using core::LlmOptions;
using core::LlmRole;
using core::LlmStatus;
using testing::ScriptedService;
using Json = nlohmann::ordered_json;
using Pairs = std::vector<std::pair<std::string, std::string>>;

class AnthropicProviderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(service_.start()); }

    LlmEndpoint endpoint(const std::string& model, Pairs params = {}, const std::string& key = "sk-ant-test") const {
        LlmEndpoint result;
        result.address = service_.address() + "/";
        result.model = model;
        result.params = std::move(params);
        result.key = key;
        result.timeoutSeconds = 10;
        return result;
    }

    // The body of the last request as it arrived.
    Json lastBody() const {
        const auto arrived = service_.arrived();
        return arrived.empty() ? Json() : arrived.back().json();
    }

    ScriptedService service_;
    HttplibHttpClient client_;
    AnthropicChatProvider provider_{client_};
};

TEST_F(AnthropicProviderTest, SendsTurnsApartFromTheSystemTextAndReadsTheTextBlocks) {
    const std::string reply = R"({"id":"msg_1","model":"claude-served","content":[
        {"type":"thinking","thinking":"Let me see."},{"type":"text","text":"Part one, "},
        {"type":"tool_use","id":"t"},{"type":"text","text":"part two."}],
        "stop_reason":"end_turn","usage":{"input_tokens":31,"output_tokens":9}})";
    service_.reply(200, reply);
    const std::vector<LlmMessage> messages{{LlmRole::system, ""},         {LlmRole::system, "Be brief."},
                                           {LlmRole::user, "Hello"},      {LlmRole::system, "Use English."},
                                           {LlmRole::assistant, "Hi"},    {LlmRole::user, "Sum up \xD0\xB4"}};
    const LlmEndpoint asked = endpoint("claude-haiku-4-5", {{"top_k", "40"},
                                                            {"temperature", "0.3"},
                                                            {"metadata", R"({"user_id":"u1"})"},
                                                            {"dialect_json", "words"},
                                                            {"context_tokens", "1000"}});
    const LlmAnswer answer = provider_.ask(asked, messages, {300, false, ""}, {});

    EXPECT_EQ(answer.status, LlmStatus::ok) << answer.error;
    EXPECT_EQ(answer.text, "Part one, part two.");
    EXPECT_EQ(answer.model, "claude-served");
    EXPECT_EQ(answer.usage, (core::LlmUsage{31, 9}));
    EXPECT_TRUE(answer.learned.empty());
    EXPECT_EQ(answer.response, reply);

    const auto arrived = service_.arrived();
    ASSERT_EQ(arrived.size(), 1u);
    const auto& request = arrived[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/v1/messages");
    EXPECT_EQ(request.header("anthropic-version"), "2023-06-01");
    EXPECT_EQ(request.header("x-api-key"), "sk-ant-test");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_FALSE(request.hasHeader("Authorization"));
    EXPECT_EQ(answer.request, request.body);
    // Compact, UTF-8 as it is, members in the order they were added.
    EXPECT_EQ(request.body.find(": "), std::string::npos);
    EXPECT_NE(request.body.find("Sum up \xD0\xB4"), std::string::npos);
    EXPECT_EQ(request.members(), (std::vector<std::string>{"model", "messages", "temperature", "max_tokens", "system",
                                                           "top_k", "metadata"}));
    const Json body = request.json();
    EXPECT_EQ(body["model"], "claude-haiku-4-5");
    EXPECT_EQ(body["messages"], Json::parse(R"([{"role":"user","content":"Hello"},{"role":"assistant","content":"Hi"},
        {"role":"user","content":"Sum up \u0434"}])"));
    EXPECT_EQ(body["system"], "Be brief.\n\nUse English.");
    EXPECT_EQ(body["temperature"], 0.3);
    EXPECT_EQ(body["max_tokens"], 300);
    EXPECT_EQ(body["top_k"], 40);
    EXPECT_EQ(body["metadata"], Json::parse(R"({"user_id":"u1"})"));
}

TEST_F(AnthropicProviderTest, TheLimitAndTheThinkingMembersFollowOptionsKnobsAndDialect) {
    struct Row {
        std::string model;
        Pairs params;
        std::int32_t answerTokens;
        Json limit;  // null when no limit member is sent
        std::string thinkingMember;  // the one sent, or empty
        bool temperature;
    };
    const std::vector<Row> rows{
        {"claude-haiku-4-5", {}, 0, 8192, "", true},
        {"claude-haiku-4-5", {{"max_output", "0"}}, 0, 1, "", true},
        {"claude-haiku-4-5", {{"max_output", "50"}}, 300, 300, "", true},
        {"claude-haiku-4-5", {{"max_output", "2000"}}, -4, 2000, "", true},
        {"claude-haiku-4-5", {{"max_tokens", "77"}}, 300, 77, "", true},  // a sent parameter replaces it in place
        {"claude-haiku-4-5", {{"dialect_answer_limit", ""}}, 300, nullptr, "", true},
        {"claude-haiku-4-5", {{"temperature", ""}}, 0, 8192, "", false},
        {"claude-opus-5", {}, 0, 8192, "thinking", false},
        {"claude-fable-5", {}, 0, 8192, "output_config", false},
        {"claude-fable-5", {{"dialect_thinking", "as-the-model-likes"}, {"dialect_temperature", "yes"}}, 0, 8192, "",
         true},
    };
    service_.reply(200, testing::messagesReply("fine"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.model + " " + (row.params.empty() ? "" : row.params[0].first + "=" + row.params[0].second));
        const LlmAnswer answer =
            provider_.ask(endpoint(row.model, row.params), {{LlmRole::user, "Hi"}}, {row.answerTokens, false, ""}, {});
        ASSERT_EQ(answer.status, LlmStatus::ok) << answer.error;
        const Json body = lastBody();
        if (row.limit.is_null()) {
            EXPECT_FALSE(body.contains("max_tokens"));
        } else {
            EXPECT_EQ(body["max_tokens"], row.limit);
        }
        EXPECT_EQ(body.contains("thinking"), row.thinkingMember == "thinking");
        EXPECT_EQ(body.contains("output_config"), row.thinkingMember == "output_config");
        if (row.thinkingMember == "thinking") {
            EXPECT_EQ(body["thinking"], Json::parse(R"({"type":"disabled"})"));
        }
        if (row.thinkingMember == "output_config") {
            EXPECT_EQ(body["output_config"], Json::parse(R"({"effort":"low"})"));
        }
        EXPECT_EQ(body.contains("temperature"), row.temperature);
        for (const char* never : {"max_output", "dialect_answer_limit", "dialect_thinking", "dialect_temperature"}) {
            EXPECT_FALSE(body.contains(never)) << never;
        }
    }
}

TEST_F(AnthropicProviderTest, JsonIsAskedForByPrefillingTheOpeningAndTheAnswerKeepsIt) {
    const LlmEndpoint prefilled = endpoint("claude-haiku-4-5", {{"dialect_json", "prefill"}});
    EXPECT_TRUE(provider_.capabilities(prefilled).prefill);
    EXPECT_FALSE(provider_.capabilities(endpoint("claude-haiku-4-5")).prefill);

    struct Row {
        LlmEndpoint endpoint;
        LlmOptions options;
        std::string opening;  // the assistant turn sent last, empty for none
        std::string reply;
        std::string text;
    };
    const std::vector<Row> rows{
        {prefilled, {0, true, ""}, "{", "\"ready\": true}", "{\"ready\": true}"},
        {prefilled, {0, true, ""}, "{", " \n {\"ready\": true}", " \n {\"ready\": true}"},
        {prefilled, {0, false, ""}, "", "plain words", "plain words"},
        {endpoint("claude-haiku-4-5"), {0, true, ""}, "", "{\"a\": 1}", "{\"a\": 1}"},
        {endpoint("claude-haiku-4-5"), {0, false, "Summary:"}, "Summary:", " the call went well", "Summary: the call went well"},
        {prefilled, {0, true, "["}, "[", "1, 2]", "[1, 2]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply);
        service_.reply(200, testing::messagesReply(row.reply));
        const LlmAnswer answer = provider_.ask(row.endpoint, {{LlmRole::user, "Give JSON"}}, row.options, {});
        EXPECT_EQ(answer.status, LlmStatus::ok) << answer.error;
        EXPECT_EQ(answer.text, row.text);
        const Json turns = lastBody()["messages"];
        if (row.opening.empty()) {
            EXPECT_EQ(turns.size(), 1u);
        } else {
            ASSERT_EQ(turns.size(), 2u);
            EXPECT_EQ(turns[1], (Json{{"role", "assistant"}, {"content", row.opening}}));
        }
    }
}

TEST_F(AnthropicProviderTest, NothingIsSentWithoutAnAddressOrATurn) {
    const std::vector<LlmMessage> systemOnly{{LlmRole::system, "Be brief."}};
    LlmAnswer answer = provider_.ask(endpoint("claude-haiku-4-5"), systemOnly, {}, {});
    EXPECT_EQ(answer.status, LlmStatus::unsupported);
    EXPECT_EQ(answer.error, "nothing to ask");
    answer = provider_.ask(endpoint("claude-haiku-4-5"), {}, {}, {});
    EXPECT_EQ(answer.error, "nothing to ask");
    LlmEndpoint nowhere = endpoint("claude-haiku-4-5");
    nowhere.address.clear();
    answer = provider_.ask(nowhere, {{LlmRole::user, "Hi"}}, {}, {});
    EXPECT_EQ(answer.status, LlmStatus::unsupported);
    EXPECT_EQ(answer.error, "no address is configured");
    EXPECT_TRUE(answer.request.empty());
    EXPECT_TRUE(service_.arrived().empty());

    // With the opening there is a turn to send.
    service_.reply(200, testing::messagesReply("\"ok\": 1}"));
    answer = provider_.ask(endpoint("claude-haiku-4-5", {{"dialect_json", "prefill"}}), systemOnly, {0, true, ""}, {});
    EXPECT_EQ(answer.status, LlmStatus::ok) << answer.error;
    EXPECT_EQ(answer.text, "{\"ok\": 1}");
    EXPECT_EQ(lastBody()["messages"], Json::parse(R"([{"role":"assistant","content":"{"}])"));
    EXPECT_EQ(lastBody()["system"], "Be brief.");
}

TEST_F(AnthropicProviderTest, StopReasonsAndEmptyContentAreToldApart) {
    struct Row {
        std::string reply;
        LlmStatus status;
        std::string error;
        std::string text;
        std::string model;
        core::LlmUsage usage;
    };
    const std::vector<Row> rows{
        {R"({"model":"m","content":[],"stop_reason":"end_turn","usage":{"input_tokens":5,"output_tokens":0}})",
         LlmStatus::malformed, "the model answered with nothing", "", "", {0, 0}},
        {R"({"model":"m","stop_reason":"end_turn"})", LlmStatus::malformed, "the model answered with nothing", "", "", {0, 0}},
        {R"({"model":"m","content":"text","stop_reason":"end_turn"})", LlmStatus::malformed,
         "the model answered with nothing", "", "", {0, 0}},
        {R"({"model":"m","content":[{"type":"thinking","thinking":"hmm"}],"stop_reason":"max_tokens",
            "usage":{"input_tokens":5,"output_tokens":256}})",
         LlmStatus::tooLarge, "the model spent its whole limit thinking and wrote no answer", "", "m", {5, 256}},
        {R"({"model":"m","content":[{"type":"text","text":"The call was"}],"stop_reason":"max_tokens",
            "usage":{"input_tokens":5,"output_tokens":3}})",
         LlmStatus::tooLarge, "the model ran out of room before it finished", "The call was", "m", {5, 3}},
        // Members of the wrong type read as their fallbacks.
        {R"({"model":7,"content":[{"type":"text","text":"ok"},{"type":"text","text":5},"odd"],
            "usage":{"input_tokens":"5","output_tokens":2.9}})",
         LlmStatus::ok, "", "ok", "claude-haiku-4-5", {0, 2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply);
        service_.reply(200, row.reply);
        const LlmAnswer answer = provider_.ask(endpoint("claude-haiku-4-5"), {{LlmRole::user, "Hi"}}, {}, {});
        EXPECT_EQ(answer.status, row.status);
        EXPECT_EQ(answer.error, row.error);
        EXPECT_EQ(answer.text, row.text);
        EXPECT_EQ(answer.model, row.model);
        EXPECT_EQ(answer.usage, row.usage);
        EXPECT_EQ(answer.response, row.reply);
        EXPECT_FALSE(answer.request.empty());
    }
}

TEST_F(AnthropicProviderTest, WithoutAKeyOnlyTheVersionHeaderIsSent) {
    service_.reply(200, testing::messagesReply("fine"));
    ASSERT_EQ(provider_.ask(endpoint("claude-haiku-4-5", {}, ""), {{LlmRole::user, "Hi"}}, {}, {}).status,
              LlmStatus::ok);
    const auto request = service_.arrived().back();
    EXPECT_EQ(request.header("anthropic-version"), "2023-06-01");
    EXPECT_FALSE(request.hasHeader("x-api-key"));
}

TEST_F(AnthropicProviderTest, CapabilitiesComeFromTheKnobs) {
    EXPECT_EQ(provider_.capabilities(endpoint("claude-haiku-4-5")), (core::LlmCapabilities{200000, 8192, false, false, 2}));
    EXPECT_EQ(provider_.capabilities(endpoint("claude-haiku-4-5", {{"context_tokens", " 1000x"},
                                                                   {"max_output", "nope"},
                                                                   {"max_concurrent", "-3"}})),
              (core::LlmCapabilities{1000, 8192, false, false, 1}));
    EXPECT_EQ(provider_.capabilities(endpoint("x", {{"max_concurrent", "5"}, {"max_output", "99999999999"}})),
              (core::LlmCapabilities{200000, 8192, false, false, 5}));
}

TEST_F(AnthropicProviderTest, TheProbeListsModelsAndAsksTheChosenOne) {
    const std::string models = R"({"data":[{"id":"claude-haiku-4-5"},{"id":""},{"name":"x"},{"id":"claude-opus-5"}]})";

    // A model whose JSON comes by prefill is asked for the JSON object.
    service_.reply(200, models).reply(200, testing::messagesReply("\"ready\": true}"));
    core::LlmProbe probe = provider_.probe(endpoint("claude-haiku-4-5", {{"dialect_json", "prefill"}}));
    EXPECT_TRUE(probe.ok) << probe.message;
    EXPECT_EQ(probe.status, LlmStatus::ok);
    EXPECT_EQ(probe.message, "");
    EXPECT_EQ(probe.models, (std::vector<std::string>{"claude-haiku-4-5", "claude-opus-5"}));
    auto arrived = service_.arrived();
    ASSERT_EQ(arrived.size(), 2u);
    EXPECT_EQ(arrived[0].method, "GET");
    EXPECT_EQ(arrived[0].path, "/v1/models");
    EXPECT_EQ(arrived[0].header("anthropic-version"), "2023-06-01");
    EXPECT_EQ(arrived[0].header("x-api-key"), "sk-ant-test");
    EXPECT_EQ(arrived[1].json()["messages"],
              Json::parse(R"([{"role":"user","content":"Answer with the JSON object {\"ready\": true}"},
                              {"role":"assistant","content":"{"}])"));
    EXPECT_EQ(arrived[1].json()["max_tokens"], 256);

    // The question is asked even when the list could not be had; a model out of room still answered.
    ScriptedService second;
    ASSERT_TRUE(second.start());
    second.reply(404, R"({"error":{"message":"no such route"}})")
        .reply(200, testing::messagesReply("rea", "max_tokens"));
    LlmEndpoint other = endpoint("claude-opus-5");
    other.address = second.address();
    probe = provider_.probe(other);
    EXPECT_TRUE(probe.ok);
    EXPECT_EQ(probe.status, LlmStatus::ok);
    EXPECT_TRUE(probe.models.empty());
    ASSERT_EQ(second.arrived().size(), 2u);
    EXPECT_EQ(second.arrived()[1].json()["messages"],
              Json::parse(R"([{"role":"user","content":"Reply with the single word: ready"}])"));

    // A refused question teaches the probe what to keep.
    ScriptedService third;
    ASSERT_TRUE(third.start());
    third.reply(200, models)
        .reply(400, R"({"error":{"message":"thinking: type 'disabled' is not supported"}})")
        .reply(200, testing::messagesReply("ready"));
    other.address = third.address();
    probe = provider_.probe(other);
    EXPECT_TRUE(probe.ok);
    EXPECT_EQ(probe.learned, (Pairs{{"dialect_thinking", "low"}}));
}

TEST_F(AnthropicProviderTest, TheProbeWithoutAModelNeedsAListOfModels) {
    struct Row {
        int status;
        std::string body;
        bool ok;
        LlmStatus expected;
        std::string message;
    };
    const std::vector<Row> rows{
        {200, R"({"data":[{"id":"claude-haiku-4-5"}]})", true, LlmStatus::ok, ""},
        {200, R"({"data":[]})", false, LlmStatus::ok, "no model is chosen"},
        {200, "not json", false, LlmStatus::ok, "no model is chosen"},
        {401, R"({"error":{"message":"invalid x-api-key"}})", false, LlmStatus::unauthorised, "invalid x-api-key"},
        {529, "", false, LlmStatus::rateLimited, "no model is chosen"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        service_.reply(row.status, row.body);
        const core::LlmProbe probe = provider_.probe(endpoint(""));
        EXPECT_EQ(probe.ok, row.ok);
        EXPECT_EQ(probe.status, row.expected);
        EXPECT_EQ(probe.message, row.message);
    }
    EXPECT_EQ(service_.arrived().size(), rows.size());

    LlmEndpoint closed = endpoint("");
    closed.address = "http://127.0.0.1:" + std::to_string(testing::closedPort()) + "/v1";
    const core::LlmProbe unreachable = provider_.probe(closed);
    EXPECT_FALSE(unreachable.ok);
    EXPECT_EQ(unreachable.status, LlmStatus::unreachable);
    EXPECT_EQ(unreachable.message, "Could not establish connection");

    closed.address.clear();
    const core::LlmProbe nowhere = provider_.probe(closed);
    EXPECT_EQ(nowhere.status, LlmStatus::unsupported);
    EXPECT_EQ(nowhere.message, "no address is configured");
}

}  // namespace
}  // namespace tovalin::http
