#include "media/audio_stream.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "devices/capture_port.h"
#include "codec_test_names.h"
#include "media/conference_bridge.h"
#include "media/sdes_keying.h"
#include "media/sine_port.h"
#include "media/stack_clock.h"
#include "signalling/stack_thread.h"
#include "tone_analysis.h"

namespace tovalin::sip {
namespace {

using namespace std::chrono_literals;

constexpr std::uint16_t kMinPort = 30000;
constexpr std::uint16_t kMaxPort = 39998;

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// Two streams on 127.0.0.1 that send to each other, each in its own bridge slot, with a tone into
// each and a recorder behind each.
class StreamPair : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(stack.start([] { return 0; }, [this] { closeStreams(); }, 5s), 0);
        int errors[2] = {-1, -1};
        ASSERT_TRUE(stack.run(
            [&] {
                auto first = AudioStream::open("127.0.0.1", kMinPort, kMaxPort);
                auto second = AudioStream::open("127.0.0.1", kMinPort, kMaxPort);
                errors[0] = first.error;
                errors[1] = second.error;
                a = std::move(first.stream);
                b = std::move(second.stream);
            },
            5s));
        ASSERT_EQ(errors[0], 0);
        ASSERT_EQ(errors[1], 0);
        ASSERT_NE(a->localPort(), 0);
        ASSERT_NE(a->localPort(), b->localPort());
        aSlot = bridge.addPort(a->port());
        bSlot = bridge.addPort(b->port());
        ASSERT_GT(aSlot, 0);
        ASSERT_GT(bSlot, 0);
        ASSERT_EQ(bridge.connect(bridge.addPort(toneA), aSlot), 0);
        ASSERT_EQ(bridge.connect(bridge.addPort(toneB), bSlot), 0);
        ASSERT_EQ(bridge.connect(aSlot, bridge.addPort(heardByA)), 0);
        ASSERT_EQ(bridge.connect(bSlot, bridge.addPort(heardByB)), 0);
    }

    void TearDown() override {
        stack.stop([this] { closeStreams(); });
    }

    void closeStreams() {
        clock.reset();
        a.reset();
        b.reset();
    }

    // The bridge's clock on the stack thread, feeding and draining both streams around each tick
    // as the backend's does.
    void startClock() {
        ASSERT_TRUE(stack.run(
            [this] {
                const auto each = [this](void (AudioStream::*step)()) {
                    for (AudioStream* stream : {a.get(), b.get()}) {
                        if (stream != nullptr) {
                            (stream->*step)();
                        }
                    }
                };
                clock = std::make_unique<StackClock>(
                    bridge, [each] { each(&AudioStream::beforeTick); }, [each] { each(&AudioStream::afterTick); });
                clock->start();
            },
            5s));
    }

    void stopClock() {
        ASSERT_TRUE(stack.run([this] { clock.reset(); }, 5s));
    }

    int startBoth(std::uint8_t payloadType, MediaDirection aDirection, MediaDirection bDirection) {
        const CodecSpec* spec = codecWithPayloadType(payloadType);
        return startBoth(StreamCodec{spec, payloadType, payloadType}, aDirection, bDirection);
    }

    // B mirrors A's payload types: what A sends B takes, and the other way.
    int startBoth(const StreamCodec& codec, MediaDirection aDirection, MediaDirection bDirection) {
        int result = -1;
        const StreamCodec mirrored{codec.spec, codec.receivePayloadType, codec.sendPayloadType};
        const bool ran = stack.run(
            [&] {
                result = a->start("127.0.0.1", b->localPort(), 0, codec, aDirection);
                if (result == 0) {
                    result = b->start("127.0.0.1", a->localPort(), 0, mirrored, bDirection);
                }
            },
            5s);
        return ran ? result : -1;
    }

    // SRTP on each side: a sends with the first key and b with the second; each receives with the
    // key given for it (null leaves that side plain).
    int secureBoth(const SrtpKeys* forA, const SrtpKeys* forB) {
        int result = -1;
        const bool ran = stack.run(
            [&] {
                result = a->secure(forA);
                if (result == 0) {
                    result = b->secure(forB);
                }
            },
            5s);
        return ran ? result : -1;
    }

