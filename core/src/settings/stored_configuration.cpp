#include "tovalin/core/settings/stored_configuration.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tovalin::core {

namespace {

std::uint16_t little16(const char* bytes) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[0]) |
                                      (static_cast<unsigned char>(bytes[1]) << 8));
}

std::uint32_t little32(const char* bytes) {
    return static_cast<std::uint32_t>(little16(bytes)) |
           (static_cast<std::uint32_t>(little16(bytes + 2)) << 16);
}

bool playableFormat(std::uint16_t tag, std::uint16_t channels, std::uint16_t bitsPerSample) {
    constexpr std::uint16_t pcm = 1;
    constexpr std::uint16_t aLaw = 6;
    constexpr std::uint16_t muLaw = 7;
    const bool encodingPlays =
        (tag == pcm && bitsPerSample == 16) || ((tag == aLaw || tag == muLaw) && bitsPerSample == 8);
    return encodingPlays && (channels == 1 || channels == 2);
}

}  // namespace

std::string_view toString(CallWaiting waiting) {
    return waiting == CallWaiting::busy ? "busy" : "allowed";
}

std::optional<CallWaiting> parseCallWaiting(std::string_view text) {
    if (text == "busy") {
        return CallWaiting::busy;
    }
    if (text == "allowed") {
        return CallWaiting::allowed;
    }
    return std::nullopt;
}

std::span<const BuiltInRingtone> bundledRingtones() {
    return kBundled;
}

std::string_view defaultRingtone() {
    return "classic";
}

std::string_view bundledRingtoneFile(std::string_view name) {
    for (const auto& ringtone : kBundled) {
        if (ringtone.name == name) {
            return ringtone.file;
        }
    }
    return {};
}

RingtoneProblem inspectRingtoneFile(const std::filesystem::path& path) {
    if (path.empty()) {
        return RingtoneProblem::noSuchFile;
    }
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        return RingtoneProblem::noSuchFile;
    }
    if (!std::filesystem::is_regular_file(status)) {
        return RingtoneProblem::notAFile;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        return RingtoneProblem::locked;
    }
    char header[12];
    if (!in.read(header, sizeof header) || std::string_view(header, 4) != "RIFF" ||
        std::string_view(header + 8, 4) != "WAVE") {
        return RingtoneProblem::notAWave;
    }
    bool formatSeen = false;
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint16_t bitsPerSample = 0;
    while (true) {
        char chunk[8];
        if (!in.read(chunk, sizeof chunk)) {
            return RingtoneProblem::notAWave;
        }
        const std::string_view id(chunk, 4);
        const std::uint32_t size = little32(chunk + 4);
        if (id == "data") {
            if (!formatSeen) {
                return RingtoneProblem::notAWave;
            }
            if (size == 0) {
                return RingtoneProblem::noAudio;
            }
            return playableFormat(tag, channels, bitsPerSample) ? RingtoneProblem::playable
                                                                : RingtoneProblem::wrongFormat;
        }
        std::uint32_t skip = size;
        if (id == "fmt ") {
            char format[16];
            if (size < sizeof format || !in.read(format, sizeof format)) {
                return RingtoneProblem::notAWave;
            }
            tag = little16(format);
            channels = little16(format + 2);
            bitsPerSample = little16(format + 14);
            formatSeen = true;
            skip = size - sizeof format;
        }
        // Chunks are padded to an even length.
        const std::streamsize padded = static_cast<std::streamsize>(skip) + (size % 2);
        if (padded > 0) {
            in.ignore(padded);
        }
        if (!in) {
            return RingtoneProblem::notAWave;
        }
    }
}

float volumeGain(std::int32_t percent) {
    return static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
}

const AccountConfig* find(const StoredConfiguration& configuration, std::string_view id) {
    for (const auto& account : configuration.accounts) {
        if (account.id == id) {
            return &account;
        }
    }
    return nullptr;
}

AccountConfig* find(StoredConfiguration& configuration, std::string_view id) {
    for (auto& account : configuration.accounts) {
        if (account.id == id) {
            return &account;
        }
    }
    return nullptr;
}

std::vector<AccountConfig> enabledAccounts(const StoredConfiguration& configuration) {
    std::vector<AccountConfig> enabled;
    std::copy_if(configuration.accounts.begin(), configuration.accounts.end(), std::back_inserter(enabled),
                 [](const AccountConfig& account) { return account.enabled; });
    return enabled;
}

std::string groupText(const StoredConfiguration& configuration, std::string_view group) {
    const auto found = configuration.owned.find(std::string(group));
    return found == configuration.owned.end() ? std::string() : found->second.text;
}

void putGroup(StoredConfiguration& configuration, std::string_view group, std::string text, const std::string& owner) {
    if (groupText(configuration, group) == text) {
        return;
    }
    configuration.owned[std::string(group)] = OwnedSettings{owner, std::move(text)};
}

std::string dialingAccount(const StoredConfiguration& configuration) {
    if (const AccountConfig* chosen = find(configuration, configuration.settings.calls.dialAccount);
        chosen != nullptr && chosen->enabled) {
        return chosen->id;
    }
    for (const auto& account : configuration.accounts) {
        if (account.enabled) {
            return account.id;
        }
    }
    return {};
}

void upsert(StoredConfiguration& configuration, const AccountConfig& account) {
    AccountConfig copy = account;
    if (AccountConfig* stored = find(configuration, account.id)) {
        if (copy.uuid.empty()) {
            copy.uuid = stored->uuid;
        }
        *stored = std::move(copy);
        return;
    }
    configuration.accounts.push_back(std::move(copy));
}

bool remove(StoredConfiguration& configuration, std::string_view id) {
    return std::erase_if(configuration.accounts,
                         [id](const AccountConfig& account) { return account.id == id; }) > 0;
}

std::string mintAccountId(StoredConfiguration& configuration) {
    while (true) {
        std::string id = "account-" + std::to_string(configuration.nextAccountNumber);
        // Wraps instead of overflowing when a document held the largest number.
        configuration.nextAccountNumber =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(configuration.nextAccountNumber) + 1u);
        if (find(configuration, id) == nullptr) {
            return id;
        }
    }
}

}  // namespace tovalin::core
