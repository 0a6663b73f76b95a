#include "tovalin/sip/sip_backend.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <future>
#include <memory>

#include "signalling/backend_impl.h"
#include "signalling/libre.h"
#include "signalling/sip_texts.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/version.h"
#include "tovalin/sip/stack_logging.h"

namespace tovalin::sip {

namespace {

constexpr std::string_view component = "sip";
constexpr auto startLimit = std::chrono::seconds(10);
// How long stopping waits, in all, for the answers to its unregistrations and BYEs.
constexpr std::uint64_t kLeavingPollMs = 10;
constexpr const char* kLoopback = "127.0.0.1";

void log(core::LogLevel level, std::string_view message) {
    core::Logger::instance().log(level, component, message);
}

void onStackDebug(int level, const char* text, std::size_t length, void* arg) {
    (void)arg;
    // libre's scale (3 error, 4 warning, 5 notice, 6 info, 7 debug) onto the stack's 1 to 4.
    int stackLevel = 4;
    if (level <= DBG_ERR) {
        stackLevel = 1;
    } else if (level == DBG_WARNING) {
        stackLevel = 2;
    } else if (level <= DBG_INFO) {
        stackLevel = 3;
    }
    writeStackLog(stackLevel, text, static_cast<int>(length));
}

void onTraceHook(bool sent, enum sip_transp transport, const struct sa* source, const struct sa* destination,
                 const std::uint8_t* packet, std::size_t length, void* arg) {
    const std::string_view raw(reinterpret_cast<const char*>(packet), packet != nullptr ? length : 0);
    if (raw.find_first_not_of("\r\n") == std::string_view::npos) {
        return;  // a keep-alive, no message
    }
    // libre hands the sender's address first either way round.
    static_cast<SipBackend::Impl*>(arg)->noteTraffic(sent, static_cast<int>(transport), sent ? destination : source,
                                                      raw);
    onSipTrace(sent, static_cast<int>(transport), source, destination, packet, length);
}

void onInvite(const struct sip_msg* message, void* arg) {
    static_cast<SipBackend::Impl*>(arg)->onInvitation(message);
}

bool onRequestHook(const struct sip_msg* message, void* arg) {
    auto* impl = static_cast<SipBackend::Impl*>(arg);
    impl->watchConnectionOf(message);
    if (impl->answerOptions(message)) {
        return true;
    }
    SipBackend::Impl* target = switchTarget.load();
    return target != nullptr && target->onUnsolicitedRequest(message);
}

}  // namespace

int makeStackReady() {
    // libre is readied by the stack thread itself each time it starts; nothing is process-wide.
    return 0;
}

int SipBackend::Impl::bringUp() {
    sip::setStackLogLevel(stackLogLevel.load());
    dbg_handler_set(&onStackDebug, nullptr);
    const auto warn = [](const std::string& line) { log(core::LogLevel::warning, line); };
    refusalTally = std::make_unique<RefusalTally>(options.refusalWindow, warn);
    connectionTally =
        std::make_unique<RefusalTally>(options.refusalWindow, warn, "idle TCP connection(s)", "closed");
    connectionCaps = std::make_unique<ConnectionCaps>(
        ConnectionLimits{},
        [this](const std::string& peer, ConnectionCap cap) { closedIdleConnection(peer, cap); });

    struct sa local;
    if (options.localAddress.empty()) {
        if (net_default_source_addr_get(AF_INET, &local) != 0) {
            // No route leads off the machine yet (a login before the network): libre binds no
            // wildcard, and loopback is all that can be reached meanwhile.
            sa_set_str(&local, kLoopback, 0);
        }
    } else if (const int err = sa_set_str(&local, options.localAddress.c_str(), 0); err != 0) {
        return err;
    }

    // Name servers come from the system; a machine without them still starts, literals need none.
    struct sa servers[4];
    std::uint32_t serverCount = 4;
    char domain[64] = {};
    if (dns_srv_get(domain, sizeof domain, servers, &serverCount) != 0) {
        serverCount = 0;
    }
    int err = dnsc_alloc(&dns, nullptr, servers, serverCount);
    const std::string software(core::userAgent());
    if (err == 0) {
        // libre writes User-Agent into requests and Server into every response from this text,
        // so each response names this program exactly once.
        // This backend is what the trace hook is handed.
        err = sip_alloc(&sip, dns, 32, 32, 32, software.c_str(), nullptr, this);
    }
    if (err != 0) {
        return err;
    }
    sip_set_trace_handler(sip, &onTraceHook);
    // The first listener sees every request before any later one (sessions, subscriptions).
    err = sip_listen(&switchModule, sip, true, &onRequestHook, this);
    if (err != 0) {
        return err;
    }
    switchTarget.store(this);
    // Before the sessions, so an offer crossing this side's own re-INVITE is refused first.
    err = guardCrossingOffers(sip, &offerGuard);
    if (err != 0) {
        return err;
    }
    // After the switch module, so it still sees every CANCEL first.
    err = sipsess_listen(&sessions, sip, 32, &onInvite, this);
    if (err != 0) {
        return err;
    }
    err = sipevent_listen(&eventSocket, sip, 32, 32, nullptr, nullptr);
    if (err != 0) {
        return err;
    }
    char media[64] = {};
    if (sa_ntop(&local, media, sizeof media) != 0) {
        return EINVAL;
    }
    mediaAddress = media;

    listenAddress = local;
    err = openListeners(options.localPort);
    if (err != 0 && options.followRoute && !sa_is_loopback(&local)) {
        // The address the route had a moment ago is gone (the link went down meanwhile): the route
        // is followed from loopback once it comes back.
        log(core::LogLevel::warning, "could not listen on " + mediaAddress + " (" + describeError(err) +
                                         "); listening on " + kLoopback + " until a route comes");
        sa_set_str(&listenAddress, kLoopback, 0);
        mediaAddress = kLoopback;
        err = openListeners(options.localPort);
    }
    if (err != 0) {
        return err;
    }

    // One TLS transport: libre sends every TLS request through the first one it holds, so the
    // verifying and the lenient behaviour are chosen per connection by the guard instead.
    if (const int tlsErr = tls_alloc(&tls, TLS_METHOD_SSLV23, nullptr, nullptr); tlsErr != 0) {
        log(core::LogLevel::warning, "TLS is not available in this build: " + describeError(tlsErr));
    } else {
        const std::string trust = trustTheMachine(tls_openssl_context(tls), options.caListFile);
        tlsGuard = std::make_unique<TlsGuard>(tls_openssl_context(tls));
        if (const int addErr = openSecureListener(); addErr != 0) {
            log(core::LogLevel::warning, "TLS is not available in this build: " + describeError(addErr));
            tlsGuard.reset();
            tls = static_cast<struct ::tls*>(mem_deref(tls));
        } else {
            log(core::LogLevel::info, "TLS through " + tlsImplementation() + ", " + trust);
        }
    }
    clockAllowed = true;
    followClock();
    armLineCare();
    if (options.followRoute) {
        if (const int watchErr = routeWatch.open([this] { onRouteNews(true); }); watchErr != 0) {
            log(core::LogLevel::warning, "the kernel's news of routes cannot be heard (" +
                                             describeError(watchErr) +
                                             "); the route is looked at with each keep-alive only");
        }
    }
    routesSeen = routesNow();
    networkSeen = !routeSource().empty();
    if (options.followRoute && !networkSeen) {
        log(core::LogLevel::warning, "there is no network yet: the SIP stack listens on " + mediaAddress +
                                         ", and the lines register once a network comes");
    }
    return 0;
}

int SipBackend::Impl::openListeners(std::uint16_t udpPort) {
    std::uint16_t bound = 0;
    const int err = openListenersOn(sip, listenAddress, udpPort, bound, tcpMade);
    if (err == 0) {
        port = bound;
        if (tcpMade) {
            capConnectionsOn(SIP_TRANSP_TCP);
        }
    }
    return err;
}

int SipBackend::Impl::openListenersOn(struct ::sip* instance, const struct sa& address, std::uint16_t udpPort,
                                      std::uint16_t& bound, bool& tcpOpen) {
    struct sa udp = address;
    sa_set_port(&udp, udpPort);
    int err = sip_transp_add(instance, SIP_TRANSP_UDP, &udp);
    if (err != 0) {
        return err;
    }
    struct sa local;
    err = sip_transp_laddr(instance, &local, SIP_TRANSP_UDP, nullptr);
    if (err != 0) {
        return err;
    }
    bound = sa_port(&local);

    struct sa tcp = local;
    if (const int tcpErr = sip_transp_add(instance, SIP_TRANSP_TCP, &tcp); tcpErr != 0) {
        log(core::LogLevel::warning, "could not bind TCP to the same port as UDP (" + std::to_string(bound) +
                                         "): " + describeError(tcpErr) + "; taking any free port instead");
        tcp = address;
        sa_set_port(&tcp, 0);
        tcpOpen = sip_transp_add(instance, SIP_TRANSP_TCP, &tcp) == 0;
    } else {
        tcpOpen = true;
    }
    return 0;
}

int SipBackend::Impl::openSecureListener() {
    struct sa secure = listenAddress;
    sa_set_port(&secure, 0);
    const int err = sip_transp_add(sip, SIP_TRANSP_TLS, &secure, tls);
    if (err == 0) {
        capConnectionsOn(SIP_TRANSP_TLS);
    }
    return err;
}

SideStack::~SideStack() {
    // Their copies of the listeners go first, or the ports would stay taken.
    connectionCaps.reset();
    eventSocket = static_cast<struct ::sipevent_sock*>(mem_deref(eventSocket));
    sessions = static_cast<struct ::sipsess_sock*>(mem_deref(sessions));
    offerGuard = static_cast<struct ::sip_lsnr*>(mem_deref(offerGuard));
    switchModule = static_cast<struct ::sip_lsnr*>(mem_deref(switchModule));
    if (sip != nullptr) {
        sip_close(sip, true);
        sip = static_cast<struct ::sip*>(mem_deref(sip));
    }
}

SideStack* SipBackend::Impl::sideStackAt(const std::string& address) {
    if (const auto found = sideStacks.find(address); found != sideStacks.end()) {
        return found->second.get();
    }
    auto side = std::make_unique<SideStack>();
    side->impl = this;
    side->address = address;
    const std::string software(core::userAgent());
    int err = sa_set_str(&side->listenAddress, address.c_str(), 0);
    if (err == 0) {
        err = sip_alloc(&side->sip, dns, 32, 32, 32, software.c_str(), nullptr, this);
    }
    if (err == 0) {
        sip_set_trace_handler(side->sip, &onTraceHook);
        // As on the main stack: the switch's requests, then crossing offers, then sessions.
        err = sip_listen(&side->switchModule, side->sip, true, &onRequestHook, this);
    }
    if (err == 0) {
        err = guardCrossingOffers(side->sip, &side->offerGuard);
    }
    if (err == 0) {
        err = sipsess_listen(&side->sessions, side->sip, 32, &onInvite, this);
    }
    if (err == 0) {
        err = sipevent_listen(&side->eventSocket, side->sip, 32, 32, nullptr, nullptr);
    }
    std::uint16_t bound = 0;
    bool tcpOpen = false;
    if (err == 0) {
        // The main stack's port where it is free on this address, so a line's Contact keeps its port.
        err = openListenersOn(side->sip, side->listenAddress, port.load(), bound, tcpOpen);
        if (err != 0) {
            err = openListenersOn(side->sip, side->listenAddress, 0, bound, tcpOpen);
        }
    }
    if (err == 0 && tls != nullptr) {
        struct sa secure = side->listenAddress;
        sa_set_port(&secure, 0);
        if (const int tlsErr = sip_transp_add(side->sip, SIP_TRANSP_TLS, &secure, tls); tlsErr != 0) {
            log(core::LogLevel::warning, "no TLS listener on " + address + ": " + describeError(tlsErr));
        }
    }
    if (err != 0) {
        log(core::LogLevel::warning, "could not listen on " + address + " (" + describeError(err) +
                                         "); its lines speak from the main address meanwhile");
        return nullptr;
    }
    side->connectionCaps = std::make_unique<ConnectionCaps>(
        ConnectionLimits{},
        [this](const std::string& peer, ConnectionCap cap) { closedIdleConnection(peer, cap); });
    for (const enum sip_transp transport : {SIP_TRANSP_TCP, SIP_TRANSP_TLS}) {
        struct sa local;
        if ((transport == SIP_TRANSP_TCP ? tcpOpen : tls != nullptr) &&
            sip_transp_laddr(side->sip, &local, transport, nullptr) == 0) {
            (void)side->connectionCaps->watch(local);
        }
    }
    core::Logger::instance().log(core::LogLevel::info, component,
                                 "listening on " + address + " too, for the lines whose switch is reached from there",
                                 {{"port", std::to_string(bound)}});
    return sideStacks.emplace(address, std::move(side)).first->second.get();
}

void SipBackend::Impl::closeUnusedSideStacks() {
    for (auto side = sideStacks.begin(); side != sideStacks.end();) {
        const SideStack* which = side->second.get();
        const auto usedBy = [which](const auto& each) { return each.second->side == which; };
        const bool used =
            std::any_of(lines.begin(), lines.end(), usedBy) || std::any_of(calls.begin(), calls.end(), usedBy) ||
            std::any_of(watchedLines.begin(), watchedLines.end(), usedBy) ||
            std::any_of(tickets.begin(), tickets.end(), usedBy) ||
            std::any_of(leavingLines.begin(), leavingLines.end(),
                        [which](const std::unique_ptr<Line>& line) { return line->side == which; });
        if (used) {
            ++side;
            continue;
        }
        core::Logger::instance().log(core::LogLevel::info, component,
                                     "no line speaks from " + side->first + " any more; its listeners close");
        side = sideStacks.erase(side);
    }
}

SideStack* SipBackend::Impl::sideOf(const struct ::sip_msg* message) const {
    if (message == nullptr) {
        return nullptr;
    }
    for (const auto& [address, side] : sideStacks) {
        if (sa_cmp(&message->dst, &side->listenAddress, SA_ADDR)) {
            return side.get();
        }
    }
    return nullptr;
}

void SipBackend::Impl::beginLeaving(std::function<void()> done) {
    leftAll = std::move(done);
    trackingAnswers = true;
    awaitedAnswers.clear();
    leavingSince = std::chrono::steady_clock::now();
    closeEveryTap();
    std::map<std::string, std::unique_ptr<Line>> going = std::move(lines);
    lines.clear();
    for (auto& [id, line] : going) {
        leave(std::move(line));
    }
    // Ending the sessions sends their CANCEL, BYE or busy answer.
    calls.clear();
    checkLeaving();
}

void SipBackend::Impl::checkLeaving() {
    if (!leftAll) {
        return;
    }
    const bool answered = leavingLines.empty() && awaitedAnswers.empty();
    if (!answered && std::chrono::steady_clock::now() - leavingSince < options.leavingLimit) {
        tmr_start(&leavingPoll, kLeavingPollMs, [](void* arg) { static_cast<Impl*>(arg)->checkLeaving(); }, this);
        return;
    }
    trackingAnswers = false;
    const std::function<void()> done = std::move(leftAll);
    leftAll = nullptr;
    done();
}

void SipBackend::Impl::tearDown() {
    // No tick from here on: the ports go with their calls, and libre with this thread.
    clockAllowed = false;
    clock.stop();
    tmr_cancel(&sampler);
    tmr_cancel(&leavingPoll);
    tmr_cancel(&lineCare);
    tmr_cancel(&refusalTimer);
    for (std::unique_ptr<RefusalTally>* tally : {&refusalTally, &connectionTally}) {
        if (*tally) {
            (*tally)->close(RefusalTally::Clock::time_point::max());
            tally->reset();
        }
    }
    routeWatch.close();
    leftAll = nullptr;
    trackingAnswers = false;
    // Ending the watches sends their unsubscribes while the stack is still there.
    watchedLines.clear();
    eventSocket = static_cast<struct ::sipevent_sock*>(mem_deref(eventSocket));
    // Ending the sessions sends their CANCEL or BYE while the stack still runs.
    calls.clear();
    routed.clear();
    pendingSeances.clear();
    pendingReferralHeaders.clear();
    sessions = static_cast<struct ::sipsess_sock*>(mem_deref(sessions));
    lines.clear();
    leavingLines.clear();
    // Their keepalives go before the connections they sit on.
    connectionWatches.clear();
    dialogTransports.clear();
    marooned.clear();
    maroonedOrder.clear();
    sideStacks.clear();
    // Before the listeners close with the stack, or the copies would keep their ports.
    connectionCaps.reset();
    switchModule = static_cast<struct ::sip_lsnr*>(mem_deref(switchModule));
    offerGuard = static_cast<struct ::sip_lsnr*>(mem_deref(offerGuard));
    if (sip != nullptr) {
        sip_close(sip, true);
        sip = static_cast<struct ::sip*>(mem_deref(sip));
    }
    // Every request is gone with the stack, so no callback can reach a ticket any more.
    tickets.clear();
    tlsGuard.reset();
    tls = static_cast<struct ::tls*>(mem_deref(tls));
    dns = static_cast<struct ::dnsc*>(mem_deref(dns));
    tcpMade = false;
    dbg_handler_set(nullptr, nullptr);
}

SipBackend::SipBackend(core::EventLoop& loop, const core::ICredentialProvider& credentials, SipOptions options)
    : impl_(std::make_unique<Impl>(loop, credentials, std::move(options))) {}

SipBackend::~SipBackend() {
    switchNamed.store(nullptr);
    stop();
}

std::optional<std::string> SipBackend::start() {
    if (impl_->started) {
        return std::nullopt;
    }
    Impl* impl = impl_.get();
    const int err = impl->stack.start([impl] { return impl->bringUp(); }, [impl] { impl->tearDown(); },
                                      std::chrono::duration_cast<std::chrono::milliseconds>(startLimit));
    if (err != 0) {
        impl->port = 0;
        return "failed to start the SIP stack:" + describeError(err);
    }
    impl->startSoundDevice();
    impl->started = true;
    // Armed by the first call's media.
    impl->samplerArmed = true;
    return std::nullopt;
}

void SipBackend::stop() {
    traceSink.store(nullptr);
    CancellerStarvation::flush();
    impl_->samplerArmed = false;
    // Only this backend's own target is taken back; another running one keeps its.
    Impl* mine = impl_.get();
    switchTarget.compare_exchange_strong(mine, nullptr);
    impl_->forgetEveryNotice();
    impl_->closeMeter();
    impl_->playback.close();
    impl_->stopSoundDevice();
    // Lines unregister and calls end while the stack still runs, and their answers are awaited a
    // while: the registrar forgets this phone, and the far ends do not see their 200 refused.
    auto left = std::make_shared<std::promise<void>>();
    std::future<void> answered = left->get_future();
    if (impl_->stack.post([mine = impl_.get(), left] { mine->beginLeaving([left] { left->set_value(); }); })) {
        answered.wait_for(impl_->options.leavingLimit + std::chrono::milliseconds(500));
    }
    impl_->stack.stop([mine = impl_.get()] {
        mine->closeEveryTap();
        mine->calls.clear();
    });
    {
        std::lock_guard guard(impl_->mediaLock);
        impl_->mediaTable.clear();
    }
    impl_->started = false;
    impl_->port = 0;
}

bool SipBackend::running() const {
    return impl_->started;
}

std::uint16_t SipBackend::boundPort() const {
    return impl_->started ? impl_->port.load() : 0;
}

bool SipBackend::hasNetwork() const {
    return impl_->started && impl_->networkSeen.load();
}

void SipBackend::setObserver(core::ISipBackend::Observer* observer) {
    impl_->observer.store(observer);
}

void SipBackend::setSwitchListener(std::function<void(std::string)> listener) {
    switchNamed.store(nullptr);
    // The stack thread may be reading the old listener; it is replaced only while unpublished and
    // the stack thread is asked to pass a point where it holds no reference.
    impl_->stack.run([] {}, std::chrono::seconds(5));
    switchListener_ = std::move(listener);
    if (switchListener_) {
        switchNamed.store(&switchListener_);
    }
}

void SipBackend::setStackLogLevel(int stackLevel) {
    // libre's level is a plain global its logging reads on the stack thread: only that thread sets it.
    impl_->stackLogLevel.store(stackLevel);
    Impl* impl = impl_.get();
    (void)impl->stack.post([impl] { sip::setStackLogLevel(impl->stackLogLevel.load()); });
}

void SipBackend::setTraceSink(core::ISipTraceSink* sink) {
    traceSink.store(sink);
}

void SipBackend::setCallObserver(core::ICallBackend::Observer* observer) {
    impl_->callObserver.store(observer);
}

core::ICallBackend::Observer* SipBackend::callObserver() const {
    return impl_->callObserver.load();
}

ConferenceBridge& SipBackend::conferenceBridge() {
    return impl_->bridge;
}

}  // namespace tovalin::sip
