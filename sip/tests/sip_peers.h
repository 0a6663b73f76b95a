// Real peers for the SIP backend's tests: kamailio and SIPp on 127.0.0.1, started as child
// processes and stopped by their pid, and the small helpers the tests share.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <vector>

#include <gtest/gtest.h>

#include "media/conference_bridge.h"
#include "tovalin/core/foundation/event_loop.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/telephony/sip_backend.h"
#include "tovalin/core/telephony/call_backend.h"
#include "tovalin/core/telephony/sip_trace.h"
#include "tovalin/sip/sip_backend.h"

namespace tovalin::sip::testing {

// A port free for both UDP and TCP on 127.0.0.1 right now.
std::uint16_t freePort();
// The first of `count` consecutive UDP ports free on 127.0.0.1 right now; 0 when none was found.
std::uint16_t freePorts(std::uint16_t count);
// Whether some socket has the UDP port bound, or (tcp) listens on the TCP port.
bool portBound(std::uint16_t port, bool tcp);
// Whether a TCP connection to 127.0.0.1:port is accepted.
bool acceptsConnections(std::uint16_t port);
// Whether something holds the port of 127.0.0.1 for UDP (SOCK_DGRAM) or TCP (SOCK_STREAM): binding it fails.
bool portTaken(int type, std::uint16_t port);

// A child process, killed and reaped by its pid when it goes.
class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool launch(const std::vector<std::string>& arguments, const std::filesystem::path& output);
    // Waits at most the limit for the process to end by itself; its exit status, or -1.
    int wait(std::chrono::milliseconds limit);
    // Whether the process has ended (it is reaped then); its status is kept for wait.
    bool finished();
    void stop();
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

// A temporary folder, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A kamailio registrar with digest users alice and bob and two TLS listeners, each with a
// self-signed certificate: one for the name "switch.tovalin.test" and the address 127.0.0.2 (never
// 127.0.0.1), one for the address 127.0.0.1 alone.
class Registrar {
public:
    bool start();
    // Ends kamailio (by its pid): every connection it holds closes.
    void stop() { process_.stop(); }
    // Whether the registrar holds a binding of the user whose contact names the port, as a query
    // REGISTER (SIPp, with the user's password) is answered; either way it carries that answer, which
    // a failed check shows.
    ::testing::AssertionResult binds(const std::string& user, const std::string& password,
                                     std::uint16_t contactPort);
    // Whether the registrar holds any binding of the user on 127.0.0.1, whatever its port.
    ::testing::AssertionResult bindsAny(const std::string& user, const std::string& password);
    // The user's bound Contacts ("sip:alice@198.18.1.2:5060"), as a query REGISTER is answered.
    std::vector<std::string> contactsOf(const std::string& user, const std::string& password);
    // How many registrations of the user whose contact names the port (0: any) the registrar saved
    // so far, unregistrations left out.
    std::size_t bindingsSaved(const std::string& user, std::uint16_t contactPort) const;
    // Waits at most the limit for that many of them; whether they came.
    bool saves(const std::string& user, std::uint16_t contactPort, std::size_t count,
               std::chrono::milliseconds limit) const;
    // The lifetimes it grants, set before start: raised to the least, cut to the most (0: no most);
    // below the least answered 423 with Min-Expires instead when it refuses brief intervals.
    int minExpires = 60;
    int maxExpires = 0;
    bool refusesBriefIntervals = false;
    // Set before start: how long each REGISTER that passed its challenge waits before it is taken
    // and answered (the log says "taking <user> in <n> ms" as it begins to), as a busy switch's
    // answer is late.
    std::chrono::milliseconds takeDelay{0};
    std::uint16_t port = 0;  // UDP and TCP
    // Set before start, in a network room of a test's own only: an address of that room kamailio
    // also takes UDP and TCP on (at `port`), where a phone in another room reaches it.
    std::string outerAddress;
    std::uint16_t tlsPort = 0;  // the certificate for the name (and 127.0.0.2)
    std::uint16_t tlsAddressPort = 0;  // the certificate for 127.0.0.1
    std::filesystem::path certificate;  // the named certificate alone, usable as a CA file
    std::filesystem::path bothCertificates;  // both certificates, usable as a CA file
    std::string log() const;

private:
    bool launch();
    std::string bindingsOf(const std::string& user, const std::string& password);

