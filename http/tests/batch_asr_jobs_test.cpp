// What the four services that work in jobs do alike, each against a service on 127.0.0.1 that keeps
// its job's state and speaks the vendor's protocol: the job followed from upload through its polls
// to the transcript, a job that fails, one that never ends, cancellation during a poll and during a
// wait, ids that try to leave their path, and each step refused. The waits between polls are
// recorded, never slept.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/speech_fixture.h"
#include "tovalin/http/assemblyai_asr.h"
#include "tovalin/http/httplib_http_client.h"
#include "tovalin/http/soniox_asr.h"
#include "tovalin/http/speechmatics_asr.h"
#include "tovalin/http/yandex_asr.h"

namespace tovalin::http {
namespace {

using core::AsrResult;
using core::AsrStatus;
using std::chrono::milliseconds;
using std::chrono::steady_clock;
using testing::ArrivedRequest;
using testing::ScriptedReply;
using Sleep = std::function<void(std::int64_t)>;
using IdText = std::function<std::string(const std::string& id)>;

// One vendor's job protocol, as far as the shared cases need it.
struct JobVendor {
    std::string name;
    std::function<std::unique_ptr<core::IAsrProvider>(core::IHttpClient&, Sleep)> make;
    std::function<testing::Params(const std::string& address)> params;
    std::string keyHeader;
    std::string keyValue;
    std::string upload;    // the upload's target; empty when the job request carries the audio
    std::string uploaded;  // its answer
    std::string create;    // the job request's target
    IdText accepted;       // its answer, naming the job
    IdText pollAt;         // a poll's target, for the id as it travels
    IdText fetchAt;        // the transcript's target; none when the finished job carries it
    std::string running;
    std::string done;
    std::string transcript;
    std::string failed;
    AsrStatus failedStatus;
    std::string failedError;
    std::string late;                  // the error once the limit is used up
    std::vector<std::int64_t> waits;   // before the third poll
    std::vector<std::int64_t> waitsIn10s;  // while a job that never ends is polled with a limit of 10 s
    std::string noId;                  // the error for a job accepted without a usable id
    bool keepsRefusedPoll;             // a refused poll's body is kept as the answer
};

void PrintTo(const JobVendor& vendor, std::ostream* out) {
    *out << vendor.name;
}

std::string jsonId(const std::string& id) {
    return nlohmann::json(id).dump();
}

std::vector<JobVendor> jobVendors() {
    const auto none = [](const std::string&) { return testing::Params{}; };
    return {
        {"speechmatics",
         [](core::IHttpClient& client, Sleep sleep) { return std::make_unique<SpeechmaticsAsrProvider>(client, sleep); },
         none, "Authorization", "Bearer " + testing::kSpeechKey, "", "", "/v1/jobs",
         [](const std::string& id) { return R"({"id":)" + jsonId(id) + "}"; },
         [](const std::string& id) { return "/v1/jobs/" + id; },
         [](const std::string& id) { return "/v1/jobs/" + id + "/transcript?format=json-v2"; },
         R"({"job":{"status":"running"}})", R"({"job":{"status":"done"}})",
         R"({"metadata":{"transcription_config":{"language":"en","operating_point":"enhanced"}},"results":[
           {"type":"word","start_time":0.1,"end_time":0.4,"alternatives":[{"content":"Hello","speaker":"S1","confidence":0.9}]},
           {"type":"word","start_time":0.5,"end_time":0.9,"alternatives":[{"content":"there","speaker":"S1","confidence":0.8}]}]})",
         R"({"job":{"status":"rejected","errors":[{"message":"unsupported audio"}]}})", AsrStatus::unsupported,
         R"([{"message":"unsupported audio"}])", "the job was still running when the deadline passed", {2000, 4000},
         {2000, 4000, 8000}, "the job was accepted without an identifier", false},
        {"assemblyai",
         [](core::IHttpClient& client, Sleep sleep) { return std::make_unique<AssemblyAiAsrProvider>(client, sleep); },
         none, "Authorization", testing::kSpeechKey, "/v1/v2/upload",
         R"({"upload_url":"https://cdn.example.test/upload/1"})", "/v1/v2/transcript",
         [](const std::string& id) { return R"({"status":"queued","id":)" + jsonId(id) + "}"; },
         [](const std::string& id) { return "/v1/v2/transcript/" + id; }, nullptr, R"({"status":"processing"})",
         R"({"status":"completed","speech_model":"universal","language_code":"en","audio_duration":1.0,
           "text":"Hello there","utterances":[{"text":"Hello there","start":100,"end":900,"confidence":0.85,
           "speaker":"A","words":[{"text":"Hello","start":100,"end":400,"confidence":0.9},
                                  {"text":"there","start":500,"end":900,"confidence":0.8}]}]})",
         "", R"({"status":"error","error":"Audio file could not be decoded"})", AsrStatus::failed,
         "Audio file could not be decoded", "the provider did not finish in time", {2000, 4000}, {2000, 4000, 4000},
         "the job was accepted without an identifier", true},
        {"soniox",
         [](core::IHttpClient& client, Sleep sleep) { return std::make_unique<SonioxAsrProvider>(client, sleep); },
         none, "Authorization", "Bearer " + testing::kSpeechKey, "/v1/v1/files", R"({"id":"file-1"})",
         "/v1/v1/transcriptions",
         [](const std::string& id) { return R"({"status":"queued","id":)" + jsonId(id) + "}"; },
         [](const std::string& id) { return "/v1/v1/transcriptions/" + id; },
         [](const std::string& id) { return "/v1/v1/transcriptions/" + id + "/transcript"; },
         R"({"status":"processing"})", R"({"status":"completed"})",
         R"({"text":"Hello there","tokens":[
           {"text":"Hello","start_ms":100,"end_ms":400,"confidence":0.9,"speaker":"1","language":"en"},
           {"text":" there","start_ms":500,"end_ms":900,"confidence":0.8,"speaker":"1","language":"en"}]})",
         R"({"status":"error","error_message":"Audio is too short"})", AsrStatus::failed, "Audio is too short",
         "the provider did not finish in time", {2000, 4000}, {2000, 4000, 4000},
         "the job was accepted without an identifier", true},
        {"yandex",
         [](core::IHttpClient& client, Sleep sleep) { return std::make_unique<YandexAsrProvider>(client, sleep); },
         [](const std::string& address) { return testing::Params{{"operations_url", address}}; }, "Authorization",
         "Api-Key " + testing::kSpeechKey, "", "", "/v1/stt/v3/recognizeFileAsync",
         [](const std::string& id) { return R"({"done":false,"id":)" + jsonId(id) + "}"; },
         [](const std::string& id) { return "/v1/operations/" + id; },
         [](const std::string& id) { return "/v1/stt/v3/getRecognition?operationId=" + id; },
         R"({"done":false})", R"({"done":true,"response":{}})",
         // One object per line, as the service streams them.
         std::string{R"({"result":{"final":{"alternatives":[{"text":"hello there","startTimeMs":"100",)"} +
             R"("endTimeMs":"900","confidence":0.85,"languages":[{"languageCode":"en-US"}],"words":[)" +
             R"({"text":"hello","startTimeMs":"100","endTimeMs":"400"},{"text":"there","startTimeMs":"500",)" +
             R"("endTimeMs":"900"}]}],"channelTag":"0"},"audioCursors":{"finalIndex":"0"}}})" + "\n" +
             R"({"result":{"finalRefinement":{"finalIndex":"0","normalizedText":{"alternatives":[)" +
             R"({"text":"Hello there"}]}}}})" + "\n",
         R"({"done":true,"error":{"code":3,"message":"audio could not be decoded"}})", AsrStatus::unsupported,
         "audio could not be decoded", "the recognition was still running when the deadline passed", {1000, 2000},
         {1000, 2000, 4000, 8000}, "the recognition was accepted without an operation", false},
    };
}

