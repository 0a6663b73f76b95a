#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tovalin::ui {

struct LinkState {
    bool possible = false;  // the desktop can be asked at all
    bool ours = false;      // the phone is the default handler of every dial scheme
    std::string heldBy;     // the first other application found as a default handler

    friend bool operator==(const LinkState&, const LinkState&) = default;
};

class ILinkHandler {
public:
    virtual ~ILinkHandler() = default;
    virtual LinkState state() const = 0;
    // True when every scheme was given to the phone.
    virtual bool claim() = 0;
};

// The folders of the XDG desktop-entry and mimeapps.list lookups, in the order the desktop reads them.
struct XdgFolders {
    std::filesystem::path configHome;
    std::vector<std::filesystem::path> configDirs;
    std::filesystem::path dataHome;
    std::vector<std::filesystem::path> dataDirs;
    std::string currentDesktop;  // XDG_CURRENT_DESKTOP, for "<desktop>-mimeapps.list"
};

XdgFolders xdgFoldersFromTheEnvironment();
// The default application of a MIME type as mimeapps.list files give it; empty when none.
std::string defaultApplicationFor(const XdgFolders& folders, const std::string& mimeType);

// The dial schemes through the desktop entry "tovalin.desktop", mimeapps.list and xdg-mime.
class XdgLinkHandler : public ILinkHandler {
public:
    explicit XdgLinkHandler(XdgFolders folders, std::string xdgMime = "xdg-mime");

    LinkState state() const override;
    // Runs xdg-mime once a scheme; blocks the calling thread for as long, so call it off the GUI thread.
    bool claim() override;

private:
    bool entryAnswersTheSchemes() const;

    XdgFolders folders_;
    std::string xdgMime_;
};

std::unique_ptr<ILinkHandler> makeLinkHandler();

}  // namespace tovalin::ui
