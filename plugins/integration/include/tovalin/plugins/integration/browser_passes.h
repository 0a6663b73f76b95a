#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovalin::plugins::integration {

// The name of the cookie a browser's pass travels in.
inline constexpr std::string_view kPassCookie = "tovalin_pages";

// Lets the system's browser read the local pages without the API token: the program hands the
// browser an address with a one-time code, which the first request trades, once and within a
// minute, for a cookie that opens the reads for the rest of the run. A browser cannot send a
// header, and the token itself must never sit in its address bar and history. Any thread.
class BrowserPasses {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kCodeLife{60};
    // The oldest session goes when one more is made: every pressed link makes one.
    static constexpr std::size_t kMostSessions = 16;

    std::string issue(Clock::time_point now);
    // The session a live code is traded for, spending the code; empty for a code spent, stale or
    // never issued.
    std::string trade(std::string_view code, Clock::time_point now);
    bool admits(std::string_view session) const;

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, Clock::time_point>> codes_;
    std::deque<std::string> sessions_;
};

// The value of the named cookie in a Cookie header; empty when it is not there.
std::string cookieValue(std::string_view header, std::string_view name);

}  // namespace tovalin::plugins::integration
