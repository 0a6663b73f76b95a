// Media encryption end to end: two backends, alice and bob, registered over TLS at the program's
// kamailio, call each other through it in each pair of media encryption modes. libre runs one
// stack per process, so bob lives in a child process that answers every call and reports what it
// hears. The calls carry a tone each way; what the SDP said is read from alice's trace, where every
// SRTP key is masked.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "call_media_fixture.h"
#include "media/conference_bridge.h"
#include "sip_peers.h"
#include "tovalin/core/telephony/call_info.h"
#include "tovalin/sip/sip_backend.h"

namespace tovalin::sip::testing {
namespace {

using core::MediaEncryption;

const auto* const environment = ::testing::AddGlobalTestEnvironment(new RegistrarEnvironment);

// One side of the call: a backend with one TLS line on the registrar, its sound card and trace.
struct Party {
    Party(core::EventLoop& loop, double speaks, double listensFor)
        : desk(std::make_shared<Desk>(speaks, listensFor)) {
        SipOptions options = loopbackWithoutSound();
        options.caListFile = RegistrarEnvironment::peer().bothCertificates.string();
        backend = std::make_unique<SipBackend>(loop, passwords, options);
        backend->setTraceSink(&trace);
        backend->setCallObserver(&calls);
        backend->setObserver(&outcomes);
    }

    std::string registerLine(core::EventLoop& loop, const std::string& user, MediaEncryption mode) {
        passwords.set(user + "@127.0.0.1", user + "-secret");
        if (const auto failure = backend->start()) {
            return *failure;
        }
        if (backend->conferenceBridge().attachSoundDevice(desk) != 0) {
            return "no sound device";
        }
        core::AccountConfig config;
        config.id = "line";
        config.username = user;
        config.domain = "127.0.0.1";
        config.port = RegistrarEnvironment::peer().tlsAddressPort;
        config.transport = core::SipTransport::tls;
        config.verifyCertificate = true;
        config.mediaEncryption = mode;
        config.expirySeconds = 120;
        backend->requestRegistration(config);
        if (!runUntil(loop, [&] { return !outcomes.seen.empty(); }, 10s)) {
            return "no registration outcome";
        }
        return outcomes.seen.back().outcome.succeeded ? std::string() : outcomes.seen.back().outcome.reason;
    }

    // Where the registrar reaches this side: the Contact of its REGISTER.
    std::string contactPort() const {
        static const std::regex contact(R"(Contact: <sip:[^@]+@127\.0\.0\.1:(\d+);transport=tls)",
                                        std::regex::icase);
        for (const core::SipMessage& message : trace.messages()) {
            std::smatch match;
            if (message.direction == core::SipDirection::out && message.text.rfind("REGISTER ", 0) == 0 &&
                std::regex_search(message.text, match, contact)) {
                return match[1].str();
            }
        }
        return {};
    }

    core::InMemoryCredentialProvider passwords;
    core::SipTrace trace{1000, 10'000'000};
    OutcomeRecorder outcomes;
    CallEventRecorder calls;
    std::shared_ptr<Desk> desk;
    std::unique_ptr<SipBackend> backend;
};


// Bob in a child process: registers, answers every invitation with its audio routed, and writes
// one line per report to the pipe: "line <error or ok> <contact port>", then "call <incoming
// count> <answered> <heard> <encrypted> <ended>" every 100 ms.
class FarBob {
public:
    ~FarBob() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    bool start(MediaEncryption mode) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) {
            return false;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ends[0]);
            core::Logger::instance().setSink(nullptr);
            serve(ends[1], mode);
            ::_exit(0);
        }
        ::close(ends[1]);
        fd_ = ends[0];
        ::fcntl(fd_, F_SETFL, O_NONBLOCK);
        return pid_ > 0;
    }

    // The last report that starts with the word, read from what the child wrote so far.
    std::vector<std::string> last(const std::string& word) {
        char chunk[4096];
        ssize_t got = 0;
        while ((got = ::read(fd_, chunk, sizeof chunk)) > 0) {
            pending_.append(chunk, static_cast<std::size_t>(got));
        }
        for (std::size_t end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n')) {
            std::istringstream line(pending_.substr(0, end));
            pending_.erase(0, end + 1);
            std::vector<std::string> words{std::istream_iterator<std::string>(line), {}};
            if (!words.empty()) {
                reports_[words.front()] = words;
            }
        }
        const auto found = reports_.find(word);
        return found != reports_.end() ? found->second : std::vector<std::string>{};
    }

