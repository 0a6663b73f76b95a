#include "phone_run.h"

#include <iostream>
#include <memory>

#include "tovalin/core/foundation/log_sinks.h"
#include "tovalin/core/foundation/logger.h"

namespace tovalin::cli {

int runThePhone(const Arguments& arguments, const core::StoredConfiguration&, secrets::ICredentialStore*) {
    core::Logger& logger = core::Logger::instance();
    logger.setLevel(arguments.logLevel <= 0   ? core::LogLevel::info
                    : arguments.logLevel <= 3 ? core::LogLevel::debug
                                              : core::LogLevel::trace);
    logger.setSink(std::make_shared<core::FileLogSink>(core::defaultLogFile()));

    // Registering and calling come with the SIP stack's part of this program, which this build
    // does not have yet: say so the way a stack that would not start is reported.
    std::cerr << "Could not start the SIP stack: this build of tovalin-cli has no phone yet; "
                 "the contacts, history and recordings sub-commands work\n";
    return 10;
}

}  // namespace tovalin::cli
