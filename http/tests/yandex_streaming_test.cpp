#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "realtime/yandex_messages.h"
#include "support/grpc_server.h"
#include "support/protobuf_writing.h"
#include "support/trusted_fixture.h"
#include "tovalin/http/nghttp2_grpc_transport.h"
#include "tovalin/http/yandex_streaming.h"

namespace tovalin::http {
namespace {

using namespace std::chrono_literals;
using core::AsrStatus;
using testing::GrpcServer;
using testing::pbBytes;
using testing::pbFinal;
using testing::pbNumber;
using testing::pbRefinement;
using testing::pbStatus;
using testing::pbUpdate;
namespace script = testing::grpcscript;

// A transport that only remembers the call it was asked to open.
class NotingTransport final : public core::IGrpcTransport {
public:
    class Idle final : public core::IGrpcStream {
    public:
        bool send(std::string_view) override { return true; }
        void finishSending() override {}
        bool open() const override { return false; }
    };
    std::unique_ptr<core::IGrpcStream> open(const Call& call, core::IGrpcStreamSink&) override {
        calls.push_back(call);
        return std::make_unique<Idle>();
    }
    std::string libraryVersion() const override { return {}; }

    std::vector<Call> calls;
};

// What the opener of a live session heard.
class LiveEar final : public core::IStreamingAsrSink {
public:
    void listening() override {
        std::lock_guard lock(mutex_);
        ++listenings_;
        changed_.notify_all();
    }
    void partial(const core::AsrPartial& partial) override {
        std::lock_guard lock(mutex_);
        partials_.push_back(partial);
    }
    void turn(const core::AsrTurn& turn) override {
        std::lock_guard lock(mutex_);
        turns_.push_back(turn);
    }
    void gap(std::int64_t, std::int64_t) override {}
    void spent(std::int64_t) override {}
    void finished(const core::AsrResult& result) override {
        std::lock_guard lock(mutex_);
        results_.push_back(result);
        changed_.notify_all();
    }

    bool waitListening() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 5s, [&] { return listenings_ > 0 || !results_.empty(); }) &&
               listenings_ > 0;
    }
    bool waitFinished() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 5s, [&] { return !results_.empty(); });
    }
    std::vector<core::AsrPartial> partials() const {
        std::lock_guard lock(mutex_);
        return partials_;
    }
    std::vector<core::AsrTurn> turns() const {
        std::lock_guard lock(mutex_);
        return turns_;
    }
    std::vector<core::AsrResult> results() const {
        std::lock_guard lock(mutex_);
        return results_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int listenings_ = 0;
    std::vector<core::AsrPartial> partials_;
    std::vector<core::AsrTurn> turns_;
    std::vector<core::AsrResult> results_;
};

