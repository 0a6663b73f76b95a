#pragma once

#include <filesystem>

namespace tovalin::ui {

// Where the running image is; both empty when the phone does not run from one.
struct RunningImage {
    std::filesystem::path image;      // the image file itself
    std::filesystem::path directory;  // the folder it is mounted at while it runs

    friend bool operator==(const RunningImage&, const RunningImage&) = default;
};

// APPIMAGE and APPDIR, trusted only when the running program lies under the canonical APPDIR:
// a child of any image inherits both, and would otherwise relaunch or list another program.
RunningImage runningImage();
// The same rule over given values, for the tests.
RunningImage imageOf(const char* appImage, const char* appDir, const std::filesystem::path& runningProgram);

}  // namespace tovalin::ui
