#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devices/machine_sound_device.h"
#include "devices/ringer_device.h"
#include "devices/sound_device_rules.h"
#include "media/audio_sdp.h"
#include "media/audio_stream.h"
#include "media/codecs.h"
#include "media/conference_bridge.h"
#include "media/playback.h"
#include "media/stack_clock.h"
#include "media/tap_port.h"
#include "media/tone_player.h"
#include "signalling/address_lookup.h"
#include "signalling/caller_gate.h"
#include "signalling/connection_caps.h"
#include "signalling/libre.h"
#include "signalling/route_watch.h"
#include "signalling/stack_thread.h"
#include "signalling/tls_trust.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/core/telephony/invitation_headers.h"
#include "tovalin/sip/sip_backend.h"

struct sip;
struct sip_lsnr;
struct sip_auth;
struct sip_msg;
struct dnsc;
struct dns_query;
struct tls;
struct sipsess;
struct sipsess_sock;
struct sipevent_sock;
struct sipsub;
struct sip_request;
struct sip_keepalive;

namespace tovalin::sip {

// A SIP stack of its own on another address of this machine, for the lines whose switch is reached
// from there (an office switch over a VPN beside a provider over the default route): libre sends
// every request from the first transport of its kind, and announces that transport's address in
// Via and Contact, so one stack cannot speak from two addresses. Its listeners take the main
// stack's port where it is free there. Stack thread only; the backend keeps it while a line, a call,
// a watch or a request on the wire uses it.
struct SideStack {
    SipBackend::Impl* impl = nullptr;
    std::string address;
    struct sa listenAddress {};
    struct ::sip* sip = nullptr;
    struct ::sip_lsnr* switchModule = nullptr;
    struct ::sip_lsnr* offerGuard = nullptr;
    struct ::sipsess_sock* sessions = nullptr;
    struct ::sipevent_sock* eventSocket = nullptr;
    std::unique_ptr<ConnectionCaps> connectionCaps;

    // Closes the listeners and ends what the stack still has on the wire.
    ~SideStack();
};

// One line (account) in the stack. Lives on the stack thread only.
struct Line {
    SipBackend::Impl* impl = nullptr;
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
    std::unique_ptr<AddressLookup> lookup;  // the switch's addresses being looked up
    // SRTP for this line's calls: the account's choice on TLS, off on other transports.
    core::MediaEncryption srtp = core::MediaEncryption::off;
    // Forgotten, or the stack is stopping: the line only waits for the answer to its REGISTER with
    // Expires 0, for a bounded time, and tells the core nothing.
    bool leaving = false;
    struct tmr leaveBy {};
    // The least lifetime the registrar takes (a 423's Min-Expires); 0 until it says.
    std::uint32_t leastExpiry = 0;
    // Where a registered UDP line's keep-alives go: the address its last REGISTER went to.
    struct sa keepAliveTo {};
    // Lines in the order they were made: the first one's switch is the route the address follows.
    std::uint64_t made = 0;
    // The realms the line's registrar challenged it with: a challenge in one of them comes from
    // the switch, also when it answers a request the switch passed on.
    std::vector<std::string> switchRealms;
    // The Contact the registrar last took, and one it still holds from an address the listeners
    // have left, removed (expires 0) with the next REGISTER.
    std::string contactBound;
    std::string staleContact;
    // The stack it speaks through: a side stack on the address its switch is reached from, or the
    // main one (null); and how often that address moved, which a REGISTER on the wire remembers.
    SideStack* side = nullptr;
    std::uint64_t moves = 0;
    // Its last REGISTER had no answer (none came, no connection opened): the switch is probed, one
    // OPTIONS at a time while no REGISTER is on the wire, until something answers.
    bool probing = false;
    std::uint64_t probeSerial = 0;
    struct tmr probeBy {};

