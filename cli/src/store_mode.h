#pragma once

#include "store_command.h"

namespace tovalin::cli {

// Runs a sub-command against the database the desktop program uses, with the retention rules and
// the recordings folder of the stored settings, printing to standard output and standard error;
// answers the exit code.
int runStoreMode(const StoreCommand& command);

}  // namespace tovalin::cli