TEST(YandexStreamingTest, TellsTheServiceWhoIsAsking) {
    struct Row {
        std::string name;
        core::AsrEndpoint endpoint;
        std::string address;
        testing::Fields metadata;
    };
    const std::vector<Row> rows{
        {"an API key",
         {"https://stt.test:8443", "k1", "", "", {{"folder_id", "b1g"}}, 1200},
         "https://stt.test:8443",
         {{"authorization", "Api-Key k1"}, {"x-folder-id", "b1g"}}},
        {"an IAM token",
         {"https://stt.test", "t1.x", "", "", {{"auth", "iam"}, {"auth", "key"}}, 1200},
         "https://stt.test",
         {{"authorization", "Bearer t1.x"}}},
        {"another auth value",
         {"https://stt.test", "k", "", "", {{"auth", "IAM"}, {"folder_id", ""}}, 1200},
         "https://stt.test",
         {{"authorization", "Api-Key k"}}},
        {"a key in the token form",
         {"https://stt.test", "t1.abc", "", "", {}, 1200},
         "https://stt.test",
         {{"authorization", "Bearer t1.abc"}}},
        {"no key and no address",
         {"", "", "", "", {{"folder_id", "f"}}, 1200},
         "https://stt.api.cloud.yandex.net:443",
         {{"x-folder-id", "f"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        NotingTransport transport;
        LiveEar ear;
        auto session = makeYandexStreaming(transport)->open(row.endpoint, {}, ear, {});
        ASSERT_EQ(transport.calls.size(), 1u);
        EXPECT_EQ(transport.calls[0].address, row.address);
        EXPECT_EQ(transport.calls[0].path, "/speechkit.stt.v3.Recognizer/RecognizeStreaming");
        EXPECT_EQ(transport.calls[0].metadata, row.metadata);
    }
}

class YandexRecognitionTest : public testing::TrustedFixture {
protected:
    core::AsrEndpoint endpointAt(const std::string& address) {
        core::AsrEndpoint endpoint;
        endpoint.address = address;
        endpoint.key = "secret";
        endpoint.model = "general";
        return endpoint;
    }
    core::StreamingOptions options() const {
        core::StreamingOptions options;
        options.language = "ru-RU";
        options.voice = core::Voice::near;
        options.wire = {core::AsrEncoding::pcm16, 8000, 1};
        return options;
    }
    std::vector<std::string> logged(core::LogLevel level) const {
        std::vector<std::string> found;
        for (const auto& line : log_.lines()) {
            if (line.component == "realtime" && line.level == level) {
                found.push_back(line.message);
            }
        }
        return found;
    }

    Nghttp2GrpcTransport transport_;
};

std::vector<std::string> textsOf(const std::vector<core::AsrTurn>& turns) {
    std::vector<std::string> texts;
    for (const auto& turn : turns) {
        texts.push_back(std::to_string(turn.turn_id) + ":" + turn.text);
    }
    return texts;
}

// The server answers nothing, headers included, before the opening request: had the session
// waited for the headers to send it, neither side would ever move.
TEST_F(YandexRecognitionTest, RecognisesAStreamWithFinalsRefinementsAndEndsOfUtterance) {
    const auto frame = [](const std::string& response) { return script::data(script::frame(response)); };
    GrpcServer server(
        authority().good,
        {script::awaitMessages(1), script::headers(), frame(pbBytes(4, pbUpdate("hel", 100, 300))),
         frame(pbBytes(4, pbUpdate("", 0, 0))), script::awaitMessages(2), frame(pbFinal("hello", 100, 600)),
         frame(pbBytes(6, pbNumber(1, 1))), frame(pbFinal("world", 700, 1200)),
         frame(pbRefinement(0, "Hello.")), frame(pbStatus("noted")), frame(pbStatus("noted")),
         frame(pbNumber(12, 1)), frame(pbNumber(12, 2)), frame(pbFinal("", 1300, 1300)),
         frame(pbFinal("again", 1400, 1900)), script::awaitEnd(), script::status(0)});
    LiveEar ear;
    const auto endpoint = endpointAt(server.address());
    auto recogniser = makeYandexStreaming(transport_);
    auto session = recogniser->open(endpoint, options(), ear, {});
    EXPECT_TRUE(session->listening()) << "audio may follow the queued opening request at once";
    ASSERT_TRUE(ear.waitListening());

    const std::vector<std::int16_t> samples{1, -2, 300, 0x7fff};
    EXPECT_TRUE(session->send(1000, samples));
    EXPECT_TRUE(session->send(500, {}));
    session->drain();
    session->drain();
    ASSERT_TRUE(ear.waitFinished());

    const auto results = ear.results();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].status, AsrStatus::ok);
    EXPECT_EQ(results[0].model, "general");
    EXPECT_EQ(results[0].language, "ru-RU");
    EXPECT_EQ(results[0].audio_ms, 1000);
    ASSERT_EQ(results[0].segments.size(), 3u);
    EXPECT_EQ(results[0].segments[0].text, "Hello.");
    EXPECT_EQ(results[0].segments[1].text, "world");
    EXPECT_EQ(results[0].segments[1].start_ms, 700);
    EXPECT_EQ(results[0].segments[2].text, "again");

    const auto partials = ear.partials();
    ASSERT_EQ(partials.size(), 1u);
    EXPECT_EQ(partials[0], (core::AsrPartial{core::Voice::near, 100, 300, "hel", {}}));
    const auto turns = ear.turns();
    EXPECT_EQ(textsOf(turns), (std::vector<std::string>{"0:hello", "1:world", "0:Hello.", "3:again"}));
    for (const auto& turn : turns) {
        EXPECT_TRUE(turn.revisable);
        EXPECT_EQ(turn.voice, core::Voice::near);
    }
    EXPECT_FALSE(session->listening());
    EXPECT_FALSE(session->send(2000, samples));

    const auto seen = server.seen();
    ASSERT_EQ(seen.messages.size(), 2u);
    EXPECT_EQ(seen.messages[0], yandex::sessionOptions(endpoint, options()));
    EXPECT_EQ(seen.messages[1], yandex::audioChunk(std::string("\x01\x00\xfe\xff\x2c\x01\xff\x7f", 8)));
    EXPECT_TRUE(seen.requestEnded);
    EXPECT_EQ(logged(core::LogLevel::info),
              (std::vector<std::string>{"yandex remarked, and went on: noted"}));
    EXPECT_EQ(logged(core::LogLevel::warning),
              (std::vector<std::string>{"yandex: nothing in this adapter reads a message of shape 'field 12' "
                                        "— the protocol may have moved"}));

    session.reset();
    EXPECT_EQ(ear.results().size(), 1u) << "an ended session tells nothing more";
}

// The service's remark is its own text: logged without line ends or escapes, and cut.
TEST_F(YandexRecognitionTest, LogsTheServicesRemarksCleanAndShort) {
    const std::string forged = "noted\r\n2026-01-01 00:00:00 [error] forged line\x1b[2J" + std::string(400, 'n');
    GrpcServer server(authority().good, {script::awaitMessages(1), script::headers(),
                                         script::data(script::frame(pbStatus(forged))), script::awaitEnd(),
                                         script::status(0)});
    LiveEar ear;
    auto session = makeYandexStreaming(transport_)->open(endpointAt(server.address()), options(), ear, {});
    ASSERT_TRUE(ear.waitListening());
    session->drain();
    ASSERT_TRUE(ear.waitFinished());
    const auto remarks = logged(core::LogLevel::info);
    ASSERT_EQ(remarks.size(), 1u);
    const std::string said = "yandex remarked, and went on: ";
    ASSERT_TRUE(remarks[0].starts_with(said + "noted2026-01-01 00:00:00 [error] forged line[2J")) << remarks[0];
    EXPECT_EQ(remarks[0].size(), said.size() + 240);
    EXPECT_EQ(remarks[0].find_first_of("\r\n\x1b"), std::string::npos) << remarks[0];
}

// A real gRPC server, whose headers come only with its first response, which it sends only after
// the first audio: a session that waited for the headers to speak would never start.
TEST_F(YandexRecognitionTest, RecognisesWithARealGrpcServerThatAnswersOnlyWhenSpokenTo) {
    testing::PythonGrpcPeer peer(authority().good,
                                 {pbBytes(4, pbUpdate("hel", 0, 200)), pbFinal("hello", 0, 400)});
    ASSERT_TRUE(peer.ready());
    LiveEar ear;
    auto session = makeYandexStreaming(transport_)->open(endpointAt(peer.address()), options(), ear, {});
    const std::vector<std::int16_t> chunk(160, 11);
    EXPECT_TRUE(session->send(200, chunk));
    ASSERT_TRUE(ear.waitListening());
    EXPECT_TRUE(session->send(400, chunk));
    session->drain();
    ASSERT_TRUE(ear.waitFinished());

    const auto results = ear.results();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].status, AsrStatus::ok) << results[0].error;
    ASSERT_EQ(results[0].segments.size(), 1u);
    EXPECT_EQ(results[0].segments[0].text, "hello");
    EXPECT_EQ(results[0].segments[0].end_ms, 400);
    ASSERT_EQ(ear.partials().size(), 1u);
    EXPECT_EQ(ear.partials()[0].text, "hel");
    EXPECT_EQ(textsOf(ear.turns()), (std::vector<std::string>{"0:hello"}));
}