    ~Line();
    // The lifetime a REGISTER of this line asks for, in seconds.
    std::uint32_t askedExpiry() const;
};

// One reference to a libre object, released with its owner (transfer and replacement).
template <typename T>
class LibreHeld {
public:
    LibreHeld() = default;
    ~LibreHeld() { reset(); }
    LibreHeld(const LibreHeld&) = delete;
    LibreHeld& operator=(const LibreHeld&) = delete;
    T* get() const { return held_; }
    // Releases what is held and gives the slot a libre allocator fills.
    T** fresh() {
        reset();
        return &held_;
    }
    void reset() { held_ = static_cast<T*>(mem_deref(held_)); }

private:
    T* held_ = nullptr;
};

// What a transfer's libre callbacks carry: plain values only, so a callback that comes after its
// call has gone finds nothing rather than freed memory. The backend keeps every ticket it made.
struct TransferTicket {
    SipBackend::Impl* impl = nullptr;
    std::string callId;
    std::string accountId;
    bool finalSeen = false;
};

// One call in the stack: its session, its SDP and its audio stream with the stream's bridge slot.
// Stack thread only; the calls table owns it.
struct Call {
    SipBackend::Impl* impl = nullptr;
    std::string accountId;
    std::string callId;
    std::string seanceId;
    std::string sipCallId;
    bool placedHere = false;
    bool endedHere = false;
    SideStack* side = nullptr;  // the stack its dialog lives on; null for the main one
    bool stranded = false;  // ended because its connection went away; its end is published already
    bool muted = false;
    bool remoteHeld = false;
    bool shownRemoteHold = false;
    bool earlyMedia = false;
    bool answered = false;  // the answer went out (incoming) or came in (outgoing)
    bool confirmed = false;
    bool ended = false;
    core::SipAddress shownIdentity;
    Caller caller;      // of an incoming call, as the caps count callers
    std::string offer;  // the SDP of an incoming INVITE, until answered
    struct ::sipsess* session = nullptr;
    std::unique_ptr<AudioSdp> sdp;
    std::unique_ptr<AudioStream> stream;
    int slot = -1;
    bool mediaStarted = false;

    // Transfer and replacement (sip_transfer.cpp).
    std::string referredBy;                       // the Referred-By of the last REFER received
    std::optional<std::string> heldBackTransfer;  // a blind transfer waiting for our offer to end
    bool offerPending = false;                    // an offer of ours still awaits its final answer
    std::string unansweredChallenge;              // why a challenge went unanswered, for the call's end
    bool handedOver = false;                      // named in a REFER with Replaces this side sent
    std::string transferredFrom;                  // the call whose REFER made this one, until final
    std::string localTag;                         // the confirmed dialog, as its replacement names it
    std::string remoteTag;
    std::string remoteUri;
    std::string peerHost;                         // where the far end's messages come from
    LibreHeld<struct ::sipsub> transfer;          // the REFER this side sent, and its NOTIFYs
    LibreHeld<struct ::sipnot> transferNotices;   // the far end's REFER, answered with NOTIFYs
    // Hold (sip_hold.cpp): the state last asked for and the one this side's re-INVITE offered, the
    // retries after a 491, whether the far end took the hold, and the re-INVITE with its ACK and
    // credentials.
    bool holdWanted = false;
    bool holdOffered = false;
    std::uint32_t holdRetries = 0;
    bool heldHere = false;
    struct ::sip_request* reinvite = nullptr;
    struct ::sip_request* ack = nullptr;
    struct ::sip_auth* reinviteAuth = nullptr;

    ~Call();
    // The bridge slot the call's audio uses, -1 while no audio flows or the call is held here.
    int conferenceSlot() const { return mediaStarted && !heldHere ? slot : -1; }
};

// What one REGISTER on the wire answers to; the handle libre's callbacks carry.
struct Ticket {
    SipBackend::Impl* impl = nullptr;
    std::string accountId;
    std::uint64_t serial = 0;
    std::uint32_t expires = 0;
    std::string contactUser;
    // The Contact the request went out with, and where it went: the registrar's answer is read
    // for this Contact's lifetime, and a UDP line's keep-alives follow it.
    std::string contactSent;
    std::string staleContact;
    std::string instance;  // the Contact's instance parameter, ";+sip.instance=..." or empty
    struct sa destination {};
    bool overUdp = false;
    // What a TLS connection this request opens must prove; none on other transports.
    std::shared_ptr<TlsExpectation> tls;
    // The outbound proxy a request goes through; libre reads it while it resolves.
    std::string routeText;
    struct uri route {};
    bool routed = false;
    // How often the line's address had moved when it was sent: libre sends a request again from
    // the listeners it has then, but with the bytes it first sent, the Contact of the address left.
    std::uint64_t lineMoves = 0;
    // The stack it went out through, kept open until it is answered; null for the main one.
    const SideStack* side = nullptr;
};

// One watched line: its dialog-event subscription and the dialogs heard on it. Stack thread only.
struct SipBackend::WatchedLine {
    SipBackend::Impl* impl = nullptr;
    std::string watchId;
    core::WatchedLine dialogs;
    struct ::sipsub* subscription = nullptr;
    SideStack* side = nullptr;

