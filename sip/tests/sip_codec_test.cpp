// Codecs, volumes and the level meter of the SIP backend: the codec face's order and its log,
// the offer's order against the priorities, codec negotiation with real far ends on 127.0.0.1
// (baresip with its own codecs, SIPp echoing the codecs baresip lacks), the microphone and
// speaker volumes measured at the bridge, and the level meter over slot 0.
#include <gtest/gtest.h>

#include <sys/socket.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <deque>
#include <fstream>
#include <mutex>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "codec_test_names.h"
#include "media/codecs.h"
#include "media/conference_bridge.h"
#include "media/media_port.h"
#include "pulse_server.h"
#include "sdp_payload_types.h"
#include "media/sine_port.h"
#include "sip_peers.h"
#include "tone_analysis.h"
#include "tovalin/core/telephony/call_info.h"
#include "tovalin/sip/sip_backend.h"

namespace tovalin::sip {
namespace {

using namespace std::chrono_literals;
using testing::CapturedLog;
using testing::ChildProcess;
using testing::OutcomeRecorder;
using testing::Sipp;
using testing::TemporaryFolder;

constexpr double kDeskTone = 660.0;
constexpr double kDeskAmplitude = 8000.0;
constexpr double kFarTone = 440.0;

const auto* const registrarEnvironment = ::testing::AddGlobalTestEnvironment(new testing::RegistrarEnvironment);

// A backend with sound opens the server's device; the tests then put their desk behind slot 0 in
// its place.
const auto* const soundEnvironment = ::testing::AddGlobalTestEnvironment(new testing::SoundServerEnvironment);

// Stands in for the sound card: speaks a tone into the bridge and keeps the last second of what
// the bridge plays to it.
class DeskPort final : public MediaPort {
public:
    static constexpr std::size_t kKept = 16000;

    unsigned clockRate() const override { return 16000; }
    bool get(std::span<int16_t> frame) override { return tone_.get(frame); }
    void put(std::span<const int16_t> frame, bool) override {
        std::lock_guard lock(mutex_);
        heard_.insert(heard_.end(), frame.begin(), frame.end());
        while (heard_.size() > kKept) {
            heard_.pop_front();
        }
    }
    std::vector<std::int16_t> recent(std::size_t count) const {
        std::lock_guard lock(mutex_);
        const std::size_t n = std::min(count, heard_.size());
        return {heard_.end() - static_cast<std::ptrdiff_t>(n), heard_.end()};
    }
    // Whether the last 300 ms carried the tone.
    bool hears(double frequency) const {
        const auto samples = recent(4800);
        return samples.size() == 4800 && testing::toneShare(samples, frequency, 16000.0) > 0.6 &&
               std::abs(testing::zeroCrossingFrequency(samples, 16000.0) - frequency) < 10.0;
    }

private:
    SinePort tone_{16000, kDeskTone, kDeskAmplitude};
    mutable std::mutex mutex_;
    std::deque<std::int16_t> heard_;
};

class CallRecorder : public testing::OrderRecorder {
public:
    void onIncomingCall(const core::IncomingCall& call) override { incoming.push_back(call); }
    void onCallProgress(const core::CallProgress& progress) override { progress_.push_back(progress); }

    bool reached(const std::string& callId, core::CallStage stage) const {
        return std::any_of(progress_.begin(), progress_.end(), [&](const core::CallProgress& progress) {
            return progress.callId == callId && progress.stage == stage;
        });
    }

