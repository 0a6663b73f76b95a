#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "running_image.h"

namespace tovalin::ui {

class IMenuEntry {
public:
    virtual ~IMenuEntry() = default;
    // The entry file exists.
    virtual bool present() const = 0;
    // True when the entry stands written and up to date.
    virtual bool add() = 0;
    // True when the entry and the copied icons are gone.
    virtual bool remove() = 0;
};

std::filesystem::path defaultDataHome();
// The image's own entry made to start the image at `image` with the icon at `icon`; empty text
// when the entry has no Exec line.
std::string menuEntryText(std::string_view entry, const std::filesystem::path& image, const std::filesystem::path& icon);

// The user's applications-menu entry for the running image, and its icons in the hicolor theme.
class XdgMenuEntry : public IMenuEntry {
public:
    XdgMenuEntry(RunningImage image, std::filesystem::path dataHome);

    std::filesystem::path entryPath() const;
    // The copied icon the entry names (the largest), or empty.
    std::filesystem::path copyTheIcons() const;
    bool present() const override;
    bool add() override;
    bool remove() override;

private:
    RunningImage image_;
    std::filesystem::path dataHome_;
};

// Null when the phone does not run from an image.
std::unique_ptr<IMenuEntry> makeMenuEntry();

}  // namespace tovalin::ui
