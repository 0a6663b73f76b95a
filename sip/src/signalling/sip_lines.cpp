// Accounts and registration: one REGISTER transaction per request of the core, which owns retrying
// and refreshing. libre's sipreg is not used: it retries and refreshes by itself and, in 1.1.0,
// cannot unregister with an answer. What the stack does by itself is here too: a 423's Min-Expires
// is asked for again, registered UDP lines send keep-alives, the listeners follow the route to
// the first line's switch as the kernel tells of new routes and addresses, and a line whose switch
// is reached from another address speaks through a side stack there.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "signalling/backend_impl.h"
#include "signalling/sip_texts.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/version.h"
#include "tovalin/core/telephony/sip_header_values.h"
#include "tovalin/sip/local_address.h"

namespace tovalin::sip {

namespace {

constexpr std::string_view component = "sip";
// How long a line that goes waits for the answer to its unregistration.
constexpr std::uint64_t kLeavingMs = 2000;
// Between one probe of a silent switch that had no answer either and the next: each probe is a
// transaction that retransmits for 32 s, so the switch's return is heard within a few seconds.
constexpr std::uint64_t kProbeGapMs = 2000;

std::string plText(const struct pl& text) {
    return text.p != nullptr ? std::string(text.p, text.l) : std::string();
}

bool isAddressLiteral(const std::string& host) {
    struct sa parsed;
    return sa_set_str(&parsed, host.c_str(), 0) == 0;
}

std::string randomToken(std::size_t length) {
    char buffer[40] = {};
    rand_str(buffer, std::min(length + 1, sizeof buffer));
    return buffer;
}

int onAuthAsked(char** user, char** password, const char* realm, void* arg) {
    auto* line = static_cast<Line*>(arg);
    if (!line->password) {
        return EAUTH;
    }
    constexpr std::size_t kMostRealms = 4;
    if (realm != nullptr && line->switchRealms.size() < kMostRealms &&
        std::find(line->switchRealms.begin(), line->switchRealms.end(), realm) == line->switchRealms.end()) {
        line->switchRealms.emplace_back(realm);
    }
    int err = str_dup(user, core::digestUser(line->config).c_str());
    if (err == 0) {
        err = str_dup(password, line->password->c_str());
    }
    return err;
}

void expectTheSwitch(Ticket& ticket, enum sip_transp transport) {
    SipBackend::Impl* impl = ticket.impl;
    if (transport == SIP_TRANSP_TLS && ticket.tls && impl->tlsGuard) {
        // The stack opens the connection, when it needs one, right after this returns; once this
        // send is over no connection awaits the expectation any more.
        impl->tlsGuard->expectNext(ticket.tls);
        impl->stack.post([impl] {
            if (impl->tlsGuard) {
                impl->tlsGuard->expectNone();
            }
        });
    }
}

int onRegisterLeaving(enum sip_transp transport, const struct sa* source, const struct sa* destination,
                      struct mbuf* message, void* arg) {
    auto* ticket = static_cast<Ticket*>(arg);
    expectTheSwitch(*ticket, transport);
    // The Contact names the address the request really leaves from.
    char* contact = nullptr;
    if (re_sdprintf(&contact, "sip:%s@%J%s", ticket->contactUser.c_str(), source,
                    sip_transp_param(transport)) != 0) {
        return ENOMEM;
    }
    ticket->contactSent = contact;
    mem_deref(contact);
    ticket->destination = *destination;
    ticket->overUdp = transport == SIP_TRANSP_UDP;
    int err = 0;
    if (!ticket->staleContact.empty() && ticket->staleContact != ticket->contactSent) {
        // The binding left at the address the listeners moved from goes first, by its own URI, so a
        // registrar that forks calls no longer rings the old address.
        err = mbuf_printf(message, "Contact: <%s>;expires=0\r\n", ticket->staleContact.c_str());
    }
    if (err == 0) {
        err = mbuf_printf(message, "Contact: <%s>;expires=%u%s\r\n", ticket->contactSent.c_str(),
                          ticket->expires, ticket->instance.c_str());
    }
    return err;
}

struct ContactSearch {
    struct uri sent {};
    std::optional<std::uint32_t> expires;
};

bool sameContact(const struct uri& one, const struct uri& other) {
    return pl_cmp(&one.user, &other.user) == 0 && pl_casecmp(&one.host, &other.host) == 0 &&
           one.port == other.port;
}

bool onContactAnswered(const struct sip_hdr* header, const struct sip_msg* message, void* arg) {
    (void)message;
    auto* search = static_cast<ContactSearch*>(arg);
    struct sip_addr contact;
    struct pl value;
    if (sip_addr_decode(&contact, &header->val) != 0 || !sameContact(contact.uri, search->sent) ||
        msg_param_decode(&contact.params, "expires", &value) != 0) {
        return false;
    }
    search->expires = pl_u32(&value);
    return true;
}

// The lifetime the registrar granted: this phone's own Contact's expires, else the Expires header,
// else what was asked.
std::uint32_t grantedExpiry(const Ticket& ticket, const struct sip_msg* message) {
    ContactSearch search;
    struct pl sent;
    pl_set_str(&sent, ticket.contactSent.c_str());
    if (!ticket.contactSent.empty() && uri_decode(&search.sent, &sent) == 0) {
        (void)sip_msg_hdr_apply(message, true, SIP_HDR_CONTACT, &onContactAnswered, &search);
        if (search.expires) {
            return *search.expires;
        }
    }
    if (const struct sip_hdr* expires = sip_msg_hdr(message, SIP_HDR_EXPIRES)) {
        return pl_u32(&expires->val);
    }
    return ticket.expires;
}

// What a line that cannot reach its switch for want of any route is told.
core::RegistrationOutcome noNetwork() {
    return {false,
            0,
            core::TransportFailure::noNetwork,
            "this machine has no network to reach the switch by",
            {}};
}

// The Contact parameter naming the phone's instance; nothing for an empty instance or one that is
// not a plain URN (it is written into the header as it stands).
std::string instanceParameter(const std::string& instance) {
    const bool plain = !instance.empty() && instance.size() <= 64 &&
                       std::all_of(instance.begin(), instance.end(), [](unsigned char c) {
                           return std::isalnum(c) != 0 || c == ':' || c == '-' || c == '.';
                       });
    return plain ? ";+sip.instance=\"<" + instance + ">\"" : std::string();
}

void onRegisterAnswered(int err, const struct sip_msg* message, void* arg) {
    auto* ticket = static_cast<Ticket*>(arg);
    ticket->impl->onRegisterAnswer(*ticket, err, message);
}

int onProbeLeaving(enum sip_transp transport, const struct sa* source, const struct sa* destination,
                   struct mbuf* message, void* arg) {
    (void)source;
    (void)destination;
    (void)message;
    expectTheSwitch(*static_cast<Ticket*>(arg), transport);
    return 0;
}

void onProbeAnswered(int err, const struct sip_msg* message, void* arg) {
    auto* ticket = static_cast<Ticket*>(arg);
    ticket->impl->onProbeAnswer(*ticket, err, message);
}

// The registrar's URI, with the transport unless it is UDP.
std::string registrarUri(const core::AccountConfig& config) {
    std::string registrar = "sip:" + config.registrarHost() + ":" + std::to_string(config.registrarPort());
    if (config.transport != core::SipTransport::udp) {
        registrar += ";transport=" + std::string(core::toString(config.transport));
    }
    return registrar;
}

// Whether no route leads toward the host: by its address when it is one, else by any default route.
bool noRouteTo(const std::string& host, std::uint16_t port) {
    if (isAddressLiteral(host)) {
        return localAddressToward(host, port).empty();
    }
    struct sa address;
    return net_default_source_addr_get(AF_INET, &address) != 0;
}

}  // namespace

Line::~Line() {
    tmr_cancel(&leaveBy);
    tmr_cancel(&probeBy);
    lookup.reset();
    auth = static_cast<struct sip_auth*>(mem_deref(auth));
}

std::uint32_t Line::askedExpiry() const {
    return std::max(
        {static_cast<std::uint32_t>(std::clamp<std::int64_t>(config.expirySeconds, 1, UINT32_MAX)),
         leastExpiry});
}

bool SipBackend::Impl::claimOutcome(const std::string& accountId) {
    std::lock_guard guard(pendingLock);
    return pendingOutcomes.erase(accountId) > 0;
}

void SipBackend::Impl::publish(const std::string& accountId, const core::RegistrationOutcome& outcome) {
    claimOutcome(accountId);
    loop.post([this, accountId, outcome] {
        if (core::ISipBackend::Observer* current = observer.load()) {
            current->onRegistrationOutcome(accountId, outcome);
        }
    });
}

void SipBackend::Impl::failLine(Line& line, core::RegistrationOutcome outcome) {
    line.registered = false;
    if (line.leaving) {
        finishLeaving(line);
        return;
    }
    publish(line.accountId, outcome);
}

Line* SipBackend::Impl::lineAnswering(const Ticket& ticket) {
    if (const auto found = lines.find(ticket.accountId);
        found != lines.end() && found->second->serial == ticket.serial) {
        return found->second.get();
    }
    for (const auto& line : leavingLines) {
        if (line->accountId == ticket.accountId && line->serial == ticket.serial) {
            return line.get();
        }
    }
    return nullptr;
}

void SipBackend::Impl::leave(std::unique_ptr<Line> line) {
    // A REGISTER of its own on the wire may yet bind it; a name still being looked up sent none.
    const auto onTheWire = tickets.find(line->serial);
    const bool mayBeBound = line->registered || (line->serial != 0 && line->lookup == nullptr &&
                                                 onTheWire != tickets.end() && onTheWire->second->expires != 0);
    stopProbing(*line);
    if (!mayBeBound || sip == nullptr) {
        return;
    }
    line->leaving = true;
    line->lookup.reset();
    line->serial = 0;
    sip_auth_reset(line->auth);
    Line& kept = *line;
    leavingLines.push_back(std::move(line));
    tmr_start(
        &kept.leaveBy, kLeavingMs,
        [](void* arg) {
            auto* late = static_cast<Line*>(arg);
            late->serial = 0;  // an answer after this finds no line
            late->impl->finishLeaving(*late);
        },
        &kept);
    sendRegister(kept, 0);
}

void SipBackend::Impl::finishLeaving(const Line& line) {
    // Not from within the line's own callbacks: the line goes on the next turn of the stack.
    stack.post([this, which = &line] {
        std::erase_if(leavingLines, [which](const std::unique_ptr<Line>& each) { return each.get() == which; });
    });
}

void SipBackend::Impl::registerLine(core::AccountConfig config, std::optional<std::string> password) {
    auto& entry = lines[config.id];
    if (!entry) {
        entry = std::make_unique<Line>();
        entry->impl = this;
        entry->accountId = config.id;
        entry->callId = randomToken(24);
        entry->made = ++linesMade;
        if (const int err = sip_auth_alloc(&entry->auth, &onAuthAsked, entry.get(), false); err != 0) {
            const std::string id = config.id;
            lines.erase(id);
            publish(id, {false, 0, transportFailureFor(0, err, false), describeError(err), {}});
            return;
        }
    }
    Line& line = *entry;
    const std::string host = core::switchHost(config);
    const bool hostMoved = host != line.switchHost;
    line.config = std::move(config);
    line.password = std::move(password);
    line.srtp = srtpModeOf(line.config);
    if (line.serial != 0) {
        core::Logger::instance().log(core::LogLevel::debug, component,
                                     "a REGISTER is already on the wire; its answer is this one's too",
                                     {{"line", line.accountId}});
        return;
    }
    if (hostMoved || line.switchHosts.empty()) {
        line.switchHost = host;
        learnSwitchHosts(line, true);
        return;
    }
    sendRegister(line, line.askedExpiry());
}

void SipBackend::Impl::learnSwitchHosts(Line& line, bool thenRegister) {
    const std::uint32_t expires = line.askedExpiry();
    line.switchHosts.clear();
    if (line.switchHost.empty() || isAddressLiteral(line.switchHost)) {
        if (!line.switchHost.empty()) {
            line.switchHosts.push_back(line.switchHost);
        }
        if (thenRegister) {
            sendRegister(line, expires);
        }
        return;
    }
    // RFC 6761: names under .invalid never resolve; no server is asked.
    if (neverResolves(line.switchHost)) {
        failLine(line, {false, 0, core::TransportFailure::unresolved,
                        "the name " + line.switchHost + " does not resolve", {}});
        return;
    }
    const std::uint64_t serial = ++lastSerial;
    line.lookup.reset();
    const int err = AddressLookup::start(
        line.lookup, dns, line.switchHost,
        [this, id = line.accountId, serial, thenRegister](const AddressLookup::Answer& answer) {
            onSwitchAddresses(id, serial, thenRegister, answer);
        });
    if (err != 0) {
        // Without a resolver the switch is known by its name alone; the request resolves it itself.
        line.switchHosts.push_back(line.switchHost);
        if (thenRegister) {
            sendRegister(line, expires);
        }
        return;
    }
    line.serial = serial;
}

void SipBackend::Impl::onSwitchAddresses(const std::string& accountId, std::uint64_t serial, bool thenRegister,
                                         const AddressLookup::Answer& answer) {
    const auto found = lines.find(accountId);
    if (found == lines.end() || found->second->serial != serial) {
        return;  // forgotten, or asked again meanwhile
    }
    Line& line = *found->second;
    line.lookup.reset();
    line.serial = 0;
    if (answer.nameMissing) {
        failLine(line, {false, 0, core::TransportFailure::unresolved,
                        "the name " + line.switchHost + " does not resolve", {}});
        return;
    }
    line.switchHosts = switchHostsOf(line.switchHost, answer.addresses);
    if (thenRegister) {
        sendRegister(line, line.askedExpiry());
    }
}

std::unique_ptr<Ticket> SipBackend::Impl::ticketFor(const Line& line, std::uint32_t expires) {
    const core::AccountConfig& config = line.config;
    auto ticket = std::make_unique<Ticket>();
    ticket->impl = this;
    ticket->accountId = line.accountId;
    ticket->serial = ++lastSerial;
    ticket->expires = expires;
    ticket->contactUser = core::contactUser(config);
    ticket->staleContact = line.staleContact;
    ticket->instance = instanceParameter(options.instance);
    ticket->lineMoves = line.moves;
    ticket->side = line.side;
    ticket->routeText = config.effectiveOutboundProxy();
    if (!ticket->routeText.empty()) {
        struct pl routePl;
        pl_set_str(&routePl, ticket->routeText.c_str());
        ticket->routed = uri_decode(&ticket->route, &routePl) == 0;
    }
    if (config.transport == core::SipTransport::tls) {
        ticket->tls = std::make_shared<TlsExpectation>();
        ticket->tls->verify = config.verifyCertificate;
        // The host the connection goes to: the proxy's when there is one.
        ticket->tls->host = ticket->routed ? plText(ticket->route.host) : config.registrarHost();
    }
    return ticket;
}

void SipBackend::Impl::sendRegister(Line& line, std::uint32_t expires) {
    if (expires != 0 && followTheRoute()) {
        registerAgain(&line);
    }
    if (expires != 0) {
        placeLine(line);
    }
    if (expires != 0 && noRouteToward(line)) {
        // Nothing could leave toward the switch: the line says so, and not that the switch is wrong.
        stopProbing(line);
        failLine(line, noNetwork());
        return;
    }
    const core::AccountConfig& config = line.config;
    const std::string registrar = registrarUri(config);
    const std::string addressOfRecord = config.sipUri();
    std::unique_ptr<Ticket> ticket = ticketFor(line, expires);
    const std::string routeHeader = ticket->routed ? core::routeHeader(ticket->routeText) : std::string();
    ++line.cseq;
    const std::string tag = randomToken(16);
    const int err = sip_requestf(nullptr, sipOf(line.side), true, "REGISTER", registrar.c_str(),
                                 ticket->routed ? &ticket->route : nullptr, line.auth, &onRegisterLeaving,
                                 &onRegisterAnswered, ticket.get(),
                                 "To: <%s>\r\n"
                                 "From: <%s>;tag=%s\r\n"
                                 "Call-ID: %s\r\n"
                                 "CSeq: %u REGISTER\r\n"
                                 "%s"
                                 "User-Agent: %s\r\n"
                                 "Expires: %u\r\n"
                                 "Content-Length: 0\r\n"
                                 "\r\n",
                                 addressOfRecord.c_str(), addressOfRecord.c_str(), tag.c_str(), line.callId.c_str(),
                                 line.cseq, routeHeader.c_str(), std::string(core::userAgent()).c_str(), expires);
    if (err != 0) {
        line.serial = 0;
        failLine(line, {false, 0, transportFailureFor(0, err, false), describeError(err), {}});
        return;
    }
    line.serial = ticket->serial;
    tickets.emplace(ticket->serial, std::move(ticket));
}

void SipBackend::Impl::onRegisterAnswer(Ticket& ticket, int err, const struct sip_msg* message) {
    watchConnectionOf(message);
    if (err == 0 && message != nullptr && message->scode < 200) {
        return;
    }
    // The ticket ends with this answer; what is needed of it is copied first.
    const std::uint64_t serial = ticket.serial;
    Line* line = lineAnswering(ticket);
    if (line == nullptr) {
        // The line was forgotten or asked something else meanwhile: nothing is told.
        tickets.erase(serial);
        return;
    }
    if (err == 0 && message != nullptr && (message->scode == 401 || message->scode == 407)) {
        // libre refuses a second answer to the same challenge, so a wrong password ends here.
        if (sip_auth_authenticate(line->auth, message) == 0) {
            const std::uint32_t expires = ticket.expires;
            tickets.erase(serial);
            line->serial = 0;
            sendRegister(*line, expires);
            return;
        }
    }
    if (err == 0 && message != nullptr && message->scode == 423 && ticket.expires != 0) {
        // Interval Too Brief: asked again once with the least the registrar takes, as later REGISTERs are.
        const struct sip_hdr* least = sip_msg_hdr(message, SIP_HDR_MIN_EXPIRES);
        if (const std::uint32_t seconds = least != nullptr ? pl_u32(&least->val) : 0;
            seconds > ticket.expires) {
            core::Logger::instance().log(core::LogLevel::info, component,
                                         "the registrar takes registrations of " + std::to_string(seconds) +
                                             " s at least; asking again for that",
                                         {{"line", line->accountId}});
            line->leastExpiry = seconds;
            tickets.erase(serial);
            line->serial = 0;
            sendRegister(*line, seconds);
            return;
        }
    }
    if (line->leaving) {
        // Its unregistration is answered: the line may go.
        tickets.erase(serial);
        line->serial = 0;
        finishLeaving(*line);
        return;
    }
    if (err == 0 && message != nullptr && message->scode >= 200 && message->scode < 300 && ticket.expires != 0 &&
        ticket.lineMoves != line->moves) {
        // Sent before the listeners moved and taken with the Contact of the address they left: the
        // line registers again at once from where they are now, and that binding goes with it.
        core::Logger::instance().log(core::LogLevel::info, component,
                                     "a REGISTER sent before the listeners moved was taken with the Contact they "
                                     "left; registering again from the new address",
                                     {{"line", line->accountId}});
        line->contactBound = ticket.contactSent;
        line->staleContact = ticket.contactSent;
        sip_auth_reset(line->auth);
        tickets.erase(serial);
        line->serial = 0;
        sendRegister(*line, line->askedExpiry());
        return;
    }
    core::RegistrationOutcome outcome;
    if (err != 0 || message == nullptr) {
        const bool refused = ticket.tls && ticket.tls->refused;
        outcome.failure = transportFailureFor(0, err, refused);
        // A refused certificate says why (libre itself only reports a protocol error).
        outcome.reason = refused ? TlsGuard::joined(ticket.tls->reasons) : describeError(err);
        if (refused) {
            core::Logger::instance().log(core::LogLevel::warning, component,
                                         "the switch's certificate was refused: " + outcome.reason);
        } else if (noRouteToward(*line)) {
            // The route went while the request was on its way.
            outcome = noNetwork();
        }
    } else {
        outcome.code = message->scode;
        outcome.reason = plText(message->reason);
        outcome.succeeded = message->scode >= 200 && message->scode < 300 && ticket.expires != 0;
        if (outcome.succeeded) {
            outcome.grantedSeconds = grantedExpiry(ticket, message);
        } else {
            outcome.failure = transportFailureFor(outcome.code, 0, false);
        }
        if (const struct sip_hdr* server = sip_msg_hdr(message, SIP_HDR_SERVER)) {
            outcome.server = plText(server->val);
        }
        if (outcome.server.empty()) {
            if (const struct sip_hdr* agent = sip_msg_hdr(message, SIP_HDR_USER_AGENT)) {
                outcome.server = plText(agent->val);
            }
        }
    }
    sip_auth_reset(line->auth);
    line->serial = 0;
    line->registered = outcome.succeeded;
    // Nothing came back, and a route leads there: the switch is probed until it answers.
    line->probing = (err != 0 || message == nullptr) && (outcome.failure == core::TransportFailure::timedOut ||
                                                         outcome.failure == core::TransportFailure::unreachable);
    line->keepAliveTo = outcome.succeeded && ticket.overUdp ? ticket.destination : sa{};
    if (err == 0 && message != nullptr && message->scode >= 200 && message->scode < 300) {
        // The registrar has taken this Contact and let go of the one the listeners left.
        line->contactBound = ticket.expires != 0 ? ticket.contactSent : std::string();
        if (line->staleContact == ticket.staleContact) {
            line->staleContact.clear();
        }
    }
    tickets.erase(serial);
    if (outcome.succeeded && line->switchHosts.empty()) {
        // Orders and invitations are told from the switch by these: learn them again.
        learnSwitchHosts(*line, false);
    }
    publish(line->accountId, outcome);
    if (line->probing) {
        probeSwitch(*line);
    } else {
        stopProbing(*line);
    }
}

void SipBackend::Impl::probeSwitch(Line& line) {
    if (sip == nullptr || !line.probing || line.leaving || line.serial != 0 || line.probeSerial != 0 ||
        noRouteToward(line)) {
        return;  // an answer to what is on the wire says as much; without a route, the route's news will
    }
    tmr_cancel(&line.probeBy);
    const core::AccountConfig& config = line.config;
    const std::string registrar = registrarUri(config);
    const std::string addressOfRecord = config.sipUri();
    std::unique_ptr<Ticket> ticket = ticketFor(line, 0);
    const std::string routeHeader = ticket->routed ? core::routeHeader(ticket->routeText) : std::string();
    const std::string tag = randomToken(16);
    const std::string callId = randomToken(24);
    // Any answer at all, even a refusal, says the switch hears this machine again.
    const int err = sip_requestf(nullptr, sipOf(line.side), true, "OPTIONS", registrar.c_str(),
                                 ticket->routed ? &ticket->route : nullptr, nullptr, &onProbeLeaving,
                                 &onProbeAnswered, ticket.get(),
                                 "To: <%s>\r\n"
                                 "From: <%s>;tag=%s\r\n"
                                 "Call-ID: %s\r\n"
                                 "CSeq: 1 OPTIONS\r\n"
                                 "%s"
                                 "User-Agent: %s\r\n"
                                 "Content-Length: 0\r\n"
                                 "\r\n",
                                 addressOfRecord.c_str(), addressOfRecord.c_str(), tag.c_str(), callId.c_str(),
                                 routeHeader.c_str(), std::string(core::userAgent()).c_str());
    if (err != 0) {
        // Not sent: the route's news, or the next REGISTER, starts it again.
        return;
    }
    line.probeSerial = ticket->serial;
    tickets.emplace(ticket->serial, std::move(ticket));
}

void SipBackend::Impl::onProbeAnswer(Ticket& ticket, int err, const struct sip_msg* message) {
    if (err == 0 && message != nullptr && message->scode < 200) {
        return;
    }
    const std::uint64_t serial = ticket.serial;
    const std::string accountId = ticket.accountId;
    tickets.erase(serial);
    const auto found = lines.find(accountId);
    if (found == lines.end() || found->second->probeSerial != serial) {
        return;
    }
    Line& line = *found->second;
    line.probeSerial = 0;
    if (!line.probing) {
        return;
    }
    if (err != 0 || message == nullptr) {
        tmr_start(
            &line.probeBy, kProbeGapMs, [](void* arg) {
                Line* waiting = static_cast<Line*>(arg);
                waiting->impl->probeSwitch(*waiting);
            },
            &line);
        return;
    }
    stopProbing(line);
    core::Logger::instance().log(core::LogLevel::info, component, "the switch answers again",
                                 {{"line", accountId}, {"status", std::to_string(message->scode)}});
    loop.post([this, accountId] {
        if (core::ISipBackend::Observer* current = observer.load()) {
            current->onSwitchAnswers(accountId);
        }
    });
}

void SipBackend::Impl::stopProbing(Line& line) {
    line.probing = false;
    line.probeSerial = 0;  // an answer on the wire finds no probe to end
    tmr_cancel(&line.probeBy);
}

void SipBackend::Impl::unregisterLine(const std::string& accountId) {
    const auto found = lines.find(accountId);
    if (found == lines.end()) {
        publish(accountId, {false, 0, core::TransportFailure::none, "not registered", {}});
        return;
    }
    Line& line = *found->second;
    if (line.serial != 0) {
        // The answer on the wire is ignored when it comes; the unregistration is what counts now.
        line.lookup.reset();
        line.serial = 0;
    }
    sip_auth_reset(line.auth);
    stopProbing(line);
    sendRegister(line, 0);
}

void SipBackend::Impl::dropLine(const std::string& accountId) {
    claimOutcome(accountId);
    const auto found = lines.find(accountId);
    if (found == lines.end()) {
        return;
    }
    // Its calls end here without a word to the core; the far ends get their BYE or CANCEL.
    for (auto call = calls.begin(); call != calls.end();) {
        if (call->second->accountId == accountId) {
            forgetMediaOf(call->first);
            call = calls.erase(call);
        } else {
            ++call;
        }
    }
    refreshSignalTaps();
    refreshRecordingTaps();
    std::unique_ptr<Line> line = std::move(found->second);
    lines.erase(found);
    leave(std::move(line));
}

void SipBackend::requestRegistration(const core::AccountConfig& account) {
    Impl* impl = impl_.get();
    if (!impl->started) {
        impl->publish(account.id, {false, 0, core::TransportFailure::unreachable, "SIP stack not started", {}});
        return;
    }
    {
        std::lock_guard guard(impl->pendingLock);
        impl->pendingOutcomes.insert(account.id);
    }
    if (account.transport != core::SipTransport::tls && account.mediaEncryption == core::MediaEncryption::required) {
        core::Logger::instance().log(core::LogLevel::warning, component,
                                     "this line asks for required media encryption, which needs TLS; its calls "
                                     "will not be encrypted",
                                     {{"line", account.id}});
    }
    // Registering without a password the keyring still keeps would be refused, and tells the switch
    // a wrong login; the line waits for it instead.
    if (!impl->credentials.passwordReady(account)) {
        impl->publish(
            account.id,
            {false, 0, core::TransportFailure::keyringLocked, "waiting for the keyring to be unlocked", {}});
        return;
    }
    // The provider may wait on a keyring: it is asked here, on the engine loop, never on the stack.
    std::optional<std::string> password = impl->credentials.passwordFor(account);
    if (!impl->stack.post([impl, account, password = std::move(password)]() mutable {
            impl->registerLine(std::move(account), std::move(password));
        })) {
        impl->publish(account.id, {false, 0, core::TransportFailure::unreachable, "SIP stack not started", {}});
    }
}

void SipBackend::requestUnregistration(const std::string& accountId) {
    Impl* impl = impl_.get();
    if (!impl->started || !impl->stack.post([impl, accountId] { impl->unregisterLine(accountId); })) {
        impl->publish(accountId, {false, 0, core::TransportFailure::none, "not registered", {}});
    }
}

void SipBackend::forgetAccount(const std::string& accountId) {
    Impl* impl = impl_.get();
    if (impl->started) {
        impl->stack.post([impl, accountId] { impl->dropLine(accountId); });
    }
}

void SipBackend::addressesChanged() {
    Impl* impl = impl_.get();
    if (!impl->started) {
        return;
    }
    impl->stack.post([impl] {
        if (impl->sip == nullptr) {
            return;
        }
        // Connections made from the old addresses are closed, and every registered line registers
        // again through the listeners opened anew (on the route's address when they follow it).
        if (!impl->followTheRoute()) {
            impl->reopenListeners(nullptr);
        }
        impl->registerAgain(nullptr);
        core::Logger::instance().log(
            core::LogLevel::info, component,
            "this machine's addresses moved; the listeners are open again and every line "
            "is registering through them",
            {{"lines", std::to_string(impl->lines.size())}});
    });
}

void SipBackend::Impl::reopenListeners(const struct sa* address) {
    if (address != nullptr) {
        listenAddress = *address;
        char text[64] = {};
        if (sa_ntop(address, text, sizeof text) == 0) {
            mediaAddress = text;
        }
    }
    // libre's flush closes the listeners with the connections: they open again on the ports they
    // had, or nothing could be sent at all.
    connectionCaps->forget();
    sip_transp_flush(sip);
    noteConnectionsFlushed();
    if (const int err = openListeners(port.load()); err != 0) {
        core::Logger::instance().log(
            core::LogLevel::error, component,
            "could not open the listeners again after the addresses moved: " + describeError(err));
        return;
    }
    if (tls != nullptr) {
        if (const int err = openSecureListener(); err != 0) {
            core::Logger::instance().log(
                core::LogLevel::warning, component,
                "could not open the TLS listener again after the addresses moved: " + describeError(err));
        }
    }
}

std::string SipBackend::Impl::routeSource() {
    if (!lines.empty()) {
        const auto first = std::min_element(
            lines.begin(), lines.end(),
            [](const auto& one, const auto& other) { return one.second->made < other.second->made; });
        const Line& leading = *first->second;
        const auto literal =
            std::find_if(leading.switchHosts.begin(), leading.switchHosts.end(), isAddressLiteral);
        if (literal != leading.switchHosts.end()) {
            // A literal needs no name server: the kernel's routing table alone answers.
            if (std::string toward = localAddressToward(*literal, leading.config.port); !toward.empty()) {
                return toward;
            }
        }
    }
    // No switch address known yet, or none that a route leads to (a VPN not up yet): the other lines
    // leave by the default route meanwhile.
    struct sa address;
    char text[64] = {};
    if (net_default_source_addr_get(AF_INET, &address) != 0 || sa_ntop(&address, text, sizeof text) != 0) {
        return {};
    }
    return text;
}

bool SipBackend::Impl::noRouteToward(const Line& line) const {
    const auto literal = std::find_if(line.switchHosts.begin(), line.switchHosts.end(), isAddressLiteral);
    return noRouteTo(literal != line.switchHosts.end() ? *literal : line.switchHost, line.config.port);
}

bool SipBackend::Impl::noRouteForCall(const Line& line, const std::string& requestUri) const {
    const std::string proxy = line.config.effectiveOutboundProxy();
    struct pl text;
    pl_set_str(&text, proxy.empty() ? requestUri.c_str() : proxy.c_str());
    struct uri hop;
    if (uri_decode(&hop, &text) != 0) {
        return noRouteToward(line);
    }
    return noRouteTo(plText(hop.host), hop.port);
}

void SipBackend::Impl::failLinesWithoutRoute() {
    for (auto& [id, line] : lines) {
        const auto onTheWire = tickets.find(line->serial);
        const bool unregistering =
            line->serial != 0 && onTheWire != tickets.end() && onTheWire->second->expires == 0;
        const bool standing = line->registered || (line->serial != 0 && !unregistering);
        if (line->leaving || !standing || !noRouteToward(*line)) {
            continue;
        }
        // Whatever is on the wire cannot be answered: its answer, should one come, is not waited for.
        core::Logger::instance().log(core::LogLevel::info, component,
                                     "no route leads to the switch now; the line registers once one does",
                                     {{"line", id}});
        line->lookup.reset();
        line->serial = 0;
        sip_auth_reset(line->auth);
        stopProbing(*line);
        failLine(*line, noNetwork());
    }
}

bool SipBackend::Impl::followTheRoute() {
    if (!options.followRoute || sip == nullptr) {
        return false;
    }
    const std::string source = routeSource();
    struct sa address;
    if (source.empty() || sa_set_str(&address, source.c_str(), 0) != 0 ||
        sa_cmp(&address, &listenAddress, SA_ADDR)) {
        return false;  // no route leads anywhere yet, or it has not moved
    }
    char before[64] = {};
    (void)sa_ntop(&listenAddress, before, sizeof before);
    core::Logger::instance().log(core::LogLevel::info, component,
                                 "this machine reaches the switch from " + source + " now, no longer from " +
                                     before +
                                     "; the listeners move there and every line registers through them");
    // What the registrar holds of the old address goes with the next REGISTER of each line that
    // speaks through these listeners.
    for (auto& [id, line] : lines) {
        if (line->side != nullptr) {
            continue;
        }
        ++line->moves;
        if (!line->contactBound.empty()) {
            line->staleContact = line->contactBound;
        }
    }
    reopenListeners(&address);
    return true;
}

bool SipBackend::Impl::placeLine(Line& line) {
    if (!options.followRoute || sip == nullptr || line.leaving) {
        return false;
    }
    const auto literal = std::find_if(line.switchHosts.begin(), line.switchHosts.end(), isAddressLiteral);
    const std::string from = literal != line.switchHosts.end() ? localAddressToward(*literal, line.config.port)
                                                                : std::string();
    char mainAddress[64] = {};
    (void)sa_ntop(&listenAddress, mainAddress, sizeof mainAddress);
    // No switch address known, or none a route leads to: the main stack, which follows the default
    // route meanwhile.
    SideStack* wanted = !from.empty() && from != mainAddress ? sideStackAt(from) : nullptr;
    if (wanted == line.side) {
        return false;
    }
    core::Logger::instance().log(core::LogLevel::info, component,
                                 wanted != nullptr
                                     ? "this line reaches its switch from " + from + " now; it registers from there"
                                     : std::string("this line speaks from the main address again"),
                                 {{"line", line.accountId}});
    ++line.moves;
    if (!line.contactBound.empty()) {
        line.staleContact = line.contactBound;
    }
    line.side = wanted;
    return true;
}

std::string SipBackend::Impl::routesNow() {
    std::string now = routeSource();
    struct sa address;
    char text[64] = {};
    if (net_default_source_addr_get(AF_INET, &address) == 0 && sa_ntop(&address, text, sizeof text) == 0) {
        now += std::string(" ") + text;
    }
    return now;
}

void SipBackend::Impl::onRouteNews(bool heard) {
    if (sip == nullptr) {
        return;
    }
    bool moved = followTheRoute();
    for (auto& [id, line] : lines) {
        moved = placeLine(*line) || moved;
    }
    if (moved) {
        registerAgain(nullptr);
    }
    closeUnusedSideStacks();
    const std::string now = routesNow();
    networkSeen = !routeSource().empty();
    failLinesWithoutRoute();
    for (auto& [id, line] : lines) {
        probeSwitch(*line);  // a line that had no answer, now that a route may lead there again
    }
    const bool changed = moved || now != routesSeen;
    routesSeen = now;
    if (changed) {
        core::Logger::instance().log(core::LogLevel::info, component,
                                     networkSeen
                                         ? "the machine's routes changed; lines waiting to register try now"
                                         : "there is no network now; the lines register once one comes");
    } else if (heard) {
        // A link that went and came back with the same address and routes: what a line waited out
        // may be over all the same.
        core::Logger::instance().log(core::LogLevel::debug, component,
                                     "news of the machine's links; lines waiting to register try now");
    } else {
        return;
    }
    loop.post([this] {
        if (core::ISipBackend::Observer* current = observer.load()) {
            current->onNetworkChanged();
        }
    });
}

void SipBackend::Impl::registerAgain(const Line* except) {
    for (auto& [id, line] : lines) {
        if (line.get() != except && line->registered && line->serial == 0 && !line->leaving) {
            sendRegister(*line, line->askedExpiry());
        }
    }
}

void SipBackend::Impl::armLineCare() {
    if (options.keepAliveSeconds == 0) {
        return;
    }
    tmr_start(
        &lineCare, static_cast<std::uint64_t>(options.keepAliveSeconds) * 1000,
        [](void* arg) { static_cast<Impl*>(arg)->tendLines(); }, this);
}

void SipBackend::Impl::tendLines() {
    if (sip == nullptr) {
        return;
    }
    // The kernel's news is what moves the listeners; this look catches a route it did not tell of.
    onRouteNews(false);
    closeUnusedSideStacks();
    // A CRLF keeps the path through a NAT or firewall open; the registrar answers none.
    for (const auto& [id, line] : lines) {
        if (!line->registered || !sa_isset(&line->keepAliveTo, SA_ALL)) {
            continue;
        }
        if (struct mbuf* crlf = mbuf_alloc(2)) {
            (void)mbuf_write_str(crlf, "\r\n");
            crlf->pos = 0;
            (void)sip_send(sipOf(line->side), nullptr, SIP_TRANSP_UDP, &line->keepAliveTo, crlf);
            mem_deref(crlf);
        }
    }
    armLineCare();
}

}  // namespace tovalin::sip
