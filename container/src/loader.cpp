#include "tovalin/container/loader.h"

#include <algorithm>

#include "tovalin/container/build_facts.h"
#include "tovalin/container/build_key.h"
#include "tovalin/container/whole_file.h"

namespace tovalin::container {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kManifestFile = "manifest.json";

bool strictlyWithin(const fs::path& inner, const fs::path& outer) {
    const auto [outerEnd, innerRest] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return outerEnd == outer.end() && innerRest != inner.end();
}

bool othersMayWrite(const fs::path& path) {
    std::error_code error;
    const fs::perms permissions = fs::status(path, error).permissions();
    // A path that cannot be queried is not trusted either.
    return error || (permissions & (fs::perms::group_write | fs::perms::others_write)) != fs::perms::none;
}

}  // namespace

// Loading code runs it with our rights, so whoever else may change it, or wherever a link
// sends us outside the plug-in directory, must not decide what runs.
std::string unsafePlaceOf(const fs::path& root, const fs::path& folder, const fs::path& library) {
    std::error_code error;
    const fs::path realRoot = fs::canonical(root, error);
    if (error) {
        return "the plugin directory cannot be examined, so its code is not opened";
    }
    const fs::path realFolder = fs::canonical(folder, error);
    if (error) {
        return "its directory cannot be examined, so its code is not opened";
    }
    if (!strictlyWithin(realFolder, realRoot)) {
        return "its directory leads outside the plugin directory, so its code is not opened";
    }
    if (othersMayWrite(realFolder)) {
        return "its directory can be changed by other users, so its code is not opened";
    }
    const fs::path realLibrary = fs::canonical(library, error);
    if (error) {
        // Nothing there to run; the system's own text says what is missing.
        return {};
    }
    if (!strictlyWithin(realLibrary, realRoot)) {
        return "its library leads outside the plugin directory, so it is not opened";
    }
    if (realLibrary.parent_path() != realFolder && othersMayWrite(realLibrary.parent_path())) {
        return "the directory of its library can be changed by other users, so it is not opened";
    }
    if (othersMayWrite(realLibrary)) {
        return "its library can be changed by other users, so it is not opened";
    }
    return {};
}

std::string libraryFileName(std::string_view id) {
    return "libtovalin_plugin_" + std::string(id) + TOVALIN_PLUGIN_LIBRARY_SUFFIX;
}

std::string_view toString(Loader::Refused refused) {
    switch (refused) {
        case Loader::Refused::none:
            return "none";
        case Loader::Refused::noManifest:
            return "no-manifest";
        case Loader::Refused::badManifest:
            return "bad-manifest";
        case Loader::Refused::wouldNotOpen:
            return "would-not-open";
        case Loader::Refused::notAPlugin:
            return "not-a-plugin";
        case Loader::Refused::otherInterface:
            return "other-interface";
        case Loader::Refused::builtElsewhere:
            return "built-elsewhere";
        case Loader::Refused::notTheSamePlugin:
            return "not-the-same-plugin";
        case Loader::Refused::noInstance:
            return "no-instance";
        case Loader::Refused::hostRefused:
            return "host-refused";
        case Loader::Refused::wrongDirectory:
            return "wrong-directory";
        case Loader::Refused::unsafePlace:
            return "unsafe-place";
    }
    return "unknown";
}

Loader::Loader(LogFunction log) : log_(std::move(log)) {}

Loader::~Loader() {
    unload();
}

void Loader::write(Severity severity, std::string_view text) const {
    if (log_) {
        log_(severity, "plugins", text);
    }
}

bool Loader::isOpen(std::string_view id) const {
    return std::any_of(opened_.begin(), opened_.end(), [&](const Opened& opened) { return opened.id == id; });
}

Loader::Made Loader::make(const fs::path& root, const fs::path& folder, const Manifest& manifest,
                          Refusal& refusal) const {
    const fs::path library = folder / libraryFileName(manifest.id);
    dynamic::Handle handle = nullptr;
    const auto refuse = [&](Refused why, std::string reason) {
        dynamic::close(handle);
        refusal = Refusal{why, manifest.id, library, std::move(reason)};
        return Made{};
    };

    if (std::string unsafe = unsafePlaceOf(root, folder, library); !unsafe.empty()) {
        return refuse(Refused::unsafePlace, std::move(unsafe));
    }
    handle = dynamic::open(library);
    if (handle == nullptr) {
        return refuse(Refused::wouldNotOpen, dynamic::whyItWouldNotOpen());
    }
    const auto entryPoint = reinterpret_cast<PluginEntryFunction>(dynamic::symbol(handle, kPluginEntryName));
    if (entryPoint == nullptr) {
        return refuse(Refused::notAPlugin,
                      std::string("it has no ") + kPluginEntryName +
                          ", so it is a library this container did not build as a plugin");
    }
    const PluginEntry* record = entryPoint();
    if (record == nullptr) {
        return refuse(Refused::notAPlugin, "its entry point answered with nothing");
    }
    if (record->interfaceVersion != kPluginInterfaceVersion) {
        return refuse(Refused::otherInterface, "it was built against version " +
                                                   std::to_string(record->interfaceVersion) +
                                                   " of the plugin interface and this phone is version " +
                                                   std::to_string(kPluginInterfaceVersion));
    }
    const std::string difference =
        mismatch(containerBuildKey(), parseBuildKey(record->buildKey != nullptr ? record->buildKey : ""));
    if (!difference.empty()) {
        return refuse(Refused::builtElsewhere, difference);
    }
    Manifest own;
    const char* ownText = record->manifestText != nullptr ? record->manifestText() : nullptr;
    if (record->manifestText == nullptr ||
        parseManifest(ownText != nullptr ? ownText : "", own) != ManifestProblem::none ||
        own.id != manifest.id || own.version != manifest.version) {
        return refuse(Refused::notTheSamePlugin,
                      "the library and the manifest.json beside it do not describe the same plugin");
    }
    if (record->create == nullptr || record->destroy == nullptr) {
        return refuse(Refused::noInstance, "its entry point is incomplete");
    }
    IPlugin* plugin = record->create();
    if (plugin == nullptr) {
        return refuse(Refused::noInstance, "it would not make an instance");
    }
    return Made{handle, plugin, record->destroy};
}

