// tovalin: the desktop program.
#include "desktop_program.h"

int main(int argc, char** argv) {
    return tovalin::shell::runTheDesktopProgram(argc, argv);
}