    // Ends the subscription: libre sends the unsubscribe and never calls this line again.
    ~WatchedLine();
};

struct SipBackend::Impl {
    Impl(core::EventLoop& eventLoop, const core::ICredentialProvider& provider, SipOptions settings)
        : loop(eventLoop), credentials(provider), options(std::move(settings)), stackLogLevel(options.stackLogLevel) {
        bridge.setDemandListener([this] { followTheBridge(); });
    }

    core::EventLoop& loop;
    const core::ICredentialProvider& credentials;
    SipOptions options;
    // The stack's verbosity, changed from any thread; the stack thread applies it.
    std::atomic<int> stackLogLevel;

    std::atomic<core::ISipBackend::Observer*> observer{nullptr};
    std::atomic<core::ICallBackend::Observer*> callObserver{nullptr};

    std::atomic<bool> started{false};
    std::atomic<std::uint16_t> port{0};
    std::atomic<bool> networkSeen{false};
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

    // Media: the bridge, its clock on the stack thread and slot 0's device, both following what
    // the bridge needs (sip_clock.cpp): the clock runs while it holds a port besides slot 0's, and
    // the device's streams are open while anything is connected to or from slot 0.
    ConferenceBridge bridge;
    MachineSoundDevice device{bridge};
    StackClock clock{bridge, [this] { beforeTick(); }, [this] { afterTick(); }};
    bool clockAllowed = false;  // stack thread: from bringUp until tearDown
    void followTheBridge();     // any thread
    void followClock();         // stack thread, as are the two below
    void beforeTick();
    void afterTick();
    std::string mediaAddress;  // stack thread: what SDP announces and RTP binds

    // Calls, stack thread only: libre's sessions may be touched there alone.
    struct ::sipsess_sock* sessions = nullptr;
    std::map<std::string, std::unique_ptr<Call>> calls;
    std::map<std::string, std::string> pendingSeances;
    std::vector<std::string> routed;
    std::uint32_t incomingCounter = 0;
    std::atomic<bool> doNotDisturb{false};
    std::atomic<bool> refuseSecond{false};

    // Calls (sip_calls.cpp), stack thread unless said otherwise.
    void publishCallProgress(const core::CallProgress& progress);  // any thread
    void publishEarlyMedia(const std::string& callId, bool on);   // any thread
    void publishRemoteHold(const std::string& callId, bool held);  // any thread
    void publishRemoteIdentity(const std::string& callId, const core::SipAddress& address);  // any thread
    void publishIncomingCall(const core::IncomingCall& call);      // any thread
    // `deviceWorks`: the engine loop found the sound device working (or opened it again) for the
    // call's media; calls the stack makes itself (transfers, replacements) take over one that had it.
    void placeOnStack(const std::string& callId, const std::string& accountId, const std::string& target,
                      bool deviceWorks = true);
    void answerOnStack(const std::string& callId, bool deviceWorks = true);
    void rejectOnStack(const std::string& callId, int code);
    void hangUpOnStack(const std::string& callId);
    void onInvitation(const struct ::sip_msg* message);
    Caller callerOf(const Line& line, const struct ::sip_msg* message) const;
    // Answers 486 without ringing first and tells the core; the log tells the first refusal counted
    // as `countedAs` (refusalKey) in a window and sums up the rest (refusalTally).
    void refuseInvitation(const Line& line, const struct ::sip_msg* message,
                          const core::IncomingCall& incoming, const std::string& countedAs,
                          const std::string& why);
    std::unique_ptr<RefusalTally> refusalTally;
    // What the gate learns: the callers it knows, and the unknown callers' unanswered rings. The
    // book given from another thread waits under its lock until the next invitation takes it.
    KnownCallers knownCallers;
    UnansweredRings unansweredRings;
    std::mutex knownLock;
    std::optional<std::vector<std::string>> knownGiven;
    void takeKnownCallers();
    struct tmr refusalTimer {};
    // Ends the tallies' windows (refusalTally's and connectionTally's) as they come due.
    void armRefusalTimer();
    void closeRefusals();
    Line* lineForRequest(const struct ::sip_msg* message);
    void readAutoAnswerRequest(core::IncomingCall& call, const Line& line, const struct ::sip_msg* message);
    Call* findCall(const std::string& callId);
    std::string callWithSipCallId(const std::string& sipCallId);
    // Tells the core the call ended (unless `publish` is false or it was stranded) and removes it.
    void endCall(Call& call, core::CallProgress progress, bool publish = true);
    AudioStream::Opened openStream(const std::string& address);
    bool startMedia(Call& call);
    void connectGroup();
    void connectAudio(Call& call);
    void disconnectAudio(Call& call);
    void disconnectFrom(Call& call, Call& other);
    void reconnectIfRouted(const std::string& callId);
    void readIdentityFrom(Call& call, const struct ::sip_msg* message);

