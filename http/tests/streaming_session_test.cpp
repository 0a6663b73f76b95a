// The streaming session over a real socket to a service on 127.0.0.1, with a small dialect of the
// test's own whose messages say plainly what they carry.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/live_fixture.h"
#include "tovalin/http/nghttp2_grpc_transport.h"
#include "tovalin/http/streaming_protocol.h"
#include "tovalin/http/yandex_streaming.h"

namespace tovalin::http::testing {
namespace {

using core::AsrStatus;
using namespace std::chrono_literals;

// {"kind":"turn"|"partial"|"ready"|"end"|"fail"|"remark", "text":..., "start":ms, "end":ms,
//  "key":n, "revisable":bool}; any other kind is left unread with the kind as its shape.
class PlainDialect : public IStreamingProtocol {
public:
    explicit PlainDialect(bool waits, bool ends = true) : waits_(waits), ends_(ends) {}

    std::string_view type() const override { return "plain"; }
    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override { return {}; }
    std::string url(const core::AsrEndpoint& endpoint, const core::StreamingOptions&) const override {
        return streaming::asSocket(endpoint.address, "/listen");
    }
    std::vector<std::string> opening(const core::AsrEndpoint&, const core::StreamingOptions&) const override {
        return {"hello", "configure"};
    }
    std::vector<std::string> closing(std::size_t sent) const override { return {"bye:" + std::to_string(sent)}; }
    std::vector<std::string> endOfTurn() override { return {"turn-ended"}; }
    bool waitsToBeTold() const override { return waits_; }
    bool endsByItself() const override { return ends_; }

    void read(std::string_view message, StreamingHeard& heard) override {
        const auto json = nlohmann::json::parse(message, nullptr, false);
        const std::string kind = json.value("kind", "");
        heard.shape = kind;
        heard.understood = true;
        if (kind == "turn") {
            core::AsrTurn turn;
            turn.text = json.value("text", "");
            turn.start_ms = json.value("start", std::int64_t{0});
            turn.end_ms = json.value("end", std::int64_t{0});
            turn.turn_id = json.value("key", 0);
            turn.revisable = json.value("revisable", false);
            heard.turns.push_back(turn);
        } else if (kind == "partial") {
            core::AsrPartial partial;
            partial.text = json.value("text", "");
            heard.partials.push_back(partial);
        } else if (kind == "ready") {
            heard.ready = true;
        } else if (kind == "end") {
            heard.ended = true;
        } else if (kind == "remark") {
            heard.remark = true;
            heard.message = json.value("text", "");
        } else {
            heard.understood = false;
        }
    }

private:
    bool waits_;
    bool ends_;
};

std::unique_ptr<IStreamingProtocol> makePlain() {
    return std::make_unique<PlainDialect>(false);
}
std::unique_ptr<IStreamingProtocol> makeWaitingPlain() {
    return std::make_unique<PlainDialect>(true);
}
// A dialect whose service never ends the stream by itself: its answer to the closing is its next turn.
std::unique_ptr<IStreamingProtocol> makeEndlessPlain() {
    return std::make_unique<PlainDialect>(false, false);
}

// Holds the dialect inside `opening` on a session's second connection until the test has tried to
// send audio there: audio that got past the session then would reach the service before its opening.
struct OpeningGate {
    std::mutex mutex;
    std::condition_variable changed;
    int openings = 0;
    bool holding = false;
    bool tried = false;
};
OpeningGate openingGate;

class GatedDialect final : public PlainDialect {
public:
    GatedDialect() : PlainDialect(false) {}
    std::vector<std::string> opening(const core::AsrEndpoint& endpoint,
                                     const core::StreamingOptions& options) const override {
        {
            std::unique_lock lock(openingGate.mutex);
            if (++openingGate.openings == 2) {
                openingGate.holding = true;
                openingGate.changed.notify_all();
                openingGate.changed.wait_for(lock, 10s, [] { return openingGate.tried; });
                openingGate.holding = false;
            }
        }
        return PlainDialect::opening(endpoint, options);
    }
};

std::unique_ptr<IStreamingProtocol> makeGated() {
    return std::make_unique<GatedDialect>();
}

std::string turnMessage(const std::string& text, int start = 0, int end = 0) {
    return nlohmann::json{{"kind", "turn"}, {"text", text}, {"start", start}, {"end", end}}.dump();
}

class StreamingSessionTest : public LiveFixture {
protected:
    std::unique_ptr<core::IStreamingAsrSession> open(SocketPeer& peer, StreamingProtocolMaker maker = &makePlain) {
        recogniser_ = std::make_unique<ProtocolRecogniser>(factory_, maker);
        return recogniser_->open(endpointAt(peer.url("", "localhost")), optionsAt(16000), sink_, {});
    }

