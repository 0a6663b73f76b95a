// tovalin-cli: the command-line phone, and the contacts, history and recordings sub-commands.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "phone_mode.h"
#include "store_command.h"
#include "store_mode.h"

int main(int argc, char** argv) {
    // The log, the database, the settings and the recordings hold private data from their first byte.
    ::umask(077);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const tovalin::cli::StoreCommand command = tovalin::cli::parseStoreCommand(arguments);
    if (command.kind != tovalin::cli::StoreCommand::Kind::none) {
        return tovalin::cli::runStoreMode(command);
    }
    return tovalin::cli::runPhoneMode(arguments);
}