    AudioStreamStats statsOf(const std::unique_ptr<AudioStream>& stream) {
        AudioStreamStats stats;
        EXPECT_TRUE(stack.run([&] { stats = stream->stats(); }, 5s));
        return stats;
    }

    StackThread stack;
    ConferenceBridge bridge;
    std::unique_ptr<StackClock> clock;  // stack thread
    std::unique_ptr<AudioStream> a;
    std::unique_ptr<AudioStream> b;
    int aSlot = -1;
    int bSlot = -1;
    std::shared_ptr<SinePort> toneA = std::make_shared<SinePort>(16000, 440.0, 8000.0);
    std::shared_ptr<SinePort> toneB = std::make_shared<SinePort>(16000, 660.0, 8000.0);
    std::shared_ptr<CapturePort> heardByA = std::make_shared<CapturePort>(16000, 16000 * 10);
    std::shared_ptr<CapturePort> heardByB = std::make_shared<CapturePort>(16000, 16000 * 10);
};

struct CodecRow {
    std::string_view id;
    std::size_t bytesPerPacket;  // 0 where the codec varies it
};

class StreamPairCodec : public StreamPair, public ::testing::WithParamInterface<CodecRow> {};

TEST_P(StreamPairCodec, EachSideHearsTheOthersToneAtTheRightFrequency) {
    const CodecSpec* spec = codecWithId(GetParam().id);
    ASSERT_NE(spec, nullptr);
    // Numbered differently each way, as a far end may number a dynamic codec.
    const StreamCodec codec{spec, 110, 111};
    ASSERT_EQ(startBoth(codec, MediaDirection::SendReceive, MediaDirection::SendReceive), 0);
    ASSERT_NO_FATAL_FAILURE(startClock());
    ASSERT_TRUE(waitFor([&] { return heardByB->audioFrames() >= 60 && heardByA->audioFrames() >= 60; }, 5s))
        << "B heard " << heardByB->audioFrames() << ", A heard " << heardByA->audioFrames();
    ASSERT_NO_FATAL_FAILURE(stopClock());

    // Every tick reached the recorder; all but the first few (jitter buffer and rings) carried audio.
    const auto ticks = bridge.ticks();
    EXPECT_EQ(heardByB->frames(), ticks);
    EXPECT_GE(heardByB->audioFrames() + 12, ticks);
    EXPECT_LE(heardByB->audioFrames(), ticks);

    const auto atB = heardByB->samples();
    const auto atA = heardByA->samples();
    // Past the resamplers' start-up.
    const std::span<const int16_t> tailB(atB.begin() + 320 * 5, atB.end());
    const std::span<const int16_t> tailA(atA.begin() + 320 * 5, atA.end());
    EXPECT_GT(testing::toneShare(tailB, 440.0, 16000.0), 0.8);
    EXPECT_LT(testing::toneShare(tailB, 660.0, 16000.0), 0.05);
    EXPECT_NEAR(testing::zeroCrossingFrequency(tailB, 16000.0), 440.0, 10.0);
    EXPECT_GT(testing::toneShare(tailA, 660.0, 16000.0), 0.8);
    EXPECT_NEAR(testing::zeroCrossingFrequency(tailA, 16000.0), 660.0, 10.0);

    const auto sentByA = statsOf(a);
    const auto receivedByB = statsOf(b);
    EXPECT_GE(sentByA.packetsSent, heardByB->audioFrames());
    if (GetParam().bytesPerPacket != 0) {
        EXPECT_EQ(sentByA.bytesSent, sentByA.packetsSent * GetParam().bytesPerPacket);
    }
    EXPECT_GE(receivedByB.packetsReceived, heardByB->audioFrames());
    EXPECT_EQ(receivedByB.packetsLost, 0U);
}

