#include "tovalin/core/speech/realtime_purse.h"

#include <algorithm>
#include <array>
#include <limits>

#include "foundation/enum_fallback.h"

namespace tovalin::core {
namespace {

constexpr std::int64_t kMsPerMinute = 60000;

bool reached(std::int64_t ceiling, std::int64_t spent, std::int64_t earlier) {
    return ceiling > 0 && spent + earlier >= ceiling;
}

}  // namespace

std::string_view toString(RealtimeSpend spend) {
    constexpr std::array<std::string_view, 3> texts{"fine", "model-only", "stop"};
    return enum_texts::textOr(spend, texts, 0);
}

void RealtimePurse::thisMonth(std::int64_t recogniser, std::int64_t model) {
    recogniserEarlier_ = std::max<std::int64_t>(recogniser, 0);
    modelEarlier_ = std::max<std::int64_t>(model, 0);
}

void RealtimePurse::listenedFor(std::int64_t sessionMs) {
    if (sessionMs > listenedUpTo_ && settings_.recogniser_price_per_minute > 0) {
        const std::int64_t elapsed = sessionMs - listenedUpTo_;
        const std::int64_t price = settings_.recogniser_price_per_minute;
        const std::int64_t most = std::numeric_limits<std::int64_t>::max();
        // A long jump at a high price is charged everything rather than overflowing.
        const std::int64_t charge = elapsed > most / price ? most : elapsed * price / kMsPerMinute;
        recogniserSpent_ = charge > most - recogniserSpent_ ? most : recogniserSpent_ + charge;
        listenedUpTo_ = sessionMs;
        return;
    }
    listenedUpTo_ = std::max(listenedUpTo_, sessionMs);
}

void RealtimePurse::modelSpent(std::int64_t amount) {
    const std::int64_t most = std::numeric_limits<std::int64_t>::max();
    const std::int64_t cost = std::max<std::int64_t>(amount, 0);
    modelSpent_ = cost > most - modelSpent_ ? most : modelSpent_ + cost;
}

RealtimeSpend RealtimePurse::verdict() const {
    if (reached(settings_.recogniser_ceiling, recogniserSpent_, recogniserEarlier_)) {
        return RealtimeSpend::stop;
    }
    if (reached(settings_.model_ceiling, modelSpent_, modelEarlier_)) {
        return RealtimeSpend::modelOnly;
    }
    return RealtimeSpend::fine;
}

std::string_view RealtimePurse::trouble() const {
    switch (verdict()) {
        case RealtimeSpend::stop:
            return "recogniser-ceiling";
        case RealtimeSpend::modelOnly:
            return "model-ceiling";
        default:
            return {};
    }
}

}  // namespace tovalin::core