TEST_F(YandexRecognitionTest, EndsAsCancelledWhenClosedFromHereOrWhenTheCallerGaveUp) {
    GrpcServer server(authority().good, {script::awaitRequest(), script::headers()});
    LiveEar ear;
    bool gaveUp = false;
    auto session = makeYandexStreaming(transport_)->open(endpointAt(server.address()), options(), ear, [&] {
        return gaveUp;
    });
    ASSERT_TRUE(ear.waitListening());
    EXPECT_TRUE(session->send(20, std::vector<std::int16_t>(160, 7)));
    gaveUp = true;
    EXPECT_FALSE(session->send(40, std::vector<std::int16_t>(160, 7)));
    session.reset();
    const auto results = ear.results();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].status, AsrStatus::cancelled);
    EXPECT_EQ(results[0].error, "closed from here");
    EXPECT_EQ(results[0].audio_ms, 20);
}

TEST_F(YandexRecognitionTest, ProbesWhetherTheServiceAcceptsAStream) {
    struct Row {
        std::string name;
        std::vector<testing::GrpcStep> steps;
        bool ok;
        AsrStatus status;
        std::string message;
    };
    const std::vector<Row> rows{
        {"accepted",
         {script::awaitRequest(), script::headers(), script::awaitEnd(), script::status(0)},
         true,
         AsrStatus::ok,
         "SpeechKit accepted the stream"},
        {"a refused key",
         {script::awaitRequest(), script::trailersOnly({{":status", "200"},
                                                        {"content-type", "application/grpc"},
                                                        {"grpc-status", "16"},
                                                        {"grpc-message", "bad key"}})},
         false,
         AsrStatus::unauthorised,
         "bad key"},
        {"an odd code without words",
         {script::awaitRequest(),
          script::trailersOnly(
              {{":status", "200"}, {"content-type", "application/grpc"}, {"grpc-status", "99"}})},
         false,
         AsrStatus::failed,
         "the recogniser would not open a stream"},
    };
    auto recogniser = makeYandexStreaming(transport_);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        GrpcServer server(authority().good, row.steps);
        const core::AsrProbe probe = recogniser->probe(endpointAt(server.address()));
        EXPECT_EQ(probe.ok, row.ok);
        EXPECT_EQ(probe.status, row.status);
        EXPECT_EQ(probe.message, row.message);
    }
    const core::AsrProbe plain = recogniser->probe(endpointAt("http://127.0.0.1:9"));
    EXPECT_FALSE(plain.ok);
    EXPECT_EQ(plain.status, AsrStatus::unsupported);
    EXPECT_EQ(plain.message, "a gRPC recogniser needs an https:// address");
}

}  // namespace
}  // namespace tovalin::http