    // Media encryption (sip_srtp.cpp), stack thread.
    core::MediaEncryption srtpOfLine(const std::string& accountId) const;
    // Answers 488 to an invitation whose offer the line cannot secure or whose audio this side could
    // not play; whether it did.
    bool refuseUnusableOffer(const Line& line, const struct ::sip_msg* message);
    bool secureMedia(Call& call, const NegotiatedAudio& audio);

    // Transfer and replacement (sip_transfer.cpp), stack thread unless said otherwise.
    std::uint32_t newCallCounter = 0;
    std::map<std::string, std::string> pendingReferralHeaders;
    std::list<TransferTicket> transferTickets;
    void publishTransferProgress(const core::TransferProgress& progress);  // any thread
    void publishTransferRequested(const std::string& callId, const std::string& newCallId, const std::string& target,
                                  const std::string& referredBy);  // any thread
    void publishCallReplaced(const std::string& replacedCallId, const std::string& newCallId);  // any thread
    void transferTo(Call& call, const std::string& target);
    void sendTransfer(Call& call, const std::string& target);
    void sendHeldBackTransfer(Call& call);
    void releaseTransferAfter(const std::string& callId, std::int64_t delayMs);
    void transferOnto(Call& call, Call& other);
    int sendRefer(Call& call, const std::string& referTo);
    void onReferReceived(Call& call, const struct ::sip_msg* message);
    void tellTransferor(const core::CallProgress& progress);
    bool takeReplacingInvitation(Line& line, const struct ::sip_msg* message);
    void noteDialog(Call& call, const struct ::sip_msg* message);
    std::string takeReferralHeaders(const std::string& callId);
    int acceptInvitation(Call& call, const Line& line, const struct ::sip_msg* message);  // sip_calls.cpp

    // Hold, DTMF and mute (sip_hold.cpp), stack thread unless said otherwise.
    struct ::sip_lsnr* offerGuard = nullptr;
    int guardCrossingOffers(struct ::sip* instance, struct ::sip_lsnr** guard);
    bool refuseCrossingOffer(const struct sip_msg* message);
    void applyHold(Call& call, bool hold);
    void retryHold(const std::string& callId, std::chrono::milliseconds delay);  // any thread
    void onReinviteAnswer(Call& call, int err, const struct sip_msg* message);
    // The offer got its final answer, or was given up: a transfer held back for it may go.
    void settleOffer(Call& call);
    void forgetRouted(const std::string& callId);
    void setMuted(Call& call, bool muted);
    void sendDtmfOnStack(const std::string& callId, char digit, core::DtmfTransport transport);

