#include "tovalin/capture/conversation_detector.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <utility>

namespace tovalin::capture {

void SignalTrail::saw(const Reading& reading) {
    if (!readings.empty() && readings.back().sameFlags(reading)) {
        return;
    }
    readings.push_back(reading);
    if (readings.size() > capacity) {
        readings.erase(readings.begin());
    }
}

std::string SignalTrail::render(std::int64_t settle, std::int64_t holdOff) const {
    std::string text = "# trail: settle " + std::to_string(settle) + " ms, hold-off " + std::to_string(holdOff) +
                       " ms; H held, P playing, D the holder's own output, T talking\n";
    for (const Reading& reading : readings) {
        text += std::to_string(reading.at);
        text += ' ';
        text += reading.held ? 'H' : '.';
        text += reading.playing ? 'P' : '.';
        text += reading.holderPlays ? 'D' : '.';
        text += reading.talking ? 'T' : '.';
        text += '\n';
    }
    return text;
}

namespace {

bool isFlagWord(std::string_view word) {
    return word.size() == 4 && (word[0] == 'H' || word[0] == '.') && (word[1] == 'P' || word[1] == '.') &&
           (word[2] == 'D' || word[2] == '.') && (word[3] == 'T' || word[3] == '.');
}

bool allDigits(std::string_view word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::vector<Reading> SignalTrail::parse(std::string_view text) {
    std::vector<Reading> readings;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string before;
        std::string word;
        while (words >> word) {
            std::int64_t at = 0;
            if (isFlagWord(word) && allDigits(before) &&
                std::from_chars(before.data(), before.data() + before.size(), at).ec == std::errc()) {
                readings.push_back(Reading{at, word[0] == 'H', word[1] == 'P', word[2] == 'D', word[3] == 'T'});
                break;
            }
            before = std::move(word);
        }
    }
    return readings;
}

ConversationGate::ConversationGate(DetectorSettings settings)
    : settings_(std::move(settings)), talking_(settings_.startTalking) {}

void ConversationGate::setSettings(DetectorSettings settings) {
    settings_ = std::move(settings);
}

GateTurn ConversationGate::saw(bool held, bool holderPlays, bool playing, std::chrono::steady_clock::time_point now) {
    const bool condition = held && holderPlays;
    // Confirmed: since the condition last became true, something played at some poll.
    if (!condition || playing) {
        confirmed_ = condition;
    }
    if (condition == talking_) {
        pending_ = false;
        return GateTurn::stays;
    }
    if (!pending_) {
        pending_ = true;
        pendingSince_ = now;
        return GateTurn::stays;
    }
    const std::int64_t wait = talking_ ? settings_.holdOff : settings_.settle;
    if (now - pendingSince_ < std::chrono::milliseconds(wait) || (condition && !confirmed_)) {
        return GateTurn::stays;
    }
    talking_ = condition;
    pending_ = false;
    return condition ? GateTurn::begins : GateTurn::ends;
}

std::vector<Reading> replay(const std::vector<Reading>& readings, std::int64_t settle, std::int64_t holdOff,
                            std::int64_t step) {
    std::vector<Reading> seen;
    if (readings.empty() || step < 1) {
        return seen;
    }
    DetectorSettings settings;
    settings.settle = settle;
    settings.holdOff = holdOff;
    ConversationGate gate(settings);
    const std::chrono::steady_clock::time_point base{};
    auto ask = [&](const Reading& reading, std::int64_t t) {
        gate.saw(reading.held, reading.holderPlays, reading.playing, base + std::chrono::milliseconds(t));
        const Reading made{t, reading.held, reading.playing, reading.holderPlays, gate.talking()};
        if (seen.empty() || !seen.back().sameFlags(made)) {
            seen.push_back(made);
        }
    };
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const Reading& reading = readings[i];
        if (i + 1 == readings.size()) {
            ask(reading, reading.at);
            break;
        }
        for (std::int64_t t = reading.at; t < readings[i + 1].at; t += step) {
            ask(reading, t);
        }
    }
    return seen;
}

namespace {

std::int64_t rankedChoice(std::span<const Device> devices) {
    std::int64_t best = -1;
    int bestScore = -1;
    float bestLevel = 0.0F;
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const Device& device = devices[i];
        const bool audible = device.level > 0.0005F;
        const int primary = device.rankHigh ? (audible ? 3 : 2) : (audible ? 1 : 0);
        const int secondary = audible ? 0 : device.rankMid ? 2 : device.rankLow ? 1 : 0;
        const int score = primary * 4 + secondary;
        if (score > bestScore || (score == bestScore && device.level > bestLevel)) {
            best = static_cast<std::int64_t>(i);
            bestScore = score;
            bestLevel = device.level;
        }
    }
    return best;
}

}  // namespace

std::int64_t theOneCarryingSound(std::span<const Device> devices) {
    return rankedChoice(devices);
}

std::int64_t theOneBeingListenedTo(std::span<const Device> devices) {
    return rankedChoice(devices);
}

}  // namespace tovalin::capture
