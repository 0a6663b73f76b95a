// What the four file-transcription providers do alike, each against a scripted service of its own
// protocol on 127.0.0.1: ordinary and silent answers, failures with the service's complaint,
// redirects not followed, time limits, cancellation mid-upload, answers too long or not JSON, the
// key kept off plain http and out of every kept or logged text, and TLS judged by the system.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/speech_fixture.h"
#include "tovalin/http/deepgram_asr.h"
#include "tovalin/http/elevenlabs_asr.h"
#include "tovalin/http/openai_asr.h"
#include "tovalin/http/xai_asr.h"

namespace tovalin::http {
namespace {

using core::AsrResult;
using core::AsrStatus;
using std::chrono::milliseconds;
using std::chrono::steady_clock;
using testing::ScriptedReply;
using testing::ScriptedService;

// One vendor's side of the shared cases.
struct SpeechVendor {
    std::string name;
    std::string route;  // where its transcriptions go, below the service's "/v1"
    std::string keyHeader;
    std::string keyPrefix;
    std::function<std::unique_ptr<core::IAsrProvider>(core::IHttpClient&)> make;
    std::function<nlohmann::json(const std::string& text)> heard;  // an answer of one segment of the text, with a word
    nlohmann::json silence;                                        // an answer to a file nobody spoke in
    std::function<nlohmann::json(const std::string& message)> complaint;
};

void PrintTo(const SpeechVendor& vendor, std::ostream* out) {
    *out << vendor.name;
}

std::vector<SpeechVendor> speechVendors() {
    return {
        {"deepgram", "/v1/listen", "Authorization", "Token ",
         [](core::IHttpClient& client) { return std::make_unique<DeepgramAsrProvider>(client); },
         [](const std::string& text) {
             const nlohmann::json word = {{"word", text}, {"start", 0.1}, {"end", 0.5}, {"confidence", 0.9}};
             return nlohmann::json{{"metadata", {{"duration", 3.0}}},
                         {"results",
                          {{"channels", {{{"alternatives", {{{"transcript", text}, {"confidence", 0.9}}}}}}},
                           {"utterances",
                            {{{"start", 0.1}, {"end", 0.5}, {"transcript", text}, {"confidence", 0.9}, {"speaker", 0},
                              {"channel", 0}, {"words", {word}}}}}}}};
         },
         nlohmann::json::parse(R"({"metadata":{"duration":3.0},"results":{"utterances":[],
             "channels":[{"alternatives":[{"transcript":"","confidence":0,"words":[]}]}]}})"),
         [](const std::string& message) { return nlohmann::json{{"err_msg", message}}; }},
        {"elevenlabs", "/v1/speech-to-text", "xi-api-key", "",
         [](core::IHttpClient& client) { return std::make_unique<ElevenLabsAsrProvider>(client); },
         [](const std::string& text) {
             return nlohmann::json{{"language_code", "eng"},
                         {"text", text},
                         {"words",
                          {{{"text", text}, {"start", 0.1}, {"end", 0.5}, {"type", "word"}, {"speaker_id", "speaker_0"},
                            {"logprob", -0.1}}}}};
         },
         nlohmann::json::parse(R"({"language_code":"eng","text":"","words":[]})"),
         [](const std::string& message) { return nlohmann::json{{"detail", message}}; }},
        {"xai", "/v1/stt", "Authorization", "Bearer ",
         [](core::IHttpClient& client) { return std::make_unique<XaiAsrProvider>(client); },
         [](const std::string& text) {
             return nlohmann::json{{"text", text},
                         {"words", {{{"text", text}, {"start", 0.1}, {"end", 0.5}, {"speaker", 0}, {"confidence", 0.9}}}}};
         },
         nlohmann::json::parse(R"({"text":"","words":[],"duration":3.0})"),
         [](const std::string& message) { return nlohmann::json{{"error", message}}; }},
        {"openai", "/v1/audio/transcriptions", "Authorization", "Bearer ",
         [](core::IHttpClient& client) { return std::make_unique<OpenAiAsrProvider>(client); },
         [](const std::string& text) {
             return nlohmann::json{{"text", text},
                         {"duration", 3.0},
                         {"segments", {{{"start", 0.1}, {"end", 0.5}, {"text", text}, {"avg_logprob", -0.1}}}},
                         {"words", {{{"word", text}, {"start", 0.1}, {"end", 0.5}}}}};
         },
         nlohmann::json::parse(R"({"text":"","segments":[],"duration":3.0})"),
         [](const std::string& message) { return nlohmann::json{{"error", {{"message", message}}}}; }},
    };
}

