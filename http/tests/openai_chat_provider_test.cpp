// The chat-completions protocol against a scripted service on 127.0.0.1, in its three dialects:
// the body's members and their order, the limit and JSON rules, the yandex model names and
// authorisation, how choices come back, and the connection test.
#include "tovalin/http/openai_chat_provider.h"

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
using core::LlmRole;
using core::LlmStatus;
using testing::ScriptedService;
using Json = nlohmann::ordered_json;
using Pairs = std::vector<std::pair<std::string, std::string>>;

class OpenAiProviderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(service_.start()); }

    LlmEndpoint endpoint(const std::string& model, Pairs params = {}, const std::string& key = "sk-test") const {
        LlmEndpoint result;
        result.address = service_.address();
        result.model = model;
        result.params = std::move(params);
        result.key = key;
        result.timeoutSeconds = 10;
        return result;
    }

    // Asks once with a fresh provider of the dialect; the last request as it arrived.
    testing::ArrivedRequest askAs(const std::string& dialect, const LlmEndpoint& asked, core::LlmOptions options = {},
                                  std::vector<LlmMessage> messages = {{LlmRole::user, "Hi"}}) {
        OpenAiChatProvider provider(client_, dialect);
        service_.reply(200, testing::completionsReply("fine"));
        const LlmAnswer answer = provider.ask(asked, messages, options, {});
        EXPECT_EQ(answer.status, LlmStatus::ok) << answer.error;
        const auto arrived = service_.arrived();
        return arrived.empty() ? testing::ArrivedRequest{} : arrived.back();
    }

    ScriptedService service_;
    HttplibHttpClient client_;
    OpenAiChatProvider provider_{client_, "openai"};
};

TEST_F(OpenAiProviderTest, SendsEveryMessageInOrderAndReadsTheFirstChoice) {
    const std::string reply = R"({"id":"c1","model":"gpt-4o-2024-08-06","choices":[
        {"index":0,"message":{"role":"assistant","content":"{\"summary\": \"short\"}"},"finish_reason":"stop"},
        {"index":1,"message":{"role":"assistant","content":"second"}}],
        "usage":{"prompt_tokens":40,"completion_tokens":7}})";
    service_.reply(200, reply);
    const std::vector<LlmMessage> messages{
        {LlmRole::system, "Answer in JSON."}, {LlmRole::user, "Sum up \xD0\xB4"}, {LlmRole::assistant, "{"}};
    const LlmEndpoint asked = endpoint("gpt-4o", {{"top_p", "0.9"},
                                                  {"temperature", "0.2"},
                                                  {"model", "gpt-4o-2024-08-06"},
                                                  {"seed", "7"},
                                                  {"folder_id", "b1g"},
                                                  {"dialect_json", "response_format"},
                                                  {"json_mode", "true"},
                                                  {"user", "desk"}});
    const LlmAnswer answer = provider_.ask(asked, messages, {0, true, "ignored"}, {});

    EXPECT_EQ(answer.status, LlmStatus::ok) << answer.error;
    EXPECT_EQ(answer.text, "{\"summary\": \"short\"}");
    EXPECT_EQ(answer.model, "gpt-4o-2024-08-06");
    EXPECT_EQ(answer.usage, (core::LlmUsage{40, 7}));
    EXPECT_EQ(answer.response, reply);

    const auto arrived = service_.arrived();
    ASSERT_EQ(arrived.size(), 1u);
    const auto& request = arrived[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/v1/chat/completions");
    EXPECT_EQ(request.header("Authorization"), "Bearer sk-test");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_FALSE(request.hasHeader("x-data-logging-enabled"));
    EXPECT_EQ(answer.request, request.body);
    EXPECT_NE(request.body.find("Sum up \xD0\xB4"), std::string::npos);
    // A parameter named like a member replaces it in place; the rest follow in their order.
    EXPECT_EQ(request.members(), (std::vector<std::string>{"model", "temperature", "messages", "max_tokens",
                                                           "response_format", "top_p", "seed", "folder_id", "user"}));
    const Json body = request.json();
    EXPECT_EQ(body["model"], "gpt-4o-2024-08-06");
    EXPECT_EQ(body["temperature"], 0.2);
    EXPECT_EQ(body["messages"], Json::parse(R"([{"role":"system","content":"Answer in JSON."},
        {"role":"user","content":"Sum up \u0434"},{"role":"assistant","content":"{"}])"));
    EXPECT_EQ(body["max_tokens"], 4096);
    EXPECT_EQ(body["response_format"], Json::parse(R"({"type":"json_object"})"));
    EXPECT_EQ(body["seed"], 7);
    EXPECT_EQ(body["folder_id"], "b1g");
    EXPECT_EQ(body["user"], "desk");
}