    // Media statistics (sip_media_stats.cpp). The table is read from any thread under its lock.
    mutable std::mutex mediaLock;
    std::map<std::string, core::CallMediaStats> mediaTable;
    std::atomic<bool> samplerArmed{false};
    struct tmr sampler {};  // stack thread
    std::optional<core::CallMediaStats> readMediaOf(const Call& call) const;
    void armTheMediaSampler();
    // True when some call has media to sample.
    bool sampleEveryCallsMedia();
    void sampleTheMediaOf(const std::string& callId, const Call& call);
    void forgetMediaOf(const std::string& callId);  // any thread

    // Frame (sip_backend.cpp).
    int bringUp();
    void tearDown();
    // The listeners on listenAddress: UDP on the port asked for (0: any) and TCP beside it; TLS
    // on any port with the stack's one TLS context. Also after a flush has closed them all.
    struct sa listenAddress {};
    int openListeners(std::uint16_t udpPort);
    int openSecureListener();
    // A stack's UDP and TCP listeners on the address, at the port asked for when free (0: any), and
    // TLS on any port when the stack has TLS; the UDP port bound.
    int openListenersOn(struct ::sip* instance, const struct sa& address, std::uint16_t udpPort, std::uint16_t& bound,
                        bool& tcpOpen);

    // Side stacks (sip_backend.cpp), stack thread: by their address, each on its own address.
    std::map<std::string, std::unique_ptr<SideStack>> sideStacks;
    // The side stack on the address, made when there is none yet; null when it cannot be made.
    SideStack* sideStackAt(const std::string& address);
    // Closes each side stack no line, call, watch or request on the wire uses any more.
    void closeUnusedSideStacks();
    // What a line, call or watch speaks through: the side stack's, or the main stack's for null.
    struct ::sip* sipOf(const SideStack* side) const { return side != nullptr ? side->sip : sip; }
    struct ::sipsess_sock* sessionsOf(const SideStack* side) const {
        return side != nullptr ? side->sessions : sessions;
    }
    struct ::sipevent_sock* eventsOf(const SideStack* side) const {
        return side != nullptr ? side->eventSocket : eventSocket;
    }
    std::string mediaAddressOf(const SideStack* side) const {
        return side != nullptr ? side->address : mediaAddress;
    }
    // The side stack a message came in on, by the address it came to; null for the main one.
    SideStack* sideOf(const struct ::sip_msg* message) const;
    // The stack that answers the message: the one it came in on.
    struct ::sip* sipFor(const struct ::sip_msg* message) const { return sipOf(sideOf(message)); }
    // Stopping: lines unregister and calls end while the stack still runs; `done` is called once
    // every request sent meanwhile has its final answer, or after a bounded wait (stack thread).
    bool trackingAnswers = false;
    std::set<std::string> awaitedAnswers;  // Call-ID and CSeq of each request still unanswered
    std::chrono::steady_clock::time_point leavingSince;
    std::function<void()> leftAll;
    struct tmr leavingPoll {};
    void beginLeaving(std::function<void()> done);
    void checkLeaving();

    // Signalling connections (sip_connections.cpp), stack thread. A keepalive whose pings are never
    // due is left on each TCP or TLS connection a message arrived over: libre tells it, and so us,
    // when the connection closes.
    struct ConnectionWatch {
        SipBackend::Impl* impl = nullptr;
        const void* connection = nullptr;  // libre's, as messages name it
        std::string kind;                  // "TCP", "TLS"
        std::string remote;                // host:port
        struct ::sip_keepalive* keepalive = nullptr;
        ~ConnectionWatch();
    };
    std::map<const void*, std::unique_ptr<ConnectionWatch>> connectionWatches;
    // Call-ID of each INVITE sent over TCP or TLS to its connection ("TCP 127.0.0.1:5060").
    std::map<std::string, std::string> dialogTransports;
    // Call-IDs whose connection went away before their call was settled, at most 64, oldest first.
    std::set<std::string> marooned;
    std::deque<std::string> maroonedOrder;
    // From the trace: which connection INVITEs leave by, and which requests await an answer.
    void noteTraffic(bool sent, int transport, const struct sa* destination, std::string_view raw);
    void watchConnectionOf(const struct ::sip_msg* message);
    void connectionGone(const void* connection);
    void noteConnectionsFlushed();
    // Whether the Call-ID was marooned (it is no more); forgets its connection either way.
    bool takeMarooned(const std::string& sipCallId);
    void endCallsStrandedBy(const std::vector<std::string>& sipCallIds);
    // Connections peers open to the TCP and TLS listeners, capped; the log tells the first one
    // closed from an address in a window and sums up the rest, as it does refused invitations.
    std::unique_ptr<ConnectionCaps> connectionCaps;
    std::unique_ptr<RefusalTally> connectionTally;
    void capConnectionsOn(enum sip_transp transport);
    void closedIdleConnection(const std::string& peer, ConnectionCap cap);

