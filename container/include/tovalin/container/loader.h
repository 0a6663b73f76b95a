#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/container/dynamic.h"
#include "tovalin/container/host.h"
#include "tovalin/container/manifest.h"
#include "tovalin/container/plugin.h"
#include "tovalin/container/plugin_entry.h"

namespace tovalin::container {

// "libtovalin_plugin_" + id + the system's library suffix.
std::string libraryFileName(std::string_view id);

// Why the library in folder, a sub-directory of the plug-in directory root, must not be opened:
// others may change it or its folder, or it leads outside root. Empty when it is fit.
std::string unsafePlaceOf(const std::filesystem::path& root, const std::filesystem::path& folder,
                          const std::filesystem::path& library);

// Finds the plug-ins installed on disk, checks that each library belongs to this build, opens it
// and hands its instance to the host. It keeps the libraries and instances until unload. No
// lock: one thread uses it.
class Loader {
public:
    struct Opened {
        std::string id;
        dynamic::Handle library = nullptr;
        // Made by the library's create; lent to the host.
        IPlugin* plugin = nullptr;
        void (*destroy)(IPlugin*) = nullptr;
    };

    enum class Refused : std::int32_t {
        none = 0,
        noManifest = 1,
        badManifest = 2,
        wouldNotOpen = 3,
        notAPlugin = 4,
        otherInterface = 5,
        builtElsewhere = 6,
        notTheSamePlugin = 7,
        noInstance = 8,
        hostRefused = 9,
        // The directory is not named after the manifest's id.
        wrongDirectory = 10,
        // Others may change the code, or it lies outside the plug-in directory.
        unsafePlace = 11,
    };

    struct Refusal {
        Refused why = Refused::none;
        // Empty when the manifest could not be read.
        std::string id;
        // The plug-in's directory when the manifest was the trouble, its library otherwise.
        std::filesystem::path where;
        // For people.
        std::string reason;
    };

    struct Report {
        std::vector<std::string> loaded;
        // Registered without code because they are disabled.
        std::vector<std::string> off;
        std::vector<Refusal> refused;
    };

    struct Made {
        dynamic::Handle library = nullptr;
        IPlugin* plugin = nullptr;
        void (*destroy)(IPlugin*) = nullptr;
    };

    explicit Loader(LogFunction log);
    ~Loader();

    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    // Registers every plug-in of the directory with the host: with code when its library is
    // fit, without code when it is disabled or its library is refused.
    Report load(const std::filesystem::path& directory, Host& host, const std::vector<std::string>& disabled);
    // Takes up one plug-in after start-up; empty when it is open afterwards, else the reason.
    std::string open(const std::filesystem::path& directory, std::string_view id, Host& host);
    bool isOpen(std::string_view id) const;
    // Tells the host to leave, then destroys the instances and closes the libraries, last opened
    // first. A second call does nothing.
    void unload();

    void write(Severity severity, std::string_view text) const;

    // Opens and checks the library of the plug-in in folder, a sub-directory of root; on a
    // refusal the library is closed, refusal is filled and everything made is empty.
    Made make(const std::filesystem::path& root, const std::filesystem::path& folder,
              const Manifest& manifest, Refusal& refusal) const;

private:
    LogFunction log_;
    std::vector<Opened> opened_;
    Host* host_ = nullptr;
};

std::string_view toString(Loader::Refused refused);

}  // namespace tovalin::container
