#include "tovalin/core/telephony/sip_trace.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace tovalin::core {
namespace {

constexpr std::uint64_t kFourMiB = 4194304;

SipMessage message(std::string text, std::string summary = "OPTIONS sip:pbx.example.org SIP/2.0") {
    SipMessage m;
    m.at = WallTime(std::chrono::microseconds(1700000000000000));
    m.direction = SipDirection::out;
    m.transport = "UDP";
    m.local = "127.0.0.1:5060";
    m.peer = "127.0.0.1:5080";
    m.summary = std::move(summary);
    m.callId = "a84b4c76e66710";
    m.text = std::move(text);
    return m;
}

std::vector<std::uint64_t> sequences(const SipTrace& trace) {
    std::vector<std::uint64_t> numbers;
    for (const auto& kept : trace.messages()) {
        numbers.push_back(kept.sequence);
    }
    return numbers;
}

TEST(SipDirectionTest, TextsRoundTripAndOutsideValuesAreUnknown) {
    EXPECT_EQ(toString(SipDirection::in), "in");
    EXPECT_EQ(toString(SipDirection::out), "out");
    EXPECT_EQ(toString(static_cast<SipDirection>(7)), "unknown");
    EXPECT_EQ(parseSipDirection("in"), SipDirection::in);
    EXPECT_EQ(parseSipDirection("out"), SipDirection::out);
    EXPECT_EQ(parseSipDirection("OUT"), std::nullopt);
    EXPECT_EQ(parseSipDirection("unknown"), std::nullopt);
}

TEST(SipTraceTest, NumbersMessagesFromOneAndKeepsTheirFields) {
    SipTrace trace(500, kFourMiB);
    SipMessage sent = message("OPTIONS sip:pbx.example.org SIP/2.0\r\n\r\n");
    sent.sequence = 99;  // the trace numbers messages itself
    trace.onSipMessage(sent);
    trace.onSipMessage(message("SIP/2.0 200 OK\r\n\r\n", "SIP/2.0 200 OK"));

    const auto kept = trace.messages();
    ASSERT_EQ(kept.size(), 2U);
    EXPECT_EQ(kept[0].sequence, 1U);
    EXPECT_EQ(kept[1].sequence, 2U);
    sent.sequence = 1;
    EXPECT_EQ(kept[0], sent);
    EXPECT_EQ(kept[1].summary, "SIP/2.0 200 OK");
    EXPECT_EQ(trace.size(), 2U);
    EXPECT_EQ(trace.dropped(), 0U);
}

TEST(SipTraceTest, RemovesSecretsFromTheText) {
    SipTrace trace(500, kFourMiB);
    trace.onSipMessage(message(
        "REGISTER sip:pbx.example.org SIP/2.0\r\n"
        "Authorization: Digest username=\"alice\", response=\"6629fae49393a05397450978507c4ef1\"\r\n\r\n"));
    const std::string kept = trace.messages().at(0).text;
    EXPECT_EQ(kept.find("6629fae4"), std::string::npos);
    EXPECT_NE(kept.find("<redacted>"), std::string::npos);
    EXPECT_NE(kept.find("REGISTER sip:pbx.example.org SIP/2.0"), std::string::npos);
}

TEST(SipTraceTest, SummariesCarryEveryFieldButTheTextAndTheTextIsFetchedBySequence) {
    SipTrace trace(2, kFourMiB);
    trace.onSipMessage(message("OPTIONS sip:a SIP/2.0\r\n\r\n"));
    trace.onSipMessage(message("OPTIONS sip:b SIP/2.0\r\n\r\n"));
    trace.onSipMessage(message("OPTIONS sip:c SIP/2.0\r\n\r\n"));

    const std::vector<SipMessage> summaries = trace.summaries();
    const std::vector<SipMessage> whole = trace.messages();
    ASSERT_EQ(summaries.size(), 2U);
    for (std::size_t i = 0; i < summaries.size(); ++i) {
        EXPECT_TRUE(summaries[i].text.empty());
        SipMessage withoutText = whole[i];
        withoutText.text.clear();
        EXPECT_EQ(summaries[i], withoutText);
    }
    EXPECT_EQ(trace.textOf(3), "OPTIONS sip:c SIP/2.0\r\n\r\n");
    EXPECT_EQ(trace.textOf(2), "OPTIONS sip:b SIP/2.0\r\n\r\n");
    // Dropped, never held, and after a clear.
    EXPECT_EQ(trace.textOf(1), "");
    EXPECT_EQ(trace.textOf(4), "");
    trace.clear();
    EXPECT_EQ(trace.textOf(3), "");
    EXPECT_TRUE(trace.summaries().empty());
}

TEST(SipTraceTest, TheMessageAfterTheCountBoundDropsTheOldest) {
    SipTrace trace(500, kFourMiB);
    for (int i = 0; i < 501; ++i) {
        trace.onSipMessage(message("OPTIONS sip:pbx.example.org SIP/2.0\r\n\r\n"));
    }
    EXPECT_EQ(trace.size(), 500U);
    EXPECT_EQ(trace.dropped(), 1U);
    const auto numbers = sequences(trace);
    EXPECT_EQ(numbers.front(), 2U);
    EXPECT_EQ(numbers.back(), 501U);
}

TEST(SipTraceTest, BytesBoundDropsOldestUntilTheKeptTextsFit) {
    SipTrace trace(500, 100);
    trace.onSipMessage(message(std::string(40, 'a')));
    trace.onSipMessage(message(std::string(40, 'b')));
    EXPECT_EQ(trace.size(), 2U);
    trace.onSipMessage(message(std::string(40, 'c')));  // 120 bytes: the first must go
    EXPECT_EQ(sequences(trace), (std::vector<std::uint64_t>{2, 3}));
    EXPECT_EQ(trace.dropped(), 1U);
}

TEST(SipTraceTest, AMessageLongerThanTheByteBoundEmptiesTheTrace) {
    SipTrace trace(500, 100);
    trace.onSipMessage(message(std::string(30, 'a')));
    trace.onSipMessage(message(std::string(30, 'b')));
    trace.onSipMessage(message(std::string(150, 'c')));
    EXPECT_EQ(trace.size(), 0U);
    EXPECT_EQ(trace.dropped(), 3U);
    // What was dropped no longer counts against the bound.
    trace.onSipMessage(message(std::string(100, 'd')));
    EXPECT_EQ(sequences(trace), (std::vector<std::uint64_t>{4}));
}

TEST(SipTraceTest, ClearKeepsNumberingAndResetsTheDroppedCount) {
    SipTrace trace(2, kFourMiB);
    for (int i = 0; i < 5; ++i) {
        trace.onSipMessage(message("x"));
    }
    EXPECT_EQ(trace.dropped(), 3U);
    trace.clear();
    EXPECT_EQ(trace.size(), 0U);
    EXPECT_EQ(trace.dropped(), 0U);
    trace.onSipMessage(message("y"));
    EXPECT_EQ(sequences(trace), (std::vector<std::uint64_t>{6}));
    EXPECT_EQ(trace.dropped(), 0U);
}

TEST(SipTraceTest, ClearAlsoForgetsTheBytesKept) {
    SipTrace trace(500, 100);
    trace.onSipMessage(message(std::string(90, 'a')));
    trace.clear();
    trace.onSipMessage(message(std::string(90, 'b')));
    EXPECT_EQ(trace.size(), 1U);
    EXPECT_EQ(trace.dropped(), 0U);
}

// Several stack threads write while the interface reads: every message is either kept or counted
// as dropped, numbers are never given twice, and no snapshot breaks either bound.
TEST(SipTraceTest, ConcurrentWritersKeepBothBoundsAndLoseNothingUncounted) {
    constexpr int kWriters = 4;
    constexpr int kEach = 2000;
    constexpr std::uint64_t kMessages = 300;
    constexpr std::uint64_t kBytes = 20000;
    SipTrace trace(kMessages, kBytes);

    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&trace, w] {
            for (int i = 0; i < kEach; ++i) {
                trace.onSipMessage(message(std::string(static_cast<std::size_t>(20 + (i + w) % 200), 'x')));
            }
        });
    }
    bool boundsHeld = true;
    bool ordered = true;
    for (int look = 0; look < 200; ++look) {
        const auto snapshot = trace.messages();
        std::uint64_t bytes = 0;
        for (std::size_t i = 0; i < snapshot.size(); ++i) {
            bytes += snapshot[i].text.size();
            ordered = ordered && (i == 0 || snapshot[i - 1].sequence < snapshot[i].sequence);
        }
        boundsHeld = boundsHeld && snapshot.size() <= kMessages && bytes <= kBytes;
    }
    for (auto& writer : writers) {
        writer.join();
    }
    EXPECT_TRUE(boundsHeld);
    EXPECT_TRUE(ordered);

    const auto kept = trace.messages();
    EXPECT_EQ(kept.size() + trace.dropped(), static_cast<std::uint64_t>(kWriters * kEach));
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back().sequence, static_cast<std::uint64_t>(kWriters * kEach));
    for (std::size_t i = 1; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].sequence, kept[i - 1].sequence + 1);
    }
}

