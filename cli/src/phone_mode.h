#pragma once

#include <span>
#include <string>

namespace tovalin::cli {

// A phone run: reads the options, loads the stored settings and the keyring, resolves the account
// (forgetting, redialling or saving it when asked) and runs the phone on it; answers the exit code.
int runPhoneMode(std::span<const std::string> words);

}  // namespace tovalin::cli
