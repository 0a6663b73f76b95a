#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tovalin::container {

// A plug-in's or an interface's version, ordered by major, then minor, then patch.
struct Version {
    std::int32_t major = 0;
    std::int32_t minor = 0;
    std::int32_t patch = 0;

    friend auto operator<=>(const Version&, const Version&) = default;
};

// The versions from an inclusive lower bound up to an exclusive upper bound; a bound that is
// absent does not limit.
struct VersionRange {
    std::optional<Version> lower;
    std::optional<Version> upper;

    bool allows(Version version) const;

    friend bool operator==(const VersionRange&, const VersionRange&) = default;
};

// One to three groups of digits joined by '.', blanks allowed around the whole: "1.4" is 1.4.0.
std::optional<Version> parseVersion(std::string_view text);
// Always the three numbers, as in "1.1.7".
std::string toString(Version version);

// Blank-separated ">=version" and "<version" tokens, each at most once; blank means any version.
std::optional<VersionRange> parseVersionRange(std::string_view text);
// ">=1.2.0 <2.0.0"; an absent bound is left out, so the unbounded range is the empty text.
std::string toString(const VersionRange& range);

}  // namespace tovalin::container
