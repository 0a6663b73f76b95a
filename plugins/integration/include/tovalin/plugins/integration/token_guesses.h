#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace tovalin::plugins::integration {

// The pace at which tokens may be tried. Every token looked at spends one from its client's budget
// and one from the API's, given back when it was the right one; a budget refills at its pace up to
// its burst. While either is spent the client is told to wait and its token is not looked at, so a
// guesser learns nothing faster than the pace however fast it asks, and from however many loopback
// addresses. What was refused is told as one line per client per window. Any thread.
class TokenGuesses {
public:
    using Clock = std::chrono::steady_clock;
    struct Pace {
        double clientBurst = 10;
        double clientPerSecond = 1;
        double allBurst = 30;
        double allPerSecond = 5;
        std::chrono::milliseconds window{std::chrono::seconds(60)};
    };

    TokenGuesses() : TokenGuesses(Pace{}) {}
    explicit TokenGuesses(Pace pace) : pace_(pace), all_{pace.allBurst, {}} {}

    // Nothing when the client's token may be looked at now, which spends from both budgets;
    // otherwise how long it waits before one may, and the refusal is counted.
    std::optional<std::chrono::milliseconds> spend(const std::string& client, Clock::time_point now);
    // The token looked at was the right one: what it spent is given back.
    void right(const std::string& client);
    // The token looked at was wrong.
    void wrong(const std::string& client, Clock::time_point now);
    // Tells the windows that ended by now; when the next one ends, or nothing while none is counted.
    std::optional<Clock::time_point> close(Clock::time_point now);

private:
    struct Budget {
        double left = 0;
        Clock::time_point at{};
    };
    struct Tally {
        Clock::time_point since{};
        std::size_t wrong = 0;
        std::size_t waited = 0;
    };
    static constexpr std::size_t kClientsKept = 256;

    void refill(Budget& budget, double burst, double perSecond, Clock::time_point now) const;
    Tally& tallyOf(const std::string& client, Clock::time_point now);
    void tell(const std::string& client, const Tally& tally) const;

    Pace pace_;
    std::mutex mutex_;
    Budget all_;
    std::map<std::string, Budget> clients_;
    std::map<std::string, Tally> tallies_;
};

}  // namespace tovalin::plugins::integration
