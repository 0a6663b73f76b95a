// Which invitations may ring. Callers are counted by who they are, not by the host they came
// through: behind a registrar every caller arrives from the registrar's address, so a cap on the
// address let one caller's flood keep every other caller out. Stack thread only.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tovalin::sip {

// Who an invitation is from: the identity the line's switch asserts (P-Asserted-Identity, RFC 3325,
// believed from the switch alone), else the From address with the host it came from.
struct Caller {
    std::string identity;
    std::string source;  // the network source, as the stack saw it
    bool throughTheSwitch = false;
    // The key the caps and the counts of refusals go by.
    std::string key() const { return throughTheSwitch ? identity : identity + " from " + source; }
};

struct CallerLimits {
    std::size_t slots = 16;            // calls at once, every state counted
    std::size_t ringingPerCaller = 2;  // a redial while the first call still rings
    // The last slots are for callers with nothing ringing: two flooding hosts cannot take them all.
    std::size_t reservedSlots = 2;
    // A host other than the line's switch rings at most half the slots the floods may reach.
    std::size_t ringingPerHost() const { return (slots - reservedSlots) / 2; }
};

// Ring, or refuse for want of a slot; `ringing` are the callers of the calls ringing now.
enum class GateVerdict { ring, full, flood };
GateVerdict judgeCaller(const Caller& caller, const std::vector<Caller>& ringing, std::size_t callsKept,
                        const CallerLimits& limits = {});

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