    // Registration (sip_lines.cpp), stack thread unless said otherwise.
    void publish(const std::string& accountId, const core::RegistrationOutcome& outcome);  // any thread
    bool claimOutcome(const std::string& accountId);                                      // any thread
    void registerLine(core::AccountConfig config, std::optional<std::string> password);
    void unregisterLine(const std::string& accountId);
    void dropLine(const std::string& accountId);
    // Lines waiting for the answer to their unregistration before they go (stack thread).
    std::vector<std::unique_ptr<Line>> leavingLines;
    // Unregisters a line that may be bound at the registrar and keeps it until the answer or the
    // time limit; destroys any other at once.
    void leave(std::unique_ptr<Line> line);
    void finishLeaving(const Line& line);
    Line* lineAnswering(const Ticket& ticket);
    void learnSwitchHosts(Line& line, bool thenRegister);
    void onSwitchAddresses(const std::string& accountId, std::uint64_t serial, bool thenRegister,
                           const AddressLookup::Answer& answer);
    // A request of the line's to its registrar, with its route and what a TLS connection must prove.
    std::unique_ptr<Ticket> ticketFor(const Line& line, std::uint32_t expires);
    void sendRegister(Line& line, std::uint32_t expires);
    void onRegisterAnswer(Ticket& ticket, int err, const struct ::sip_msg* message);
    void failLine(Line& line, core::RegistrationOutcome outcome);
    // Probes the switch of a line that had no answer, when nothing of the line's is on the wire.
    void probeSwitch(Line& line);
    void onProbeAnswer(Ticket& ticket, int err, const struct ::sip_msg* message);
    void stopProbing(Line& line);
    // Every line registered or registering toward a switch no route leads to now fails as no-network.
    void failLinesWithoutRoute();
    // Puts the line on the stack of the address its switch is reached from now; whether it moved.
    bool placeLine(Line& line);
    // Keep-alives and the route (sip_lines.cpp), stack thread: one timer for every line.
    std::uint64_t linesMade = 0;
    struct tmr lineCare {};
    void armLineCare();
    void tendLines();
    // Moves the listeners to where this machine now reaches the first line's switch from, when
    // the address follows the route and that moved; whether they moved.
    bool followTheRoute();
    // The address this machine now sends from toward the first line's switch, else by its default
    // route; empty when no route leads there.
    std::string routeSource();
    // Whether no route leads toward the line's switch (by its address, else by any default route).
    bool noRouteToward(const Line& line) const;
    // The same for a call's next hop: the line's outbound proxy, else the host it is placed to.
    bool noRouteForCall(const Line& line, const std::string& requestUri) const;
    // The kernel's news of routes and addresses, while the address follows the route: what the
    // routes looked like at the last look, and the look itself.
    RouteWatch routeWatch;
    std::string routesSeen;
    std::string routesNow();
    // `heard`: the kernel told of links, addresses or routes; otherwise a look of the stack's own,
    // which tells the core only what changed.
    void onRouteNews(bool heard);
    // Every registered line but the one given sends a REGISTER again, through the listeners now open.
    void registerAgain(const Line* except);
    // The listeners again, closed with every connection and opened on the address (or where they were).
    void reopenListeners(const struct sa* address);

    // Modules (sip_modules.cpp), stack thread.
    bool onUnsolicitedRequest(const struct ::sip_msg* message);
    // Answers an OPTIONS request, in a dialog or out of one; whether it was one.
    bool answerOptions(const struct ::sip_msg* message);
    bool switchAsks(const std::string& sourceHost, const std::string& requestUser, const std::string& callId,
                    core::SwitchRequest order);
    void noteCompletedElsewhere(const std::string& callId);  // any thread
    bool wasCompletedElsewhere(const std::string& callId);   // any thread

