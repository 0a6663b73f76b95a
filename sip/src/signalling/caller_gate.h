// Which invitations may ring. A caller writes its own From, and through the line's switch any
// number of made-up names arrive from one address: what a caller cannot choose is the source it
// arrives from and how often its calls ring there unanswered, so callers the phone does not know
// are budgeted by source; the names are counted too, so that one caller behind a busy switch
// cannot ring every slot the switch's callers may take. The last slots are kept for calls placed
// here and for callers the phone knows. Stack thread only.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tovalin/core/telephony/contact_book.h"

namespace tovalin::sip {

// Who an invitation is from: the identity the line's switch asserts (P-Asserted-Identity, RFC 3325,
// believed from the switch alone), else the From address with the host it came from.
struct Caller {
    std::string identity;
    std::string source;  // the network source, as the stack saw it
    bool throughTheSwitch = false;
    // In the address book or the recent calls (answered here or placed from here).
    bool known = false;
    // The key the caps and the counts of refusals go by.
    std::string key() const { return throughTheSwitch ? identity : identity + " from " + source; }
};

struct CallerLimits {
    std::size_t slots = 16;            // calls at once, every state counted
    std::size_t ringingPerCaller = 2;  // a redial while the first call still rings
    std::size_t keptForCallsOut = 2;   // no invitation takes these
    std::size_t keptForKnownCallers = 2;
    // Unanswered calls of unknown callers that rang from one source within a minute.
    std::size_t unansweredPerSource = 10;
    // Invitations take at most this many slots; unknown callers two fewer.
    std::size_t forInvitations() const { return slots - keptForCallsOut; }
    std::size_t forUnknownCallers() const { return forInvitations() - keptForKnownCallers; }
    // Unknown callers from one source ring in at most half the slots theirs: two sources cannot take
    // them all.
    std::size_t ringingPerSource() const { return forUnknownCallers() / 2; }
};

// What the gate weighs an invitation against.
struct GateCounts {
    std::vector<Caller> ringing;  // the callers of the incoming calls ringing now
    std::size_t invitations = 0;  // incoming calls kept, ringing or answered
    std::size_t calls = 0;        // every call kept
    // Unanswered calls that rang from the invitation's source within the minute (UnansweredRings).
    std::size_t unansweredFromSource = 0;
};

// Ring; or refused: every slot is taken, the caller has calls ringing already, its source has
// spent its budget, or the slots left are kept (for calls out, for known callers).
enum class GateVerdict { ring, full, caller, source, kept };
GateVerdict judgeCaller(const Caller& caller, const GateCounts& counts, const CallerLimits& limits = {});

// The key a refusal is counted and told by: the caller itself when the phone knows it or it was
// refused for its own calls ringing, else its source, so that a flood of made-up names is told as
// one.
std::string refusalKey(const Caller& caller, bool forItsOwnCalls);

// The calls of unknown callers that rang and are still unanswered, per source, over a window.
class UnansweredRings {
public:
    using Clock = std::chrono::steady_clock;
    explicit UnansweredRings(std::chrono::milliseconds window = std::chrono::minutes(1)) : window_(window) {}

    void rang(const std::string& source, const std::string& callId, Clock::time_point now);
    // An answered call was a person's: it no longer counts against its source.
    void answered(const std::string& callId);
    std::size_t from(const std::string& source, Clock::time_point now);

private:
    struct Ring {
        Clock::time_point at;
        std::string callId;
    };
    static constexpr std::size_t kSourcesKept = 256;
    void forgetBefore(Clock::time_point now);

    std::chrono::milliseconds window_;
    std::map<std::string, std::deque<Ring>> bySource_;
};

// The callers the phone knows: the address book's numbers and addresses (given whole) and the far
// ends of its recent calls, the newest kept.
class KnownCallers {
public:
    void setBook(std::vector<std::string> addresses);
    void remember(const std::string& address);
    // Whether the identity is one of them; a name (not a number) of another host than the line's
    // own is known only as written with its host.
    bool knows(const std::string& identity, bool ofOwnDomain) const;

private:
    static constexpr std::size_t kRecentKept = 256;
    void index();

    std::vector<std::string> book_;
    std::deque<std::string> recent_;
    core::ContactBook index_;
};

// The log of refused invitations (or of what else is turned away), summed up per caller and window
// as the history keeps them: the first refusal of a caller in a window is told, the rest are
// counted and told as one line when the window ends.
class RefusalTally {
public:
    using Clock = std::chrono::steady_clock;
    using Say = std::function<void(const std::string& line)>;

    // The summary reads "3 more <what> from <caller> <done> within 60 s of the first".
    RefusalTally(std::chrono::milliseconds window, Say say, std::string what = "invitation(s)",
                 std::string done = "refused")
        : window_(window), say_(std::move(say)), what_(std::move(what)), done_(std::move(done)) {}

    // Whether this refusal is the first of its caller in the window (and so to be told in full).
    bool refused(const std::string& caller, Clock::time_point now);
    // Tells the windows that ended by now; when the next one ends, or nothing is counted.
    std::optional<Clock::time_point> close(Clock::time_point now);
    std::chrono::milliseconds window() const { return window_; }

private:
    struct Count {
        Clock::time_point since;
        std::size_t refused = 0;
    };
    static constexpr std::size_t kCallersKept = 256;
    void tell(const std::string& caller, const Count& count);

    std::chrono::milliseconds window_;
    Say say_;
    std::string what_;
    std::string done_;
    std::map<std::string, Count> counts_;
};

}  // namespace tovalin::sip
