// What both chat providers do alike, against scripted services on 127.0.0.1 speaking their
// protocols: failures reported at once with the service's complaint, time limits, cancellation,
// answers that are not JSON, dialects learnt from refusals, the key kept off plain http and out of
// every kept or logged text, and TLS judged by the system's trust.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/scripted_service.h"
#include "support/trusted_fixture.h"
#include "tovalin/http/anthropic_chat_provider.h"
#include "tovalin/http/httplib_http_client.h"
#include "tovalin/http/openai_chat_provider.h"

namespace tovalin::http {
namespace {

using core::LlmAnswer;
using core::LlmEndpoint;
using core::LlmMessage;
using core::LlmOptions;
using core::LlmRole;
using core::LlmStatus;
using std::chrono::milliseconds;
using std::chrono::steady_clock;
using testing::ScriptedService;
using testing::ScriptedReply;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// One vendor's side of the shared cases.
struct ChatVendor {
    std::string name;
    std::string path;   // where its asks go
    std::string model;  // one whose dialect sends a temperature and a limit
    std::function<std::unique_ptr<core::ILlmProvider>(core::IHttpClient&)> make;
    std::function<std::string(const std::string& text)> okBody;
};

// Named in failure messages by its vendor alone.
void PrintTo(const ChatVendor& vendor, std::ostream* out) {
    *out << vendor.name;
}

std::vector<ChatVendor> chatVendors() {
    return {
        {"anthropic", "/v1/messages", "claude-haiku-4-5",
         [](core::IHttpClient& client) { return std::make_unique<AnthropicChatProvider>(client); },
         [](const std::string& text) { return testing::messagesReply(text); }},
        {"openai", "/v1/chat/completions", "gpt-4o",
         [](core::IHttpClient& client) { return std::make_unique<OpenAiChatProvider>(client, "openai"); },
         [](const std::string& text) { return testing::completionsReply(text); }},
    };
}

const std::vector<LlmMessage> kQuestion{{LlmRole::system, "Be brief."}, {LlmRole::user, "Sum the call up."}};

class ChatProviderTest : public testing::TrustedFixture, public ::testing::WithParamInterface<ChatVendor> {
protected:
    void SetUp() override {
        provider_ = GetParam().make(client_);
    }

    LlmEndpoint endpointAt(const std::string& address, Pairs params = {}) const {
        LlmEndpoint endpoint;
        endpoint.address = address;
        endpoint.model = GetParam().model;
        endpoint.params = std::move(params);
        endpoint.key = "sk-test-0123456789abcdef";
        endpoint.timeoutSeconds = 10;
        return endpoint;
    }

    LlmAnswer ask(const LlmEndpoint& endpoint, const LlmOptions& options = {}, std::function<bool()> cancelled = {}) {
        return provider_->ask(endpoint, kQuestion, options, cancelled);
    }