class SpeechProviderTest : public testing::SpeechFixture, public ::testing::WithParamInterface<SpeechVendor> {
protected:
    void SetUp() override {
        SpeechFixture::SetUp();
        provider_ = GetParam().make(client_);
    }

    AsrResult transcribe(const core::AsrEndpoint& endpoint, std::function<bool()> cancelled = {}) {
        return provider_->transcribe(endpoint, audio(), {"en", true, true}, cancelled);
    }

    std::unique_ptr<core::IAsrProvider> provider_;
};

TEST_P(SpeechProviderTest, AnOrdinaryAnswerBecomesATimedSegmentWithItsWord) {
    const std::string answer = GetParam().heard("Hello").dump();
    service_.reply(200, answer);
    const AsrResult result = transcribe(endpoint());
    ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
    EXPECT_EQ(result.raw, answer);
    EXPECT_TRUE(result.timed);
    ASSERT_EQ(result.segments.size(), 1u);
    EXPECT_EQ(result.segments[0].text, "Hello");
    EXPECT_EQ(result.segments[0].start_ms, 100);
    EXPECT_EQ(result.segments[0].end_ms, 500);
    ASSERT_EQ(result.segments[0].words.size(), 1u);
    EXPECT_EQ(result.segments[0].words[0].text, "Hello");

    const testing::ArrivedRequest sent = onlyRequest();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, GetParam().route);
    EXPECT_EQ(sent.header(GetParam().keyHeader), GetParam().keyPrefix + testing::kSpeechKey);
    // Sent with its length announced, never chunked: some services refuse a chunked upload.
    EXPECT_FALSE(sent.header("Content-Length").empty());
    EXPECT_FALSE(sent.hasHeader("Transfer-Encoding"));
}

TEST_P(SpeechProviderTest, SilenceIsAnAnswerWithNoSegments) {
    service_.reply(200, GetParam().silence.dump());
    const AsrResult result = transcribe(endpoint());
    EXPECT_EQ(result.status, AsrStatus::ok) << result.error;
    EXPECT_TRUE(result.error.empty());
    EXPECT_TRUE(result.segments.empty());
}

TEST_P(SpeechProviderTest, FailuresComeBackAtOnceWithTheirStatusAndTheServicesComplaint) {
    testing::TestServer elsewhere;
    elsewhere.routes().Post(".*", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"text":"must never be reached"})", "application/json");
    });
    ASSERT_TRUE(elsewhere.start());
    struct Row {
        int status;
        std::string complaint;  // empty for a body without one
        testing::Params headers;
        AsrStatus expected;
        std::string error;
    };
    const std::vector<Row> rows{
        {401, "Invalid credentials", {}, AsrStatus::unauthorised, "Invalid credentials"},
        {403, "", {}, AsrStatus::unauthorised, "the provider answered 403"},
        {429, "You exceeded your current quota, please check your plan and billing details", {}, AsrStatus::unauthorised,
         "You exceeded your current quota, please check your plan and billing details"},
        {429, "", {{"Retry-After", "30"}}, AsrStatus::unavailable, "the provider answered 429"},
        {413, "", {}, AsrStatus::tooLarge, "the provider answered 413"},
        {500, "", {}, AsrStatus::unavailable, "the provider answered 500"},
        {503, "overloaded", {}, AsrStatus::unavailable, "overloaded"},
        // Not followed: the key would go along to wherever it points.
        {302, "", {{"Location", elsewhere.url("/v1" + GetParam().route)}}, AsrStatus::failed, "the provider answered 302"},
    };
    std::size_t sent = 0;
    for (const Row& row : rows) {
        const std::string body = row.complaint.empty() ? "" : GetParam().complaint(row.complaint).dump();
        service_.reply(ScriptedReply{row.status, body, row.headers, false, false});
        const auto started = steady_clock::now();
        const AsrResult result = transcribe(endpoint());
        ++sent;
        EXPECT_EQ(result.status, row.expected) << row.status;
        EXPECT_EQ(result.error, row.error) << row.status;
        EXPECT_EQ(result.raw, body) << row.status;
        EXPECT_TRUE(result.segments.empty());
        EXPECT_LT(steady_clock::now() - started, milliseconds(3000)) << row.status;
        EXPECT_EQ(service_.arrived().size(), sent) << row.status;
    }
    EXPECT_EQ(elsewhere.requests(), 0);

    // A 404 that names the route: the service's own words, which only OpenAI explains further.
    const std::string notFound = "No route for POST " + GetParam().route;
    service_.reply(404, GetParam().complaint(notFound).dump());
    const AsrResult missing = transcribe(endpoint());
    EXPECT_EQ(missing.status, AsrStatus::unsupported);
    if (GetParam().name == "openai") {
        EXPECT_TRUE(missing.error.starts_with("the address answered and will not serve 'model-1' on it: ")) << missing.error;
        EXPECT_TRUE(missing.error.ends_with("It said: " + notFound)) << missing.error;
    } else {
        EXPECT_EQ(missing.error, notFound);
    }
}

