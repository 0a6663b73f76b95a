// The phone side of the call cost benchmark: the SIP backend as a desktop phone's engine uses it, in
// a process of its own so that its CPU time and memory can be read from /proc beside baresip's.
// It registers one line, answers every incoming call, routes each confirmed call to the sound
// device (the null device) and, when asked, records every call: a recording's taps are opened
// and a drainer thread empties its rings every 200 ms, as a recorder would, without encoding.
//
// Commands on standard input, one a line:
//   codec <id>       offer only that codec ("PCMU/8000", "opus/48000/2")
//   record on|off    whether the next calls are recorded
//   call <uri>       place a call
//   hangup           end every call
//   quit
// Events on standard output: "registered <SIP port>", "confirmed <call>", "ended <call>", "failed <text>".
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tovalin/core/foundation/event_loop.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/recording/recording_rings.h"
#include "tovalin/core/telephony/account_config.h"
#include "tovalin/core/telephony/call_info.h"
#include "tovalin/sip/sip_backend.h"

namespace {

using namespace tovalin;
using namespace std::chrono_literals;

void say(const std::string& line) {
    std::cout << line << std::endl;
}

// Empties a recording's rings every 200 ms, as the recorder's thread does.
class Drainer {
public:
    explicit Drainer(core::RecordingFeed& feed) : feed_(feed), thread_([this] { run(); }) {}
    ~Drainer() {
        {
            std::lock_guard lock(mutex_);
            running_ = false;
        }
        wake_.notify_all();
        thread_.join();
    }
    Drainer(const Drainer&) = delete;
    Drainer& operator=(const Drainer&) = delete;

private:
    void drain(core::RecordingRing& ring) {
        core::RecordingRing::Frame frame;
        while (ring.read(frame, buffer_)) {
        }
    }

    void run() {
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, 200ms, [this] { return !running_; })) {
            drain(feed_.near);
            drain(feed_.far);
            for (const auto& stem : feed_.stems()) {
                drain(*stem.ring);
            }
        }
    }

    core::RecordingFeed& feed_;
    std::array<std::int16_t, 16000> buffer_{};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool running_ = true;
    std::thread thread_;
};

class Phone : public core::ISipBackend::Observer, public core::ICallBackend::Observer {
public:
    Phone(core::EventLoop& loop, sip::SipBackend& backend) : loop_(loop), backend_(backend) {}

    void onRegistrationOutcome(const std::string&, const core::RegistrationOutcome& outcome) override {
        say(outcome.succeeded ? "registered " + std::to_string(backend_.boundPort()) : "failed " + outcome.reason);
    }
    void onIncomingCall(const core::IncomingCall& call) override {
        if (call.refusedAs == core::CallEndReason::none) {
            backend_.answerCall(call.callId);
        }
    }
    void onCallProgress(const core::CallProgress& progress) override {
        if (progress.stage == core::CallStage::confirmed && live_.insert(progress.callId).second) {
            backend_.routeAudioTo({progress.callId});
            if (recording_) {
                const std::string id = "r-" + progress.callId;
                core::RecordingFeed* feed = backend_.openRecording(id);
                feed->restart();
                drainers_[progress.callId] = std::make_unique<Drainer>(*feed);
                backend_.recordCalls(id, {progress.callId}, true);
            }
            say("confirmed " + progress.callId);
        } else if (progress.stage == core::CallStage::disconnected) {
            if (drainers_.erase(progress.callId) > 0) {
                backend_.closeRecording("r-" + progress.callId);
            }
            live_.erase(progress.callId);
            backend_.routeAudioTo({});
            say("ended " + progress.callId);
        }
    }
    void onRemoteHoldChanged(const std::string&, bool) override {}
    void onEarlyMediaChanged(const std::string&, bool) override {}
    void onRemoteIdentityChanged(const std::string&, const core::SipAddress&) override {}
    void onTransferProgress(const core::TransferProgress&) override {}
    void onTransferRequested(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void onCallReplaced(const std::string&, const std::string&) override {}
    void onSwitchRequest(const std::string&, core::SwitchRequest, const std::string&) override {}

    void command(const std::string& line) {
        std::istringstream words(line);
        std::string verb;
        std::string argument;
        words >> verb >> argument;
        if (verb == "codec") {
            std::vector<core::CodecChoice> plan;
            plan.push_back({argument, true});
            for (const core::CodecInfo& codec : backend_.codecs()) {
                if (codec.id != argument) {
                    plan.push_back({codec.id, false});
                }
            }
            backend_.applyCodecs(plan);
        } else if (verb == "record") {
            recording_ = argument == "on";
        } else if (verb == "call") {
            backend_.placeCall("c" + std::to_string(++placed_), "a1", argument);
        } else if (verb == "hangup") {
            for (const std::string& id : live_) {
                backend_.hangUpCall(id);
            }
        } else if (verb == "quit") {
            loop_.stop();
        }
    }

private:
    core::EventLoop& loop_;
    sip::SipBackend& backend_;
    bool recording_ = false;
    int placed_ = 0;
    std::set<std::string> live_;
    std::map<std::string, std::unique_ptr<Drainer>> drainers_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: call_cost_phone <registrar port> <user> <password>\n";
        return 2;
    }
    const auto registrarPort = static_cast<std::uint16_t>(std::stoi(argv[1]));
    const std::string user = argv[2];
    core::Logger::instance().setLevel(core::LogLevel::warning);

    core::EventLoop loop;
    core::InMemoryCredentialProvider passwords;
    passwords.set(user + "@127.0.0.1", argv[3]);
    sip::SipOptions options;
    options.localAddress = "127.0.0.1";
    options.noSound = true;
    sip::SipBackend backend(loop, passwords, options);
    Phone phone(loop, backend);
    backend.setObserver(&phone);
    backend.setCallObserver(&phone);
    if (const auto failure = backend.start()) {
        say("failed " + *failure);
        return 1;
    }
    core::AccountConfig account;
    account.id = "a1";
    account.username = user;
    account.domain = "127.0.0.1";
    account.port = registrarPort;
    account.expirySeconds = 600;
    backend.requestRegistration(account);

    // A blocking read: no wake-up of ours while nothing is asked.
    std::thread reader([&loop, &phone] {
        std::string line;
        while (std::getline(std::cin, line)) {
            loop.post([&phone, line] { phone.command(line); });
            if (line == "quit") {
                return;
            }
        }
        loop.post([&phone] { phone.command("quit"); });
    });
    loop.run();
    reader.join();
    backend.stop();
    return 0;
}
