#pragma once

#include <cstdint>
#include <string_view>

namespace tovalin::core {

// Monthly ceilings of a live session's spending, in millionths of the currency unit; 0 or less is none.
struct RealtimeSpendSettings {
    std::int64_t recogniser_ceiling = 0;  // a month
    std::int64_t model_ceiling = 0;       // a month
    std::int64_t recogniser_price_per_minute = 0;  // of audio listened to

    friend bool operator==(const RealtimeSpendSettings&, const RealtimeSpendSettings&) = default;
};

// Whether a live session may go on spending.
enum class RealtimeSpend : std::int32_t {
    fine = 0,
    modelOnly = 1,  // the model's ceiling is reached: no more questions, listening goes on
    stop = 2,       // the recogniser's ceiling is reached: the session stops
};

// "fine", "model-only", "stop"; "fine" for any other value.
std::string_view toString(RealtimeSpend spend);

// The running cost of one live session on top of what was spent earlier in the month. It knows no
// calendar (the caller works out the month's earlier spending) and takes no lock: its owner calls it
// under the owner's own mutex. Spending only grows, so a reached ceiling stays reached.
class RealtimePurse {
public:
    explicit RealtimePurse(RealtimeSpendSettings settings) : settings_(settings) {}

    static RealtimeSpendSettings settle(RealtimeSpendSettings settings) { return settings; }

    // What was spent this month before the session; negative amounts count as 0.
    void thisMonth(std::int64_t recogniser, std::int64_t model);
    // The session's elapsed listening time; each call's fraction of a millionth is dropped.
    void listenedFor(std::int64_t sessionMs);
    void modelSpent(std::int64_t amount);
    RealtimeSpend verdict() const;
    // "recogniser-ceiling", "model-ceiling", or empty when fine.
    std::string_view trouble() const;

    const RealtimeSpendSettings& settings() const { return settings_; }
    std::int64_t recogniserCost() const { return recogniserSpent_; }
    std::int64_t modelCost() const { return modelSpent_; }
    std::int64_t recogniserMonthBefore() const { return recogniserEarlier_; }
    std::int64_t modelMonthBefore() const { return modelEarlier_; }
    std::int64_t listenedUpTo() const { return listenedUpTo_; }

private:
    RealtimeSpendSettings settings_;
    std::int64_t recogniserSpent_ = 0;
    std::int64_t modelSpent_ = 0;
    std::int64_t recogniserEarlier_ = 0;
    std::int64_t modelEarlier_ = 0;
    std::int64_t listenedUpTo_ = 0;
};

}  // namespace tovalin::core
