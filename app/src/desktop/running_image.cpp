#include "running_image.h"

#include <cstdlib>
#include <system_error>

#include <QCoreApplication>

#include "tovalin/core/foundation/paths.h"

namespace tovalin::ui {
namespace {

bool liesUnder(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path root = std::filesystem::canonical(folder, error);
    if (error) {
        return false;
    }
    const std::filesystem::path program = std::filesystem::weakly_canonical(file, error);
    if (error) {
        return false;
    }
    auto inside = program.begin();
    for (auto part = root.begin(); part != root.end(); ++part, ++inside) {
        if (inside == program.end() || *inside != *part) {
            return false;
        }
    }
    return inside != program.end();
}

}  // namespace

RunningImage imageOf(const char* appImage, const char* appDir, const std::filesystem::path& runningProgram) {
    if (appImage == nullptr || *appImage == '\0' || appDir == nullptr || *appDir == '\0') {
        return {};
    }
    const std::filesystem::path directory = core::fromUtf8(appDir);
    if (!liesUnder(runningProgram, directory)) {
        return {};
    }
    return {core::fromUtf8(appImage), directory};
}

RunningImage runningImage() {
    const QString program = QCoreApplication::applicationFilePath();
    return imageOf(std::getenv("APPIMAGE"), std::getenv("APPDIR"), core::fromUtf8(program.toStdString()));
}

}  // namespace tovalin::ui
