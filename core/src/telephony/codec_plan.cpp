#include "tovalin/core/telephony/codec_plan.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace tovalin::core {

namespace {

constexpr std::array<std::string_view, 4> kPreferred = {"opus", "G722", "PCMU", "PCMA"};

// Decimal digits only, within an unsigned 32-bit number; anything else reads as 0.
std::uint32_t numberIn(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return 0;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > std::numeric_limits<std::uint32_t>::max()) {
            return 0;
        }
    }
    return static_cast<std::uint32_t>(value);
}

// The fields are signed; a number beyond them is as unreadable as a letter.
std::int32_t fieldFrom(std::uint32_t number) {
    return number > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())
               ? 0
               : static_cast<std::int32_t>(number);
}

}  // namespace

CodecInfo describeCodec(std::string_view id) {
    CodecInfo info{std::string(id), std::string(id), 0, 1};
    const auto slash = id.find('/');
    if (slash == std::string_view::npos) {
        return info;
    }
    info.encoding = std::string(id.substr(0, slash));
    const std::string_view rest = id.substr(slash + 1);
    const auto second = rest.find('/');
    if (second == std::string_view::npos) {
        info.clockRate = fieldFrom(numberIn(rest));
    } else {
        info.clockRate = fieldFrom(numberIn(rest.substr(0, second)));
        info.channels = fieldFrom(numberIn(rest.substr(second + 1)));
    }
    return info;
}

bool offeredByDefault(const CodecInfo& codec) {
    return std::find(kPreferred.begin(), kPreferred.end(), codec.encoding) != kPreferred.end();
}

std::vector<CodecChoice> planCodecs(std::span<const CodecChoice> stored, std::span<const CodecInfo> stack) {
    std::vector<CodecChoice> plan;
    auto planned = [&plan](const std::string& id) {
        return std::any_of(plan.begin(), plan.end(),
                           [&id](const CodecChoice& choice) { return choice.id == id; });
    };
    auto listed = [&stack](const std::string& id) {
        return std::any_of(stack.begin(), stack.end(),
                           [&id](const CodecInfo& codec) { return codec.id == id; });
    };
    for (const auto& choice : stored) {
        if (listed(choice.id) && !planned(choice.id)) {
            plan.push_back(choice);
        }
    }
    auto addNew = [&](auto&& belongs) {
        for (const auto& codec : stack) {
            if (belongs(codec) && !planned(codec.id)) {
                plan.push_back({codec.id, offeredByDefault(codec)});
            }
        }
    };
    for (const std::string_view encoding : kPreferred) {
        addNew([encoding](const CodecInfo& codec) { return codec.encoding == encoding; });
    }
    addNew([](const CodecInfo&) { return true; });
    if (!plan.empty() &&
        std::none_of(plan.begin(), plan.end(), [](const CodecChoice& c) { return c.enabled; })) {
        plan.front().enabled = true;
    }
    return plan;
}

}  // namespace tovalin::core