INSTANTIATE_TEST_SUITE_P(EachCodec, StreamPairCodec,
                         ::testing::Values(CodecRow{"opus/48000/2", 0}, CodecRow{"G722/16000", 160},
                                           CodecRow{"speex/16000", 0}, CodecRow{"PCMU/8000", 160},
                                           CodecRow{"PCMA/8000", 160}, CodecRow{"speex/8000", 0},
                                           CodecRow{"GSM/8000", 33}),
                         [](const auto& each) { return testing::testNameOf(each.param.id); });

TEST_F(StreamPair, OnHoldOnlyTheSendingSideIsHeard) {
    ASSERT_EQ(startBoth(kPayloadPcmu, MediaDirection::SendOnly, MediaDirection::ReceiveOnly), 0);
    ASSERT_NO_FATAL_FAILURE(startClock());
    ASSERT_TRUE(waitFor([&] { return heardByB->audioFrames() >= 30; }, 5s));
    EXPECT_EQ(heardByA->audioFrames(), 0U);
    EXPECT_EQ(statsOf(b).packetsSent, 0U);
    EXPECT_EQ(statsOf(a).packetsReceived, 0U);

    // Inactive both ways: the far side's recorder stops hearing audio.
    ASSERT_TRUE(stack.run([&] { a->setDirection(MediaDirection::Inactive); }, 5s));
    std::this_thread::sleep_for(200ms);  // what was in flight drains
    const auto before = heardByB->audioFrames();
    const auto ticksBefore = bridge.ticks();
    ASSERT_TRUE(waitFor([&] { return bridge.ticks() >= ticksBefore + 15; }, 2s));
    EXPECT_EQ(heardByB->audioFrames(), before);
}

TEST_F(StreamPair, AStreamHeldHereCarriesNoAudioEitherWay) {
    ASSERT_EQ(startBoth(kPayloadPcmu, MediaDirection::SendReceive, MediaDirection::SendReceive), 0);
    ASSERT_NO_FATAL_FAILURE(startClock());
    ASSERT_TRUE(waitFor([&] { return heardByB->audioFrames() >= 20 && heardByA->audioFrames() >= 20; }, 5s));
    ASSERT_TRUE(stack.run([&] { a->setHeld(true); }, 5s));
    // What was in flight drains; then B hears only silence from A, and A's slot gives the bridge nothing.
    const auto heldAt = bridge.ticks();
    ASSERT_TRUE(waitFor([&] { return bridge.ticks() >= heldAt + 10; }, 2s));
    const auto byB = heardByB->samples().size();
    const auto byA = heardByA->audioFrames();
    ASSERT_TRUE(waitFor([&] { return bridge.ticks() >= heldAt + 40; }, 3s));
    const auto atB = heardByB->samples();
    const std::span<const int16_t> whileHeld(atB.begin() + static_cast<std::ptrdiff_t>(byB), atB.end());
    ASSERT_GE(whileHeld.size(), 320U * 20);
    EXPECT_LT(testing::toneShare(whileHeld, 440.0, 16000.0), 0.05);
    EXPECT_EQ(heardByA->audioFrames(), byA);
    EXPECT_GT(statsOf(a).packetsSent, 0U);
    ASSERT_TRUE(stack.run([&] { a->setHeld(false); }, 5s));
    EXPECT_TRUE(waitFor([&] { return heardByA->audioFrames() >= byA + 20; }, 3s));
}

TEST_F(StreamPair, RefusesWhatItCannotSend) {
    int unknownCodec = 0;
    int noPort = 0;
    ASSERT_TRUE(stack.run(
        [&] {
            unknownCodec = a->start("127.0.0.1", b->localPort(), 0, 18, MediaDirection::SendReceive);
            noPort = a->start("127.0.0.1", 0, 0, kPayloadPcmu, MediaDirection::SendReceive);
        },
        5s));
    EXPECT_NE(unknownCodec, 0);
    EXPECT_NE(noPort, 0);
}

SrtpKeys keysOf(const SrtpKey& send, const SrtpKey& receive) {
    return SrtpKeys{send, receive};
}

// One UDP datagram from a socket of the test's own to 127.0.0.1:port.
void sendDatagram(std::uint16_t port, const std::vector<std::uint8_t>& bytes) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&where), sizeof where),
              static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

