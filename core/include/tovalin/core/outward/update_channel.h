// Where this build looks for published releases, and how a signed manifest and a version are read.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/foundation/version.h"

namespace tovalin::core {

// How this installation was made, hence which package it can use.
enum class Delivery : std::int32_t {
    source = 0,
    deb = 1,
    appimage = 2,
    installer = 3,
    dmg = 4,
};

// "source", "deb", "appimage", "installer", "dmg"; "source" for any other value.
std::string_view toString(Delivery delivery);
// Exactly one of the five texts, lower case; anything else gives nothing.
std::optional<Delivery> parseDelivery(std::string_view text);

// Where the update service stands.
enum class UpdateState : std::int32_t {
    unconfigured = 0,
    idle = 1,
    checking = 2,
    upToDate = 3,
    available = 4,
    downloading = 5,
    ready = 6,
    failed = 7,
};

// "unconfigured", "idle", "checking", "up-to-date", "available", "downloading", "ready", "failed";
// "idle" for any other value.
std::string_view toString(UpdateState state);

struct UpdateChannel {
    std::vector<std::string> manifests;                                // tried for every country, in order
    std::map<std::string, std::vector<std::string>> manifestsByCountry;  // further ones for one country
    std::string publicKey;                                             // Ed25519, Base64 of 32 bytes
    Delivery delivery = Delivery::source;
    std::string appImage;  // the running AppImage; empty otherwise

    // The manifests to check: the common ones, then the country's; each once, at its first place.
    std::vector<std::string> hostsFor(std::string_view country) const;
    // The manifests in download preference: the country's first, then the common ones.
    std::vector<std::string> downloadHostsFor(std::string_view country) const;
};

// What a build is given to make its channel from.
struct ChannelSettings {
    std::string manifests;  // URLs separated by single spaces
    std::string overrides;  // "<country>=<URL>" entries separated by single spaces
    std::string publicKey;
    std::string delivery;  // a Delivery text; anything else is a source build
};

// The settings this build was made with.
ChannelSettings builtChannelSettings();
// The channel of the settings; a running image (the AppImage this program runs from, once APPIMAGE
// has been checked against APPDIR) makes the delivery an AppImage that replaces that file.
UpdateChannel buildChannel(const ChannelSettings& settings, const std::string& runningImage);
// The channel of this build, running from the given image or from none.
UpdateChannel buildChannel(const std::string& runningImage);

// The list without repeats, first occurrences kept in order.
std::vector<std::string> eachOnce(const std::vector<std::string>& list);
// The text split at single spaces, empty pieces dropped.
std::vector<std::string> asUrlList(std::string_view text);

// "major.minor.patch", each part 1 to 9 ASCII digits; any other text gives nothing.
std::optional<Version> parseVersion(std::string_view text);
// Whether a is strictly greater than b.
bool isNewer(const Version& a, const Version& b);

struct ReleasePackage {
    std::string format;  // the Delivery text the package serves
    std::string url;     // https only
    std::uint64_t size = 0;  // 0 when the manifest gives none
    std::string sha256;      // lower-case hexadecimal

    friend bool operator==(const ReleasePackage&, const ReleasePackage&) = default;
};

struct Release {
    Version version;
    std::string versionText;  // as the manifest writes it
    std::string notes;
    std::vector<ReleasePackage> packages;  // in manifest order

    // The first package for the delivery, or null.
    const ReleasePackage* packageFor(Delivery delivery) const;
};

// The release a manifest describes; without one, the error says why in a sentence.
std::optional<Release> readManifest(std::string_view text, std::string& error);

}  // namespace tovalin::core
