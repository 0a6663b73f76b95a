#include <gtest/gtest.h>
#include <nghttp2/nghttp2.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "grpc/grpc_wire.h"
#include "support/grpc_server.h"
#include "support/loopback.h"
#include "support/trusted_fixture.h"
#include "tovalin/http/nghttp2_grpc_transport.h"

namespace tovalin::http {
namespace {

using namespace std::chrono_literals;
using testing::Fields;
using testing::GrpcSeen;
using testing::GrpcServer;
using testing::GrpcStep;
namespace script = testing::grpcscript;

// What a call's opener heard.
class CallEar final : public core::IGrpcStreamSink {
public:
    void opened() override {
        {
            std::lock_guard lock(mutex_);
            ++opens_;
        }
        changed_.notify_all();
    }
    void message(std::string_view bytes) override {
        std::lock_guard lock(mutex_);
        messages_.emplace_back(bytes);
    }
    void closed(int code, std::string_view text) override {
        {
            std::lock_guard lock(mutex_);
            ++closings_;
            code_ = code;
            text_ = std::string(text);
        }
        changed_.notify_all();
    }

    // Waits (bounded) for the outcome.
    bool waitClosed(std::chrono::milliseconds limit = 5s) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [&] { return closings_ > 0; });
    }
    // Waits (bounded) for the server's headers.
    bool waitOpened(std::chrono::milliseconds limit = 5s) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [&] { return opens_ > 0; });
    }
    int opens() const {
        std::lock_guard lock(mutex_);
        return opens_;
    }
    int closings() const {
        std::lock_guard lock(mutex_);
        return closings_;
    }
    std::vector<std::string> messages() const {
        std::lock_guard lock(mutex_);
        return messages_;
    }
    int code() const {
        std::lock_guard lock(mutex_);
        return code_;
    }
    std::string text() const {
        std::lock_guard lock(mutex_);
        return text_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int opens_ = 0;
    int closings_ = 0;
    std::vector<std::string> messages_;
    int code_ = -1;
    std::string text_;
};

core::IGrpcTransport::Call callTo(const std::string& address) {
    return {address, "/speech.Recognizer/Stream", {}};
}

