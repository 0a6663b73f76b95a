#include "relaunch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "single_instance.h"
#include "tovalin/core/foundation/logger.h"

namespace tovalin::shell {

RelaunchRequest howToStartAgainFrom(const QString& executable, const QString& appImage, const QString& appDir) {
    if (!appImage.isEmpty() && !appDir.isEmpty()) {
        const QString root = QFileInfo(appDir).canonicalFilePath();
        const QString program = QFileInfo(executable).canonicalFilePath();
        if (!root.isEmpty() && !program.isEmpty() && program.startsWith(QDir(root).absolutePath() + QLatin1Char('/'))) {
            return {appImage, {}};
        }
    }
    return {executable, {}};
}

RelaunchRequest howToStartAgain() {
    return howToStartAgainFrom(QCoreApplication::applicationFilePath(), qEnvironmentVariable("APPIMAGE"),
                               qEnvironmentVariable("APPDIR"));
}

void relaunchIfAsked(const RelaunchRequest& request, ui::SingleInstance& instance) {
    if (request.program.isEmpty()) {
        return;
    }
    instance.release();
    if (!QProcess::startDetached(request.program, request.arguments)) {
        core::Logger::instance().log(core::LogLevel::error, "ui",
                                     "the new version is installed but would not start; it will be there at the "
                                     "next start");
    }
}

}  // namespace tovalin::shell