    std::unique_ptr<ProtocolRecogniser> recogniser_;
};

TEST_F(StreamingSessionTest, SendsOpeningAudioAndMarksAndTilesTimelessTurnsFromMarkToMark) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        if (!link.receiveTextWith("turn-ended") || !link.receiveBinary(1)) {
            return;
        }
        link.sendText(R"({"kind":"partial","text":"so far"})");
        link.sendText(turnMessage("first"));
        link.sendText(turnMessage("second"));
        link.sendText(R"({"kind":"turn","text":"draft","key":7,"revisable":true})");
        link.sendText(R"({"kind":"turn","text":"revised","key":7,"revisable":true})");
        link.sendText(R"({"kind":"turn","text":"kept apart","key":7})");
        if (link.receiveTextWith("bye:")) {
            link.sendText(R"({"kind":"end"})");
        }
    }});
    ASSERT_TRUE(peer.start());
    auto session = open(peer);
    const auto audio = chunk(0x0102);
    EXPECT_FALSE(session->send(0, audio)) << "nothing is open yet";
    EXPECT_TRUE(session->send(0, {})) << "an empty chunk is always taken";
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.listens == 1; }));
    EXPECT_TRUE(session->listening());
    for (std::int64_t at = 0; at <= 3000; at += 1000) {
        EXPECT_TRUE(session->send(at, audio));
    }
    session->turnEnded();
    EXPECT_TRUE(session->send(5000, audio));
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.turns.size() == 5; }));
    session->drain();
    EXPECT_FALSE(session->listening());
    EXPECT_FALSE(session->send(6000, audio));

    ASSERT_EQ(sink_.results.size(), 1u);
    const core::AsrResult& result = sink_.results.front();
    EXPECT_EQ(result.status, AsrStatus::ok) << result.error;
    ASSERT_EQ(result.segments.size(), 4u);
    EXPECT_EQ(result.segments[0].text, "first");
    EXPECT_EQ(result.segments[0].start_ms, 3000);
    EXPECT_EQ(result.segments[0].end_ms, 5000);
    EXPECT_EQ(result.segments[1].text, "second");
    EXPECT_EQ(result.segments[1].start_ms, 5000);
    EXPECT_EQ(result.segments[2].text, "revised");
    EXPECT_EQ(result.segments[3].text, "kept apart");
    EXPECT_EQ(result.audio_ms, 5000);
    ASSERT_EQ(sink_.partials.size(), 1u);
    EXPECT_EQ(sink_.partials[0].voice, core::Voice::near);
    EXPECT_EQ(sink_.partials[0].start_ms, 3000);

    session.reset();
    EXPECT_EQ(sink_.results.size(), 1u);
    const auto visits = peer.visits();
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].target, "/listen");
    const auto texts = visits[0].texts();
    EXPECT_EQ(texts, (std::vector<std::string>{"hello", "configure", "turn-ended", "bye:5"}));
    ASSERT_EQ(visits[0].frames.size(), 9u);
    EXPECT_EQ(static_cast<unsigned char>(visits[0].frames[2].bytes[0]), 0x02);
    EXPECT_EQ(static_cast<unsigned char>(visits[0].frames[2].bytes[1]), 0x01);
    EXPECT_EQ(visits[0].frames[2].bytes.size(), 320u);
}