// The job as the service keeps it.
struct ServiceJob {
    std::string id = "job-1";
    std::string wire = "job-1";  // the id as it travels in a path
    int running = 2;             // polls answered still running before the job ends
    bool fails = false;
    bool endless = false;
    int heldPoll = 0;  // the poll (counted from 1) whose answer waits until the test lets it go
    std::string refused;  // a target answered with the refusal below
    ScriptedReply refusal;
    int polls = 0;
};

class JobFlowTest : public testing::SpeechFixture, public ::testing::WithParamInterface<JobVendor> {
protected:
    void SetUp() override {
        SpeechFixture::SetUp();
        service_.routeBy([this](const ArrivedRequest& request) { return route(request); });
        provider_ = GetParam().make(client_, [this](std::int64_t waitMs) {
            waits_.push_back(waitMs);
            if (onWait_) {
                onWait_();
            }
        });
    }

    ScriptedReply route(const ArrivedRequest& request) {
        const JobVendor& vendor = GetParam();
        if (!job_.refused.empty() && request.target == job_.refused) {
            return job_.refusal;
        }
        if (request.method == "POST" && !vendor.upload.empty() && request.target == vendor.upload) {
            return testing::replyOf(200, vendor.uploaded);
        }
        if (request.method == "POST" && request.target == vendor.create) {
            return testing::replyOf(200, vendor.accepted(job_.id));
        }
        if (request.method == "GET" && request.target == vendor.pollAt(job_.wire)) {
            ++job_.polls;
            ScriptedReply reply = testing::replyOf(200, vendor.running);
            if (!job_.endless && job_.polls > job_.running) {
                reply.body = job_.fails ? vendor.failed : vendor.done;
            }
            reply.held = job_.polls == job_.heldPoll;
            return reply;
        }
        if (request.method == "GET" && vendor.fetchAt && request.target == vendor.fetchAt(job_.wire)) {
            if (job_.endless || job_.fails || job_.polls <= job_.running) {
                return testing::replyOf(404, R"({"message":"the job has not finished"})");
            }
            return testing::replyOf(200, vendor.transcript);
        }
        return testing::replyOf(404, R"({"message":"no such route"})");
    }