class SecuredStreamPair : public StreamPair {
protected:
    SrtpKey first = *freshSrtpKey();
    SrtpKey second = *freshSrtpKey();
};

TEST_F(SecuredStreamPair, EachSideHearsTheOthersToneThroughSrtpAndDropsAForgedPacket) {
    const SrtpKeys forA = keysOf(first, second);
    const SrtpKeys forB = keysOf(second, first);
    ASSERT_EQ(secureBoth(&forA, &forB), 0);
    ASSERT_EQ(startBoth(kPayloadPcmu, MediaDirection::SendReceive, MediaDirection::SendReceive), 0);
    ASSERT_NO_FATAL_FAILURE(startClock());
    ASSERT_TRUE(waitFor([&] { return heardByB->audioFrames() >= 60 && heardByA->audioFrames() >= 60; }, 5s))
        << "B heard " << heardByB->audioFrames() << ", A heard " << heardByA->audioFrames();

    // A packet with a valid RTP header and a tag made up by someone without the key.
    std::vector<std::uint8_t> forged{0x80, 0x00, 0x12, 0x34, 0x00, 0x00, 0x10, 0x00, 0xde, 0xad, 0xbe, 0xef};
    forged.resize(forged.size() + 160 + 10, 0x55);
    sendDatagram(b->localPort(), forged);
    ASSERT_TRUE(waitFor([&] { return statsOf(b).packetsRefused >= 1; }, 2s));
    ASSERT_NO_FATAL_FAILURE(stopClock());

    const auto atB = heardByB->samples();
    const auto atA = heardByA->samples();
    const std::span<const int16_t> tailB(atB.begin() + 320 * 5, atB.end());
    const std::span<const int16_t> tailA(atA.begin() + 320 * 5, atA.end());
    EXPECT_GT(testing::toneShare(tailB, 440.0, 16000.0), 0.8);
    EXPECT_GT(testing::toneShare(tailA, 660.0, 16000.0), 0.8);

    const auto atASide = statsOf(a);
    const auto atBSide = statsOf(b);
    EXPECT_TRUE(atASide.encrypted);
    EXPECT_TRUE(atBSide.encrypted);
    // The forged packet is the only one SRTP refused. A busy machine's late reads may make the jitter
    // buffer drop genuine packets too, which count as discarded but not as refused.
    EXPECT_EQ(atBSide.packetsRefused, 1U);
    EXPECT_EQ(atASide.packetsRefused, 0U);
    EXPECT_GE(atBSide.packetsDiscarded, 1U);
    EXPECT_EQ(atBSide.packetsLost, 0U);
}

TEST_F(SecuredStreamPair, WithoutTheRightKeyNothingIsHeard) {
    // B reads with a key A does not send with; C is plain and reads the bytes as they travel.
    const SrtpKeys forA = keysOf(first, second);
    const SrtpKeys wrong = keysOf(second, second);
    ASSERT_EQ(secureBoth(&forA, &wrong), 0);
    ASSERT_EQ(startBoth(kPayloadPcmu, MediaDirection::SendOnly, MediaDirection::ReceiveOnly), 0);
    ASSERT_NO_FATAL_FAILURE(startClock());
    ASSERT_TRUE(waitFor([&] { return statsOf(b).packetsRefused >= 50; }, 5s)) << statsOf(b).packetsRefused;
    EXPECT_EQ(heardByB->audioFrames(), 0U);
    EXPECT_EQ(statsOf(b).packetsReceived, 0U);

    // Plain at B: the packets arrive, but what they carry is no tone.
    ASSERT_EQ(secureBoth(&forA, nullptr), 0);
    ASSERT_TRUE(waitFor([&] { return heardByB->audioFrames() >= 50; }, 5s));
    ASSERT_NO_FATAL_FAILURE(stopClock());
    EXPECT_FALSE(statsOf(b).encrypted);
    const auto atB = heardByB->samples();
    const std::span<const int16_t> tailB(atB.end() - 320 * 40, atB.end());
    EXPECT_LT(testing::toneShare(tailB, 440.0, 16000.0), 0.1);
}

}  // namespace
}  // namespace tovalin::sip
