#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/telephony/account_config.h"
#include "tovalin/core/recording/consent_posture.h"

namespace tovalin::core {

// Which calls are recorded.
enum class RecordingPolicy : std::int32_t {
    never = 0,
    ask = 1,
    always = 2,
    theseAccounts = 3,
};

// "ask", "always", "these-accounts"; "never" for never and any value outside the table.
std::string_view toString(RecordingPolicy policy);
std::optional<RecordingPolicy> parseRecordingPolicy(std::string_view text);

// The "recording" group; the last four fields are the library's retention policy.
struct RecordingSettings {
    RecordingPolicy policy = RecordingPolicy::never;
    std::vector<std::string> accounts;                  // the account ids recorded under these-accounts
    ConsentPosture consent = ConsentPosture::announce;  // for accounts that name none
    std::string announcement;                           // sound file; empty: none chosen
    std::int32_t toneIntervalSeconds = 15;              // 5 to 120
    bool keepNotices = false;                           // the announcement and the tone are recorded too
    bool keepStems = true;                              // a file per person beside the conversation
    std::string library;                                // empty: the default recordings folder
    std::int32_t maxAgeDays = 0;                        // 0: no limit; up to 3650
    std::int32_t maxSizeMegabytes = 0;                  // 0: no limit; up to 4000000
    std::int32_t dropStemsAfterDays = 0;                // 0: never; up to 3650
    std::int32_t freeSpaceFloorMegabytes = 500;         // 100 to 100000

    friend bool operator==(const RecordingSettings&, const RecordingSettings&) = default;
};

std::string asText(const RecordingSettings& settings);
// Never fails: whatever is missing or unusable keeps its default, numbers are held to their ranges.
// A stored "confirm" reads as silent.
RecordingSettings recordingFrom(std::string_view text);

// The account's own posture when it names one, otherwise the group's.
ConsentPosture consentFor(const RecordingSettings& settings, const AccountConfig& account);
// never, ask or always; these-accounts is resolved against the account list.
RecordingPolicy recordingPolicyFor(const RecordingSettings& settings, std::string_view accountId);

}  // namespace tovalin::core