// After a reconnection the service's clock starts again at 0, its readiness and its count of audio
// messages belong to the new connection, and the turns heard before stay in the result.
TEST_F(StreamingSessionTest, AReconnectionStartsTheServicesClockReadinessAndCountAfresh) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        link.sendText(R"({"kind":"ready"})");
        if (link.receiveBinary(1)) {
            link.sendText(turnMessage("before", 100, 900));
            link.drop();
        }
    }});
    peer.plan({.talk = [](PeerLink& link) {
        if (!link.receiveTextWith("configure")) {
            return;
        }
        // Audio before this connection's ready message would be audio the service never asked for.
        std::size_t early = 0;
        while (auto frame = link.receive()) {
            if (frame->text && frame->bytes == "turn-ended") {
                break;
            }
            early += frame->text ? 0 : 1;
        }
        link.sendText(turnMessage("held:" + std::to_string(early)));
        link.sendText(R"({"kind":"ready"})");
        if (link.receiveBinary(1)) {
            link.sendText(turnMessage("after", 500, 1000));
        }
        if (link.receiveTextWith("bye:")) {
            link.sendText(R"({"kind":"end"})");
        }
    }});
    ASSERT_TRUE(peer.start());
    auto session = open(peer, &makeWaitingPlain);
    const auto audio = chunk(5);
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.listens == 1; }));
    // Held back until the service says it is ready, then sent.
    ASSERT_TRUE(eventually([&] {
        session->send(0, audio);
        const auto visits = peer.visits();
        return !visits.empty() && std::any_of(visits[0].frames.begin(), visits[0].frames.end(),
                                              [](const PeerFrame& frame) { return !frame.text; });
    }));
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.listens == 2; })) << "the service dropped the connection";
    for (std::int64_t at = 2000; at < 2100; at += 20) {
        EXPECT_TRUE(session->send(at, audio));
    }
    session->turnEnded();
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.turns.size() == 2; }));
    std::int64_t at = 3000;
    ASSERT_TRUE(eventually([&] {
        session->send(at, audio);
        at += 20;
        std::lock_guard lock(sink_.mutex);
        return sink_.turns.size() == 3;
    }));
    session->drain();
    ASSERT_EQ(sink_.results.size(), 1u);
    const core::AsrResult& result = sink_.results.front();
    EXPECT_EQ(result.status, AsrStatus::ok) << result.error;
    ASSERT_EQ(result.segments.size(), 3u);
    EXPECT_EQ(result.segments[0].start_ms, 100);
    EXPECT_EQ(result.segments[0].end_ms, 900);
    EXPECT_EQ(result.segments[1].text, "held:0");
    // The first audio of the second connection went at `first`; its service counts from there.
    const std::int64_t first = result.segments[2].start_ms - 500;
    EXPECT_GE(first, 3000);
    EXPECT_EQ(result.segments[2].end_ms, first + 1000);
    const auto visits = peer.visits();
    ASSERT_EQ(visits.size(), 2u);
    const auto texts = visits[1].texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "hello");
    std::size_t audioFrames = 0;
    for (const auto& frame : visits[1].frames) {
        audioFrames += frame.text ? 0 : 1;
    }
    EXPECT_EQ(texts.back(), "bye:" + std::to_string(audioFrames));
}

