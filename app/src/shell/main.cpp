// tovalin: the desktop program.
#include <QtQml/QQmlExtensionPlugin>

#include "desktop_program.h"

// The windows' module and the telephone's pages are linked in statically.
Q_IMPORT_QML_PLUGIN(TovalinPlugin)
Q_IMPORT_QML_PLUGIN(Tovalin_TelephonePlugin)

int main(int argc, char** argv) {
    return tovalin::shell::runTheDesktopProgram(argc, argv);
}
