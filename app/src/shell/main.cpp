// tovalin: the desktop program.
#include <QtQml/QQmlExtensionPlugin>

#include "desktop_program.h"

// The windows' module and the telephone's pages are linked in statically.
Q_IMPORT_QML_PLUGIN(TovalinPlugin)
Q_IMPORT_QML_PLUGIN(Tovalin_TelephonePlugin)

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOVALIN_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(TOVALIN_ADDRESS_SANITIZER)
// The program links the live prompter's plug-in and the loader opens it again from the plug-in folder,
// so its globals are defined twice under one name; and the loader closes the plug-ins it refuses, whose
// globals the sanitizer keeps listed and would read again, gone, in that check. It is off here.
extern "C" const char* __asan_default_options() {
    return "detect_odr_violation=0";
}
#endif

int main(int argc, char** argv) {
    return tovalin::shell::runTheDesktopProgram(argc, argv);
}