// On a new connection the opening messages go first: audio sent while they are being made is
// refused, not put on the wire ahead of them.
TEST_F(StreamingSessionTest, AReconnectionSendsTheOpeningBeforeAnyAudio) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        if (link.receiveBinary(1)) {
            link.drop();
        }
    }});
    peer.plan({.talk = [](PeerLink& link) { link.receiveBinary(1); }});
    ASSERT_TRUE(peer.start());
    auto session = open(peer, &makeGated);
    const auto audio = chunk(7);
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.listens == 1; }));
    EXPECT_TRUE(session->send(0, audio));
    {
        std::unique_lock lock(openingGate.mutex);
        ASSERT_TRUE(openingGate.changed.wait_for(lock, 10s, [] { return openingGate.holding; }))
            << "the service dropped the connection and it was made again";
    }
    EXPECT_FALSE(session->send(20, audio)) << "audio was taken before the opening messages were sent";
    {
        std::lock_guard lock(openingGate.mutex);
        openingGate.tried = true;
    }
    openingGate.changed.notify_all();
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.listens == 2; }));
    EXPECT_TRUE(session->send(40, audio));
    ASSERT_TRUE(peer.waitFor([](const std::vector<PeerVisit>& visits) {
        return visits.size() == 2 && std::any_of(visits[1].frames.begin(), visits[1].frames.end(),
                                                 [](const PeerFrame& frame) { return !frame.text; });
    }));
    const auto visits = peer.visits();
    ASSERT_GE(visits[1].frames.size(), 3u);
    EXPECT_TRUE(visits[1].frames[0].text && visits[1].frames[0].bytes == "hello");
    EXPECT_TRUE(visits[1].frames[1].text && visits[1].frames[1].bytes == "configure");
}

TEST_F(StreamingSessionTest, DrainingWaitsSecondsForTheLastTurnAndEndsWellWithoutAnEndMessage) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        if (link.receiveTextWith("bye:")) {
            // A service still working on the last words answers after the first half-second.
            std::this_thread::sleep_for(900ms);
            link.sendText(turnMessage("the last words"));
        }
    }});
    ASSERT_TRUE(peer.start());
    auto session = open(peer);
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.listens == 1; }));
    EXPECT_TRUE(session->send(0, chunk(1)));
    session->drain();
    ASSERT_EQ(sink_.results.size(), 1u);
    EXPECT_EQ(sink_.results[0].status, AsrStatus::ok) << sink_.results[0].error;
    ASSERT_EQ(sink_.results[0].segments.size(), 1u);
    EXPECT_EQ(sink_.results[0].segments[0].text, "the last words");
}

// A service that answers the closing with several turns, a while apart, and then its end: a
// dialect whose service ends by itself keeps every one of them; one whose service never ends is done
// with the first turn after the closing.
TEST_F(StreamingSessionTest, DrainingWaitsForTheServicesEndAndKeepsEveryTurnBeforeIt) {
    struct Row {
        StreamingProtocolMaker maker;
        std::vector<std::string> kept;
    };
    for (const Row& row : {Row{&makePlain, {"one", "two"}}, Row{&makeEndlessPlain, {"one"}}}) {
        RecordingAsrSink sink;
        SocketPeer peer;
        peer.plan({.talk = [](PeerLink& link) {
            if (link.receiveTextWith("bye:")) {
                link.sendText(turnMessage("one"));
                // The service's pace: its next turn comes well after the first.
                std::this_thread::sleep_for(300ms);
                link.sendText(turnMessage("two"));
                link.sendText(R"({"kind":"end"})");
            }
        }});
        ASSERT_TRUE(peer.start());
        ProtocolRecogniser recogniser(factory_, row.maker);
        auto session = recogniser.open(endpointAt(peer.url("", "localhost")), optionsAt(16000), sink, {});
        ASSERT_TRUE(sink.waitFor([&] { return sink.listens == 1; }));
        EXPECT_TRUE(session->send(0, chunk(1)));
        session->drain();
        ASSERT_EQ(sink.results.size(), 1u);
        EXPECT_EQ(sink.results[0].status, AsrStatus::ok) << sink.results[0].error;
        std::vector<std::string> kept;
        for (const core::AsrSegment& segment : sink.results[0].segments) {
            kept.push_back(segment.text);
        }
        EXPECT_EQ(kept, row.kept);
    }
}