    TemporaryFolder folder_;
    ChildProcess process_;
};

// SIPp on 127.0.0.1 playing one scenario once. The scenario is a file of this folder whose
// @NAME@ placeholders are filled in; SIPp's own [keywords] stay for SIPp.
class Sipp {
public:
    Sipp();
    // As a client of 127.0.0.1:remotePort, or as a server when remotePort is 0; SIPp holds `port`
    // (a server listens on it) when this returns true. Ports this chose that another program took
    // before SIPp bound them are chosen again.
    bool launch(const std::string& scenario, const std::map<std::string, std::string>& fill,
                std::uint16_t remotePort);
    // The exit status when SIPp ends within the limit (0: the scenario passed); -1 otherwise.
    int wait(std::chrono::milliseconds limit) { return process_.wait(limit); }
    bool finished() { return process_.finished(); }
    // What SIPp printed and the messages it saw, for failure messages.
    std::string output() const;
    // The port SIPp binds: set before launch to have that one; left 0, launch chooses a free one. Read
    // it after launch, as launch may choose again.
    std::uint16_t port = 0;
    // SIPp's RTP for audio and video with their RTCP: four ports from this one; SIPp's choice when 0.
    std::uint16_t mediaPort = 0;
    // Launch chooses the four media ports as it chooses `port`, and again with it.
    bool freeMediaPorts = false;
    // More SIPp options, as "-rtp_echo".
    std::vector<std::string> extraArguments;
    // The Call-ID of the one call a client plays ([call_id] in the scenario); SIPp's own when empty.
    std::string callId;
    // The loopback address SIPp binds and announces; the far end it talks to stays 127.0.0.1.
    std::string address = "127.0.0.1";
    // How long SIPp runs in all before it gives up on the scenario.
    std::chrono::seconds life{10};

private:
    enum class Start { ready, portTaken, failed };
    Start start(const std::string& scenario, std::uint16_t remotePort);

    TemporaryFolder folder_;
    ChildProcess process_;
};

// The fill of watch_notifier.xml: one NOTIFY of the subscription's dialog per dialog-info body,
// each answered 200.
std::map<std::string, std::string> dialogNotifies(const std::vector<std::string>& bodies);

// baresip as a far end on 127.0.0.1 that answers every call at once and speaks a sine (440 Hz
// unless told otherwise), with no sound card (ALSA's null device plays what it hears). Its decoded
// audio is written to WAV files, one per call.
class Baresip {
public:
    explicit Baresip(double toneHz = 440.0) : toneHz_(toneHz) {}
    // baresip also listens for TLS on the next port, which another test program may have taken
    // meanwhile: then it ends at once, and another port is tried.
    bool start();
    std::string log() const;
    // The newest 200 ms of the audio baresip decoded ("dec") or encoded ("enc") in a call whose
    // file was written since the given time, once there is more than that; empty before.
    std::vector<std::int16_t> newest(const std::string& kind, std::filesystem::file_time_type since,
                                     unsigned& rate) const;
    // All the audio baresip decoded in the newest call whose file was written since the given time.
    std::vector<std::int16_t> heard(std::filesystem::file_time_type since, unsigned& rate) const;
    std::uint16_t port = 0;
    // The codecs it answers with, as baresip names them ("PCMU"), set before start; all it has when empty.
    std::string audioCodecs;
    // A WAV file of 16-bit mono samples at 8000 Hz it speaks instead of the sine, from its start in
    // every call, set before start. baresip ends a call when the file runs out.
    std::filesystem::path spokenFile;

private:
    bool launch();

