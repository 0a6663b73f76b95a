#include "signalling/caller_gate.h"

#include <algorithm>

namespace tovalin::sip {

GateVerdict judgeCaller(const Caller& caller, const std::vector<Caller>& ringing, std::size_t callsKept,
                        const CallerLimits& limits) {
    if (callsKept >= limits.slots) {
        return GateVerdict::full;
    }
    const std::string key = caller.key();
    const auto sameCaller = static_cast<std::size_t>(std::count_if(
        ringing.begin(), ringing.end(), [&](const Caller& other) { return other.key() == key; }));
    // The switch's own address is everyone's: only a host calling directly is counted as one.
    const auto sameHost = caller.throughTheSwitch
                              ? std::size_t{0}
                              : static_cast<std::size_t>(
                                    std::count_if(ringing.begin(), ringing.end(), [&](const Caller& other) {
                                        return !other.throughTheSwitch && other.source == caller.source;
                                    }));
    if (sameCaller >= limits.ringingPerCaller || sameHost >= limits.ringingPerHost()) {
        return GateVerdict::flood;
    }
    if (callsKept + limits.reservedSlots >= limits.slots && (sameCaller > 0 || sameHost > 0)) {
        return GateVerdict::flood;
    }
    return GateVerdict::ring;
}

bool RefusalTally::refused(const std::string& caller, Clock::time_point now) {
    const auto found = counts_.find(caller);
    if (found != counts_.end() && now - found->second.since < window_) {
        ++found->second.refused;
        return false;
    }
    if (found != counts_.end()) {
        tell(caller, found->second);
        counts_.erase(found);
    }
    if (counts_.size() >= kCallersKept) {
        // More callers than are kept: the one counted longest is told now to make room.
        const auto oldest = std::min_element(
            counts_.begin(), counts_.end(),
            [](const auto& one, const auto& two) { return one.second.since < two.second.since; });
        tell(oldest->first, oldest->second);
        counts_.erase(oldest);
    }
    counts_[caller] = Count{now, 1};
    return true;
}

std::optional<RefusalTally::Clock::time_point> RefusalTally::close(Clock::time_point now) {
    std::optional<Clock::time_point> next;
    for (auto entry = counts_.begin(); entry != counts_.end();) {
        const Clock::time_point ends = entry->second.since + window_;
        if (ends <= now) {
            tell(entry->first, entry->second);
            entry = counts_.erase(entry);
            continue;
        }
        next = next ? std::min(*next, ends) : ends;
        ++entry;
    }
    return next;
}

void RefusalTally::tell(const std::string& caller, const Count& count) {
    if (count.refused > 1) {
        say_(std::to_string(count.refused - 1) + " more " + what_ + " from " + caller + " " + done_ +
             " within " + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(window_).count()) +
             " s of the first");
    }
}

}  // namespace tovalin::sip
