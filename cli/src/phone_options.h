#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "tovalin/core/telephony/account_config.h"

namespace tovalin::cli {

// The command line of a phone run, read once and then only read.
struct Arguments {
    core::AccountConfig account;  // from the account options, or replaced whole by a stored account
    std::string password;         // TOVALIN_SIP_PASSWORD
    bool passwordSet = false;     // TOVALIN_SIP_PASSWORD was set, even to an empty text
    std::string accountName = "cli";
    bool accountNamed = false;  // --account was given
    std::int64_t timeout = 30;  // seconds
    std::int32_t logLevel = 0;
    bool watch = false;
    bool save = false;
    bool forget = false;
    bool allAccounts = false;
    std::string callTarget;
    std::string redialId;
    std::string transferTarget;
    bool answer = false;
    bool noAudio = false;
    bool listAudio = false;
    std::string recordingsFolder;
};

// Reads the phone's options, left to right, into the arguments. Nothing when the run goes on;
// otherwise the exit code of a run that ends here: after the usage or the version text (0 when it
// was asked for by the first argument, else 1) or after an error, which is printed to err.
std::optional<int> readOptions(std::span<const std::string> words, Arguments& arguments, std::ostream& out,
                               std::ostream& err);

void printUsage(std::ostream& out);

}  // namespace tovalin::cli