    // Line watching (sip_watching.cpp). The event socket is every subscription's: a socket
    // answers 481 to each NOTIFY it holds no subscription for, so a second one would refuse
    // the first one's. Stack thread unless said otherwise.
    struct ::sipevent_sock* eventSocket = nullptr;
    std::map<std::string, std::unique_ptr<WatchedLine>> watchedLines;
    std::atomic<core::ILineWatchBackend::Observer*> lineWatchObserver{nullptr};
    void watchOnStack(const std::string& watchId, const std::string& accountId, const std::string& uri);
    void stopWatchingOnStack(const std::string& watchId);
    void sayAndPublish(WatchedLine& line, const core::DialogInfoNotice& notice);
    void publishLineState(const std::string& watchId, core::LineState state);  // any thread
    void publishWatchFailed(const std::string& watchId, int code);            // any thread

    // Recording and signal taps (sip_taps.cpp). Taps and sessions follow the calls' slots and
    // live on the stack thread with them; feeds and the call signals are handed out on any thread
    // under their own locks, and neither is destroyed before the backend.
    struct BridgeTap {
        std::shared_ptr<TapPort> port;
        int slot = -1;
        std::vector<int> sources;  // the slots connected into it, in the order last wanted
    };
    struct RecordingSession {
        core::RecordingFeed* feed = nullptr;
        BridgeTap nearTap;
        BridgeTap farTap;
        std::map<std::string, BridgeTap> stemTaps;  // by call id
        std::vector<std::string> calls;
        bool keepStems = false;
    };
    std::map<std::string, RecordingSession> recordings;  // stack thread
    std::map<std::string, int> noticeSlots;  // stack thread: a notice's player heard in a recording
    BridgeTap nearSignalTap;                 // stack thread
    BridgeTap farSignalTap;                  // stack thread
    mutable std::mutex feedsLock;
    std::vector<std::unique_ptr<core::RecordingFeed>> feedStore;
    std::vector<core::RecordingFeed*> spareFeeds;
    std::map<std::string, core::RecordingFeed*> openFeeds;
    std::mutex signalsLock;
    std::string watchedCallId;  // under signalsLock
    std::unique_ptr<core::CallSignals> callSignals;  // under signalsLock; made once
    core::CallSignals& signals();  // any thread
    void onStackOrHere(std::function<void()> task);
    void refreshSignalTaps();      // stack thread, as are the rest
    void refreshRecordingTaps();
    void refreshRecordingTaps(const std::string& recordingId, RecordingSession& session);
    void openTap(BridgeTap& tap, const std::vector<int>& wanted, core::SignalRing* signal,
                 core::RecordingRing* recording, core::RealtimeRing* realtime, const std::atomic<bool>* listening);
    void closeTap(BridgeTap& tap);
    void closeSessionTaps(RecordingSession& session);
    void closeEveryTap();
    std::vector<int> farSlotsOf(const std::vector<std::string>& callIds);
    bool anyMuted(const std::vector<std::string>& callIds);
    core::RecordingFeed* recordingRingsOf(const std::string& recordingId) const;  // any thread

    // Consent notices and beeps (sip_notices.cpp), engine loop. One notice per recording id.
    struct Notice {
        std::shared_ptr<TonePlayer> player;  // what plays now; null when nothing does
        int playerSlot = -1;
        std::uint64_t playerSerial = 0;  // tells this player's end from an earlier one's
        std::vector<std::string> connectedCalls;
        bool playsLocally = false;
        std::vector<std::string> calls;
        std::string beepFile;
        std::vector<std::string> files;
        bool waiting = false;
        std::int64_t beepPeriod = 0;
        std::uint64_t timer = 0;
        bool beeping = false;
        std::function<void(core::NoticeProgress)> progress;
        bool intoRecording = false;
    };
    std::map<std::string, Notice> notices;
    std::uint64_t noticeSerial = 0;
    // 0 playing, 1 nowhere to play yet, 2 failed.
    int playNotice(const std::string& recordingId, const std::vector<std::string>& callIds,
                   const std::vector<std::string>& files);
    void closeNotice(const std::string& recordingId);
    void forgetNotice(const std::string& recordingId);
    void forgetEveryNotice();
    void waitForAPort(const std::string& recordingId);
    void tryTheNoticeAgain(const std::string& recordingId);
    void noticeFinished(const std::string& recordingId, std::uint64_t serial);
    void rearmBeep(const std::string& recordingId);
    // Puts the notice's player into (slot) or out of (-1) the recording's near side.
    void hearNoticeInRecording(const std::string& recordingId, int slot);

