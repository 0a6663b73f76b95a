#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/telephony/account_config.h"
#include "tovalin/core/telephony/codec_plan.h"

namespace tovalin::core {

// The saved choice of a sound device for one role; an empty name means no particular device.
struct AudioDevice {
    std::string driver;
    std::string name;

    friend bool operator==(const AudioDevice&, const AudioDevice&) = default;
};

// Exactly one of the two is non-empty in a configuration read from a document.
struct RingtoneChoice {
    std::string bundled;
    std::filesystem::path file;

    friend bool operator==(const RingtoneChoice&, const RingtoneChoice&) = default;
};

// Percentages.
struct Volumes {
    std::int32_t microphone = 80;
    std::int32_t speakers = 80;
    std::int32_t ring = 50;
    std::int32_t notifications = 50;

    friend bool operator==(const Volumes&, const Volumes&) = default;
};

struct AudioSettings {
    AudioDevice microphone;
    AudioDevice speakers;
    AudioDevice ringer;
    RingtoneChoice ringtone{"classic", {}};
    Volumes volumes;

    friend bool operator==(const AudioSettings&, const AudioSettings&) = default;
};

enum class CallWaiting : std::int32_t {
    allowed = 0,
    busy = 1,
};

// "busy" for busy, "allowed" for every other value.
std::string_view toString(CallWaiting waiting);
// Exactly "busy" or "allowed".
std::optional<CallWaiting> parseCallWaiting(std::string_view text);

struct CallSettings {
    std::vector<CodecChoice> codecs;
    CallWaiting callWaiting = CallWaiting::allowed;
    std::string dialAccount;  // the id of the account the user chose for dialling
    std::int32_t redialIntervalSeconds = 15;
    std::int32_t redialGiveUpMinutes = 30;
    std::int32_t historyDays = 0;

    friend bool operator==(const CallSettings&, const CallSettings&) = default;
};

// The telephone's own settings.
struct Settings {
    AudioSettings audio;
    CallSettings calls;

    friend bool operator==(const Settings&, const Settings&) = default;
};

// A settings group of another part of the program, kept as its compact JSON text.
struct OwnedSettings {
    std::string owner;  // empty: the document writer uses the group's default owner
    std::string text;

    friend bool operator==(const OwnedSettings&, const OwnedSettings&) = default;
};

// The phone's whole persistent configuration as one value.
struct StoredConfiguration {
    std::uint32_t schemaVersion = 2;
    std::vector<AccountConfig> accounts;
    Settings settings;
    std::int32_t nextAccountNumber = 1;  // only grows, so minted ids stay unique across runs
    std::map<std::string, OwnedSettings> owned;
    // By owner, the version of each section a newer version wrote, which the sections written
    // from this configuration keep: what they hold came from that version.
    std::map<std::string, std::int32_t> sectionVersions;

    friend bool operator==(const StoredConfiguration&, const StoredConfiguration&) = default;
};

struct BuiltInRingtone {
    std::string_view name;
    std::string_view file;
};

// Never changes: names are stored in settings and the files ship with the program.
inline constexpr std::array<BuiltInRingtone, 5> kBundled{{
    {"classic", "ring-classic.wav"},
    {"bell", "ring-bell.wav"},
    {"soft", "ring-soft.wav"},
    {"digital", "ring-digital.wav"},
    {"insistent", "ring-insistent.wav"},
}};

enum class RingtoneProblem : std::int32_t {
    playable = 0,
    noSuchFile = 1,
    notAFile = 2,
    locked = 3,
    notAWave = 4,
    wrongFormat = 5,
    noAudio = 6,
};

// The five built-in ringtones, in their fixed order.
std::span<const BuiltInRingtone> bundledRingtones();
std::string_view defaultRingtone();
// The sound file of the built-in ringtone of exactly that name; empty when there is none.
std::string_view bundledRingtoneFile(std::string_view name);
// Whether the phone can ring with the file; reads it, changes nothing.
RingtoneProblem inspectRingtoneFile(const std::filesystem::path& path);

// The percent held to 0..100, as a gain of 0..1.
float volumeGain(std::int32_t percent);

// The first account with the id, or null; valid until the account list changes.
const AccountConfig* find(const StoredConfiguration& configuration, std::string_view id);
AccountConfig* find(StoredConfiguration& configuration, std::string_view id);
std::vector<AccountConfig> enabledAccounts(const StoredConfiguration& configuration);
// The JSON text of the named group among the configuration's other setting groups; empty when
// there is none.
std::string groupText(const StoredConfiguration& configuration, std::string_view group);
// Stores the text as the named group with that owner; a text equal to the present one changes
// nothing, not even the owner, so an empty text never creates a group.
void putGroup(StoredConfiguration& configuration, std::string_view group, std::string text, const std::string& owner);
// The chosen dialling account when it is switched on, else the first enabled account, else empty.
std::string dialingAccount(const StoredConfiguration& configuration);
// Replaces the account with the same id in its place (keeping its uuid when the new one has none),
// or appends it.
void upsert(StoredConfiguration& configuration, const AccountConfig& account);
// Removes every account with the id; true when one was there.
bool remove(StoredConfiguration& configuration, std::string_view id);
// "account-<n>" that no account has yet; advances nextAccountNumber for every number tried.
std::string mintAccountId(StoredConfiguration& configuration);

}  // namespace tovalin::core
