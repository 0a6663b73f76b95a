#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "libre.h"
#include "stack_thread.h"
#include "tls_trust.h"
#include "tovalin/core/invitation_headers.h"
#include "tovalin/sip/sip_backend.h"

struct sip;
struct sip_lsnr;
struct sip_auth;
struct sip_msg;
struct dnsc;
struct dns_query;
struct tls;

namespace tovalin::sip {

// One line (account) in the stack. Lives on the stack thread only.
struct Line {
    std::string accountId;
    core::AccountConfig config;
    std::optional<std::string> password;
    // RFC 3261 10.2.4: every REGISTER of a line keeps one Call-ID and counts its CSeq up.
    std::string callId;
    std::uint32_t cseq = 0;
    std::string switchHost;
    std::vector<std::string> switchHosts;
    bool registered = false;
    // The request on the wire, 0 when none.
    std::uint64_t serial = 0;
    struct sip_auth* auth = nullptr;
    struct dns_query* query = nullptr;
    // SRTP for this line's calls: the account's choice on TLS, off on other transports.
    core::MediaEncryption srtp = core::MediaEncryption::off;

    ~Line();
};

// What one REGISTER on the wire answers to; the handle libre's callbacks carry.
struct Ticket {
    SipBackend::Impl* impl = nullptr;
    std::string accountId;
    std::uint64_t serial = 0;
    std::uint32_t expires = 0;
    std::string contactUser;
    // What a TLS connection this request opens must prove; none on other transports.
    std::shared_ptr<TlsExpectation> tls;
    // The outbound proxy a request goes through; libre reads it while it resolves.
    std::string routeText;
    struct uri route {};
    bool routed = false;
};

struct SipBackend::Impl {
    Impl(core::EventLoop& eventLoop, const core::ICredentialProvider& provider, SipOptions settings)
        : loop(eventLoop), credentials(provider), options(std::move(settings)) {}

    core::EventLoop& loop;
    const core::ICredentialProvider& credentials;
    SipOptions options;

    std::atomic<core::ISipBackend::Observer*> observer{nullptr};
    std::atomic<core::ICallBackend::Observer*> callObserver{nullptr};

    std::atomic<bool> started{false};
    std::atomic<std::uint16_t> port{0};
    StackThread stack;

    // Stack thread only.
    struct ::sip* sip = nullptr;
    struct ::dnsc* dns = nullptr;
    struct ::tls* tls = nullptr;
    struct ::sip_lsnr* switchModule = nullptr;
    std::unique_ptr<TlsGuard> tlsGuard;
    bool tcpMade = false;
    std::map<std::string, std::unique_ptr<Line>> lines;
    std::map<std::uint64_t, std::unique_ptr<Ticket>> tickets;
    std::uint64_t lastSerial = 0;

    std::mutex pendingLock;
    std::set<std::string> pendingOutcomes;

    std::mutex marksLock;
    std::set<std::string> completedElsewhere;

    // Frame (sip_backend.cpp).
    int bringUp();
    void tearDown();

    // Registration (sip_lines.cpp), stack thread unless said otherwise.
    void publish(const std::string& accountId, const core::RegistrationOutcome& outcome);  // any thread
    bool claimOutcome(const std::string& accountId);                                      // any thread
    void registerLine(core::AccountConfig config, std::optional<std::string> password);
    void unregisterLine(const std::string& accountId);
    void dropLine(const std::string& accountId);
    void learnSwitchHosts(Line& line, bool thenRegister);
    void sendRegister(Line& line, std::uint32_t expires);
    void onRegisterAnswer(Ticket& ticket, int err, const struct ::sip_msg* message);
    void failLine(Line& line, core::RegistrationOutcome outcome);

    // Modules (sip_modules.cpp), stack thread.
    bool onUnsolicitedRequest(const struct ::sip_msg* message);
    bool switchAsks(const std::string& sourceHost, const std::string& requestUser, const std::string& callId,
                    core::SwitchRequest order);
    void noteCompletedElsewhere(const std::string& callId);  // any thread
    bool wasCompletedElsewhere(const std::string& callId);   // any thread
};

// The running backend the switch module answers for; null while stopped, and then it claims nothing.
extern std::atomic<SipBackend::Impl*> switchTarget;
// The trace module's sink and the switch listener: libre's trace hook carries no user data.
extern std::atomic<core::ISipTraceSink*> traceSink;
extern std::atomic<const std::function<void(std::string)>*> switchNamed;
void onSipTrace(bool sent, int transport, const struct sa* source, const struct sa* destination,
                const std::uint8_t* packet, std::size_t length);

}  // namespace tovalin::sip