TEST_F(StreamingSessionTest, UnreadMessagesAreSearchedForComplaintsAndLoggedOnceCleanAndShort) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        link.sendText(R"({"kind":"warning.slow","message":"slow\ndown"})");
        link.sendText(R"({"kind":"warning.slow","message":"slow\ndown"})");
        link.sendText(nlohmann::json{{"kind", "remark"}, {"text", "note\x1b[31m" + std::string(400, 'n')}}.dump());
        link.sendText(R"({"kind":"remark","text":"note"})");
        for (int i = 0; i < 70; ++i) {
            link.sendText(R"({"kind":"invented-)" + std::to_string(i) + R"("})");
        }
        link.sendText(R"({"kind":"error.bad","message":"the key is wrong"})");
    }});
    ASSERT_TRUE(peer.start());
    auto session = open(peer);
    ASSERT_TRUE(sink_.waitFor([&] { return !sink_.results.empty(); }));
    EXPECT_EQ(sink_.results[0].status, AsrStatus::failed);
    EXPECT_EQ(sink_.results[0].error, "the key is wrong");

    const auto warnings = realtimeLines(core::LogLevel::warning);
    int slow = 0;
    for (const auto& line : warnings) {
        if (line.find("shape 'warning.slow'") != std::string::npos) {
            ++slow;
            EXPECT_NE(line.find("It said: slow down"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(slow, 1);
    int invented = 0;
    for (const auto& line : warnings) {
        invented += line.find("shape 'invented-") != std::string::npos ? 1 : 0;
    }
    // The shapes remembered are capped, and with them the lines a service can make this side write.
    EXPECT_EQ(invented, 63);
    std::vector<std::string> remarks;
    for (const auto& line : realtimeLines(core::LogLevel::info)) {
        if (line.find("remarked") != std::string::npos) {
            remarks.push_back(line);
        }
    }
    ASSERT_EQ(remarks.size(), 2u);
    EXPECT_EQ(remarks[0].find('\x1b'), std::string::npos);
    EXPECT_LE(remarks[0].size(), std::string("plain remarked, and went on: ").size() + 240);
    EXPECT_EQ(remarks[1], "plain remarked, and went on: note");
    for (const auto& line : log_.lines()) {
        EXPECT_EQ(line.message.find(kLiveKey), std::string::npos) << line.message;
    }
}

// The service's clock counts from the connection's first audio; a time at the edge of the count
// stays there when moved onto the session's timeline.
TEST_F(StreamingSessionTest, AServicesTimeAtTheEdgeStaysThereOnTheSessionsTimeline) {
    constexpr std::int64_t kLatest = std::numeric_limits<std::int64_t>::max();
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        if (link.receiveBinary(1)) {
            const std::int64_t latest = std::numeric_limits<std::int64_t>::max();
            link.sendText(nlohmann::json{{"kind", "turn"}, {"text", "late"}, {"start", latest}, {"end", latest}}.dump());
        }
        if (link.receiveTextWith("bye:")) {
            link.sendText(R"({"kind":"end"})");
        }
    }});
    ASSERT_TRUE(peer.start());
    auto session = open(peer);
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.listens == 1; }));
    EXPECT_TRUE(session->send(1000, chunk(1)));
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.turns.size() == 1; }));
    session->drain();
    ASSERT_EQ(sink_.results.size(), 1u);
    ASSERT_EQ(sink_.results[0].segments.size(), 1u);
    EXPECT_EQ(sink_.results[0].segments[0].start_ms, kLatest);
    EXPECT_EQ(sink_.results[0].segments[0].end_ms, kLatest);
}

