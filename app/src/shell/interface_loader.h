#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/container/build_key.h"
#include "tovalin/container/dynamic.h"
#include "tovalin/container/loader.h"
#include "tovalin/container/plugin.h"

namespace tovalin::shell {

class UiRegistry;

// The file name of a plug-in's interface library: its back-end library's name with "_ui" before
// the first "." ("libtovalin_plugin_capture_ui.so").
std::string uiLibraryFileName(std::string_view id);
// The build facts an interface library must carry: the container's key and this program's Qt.
container::BuildKey uiBuildKey();

// Puts the interface halves of plug-ins into the interface registry and takes them out again: those
// linked into the program, offered as built-ins, and the libraries of the plug-in directory, opened
// once their entry record passes the checks. Opened libraries stay loaded until the process ends, so
// an interface can be withdrawn and contributed again. GUI thread only.
class UiLoader {
public:
    using Contribute = std::function<void(UiRegistry&)>;
    using Refused = container::Loader::Refused;

    struct Opened {
        std::string id;
        // None for a built-in.
        container::dynamic::Handle library = nullptr;
        // While its contributions are in the registry.
        bool contributed = false;
    };

    struct BuiltIn {
        std::string id;
        Contribute contribute;
    };

    // Nothing refused: contributed, already there, or the plug-in has no interface half.
    struct Outcome {
        Refused kind = Refused::none;
        std::string reason;
    };

    struct Refusal {
        Refused kind = Refused::none;
        std::string id;
        std::filesystem::path library;
        std::string reason;
    };

    struct Report {
        std::vector<std::string> contributed;
        std::vector<Refusal> refused;
    };

    explicit UiLoader(container::LogFunction log);
    ~UiLoader();

    UiLoader(const UiLoader&) = delete;
    UiLoader& operator=(const UiLoader&) = delete;

    // The first offer of an id is the one used.
    void offerBuiltIn(std::string id, Contribute contribute);
    const Opened* findOpen(std::string_view id) const;
    // Logs nothing: the caller decides what a refusal is worth.
    Outcome contribute(const std::filesystem::path& directory, std::string_view id, UiRegistry& registry);
    // The library stays open, so a later contribute calls its entry again.
    void withdraw(std::string_view id, UiRegistry& registry);
    // Contributes each id in order and logs every refusal.
    Report load(const std::filesystem::path& directory, const std::vector<std::string>& ids, UiRegistry& registry);
    // Takes every contribution back, last opened first; closes no library.
    void unload();
    void write(container::Severity severity, std::string_view text) const;

private:
    Opened* opened(std::string_view id);
    const BuiltIn* builtIn(std::string_view id) const;
    Outcome contributeAgain(Opened& opened, UiRegistry& registry);
    Outcome open(const std::filesystem::path& directory, std::string_view id, UiRegistry& registry);

    container::LogFunction log_;
    std::vector<Opened> opened_;
    std::vector<BuiltIn> builtIns_;
    UiRegistry* registry_ = nullptr;
};

}  // namespace tovalin::shell
