#include "tovalin/core/outward/update_channel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "build_config.h"
#include "tovalin/core/foundation/json_guard.h"

namespace tovalin::core {
namespace {

constexpr std::array<std::string_view, 5> deliveryTexts = {"source", "deb", "appimage", "installer", "dmg"};
constexpr std::array<std::string_view, 8> stateTexts = {"unconfigured", "idle",        "checking", "up-to-date",
                                                        "available",    "downloading", "ready",    "failed"};

// A manifest string member that is present and not empty.
std::optional<std::string> filledText(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

// Absent, negative or fractional sizes read as 0, which the update service never takes on trust.
std::uint64_t sizeIn(const nlohmann::json& object) {
    const auto found = object.find("size");
    if (found == object.end()) {
        return 0;
    }
    if (found->is_number_unsigned()) {
        return found->get<std::uint64_t>();
    }
    if (found->is_number_integer() && found->get<std::int64_t>() > 0) {
        return static_cast<std::uint64_t>(found->get<std::int64_t>());
    }
    return 0;
}

std::optional<ReleasePackage> packageIn(const nlohmann::json& element) {
    if (!element.is_object()) {
        return std::nullopt;
    }
    auto format = filledText(element, "format");
    auto url = filledText(element, "url");
    auto sha256 = filledText(element, "sha256");
    if (!format || !url || !sha256 || !url->starts_with("https://")) {
        return std::nullopt;
    }
    return ReleasePackage{std::move(*format), std::move(*url), sizeIn(element), std::move(*sha256)};
}

std::vector<std::string> joinedOnce(const std::vector<std::string>& first, const std::vector<std::string>* second) {
    std::vector<std::string> all = first;
    if (second != nullptr) {
        all.insert(all.end(), second->begin(), second->end());
    }
    return eachOnce(all);
}

}  // namespace

std::string_view toString(Delivery delivery) {
    const auto index = static_cast<std::int32_t>(delivery);
    return index >= 1 && index <= 4 ? deliveryTexts[static_cast<std::size_t>(index)] : deliveryTexts[0];
}

std::optional<Delivery> parseDelivery(std::string_view text) {
    for (std::size_t i = 0; i < deliveryTexts.size(); ++i) {
        if (deliveryTexts[i] == text) {
            return static_cast<Delivery>(i);
        }
    }
    return std::nullopt;
}

std::string_view toString(UpdateState state) {
    const auto index = static_cast<std::int32_t>(state);
    return index >= 0 && index <= 7 ? stateTexts[static_cast<std::size_t>(index)] : "idle";
}

std::vector<std::string> UpdateChannel::hostsFor(std::string_view country) const {
    const auto found = country.empty() ? manifestsByCountry.end() : manifestsByCountry.find(std::string(country));
    return joinedOnce(manifests, found == manifestsByCountry.end() ? nullptr : &found->second);
}

std::vector<std::string> UpdateChannel::downloadHostsFor(std::string_view country) const {
    const auto found = country.empty() ? manifestsByCountry.end() : manifestsByCountry.find(std::string(country));
    if (found == manifestsByCountry.end()) {
        return eachOnce(manifests);
    }
    return joinedOnce(found->second, &manifests);
}

ChannelSettings builtChannelSettings() {
    return {build::updateManifests, build::updateOverrides, build::updatePublicKey, std::string(packageFormat())};
}

UpdateChannel buildChannel(const ChannelSettings& settings, const std::string& runningImage) {
    UpdateChannel channel;
    channel.manifests = asUrlList(settings.manifests);
    for (const std::string& entry : asUrlList(settings.overrides)) {
        const auto equals = entry.find('=');
        if (equals == std::string::npos || equals == 0 || equals + 1 == entry.size()) {
            continue;
        }
        channel.manifestsByCountry[entry.substr(0, equals)].push_back(entry.substr(equals + 1));
    }
    channel.publicKey = settings.publicKey;
    channel.delivery = parseDelivery(settings.delivery).value_or(Delivery::source);
    // Not APPIMAGE as it stands: a child of any image inherits it, and the update would overwrite
    // that other program's file.
    if (!runningImage.empty()) {
        channel.delivery = Delivery::appimage;
        channel.appImage = runningImage;
    }
    return channel;
}

UpdateChannel buildChannel(const std::string& runningImage) {
    return buildChannel(builtChannelSettings(), runningImage);
}

std::vector<std::string> eachOnce(const std::vector<std::string>& list) {
    std::vector<std::string> once;
    for (const std::string& item : list) {
        if (std::find(once.begin(), once.end(), item) == once.end()) {
            once.push_back(item);
        }
    }
    return once;
}

std::vector<std::string> asUrlList(std::string_view text) {
    std::vector<std::string> list;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto space = text.find(' ', start);
        const auto end = space == std::string_view::npos ? text.size() : space;
        if (end > start) {
            list.emplace_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return list;
}

std::optional<Version> parseVersion(std::string_view text) {
    std::array<int, 3> parts{};
    std::size_t index = 0;
    std::size_t start = 0;
    for (;;) {
        const auto dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (index == parts.size() || part.empty() || part.size() > 9) {
            return std::nullopt;
        }
        int value = 0;
        for (const char c : part) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            value = value * 10 + (c - '0');
        }
        parts[index++] = value;
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    if (index != parts.size()) {
        return std::nullopt;
    }
    return Version{parts[0], parts[1], parts[2]};
}

bool isNewer(const Version& a, const Version& b) {
    return a > b;
}

const ReleasePackage* Release::packageFor(Delivery delivery) const {
    for (const ReleasePackage& package : packages) {
        if (package.format == toString(delivery)) {
            return &package;
        }
    }
    return nullptr;
}

std::optional<Release> readManifest(std::string_view text, std::string& error) {
    error.clear();
    const nlohmann::json document = json_guard::parsed(text);
    if (!document.is_object()) {
        error = "the manifest is not a JSON object";
        return std::nullopt;
    }
    const auto version = document.find("version");
    if (version == document.end() || !version->is_string()) {
        error = "the manifest names no version";
        return std::nullopt;
    }
    Release release;
    release.versionText = version->get<std::string>();
    const auto parsed = parseVersion(release.versionText);
    if (!parsed) {
        error = "the version is not major.minor.patch: " + release.versionText;
        return std::nullopt;
    }
    release.version = *parsed;
    const auto notes = document.find("notes");
    if (notes != document.end() && notes->is_string()) {
        release.notes = notes->get<std::string>();
    }
    const auto packages = document.find("packages");
    if (packages == document.end() || !packages->is_array()) {
        error = "the manifest lists no packages";
        return std::nullopt;
    }
    for (const auto& element : *packages) {
        if (auto package = packageIn(element)) {
            release.packages.push_back(std::move(*package));
        }
    }
    if (release.packages.empty()) {
        error = "no package in the manifest is complete enough to use";
        return std::nullopt;
    }
    return release;
}

}  // namespace tovalin::core