// A close reason is the far end's text: its line ends and escapes never reach the log.
TEST_F(StreamingSessionTest, TheFarEndsCloseReasonIsLoggedClean) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        link.close(4000, "gone\r\n2026-01-01 00:00:00 [error] forged line\x1b[2J\xc2\x9b");
    }});
    ASSERT_TRUE(peer.start());
    auto session = open(peer);
    ASSERT_TRUE(sink_.waitFor([&] { return !sink_.results.empty(); }));
    std::vector<std::string> ended;
    for (const auto& line : log_.lines()) {
        if (line.component == "realtime" && line.message.find("the session ended") != std::string::npos) {
            ended.push_back(line.message);
        }
    }
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_NE(ended[0].find("gone  2026-01-01 00:00:00 [error] forged line[2J"), std::string::npos) << ended[0];
    for (const char control : {'\r', '\n', '\x1b'}) {
        EXPECT_EQ(ended[0].find(control), std::string::npos) << ended[0];
    }
    EXPECT_EQ(ended[0].find("\xc2\x9b"), std::string::npos) << ended[0];
}

TEST_F(StreamingSessionTest, RefusalsAreReportedAtOnceAndProbesSayWhatTheyMet) {
    ProtocolRecogniser recogniser(factory_, &makePlain);
    const auto began = std::chrono::steady_clock::now();
    auto session = recogniser.open(endpointAt(""), optionsAt(16000), sink_, {});
    ASSERT_EQ(sink_.results.size(), 1u);
    EXPECT_EQ(sink_.results[0].status, AsrStatus::unsupported);
    EXPECT_EQ(sink_.results[0].error, "this recogniser has no address");
    EXPECT_FALSE(session->send(0, chunk(1)));
    session.reset();
    EXPECT_EQ(sink_.results.size(), 1u);
    const core::AsrProbe nowhere = recogniser.probe(endpointAt(""));
    EXPECT_FALSE(nowhere.ok);
    EXPECT_EQ(nowhere.status, AsrStatus::unsupported);
    EXPECT_LT(std::chrono::steady_clock::now() - began, 2s);

    SocketPeer refusing;
    refusing.plan(PeerPlan::refusing(401));
    ASSERT_TRUE(refusing.start());
    const core::AsrProbe unauthorised = recogniser.probe(endpointAt(refusing.url("", "localhost")));
    EXPECT_FALSE(unauthorised.ok);
    EXPECT_EQ(unauthorised.status, AsrStatus::unauthorised);

    SocketPeer accepting;
    accepting.plan({.talk = [](PeerLink& link) { link.sendText(R"({"kind":"error","message":"no"})"); }});
    ASSERT_TRUE(accepting.start());
    const core::AsrProbe reached = recogniser.probe(endpointAt(accepting.url("", "localhost")));
    EXPECT_TRUE(reached.ok);
    EXPECT_EQ(reached.message, "the socket opened and the configuration was accepted");
}

TEST(StreamingTable, MakesTheDialectsItKnowsByTheirExactNames) {
    BeastWebSocketFactory factory;
    for (const std::string& type : streamingAsrTypes()) {
        auto recogniser = makeStreamingAsr(type, factory);
        ASSERT_NE(recogniser, nullptr) << type;
        EXPECT_EQ(recogniser->type(), type);
        EXPECT_TRUE(canStream(type));
    }
    EXPECT_EQ(streamingAsrTypes(),
              (std::vector<std::string>{"xai", "elevenlabs", "deepgram", "openai", "speechmatics", "soniox",
                                        "assemblyai", "vosk", "whisper-live", "riva"}));
    EXPECT_EQ(&streamingAsrTypes(), &streamingAsrTypes());
    EXPECT_EQ(makeStreamingAsr("Deepgram", factory), nullptr);
    EXPECT_EQ(makeStreamingAsr("deepgram ", factory), nullptr);
    EXPECT_EQ(makeStreamingAsr("yandex", factory), nullptr);
    EXPECT_TRUE(canStream("yandex"));
}

