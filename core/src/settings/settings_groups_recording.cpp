#include "tovalin/core/settings/settings_groups_recording.h"

#include <algorithm>
#include <array>
#include <utility>

#include "settings/settings_group_enum_texts.h"
#include "tovalin/core/settings/settings_group_json.h"

namespace tovalin::core {
namespace {

using settings_json::flagAt;
using settings_json::Json;
using settings_json::numberAt;
using settings_json::textAt;

constexpr std::array<std::pair<RecordingPolicy, std::string_view>, 4> kPolicyTexts{{
    {RecordingPolicy::never, "never"},
    {RecordingPolicy::ask, "ask"},
    {RecordingPolicy::always, "always"},
    {RecordingPolicy::theseAccounts, "these-accounts"},
}};

}  // namespace

std::string_view toString(RecordingPolicy policy) {
    return settings_json::textOf(settings_json::EnumTexts<RecordingPolicy>(kPolicyTexts), policy, "never");
}

std::optional<RecordingPolicy> parseRecordingPolicy(std::string_view text) {
    return settings_json::valueOf(settings_json::EnumTexts<RecordingPolicy>(kPolicyTexts), text);
}

std::string asText(const RecordingSettings& settings) {
    Json accounts = Json::array();
    for (const std::string& account : settings.accounts) {
        accounts.push_back(account);
    }
    Json object = Json::object();
    object["policy"] = toString(settings.policy);
    object["accounts"] = std::move(accounts);
    object["consent"] = toString(settings.consent);
    object["announcement"] = settings.announcement;
    object["toneIntervalSeconds"] = settings.toneIntervalSeconds;
    object["keepStems"] = settings.keepStems;
    object["keepNotices"] = settings.keepNotices;
    object["library"] = settings.library;
    object["maxAgeDays"] = settings.maxAgeDays;
    object["maxSizeMegabytes"] = settings.maxSizeMegabytes;
    object["dropStemsAfterDays"] = settings.dropStemsAfterDays;
    object["freeSpaceFloorMegabytes"] = settings.freeSpaceFloorMegabytes;
    return settings_json::compactText(object);
}

RecordingSettings recordingFrom(std::string_view text) {
    RecordingSettings settings;
    const Json object = settings_json::objectIn(text);
    if (!object.is_object()) {
        return settings;
    }
    settings.policy = parseRecordingPolicy(textAt(object, "policy", "never")).value_or(settings.policy);
    if (auto accounts = settings_json::textsAt(object, "accounts")) {
        settings.accounts = std::move(*accounts);
    }
    if (const auto consent = parseConsentPosture(textAt(object, "consent", "announce"))) {
        // The group's own posture is never confirm: a stored confirm reads as silent.
        settings.consent = *consent == ConsentPosture::confirm ? ConsentPosture::silent : *consent;
    }
    settings.announcement = textAt(object, "announcement", "");
    settings.toneIntervalSeconds =
        std::clamp(numberAt(object, "toneIntervalSeconds", settings.toneIntervalSeconds), 5, 120);
    settings.keepStems = flagAt(object, "keepStems", settings.keepStems);
    settings.keepNotices = flagAt(object, "keepNotices", settings.keepNotices);
    settings.library = textAt(object, "library", "");
    settings.maxAgeDays = std::clamp(numberAt(object, "maxAgeDays", 0), 0, 3650);
    settings.maxSizeMegabytes = std::clamp(numberAt(object, "maxSizeMegabytes", 0), 0, 4000000);
    settings.dropStemsAfterDays = std::clamp(numberAt(object, "dropStemsAfterDays", 0), 0, 3650);
    settings.freeSpaceFloorMegabytes = std::clamp(
        numberAt(object, "freeSpaceFloorMegabytes", settings.freeSpaceFloorMegabytes), 100, 100000);
    return settings;
}

ConsentPosture consentFor(const RecordingSettings& settings, const AccountConfig& account) {
    return parseConsentPosture(account.consent).value_or(settings.consent);
}

RecordingPolicy recordingPolicyFor(const RecordingSettings& settings, std::string_view accountId) {
    switch (settings.policy) {
        case RecordingPolicy::ask:
        case RecordingPolicy::always:
            return settings.policy;
        case RecordingPolicy::theseAccounts:
            break;
        case RecordingPolicy::never:
        default:
            // A value outside the table answers never, as its text does.
            return RecordingPolicy::never;
    }
    const bool listed =
        std::find(settings.accounts.begin(), settings.accounts.end(), accountId) != settings.accounts.end();
    return listed ? RecordingPolicy::always : RecordingPolicy::never;
}

}  // namespace tovalin::core