    std::vector<core::IncomingCall> incoming;
    std::vector<core::CallProgress> progress_;
};

using testing::Baresip;
using testing::portTaken;

Baresip* baresip = nullptr;

double rms(std::span<const std::int16_t> samples) {
    double sum = 0.0;
    for (const std::int16_t sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// The rtpmap names of an SDP's audio formats, in the order its m-line gives them.
std::vector<std::string> formatsOf(const std::string& sdp) {
    std::smatch line;
    if (!std::regex_search(sdp, line, std::regex(R"(m=audio \d+ RTP/AVP ([0-9 ]+))"))) {
        return {};
    }
    std::vector<std::string> formats;
    std::istringstream payloadTypes(line[1].str());
    std::string payloadType;
    while (payloadTypes >> payloadType) {
        std::smatch map;
        if (std::regex_search(sdp, map, std::regex("a=rtpmap:" + payloadType + " ([^\\r\\n]+)"))) {
            formats.push_back(map[1].str());
        } else {
            formats.push_back(payloadType);
        }
    }
    return formats;
}

std::string rtpmapOf(const CodecSpec& codec) {
    return std::string(codec.encoding) + "/" + std::to_string(codec.clockRate) +
           (codec.channels > 1 ? "/" + std::to_string(codec.channels) : "");
}

class BackendFixture : public ::testing::Test {
protected:
    void SetUp() override {
        log = std::make_shared<CapturedLog>();
        core::Logger::instance().setSink(log);
        core::Logger::instance().setLevel(core::LogLevel::debug);
    }

    void TearDown() override {
        if (backend) {
            EXPECT_EQ(testing::nonLoopbackAddresses(trace.messages()), std::vector<std::string>{});
        }
        backend.reset();
        core::Logger::instance().setSink(nullptr);
    }

    // A running backend whose bridge plays to and records from the desk, with line "a1" of alice
    // registered when asked.
    void startBackend(bool noSound, bool withAlice = false) {
        SipOptions options = testing::loopbackWithoutSound();
        options.noSound = noSound;
        backend = std::make_unique<SipBackend>(loop, passwords, options);
        backend->setTraceSink(&trace);
        backend->setCallObserver(&calls);
        if (withAlice) {
            ASSERT_EQ(testing::startWithAlice(*backend, loop, passwords, outcomes,
                                              testing::RegistrarEnvironment::peer().port),
                      "");
        } else {
            ASSERT_EQ(backend->start(), std::nullopt);
        }
        ASSERT_EQ(backend->conferenceBridge().attachSoundDevice(desk), 0);
    }

    // The SDP of the first message whose first line starts with the given text.
    std::string sdpOf(core::SipDirection direction, const std::string& start) const {
        for (const core::SipMessage& message : trace.messages()) {
            if (message.direction == direction && message.text.rfind(start, 0) == 0 &&
                message.text.find("m=audio") != std::string::npos) {
                return message.text;
            }
        }
        return {};
    }

    std::vector<std::string> logged(core::LogLevel level, const std::string& start) const {
        std::vector<std::string> found;
        for (const auto& line : log->lines()) {
            if (line.level == level && line.message.rfind(start, 0) == 0) {
                found.push_back(line.message);
            }
        }
        return found;
    }

    core::EventLoop loop;
    core::InMemoryCredentialProvider passwords;
    core::SipTrace trace{1000, 10'000'000};
    OutcomeRecorder outcomes;
    CallRecorder calls;
    std::shared_ptr<DeskPort> desk = std::make_shared<DeskPort>();
    std::shared_ptr<CapturedLog> log;
    std::unique_ptr<SipBackend> backend;
};

// The codec face.

using CodecFace = BackendFixture;

TEST_F(CodecFace, ListsNothingBeforeStartThenEveryCodecHighestPriorityFirst) {
    SipOptions options;
    options.localAddress = "127.0.0.1";
    SipBackend stopped(loop, passwords, options);
    EXPECT_TRUE(stopped.codecs().empty());
    stopped.applyCodecs(std::vector<core::CodecChoice>{{"PCMU/8000", true}});
    EXPECT_TRUE(logged(core::LogLevel::info, "offering").empty());

    startBackend(true);
    std::vector<core::CodecInfo> expected;
    for (const CodecSpec& codec : knownCodecs()) {
        expected.push_back(core::describeCodec(codec.id));
    }
    EXPECT_EQ(backend->codecs(), expected);
    EXPECT_EQ(backend->codecs().front(), (core::CodecInfo{"opus/48000/2", "opus", 48000, 2}));
}

TEST_F(CodecFace, AppliesTheUsersOrderAndPutsDisabledCodecsLast) {
    startBackend(true);
    backend->applyCodecs(std::vector<core::CodecChoice>{
        {"GSM/8000", true}, {"opus/48000/2", false}, {"PCMA/8000", true}});
    EXPECT_EQ(logged(core::LogLevel::info, "offering"), std::vector<std::string>{"offering GSM/8000, PCMA/8000"});
    std::vector<std::string> ids;
    for (const core::CodecInfo& codec : backend->codecs()) {
        ids.push_back(codec.id);
    }
    // The codecs the plan left out keep the stack's order between the chosen ones and the disabled.
    EXPECT_EQ(ids, (std::vector<std::string>{"GSM/8000", "PCMA/8000", "G722/16000", "speex/16000", "PCMU/8000",
                                             "speex/8000", "opus/48000/2"}));
}

TEST_F(CodecFace, SkipsAnUnknownCodecWithAWarningAndGivesItsPlaceToTheNext) {
    startBackend(true);
    // Twelve unknown codecs before PCMU: were they counted, PCMU would fall below the untouched ones.
    std::vector<core::CodecChoice> plan(60, core::CodecChoice{"iLBC/8000", true});
    plan.push_back({"PCMU/8000", true});
    backend->applyCodecs(plan);
    EXPECT_EQ(logged(core::LogLevel::warning, "the stack would not take codec iLBC/8000").size(), 60U);
    EXPECT_EQ(logged(core::LogLevel::info, "offering"), std::vector<std::string>{"offering PCMU/8000"});
    EXPECT_EQ(backend->codecs().front().id, "PCMU/8000");
}

TEST_F(CodecFace, OffersNothingWhenEveryCodecIsDisabled) {
    startBackend(true);
    std::vector<core::CodecChoice> plan;
    for (const CodecSpec& codec : knownCodecs()) {
        plan.push_back({std::string(codec.id), false});
    }
    backend->applyCodecs(plan);
    EXPECT_EQ(logged(core::LogLevel::info, "offering"), std::vector<std::string>{"offering nothing"});
}

// Negotiation against real far ends: the codec put first is offered first, the disabled one is
// not offered, the far end answers with the first, and its audio arrives decoded.

struct Negotiation {
    std::string first;      // the codec put first
    std::string disabled;   // one left out of the offer
    bool throughBaresip;    // else SIPp answers with the first and echoes what it gets
};

void PrintTo(const Negotiation& row, std::ostream* out) {
    *out << row.first << " first, " << row.disabled << " off";
}

class CodecNegotiation : public BackendFixture, public ::testing::WithParamInterface<Negotiation> {};

// SIPp answering with one codec (the one baresip lacks) and echoing this side's RTP.
bool launchEcho(Sipp& sipp, const CodecSpec& codec) {
    sipp.extraArguments = {"-rtp_echo"};
    sipp.freeMediaPorts = true;
    const std::string payloadType = std::to_string(codec.payloadType);
    return sipp.launch("uas_codec.xml", {{"PT", payloadType}, {"RTPMAP", rtpmapOf(codec)}}, 0);
}

TEST_P(CodecNegotiation, TheFarEndAnswersWithTheFirstCodecAndItsAudioArrivesDecoded) {
    const Negotiation& row = GetParam();
    ASSERT_NE(codecWithId(row.first), nullptr);
    const CodecSpec& first = *codecWithId(row.first);
    startBackend(false, true);
    // Both ways at full level, so what arrives can be held against what was sent.
    backend->applyVolumes({100, 100, 50, 50});

    std::vector<core::CodecChoice> plan{{row.first, true}};
    std::vector<std::string> expectedOffer{rtpmapOf(first)};
    for (const CodecSpec& codec : knownCodecs()) {
        if (codec.id != row.first) {
            const bool enabled = codec.id != row.disabled;
            plan.push_back({std::string(codec.id), enabled});
            if (enabled) {
                expectedOffer.push_back(rtpmapOf(codec));
            }
        }
    }
    backend->applyCodecs(plan);
    // DTMF's telephone events follow the codecs, once per clock rate in the order the codecs bring them.
    std::vector<std::string> eventClocks;
    for (const std::string& format : expectedOffer) {
        const std::string rate = format.substr(format.find('/') + 1, format.find('/', format.find('/') + 1) -
                                                                        format.find('/') - 1);
        const std::string events = "telephone-event/" + rate;
        if (std::find(eventClocks.begin(), eventClocks.end(), events) == eventClocks.end()) {
            eventClocks.push_back(events);
        }
    }
    expectedOffer.insert(expectedOffer.end(), eventClocks.begin(), eventClocks.end());

    Sipp sipp;
    std::string target;
    if (row.throughBaresip) {
        target = "sip:far@127.0.0.1:" + std::to_string(baresip->port);
    } else {
        ASSERT_TRUE(launchEcho(sipp, first));
        ASSERT_TRUE(testing::runUntil(loop, [&] { return portTaken(SOCK_DGRAM, sipp.port); }, 5s)) << sipp.output();
        target = "sip:far@127.0.0.1:" + std::to_string(sipp.port);
    }
    const auto placed = std::filesystem::file_time_type::clock::now();
    backend->placeCall("n1", "a1", target);
    backend->routeAudioTo({"n1"});
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached("n1", core::CallStage::confirmed); }, 8s))
        << (row.throughBaresip ? baresip->log() : sipp.output());