// A dialect says it takes a language exactly when the language it is given changes what the service
// is told (the address or the opening messages): a result never names a language the service never heard.
TEST(StreamingTable, EveryDialectTakesALanguageOnlyWhenItTellsTheService) {
    const std::vector<StreamingProtocolMaker> makers = {
        &makeXaiStreaming,        &makeElevenLabsStreaming, &makeDeepgramStreaming, &makeOpenAiStreaming,
        &makeSpeechmaticsStreaming, &makeSonioxStreaming,   &makeAssemblyAiStreaming, &makeVoskStreaming,
        &makeWhisperStreaming,    &makeRivaStreaming};
    core::AsrEndpoint endpoint;
    endpoint.address = "https://127.0.0.1:9";
    endpoint.key = "k";
    endpoint.model = "m";
    for (const StreamingProtocolMaker make : makers) {
        auto dialect = make();
        const auto told = [&](const std::string& language) {
            core::StreamingOptions options;
            options.language = language;
            std::string said = dialect->url(endpoint, options);
            for (const std::string& message : dialect->opening(endpoint, options)) {
                said += "\n" + message;
            }
            return said;
        };
        EXPECT_EQ(told("de") != told(""), dialect->capabilities(endpoint).takes_language) << dialect->type();
    }
}

// Given the gRPC transport as well, the factory also makes the live Yandex recogniser.
TEST(StreamingTable, MakesTheYandexRecogniserOverTheGrpcTransport) {
    BeastWebSocketFactory sockets;
    Nghttp2GrpcTransport grpc;
    auto yandex = makeStreamingAsr("yandex", sockets, grpc);
    ASSERT_NE(yandex, nullptr);
    EXPECT_EQ(yandex->type(), "yandex");
    EXPECT_EQ(yandex->capabilities({}), makeYandexStreaming(grpc)->capabilities({}));
    auto riva = makeStreamingAsr("riva", sockets, grpc);
    ASSERT_NE(riva, nullptr);
    EXPECT_EQ(riva->type(), "riva");
    EXPECT_EQ(makeStreamingAsr("Yandex", sockets, grpc), nullptr);
}

TEST(StreamingHelpers, MakeSocketAddressesAndBase64) {
    struct Row {
        std::string address;
        std::string path;
        std::string expected;
    };
    for (const Row& row : std::vector<Row>{{"", "/v1/listen", ""},
                                           {"http://127.0.0.1:8080", "/", "ws://127.0.0.1:8080/"},
                                           {"https://api.example.org", "/v1/listen", "wss://api.example.org/v1/listen"},
                                           {"https://api.example.org/v2/", "/v1/listen", "wss://api.example.org/v2"},
                                           {"wss://api.example.org/v1/x//", "/y", "wss://api.example.org/v1/x"},
                                           {"ws://host", "/p", "ws://host/p"}}) {
        EXPECT_EQ(streaming::asSocket(row.address, row.path), row.expected) << row.address;
    }
    const std::vector<std::uint8_t> bytes{'a', 'b', 'c', 'd', 'e'};
    EXPECT_EQ(streaming::asBase64(std::span(bytes).first(0)), "");
    EXPECT_EQ(streaming::asBase64(std::span(bytes).first(1)), "YQ==");
    EXPECT_EQ(streaming::asBase64(std::span(bytes).first(2)), "YWI=");
    EXPECT_EQ(streaming::asBase64(std::span(bytes).first(3)), "YWJj");
    EXPECT_EQ(streaming::asBase64(bytes), "YWJjZGU=");
    const std::vector<std::uint8_t> high{0xfb, 0xff};
    EXPECT_EQ(streaming::asBase64(high), "+/8=");
    EXPECT_EQ(streaming::appendAudio(std::span(bytes).first(3)),
              R"({"type":"input_audio_buffer.append","audio":"YWJj"})");
    EXPECT_EQ(streaming::base64Frame("<", std::span(bytes).first(2), ">"), "<YWI=>");
    const auto json = nlohmann::json::parse(R"({"a":"","b":7,"c":"text"})");
    EXPECT_EQ(streaming::firstString(json, "a", "b", "c"), "text");
    EXPECT_EQ(streaming::firstString(json, "a", "b"), "");
}

}  // namespace
}  // namespace tovalin::http::testing
