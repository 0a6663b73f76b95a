#include "tovalin/container/manifest.h"

#include <algorithm>
#include <unordered_set>

#include "json_text.h"

namespace tovalin::container {
namespace {

using nlohmann::json;

bool readDependencies(const json& value, std::vector<Dependency>& list) {
    if (value.is_null()) {
        return true;
    }
    if (!value.is_array()) {
        return false;
    }
    for (const json& element : value) {
        Dependency dependency;
        if (element.is_string()) {
            dependency.id = element.get<std::string>();
        } else if (element.is_object()) {
            const auto id = element.find("id");
            if (id == element.end() || !id->is_string()) {
                return false;
            }
            dependency.id = id->get<std::string>();
            const auto version = element.find("version");
            if (version != element.end()) {
                if (!version->is_string()) {
                    return false;
                }
                const auto range = parseVersionRange(version->get<std::string>());
                if (!range) {
                    return false;
                }
                dependency.version = *range;
            }
        } else {
            return false;
        }
        if (!isValidPluginId(dependency.id)) {
            return false;
        }
        list.push_back(std::move(dependency));
    }
    return true;
}

void writeDependencies(json& object, const char* key, const std::vector<Dependency>& list) {
    if (list.empty()) {
        return;
    }
    json array = json::array();
    for (const Dependency& dependency : list) {
        if (!dependency.version.lower && !dependency.version.upper) {
            array.push_back(dependency.id);
        } else {
            array.push_back(json{{"id", dependency.id}, {"version", toString(dependency.version)}});
        }
    }
    object[key] = std::move(array);
}

bool namesItself(const Manifest& manifest) {
    const auto isOwn = [&](const Dependency& dependency) { return dependency.id == manifest.id; };
    return std::any_of(manifest.requires_.begin(), manifest.requires_.end(), isOwn) ||
           std::any_of(manifest.suggests.begin(), manifest.suggests.end(), isOwn);
}

bool namedTwice(const Manifest& manifest) {
    std::unordered_set<std::string_view> seen;
    for (const auto* list : {&manifest.requires_, &manifest.suggests}) {
        for (const Dependency& dependency : *list) {
            if (!seen.insert(dependency.id).second) {
                return true;
            }
        }
    }
    return false;
}

// A member that is missing reads as null, which every caller treats as absent.
const json& member(const json& object, const char* key) {
    static const json absent;
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

}  // namespace

std::string_view toString(ManifestProblem problem) {
    switch (problem) {
        case ManifestProblem::none:
            return "none";
        case ManifestProblem::malformed:
            return "malformed";
        case ManifestProblem::noId:
            return "no id";
        case ManifestProblem::badId:
            return "bad id";
        case ManifestProblem::noVersion:
            return "no version";
        case ManifestProblem::badVersion:
            return "bad version";
        case ManifestProblem::badDependency:
            return "bad dependency";
        case ManifestProblem::dependsOnItself:
            return "depends on itself";
        case ManifestProblem::dependencyNamedTwice:
            return "dependency named twice";
    }
    return "unknown";
}

bool isValidPluginId(std::string_view id) {
    if (id.empty() || id.size() > 40 || id.front() < 'a' || id.front() > 'z' || id.back() == '-') {
        return false;
    }
    return std::all_of(id.begin(), id.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

ManifestProblem parseManifest(std::string_view text, Manifest& out) {
    const json document = parseJson(text);
    if (!document.is_object()) {
        return ManifestProblem::malformed;
    }
    Manifest manifest;

    const json& id = member(document, "id");
    if (!id.is_string()) {
        return ManifestProblem::noId;
    }
    manifest.id = id.get<std::string>();
    if (!isValidPluginId(manifest.id)) {
        return ManifestProblem::badId;
    }

    const json& version = member(document, "version");
    if (!version.is_string()) {
        return ManifestProblem::noVersion;
    }
    const auto parsed = parseVersion(version.get<std::string>());
    if (!parsed) {
        return ManifestProblem::badVersion;
    }
    manifest.version = *parsed;

    if (const json& name = member(document, "name"); name.is_string()) {
        manifest.name = name.get<std::string>();
    }
    if (const json& summary = member(document, "summary"); summary.is_string()) {
        manifest.summary = summary.get<std::string>();
    }
    if (!readDependencies(member(document, "requires"), manifest.requires_) ||
        !readDependencies(member(document, "suggests"), manifest.suggests)) {
        return ManifestProblem::badDependency;
    }
    if (namesItself(manifest)) {
        return ManifestProblem::dependsOnItself;
    }
    if (namedTwice(manifest)) {
        return ManifestProblem::dependencyNamedTwice;
    }
    if (const json& required = member(document, "required"); required.is_boolean()) {
        manifest.required = required.get<bool>();
    }
    if (const json& ui = member(document, "ui"); ui.is_boolean()) {
        manifest.ui = ui.get<bool>();
    }
    out = std::move(manifest);
    return ManifestProblem::none;
}

std::string toJson(const Manifest& manifest) {
    json object = json::object();
    object["id"] = manifest.id;
    object["version"] = toString(manifest.version);
    if (!manifest.name.empty()) {
        object["name"] = manifest.name;
    }
    if (!manifest.summary.empty()) {
        object["summary"] = manifest.summary;
    }
    writeDependencies(object, "requires", manifest.requires_);
    writeDependencies(object, "suggests", manifest.suggests);
    if (manifest.required) {
        object["required"] = true;
    }
    if (manifest.ui) {
        object["ui"] = true;
    }
    return prettyJson(object);
}

}  // namespace tovalin::container