    EXPECT_EQ(formatsOf(sdpOf(core::SipDirection::out, "INVITE ")), expectedOffer);
    const std::vector<std::string> answered = formatsOf(sdpOf(core::SipDirection::in, "SIP/2.0 200"));
    ASSERT_FALSE(answered.empty());
    EXPECT_EQ(answered.front(), rtpmapOf(first));
    // baresip speaks its own tone; SIPp sends this side's tone back.
    const double expectedTone = row.throughBaresip ? kFarTone : kDeskTone;
    EXPECT_TRUE(testing::runUntil(loop, [&] { return desk->hears(expectedTone); }, 5s))
        << testing::toneShare(desk->recent(4800), expectedTone, 16000.0) << " "
        << testing::zeroCrossingFrequency(desk->recent(4800), 16000.0);
    if (row.throughBaresip) {
        // baresip decodes this side's tone at its level, and this side decodes baresip's at the
        // level baresip encoded it.
        double far = 0.0;
        EXPECT_TRUE(testing::runUntil(
            loop,
            [&] {
                unsigned rate = 0;
                const auto decoded = baresip->newest("dec", placed, rate);
                far = rms(decoded);
                return !decoded.empty() && testing::toneShare(decoded, kDeskTone, rate) > 0.6 &&
                       std::abs(far / (kDeskAmplitude / std::numbers::sqrt2) - 1.0) < 0.2;
            },
            5s))
            << "baresip decoded a level of " << far;
        double sent = 0.0;
        double heard = 0.0;
        EXPECT_TRUE(testing::runUntil(
            loop,
            [&] {
                unsigned rate = 0;
                sent = rms(baresip->newest("enc", placed, rate));
                heard = rms(desk->recent(3200));
                return sent > 0.0 && std::abs(heard / sent - 1.0) < 0.15;
            },
            5s))
            << heard << " heard of " << sent;
    }