TEST_P(SpeechProviderTest, AnAnswerSlowerThanTheTimeLimitTimesOut) {
    service_.reply(ScriptedReply{200, GetParam().heard("late").dump(), {}, true, false});
    core::AsrEndpoint slow = endpoint();
    slow.timeout_seconds = 1;
    const auto started = steady_clock::now();
    const AsrResult result = transcribe(slow);
    const auto took = steady_clock::now() - started;
    EXPECT_EQ(result.status, AsrStatus::timeout);
    EXPECT_TRUE(core::worthRetrying(result.status));
    EXPECT_EQ(result.error, "Failed to read connection");
    EXPECT_GE(took, milliseconds(900));
    EXPECT_LT(took, milliseconds(5000));
}

TEST_P(SpeechProviderTest, CancellingMidUploadEndsAtOnceAsCancelled) {
    service_.reply(ScriptedReply{200, GetParam().heard("never read").dump(), {}, false, false, true});
    // Far more than the socket buffers hold, so the upload is still being written when it stops.
    const std::string bytes(16 * 1024 * 1024, 'u');
    const auto started = steady_clock::now();
    const AsrResult result = provider_->transcribe(endpoint(), audio(1, bytes), {}, [&] {
        return !service_.arrived().empty();
    });
    const auto took = steady_clock::now() - started;
    EXPECT_EQ(result.status, AsrStatus::cancelled);
    EXPECT_EQ(result.error, "cancelled");
    EXPECT_TRUE(result.raw.empty());
    EXPECT_FALSE(core::worthRetrying(result.status));
    EXPECT_LT(took, milliseconds(3000));
    ASSERT_EQ(service_.arrived().size(), 1u);
    EXPECT_LT(service_.arrived()[0].bodyBytes, bytes.size());

    // Given up before anything went out: nothing is sent.
    const AsrResult early = provider_->transcribe(endpoint(), audio(), {}, [] { return true; });
    EXPECT_EQ(early.status, AsrStatus::cancelled);
    EXPECT_EQ(early.error, "cancelled");
    EXPECT_EQ(service_.arrived().size(), 1u);
}

TEST_P(SpeechProviderTest, AnswersTooLongOrNotJsonAreRefused) {
    // Deepgram's single exchange is the one ElevenLabs and xAI go through too; OpenAI has its own.
    if (GetParam().name == "deepgram" || GetParam().name == "openai") {
        service_.reply(ScriptedReply{200, "", {}, false, true});
        const AsrResult endless = transcribe(endpoint());
        EXPECT_EQ(endless.status, AsrStatus::unavailable);
        EXPECT_EQ(endless.error, "the answer was longer than this phone reads (128 MiB)");
        EXPECT_TRUE(endless.raw.empty());
    }

    for (const std::string body : {"not json {", "[1, 2]", "\"text\"", ""}) {
        service_.reply(200, body);
        const AsrResult result = transcribe(endpoint());
        EXPECT_EQ(result.status, AsrStatus::malformed) << body;
        EXPECT_EQ(result.error, "the answer was not the JSON object this shape describes") << body;
        EXPECT_TRUE(result.segments.empty());
    }
}

TEST_P(SpeechProviderTest, NothingIsSentWithoutAnAddressOrWhenTheKeyWouldCrossPlainHttp) {
    const AsrResult none = transcribe(endpointAt(""));
    EXPECT_EQ(none.status, AsrStatus::unsupported);
    EXPECT_EQ(none.error, "this provider has no address");
    const core::AsrProbe noProbe = provider_->probe(endpointAt(""));
    EXPECT_FALSE(noProbe.ok);
    EXPECT_EQ(noProbe.status, AsrStatus::unsupported);
    EXPECT_EQ(noProbe.message, "this provider has no address");

    // A documentation address: were anything sent, the connection attempt alone would take seconds.
    const auto started = steady_clock::now();
    const AsrResult refused = transcribe(endpointAt("http://192.0.2.1:8080/v1"));
    EXPECT_EQ(refused.status, AsrStatus::unsupported);
    EXPECT_EQ(refused.error,
              "the key is sent only over https or to this computer; the address http://192.0.2.1:8080 uses plain http");
    const core::AsrProbe probe = provider_->probe(endpointAt("http://192.0.2.1:8080/v1"));
    EXPECT_FALSE(probe.ok);
    EXPECT_EQ(probe.message, refused.error);
    EXPECT_LT(steady_clock::now() - started, milliseconds(1000));

    // A service on this computer takes the key over plain http.
    service_.reply(200, GetParam().heard("local").dump());
    const AsrResult local = transcribe(endpointAt(service_.address("localhost")));
    EXPECT_EQ(local.status, AsrStatus::ok) << local.error;
    EXPECT_EQ(service_.arrived().size(), 1u);
}