private:
    static void say(int fd, const std::string& text) {
        const std::string line = text + "\n";
        (void)!::write(fd, line.data(), line.size());
    }

    static void serve(int fd, MediaEncryption mode) {
        core::EventLoop loop;
        auto bob = std::make_unique<Party>(loop, 1000.0, 600.0);
        const std::string failure = bob->registerLine(loop, "bob", mode);
        say(fd, "line " + (failure.empty() ? std::string("ok") : "failed") + " " + bob->contactPort());
        std::size_t answered = 0;
        runUntil(
            loop,
            [&] {
                while (answered < bob->calls.incoming.size()) {
                    const std::string id = bob->calls.incoming[answered++].callId;
                    bob->backend->answerCall(id);
                    bob->backend->routeAudioTo({id});
                }
                const std::string id = answered > 0 ? bob->calls.incoming.back().callId : std::string();
                const auto stats = id.empty() ? std::nullopt : bob->backend->callMediaStats(id);
                say(fd, "call " + std::to_string(bob->calls.incoming.size()) + " " + std::to_string(answered) + " " +
                            std::to_string(bob->desk->heard.load()) + " " +
                            std::to_string(stats && stats->encrypted ? 1 : 0) + " " +
                            std::to_string(!id.empty() && bob->calls.reached(id, core::CallStage::disconnected)));
                return false;
            },
            60s);
        bob.reset();
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    std::string pending_;
    std::map<std::string, std::vector<std::string>> reports_;
};

class SrtpCallTest : public ::testing::Test {
protected:
    void SetUp() override {
        log = std::make_shared<CapturedLog>();
        core::Logger::instance().setSink(log);
        core::Logger::instance().setLevel(core::LogLevel::debug);
    }

    void TearDown() override {
        if (alice) {
            EXPECT_EQ(nonLoopbackAddresses(alice->trace.messages()), std::vector<std::string>{});
            expectNoKeyShown(alice->trace);
        }
        alice.reset();
        bob.reset();
        // The most detailed level writes the messages down, their keys masked as the trace shows them.
        for (const CapturedLog::Line& line : log->lines()) {
            expectNoKeyIn(line.message);
        }
        core::Logger::instance().setSink(nullptr);
    }

    static void expectNoKeyIn(const std::string& text) {
        for (std::size_t at = text.find("inline:"); at != std::string::npos; at = text.find("inline:", at + 1)) {
            EXPECT_EQ(text.compare(at, 15, "inline:<masked>"), 0) << text;
        }
    }

    void expectNoKeyShown(const core::SipTrace& trace) {
        for (const core::SipMessage& message : trace.messages()) {
            expectNoKeyIn(message.text);
        }
    }

    // Bob first: the child must not inherit a running stack.
    void meet(MediaEncryption aliceMode, MediaEncryption bobMode) {
        bob = std::make_unique<FarBob>();
        ASSERT_TRUE(bob->start(bobMode));
        ASSERT_TRUE(runUntil(loop, [&] { return !bob->last("line").empty(); }, 15s));
        const std::vector<std::string> line = bob->last("line");
        ASSERT_EQ(line.size(), 3U);
        ASSERT_EQ(line[1], "ok");
        bobPort = line[2];
        alice = std::make_unique<Party>(loop, 600.0, 1000.0);
        ASSERT_EQ(alice->registerLine(loop, "alice", aliceMode), "");
    }

