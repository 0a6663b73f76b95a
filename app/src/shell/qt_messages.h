#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace tovalin::shell {

// Qt's own messages go into the program's log under "qt"; warnings and worse are also kept, the
// newest 20, for the apology window. A fatal message writes a crash report and ends with 3.
void routeQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);
// Installs routeQtMessage and remembers the handler it replaces, which hears every message that
// does not end the process.
void installQtMessageRoute();
// The kept problems, oldest first; any thread.
std::vector<QString> recentQtProblems();

}  // namespace tovalin::shell