    core::AsrEndpoint jobEndpoint(std::int64_t timeoutSeconds = 60) const {
        core::AsrEndpoint at = endpoint("model-1", GetParam().params(service_.address()));
        at.timeout_seconds = timeoutSeconds;
        return at;
    }

    AsrResult transcribe(const core::AsrEndpoint& at, const std::function<bool()>& cancelled = {}) {
        return provider_->transcribe(at, audio(), {"en", false, true}, cancelled);
    }

    // The requests before the first poll.
    std::size_t beforePolls() const { return GetParam().upload.empty() ? 1 : 2; }

    std::vector<std::string> targets() const {
        std::vector<std::string> all;
        for (const ArrivedRequest& request : service_.arrived()) {
            all.push_back(request.method + " " + request.target);
        }
        return all;
    }

    std::vector<std::string> expectedFlow(const std::string& wire, int polls, bool fetched) const {
        const JobVendor& vendor = GetParam();
        std::vector<std::string> flow;
        if (!vendor.upload.empty()) {
            flow.push_back("POST " + vendor.upload);
        }
        flow.push_back("POST " + vendor.create);
        for (int poll = 0; poll < polls; ++poll) {
            flow.push_back("GET " + vendor.pollAt(wire));
        }
        if (fetched && vendor.fetchAt) {
            flow.push_back("GET " + vendor.fetchAt(wire));
        }
        return flow;
    }

    ServiceJob job_;
    std::vector<std::int64_t> waits_;
    std::function<void()> onWait_;
    std::unique_ptr<core::IAsrProvider> provider_;
};

