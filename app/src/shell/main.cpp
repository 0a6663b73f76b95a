// tovalin: the desktop program.
#include <QtQml/QQmlExtensionPlugin>

#include "desktop_program.h"

// The windows' module is linked in statically.
Q_IMPORT_QML_PLUGIN(TovalinPlugin)

int main(int argc, char** argv) {
    return tovalin::shell::runTheDesktopProgram(argc, argv);
}