    backend->hangUpCall("n1");
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached("n1", core::CallStage::disconnected); }, 5s));
    if (!row.throughBaresip) {
        EXPECT_EQ(sipp.wait(10s), 0) << sipp.output();
    }
}

INSTANTIATE_TEST_SUITE_P(EachCodecFirst, CodecNegotiation,
                         ::testing::Values(Negotiation{"opus/48000/2", "G722/16000", true},
                                           Negotiation{"G722/16000", "opus/48000/2", true},
                                           Negotiation{"PCMU/8000", "PCMA/8000", true},
                                           Negotiation{"PCMA/8000", "PCMU/8000", true},
                                           Negotiation{"GSM/8000", "speex/8000", true},
                                           Negotiation{"speex/16000", "GSM/8000", false},
                                           Negotiation{"speex/8000", "opus/48000/2", false}),
                         [](const auto& each) { return testing::testNameOf(each.param.first); });

// An offer from the far end is answered in its order, without the codecs disabled here, and with
// its payload type numbers, by which the audio then flows.
using IncomingOffer = BackendFixture;

TEST_F(IncomingOffer, IsAnsweredInItsOrderWithoutTheDisabledCodecs) {
    startBackend(false, true);
    backend->applyVolumes({100, 100, 50, 50});
    backend->applyCodecs(std::vector<core::CodecChoice>{
        {"PCMU/8000", true}, {"opus/48000/2", true}, {"GSM/8000", false}, {"speex/16000", true}});
    Sipp sipp;
    sipp.extraArguments = {"-rtp_echo"};
    sipp.freeMediaPorts = true;
    ASSERT_TRUE(sipp.launch("uac_offer.xml",
                            {{"PAYLOADS", "100 3 111 0"},
                             {"RTPMAPS", "a=rtpmap:100 speex/16000\n      a=rtpmap:3 GSM/8000\n"
                                         "      a=rtpmap:111 opus/48000/2\n      a=rtpmap:0 PCMU/8000"}},
                            backend->boundPort()));
    ASSERT_TRUE(testing::runUntil(loop, [&] { return !calls.incoming.empty(); }, 8s)) << sipp.output();
    const std::string callId = calls.incoming.front().callId;
    backend->answerCall(callId);
    backend->routeAudioTo({callId});
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached(callId, core::CallStage::confirmed); }, 8s))
        << sipp.output();

    const std::string answer = sdpOf(core::SipDirection::out, "SIP/2.0 200");
    EXPECT_EQ(formatsOf(answer), (std::vector<std::string>{"speex/16000", "opus/48000/2", "PCMU/8000"})) << answer;
    EXPECT_NE(answer.find("RTP/AVP 100 111 0"), std::string::npos) << answer;
    // SIPp sends this side's speex back under the far end's number for it.
    EXPECT_TRUE(testing::runUntil(loop, [&] { return desk->hears(kDeskTone); }, 5s));
    double heard = 0.0;
    EXPECT_TRUE(testing::runUntil(
        loop,
        [&] {
            heard = rms(desk->recent(3200));
            return std::abs(heard / (kDeskAmplitude / std::numbers::sqrt2) - 1.0) < 0.2;
        },
        5s))
        << heard;

    backend->hangUpCall(callId);
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached(callId, core::CallStage::disconnected); }, 5s));
    EXPECT_EQ(sipp.wait(10s), 0) << sipp.output();
}

