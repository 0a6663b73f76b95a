#include "media/codecs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "codec_test_names.h"
#include "tone_analysis.h"

namespace tovalin::sip {
namespace {

double rms(std::span<const std::int16_t> samples) {
    double sum = 0.0;
    for (const std::int16_t sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

struct RoundTrip {
    std::string id;
    std::size_t payloadBytes;  // per 20 ms frame; 0 where the codec varies it
    double leastToneShare;
    double levelTolerance;     // of the decoded level against the original
};

class CodecRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(CodecRoundTrip, KeepsA440HzToneAndItsLevel) {
    const RoundTrip& row = GetParam();
    ASSERT_NE(codecWithId(row.id), nullptr);
    const CodecSpec& spec = *codecWithId(row.id);
    ASSERT_EQ(spec.frameSamples(), spec.sampleRate / 50);
    auto encoder = spec.make();
    auto decoder = spec.make();
    ASSERT_TRUE(encoder);
    ASSERT_TRUE(decoder);

    constexpr int kFrames = 50;  // one second
    constexpr double kAmplitude = 8000.0;
    std::vector<std::int16_t> original;
    std::vector<std::int16_t> decoded;
    double phase = 0.0;
    for (int n = 0; n < kFrames; ++n) {
        std::vector<std::int16_t> frame(spec.frameSamples());
        for (std::int16_t& sample : frame) {
            sample = static_cast<std::int16_t>(kAmplitude * std::sin(phase));
            phase += 2.0 * std::numbers::pi * 440.0 / spec.sampleRate;
        }
        original.insert(original.end(), frame.begin(), frame.end());
        std::vector<std::uint8_t> payload(kMostPayloadBytes);
        const std::size_t length = encoder->encode(frame, payload);
        ASSERT_GT(length, 0U) << "frame " << n;
        if (row.payloadBytes != 0) {
            EXPECT_EQ(length, row.payloadBytes);
        }
        std::vector<std::int16_t> out(spec.frameSamples());
        ASSERT_EQ(decoder->decode(std::span<const std::uint8_t>(payload.data(), length), out), spec.frameSamples())
            << "frame " << n;
        decoded.insert(decoded.end(), out.begin(), out.end());
    }

    // Past the codecs' start-up (look-ahead and adaptation).
    const std::span<const std::int16_t> tail(decoded.begin() + static_cast<std::ptrdiff_t>(spec.frameSamples() * 10),
                                             decoded.end());
    const std::span<const std::int16_t> reference(
        original.begin() + static_cast<std::ptrdiff_t>(spec.frameSamples() * 10), original.end());
    EXPECT_GT(testing::toneShare(tail, 440.0, spec.sampleRate), row.leastToneShare);
    EXPECT_NEAR(testing::zeroCrossingFrequency(tail, spec.sampleRate), 440.0, 5.0);
    EXPECT_NEAR(rms(tail) / rms(reference), 1.0, row.levelTolerance);
}

INSTANTIATE_TEST_SUITE_P(EachCodec, CodecRoundTrip,
                         ::testing::Values(RoundTrip{"opus/48000/2", 0, 0.95, 0.15},
                                           RoundTrip{"G722/16000", 160, 0.95, 0.1},
                                           RoundTrip{"speex/16000", 0, 0.9, 0.2},
                                           RoundTrip{"PCMU/8000", 160, 0.99, 0.05},
                                           RoundTrip{"PCMA/8000", 160, 0.99, 0.05},
                                           RoundTrip{"speex/8000", 0, 0.9, 0.2},
                                           RoundTrip{"GSM/8000", 33, 0.9, 0.2}),
                         [](const auto& each) { return testing::testNameOf(each.param.id); });

TEST(Codecs, EveryCodecRefusesAnEmptyPayload) {
    for (const CodecSpec& spec : knownCodecs()) {
        auto codec = spec.make();
        std::vector<std::int16_t> out(spec.frameSamples());
        EXPECT_EQ(codec->decode({}, out), 0U) << spec.id;
    }
}

TEST(Codecs, AreFoundAsTheSdpNamesThem) {
    struct Row {
        std::string encoding;
        unsigned clockRate;
        unsigned channels;
        std::string expected;  // empty: none of ours
    };
    const std::vector<Row> rows{
        {"opus", 48000, 2, "opus/48000/2"}, {"OPUS", 48000, 2, "opus/48000/2"}, {"opus", 48000, 1, ""},
        {"G722", 8000, 1, "G722/16000"},    {"G722", 16000, 1, ""},             {"pcmu", 8000, 0, "PCMU/8000"},
        {"PCMA", 8000, 1, "PCMA/8000"},     {"speex", 16000, 1, "speex/16000"}, {"speex", 32000, 1, ""},
        {"GSM", 8000, 1, "GSM/8000"},       {"iLBC", 8000, 1, ""}};
    for (const Row& row : rows) {
        const CodecSpec* found = findCodec(row.encoding, row.clockRate, row.channels);
        EXPECT_EQ(found != nullptr ? std::string(found->id) : std::string(), row.expected)
            << row.encoding << "/" << row.clockRate << "/" << row.channels;
    }
    EXPECT_EQ(codecWithPayloadType(9)->id, "G722/16000");
    EXPECT_EQ(codecWithPayloadType(18), nullptr);
}

std::vector<std::string> idsOf(const std::vector<const CodecSpec*>& codecs) {
    std::vector<std::string> ids;
    for (const CodecSpec* codec : codecs) {
        ids.emplace_back(codec->id);
    }
    return ids;
}

TEST(CodecTable, StartsWithEveryCodecOfferedInTheStacksOrder) {
    const CodecTable table;
    std::vector<std::string> all;
    for (const CodecSpec& codec : knownCodecs()) {
        all.emplace_back(codec.id);
    }
    EXPECT_EQ(idsOf(table.listed()), all);
    EXPECT_EQ(idsOf(table.offered()), all);
}

TEST(CodecTable, OrdersByPriorityKeepingTiesInTheStacksOrderAndDisabledLast) {
    CodecTable table;
    for (const CodecSpec& codec : knownCodecs()) {
        ASSERT_TRUE(table.setPriority(codec.id, 100));
    }
    ASSERT_TRUE(table.setPriority("GSM/8000", 200));
    ASSERT_TRUE(table.setPriority("opus/48000/2", 0));
    ASSERT_TRUE(table.setPriority("PCMA/8000", 0));
    EXPECT_FALSE(table.setPriority("iLBC/8000", 5));
    EXPECT_EQ(idsOf(table.listed()), (std::vector<std::string>{"GSM/8000", "G722/16000", "speex/16000", "PCMU/8000",
                                                               "speex/8000", "opus/48000/2", "PCMA/8000"}));
    EXPECT_EQ(idsOf(table.offered()),
              (std::vector<std::string>{"GSM/8000", "G722/16000", "speex/16000", "PCMU/8000", "speex/8000"}));
}

}  // namespace
}  // namespace tovalin::sip
