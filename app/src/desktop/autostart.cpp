#include "autostart.h"

#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>
#include <vector>

#include "desktop_entry_text.h"
#include "running_image.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/foundation/text.h"

namespace tovalin::ui {
namespace {

constexpr std::string_view kBundleIdentifier = "app.tovalin.phone";
constexpr std::string_view kMinimised = "--minimised";

void logLine(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, "ui", message);
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    text.remove_prefix(first);
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(0, last + 1);
}

std::string replacedAll(std::string text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t at = 0;
    for (std::size_t found; (found = text.find(from, at)) != std::string::npos; at = found + from.size()) {
        out.append(text, at, found - at);
        out += to;
    }
    out.append(text, at);
    return out;
}

bool isFalseWord(std::string_view value) {
    return value == "0" || value == "no" || value == "false";
}

std::string withoutTrailingSpaces(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

}  // namespace

std::string launchAgentPlist(const std::string& executable, bool minimised) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n"
        "<dict>\n"
        "    <key>Label</key>\n";
    text += "    <string>" + std::string(kBundleIdentifier) + "</string>\n";
    text += "    <key>ProgramArguments</key>\n    <array>\n";
    text += "        <string>" + core::escapedForMarkup(executable, core::Quotes::Escaped) + "</string>\n";
    if (minimised) {
        text += "        <string>--minimised</string>\n";
    }
    text += "    </array>\n    <key>RunAtLoad</key>\n    <true/>\n</dict>\n</plist>\n";
    return text;
}

AutostartState readLaunchAgentPlist(std::string_view text) {
    const auto arguments = text.find("<key>ProgramArguments</key>");
    if (arguments == std::string_view::npos) {
        return {};
    }
    std::string argument;
    const auto open = text.find("<string>", arguments);
    if (open != std::string_view::npos) {
        const auto close = text.find("</string>", open);
        if (close != std::string_view::npos) {
            argument = std::string(text.substr(open + 8, close - open - 8));
        }
    }
    for (const auto& [from, to] : {std::pair<std::string_view, std::string_view>{"&lt;", "<"},
                                   {"&gt;", ">"},
                                   {"&quot;", "\""},
                                   {"&apos;", "'"},
                                   {"&amp;", "&"}}) {
        argument = replacedAll(std::move(argument), from, to);
    }
    if (argument.empty()) {
        return {};
    }
    AutostartState state;
    state.present = true;
    state.command = argument;
    const auto runAtLoad = text.find("<key>RunAtLoad</key>");
    if (runAtLoad == std::string_view::npos) {
        state.enabled = true;
    } else {
        const auto yes = text.find("<true/>", runAtLoad);
        const auto no = text.find("<false/>", runAtLoad);
        state.enabled = yes != std::string_view::npos && yes < no;
    }
    state.minimised = text.find(kMinimised, arguments) != std::string_view::npos;
    return state;
}

std::string autostartEntry(const std::string& command, bool minimised) {
    return "[Desktop Entry]\nType=Application\nVersion=1.5\nName=Tovalin\nExec=" + command +
           (minimised ? " --minimised" : "") +
           "\nIcon=tovalin\nTerminal=false\nX-GNOME-Autostart-enabled=true\nHidden=false\n";
}

