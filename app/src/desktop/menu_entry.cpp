#include "menu_entry.h"

#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>
#include <vector>

#include "desktop_entry_text.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"

namespace tovalin::ui {
namespace {

void warn(const std::string& message) {
    core::Logger::instance().log(core::LogLevel::warning, "ui", message);
}

std::string wholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return {};
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool isOurIcon(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    return entry.is_regular_file(error) && entry.path().stem() == "tovalin";
}

// 48x48 gives 48; a name that does not start with a digit (scalable) gives nought.
std::uint32_t sizeOfFolder(const std::string& name) {
    std::uint64_t size = 0;
    std::size_t i = 0;
    for (; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i) {
        size = size * 10 + static_cast<std::uint64_t>(name[i] - '0');
        if (size > std::numeric_limits<std::uint32_t>::max()) {
            return 0;
        }
    }
    return static_cast<std::uint32_t>(size);
}

}  // namespace

std::filesystem::path defaultDataHome() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && *data != '\0') {
        return core::fromUtf8(data);
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return core::fromUtf8(home) / ".local" / "share";
    }
    return std::filesystem::path(".local") / "share";
}

std::string menuEntryText(std::string_view entry, const std::filesystem::path& image, const std::filesystem::path& icon) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < entry.size()) {
        auto end = entry.find('\n', at);
        if (end == std::string_view::npos) {
            end = entry.size();
        }
        std::string_view line = entry.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        at = end + 1;
    }
    const std::string iconLine = "Icon=" + escapedForTheFile(core::asUtf8(icon));
    std::vector<std::string> out;
    bool sawExec = false;
    bool iconReplaced = false;
    for (const std::string& line : lines) {
        if (line.starts_with("Exec=")) {
            sawExec = true;
            // "%" doubled too: a path holding one must not read as a field code.
            out.push_back("Exec=" + execArgument(core::asUtf8(image)) + " %u");
            out.push_back("TryExec=" + escapedForTheFile(core::asUtf8(image)));
        } else if (line.starts_with("TryExec=")) {
            continue;
        } else if (line.starts_with("Icon=") && !icon.empty()) {
            out.push_back(iconLine);
            iconReplaced = true;
        } else {
            out.push_back(line);
        }
    }
    if (!sawExec) {
        return {};
    }
    if (!iconReplaced && !icon.empty()) {
        out.push_back(iconLine);
    }
    std::string text;
    for (const std::string& line : out) {
        text += line + '\n';
    }
    return text;
}

XdgMenuEntry::XdgMenuEntry(RunningImage image, std::filesystem::path dataHome)
    : image_(std::move(image)), dataHome_(std::move(dataHome)) {}

std::filesystem::path XdgMenuEntry::entryPath() const {
    return dataHome_ / "applications" / "tovalin.desktop";
}

std::filesystem::path XdgMenuEntry::copyTheIcons() const {
    const std::filesystem::path source = image_.directory / "usr" / "share" / "icons" / "hicolor";
    const std::filesystem::path target = dataHome_ / "icons" / "hicolor";
    std::error_code error;
    if (!std::filesystem::is_directory(source, error)) {
        warn("the image carries no icons at " + core::asUtf8(source));
        return {};
    }
    const std::filesystem::path sourceRoot = std::filesystem::weakly_canonical(source, error);
    if (error) {
        return {};
    }
    std::filesystem::path chosen;
    std::uint32_t chosenSize = 0;
    std::filesystem::recursive_directory_iterator walk(source, error);
    for (; !error && walk != std::filesystem::recursive_directory_iterator(); walk.increment(error)) {
        if (!isOurIcon(*walk)) {
            continue;
        }
        std::error_code formed;
        const std::filesystem::path file = std::filesystem::weakly_canonical(walk->path(), formed);
        if (formed) {
            continue;
        }
        const std::filesystem::path copy = target / file.lexically_relative(sourceRoot);
        std::error_code made;
        std::filesystem::create_directories(copy.parent_path(), made);
        if (made) {
            warn("cannot create " + core::asUtf8(copy.parent_path()) + ": " + made.message());
            return {};
        }
        std::error_code copied;
        std::filesystem::copy_file(walk->path(), copy, std::filesystem::copy_options::overwrite_existing, copied);
        if (copied) {
            warn("cannot write " + core::asUtf8(copy) + ": " + copied.message());
            return {};
        }
        const std::uint32_t size = sizeOfFolder(core::asUtf8(copy.parent_path().parent_path().filename()));
        if (chosen.empty() || size > chosenSize) {
            chosen = copy;
            chosenSize = size;
        }
    }
    return chosen;
}

bool XdgMenuEntry::present() const {
    std::error_code error;
    return std::filesystem::exists(entryPath(), error);
}

bool XdgMenuEntry::add() {
    if (image_.image.empty() || image_.directory.empty()) {
        return false;
    }
    if (hasControlCharacters(core::asUtf8(image_.image))) {
        warn("the image's path holds a control character, so no menu entry can name it");
        return false;
    }
    const std::filesystem::path icon = copyTheIcons();
    if (icon.empty()) {
        return false;
    }
    const std::string carried =
        wholeFile(image_.directory / "usr" / "share" / "applications" / "tovalin.desktop");
    if (hasControlCharacters(core::asUtf8(icon))) {
        warn("the icons' folder holds a control character, so no menu entry can name it");
        return false;
    }
    const std::string text = menuEntryText(carried, image_.image, icon);
    if (text.empty()) {
        warn("the image carries no desktop entry to put in the menu");
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(entryPath().parent_path(), error);
    if (error) {
        warn("cannot create " + core::asUtf8(entryPath().parent_path()) + ": " + error.message());
        return false;
    }
    if (wholeFile(entryPath()) == text) {
        return true;
    }
    std::ofstream file(entryPath(), std::ios::binary | std::ios::trunc);
    if (!file) {
        warn("cannot write " + core::asUtf8(entryPath()));
        return false;
    }
    file << text;
    file.flush();
    if (!file) {
        return false;
    }
    core::Logger::instance().log(core::LogLevel::info, "ui",
                                 "the applications menu now starts " + core::asUtf8(image_.image));
    return true;
}

bool XdgMenuEntry::remove() {
    bool clean = true;
    std::error_code error;
    std::filesystem::remove(entryPath(), error);
    if (error) {
        warn("cannot remove " + core::asUtf8(entryPath()) + ": " + error.message());
        clean = false;
    }
    const std::filesystem::path icons = dataHome_ / "icons" / "hicolor";
    if (std::filesystem::is_directory(icons, error)) {
        std::vector<std::filesystem::path> ours;
        std::error_code walked;
        std::filesystem::recursive_directory_iterator walk(icons, walked);
        for (; !walked && walk != std::filesystem::recursive_directory_iterator(); walk.increment(walked)) {
            if (isOurIcon(*walk)) {
                ours.push_back(walk->path());
            }
        }
        for (const std::filesystem::path& file : ours) {
            std::error_code removed;
            if (!std::filesystem::remove(file, removed) || removed) {
                clean = false;
            }
        }
    }
    return clean;
}

std::unique_ptr<IMenuEntry> makeMenuEntry() {
    RunningImage image = runningImage();
    if (image.image.empty() || image.directory.empty()) {
        return nullptr;
    }
    return std::make_unique<XdgMenuEntry>(std::move(image), defaultDataHome());
}

}  // namespace tovalin::ui