// A payload type above 127 cannot go into an RTP header: the codec offered under it is left out of
// the answer and the audio flows under the other one; an offer of nothing else is refused with 488
// before anything rings.
TEST_F(IncomingOffer, LeavesOutPayloadTypesAboveOneHundredTwentySeven) {
    startBackend(false, true);
    backend->applyVolumes({100, 100, 50, 50});
    Sipp sipp;
    sipp.extraArguments = {"-rtp_echo"};
    sipp.freeMediaPorts = true;
    ASSERT_TRUE(sipp.launch(
        "uac_offer.xml",
        {{"PAYLOADS", "222 0"}, {"RTPMAPS", "a=rtpmap:222 PCMU/8000\n      a=rtpmap:0 PCMU/8000"}},
        backend->boundPort()));
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return !calls.incoming.empty(); }, 8s))
        << sipp.output();
    const std::string callId = calls.incoming.front().callId;
    backend->answerCall(callId);
    backend->routeAudioTo({callId});
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return calls.reached(callId, core::CallStage::confirmed); }, 8s))
        << sipp.output();
    const std::string answer = sdpOf(core::SipDirection::out, "SIP/2.0 200");
    EXPECT_NE(answer.find("RTP/AVP 0\r\n"), std::string::npos) << answer;
    EXPECT_FALSE(testing::namesPayloadType(answer, 222)) << answer;
    // SIPp echoes what this side sends: nothing comes back unless it went out under 0.
    EXPECT_TRUE(testing::runUntil(
        loop, [&] { return desk->hears(kDeskTone); }, 5s));
    backend->hangUpCall(callId);
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return calls.reached(callId, core::CallStage::disconnected); }, 5s));
    EXPECT_EQ(sipp.wait(10s), 0) << sipp.output();

    Sipp refused;
    ASSERT_TRUE(
        refused.launch("uac_offer_refused.xml",
                       {{"MEDIA", "m=audio [media_port] RTP/AVP 222\n      a=rtpmap:222 PCMU/8000"}, {"ANSWER", "488"}},
                       backend->boundPort()));
    EXPECT_EQ(refused.wait(10s), 0) << refused.output();
    EXPECT_EQ(calls.incoming.size(), 1U);
    EXPECT_FALSE(logged(core::LogLevel::warning,
                        "an invitation was refused with 488: its audio offers no payload type")
                     .empty());
}

