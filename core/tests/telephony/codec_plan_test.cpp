#include "tovalin/core/telephony/codec_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovalin::core {
namespace {

TEST(DescribeCodec, ReadsEncodingRateAndChannels) {
    const std::vector<CodecInfo> rows = {
        {"opus/48000/2", "opus", 48000, 2},
        {"speex/16000", "speex", 16000, 1},
        {"iLBC", "iLBC", 0, 1},
        {"PCMU/8k000", "PCMU", 0, 1},
        {"G722/08000", "G722", 8000, 1},
        {"L16/44100/x", "L16", 44100, 0},
        {"L16/44100/", "L16", 44100, 0},
        {"a/-8000", "a", 0, 1},
        {"a/+8000", "a", 0, 1},
        {"a/4294967295", "a", 0, 1},
        {"a/4294967296", "a", 0, 1},
        {"a/2147483647/1", "a", 2147483647, 1},
        {"a/8000/2/1", "a", 8000, 0},
        {"/8000", "", 8000, 1},
        {"", "", 0, 1},
        {"/", "", 0, 1},
        {"//", "", 0, 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(describeCodec(row.id), row) << row.id;
    }
}

TEST(OfferedByDefault, IsExactlyTheFourCommonEncodings) {
    for (const char* id : {"opus/48000/2", "G722/16000", "PCMU/8000", "PCMA/8000"}) {
        EXPECT_TRUE(offeredByDefault(describeCodec(id))) << id;
    }
    for (const char* id : {"OPUS/48000/2", "g722/16000", "pcmu/8000", "GSM/8000", "speex/8000", "opus"}) {
        EXPECT_EQ(offeredByDefault(describeCodec(id)), std::string(id) == "opus") << id;
    }
}

std::vector<CodecInfo> stackOf(const std::vector<std::string>& ids) {
    std::vector<CodecInfo> codecs;
    for (const auto& id : ids) {
        codecs.push_back(describeCodec(id));
    }
    return codecs;
}

TEST(PlanCodecs, FirstStartOffersTheFourInPreferenceOrderThenTheRestSwitchedOff) {
    const auto stack = stackOf(
        {"speex/16000", "PCMA/8000", "GSM/8000", "PCMU/8000", "G722/16000", "opus/48000/2", "speex/8000"});
    const std::vector<CodecChoice> expected = {
        {"opus/48000/2", true}, {"G722/16000", true}, {"PCMU/8000", true},   {"PCMA/8000", true},
        {"speex/16000", false}, {"GSM/8000", false},  {"speex/8000", false},
    };
    EXPECT_EQ(planCodecs({}, stack), expected);
}

TEST(PlanCodecs, KeepsTheStoredOrderAndSwitches) {
    const auto stack = stackOf({"opus/48000/2", "PCMA/8000", "GSM/8000"});
    const std::vector<CodecChoice> stored = {
        {"PCMA/8000", true}, {"GSM/8000", true}, {"opus/48000/2", false}};
    EXPECT_EQ(planCodecs(stored, stack), stored);
}

TEST(PlanCodecs, DropsWhatTheStackLostAndAppendsWhatItGained) {
    const auto stack = stackOf({"GSM/8000", "PCMU/8000", "speex/8000", "opus/48000/2"});
    const std::vector<CodecChoice> stored = {{"iLBC/8000", true}, {"PCMU/8000", false}, {"GSM/8000", true}};
    const std::vector<CodecChoice> expected = {
        {"PCMU/8000", false},
        {"GSM/8000", true},
        {"opus/48000/2", true},
        {"speex/8000", false},
    };
    EXPECT_EQ(planCodecs(stored, stack), expected);
}

TEST(PlanCodecs, MatchesStoredIdsExactly) {
    const auto stack = stackOf({"opus/48000/2"});
    const std::vector<CodecChoice> stored = {{"OPUS/48000/2", false}, {"opus/48000", false}};
    EXPECT_EQ(planCodecs(stored, stack), (std::vector<CodecChoice>{{"opus/48000/2", true}}));
}

TEST(PlanCodecs, SwitchesTheFirstOnWhenEverythingIsOff) {
    const auto stack = stackOf({"PCMU/8000", "GSM/8000"});
    const std::vector<CodecChoice> stored = {{"GSM/8000", false}, {"PCMU/8000", false}};
    EXPECT_EQ(planCodecs(stored, stack),
              (std::vector<CodecChoice>{{"GSM/8000", true}, {"PCMU/8000", false}}));
    EXPECT_EQ(planCodecs({}, stackOf({"GSM/8000", "speex/8000"})),
              (std::vector<CodecChoice>{{"GSM/8000", true}, {"speex/8000", false}}));
}

TEST(PlanCodecs, NeverListsACodecTwice) {
    const auto stack = stackOf({"opus/48000/2", "opus/48000/2", "GSM/8000"});
    const std::vector<CodecChoice> stored = {{"GSM/8000", false}, {"GSM/8000", true}};
    EXPECT_EQ(planCodecs(stored, stack),
              (std::vector<CodecChoice>{{"GSM/8000", false}, {"opus/48000/2", true}}));
}

TEST(PlanCodecs, GivesNothingForAnEmptyStack) {
    const std::vector<CodecChoice> stored = {{"opus/48000/2", true}};
    EXPECT_TRUE(planCodecs(stored, {}).empty());
    EXPECT_TRUE(planCodecs({}, {}).empty());
}

}  // namespace
}  // namespace tovalin::core