    // Alice calls bob (as the user named) through the registrar.
    void call(const std::string& user = "bob") {
        alice->backend->placeCall("c1", "line", "sip:" + user + "@127.0.0.1:" + bobPort + ";transport=tls");
        alice->backend->routeAudioTo({"c1"});
    }

    // Bob's last report: incoming, answered, heard, encrypted, ended.
    std::vector<int> bobSays() {
        const std::vector<std::string> words = bob->last("call");
        std::vector<int> values;
        for (std::size_t i = 1; i < words.size(); ++i) {
            values.push_back(std::stoi(words[i]));
        }
        values.resize(5, 0);
        return values;
    }

    std::string aliceTrace() const {
        std::string text;
        for (const core::SipMessage& message : alice->trace.messages()) {
            text += (message.direction == core::SipDirection::out ? ">> " : "<< ") + message.peer + "\n" +
                    message.text + "\n";
        }
        return text;
    }

    void talk() {
        ASSERT_TRUE(runUntil(loop, [&] { return alice->calls.reached("c1", core::CallStage::confirmed); }, 8s))
            << aliceTrace() << RegistrarEnvironment::peer().log();
        ASSERT_TRUE(runUntil(loop, [&] { return alice->desk->heard.load() >= 25 && bobSays()[2] >= 25; }, 8s))
            << "alice heard " << alice->desk->heard.load() << ", bob heard " << bobSays()[2];
    }

    // The body of the first message alice sent or received that starts with the text.
    std::string sdpOf(core::SipDirection direction, const std::string& start) const {
        for (const core::SipMessage& message : alice->trace.messages()) {
            const auto body = message.text.find("\r\n\r\nv=0");
            if (message.direction == direction && message.text.rfind(start, 0) == 0 && body != std::string::npos) {
                return message.text.substr(body + 4);
            }
        }
        return {};
    }

    std::optional<core::CallMediaStats> aliceStats() {
        std::optional<core::CallMediaStats> stats;
        runUntil(loop, [&] { return (stats = alice->backend->callMediaStats("c1")).has_value(); }, 2s);
        return stats;
    }

    core::EventLoop loop;
    std::shared_ptr<CapturedLog> log;
    std::unique_ptr<FarBob> bob;
    std::string bobPort;
    std::unique_ptr<Party> alice;
};

TEST_F(SrtpCallTest, RequiredOnBothSidesCarriesToneBothWaysEncryptedWithKeysOnlyInTheSdp) {
    meet(MediaEncryption::required, MediaEncryption::required);
    call();
    talk();

    const std::string offer = sdpOf(core::SipDirection::out, "INVITE ");
    const std::string answer = sdpOf(core::SipDirection::in, "SIP/2.0 200");
    EXPECT_TRUE(std::regex_search(offer, std::regex(R"(m=audio \d+ RTP/SAVP )"))) << offer;
    EXPECT_NE(offer.find("a=crypto:1 AES_CM_128_HMAC_SHA1_80 inline:<masked>\r\n"), std::string::npos) << offer;
    EXPECT_TRUE(std::regex_search(answer, std::regex(R"(m=audio \d+ RTP/SAVP )"))) << answer;
    EXPECT_NE(answer.find("a=crypto:1 AES_CM_128_HMAC_SHA1_80 inline:<masked>\r\n"), std::string::npos) << answer;

    // The statistics are sampled: wait for a reading taken while the tone flowed.
    std::optional<core::CallMediaStats> atAlice;
    EXPECT_TRUE(runUntil(loop, [&] { return (atAlice = aliceStats()) && atAlice->receivedPackets > 25; }, 3s));
    ASSERT_TRUE(atAlice);
    EXPECT_TRUE(atAlice->encrypted);
    EXPECT_EQ(atAlice->receivedDiscarded, 0U);
    EXPECT_TRUE(runUntil(loop, [&] { return bobSays()[3] == 1; }, 2s));
    EXPECT_TRUE(log->contains(core::LogLevel::info, "the audio is encrypted (SRTP AES_CM_128_HMAC_SHA1_80)"));

    alice->backend->hangUpCall("c1");
    EXPECT_TRUE(runUntil(loop, [&] { return bobSays()[4] == 1; }, 5s));
}