// An offer this side could play nothing of would be answered with the audio declined, or sent to a
// port the far end never named: a call without sound. It is refused with 488 before anything rings,
// and an offer of a codec this side has is still answered.
TEST_F(IncomingOffer, ThatWouldPlayNothingIsRefusedBeforeItRings) {
    startBackend(false, true);
    const std::vector<std::string> offers{
        "m=audio [media_port] RTP/AVP 00 000 0x0",
        "m=audio [media_port] RTP/AVP 00\n      a=rtpmap:00 PCMU/8000",
        "m=audio [media_port] RTP/AVP 35 72 95",
        "m=video [media_port] RTP/AVP 96\n      a=rtpmap:96 H264/90000",
        "m=audio 70000 RTP/AVP 0\n      a=rtpmap:0 PCMU/8000",
        "m=audio 0 RTP/AVP 0\n      a=rtpmap:0 PCMU/8000",
    };
    for (const std::string& media : offers) {
        Sipp refused;
        ASSERT_TRUE(refused.launch("uac_offer_refused.xml", {{"MEDIA", media}, {"ANSWER", "488"}},
                                   backend->boundPort()));
        EXPECT_EQ(refused.wait(10s), 0) << media << "\n" << refused.output();
    }
    EXPECT_TRUE(calls.incoming.empty());
    const std::vector<std::string> told = logged(core::LogLevel::warning, "an invitation was refused with 488: ");
    EXPECT_EQ(told.size(), offers.size()) << ::testing::PrintToString(told);
    // The invitations (by Call-ID, retransmissions counted once) answered with the status.
    const auto sentToInvitations = [&](std::string_view status) {
        std::set<std::string> answered;
        for (const core::SipMessage& message : trace.messages()) {
            if (message.direction == core::SipDirection::out && message.text.starts_with(status) &&
                message.text.find(" INVITE\r\n") != std::string::npos) {
                answered.insert(message.callId);
            }
        }
        return answered.size();
    };
    EXPECT_EQ(sentToInvitations("SIP/2.0 180"), 0U);
    EXPECT_EQ(sentToInvitations("SIP/2.0 488"), offers.size());

    // PCMU under its static number, without the rtpmap RFC 3551 makes needless: the sound goes out
    // and SIPp's echo brings it back.
    backend->applyVolumes({100, 100, 50, 50});
    Sipp answered;
    answered.extraArguments = {"-rtp_echo"};
    answered.freeMediaPorts = true;
    ASSERT_TRUE(answered.launch("uac_offer.xml", {{"PAYLOADS", "0"}, {"RTPMAPS", ""}}, backend->boundPort()));
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return !calls.incoming.empty(); }, 8s))
        << answered.output();
    const std::string callId = calls.incoming.front().callId;
    backend->answerCall(callId);
    backend->routeAudioTo({callId});
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return calls.reached(callId, core::CallStage::confirmed); }, 8s))
        << answered.output();
    const std::string answer = sdpOf(core::SipDirection::out, "SIP/2.0 200");
    EXPECT_NE(answer.find("RTP/AVP 0\r\n"), std::string::npos) << answer;
    EXPECT_EQ(answer.find("m=audio 0 "), std::string::npos) << answer;
    EXPECT_TRUE(testing::runUntil(
        loop, [&] { return desk->hears(kDeskTone); }, 5s));
    backend->hangUpCall(callId);
    EXPECT_EQ(answered.wait(10s), 0) << answered.output();
}

// Volumes.

using VolumeTest = BackendFixture;