TEST_F(OpenAiProviderTest, LimitTemperatureAndJsonFollowKnobsOptionsAndDialect) {
    struct Row {
        std::string dialect;
        std::string model;
        Pairs params;
        core::LlmOptions options;
        std::vector<std::string> members;
        std::string limitMember;
        Json limit;
    };
    const std::vector<Row> rows{
        {"openai", "gpt-4o", {}, {}, {"model", "temperature", "messages", "max_tokens"}, "max_tokens", 4096},
        {"openai", "gpt-4o", {{"max_output", ""}}, {300, false, ""}, {"model", "temperature", "messages"}, "", nullptr},
        {"openai", "gpt-4o", {{"max_output", "50"}}, {300, false, ""}, {"model", "temperature", "messages", "max_tokens"},
         "max_tokens", 300},
        {"openai", "gpt-4o", {{"max_output", "0"}}, {}, {"model", "temperature", "messages"}, "", nullptr},
        {"openai", "gpt-4o", {{"temperature", ""}}, {}, {"model", "messages", "max_tokens"}, "max_tokens", 4096},
        {"openai", "gpt-5-mini", {}, {0, true, ""}, {"model", "messages", "max_completion_tokens", "response_format"},
         "max_completion_tokens", 4096},
        {"openai", "o3", {{"dialect_temperature", "true"}, {"temperature", "1"}}, {},
         {"model", "temperature", "messages", "max_completion_tokens"}, "max_completion_tokens", 4096},
        {"openai", "gpt-4o", {{"json_mode", "false"}}, {0, true, ""}, {"model", "temperature", "messages", "max_tokens"},
         "max_tokens", 4096},
        {"openai", "gpt-4o", {{"json_mode", "TRUE"}}, {0, true, ""}, {"model", "temperature", "messages", "max_tokens"},
         "max_tokens", 4096},
        {"openai", "gpt-4o", {{"dialect_answer_limit", "max_output_tokens"}}, {},
         {"model", "temperature", "messages", "max_output_tokens"}, "max_output_tokens", 4096},
        {"openai", "", {}, {}, {"temperature", "messages", "max_tokens"}, "max_tokens", 4096},
        // Every dialect is shaped by the OpenAI rules, whatever the model is called.
        {"xai", "gpt-5", {}, {}, {"model", "messages", "max_completion_tokens"}, "max_completion_tokens", 4096},
        {"yandex", "yandexgpt-5.1", {{"dialect_json", "words"}}, {0, true, ""},
         {"model", "temperature", "messages", "max_tokens"}, "max_tokens", 4096},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dialect + " " + row.model);
        const auto request = askAs(row.dialect, endpoint(row.model, row.params), row.options);
        EXPECT_EQ(request.members(), row.members);
        if (!row.limitMember.empty()) {
            EXPECT_EQ(request.json()[row.limitMember], row.limit);
        }
    }
}

