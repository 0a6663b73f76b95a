#include "tovalin/plugins/integration/browser_passes.h"

#include <algorithm>
#include <random>

#include "tovalin/core/outward/api_records.h"

namespace tovalin::plugins::integration {
namespace {

// 128 bits from the system's own source: a code or a session is as good as the token while it lives.
std::string freshSecret() {
    static constexpr char hex[] = "0123456789abcdef";
    std::random_device device;
    std::string out;
    out.reserve(32);
    for (int word = 0; word < 4; ++word) {
        const std::uint32_t value = device();
        for (int shift = 28; shift >= 0; shift -= 4) {
            out.push_back(hex[(value >> shift) & 0xFu]);
        }
    }
    return out;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::string BrowserPasses::issue(Clock::time_point now) {
    std::string code = freshSecret();
    std::lock_guard lock(mutex_);
    std::erase_if(codes_, [now](const auto& entry) { return now - entry.second > kCodeLife; });
    codes_.emplace_back(code, now);
    return code;
}

std::string BrowserPasses::trade(std::string_view code, Clock::time_point now) {
    if (code.empty()) {
        return {};
    }
    std::lock_guard lock(mutex_);
    const auto found = std::find_if(codes_.begin(), codes_.end(), [&](const auto& entry) {
        return core::sameSecret(entry.first, code);
    });
    if (found == codes_.end()) {
        return {};
    }
    const bool live = now - found->second <= kCodeLife;
    codes_.erase(found);
    if (!live) {
        return {};
    }
    sessions_.push_back(freshSecret());
    if (sessions_.size() > kMostSessions) {
        sessions_.pop_front();
    }
    return sessions_.back();
}

bool BrowserPasses::admits(std::string_view session) const {
    if (session.empty()) {
        return false;
    }
    std::lock_guard lock(mutex_);
    return std::any_of(sessions_.begin(), sessions_.end(),
                       [&](const std::string& kept) { return core::sameSecret(kept, session); });
}

std::string cookieValue(std::string_view header, std::string_view name) {
    while (!header.empty()) {
        const std::size_t semicolon = header.find(';');
        const std::string_view piece = trimmed(header.substr(0, semicolon));
        header = semicolon == std::string_view::npos ? std::string_view() : header.substr(semicolon + 1);
        const std::size_t equals = piece.find('=');
        if (equals != std::string_view::npos && trimmed(piece.substr(0, equals)) == name) {
            return std::string(trimmed(piece.substr(equals + 1)));
        }
    }
    return {};
}

}  // namespace tovalin::plugins::integration