TEST_F(VolumeTest, AreStoredBeforeStartAndSetTheMicrophoneGainOnSlotZeroOnceRunning) {
    SipOptions options;
    options.localAddress = "127.0.0.1";
    SipBackend stopped(loop, passwords, options);
    stopped.applyVolumes({30, 40, 50, 60});
    EXPECT_EQ(stopped.microphoneLevelOnThePort(), std::nullopt);
    EXPECT_TRUE(logged(core::LogLevel::debug, "volumes:").empty());

    startBackend(false);
    const std::vector<std::pair<std::int32_t, float>> rows{{25, 0.25F}, {100, 1.0F}, {150, 1.0F}, {0, 0.0F}, {-5, 0.0F}};
    for (const auto& [percent, gain] : rows) {
        backend->applyVolumes({percent, 80, 50, 50});
        EXPECT_EQ(backend->microphoneLevelOnThePort(), gain) << percent;
    }
    EXPECT_EQ(logged(core::LogLevel::debug, "volumes:").front(), "volumes: microphone 25, speakers 80, ring 50, other 50");
}

TEST_F(VolumeTest, WithTheNullDeviceAreOnlyStored) {
    startBackend(true);
    backend->applyVolumes({30, 40, 50, 60});
    EXPECT_EQ(backend->microphoneLevelOnThePort(), std::nullopt);
    EXPECT_EQ(backend->conferenceBridge().rxLevel(ConferenceBridge::kSoundDeviceSlot), 1.0F);
    EXPECT_TRUE(logged(core::LogLevel::debug, "volumes:").empty());
}

// The desk's tone goes into a call to SIPp, which sends it back: what the desk hears went through
// the microphone volume on the way out and the speaker volume on the way in; the far signal drawn
// for the call shows it without the speaker volume.
TEST_F(VolumeTest, ScaleACallsAudioAtTheBridgeByTheirGains) {
    startBackend(false, true);
    backend->applyCodecs(std::vector<core::CodecChoice>{{"PCMU/8000", true}});
    Sipp sipp;
    sipp.extraArguments = {"-rtp_echo"};
    sipp.freeMediaPorts = true;
    ASSERT_TRUE(sipp.launch("uas_codec.xml", {{"PT", "0"}, {"RTPMAP", "PCMU/8000"}}, 0));
    ASSERT_TRUE(testing::runUntil(loop, [&] { return portTaken(SOCK_DGRAM, sipp.port); }, 5s)) << sipp.output();
    backend->placeCall("v1", "a1", "sip:far@127.0.0.1:" + std::to_string(sipp.port));
    backend->routeAudioTo({"v1"});
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached("v1", core::CallStage::confirmed); }, 8s))
        << sipp.output();

    // The far side as the call's signals draw it: the taps undo the speaker volume.
    core::CallSignals& drawn = backend->feed();
    backend->watchSignals("v1");
    std::vector<std::int16_t> far;
    auto peakOf = [](std::span<const std::int16_t> samples) {
        double peak = 0.0;
        for (const std::int16_t sample : samples) {
            peak = std::max(peak, std::abs(static_cast<double>(sample)));
        }
        return peak;
    };

    struct Row {
        std::int32_t microphone;
        std::int32_t speakers;
        double heard;  // at the desk, of the tone's amplitude
        double drawn;  // in the far signal; negative where it is not looked at
    };
    const std::vector<Row> rows{{100, 100, 1.0, 1.0}, {100, 50, 0.5, 1.0}, {50, 100, 0.5, 0.5},
                                {40, 50, 0.2, 0.4},   {150, 100, 1.0, 1.0}, {100, 0, 0.0, -1.0}};
    for (const Row& row : rows) {
        backend->applyVolumes({row.microphone, row.speakers, 50, 50});
        double heard = 0.0;
        EXPECT_TRUE(testing::runUntil(
            loop,
            [&] {
                const auto recent = desk->recent(4800);
                heard = peakOf(recent);
                return recent.size() == 4800 && std::abs(heard / kDeskAmplitude - row.heard) < 0.05;
            },
            5s))
            << row.microphone << "/" << row.speakers << ": peak " << heard;
        if (row.drawn < 0.0) {
            continue;
        }
        double peak = 0.0;
        EXPECT_TRUE(testing::runUntil(
            loop,
            [&] {
                std::vector<std::int16_t> block(4800);
                block.resize(drawn.far.ring.read(block.data(), block.size()));
                far.insert(far.end(), block.begin(), block.end());
                if (far.size() > 4800) {
                    far.erase(far.begin(), far.end() - 4800);
                }
                peak = peakOf(far);
                return far.size() == 4800 && std::abs(peak / kDeskAmplitude - row.drawn) < 0.05;
            },
            5s))
            << row.microphone << "/" << row.speakers << ": drawn peak " << peak;
    }
    backend->watchSignals("");
    backend->hangUpCall("v1");
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached("v1", core::CallStage::disconnected); }, 5s));
    EXPECT_EQ(sipp.wait(10s), 0) << sipp.output();
}

