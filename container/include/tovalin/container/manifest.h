#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/container/version.h"

namespace tovalin::container {

// One plug-in that a manifest requires or suggests.
struct Dependency {
    std::string id;
    VersionRange version;

    friend bool operator==(const Dependency&, const Dependency&) = default;
};

// What a plug-in declares about itself.
struct Manifest {
    std::string id;
    Version version;
    std::string name;
    std::string summary;
    // "requires" is a keyword of the language, hence the underscore.
    std::vector<Dependency> requires_;
    std::vector<Dependency> suggests;
    // The plug-in can never be turned off.
    bool required = false;
    // The plug-in has an interface half, a library of its own.
    bool ui = false;

    friend bool operator==(const Manifest&, const Manifest&) = default;
};

enum class ManifestProblem : std::int32_t {
    none = 0,
    malformed = 1,
    noId = 2,
    badId = 3,
    noVersion = 4,
    badVersion = 5,
    badDependency = 6,
    dependsOnItself = 7,
    dependencyNamedTwice = 8,
};

std::string_view toString(ManifestProblem problem);

// 1 to 40 bytes of 'a'-'z', '0'-'9' and '-', starting with a letter and not ending in '-'.
bool isValidPluginId(std::string_view id);

// Reads the JSON form of "manifest.json"; only when the answer is none is out replaced.
ManifestProblem parseManifest(std::string_view text, Manifest& out);
// The JSON form: members in byte order of their keys, two spaces of indentation, no final
// line break; empty texts, empty lists and false flags are left out.
std::string toJson(const Manifest& manifest);

}  // namespace tovalin::container