TEST_P(JobFlowTest, AJobIsFollowedFromItsUploadThroughItsPollsToTheTranscript) {
    const auto started = steady_clock::now();
    const AsrResult result = transcribe(jobEndpoint());
    ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
    EXPECT_EQ(result.language, "en");
    ASSERT_EQ(result.segments.size(), 1u);
    EXPECT_EQ(result.segments[0].text, "Hello there");
    EXPECT_EQ(result.segments[0].start_ms, 100);
    EXPECT_EQ(result.segments[0].end_ms, 900);
    ASSERT_EQ(result.segments[0].words.size(), 2u);
    EXPECT_EQ(result.segments[0].words[1].start_ms, 500);
    EXPECT_FALSE(result.raw.empty());

    EXPECT_EQ(targets(), expectedFlow("job-1", 3, true));
    EXPECT_EQ(waits_, GetParam().waits);
    for (const ArrivedRequest& request : service_.arrived()) {
        EXPECT_EQ(request.header(GetParam().keyHeader), GetParam().keyValue) << request.target;
    }
    // The waits were the test's to take, so the whole flow takes no time of its own.
    EXPECT_LT(steady_clock::now() - started, milliseconds(3000));
}

TEST_P(JobFlowTest, AJobThatFailsEndsWithTheServicesReasonAndNothingIsFetched) {
    job_.running = 1;
    job_.fails = true;
    const AsrResult result = transcribe(jobEndpoint());
    EXPECT_EQ(result.status, GetParam().failedStatus);
    EXPECT_EQ(result.error, GetParam().failedError);
    EXPECT_TRUE(result.segments.empty());
    EXPECT_EQ(targets(), expectedFlow("job-1", 2, false));
    EXPECT_EQ(waits_, std::vector<std::int64_t>{GetParam().waits.front()});
}

TEST_P(JobFlowTest, AJobThatNeverEndsTimesOutOnceTheWaitsReachTheLimit) {
    job_.endless = true;
    const AsrResult result = transcribe(jobEndpoint(10));
    EXPECT_EQ(result.status, AsrStatus::timeout);
    EXPECT_EQ(result.error, GetParam().late);
    EXPECT_TRUE(core::worthRetrying(result.status));
    EXPECT_EQ(waits_, GetParam().waitsIn10s);
    EXPECT_EQ(targets(), expectedFlow("job-1", static_cast<int>(GetParam().waitsIn10s.size()) + 1, false));
}

TEST_P(JobFlowTest, CancellingDuringAPollOrAWaitEndsAsCancelledAndSendsNothingMore) {
    job_.running = 100;
    job_.heldPoll = 2;
    const std::size_t heldAt = beforePolls() + 2;
    const auto started = steady_clock::now();
    const AsrResult held = transcribe(jobEndpoint(), [&] { return service_.arrived().size() >= heldAt; });
    EXPECT_EQ(held.status, AsrStatus::cancelled);
    EXPECT_EQ(held.error, "cancelled");
    EXPECT_TRUE(held.raw.empty());
    EXPECT_FALSE(core::worthRetrying(held.status));
    EXPECT_LT(steady_clock::now() - started, milliseconds(3000));
    EXPECT_EQ(service_.arrived().size(), heldAt);

    // Given up while waiting: the next poll is never sent.
    std::atomic<bool> givenUp{false};
    onWait_ = [&] { givenUp = true; };
    waits_.clear();
    const AsrResult waiting = transcribe(jobEndpoint(), [&] { return givenUp.load(); });
    EXPECT_EQ(waiting.status, AsrStatus::cancelled);
    EXPECT_EQ(waits_.size(), 1u);
    EXPECT_EQ(service_.arrived().size(), heldAt + beforePolls() + 1);

    // Given up while the poll that finds the job done is answered: the transcript is not fetched.
    onWait_ = nullptr;
    job_ = ServiceJob{};
    job_.running = 1;
    const std::size_t donePollAt = service_.arrived().size() + beforePolls() + 2;
    const AsrResult done = transcribe(jobEndpoint(), [&] { return service_.arrived().size() >= donePollAt; });
    EXPECT_EQ(done.status, AsrStatus::cancelled);
    EXPECT_TRUE(done.segments.empty());
    EXPECT_EQ(service_.arrived().size(), donePollAt);
}