TEST(GrpcWireTest, FramesAndCutsMessagesAsTheyArrive) {
    EXPECT_EQ(grpcwire::framed("hi"), std::string("\0\0\0\0\x02hi", 7));
    EXPECT_EQ(grpcwire::framed(""), std::string(5, '\0'));

    struct Row {
        std::string name;
        std::string buffer;
        std::vector<std::string> messages;
        std::string left;
        bool compressed = false;
        bool oversized = false;
    };
    const std::string one = grpcwire::framed("one");
    const std::string two = grpcwire::framed("second");
    const std::string huge = std::string("\0\0\x40\0\x01", 5) + "x";  // 4 MiB + 1
    const std::vector<Row> rows{
        {"nothing", "", {}, "", false, false},
        {"a prefix alone waits", one.substr(0, 4), {}, one.substr(0, 4), false, false},
        {"one and a half", one + two.substr(0, 7), {"one"}, two.substr(0, 7), false, false},
        {"an empty message", grpcwire::framed("") + one, {"", "one"}, "", false, false},
        {"a compressed frame stays",
         one + std::string("\x01\0\0\0\x01z", 6),
         {"one"},
         std::string("\x01\0\0\0\x01z", 6),
         true,
         false},
        {"more than 4 MiB announced", one + huge, {"one"}, huge, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string buffer = row.buffer;
        const grpcwire::Taken taken = grpcwire::take(buffer);
        EXPECT_EQ(taken.messages, row.messages);
        EXPECT_EQ(buffer, row.left);
        EXPECT_EQ(taken.compressed, row.compressed);
        EXPECT_EQ(taken.oversized, row.oversized);
    }
}

class GrpcTransportTest : public testing::TrustedFixture {
protected:
    std::vector<std::string> realtimeWarnings() const {
        std::vector<std::string> found;
        for (const auto& line : log_.lines()) {
            if (line.component == "realtime" && line.level == core::LogLevel::warning) {
                found.push_back(line.message);
            }
        }
        return found;
    }

    Nghttp2GrpcTransport transport_;
};

TEST_F(GrpcTransportTest, StreamsMessagesBothWaysAndEndsWithTheServersStatus) {
    GrpcServer server(
        authority().good,
        {script::awaitRequest(),
         script::headers({{":status", "200"}, {"content-type", "application/grpc+proto"}}),
         script::awaitMessages(2), script::data(script::frame("one")),
         script::data(script::frame("two") + script::frame("three")), script::awaitEnd(), script::status(0)});
    CallEar ear;
    auto call = callTo(server.address() + "/a/path/that/is/not/sent");
    call.metadata = {{"Authorization", "Api-Key secret"}, {"x-folder-id", "b1g"}};
    auto stream = transport_.open(call, ear);
    // More than the default HTTP/2 window and several DATA frames' worth, cut and put back whole.
    const std::string big(300000, 'b');
    EXPECT_TRUE(stream->send("a"));
    EXPECT_TRUE(stream->send(big));
    stream->finishSending();
    stream->finishSending();
    EXPECT_FALSE(stream->send("too late"));

    ASSERT_TRUE(ear.waitClosed());
    EXPECT_EQ(ear.code(), 0);
    EXPECT_EQ(ear.text(), "");
    EXPECT_EQ(ear.opens(), 1);
    EXPECT_EQ(ear.messages(), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_FALSE(stream->open());
    EXPECT_FALSE(stream->send("after the end"));
    EXPECT_TRUE(realtimeWarnings().empty());

    const GrpcSeen seen = server.seen();
    EXPECT_EQ(seen.messages, (std::vector<std::string>{"a", big}));
    EXPECT_TRUE(seen.requestEnded);
    const Fields expected{{":method", "POST"},
                          {":scheme", "https"},
                          {":authority", "127.0.0.1"},
                          {":path", "/speech.Recognizer/Stream"},
                          {"content-type", "application/grpc"},
                          {"te", "trailers"},
                          {"grpc-accept-encoding", "identity"},
                          {"user-agent", "tovalin/grpc"},
                          {"authorization", "Api-Key secret"},
                          {"x-folder-id", "b1g"}};
    EXPECT_EQ(seen.headers, expected);
}

TEST_F(GrpcTransportTest, EndsEachScriptedAnswerWithItsStatus) {
    struct Row {
        std::string name;
        std::vector<GrpcStep> steps;
        int opens;
        std::vector<std::string> messages;
        int code;
        std::string text;
    };
    const auto ok = script::headers();
    const std::string world = script::frame("world");
    const std::vector<Row> rows{
        {"a compressed message",
         {script::awaitRequest(), ok,
          script::data(script::frame("fine") + std::string("\x01\0\0\0\x01z", 6))},
         1,
         {},
         2,
         "the recogniser sent a compressed message and this build asked for none"},
        {"a length past 4 MiB",
         {script::awaitRequest(), ok,
          script::data(script::frame("fine") + std::string("\0\xff\xff\xff\xf0xyz", 8))},
         1,
         {"fine"},
         8,
         "the recogniser sent a message longer than this build takes (4 MiB)"},
        {"messages split over frames",
         {script::awaitRequest(), ok, script::data(script::frame("hello") + world.substr(0, 4)),
          script::data(world.substr(4)), script::data(script::frame("")), script::status(0)},
         1,
         {"hello", "world", ""},
         0,
         ""},
        {"trailers only, unauthenticated",
         {script::awaitRequest(), script::trailersOnly({{":status", "200"},
                                                        {"content-type", "application/grpc"},
                                                        {"grpc-status", "16"},
                                                        {"grpc-message", "a%20b%zz%4"}})},
         1,
         {},
         16,
         "a b%zz%4"},
        {"an HTML page not found",
         {script::awaitRequest(),
          script::headers({{":status", "404"}, {"content-type", "text/html; charset=utf-8"}}),
          script::data("<html>not here</html>"), script::end()},
         1,
         {},
         2,
         "this address answered text/html; charset=utf-8 rather than gRPC"},
        {"a plain HTTP error",
         {script::awaitRequest(), script::trailersOnly({{":status", "503"}})},
         1,
         {},
         2,
         "this recogniser answered HTTP 503"},
        {"no grpc-status",
         {script::awaitRequest(), ok, script::data(script::frame("x")), script::end()},
         1,
         {"x"},
         2,
         "this recogniser closed the stream without saying why"},
        {"reset before answering",
         {script::awaitRequest(), script::reset()},
         0,
         {},
         14,
         "this recogniser did not accept the stream"},
        {"reset after the headers",
         {script::awaitRequest(), ok, script::reset()},
         1,
         {},
         2,
         "this recogniser closed the stream without saying why"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        GrpcServer server(authority().good, row.steps);
        CallEar ear;
        auto stream = transport_.open(callTo(server.address()), ear);
        ASSERT_TRUE(ear.waitClosed());
        EXPECT_EQ(ear.code(), row.code);
        EXPECT_EQ(ear.text(), row.text);
        EXPECT_EQ(ear.opens(), row.opens);
        EXPECT_EQ(ear.messages(), row.messages);
        EXPECT_EQ(ear.closings(), 1);
    }
    EXPECT_EQ(realtimeWarnings().size(), rows.size() - 1) << "every outcome but the success is logged";
}

TEST_F(GrpcTransportTest, RefusesAddressesAndPeersThatCannotCarryTheCall) {
    const auto good = authority().good;
    GrpcServer wrongName(authority().wrongName, {});
    testing::Http1OnlyServer http1(good);
    ASSERT_TRUE(http1.ready());
    struct Row {
        std::string address;
        int code;
        std::string text;  // the outcome's beginning
    };
    const std::vector<Row> rows{
        {"http://127.0.0.1:" + std::to_string(testing::closedPort()), 12,
         "a gRPC recogniser needs an https:// address"},
        {"ftp://127.0.0.1", 14, "this recogniser has no address"},
        {"https://", 14, "this recogniser has no address"},
        {"https://127.0.0.1:" + std::to_string(testing::closedPort()), 14,
         "nothing answered at that address"},
        {wrongName.address(), 14, "the TLS handshake with this recogniser failed"},
        {http1.address(), 14, "this address does not speak HTTP/2, which gRPC requires"},
        // A port beyond 65535 would wrap round to another one.
        {"https://127.0.0.1:" + std::to_string(wrongName.port() + 65536), 14, "this recogniser has no address"},
        {"https://127.0.0.1:0", 14, "this recogniser has no address"},
        {"https://127.0.0.1:" + std::to_string(wrongName.port() + 2147483648ULL), 14,
         "this recogniser has no address"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.address);
        CallEar ear;
        auto stream = transport_.open(callTo(row.address), ear);
        ASSERT_TRUE(ear.waitClosed());
        EXPECT_EQ(ear.code(), row.code);
        EXPECT_TRUE(ear.text().starts_with(row.text)) << ear.text();
        EXPECT_EQ(ear.opens(), 0);
        EXPECT_FALSE(stream->open());
    }
}

TEST_F(GrpcTransportTest, GivesUpAHandshakeThatNeverCompletes) {
    testing::SilentListener silent;
    Nghttp2GrpcTransport impatient(300ms);
    CallEar ear;
    auto stream = impatient.open(callTo("https://127.0.0.1:" + std::to_string(silent.port())), ear);
    ASSERT_TRUE(ear.waitClosed(5s));
    EXPECT_EQ(ear.code(), 14);
    EXPECT_TRUE(ear.text().starts_with("the TLS handshake with this recogniser failed")) << ear.text();
}

// Destruction shuts the socket down under the waiting handshake, and OpenSSL then writes to a socket
// closed for writing: that must be EPIPE for the stream's thread, not a signal that ends the program.
TEST_F(GrpcTransportTest, DestroyingAStreamBeforeItsOutcomeTellsNothing) {
    testing::SilentListener silent;
    CallEar ear;
    auto stream = transport_.open(callTo("https://127.0.0.1:" + std::to_string(silent.port())), ear);
    ASSERT_TRUE(silent.connectionWaiting(5s));
    EXPECT_TRUE(stream->send("queued"));
    stream.reset();
    EXPECT_EQ(ear.closings(), 0);
    EXPECT_EQ(ear.opens(), 0);
}

TEST_F(GrpcTransportTest, APeerThatHangsUpEndsTheCallWithoutEndingTheProgram) {
    GrpcServer server(authority().good, {script::awaitRequest(), script::awaitMessages(1), script::hangUp()});
    CallEar ear;
    auto stream = transport_.open(callTo(server.address()), ear);
    // The client goes on writing while the peer leaves.
    const std::string chunk(65536, 'w');
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!ear.waitClosed(5ms) && std::chrono::steady_clock::now() < deadline) {
        stream->send(chunk);
    }
    ASSERT_EQ(ear.closings(), 1);
    EXPECT_EQ(ear.code(), 14);
}

// A server that reads nothing more grants no more window: what waits for it is held to a bound,
// and the audio beyond it is dropped and counted instead of filling memory.
TEST_F(GrpcTransportTest, WhatWaitsForWindowIsBoundedAndTheRestIsDropped) {
    GrpcServer server(authority().good, {script::awaitRequest(), script::headers(), script::stall()});
    CallEar ear;
    auto stream = transport_.open(callTo(server.address()), ear);
    ASSERT_TRUE(ear.waitOpened());
    const std::string chunk(64 * 1024, 'a');
    bool refused = false;
    std::size_t taken = 0;
    for (int i = 0; i < 2000 && !refused; ++i) {
        refused = !stream->send(chunk);
        taken += refused ? 0 : chunk.size();
    }
    EXPECT_TRUE(refused);
    // Nothing was refused before the outbox had been filled to its bound.
    EXPECT_GE(taken, kMostWaitingGrpcBytes - chunk.size());
    // The call's thread may still be writing the one window the server granted at the start, which
    // makes room for one more message at most; every other one is dropped.
    std::size_t refusals = 1;
    for (int i = 0; i < 9; ++i) {
        if (stream->send(chunk)) {
            taken += chunk.size();
        } else {
            ++refusals;
        }
    }
    EXPECT_GE(refusals, 9U);
    EXPECT_LE(taken, kMostWaitingGrpcBytes + 65535);
    EXPECT_TRUE(stream->open()) << "dropping audio does not end the call";
    stream.reset();
    const std::vector<std::string> warnings = realtimeWarnings();
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& line) { return line.find("dropped") != std::string::npos; }),
              2)
        << "once when the first message is dropped, once with the count at the end";
    const std::string counted = "grpc: " + std::to_string(refusals) + " messages";
    EXPECT_NE(std::find_if(warnings.begin(), warnings.end(),
                           [&](const std::string& line) { return line.starts_with(counted); }),
              warnings.end());
}

TEST_F(GrpcTransportTest, NamesTheHttp2LibraryItRunsOn) {
    EXPECT_EQ(transport_.libraryVersion(), nghttp2_version(0)->version_str);
    EXPECT_TRUE(transport_.libraryVersion().starts_with("1."));
}

}  // namespace
}  // namespace tovalin::http