TEST_F(OpenAiProviderTest, YandexNamesTheModelByFolderAndAuthorisesByKeyKind) {
    struct Row {
        std::string dialect;
        std::string model;
        Pairs params;
        std::string key;
        std::string sentModel;
        std::string authorization;  // empty when none is sent
        std::string folderHeader;   // empty when none is sent
        bool folderInBody;
    };
    const std::vector<Row> rows{
        {"yandex", "yandexgpt-5.1", {{"folder_id", "b1gfolder"}}, "AQVNapikey", "gpt://b1gfolder/yandexgpt-5.1",
         "Api-Key AQVNapikey", "b1gfolder", false},
        {"yandex", "gpt://other/yandexgpt-5-pro", {{"folder_id", "b1gfolder"}}, "t1.iamtoken",
         "gpt://other/yandexgpt-5-pro", "Bearer t1.iamtoken", "b1gfolder", false},
        {"yandex", "yandexgpt-5.1", {}, "", "yandexgpt-5.1", "", "", false},
        {"yandex", "yandexgpt-5.1", {{"folder_id", ""}}, "t1", "yandexgpt-5.1", "Api-Key t1", "", false},
        {"openai", "gpt-4o", {{"folder_id", "b1gfolder"}}, "", "gpt-4o", "", "", true},
        {"xai", "grok-4", {{"folder_id", "b1gfolder"}}, "xai-key", "grok-4", "Bearer xai-key", "", true},
        {"something", "m", {}, "k", "m", "Bearer k", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dialect + " " + row.model + " " + row.key);
        const auto request = askAs(row.dialect, endpoint(row.model, row.params, row.key));
        EXPECT_EQ(request.json()["model"], row.sentModel);
        EXPECT_EQ(request.hasHeader("Authorization"), !row.authorization.empty());
        EXPECT_EQ(request.header("Authorization"), row.authorization);
        EXPECT_EQ(request.hasHeader("x-folder-id"), !row.folderHeader.empty());
        EXPECT_EQ(request.header("x-folder-id"), row.folderHeader);
        EXPECT_EQ(request.header("x-data-logging-enabled"), row.dialect == "yandex" ? "false" : "");
        EXPECT_EQ(request.json().contains("folder_id"), row.folderInBody);
    }
}

TEST_F(OpenAiProviderTest, ChoicesWithoutTextAreToldApart) {
    struct Row {
        std::string reply;
        LlmStatus status;
        std::string error;
        std::string text;
        std::string model;
        core::LlmUsage usage;
    };
    const std::vector<Row> rows{
        {R"({"model":"m","choices":[{"message":{"content":null},"finish_reason":"length"}],
            "usage":{"prompt_tokens":9,"completion_tokens":256}})",
         LlmStatus::tooLarge, "the model ran out of room before it finished", "", "m", {9, 256}},
        {R"({"model":"m","choices":[{"message":{"content":"The call"},"finish_reason":"length"}]})", LlmStatus::tooLarge,
         "the model ran out of room before it finished", "The call", "m", {0, 0}},
        {R"({"model":"m","choices":[{"message":{"content":null},"finish_reason":"stop"}],
            "usage":{"prompt_tokens":9,"completion_tokens":0}})",
         LlmStatus::malformed, "the model answered with nothing", "", "", {0, 0}},
        {R"({"model":"m","choices":[{"message":{"content":[{"type":"text","text":"parts"}]}}]})", LlmStatus::malformed,
         "the model answered with nothing", "", "", {0, 0}},
        {R"({"model":"m","choices":[]})", LlmStatus::malformed, "the answer carried no reply", "", "", {0, 0}},
        {R"({"model":"m","choices":{"0":{}}})", LlmStatus::malformed, "the answer carried no reply", "", "", {0, 0}},
        {R"({"model":"m"})", LlmStatus::malformed, "the answer carried no reply", "", "", {0, 0}},
        {R"({"choices":["odd"]})", LlmStatus::malformed, "the model answered with nothing", "", "", {0, 0}},
        // Members of the wrong type read as their fallbacks.
        {R"({"model":["x"],"choices":[{"message":{"content":"ok"},"finish_reason":7}],
            "usage":{"prompt_tokens":true,"completion_tokens":"3"}})",
         LlmStatus::ok, "", "ok", "gpt-4o", {1, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply);
        service_.reply(200, row.reply);
        const LlmAnswer answer = provider_.ask(endpoint("gpt-4o"), {{LlmRole::user, "Hi"}}, {}, {});
        EXPECT_EQ(answer.status, row.status);
        EXPECT_EQ(answer.error, row.error);
        EXPECT_EQ(answer.text, row.text);
        EXPECT_EQ(answer.model, row.model);
        EXPECT_EQ(answer.usage, row.usage);
        EXPECT_EQ(answer.response, row.reply);
    }
}