TEST_P(JobFlowTest, IdsThatTryToLeaveTheirPathStayOneEscapedSegment) {
    job_.id = "../x?y/z";
    job_.wire = "..%2Fx%3Fy%2Fz";
    job_.running = 0;
    const AsrResult result = transcribe(jobEndpoint());
    ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
    EXPECT_EQ(targets(), expectedFlow(job_.wire, 1, true));

    // An id that is no segment at all is never put into a path.
    for (const std::string id : {"", ".", ".."}) {
        job_.id = id;
        const std::size_t before = service_.arrived().size();
        const AsrResult refused = transcribe(jobEndpoint());
        EXPECT_EQ(refused.status, AsrStatus::malformed) << id;
        EXPECT_EQ(refused.error, GetParam().noId) << id;
        EXPECT_EQ(service_.arrived().size(), before + beforePolls()) << id;
    }
}

TEST_P(JobFlowTest, EachStepRefusedEndsTheCallWithItsStatusAndTheKeyKeptOut) {
    const JobVendor& vendor = GetParam();
    const std::string complaint = R"({"message":"key )" + testing::kSpeechKey + R"( is not valid","error":"key )" +
                                  testing::kSpeechKey + R"( is not valid","error_message":"key )" +
                                  testing::kSpeechKey + R"( is not valid"})";
    job_.refused = vendor.create;
    job_.refusal = testing::replyOf(401, complaint);
    const AsrResult create = transcribe(jobEndpoint());
    EXPECT_EQ(create.status, AsrStatus::unauthorised);
    EXPECT_EQ(create.error.find(testing::kSpeechKey), std::string::npos) << create.error;
    EXPECT_NE(create.error.find("is not valid"), std::string::npos) << create.error;
    EXPECT_FALSE(create.raw.empty());
    EXPECT_EQ(create.raw.find(testing::kSpeechKey), std::string::npos);

    job_.refused = vendor.pollAt(job_.wire);
    job_.refusal = testing::replyOf(503, R"({"message":"busy"})");
    const std::size_t before = service_.arrived().size();
    const AsrResult poll = transcribe(jobEndpoint());
    EXPECT_EQ(poll.status, AsrStatus::unavailable);
    EXPECT_EQ(poll.error, "busy");
    EXPECT_EQ(poll.raw.empty(), !vendor.keepsRefusedPoll);
    EXPECT_EQ(service_.arrived().size(), before + beforePolls() + 1);

    if (vendor.fetchAt) {
        job_.refused = vendor.fetchAt(job_.wire);
        job_.refusal = testing::replyOf(500, "");
        job_.running = 0;
        const AsrResult fetch = transcribe(jobEndpoint());
        EXPECT_EQ(fetch.status, AsrStatus::unavailable);
        EXPECT_EQ(fetch.error, "the provider answered 500");
    }
}

TEST_P(JobFlowTest, NothingIsSentWithoutAnAddressOrWhenTheKeyWouldCrossPlainHttp) {
    core::AsrEndpoint none = jobEndpoint();
    none.address.clear();
    const AsrResult empty = transcribe(none);
    EXPECT_EQ(empty.status, AsrStatus::unsupported);
    EXPECT_EQ(empty.error, "this provider has no address");
    const core::AsrProbe probe = provider_->probe(none);
    EXPECT_FALSE(probe.ok);
    EXPECT_EQ(probe.message, "this provider has no address");

    core::AsrEndpoint plain = jobEndpoint();
    plain.address = "http://192.0.2.1:8080/v1";
    const AsrResult refused = transcribe(plain);
    EXPECT_EQ(refused.status, AsrStatus::unsupported);
    EXPECT_EQ(refused.error,
              "the key is sent only over https or to this computer; the address http://192.0.2.1:8080 uses plain http");
    EXPECT_TRUE(service_.arrived().empty());
}