TEST_P(SpeechProviderTest, AnEchoedKeyIsHiddenInKeptTextsAndTheLoggedComplaintIsCleanAndShort) {
    const std::string complaint = "Incorrect API key provided: " + testing::kSpeechKey + ".\r\nSee \x1b[1mthe docs\x1b[0m: " +
                                  std::string(300, 'x');
    service_.reply(401, GetParam().complaint(complaint).dump());
    const AsrResult result = transcribe(endpoint());
    EXPECT_EQ(result.status, AsrStatus::unauthorised);
    EXPECT_EQ(result.error.find(testing::kSpeechKey), std::string::npos);
    EXPECT_TRUE(result.error.starts_with("Incorrect API key provided: \xE2\x80\xA6.\r\nSee ")) << result.error;
    EXPECT_EQ(result.raw.find(testing::kSpeechKey), std::string::npos);
    EXPECT_NE(result.raw.find("\xE2\x80\xA6"), std::string::npos);

    // An answer that echoes the key keeps it nowhere either.
    service_.reply(200, GetParam().heard("my key is " + testing::kSpeechKey).dump());
    const AsrResult echoed = transcribe(endpoint());
    EXPECT_EQ(echoed.status, AsrStatus::ok);
    EXPECT_EQ(echoed.raw.find(testing::kSpeechKey), std::string::npos);

    std::vector<std::map<std::string, std::string>> complaints;
    for (const auto& line : log_.lines()) {
        EXPECT_EQ(line.message.find(testing::kSpeechKey), std::string::npos);
        for (const auto& [name, value] : line.attributes) {
            EXPECT_EQ(value.find(testing::kSpeechKey), std::string::npos) << name;
        }
        if (line.component == "http" && line.message == "the speech service complained") {
            complaints.push_back(line.attributes);
        }
    }
    ASSERT_EQ(complaints.size(), 1u);
    EXPECT_EQ(complaints[0]["provider"], GetParam().name);
    EXPECT_EQ(complaints[0]["status"], "401");
    const std::string logged = complaints[0]["complaint"];
    EXPECT_EQ(logged.size(), 240u);
    EXPECT_TRUE(logged.starts_with("Incorrect API key provided: \xE2\x80\xA6.See [1mthe docs[0m: xxx")) << logged;
    EXPECT_EQ(logged.find_first_of("\r\n\x1b"), std::string::npos);
}

TEST_P(SpeechProviderTest, OverHttpsTheServiceIsJudgedByTheSystemTrust) {
    ScriptedService trusted(authority().good.certificate, authority().good.key);
    ScriptedService wrongName(authority().wrongName.certificate, authority().wrongName.key);
    ASSERT_TRUE(trusted.start());
    ASSERT_TRUE(wrongName.start());
    trusted.reply(200, GetParam().heard("secure").dump());
    wrongName.reply(200, GetParam().heard("must not be read").dump());

    const AsrResult good = transcribe(endpointAt(trusted.address("localhost")));
    EXPECT_EQ(good.status, AsrStatus::ok) << good.error;
    ASSERT_EQ(good.segments.size(), 1u);
    EXPECT_EQ(good.segments[0].text, "secure");
    ASSERT_EQ(trusted.arrived().size(), 1u);
    EXPECT_EQ(trusted.arrived()[0].path, GetParam().route);

    const AsrResult refused = transcribe(endpointAt(wrongName.address("localhost")));
    EXPECT_EQ(refused.status, AsrStatus::unavailable);
    EXPECT_EQ(refused.error, "SSL server verification failed");
    EXPECT_TRUE(wrongName.arrived().empty());
    const core::AsrProbe probe = provider_->probe(endpointAt(wrongName.address("localhost")));
    EXPECT_FALSE(probe.ok);
    EXPECT_EQ(probe.message, "SSL server verification failed");
}

INSTANTIATE_TEST_SUITE_P(FourServices, SpeechProviderTest, ::testing::ValuesIn(speechVendors()),
                         [](const auto& instance) { return instance.param.name; });

}  // namespace
}  // namespace tovalin::http