// The most detailed log writes every message down, the registrar's challenge answered and the keyed
// offer and answer among them, with neither the digest's response nor a key in it.
TEST_F(SrtpCallTest, TheMostDetailedLogHoldsEveryMessageButNoDigestResponseAndNoKey) {
    core::Logger::instance().setLevel(core::LogLevel::trace);
    meet(MediaEncryption::required, MediaEncryption::required);
    call();
    talk();
    alice->backend->hangUpCall("c1");
    EXPECT_TRUE(runUntil(loop, [&] { return bobSays()[4] == 1; }, 5s));

    const std::regex digestResponse(R"(response\s*=\s*"?[0-9a-fA-F]{32})", std::regex::icase);
    const std::regex key(R"(inline\s*[:=]\s*"?[A-Za-z0-9+/]{16})", std::regex::icase);
    bool answeredTheChallenge = false;
    bool keyedOffer = false;
    bool keyedAnswer = false;
    for (const CapturedLog::Line& line : log->lines()) {
        EXPECT_FALSE(std::regex_search(line.message, digestResponse)) << line.message;
        EXPECT_FALSE(std::regex_search(line.message, key)) << line.message;
        if (line.level != core::LogLevel::trace || line.component != "sip") {
            continue;
        }
        const bool sent = line.message.starts_with("sent to ");
        const std::size_t start = line.message.find(":\n") + 2;
        answeredTheChallenge |= sent && line.message.compare(start, 9, "REGISTER ") == 0 &&
                                line.message.find("Authorization=<redacted>") != std::string::npos;
        keyedOffer |= sent && line.message.compare(start, 7, "INVITE ") == 0 &&
                      line.message.find("a=crypto:1 AES_CM_128_HMAC_SHA1_80 inline") != std::string::npos;
        keyedAnswer |= !sent && line.message.compare(start, 11, "SIP/2.0 200") == 0 &&
                       line.message.find("a=crypto:1 AES_CM_128_HMAC_SHA1_80 inline") != std::string::npos;
    }
    EXPECT_TRUE(answeredTheChallenge);
    EXPECT_TRUE(keyedOffer);
    EXPECT_TRUE(keyedAnswer);
}

// Hold and resume re-offer the same keys: the streams go on where they were, nothing is refused.
TEST_F(SrtpCallTest, AnEncryptedCallHeldAndResumedTalksOnEncrypted) {
    meet(MediaEncryption::offered, MediaEncryption::required);
    call();
    talk();
    alice->backend->holdCall("c1");
    // The hold is settled once its answer is acknowledged.
    const auto acks = [&] {
        int count = 0;
        for (const core::SipMessage& message : alice->trace.messages()) {
            count += message.direction == core::SipDirection::out && message.text.rfind("ACK ", 0) == 0 ? 1 : 0;
        }
        return count;
    };
    ASSERT_TRUE(runUntil(loop, [&] { return acks() == 2; }, 5s));
    const int aliceBefore = alice->desk->heard.load();
    const int bobBefore = bobSays()[2];
    alice->backend->resumeCall("c1");
    alice->backend->routeAudioTo({"c1"});
    // The hold's and the resume's offers keep the tag and key; the answers keep theirs.
    ASSERT_TRUE(runUntil(
        loop, [&] { return alice->desk->heard.load() >= aliceBefore + 25 && bobSays()[2] >= bobBefore + 25; }, 8s))
        << "alice heard " << alice->desk->heard.load() - aliceBefore << ", bob " << bobSays()[2] - bobBefore;
    int reinvites = 0;
    for (const core::SipMessage& message : alice->trace.messages()) {
        if (message.direction == core::SipDirection::out && message.text.rfind("INVITE ", 0) == 0) {
            ++reinvites;
            EXPECT_NE(message.text.find("a=crypto:1 AES_CM_128_HMAC_SHA1_80 inline:<masked>"), std::string::npos);
        }
    }
    EXPECT_EQ(reinvites, 3);
    std::optional<core::CallMediaStats> atAlice;
    EXPECT_TRUE(runUntil(loop, [&] { return (atAlice = aliceStats()) && atAlice->receivedPackets > 50; }, 3s));
    ASSERT_TRUE(atAlice);
    EXPECT_TRUE(atAlice->encrypted);
    EXPECT_EQ(atAlice->receivedDiscarded, 0U);
    EXPECT_EQ(bobSays()[3], 1);
    alice->backend->hangUpCall("c1");
}