INSTANTIATE_TEST_SUITE_P(FourServices, JobFlowTest, ::testing::ValuesIn(jobVendors()),
                         [](const auto& instance) { return instance.param.name; });

core::AsrEndpoint settingsOnly(testing::Params params) {
    core::AsrEndpoint endpoint;
    endpoint.address = "https://speech.example.test/v1";
    endpoint.params = std::move(params);
    return endpoint;
}

TEST(JobProviders, CapabilitiesFollowTheSettingsTheCatalogueAndEachProvidersFallbacks) {
    HttplibHttpClient client;
    SpeechmaticsAsrProvider speechmatics(client, {});
    AssemblyAiAsrProvider assemblyai(client);
    SonioxAsrProvider soniox(client);
    YandexAsrProvider yandex(client, {});
    EXPECT_EQ(speechmatics.type(), "speechmatics");
    EXPECT_EQ(assemblyai.type(), "assemblyai");
    EXPECT_EQ(soniox.type(), "soniox");
    EXPECT_EQ(yandex.type(), "yandex");

    core::AsrCapabilities expected;
    expected.diarisation = true;
    expected.word_timestamps = true;
    expected.extra_flag = false;
    expected.formats = {"audio/mpeg", "audio/wav", "audio/mp4", "audio/ogg", "audio/flac", "audio/webm"};
    expected.max_bytes = 4294967296;
    expected.max_concurrent = 2;
    EXPECT_EQ(speechmatics.capabilities(settingsOnly({})), expected);
    EXPECT_FALSE(speechmatics.capabilities(settingsOnly({{"diarisation", "no"}})).diarisation);

    expected.extra_flag = true;
    expected.formats = {"audio/mpeg", "audio/wav", "audio/x-wav", "audio/mp4",
                        "audio/aac",  "audio/flac", "audio/ogg",  "audio/webm"};
    expected.max_bytes = 5368709120;
    expected.max_concurrent = 4;
    EXPECT_EQ(assemblyai.capabilities(settingsOnly({})), expected);
    expected.max_bytes = 0;
    EXPECT_EQ(soniox.capabilities(settingsOnly({})), expected);
    // Parameters alone: a channel per side when asked, never more than 64 requests at once.
    const core::AsrCapabilities asked = soniox.capabilities(
        settingsOnly({{"multichannel", "yes"}, {"max_concurrent", "0"}, {"max_bytes", "1000 bytes"}}));
    EXPECT_TRUE(asked.multichannel);
    EXPECT_EQ(asked.max_concurrent, 1u);
    EXPECT_EQ(asked.max_bytes, 1000);
    EXPECT_EQ(assemblyai.capabilities(settingsOnly({{"max_concurrent", "-1"}})).max_concurrent, 4u);
    EXPECT_EQ(assemblyai.capabilities(settingsOnly({{"max_concurrent", "500"}})).max_concurrent, 64u);

    const core::AsrCapabilities yandexOwn = yandex.capabilities(settingsOnly({}));
    EXPECT_FALSE(yandexOwn.multichannel);
    EXPECT_FALSE(yandexOwn.diarisation);
    EXPECT_TRUE(yandexOwn.extra_flag);
    EXPECT_EQ(yandexOwn.formats, (std::vector<std::string>{"audio/mpeg", "audio/wav", "audio/ogg"}));
    EXPECT_EQ(yandexOwn.max_bytes, 45000000);
    EXPECT_EQ(yandexOwn.max_concurrent, 2u);
    // The catalogue's own limit of the length; the provider's fallback once the setting is emptied.
    EXPECT_EQ(yandexOwn.max_duration, std::stoll(core::knobValue({}, core::knobsFor(core::ProviderKind::asr, "yandex"),
                                                                 "max_duration")));
    EXPECT_EQ(yandex.capabilities(settingsOnly({{"max_duration", ""}})).max_duration, 14400);
    EXPECT_FALSE(yandex.capabilities(settingsOnly({{"diarisation", "true"}})).diarisation);
}

}  // namespace
}  // namespace tovalin::http