    HttplibHttpClient client_;
    std::unique_ptr<core::ILlmProvider> provider_;
};

TEST_P(ChatProviderTest, FailuresComeBackAtOnceWithTheirStatusAndTheServicesComplaint) {
    struct Row {
        int status;
        std::string body;
        Pairs headers;
        LlmStatus anthropic;
        LlmStatus openai;
        std::string error;
    };
    const std::string tooLong = R"({"error":{"type":"invalid_request_error","message":"prompt is too long: 250000 tokens"}})";
    const std::vector<Row> rows{
        {401, R"({"error":{"message":"invalid x-api-key"}})", {}, LlmStatus::unauthorised, LlmStatus::unauthorised,
         "invalid x-api-key"},
        {403, "", {}, LlmStatus::unauthorised, LlmStatus::unauthorised, "the provider answered 403"},
        // Whatever a Retry-After asks, the answer goes back at once: waiting is the caller's choice.
        {429, R"({"error":{"message":"rate limit reached"}})", {{"Retry-After", "30"}}, LlmStatus::rateLimited,
         LlmStatus::rateLimited, "rate limit reached"},
        {429, "", {}, LlmStatus::rateLimited, LlmStatus::rateLimited, "the provider answered 429"},
        {529, R"({"error":{"message":"Overloaded"}})", {{"Retry-After", "5"}}, LlmStatus::rateLimited,
         LlmStatus::unreachable, "Overloaded"},
        {500, "Internal error", {}, LlmStatus::unreachable, LlmStatus::unreachable, "the provider answered 500"},
        {503, "<html>busy</html>", {{"Retry-After", "120"}}, LlmStatus::unreachable, LlmStatus::unreachable,
         "the provider answered 503"},
        {400, tooLong, {}, LlmStatus::tooLarge, LlmStatus::tooLarge, "prompt is too long: 250000 tokens"},
        {400, R"({"error":{"message":"messages: roles must alternate"}})", {}, LlmStatus::refused, LlmStatus::refused,
         "messages: roles must alternate"},
        {422, R"({"error":{"message":"request body is invalid"}})", {}, LlmStatus::failed, LlmStatus::refused,
         "request body is invalid"},
        {404, R"({"error":{"message":"model: not found"}})", {}, LlmStatus::refused, LlmStatus::refused,
         "model: not found"},
        {413, "", {}, LlmStatus::tooLarge, LlmStatus::tooLarge, "the provider answered 413"},
        {402, R"({"error":{"message":7}})", {}, LlmStatus::failed, LlmStatus::failed, "the provider answered 402"},
        // A redirect is not followed, so the key never reaches the place it points to.
        {302, "", {{"Location", "https://elsewhere.example.test/v1/messages"}}, LlmStatus::failed, LlmStatus::failed,
         "the provider answered 302"},
    };
    ScriptedService service;
    ASSERT_TRUE(service.start());
    std::size_t sent = 0;
    for (const Row& row : rows) {
        service.reply(ScriptedReply{row.status, row.body, row.headers, false, false});
        const auto started = steady_clock::now();
        const LlmAnswer answer = ask(endpointAt(service.address()));
        ++sent;
        const LlmStatus expected = GetParam().name == "anthropic" ? row.anthropic : row.openai;
        EXPECT_EQ(answer.status, expected) << row.status << " " << toString(answer.status);
        EXPECT_EQ(answer.error, row.error) << row.status;
        EXPECT_EQ(answer.response, row.body) << row.status;
        EXPECT_TRUE(answer.text.empty());
        EXPECT_LT(steady_clock::now() - started, milliseconds(3000)) << row.status;
        // One exchange each: nothing is repeated, whatever the status.
        EXPECT_EQ(service.arrived().size(), sent) << row.status;
    }
}

TEST_P(ChatProviderTest, AnAnswerSlowerThanTheTimeLimitIsUnreachable) {
    ScriptedService service;
    ASSERT_TRUE(service.start());
    service.reply(ScriptedReply{200, GetParam().okBody("late"), {}, true, false});
    LlmEndpoint endpoint = endpointAt(service.address());
    endpoint.timeoutSeconds = 1;
    const auto started = steady_clock::now();
    const LlmAnswer answer = ask(endpoint);
    const auto took = steady_clock::now() - started;
    EXPECT_EQ(answer.status, LlmStatus::unreachable);
    EXPECT_EQ(answer.error, "Failed to read connection");
    EXPECT_FALSE(answer.request.empty());
    EXPECT_GE(took, milliseconds(900));
    EXPECT_LT(took, milliseconds(5000));
    EXPECT_EQ(service.arrived().size(), 1u);
}

TEST_P(ChatProviderTest, CancellingMidAnswerEndsTheAskAsCancelledAndNotWorthARetry) {
    ScriptedService service;
    ASSERT_TRUE(service.start());
    service.reply(ScriptedReply{200, GetParam().okBody("never read"), {}, true, false});
    std::atomic<bool> givenUp{false};
    std::thread canceller([&] {
        service.waitForArrivals(1);
        givenUp = true;
    });
    const auto started = steady_clock::now();
    const LlmAnswer answer = ask(endpointAt(service.address()), {}, [&] { return givenUp.load(); });
    const auto took = steady_clock::now() - started;
    canceller.join();
    EXPECT_EQ(answer.status, LlmStatus::cancelled);
    EXPECT_FALSE(core::worthRetrying(answer.status));
    EXPECT_EQ(answer.error, "cancelled while it was in flight");
    EXPECT_TRUE(answer.text.empty());
    EXPECT_LT(took, milliseconds(3000));

    const LlmAnswer early = ask(endpointAt(service.address()), {}, [] { return true; });
    EXPECT_EQ(early.status, LlmStatus::cancelled);
    EXPECT_EQ(early.error, "cancelled before it was sent");
    EXPECT_EQ(service.arrived().size(), 1u);
}

TEST_P(ChatProviderTest, AnOkAnswerThatIsNoJsonObjectIsMalformed) {
    ScriptedService service;
    ASSERT_TRUE(service.start());
    for (const std::string body : {"not json {", "[1, 2]", "\"text\"", ""}) {
        service.reply(200, body);
        const LlmAnswer answer = ask(endpointAt(service.address()));
        EXPECT_EQ(answer.status, LlmStatus::malformed) << body;
        EXPECT_EQ(answer.error, "the answer was not JSON") << body;
        EXPECT_EQ(answer.response, body);
    }
}

TEST_P(ChatProviderTest, AKeyIsNeverSentOverPlainHttpToAnotherComputer) {
    ScriptedService service;
    ASSERT_TRUE(service.start());
    service.reply(200, GetParam().okBody("local"));
    // A documentation address: were anything sent, the connection attempt alone would take seconds.
    const auto started = steady_clock::now();
    const LlmAnswer refused = ask(endpointAt("http://192.0.2.1:8080/v1"));
    EXPECT_EQ(refused.status, LlmStatus::unsupported);
    EXPECT_EQ(refused.error,
              "the key is sent only over https or to this computer; the address http://192.0.2.1:8080 uses plain http");
    EXPECT_TRUE(refused.request.empty());
    const core::LlmProbe probe = provider_->probe(endpointAt("http://192.0.2.1:8080/v1"));
    EXPECT_FALSE(probe.ok);
    EXPECT_EQ(probe.status, LlmStatus::unsupported);
    EXPECT_EQ(probe.message, refused.error);
    EXPECT_LT(steady_clock::now() - started, milliseconds(1000));

    // A model server on this computer takes the key over plain http.
    const LlmAnswer local = ask(endpointAt(service.address("localhost")));
    EXPECT_EQ(local.status, LlmStatus::ok) << local.error;
    EXPECT_EQ(local.text, "local");
    ASSERT_EQ(service.arrived().size(), 1u);
}

TEST_P(ChatProviderTest, AnEchoedKeyIsHiddenInKeptTextsAndTheLoggedComplaintIsCleanAndShort) {
    ScriptedService service;
    ASSERT_TRUE(service.start());
    const LlmEndpoint endpoint = endpointAt(service.address());
    const std::string complaint = "Incorrect API key provided: " + endpoint.key + ".\r\nSee \x1b[1mthe docs\x1b[0m: " +
                                  std::string(300, 'x');
    nlohmann::json body = {{"error", {{"message", complaint}, {"type", "invalid_request_error"}}}};
    service.reply(401, body.dump());
    const LlmAnswer answer = ask(endpoint);

    EXPECT_EQ(answer.status, LlmStatus::unauthorised);
    EXPECT_EQ(answer.error.find(endpoint.key), std::string::npos);
    EXPECT_TRUE(answer.error.starts_with("Incorrect API key provided: \xE2\x80\xA6.\r\nSee ")) << answer.error;
    EXPECT_EQ(answer.response.find(endpoint.key), std::string::npos);
    EXPECT_NE(answer.response.find("\xE2\x80\xA6"), std::string::npos);

    std::vector<std::map<std::string, std::string>> complaints;
    for (const auto& line : log_.lines()) {
        EXPECT_EQ(line.message.find(endpoint.key), std::string::npos);
        for (const auto& [name, value] : line.attributes) {
            EXPECT_EQ(value.find(endpoint.key), std::string::npos) << name;
        }
        if (line.component == "http" && line.message == "the language model service complained") {
            complaints.push_back(line.attributes);
        }
    }
    ASSERT_EQ(complaints.size(), 1u);
    EXPECT_EQ(complaints[0]["status"], "401");
    const std::string logged = complaints[0]["complaint"];
    EXPECT_EQ(logged.size(), 240u);
    EXPECT_TRUE(logged.starts_with("Incorrect API key provided: \xE2\x80\xA6.See [1mthe docs[0m: xxx")) << logged;
    EXPECT_EQ(logged.find_first_of("\r\n\x1b"), std::string::npos);
}

TEST_P(ChatProviderTest, OverHttpsTheServiceIsJudgedByTheSystemTrust) {
    ScriptedService trusted(authority().good.certificate, authority().good.key);
    ScriptedService wrongName(authority().wrongName.certificate, authority().wrongName.key);
    ASSERT_TRUE(trusted.start());
    ASSERT_TRUE(wrongName.start());
    trusted.reply(200, GetParam().okBody("secure"));
    wrongName.reply(200, GetParam().okBody("must not be read"));

    const LlmAnswer good = ask(endpointAt(trusted.address("localhost")));
    EXPECT_EQ(good.status, LlmStatus::ok) << good.error;
    EXPECT_EQ(good.text, "secure");
    ASSERT_EQ(trusted.arrived().size(), 1u);
    EXPECT_EQ(trusted.arrived()[0].path, GetParam().path);

    const LlmAnswer refused = ask(endpointAt(wrongName.address("localhost")));
    EXPECT_EQ(refused.status, LlmStatus::unreachable);
    EXPECT_EQ(refused.error, "SSL server verification failed");
    EXPECT_TRUE(wrongName.arrived().empty());
}

INSTANTIATE_TEST_SUITE_P(BothProtocols, ChatProviderTest, ::testing::ValuesIn(chatVendors()),
                         [](const auto& instance) { return instance.param.name; });

// (vendor, model, parameters, options, the service's refusals) -> what was learnt and what the
// request that finally went out looks like.
TEST(ChatDialects, RefusedParametersAreLearntAndNotSentAgain) {
    struct Row {
        std::string vendor;
        std::string model;
        Pairs params;
        LlmOptions options;
        std::vector<std::string> refusals;
        Pairs learned;
        std::vector<std::string> members;  // of the last request, in order
        std::function<void(const nlohmann::ordered_json& body)> check;
    };
    auto noCheck = [](const nlohmann::ordered_json&) {};
    const std::vector<Row> rows{
        {"openai", "gpt-4o", {}, {}, {"Unsupported parameter: 'max_tokens' is not supported with this model. Use 'max_completion_tokens' instead."},
         {{"dialect_answer_limit", "max_completion_tokens"}},
         {"model", "temperature", "messages", "max_completion_tokens"},
         [](const auto& body) { EXPECT_EQ(body["max_completion_tokens"], 4096); }},
        {"openai", "gpt-4o", {{"temperature", "0.5"}}, {}, {"Unsupported value: 'temperature' does not support 0.5 with this model. Only the default (1) value is supported."},
         {{"dialect_temperature", "false"}},
         {"model", "messages", "max_tokens"}, noCheck},
        {"openai", "gpt-4o", {}, {0, true, ""}, {"Invalid parameter: 'response_format' of type 'json_object' is not supported with this model."},
         {{"dialect_json", "words"}},
         {"model", "temperature", "messages", "max_tokens"}, noCheck},
        {"xai", "grok-4", {}, {0, true, ""}, {"max_tokens is not supported; use max_completion_tokens", "temperature is not supported by this model"},
         {{"dialect_answer_limit", "max_completion_tokens"}, {"dialect_temperature", "false"}},
         {"model", "messages", "max_completion_tokens", "response_format"}, noCheck},
        {"anthropic", "claude-opus-5", {}, {}, {"thinking.type: Input should be 'enabled'", "output_config: Extra inputs are not permitted"},
         {{"dialect_thinking", "as-the-model-likes"}},
         {"model", "messages", "max_tokens"}, noCheck},
        {"anthropic", "claude-haiku-4-5", {{"temperature", "0.4"}}, {}, {"temperature: Extra inputs are not permitted"},
         {{"dialect_temperature", "false"}},
         {"model", "messages", "max_tokens"}, noCheck},
        {"anthropic", "claude-haiku-4-5", {}, {}, {"max_tokens: Extra inputs are not permitted"},
         {{"dialect_answer_limit", ""}},
         {"model", "messages", "temperature"}, noCheck},
        {"anthropic", "claude-haiku-4-5", {{"dialect_json", "prefill"}}, {0, true, ""},
         {"This model does not support assistant message prefill. The conversation must end with a user message."},
         {{"dialect_json", "words"}},
         {"model", "messages", "temperature", "max_tokens"},
         [](const auto& body) {
             ASSERT_EQ(body["messages"].size(), 1u);
             EXPECT_EQ(body["messages"].back()["role"], "user");
         }},
    };
    HttplibHttpClient client;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.vendor + " " + row.model);
        ScriptedService service;
        ASSERT_TRUE(service.start());
        for (const std::string& refusal : row.refusals) {
            service.reply(400, nlohmann::json{{"error", {{"message", refusal}}}}.dump());
        }
        const bool anthropic = row.vendor == "anthropic";
        service.reply(200, anthropic ? testing::messagesReply("{\"done\": 1}") : testing::completionsReply("done"));
        std::unique_ptr<core::ILlmProvider> provider;
        if (anthropic) {
            provider = std::make_unique<AnthropicChatProvider>(client);
        } else {
            provider = std::make_unique<OpenAiChatProvider>(client, row.vendor);
        }
        LlmEndpoint endpoint;
        endpoint.address = service.address();
        endpoint.model = row.model;
        endpoint.params = row.params;
        const std::vector<LlmMessage> question{{LlmRole::user, "Sum the call up."}};