TEST_F(OpenAiProviderTest, ComplaintsAreReadFromDetailOrError) {
    struct Row {
        std::string body;
        std::string error;
    };
    const std::vector<Row> rows{
        {R"({"detail":"Model not loaded","error":{"message":"second"}})", "Model not loaded"},
        {R"({"error":"bad key"})", "bad key"},
        {R"({"error":{"message":"Invalid 'messages'","type":"invalid_request_error"}})", "Invalid 'messages'"},
        {R"({"detail":["list"],"error":{"message":"from error"}})", "from error"},
        {R"({"error":{"message":7}})", "the provider answered 400"},
        {R"(["error"])", "the provider answered 400"},
    };
    for (const Row& row : rows) {
        service_.reply(400, row.body);
        EXPECT_EQ(provider_.ask(endpoint("gpt-4o"), {{LlmRole::user, "Hi"}}, {}, {}).error, row.error) << row.body;
    }
    // A 400 that names the context, or says too long or too large, is too large.
    for (const std::string body : {"context_length_exceeded", "input is too long", "request too large"}) {
        service_.reply(400, body);
        EXPECT_EQ(provider_.ask(endpoint("gpt-4o"), {{LlmRole::user, "Hi"}}, {}, {}).status, LlmStatus::tooLarge) << body;
    }
}

TEST_F(OpenAiProviderTest, NothingIsSentWithoutAnAddressOrAMessage) {
    LlmAnswer answer = provider_.ask(endpoint("gpt-4o"), {}, {}, {});
    EXPECT_EQ(answer.status, LlmStatus::unsupported);
    EXPECT_EQ(answer.error, "nothing to ask");
    LlmEndpoint nowhere = endpoint("gpt-4o");
    nowhere.address.clear();
    answer = provider_.ask(nowhere, {{LlmRole::user, "Hi"}}, {}, {});
    EXPECT_EQ(answer.status, LlmStatus::unsupported);
    EXPECT_EQ(answer.error, "no address is configured");
    EXPECT_TRUE(service_.arrived().empty());

    // A list of one system message goes out as it is.
    const auto request = askAs("openai", endpoint("gpt-4o"), {}, {{LlmRole::system, "Only this."}});
    EXPECT_EQ(request.json()["messages"], Json::parse(R"([{"role":"system","content":"Only this."}])"));
}

TEST_F(OpenAiProviderTest, AnAnswerLargerThanThisPhoneReadsIsCutOff) {
    service_.reply(testing::ScriptedReply{200, "", {}, false, true});
    const LlmAnswer answer = provider_.ask(endpoint("gpt-4o"), {{LlmRole::user, "Hi"}}, {}, {});
    EXPECT_EQ(answer.status, LlmStatus::unreachable);
    EXPECT_EQ(answer.error, "the answer was longer than this phone reads (128 MiB)");
    EXPECT_TRUE(answer.response.empty());
    EXPECT_TRUE(answer.text.empty());
}

TEST_F(OpenAiProviderTest, CapabilitiesComeFromTheDialectsKnobs) {
    EXPECT_EQ(provider_.capabilities(endpoint("gpt-4o")), (core::LlmCapabilities{8192, 4096, true, false, 2}));
    EXPECT_EQ(provider_.capabilities(endpoint("gpt-4o", {{"json_mode", "yes"}, {"dialect_json", "words"}})),
              (core::LlmCapabilities{8192, 4096, false, false, 2}));
    EXPECT_EQ(provider_.capabilities(endpoint("gpt-4o", {{"json_mode", "1"}, {"max_output", ""}, {"max_concurrent", "0"}})),
              (core::LlmCapabilities{8192, 0, true, false, 1}));
    OpenAiChatProvider xai(client_, "xai");
    OpenAiChatProvider yandex(client_, "yandex");
    EXPECT_EQ(xai.capabilities(endpoint("grok-4")).contextTokens, 256000);
    EXPECT_EQ(yandex.capabilities(endpoint("yandexgpt-5.1")).contextTokens, 32000);
    EXPECT_EQ(yandex.capabilities(endpoint("yandexgpt-5.1", {{"context_tokens", "64000"}})).contextTokens, 64000);
}