Loader::Report Loader::load(const fs::path& directory, Host& host, const std::vector<std::string>& disabled) {
    Report report;
    std::error_code error;
    if (!fs::is_directory(directory, error)) {
        return report;
    }
    std::vector<fs::path> folders;
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (it->is_directory(ignored)) {
            folders.push_back(it->path());
        }
    }
    std::sort(folders.begin(), folders.end());

    for (const fs::path& folder : folders) {
        std::string text;
        if (!readWholeFile(folder / kManifestFile, text)) {
            report.refused.push_back({Refused::noManifest, {}, folder, "there is no manifest.json in it"});
            continue;
        }
        Manifest manifest;
        if (const ManifestProblem problem = parseManifest(text, manifest); problem != ManifestProblem::none) {
            report.refused.push_back(
                {Refused::badManifest,
                 {},
                 folder,
                 "its manifest is not one this build accepts: " + std::string(toString(problem))});
            continue;
        }
        // A plug-in turned on later is looked for in the directory named after its id.
        if (manifest.id != folder.filename().string()) {
            report.refused.push_back({Refused::wrongDirectory, manifest.id, folder,
                                      "it lies in a directory named " + folder.filename().string() +
                                          ", and a plugin's directory must be named after its id"});
            continue;
        }
        const std::string id = manifest.id;
        if (std::find(disabled.begin(), disabled.end(), id) != disabled.end()) {
            host.add(std::move(manifest), nullptr);
            host_ = &host;
            report.off.push_back(id);
            continue;
        }
        Refusal refusal;
        const Made made = make(directory, folder, manifest, refusal);
        if (made.plugin == nullptr) {
            host.add(manifest, nullptr);
            host_ = &host;
            report.refused.push_back(std::move(refusal));
            continue;
        }
        if (const AddProblem problem = host.add(std::move(manifest), made.plugin);
            problem != AddProblem::none) {
            made.destroy(made.plugin);
            dynamic::close(made.library);
            report.refused.push_back(
                {Refused::hostRefused, id, folder / libraryFileName(id), std::string(toString(problem))});
            continue;
        }
        host_ = &host;
        opened_.push_back(Opened{id, made.library, made.plugin, made.destroy});
        report.loaded.push_back(id);
    }

    for (const Refusal& refusal : report.refused) {
        const std::string who = refusal.id.empty() ? refusal.where.filename().string() : refusal.id;
        write(Severity::warning, who + ": " + refusal.reason);
    }
    write(Severity::info, "plugins on disk: " + std::to_string(report.loaded.size()) + " loaded, " +
                              std::to_string(report.off.size()) + " off, " +
                              std::to_string(report.refused.size()) + " refused");
    return report;
}

std::string Loader::open(const fs::path& directory, std::string_view id, Host& host) {
    if (isOpen(id)) {
        return {};
    }
    const fs::path folder = directory / std::string(id);
    std::string text;
    if (!readWholeFile(folder / kManifestFile, text)) {
        return "there is no manifest.json in " + folder.filename().string();
    }
    Manifest manifest;
    if (const ManifestProblem problem = parseManifest(text, manifest); problem != ManifestProblem::none) {
        return "its manifest is not one this build accepts: " + std::string(toString(problem));
    }
    if (manifest.id != id) {
        return "the manifest in that directory is another plugin's";
    }
    Refusal refusal;
    const Made made = make(directory, folder, manifest, refusal);
    if (made.plugin == nullptr) {
        write(Severity::warning, std::string(id) + ": " + refusal.reason);
        return refusal.reason;
    }
    if (!host.attach(id, made.plugin)) {
        if (const AddProblem problem = host.add(manifest, made.plugin); problem != AddProblem::none) {
            made.destroy(made.plugin);
            dynamic::close(made.library);
            return std::string(toString(problem));
        }
    }
    host_ = &host;
    opened_.push_back(Opened{manifest.id, made.library, made.plugin, made.destroy});
    write(Severity::info, manifest.id + ": opened");
    return {};
}

void Loader::unload() {
    if (host_ != nullptr) {
        host_->leave();
    }
    while (!opened_.empty()) {
        Opened& last = opened_.back();
        if (last.destroy != nullptr && last.plugin != nullptr) {
            last.destroy(last.plugin);
        }
        dynamic::close(last.library);
        opened_.pop_back();
    }
    host_ = nullptr;
}

}  // namespace tovalin::container
