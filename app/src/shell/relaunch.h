#pragma once

#include <QString>
#include <QStringList>

namespace tovalin::ui {
class SingleInstance;
}

namespace tovalin::shell {

// A new copy of the program to start once this one has stopped; nothing when the program is empty.
struct RelaunchRequest {
    QString program;
    QStringList arguments;
};

// What starts this installation again: the AppImage it runs from, else the running program itself.
// APPIMAGE is believed only when the running program lies inside the canonical APPDIR, since the
// variable is inherited by every child of such a program.
RelaunchRequest howToStartAgain();
RelaunchRequest howToStartAgainFrom(const QString& executable, const QString& appImage, const QString& appDir);

// At the very end of shutdown: gives up the channel so the new copy can claim it, and starts the
// new copy detached in the current folder; a start that fails is logged. Nothing without a program.
void relaunchIfAsked(const RelaunchRequest& request, ui::SingleInstance& instance);

}  // namespace tovalin::shell