// The level meter.

// The bridge's level of a frame: the mu-law code of its mean magnitude (the byte G.711 sends,
// whose bits are inverted), 0 to 127.
unsigned expectedLevel(double amplitude) {
    const std::int16_t meanMagnitude = static_cast<std::int16_t>(2.0 * amplitude / std::numbers::pi);
    std::uint8_t code = 0;
    codecWithPayloadType(0)->make()->encode(std::span<const std::int16_t>(&meanMagnitude, 1), std::span(&code, 1));
    return code ^ 0xFFU;
}

using MeterTest = BackendFixture;

TEST_F(MeterTest, ReadsTheMicrophoneAtItsVolumeWhileOpen) {
    startBackend(false);
    std::vector<bool> wanted;
    backend->setSoundDeviceWantedCallback([&wanted](bool on) { wanted.push_back(on); });
    backend->applyVolumes({100, 80, 50, 50});
    // Nobody listens to slot 0 yet, so the bridge does not read it.
    ASSERT_TRUE(backend->audioLevels().has_value());
    EXPECT_EQ(backend->audioLevels()->first, 0U);

    backend->startMetering();
    backend->startMetering();
    EXPECT_TRUE(backend->metering());
    // The open meter is one reason to want the sound device.
    EXPECT_TRUE(testing::runUntil(loop, [&] { return wanted == std::vector<bool>{true}; }, 2s));
    EXPECT_EQ(logged(core::LogLevel::info, "opened the sound device for the level meter in ").size(), 1U);
    for (const std::int32_t microphone : {100, 50, 25}) {
        backend->applyVolumes({microphone, 80, 50, 50});
        const unsigned expected = expectedLevel(kDeskAmplitude * microphone / 100.0);
        unsigned seen = 0;
        EXPECT_TRUE(testing::runUntil(
            loop,
            [&] {
                seen = backend->audioLevels().value_or(std::make_pair(0U, 0U)).first;
                return seen + 1 >= expected && seen <= expected + 1;
            },
            2s))
            << microphone << ": " << seen << " against " << expected;
    }
    EXPECT_EQ(backend->audioLevels()->second, 0U);  // no call plays to the speakers

    // One close takes the one meter away: the microphone is no longer read.
    backend->stopMetering();
    EXPECT_FALSE(backend->metering());
    EXPECT_TRUE(testing::runUntil(loop, [&] { return backend->audioLevels()->first == 0U; }, 2s));
    EXPECT_TRUE(testing::runUntil(loop, [&] { return wanted == std::vector<bool>{true, false}; }, 2s));
    backend->stopMetering();
    EXPECT_FALSE(backend->metering());
}

TEST_F(MeterTest, OpensNothingOnTheNullDevice) {
    startBackend(true);
    backend->startMetering();
    EXPECT_FALSE(backend->metering());
    EXPECT_EQ(backend->audioLevels(), std::nullopt);
    EXPECT_EQ(logged(core::LogLevel::debug, "no level to meter: the null audio device is in use").size(), 1U);
    EXPECT_TRUE(logged(core::LogLevel::info, "opened the sound device").empty());
}

// One baresip for the whole program, started before its first test.
const auto* const baresipEnvironment = ::testing::AddGlobalTestEnvironment(new testing::BaresipEnvironment(baresip));

}  // namespace
}  // namespace tovalin::sip