TEST_F(OpenAiProviderTest, TheProbeListsModelsAndAsksTheChosenOne) {
    OpenAiChatProvider yandex(client_, "yandex");
    service_.reply(200, R"({"object":"list","data":[{"id":"yandexgpt-5.1"},{"id":5},{"id":"aliceai-llm"}]})")
        .reply(200, testing::completionsReply("ready"));
    core::LlmProbe probe = yandex.probe(endpoint("yandexgpt-5.1", {{"folder_id", "b1g"}}, "AQVNkey"));
    EXPECT_TRUE(probe.ok) << probe.message;
    EXPECT_EQ(probe.status, LlmStatus::ok);
    EXPECT_EQ(probe.models, (std::vector<std::string>{"yandexgpt-5.1", "aliceai-llm"}));
    auto arrived = service_.arrived();
    ASSERT_EQ(arrived.size(), 2u);
    EXPECT_EQ(arrived[0].method, "GET");
    EXPECT_EQ(arrived[0].path, "/v1/models");
    EXPECT_EQ(arrived[0].header("Authorization"), "Api-Key AQVNkey");
    EXPECT_EQ(arrived[0].header("x-folder-id"), "b1g");
    const Json question = arrived[1].json();
    EXPECT_EQ(question["model"], "gpt://b1g/yandexgpt-5.1");
    EXPECT_EQ(question["messages"], Json::parse(R"([{"role":"user","content":"Reply with the single word: ready"}])"));
    EXPECT_EQ(question["max_tokens"], 256);
    EXPECT_FALSE(question.contains("response_format"));

    // The question is asked even when the list failed; what a refusal taught comes back.
    service_.reply(500, "down")
        .reply(400, R"({"error":{"message":"'max_tokens' is not supported with this model. Use 'max_completion_tokens'."}})")
        .reply(200, testing::completionsReply("rea", "length"));
    probe = provider_.probe(endpoint("gpt-4o"));
    EXPECT_TRUE(probe.ok);
    EXPECT_EQ(probe.status, LlmStatus::ok);
    EXPECT_TRUE(probe.models.empty());
    EXPECT_EQ(probe.learned, (Pairs{{"dialect_answer_limit", "max_completion_tokens"}}));

    // A question that fails makes the probe fail with the service's words.
    service_.reply(200, R"({"data":[{"id":"gpt-4o"}]})").reply(401, R"({"error":{"message":"Incorrect API key"}})");
    probe = provider_.probe(endpoint("gpt-4o"));
    EXPECT_FALSE(probe.ok);
    EXPECT_EQ(probe.status, LlmStatus::unauthorised);
    EXPECT_EQ(probe.message, "Incorrect API key");
    EXPECT_EQ(probe.models, (std::vector<std::string>{"gpt-4o"}));
}

TEST_F(OpenAiProviderTest, TheProbeWithoutAModelNeedsAListOfModels) {
    service_.reply(200, R"({"data":[]})");
    core::LlmProbe probe = provider_.probe(endpoint(""));
    EXPECT_FALSE(probe.ok);
    EXPECT_EQ(probe.status, LlmStatus::ok);
    EXPECT_EQ(probe.message, "no model is chosen");

    service_.reply(200, R"({"data":[{"id":"gpt-4o"}]})");
    probe = provider_.probe(endpoint(""));
    EXPECT_TRUE(probe.ok);
    EXPECT_EQ(probe.models, (std::vector<std::string>{"gpt-4o"}));

    service_.reply(422, R"({"detail":"Unprocessable"})");
    probe = provider_.probe(endpoint(""));
    EXPECT_FALSE(probe.ok);
    EXPECT_EQ(probe.status, LlmStatus::refused);
    EXPECT_EQ(probe.message, "Unprocessable");
    EXPECT_EQ(service_.arrived().size(), 3u);
}

}  // namespace
}  // namespace tovalin::http