    double toneHz_;
    TemporaryFolder folder_;
    ChildProcess process_;
};

// Writes a stand-in for speech baresip can speak (`spokenFile`): a 440 Hz tone whose loudness rises
// from silence to half the full scale and falls back three times a second, as a voice's syllables
// do, that many seconds long. Whether the file was written.
bool writeASpeakingTone(const std::filesystem::path& file, int seconds);

// Starts one baresip for the whole test program before its first test and points `peer` at it:
// ::testing::AddGlobalTestEnvironment(new BaresipEnvironment(baresip)).
class BaresipEnvironment : public ::testing::Environment {
public:
    explicit BaresipEnvironment(Baresip*& peer, double toneHz = 440.0) : peer_(toneHz), target_(peer) {}
    void SetUp() override {
        target_ = &peer_;
        ASSERT_TRUE(peer_.start()) << peer_.log();
    }

private:
    Baresip peer_;
    Baresip*& target_;
};

// Every IPv4 address in the messages' texts and address fields that is not a loopback one.
std::vector<std::string> nonLoopbackAddresses(const std::vector<core::SipMessage>& messages);

// The names of this process's threads, as the kernel shows them.
std::vector<std::string> threadNames();
// How many of this process's threads bear the name.
long threadsNamed(const std::string& name);

// Runs the loop until the condition holds or the limit passes; the condition's last answer.
bool runUntil(core::EventLoop& loop, const std::function<bool()>& condition, std::chrono::milliseconds limit);

// Keeps every log record the logger writes.
class CapturedLog : public core::ILogSink {
public:
    struct Line {
        core::LogLevel level;
        std::string component;
        std::string message;
    };
    void write(const core::LogRecord& record) override;
    bool contains(core::LogLevel level, const std::string& text) const;
    std::vector<Line> lines() const;

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

struct SeenOutcome {
    std::string accountId;
    core::RegistrationOutcome outcome;
};

class OutcomeRecorder : public core::ISipBackend::Observer {
public:
    void onRegistrationOutcome(const std::string& accountId, const core::RegistrationOutcome& outcome) override {
        seen.push_back({accountId, outcome});
    }
    std::vector<SeenOutcome> seen;
};

struct SeenOrder {
    std::string accountId;
    core::SwitchRequest request;
    std::string callId;
};

class OrderRecorder : public core::ICallBackend::Observer {
public:
    void onIncomingCall(const core::IncomingCall&) override {}
    void onCallProgress(const core::CallProgress&) override {}
    void onRemoteHoldChanged(const std::string&, bool) override {}
    void onEarlyMediaChanged(const std::string&, bool) override {}
    void onRemoteIdentityChanged(const std::string&, const core::SipAddress&) override {}
    void onTransferProgress(const core::TransferProgress&) override {}
    void onTransferRequested(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void onCallReplaced(const std::string&, const std::string&) override {}
    void onSwitchRequest(const std::string& accountId, core::SwitchRequest request, const std::string& callId) override {
        seen.push_back({accountId, request, callId});
    }
    std::vector<SeenOrder> seen;
};

// Keeps every call's progress, so that a test can wait for a stage.
class ProgressRecorder : public OrderRecorder {
public:
    void onCallProgress(const core::CallProgress& progress) override { progress_.push_back(progress); }
    bool reached(const std::string& callId, core::CallStage stage) const {
        for (const core::CallProgress& progress : progress_) {
            if (progress.callId == callId && progress.stage == stage) {
                return true;
            }
        }
        return false;
    }

private:
    std::vector<core::CallProgress> progress_;
};

// One registrar for the whole test program, started before its first test:
// ::testing::AddGlobalTestEnvironment(new RegistrarEnvironment), then RegistrarEnvironment::peer().
class RegistrarEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    static Registrar& peer();
};

// A line of the user on the registrar at 127.0.0.1:port, registering every two minutes.
core::AccountConfig registrarLine(const std::string& id, const std::string& user, std::uint16_t port);
// A UDP socket bound to 127.0.0.1 on a port of the system's choice (written to `port`), whose reads
// give up after five seconds; the caller closes it.
int loopbackUdpSocket(std::uint16_t& port);

// A backend on 127.0.0.1 without sound, started, with line "a1" of alice registered on the
// registrar's port; empty when that worked, else what went wrong.
std::string startWithAlice(SipBackend& backend, core::EventLoop& loop, core::InMemoryCredentialProvider& passwords,
                           OutcomeRecorder& outcomes, std::uint16_t registrarPort);
SipOptions loopbackWithoutSound();

// A backend on 127.0.0.1 with line "a1" of alice registered on the program's registrar, `desk`
// standing behind slot 0 for the sound card, call events going to `calls`, every message traced
// and checked at the end for addresses outside the loopback range.
template <typename Recorder, typename DeskPort>
class RegisteredBackendTest : public ::testing::Test {
protected:
    explicit RegisteredBackendTest(std::shared_ptr<DeskPort> deskPort = std::make_shared<DeskPort>())
        : desk(std::move(deskPort)) {}

    void SetUp() override {
        log = std::make_shared<CapturedLog>();
        core::Logger::instance().setSink(log);
        core::Logger::instance().setLevel(core::LogLevel::debug);
        backend = std::make_unique<SipBackend>(loop, passwords, loopbackWithoutSound());
        backend->setTraceSink(&trace);
        backend->setCallObserver(&calls);
        ASSERT_EQ(startWithAlice(*backend, loop, passwords, outcomes, RegistrarEnvironment::peer().port), "");
        ASSERT_EQ(backend->conferenceBridge().attachSoundDevice(desk), 0);
    }

    void TearDown() override {
        EXPECT_EQ(nonLoopbackAddresses(trace.messages()), std::vector<std::string>{});
        backend.reset();
        core::Logger::instance().setSink(nullptr);
    }

    std::string farEnd(const Sipp& sipp) const { return "sip:far@127.0.0.1:" + std::to_string(sipp.port); }

    core::EventLoop loop;
    core::InMemoryCredentialProvider passwords;
    core::SipTrace trace{1000, 10'000'000};
    OutcomeRecorder outcomes;
    Recorder calls;
    std::shared_ptr<DeskPort> desk;
    std::shared_ptr<CapturedLog> log;
    std::unique_ptr<SipBackend> backend;
};

}  // namespace tovalin::sip::testing
