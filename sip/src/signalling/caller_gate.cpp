#include "signalling/caller_gate.h"

#include <algorithm>
#include <iterator>

namespace tovalin::sip {

GateVerdict judgeCaller(const Caller& caller, const GateCounts& counts, const CallerLimits& limits) {
    if (counts.calls >= limits.slots) {
        return GateVerdict::full;
    }
    if (counts.invitations >= limits.forInvitations()) {
        return GateVerdict::kept;
    }
    const std::string key = caller.key();
    const auto sameCaller = static_cast<std::size_t>(std::count_if(
        counts.ringing.begin(), counts.ringing.end(), [&](const Caller& other) { return other.key() == key; }));
    if (sameCaller >= limits.ringingPerCaller) {
        return GateVerdict::caller;
    }
    if (caller.known) {
        return GateVerdict::ring;
    }
    const auto sameSource = static_cast<std::size_t>(
        std::count_if(counts.ringing.begin(), counts.ringing.end(),
                      [&](const Caller& other) { return !other.known && other.source == caller.source; }));
    if (sameSource >= limits.ringingPerSource() || counts.unansweredFromSource >= limits.unansweredPerSource) {
        return GateVerdict::source;
    }
    if (counts.invitations >= limits.forUnknownCallers() || counts.calls + limits.keptForKnownCallers >= limits.slots) {
        return GateVerdict::kept;
    }
    return GateVerdict::ring;
}

std::string refusalKey(const Caller& caller, bool forItsOwnCalls) {
    return caller.known || forItsOwnCalls || caller.source.empty() ? caller.key() : caller.source;
}

void UnansweredRings::rang(const std::string& source, const std::string& callId, Clock::time_point now) {
    forgetBefore(now);
    if (bySource_.size() >= kSourcesKept && bySource_.find(source) == bySource_.end()) {
        // More sources than are kept: the one whose last ring is oldest goes.
        const auto oldest = std::min_element(bySource_.begin(), bySource_.end(), [](const auto& one, const auto& two) {
            return one.second.back().at < two.second.back().at;
        });
        bySource_.erase(oldest);
    }
    bySource_[source].push_back({now, callId});
}

void UnansweredRings::answered(const std::string& callId) {
    for (auto entry = bySource_.begin(); entry != bySource_.end(); ++entry) {
        std::deque<Ring>& rings = entry->second;
        const auto found =
            std::find_if(rings.begin(), rings.end(), [&](const Ring& ring) { return ring.callId == callId; });
        if (found != rings.end()) {
            rings.erase(found);
            if (rings.empty()) {
                bySource_.erase(entry);
            }
            return;
        }
    }
}

std::size_t UnansweredRings::from(const std::string& source, Clock::time_point now) {
    forgetBefore(now);
    const auto found = bySource_.find(source);
    return found == bySource_.end() ? 0 : found->second.size();
}

void UnansweredRings::forgetBefore(Clock::time_point now) {
    for (auto entry = bySource_.begin(); entry != bySource_.end();) {
        std::deque<Ring>& rings = entry->second;
        while (!rings.empty() && now - rings.front().at >= window_) {
            rings.pop_front();
        }
        entry = rings.empty() ? bySource_.erase(entry) : std::next(entry);
    }
}

void KnownCallers::setBook(std::vector<std::string> addresses) {
    book_ = std::move(addresses);
    index();
}

void KnownCallers::remember(const std::string& address) {
    if (address.empty()) {
        return;
    }
    std::erase(recent_, address);
    recent_.push_back(address);
    if (recent_.size() > kRecentKept) {
        recent_.pop_front();
    }
    index();
}

bool KnownCallers::knows(const std::string& identity, bool ofOwnDomain) const {
    return !identity.empty() && index_.find(identity, ofOwnDomain) != nullptr;
}

void KnownCallers::index() {
    std::vector<core::Contact> entries;
    entries.reserve(book_.size() + recent_.size());
    for (const std::string& address : book_) {
        entries.push_back({.number = address});
    }
    for (const std::string& address : recent_) {
        entries.push_back({.number = address});
    }
    index_.reset(std::move(entries));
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