    // Sound devices (sip_sound.cpp). Engine loop unless said otherwise; `start` and `stop` run
    // while no face operation does.
    std::atomic<bool> nullDevice{false};
    // Where the last list read came from, and the names slot 0's device opened (empty: defaults).
    SoundSystem listedSystem = SoundSystem::none;
    std::string sourceInUse;
    std::string sinkInUse;
    SoundDeviceRules rules{[this](std::function<void()> task) { loop.post(std::move(task)); },
                           [this] { return soundDeviceHeld(); }};
    // Playback through the sound device; engine loop only. After the rules, so it goes first and
    // may still give back its reason.
    Playback playback{bridge};
    std::unique_ptr<DeviceWatch> deviceWatch;
    // `volumes` is written under volumesLock, so other threads read it whole (currentVolumes).
    mutable std::mutex volumesLock;
    core::Volumes currentVolumes() const;  // any thread
    void startSoundDevice();   // owner's thread, from start
    // Whether a call's media can start: the null device is in use, or slot 0's device works or
    // opened again.
    bool soundDeviceWorks();
    void stopSoundDevice();    // owner's thread, from stop
    bool soundDeviceHeld();
    bool anyCall();
    // The machine device on the names; nothing, or why it fell back to the null device.
    std::optional<std::string> openSoundDevice(const std::string& source, const std::string& sink);

    // Tones and the ringer (sip_tones.cpp), engine loop.
    struct Tone {
        std::string file;
        bool loop = false;
        core::ToneOutput output = core::ToneOutput::speakers;
        core::ToneLevel level = core::ToneLevel::speaker;
    };
    std::shared_ptr<TonePlayer> tonePlayer;
    int toneSlot = -1;
    int toneSink = -1;  // the slot the tone plays into
    std::optional<Tone> lastTone;
    std::function<void()> onEndAction;
    std::function<void()> toneEnded;
    std::unique_ptr<RingerDevice> ringer;
    void startTone(const Tone& tone);
    void stopTone();
    int toneDestination(core::ToneOutput output);
    void closeRinger();
    float toneGain(core::ToneLevel level) const;
    // The playing tone takes the volume its level names now (after the volumes changed).
    void applyToneVolume();

    // Volumes, metering and codecs (sip_volumes.cpp, sip_codecs.cpp).
    CodecTable codecs;
    core::Volumes volumes;  // the last given, under volumesLock
    // The level meter: a silent port slot 0 feeds, so the bridge reads the microphone without a
    // call. Engine loop only; it counts one reason to want the sound device while open.
    std::shared_ptr<MediaPort> meterPort;
    int meterSlot = -1;
    void applyConversationLevel(Call& call);  // stack thread
    void openMeter();
    void closeMeter();
};

// The running backend the switch module answers for; null while stopped, and then it claims nothing.
extern std::atomic<SipBackend::Impl*> switchTarget;
// The trace module's sink and the switch listener: libre's trace hook carries no user data.
extern std::atomic<core::ISipTraceSink*> traceSink;
extern std::atomic<const std::function<void(std::string)>*> switchNamed;
// libre's handler of a REFER in a call's dialog; its argument is the Call.
void onReferInCall(struct ::sip* stack, const struct ::sip_msg* message, void* arg);
// Shared by the call road and hold (sip_calls.cpp).
std::string messageBody(const struct sip_msg* message);
struct mbuf* messageBuffer(const std::string& text);
int callCredentials(char** user, char** password, const char* realm, void* arg);
void onSipTrace(bool sent, int transport, const struct sa* source, const struct sa* destination,
                const std::uint8_t* packet, std::size_t length);

}  // namespace tovalin::sip
