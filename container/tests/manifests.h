#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tovalin/container/manifest.h"

namespace tovalin::container::testing {

// A manifest that needs and suggests the given ids at any version.
inline Manifest manifestOf(std::string id, std::vector<std::string> needs = {},
                           std::vector<std::string> suggests = {}, Version version = {1, 0, 0}) {
    Manifest manifest;
    manifest.id = std::move(id);
    manifest.version = version;
    for (std::string& needed : needs) {
        manifest.requires_.push_back(Dependency{std::move(needed), {}});
    }
    for (std::string& suggested : suggests) {
        manifest.suggests.push_back(Dependency{std::move(suggested), {}});
    }
    return manifest;
}

}  // namespace tovalin::container::testing
