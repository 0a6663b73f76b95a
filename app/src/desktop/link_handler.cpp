#include "link_handler.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <QProcess>
#include <QString>
#include <QStringList>

#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/telephony/sip_address.h"

namespace tovalin::ui {
namespace {

constexpr std::string_view kOurEntry = "tovalin.desktop";
constexpr int kXdgMimeLimitMs = 10000;

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::vector<std::filesystem::path> folderList(const std::string& text, const char* fallback) {
    std::vector<std::filesystem::path> folders;
    std::stringstream list(text.empty() ? fallback : text);
    for (std::string folder; std::getline(list, folder, ':');) {
        if (!folder.empty()) {
            folders.push_back(core::fromUtf8(folder));
        }
    }
    return folders;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The value of `key` in the group `group` of a desktop-entry style file; nullopt when absent.
std::optional<std::string> valueIn(const std::filesystem::path& file, std::string_view group, std::string_view key) {
    std::ifstream in(file);
    if (!in) {
        return std::nullopt;
    }
    bool inGroup = false;
    for (std::string line; std::getline(in, line);) {
        line = trimmed(line);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line.front() == '[') {
            inGroup = line == "[" + std::string(group) + "]";
            continue;
        }
        const auto equals = line.find('=');
        if (inGroup && equals != std::string::npos && trimmed(line.substr(0, equals)) == key) {
            return trimmed(line.substr(equals + 1));
        }
    }
    return std::nullopt;
}

std::vector<std::string> splitAtSemicolons(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream list(text);
    for (std::string part; std::getline(list, part, ';');) {
        if (!trimmed(part).empty()) {
            parts.push_back(trimmed(part));
        }
    }
    return parts;
}

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

XdgFolders xdgFoldersFromTheEnvironment() {
    XdgFolders folders;
    const std::string home = variable("HOME");
    const std::string configHome = variable("XDG_CONFIG_HOME");
    folders.configHome = !configHome.empty() ? core::fromUtf8(configHome) : core::fromUtf8(home) / ".config";
    folders.configDirs = folderList(variable("XDG_CONFIG_DIRS"), "/etc/xdg");
    const std::string dataHome = variable("XDG_DATA_HOME");
    folders.dataHome = !dataHome.empty() ? core::fromUtf8(dataHome) : core::fromUtf8(home) / ".local" / "share";
    folders.dataDirs = folderList(variable("XDG_DATA_DIRS"), "/usr/local/share:/usr/share");
    folders.currentDesktop = variable("XDG_CURRENT_DESKTOP");
    return folders;
}

std::string defaultApplicationFor(const XdgFolders& folders, const std::string& mimeType) {
    std::vector<std::filesystem::path> lists;
    const auto addFolder = [&](const std::filesystem::path& folder) {
        std::stringstream desktops(folders.currentDesktop);
        for (std::string desktop; std::getline(desktops, desktop, ':');) {
            if (desktop.empty()) {
                continue;
            }
            std::string lower;
            for (const char c : desktop) {
                lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            }
            lists.push_back(folder / (lower + "-mimeapps.list"));
        }
        lists.push_back(folder / "mimeapps.list");
    };
    addFolder(folders.configHome);
    for (const std::filesystem::path& folder : folders.configDirs) {
        addFolder(folder);
    }
    addFolder(folders.dataHome / "applications");
    for (const std::filesystem::path& folder : folders.dataDirs) {
        addFolder(folder / "applications");
    }
    for (const std::filesystem::path& list : lists) {
        if (const std::optional<std::string> value = valueIn(list, "Default Applications", mimeType)) {
            const std::vector<std::string> applications = splitAtSemicolons(*value);
            if (!applications.empty()) {
                return applications.front();
            }
        }
    }
    return {};
}

XdgLinkHandler::XdgLinkHandler(XdgFolders folders, std::string xdgMime)
    : folders_(std::move(folders)), xdgMime_(std::move(xdgMime)) {}

bool XdgLinkHandler::entryAnswersTheSchemes() const {
    std::vector<std::filesystem::path> places{folders_.dataHome / "applications"};
    for (const std::filesystem::path& folder : folders_.dataDirs) {
        places.push_back(folder / "applications");
    }
    for (const std::filesystem::path& folder : places) {
        const std::optional<std::string> types = valueIn(folder / kOurEntry, "Desktop Entry", "MimeType");
        if (!types) {
            continue;
        }
        // The first entry found is the one the desktop runs: it must take every scheme.
        const std::vector<std::string> listed = splitAtSemicolons(*types);
        for (const std::string_view scheme : core::kDialSchemes) {
            if (std::find(listed.begin(), listed.end(), "x-scheme-handler/" + std::string(scheme)) == listed.end()) {
                return false;
            }
        }
        return true;
    }
    return false;
}

LinkState XdgLinkHandler::state() const {
    LinkState state;
    if (!entryAnswersTheSchemes()) {
        return state;
    }
    state.possible = true;
    state.ours = true;
    for (const std::string_view scheme : core::kDialSchemes) {
        const std::string handler = defaultApplicationFor(folders_, "x-scheme-handler/" + std::string(scheme));
        if (sameIgnoringAsciiCase(handler, kOurEntry)) {
            continue;
        }
        state.ours = false;
        if (state.heldBy.empty() && !handler.empty()) {
            state.heldBy = handler;
        }
    }
    return state;
}

bool XdgLinkHandler::claim() {
    if (!entryAnswersTheSchemes()) {
        return false;
    }
    bool all = true;
    for (const std::string_view scheme : core::kDialSchemes) {
        QProcess xdgMime;
        xdgMime.setProcessChannelMode(QProcess::MergedChannels);
        xdgMime.start(QString::fromStdString(xdgMime_),
                      {QStringLiteral("default"), QString::fromUtf8(kOurEntry.data(), kOurEntry.size()),
                       QStringLiteral("x-scheme-handler/") + QString::fromUtf8(scheme.data(), scheme.size())});
        const bool finished = xdgMime.waitForStarted(kXdgMimeLimitMs) && xdgMime.waitForFinished(kXdgMimeLimitMs);
        if (!finished || xdgMime.exitStatus() != QProcess::NormalExit || xdgMime.exitCode() != 0) {
            if (xdgMime.state() != QProcess::NotRunning) {
                xdgMime.kill();
                xdgMime.waitForFinished(kXdgMimeLimitMs);
            }
            core::Logger::instance().log(core::LogLevel::warning, "ui",
                                         "xdg-mime refused this phone for " + std::string(scheme) + ": links");
            all = false;
        }
    }
    return all;
}

std::unique_ptr<ILinkHandler> makeLinkHandler() {
    return std::make_unique<XdgLinkHandler>(xdgFoldersFromTheEnvironment());
}

}  // namespace tovalin::ui