        const LlmAnswer answer = provider->ask(endpoint, question, row.options, {});
        EXPECT_EQ(answer.status, LlmStatus::ok) << answer.error;
        EXPECT_EQ(answer.learned, row.learned);
        const auto arrived = service.arrived();
        ASSERT_EQ(arrived.size(), row.refusals.size() + 1);
        EXPECT_EQ(arrived.back().members(), row.members);
        row.check(arrived.back().json());

        // The caller keeps what was learnt; the next ask goes out corrected the first time.
        for (const auto& [name, value] : answer.learned) {
            auto same = std::find_if(endpoint.params.begin(), endpoint.params.end(),
                                     [&](const auto& pair) { return pair.first == name; });
            if (same != endpoint.params.end()) {
                same->second = value;
            } else {
                endpoint.params.emplace_back(name, value);
            }
        }
        const LlmAnswer again = provider->ask(endpoint, question, row.options, {});
        EXPECT_EQ(again.status, LlmStatus::ok);
        EXPECT_TRUE(again.learned.empty());
        ASSERT_EQ(service.arrived().size(), arrived.size() + 1);
        EXPECT_EQ(service.arrived().back().body, arrived.back().body);
    }
}

TEST(ChatDialects, AServiceThatKeepsRefusingIsAskedThreeTimesAtMost) {
    ScriptedService service;
    ASSERT_TRUE(service.start());
    service.reply(400, R"({"error":{"message":"max_tokens is not supported, use max_completion_tokens"}})");
    service.reply(400, R"({"error":{"message":"max_completion_tokens is not supported, use max_output_tokens"}})");
    service.reply(400, R"({"error":{"message":"max_output_tokens is not supported, use max_tokens"}})");
    HttplibHttpClient client;
    OpenAiChatProvider provider(client, "openai");
    LlmEndpoint endpoint;
    endpoint.address = service.address();
    endpoint.model = "gpt-4o";
    const LlmAnswer answer = provider.ask(endpoint, {{LlmRole::user, "Hello"}}, {}, {});
    EXPECT_EQ(answer.status, LlmStatus::refused);
    EXPECT_EQ(answer.error, "max_output_tokens is not supported, use max_tokens");
    EXPECT_TRUE(answer.learned.empty());
    const auto arrived = service.arrived();
    ASSERT_EQ(arrived.size(), 3u);
    EXPECT_EQ(arrived[0].json().contains("max_tokens"), true);
    EXPECT_EQ(arrived[1].json().contains("max_completion_tokens"), true);
    EXPECT_EQ(arrived[2].json().contains("max_output_tokens"), true);
}

}  // namespace
}  // namespace tovalin::http