struct HeaderCase {
    const char* label;
    std::string message;
    std::string name;
    std::string expected;
};

void PrintTo(const HeaderCase& row, std::ostream* out) {
    *out << row.label;
}

class HeaderInMessageTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderInMessageTest, ReadsTheValue) {
    const HeaderCase& c = GetParam();
    EXPECT_EQ(headerInMessage(c.message, c.name), c.expected);
}

const std::string kResponse =
    "SIP/2.0 200 OK\r\n"
    "Via: SIP/2.0/UDP 127.0.0.1:5060;branch=z9hG4bK776asdhds\r\n"
    "SERVER: \t Kamailio 5.6 \t\r\n"
    "server: second\r\n"
    "User-Agent:Asterisk PBX\r\n"
    "Call-ID: a84b4c76e66710\r\n"
    "Content-Length: 0\r\n"
    "\r\n"
    "X-Body: not a header\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderInMessageTest,
    ::testing::Values(
        HeaderCase{"AnyCaseFirstMatchTrimmed", kResponse, "server:", "Kamailio 5.6"},
        HeaderCase{"NoBlankAfterColon", kResponse, "user-agent:", "Asterisk PBX"},
        HeaderCase{"CallId", kResponse, "call-id:", "a84b4c76e66710"},
        HeaderCase{"AfterTheHeadersIsNotFound", kResponse, "x-body:", ""},
        HeaderCase{"Absent", kResponse, "contact:", ""},
        HeaderCase{"EmptyNameGivesFirstLine", "  INVITE sip:bob@example.org SIP/2.0 \r\nTo: b\r\n", "",
                   "INVITE sip:bob@example.org SIP/2.0"},
        HeaderCase{"EmptyMessage", "", "server:", ""},
        HeaderCase{"EmptyMessageEmptyName", "", "", ""},
        HeaderCase{"BareLineFeeds", "SIP/2.0 200 OK\nServer: lf-only\n\n", "server:", "lf-only"},
        HeaderCase{"LastLineWithoutLineFeed", "SIP/2.0 200 OK\r\nServer: tail", "server:", "tail"},
        HeaderCase{"LineNoLongerThanTheNameDoesNotMatch", "SIP/2.0 200 OK\r\nServer:\r\nServer: x\r\n\r\n",
                   "server:", "x"},
        HeaderCase{"BlankValue", "SIP/2.0 200 OK\r\nServer:   \r\n\r\n", "server:", ""},
        HeaderCase{"PrefixOfALongerNameDoesNotMatch", "SIP/2.0 200 OK\r\nServer-Extra: y\r\n\r\n", "server:",
                   ""}),
    [](const ::testing::TestParamInfo<HeaderCase>& row) { return std::string(row.param.label); });

}  // namespace
}  // namespace tovalin::core
