#include "tovalin/core/foundation/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

namespace tovalin::core {
namespace fs = std::filesystem;
namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view{} : std::string_view{value};
}

struct Kind {
    std::string_view name;          // the folder under a profile
    const char* xdgVariable;        // the XDG base directory that holds it on this system
    std::string_view homeFallback;  // where that base directory lies under HOME by default
};

constexpr Kind preferences{"Preferences", "XDG_CONFIG_HOME", ".config"};
constexpr Kind applicationSupport{"Application Support", "XDG_DATA_HOME", ".local/share"};
constexpr Kind logs{"Logs", "XDG_STATE_HOME", ".local/state"};
constexpr Kind caches{"Caches", "XDG_CACHE_HOME", ".cache"};

// The directory rule: a profile root first, then the XDG base directories under the home
// directory, then a relative folder as a last resort.
fs::path library(const Kind& kind) {
    if (const auto profile = environment("TOVALIN_PROFILE"); !profile.empty()) {
        return fs::path(profile) / kind.name / "tovalin";
    }
    // An XDG variable that is empty or relative is ignored, as the base directory rules say.
    if (const auto base = environment(kind.xdgVariable); !base.empty() && fs::path(base).is_absolute()) {
        return fs::path(base) / "tovalin";
    }
    if (const auto home = environment("HOME"); !home.empty()) {
        return fs::path(home) / kind.homeFallback / "tovalin";
    }
    return ".tovalin";
}

}  // namespace

fs::path configDirectory() {
    return library(preferences);
}

fs::path dataDirectory() {
    return library(applicationSupport);
}

fs::path stateDirectory() {
    return library(logs);
}

fs::path cacheDirectory() {
    return library(caches);
}

fs::path recordingsDirectory() {
    return dataDirectory() / "recordings";
}

bool restrictToOwner(const fs::path& path) {
    std::error_code error;
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, error);
    return !error;
}

bool makePrivateDirectories(const fs::path& directory) {
    if (directory.empty()) {
        return false;
    }
    std::vector<fs::path> missing;
    std::error_code error;
    for (fs::path at = directory; !at.empty() && !fs::exists(at, error); at = at.parent_path()) {
        missing.push_back(at);
        if (at == at.parent_path()) {
            break;
        }
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
    }
    return fs::is_directory(directory, error);
}

bool writePrivateFile(const fs::path& path, std::string_view bytes) {
    // Never through a link planted at the name: it would write our secrets wherever it points.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) {
        return false;
    }
    // A file left by an earlier run keeps the mode it was made with; it is narrowed before any byte.
    const bool written =
        ::fchmod(descriptor, 0600) == 0 && writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && written;
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

fs::path keptAsideName(const fs::path& file) {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    const std::string stem = asUtf8(file) + ".unreadable-" + std::to_string(seconds.count());
    fs::path aside = fromUtf8(stem);
    std::error_code error;
    for (int n = 2; fs::exists(aside, error); ++n) {
        aside = fromUtf8(stem + "-" + std::to_string(n));
    }
    return aside;
}

void syncDirectory(const fs::path& directory) {
    const int descriptor = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

std::string forNarrowFileApi(const fs::path& path) {
    return path.native();
}

std::string asUtf8(const fs::path& path) {
    return path.native();
}

fs::path fromUtf8(std::string_view text) {
    return fs::path(std::string(text));
}

std::string readablePath(const fs::path& path) {
    std::string text = asUtf8(path);
    std::string home(environment("HOME"));
    if (home.empty()) {
        return text;
    }
    while (home.size() > 1 && home.back() == '/') {
        home.pop_back();
    }
    if (text == home) {
        return "~";
    }
    if (text.size() > home.size() && text.compare(0, home.size(), home) == 0 && text[home.size()] == '/') {
        std::string readable = "~";
        readable.append(text, home.size());
        return readable;
    }
    return text;
}

ChosenLocations locationsIn(std::string_view json) {
    ChosenLocations chosen;
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) {
        return chosen;
    }
    const auto pathAt = [&](const char* key) -> fs::path {
        const auto found = document.find(key);
        if (found == document.end() || !found->is_string()) {
            return {};
        }
        return fromUtf8(found->get_ref<const std::string&>());
    };
    chosen.profile = pathAt("profile");
    chosen.recordings = pathAt("recordings");
    return chosen;
}

}  // namespace tovalin::core