AutostartState readAutostartEntry(std::string_view text) {
    bool groupSeen = false;
    bool switchedOff = false;
    bool hidden = false;
    std::string commandLine;
    std::size_t at = 0;
    while (at < text.size()) {
        auto end = text.find('\n', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = trimmed(text.substr(at, end - at));
        at = end + 1;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line == "[Desktop Entry]") {
            groupSeen = true;
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        if (key == "X-GNOME-Autostart-enabled") {
            switchedOff = isFalseWord(value);
        } else if (key == "Hidden") {
            hidden = !isFalseWord(value);
        } else if (key == "Exec") {
            commandLine = std::string(value);
        }
    }
    if (!groupSeen || commandLine.empty()) {
        return {};
    }
    AutostartState state;
    state.present = true;
    state.enabled = !hidden && !switchedOff;
    const auto flag = commandLine.find(kMinimised);
    state.minimised = flag != std::string::npos;
    state.command = withoutTrailingSpaces(std::string_view(commandLine).substr(0, flag));
    return state;
}

std::string runCommand(const std::string& executable, bool minimised) {
    return "\"" + executable + "\"" + (minimised ? " --minimised" : "");
}

AutostartState readRunCommand(std::string_view text) {
    const std::string_view line = trimmed(text);
    if (line.empty()) {
        return {};
    }
    AutostartState state;
    state.present = true;
    state.enabled = true;
    const auto closing = line.size() >= 2 && line.front() == '"' ? line.find('"', 1) : std::string_view::npos;
    if (closing != std::string_view::npos) {
        state.command = std::string(line.substr(1, closing - 1));
        state.minimised = line.find(kMinimised, closing + 1) != std::string_view::npos;
    } else {
        state.command = std::string(line.substr(0, line.find(' ')));
        state.minimised = line.find(kMinimised) != std::string_view::npos;
    }
    return state;
}

std::filesystem::path defaultAutostartDirectory() {
    const char* profile = std::getenv("TOVALIN_PROFILE");
    if (profile != nullptr && *profile != '\0') {
        return core::fromUtf8(profile) / "autostart";
    }
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && *config != '\0') {
        return core::fromUtf8(config) / "autostart";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return core::fromUtf8(home) / ".config" / "autostart";
    }
    return std::filesystem::path(".config") / "autostart";
}

std::filesystem::path runningBinary() {
    // A mounted image's path lasts only while it runs: the login must start the image itself.
    const RunningImage image = runningImage();
    if (!image.image.empty()) {
        return image.image;
    }
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || self.empty()) {
        return {};
    }
    const std::filesystem::path canonical = std::filesystem::canonical(self, error);
    return error ? self : canonical;
}

XdgAutostart::XdgAutostart(std::filesystem::path folder, std::filesystem::path executable)
    : folder_(std::move(folder)), executable_(std::move(executable)) {}

std::filesystem::path XdgAutostart::entryPath() const {
    return folder_ / "tovalin.desktop";
}

AutostartState XdgAutostart::state() const {
    std::ifstream file(entryPath(), std::ios::binary);
    if (!file) {
        return {};
    }
    std::ostringstream text;
    text << file.rdbuf();
    return readAutostartEntry(text.str());
}

bool XdgAutostart::enable(bool minimised) {
    if (executable_.empty()) {
        logLine(core::LogLevel::warning,
                "cannot start with the session: this process cannot say where its own binary is");
        return false;
    }
    if (hasControlCharacters(core::asUtf8(executable_))) {
        logLine(core::LogLevel::warning,
                "cannot start with the session: the path of this program holds a control character");
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) {
        logLine(core::LogLevel::warning, "cannot create " + core::asUtf8(folder_) + ": " + error.message());
        return false;
    }
    std::ofstream file(entryPath(), std::ios::binary | std::ios::trunc);
    if (!file) {
        logLine(core::LogLevel::warning, "cannot write " + core::asUtf8(entryPath()));
        return false;
    }
    // Quoted, with "%" doubled: a path with a space or a percent sign must still start this program.
    file << autostartEntry(execArgument(core::asUtf8(executable_)), minimised);
    file.flush();
    if (!file) {
        return false;
    }
    logLine(core::LogLevel::info,
            "the session will start " + core::asUtf8(executable_) + (minimised ? " minimised" : ""));
    return true;
}

bool XdgAutostart::disable() {
    std::error_code error;
    std::filesystem::remove(entryPath(), error);
    if (error) {
        logLine(core::LogLevel::warning, "cannot remove " + core::asUtf8(entryPath()) + ": " + error.message());
        return false;
    }
    return true;
}

std::unique_ptr<IAutostart> makeAutostart() {
    return std::make_unique<XdgAutostart>(defaultAutostartDirectory(), runningBinary());
}

}  // namespace tovalin::ui
