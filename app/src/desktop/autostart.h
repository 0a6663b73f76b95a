#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace tovalin::ui {

// What an entry that starts the phone at login says.
struct AutostartState {
    bool present = false;   // an entry names a program to start
    bool enabled = false;   // the login will run it
    bool minimised = false; // it passes "--minimised"
    std::string command;    // the program it starts, without "--minimised"

    friend bool operator==(const AutostartState&, const AutostartState&) = default;
};

class IAutostart {
public:
    virtual ~IAutostart() = default;
    virtual AutostartState state() const = 0;
    // True when the entry was written.
    virtual bool enable(bool minimised) = 0;
    // True when no entry is left.
    virtual bool disable() = 0;
};

std::string launchAgentPlist(const std::string& executable, bool minimised);
AutostartState readLaunchAgentPlist(std::string_view text);
// The command is written as given: a caller that needs quoting passes it quoted.
std::string autostartEntry(const std::string& command, bool minimised);
AutostartState readAutostartEntry(std::string_view text);
std::string runCommand(const std::string& executable, bool minimised);
AutostartState readRunCommand(std::string_view text);

// $TOVALIN_PROFILE/autostart under a profile, else the XDG autostart folder of the user.
std::filesystem::path defaultAutostartDirectory();
// The running executable (the validated image when it runs from one); empty when unknown.
std::filesystem::path runningBinary();

// The XDG autostart switch: "tovalin.desktop" in the autostart folder.
class XdgAutostart : public IAutostart {
public:
    XdgAutostart(std::filesystem::path folder, std::filesystem::path executable);

    AutostartState state() const override;
    bool enable(bool minimised) override;
    bool disable() override;
    std::filesystem::path entryPath() const;

private:
    std::filesystem::path folder_;
    std::filesystem::path executable_;
};

std::unique_ptr<IAutostart> makeAutostart();

}  // namespace tovalin::ui