TEST_F(SrtpCallTest, OfferedMeetsOffRunsPlainAudio) {
    meet(MediaEncryption::offered, MediaEncryption::off);
    call();
    talk();
    const std::string offer = sdpOf(core::SipDirection::out, "INVITE ");
    EXPECT_TRUE(std::regex_search(offer, std::regex(R"(m=audio \d+ RTP/AVP )"))) << offer;
    EXPECT_NE(offer.find("a=crypto:1 AES_CM_128_HMAC_SHA1_80 inline:<masked>"), std::string::npos) << offer;
    const std::string answer = sdpOf(core::SipDirection::in, "SIP/2.0 200");
    EXPECT_NE(answer.find("m=audio "), std::string::npos) << answer;
    EXPECT_EQ(answer.find("a=crypto"), std::string::npos) << answer;
    const auto atAlice = aliceStats();
    ASSERT_TRUE(atAlice);
    EXPECT_FALSE(atAlice->encrypted);
    EXPECT_EQ(bobSays()[3], 0);
    alice->backend->hangUpCall("c1");
}

TEST_F(SrtpCallTest, AnOfferTheCalledLineCannotTakeIsRefusedWith488BeforeItRings) {
    struct Row {
        MediaEncryption alice;
        MediaEncryption bob;
    };
    for (const Row row : {Row{MediaEncryption::required, MediaEncryption::off},
                          Row{MediaEncryption::off, MediaEncryption::required}}) {
        SCOPED_TRACE(std::string(core::toString(row.alice)) + " calling " + std::string(core::toString(row.bob)));
        meet(row.alice, row.bob);
        call();
        ASSERT_TRUE(runUntil(loop, [&] { return alice->calls.reached("c1", core::CallStage::disconnected); }, 8s));
        EXPECT_EQ(alice->calls.progress_.back().sipCode, 488);
        EXPECT_EQ(bobSays()[0], 0);
        alice.reset();
        bob.reset();
    }
}

// A switch that strips the keys from the answer (the registrar does so for the user "strip-keys"):
// a line that requires encryption ends the call rather than talk in the clear.
TEST_F(SrtpCallTest, RequiredHangsUpWhenTheAnswerLostItsKeys) {
    meet(MediaEncryption::required, MediaEncryption::required);
    call("strip-keys");
    ASSERT_TRUE(runUntil(loop, [&] { return alice->calls.reached("c1", core::CallStage::disconnected); }, 8s));
    const core::CallProgress& end = alice->calls.progress_.back();
    EXPECT_EQ(end.sipCode, 488);
    EXPECT_FALSE(end.endedHere);
    EXPECT_FALSE(alice->calls.reached("c1", core::CallStage::confirmed));
    EXPECT_TRUE(log->contains(core::LogLevel::warning, "the far end's answer has no usable SRTP key and this line "
                                                       "requires media encryption; ending the call"));
    EXPECT_EQ(sdpOf(core::SipDirection::in, "SIP/2.0 200").find("a=crypto"), std::string::npos);
    // The far end answered and hears the BYE.
    EXPECT_TRUE(runUntil(loop, [&] { return bobSays()[1] == 1 && bobSays()[4] == 1; }, 8s));
    EXPECT_FALSE(alice->backend->callMediaStats("c1").has_value());
}

}  // namespace
}  // namespace tovalin::sip::testing
