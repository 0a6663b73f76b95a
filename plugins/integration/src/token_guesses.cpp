#include "tovalin/plugins/integration/token_guesses.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::plugins::integration {

namespace {

std::chrono::milliseconds untilOne(double left, double perSecond) {
    return std::chrono::milliseconds(static_cast<std::int64_t>(std::ceil((1.0 - left) / perSecond * 1000.0 - 1e-6)));
}

}  // namespace

void TokenGuesses::refill(Budget& budget, double burst, double perSecond, Clock::time_point now) const {
    if (now > budget.at) {
        const double seconds = std::chrono::duration<double>(now - budget.at).count();
        budget.left = std::min(burst, budget.left + seconds * perSecond);
        budget.at = now;
    }
}

std::optional<std::chrono::milliseconds> TokenGuesses::spend(const std::string& client, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    refill(all_, pace_.allBurst, pace_.allPerSecond, now);
    auto found = clients_.find(client);
    if (found == clients_.end()) {
        if (clients_.size() >= kClientsKept) {
            // A client whose budget has grown back whole is one that is not guessing.
            for (auto entry = clients_.begin(); entry != clients_.end();) {
                refill(entry->second, pace_.clientBurst, pace_.clientPerSecond, now);
                entry = entry->second.left >= pace_.clientBurst ? clients_.erase(entry) : std::next(entry);
            }
        }
        if (clients_.size() >= kClientsKept) {
            clients_.erase(std::min_element(clients_.begin(), clients_.end(), [](const auto& one, const auto& two) {
                return one.second.at < two.second.at;
            }));
        }
        found = clients_.emplace(client, Budget{pace_.clientBurst, now}).first;
    }
    Budget& budget = found->second;
    refill(budget, pace_.clientBurst, pace_.clientPerSecond, now);
    if (budget.left >= 1.0 && all_.left >= 1.0) {
        budget.left -= 1.0;
        all_.left -= 1.0;
        return std::nullopt;
    }
    ++tallyOf(client, now).waited;
    return std::max(budget.left < 1.0 ? untilOne(budget.left, pace_.clientPerSecond) : std::chrono::milliseconds(0),
                    all_.left < 1.0 ? untilOne(all_.left, pace_.allPerSecond) : std::chrono::milliseconds(0));
}

void TokenGuesses::right(const std::string& client) {
    std::lock_guard lock(mutex_);
    all_.left = std::min(pace_.allBurst, all_.left + 1.0);
    if (const auto found = clients_.find(client); found != clients_.end()) {
        found->second.left = std::min(pace_.clientBurst, found->second.left + 1.0);
    }
}

void TokenGuesses::wrong(const std::string& client, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    ++tallyOf(client, now).wrong;
}

TokenGuesses::Tally& TokenGuesses::tallyOf(const std::string& client, Clock::time_point now) {
    const auto found = tallies_.find(client);
    if (found != tallies_.end()) {
        return found->second;
    }
    if (tallies_.size() >= kClientsKept) {
        // More clients than are kept: the one counted longest is told now to make room.
        const auto oldest = std::min_element(tallies_.begin(), tallies_.end(), [](const auto& one, const auto& two) {
            return one.second.since < two.second.since;
        });
        tell(oldest->first, oldest->second);
        tallies_.erase(oldest);
    }
    return tallies_.emplace(client, Tally{now, 0, 0}).first->second;
}

std::optional<TokenGuesses::Clock::time_point> TokenGuesses::close(Clock::time_point now) {
    std::lock_guard lock(mutex_);
    std::optional<Clock::time_point> next;
    for (auto entry = tallies_.begin(); entry != tallies_.end();) {
        const Clock::time_point ends = entry->second.since + pace_.window;
        if (ends <= now) {
            tell(entry->first, entry->second);
            entry = tallies_.erase(entry);
            continue;
        }
        next = next ? std::min(*next, ends) : ends;
        ++entry;
    }
    return next;
}

void TokenGuesses::tell(const std::string& client, const Tally& tally) const {
    const std::string within = pace_.window < std::chrono::seconds(1)
                                   ? std::to_string(pace_.window.count()) + " ms"
                                   : std::to_string(std::chrono::duration_cast<std::chrono::seconds>(pace_.window).count()) + " s";
    const std::string wrong = std::to_string(tally.wrong);
    const std::string waited = std::to_string(tally.waited);
    const std::string from = client.empty() ? std::string("an unknown client") : client;
    core::Logger::instance().log(core::LogLevel::warning, "api",
                                 wrong + " wrong token(s) from " + from + " within " + within + ", and " + waited +
                                     " request(s) told to wait without their token looked at",
                                 {{"client", from}, {"wrong", wrong}, {"waited", waited}});
}

}  // namespace tovalin::plugins::integration
