// Runs a command-line program (openssl, sha256sum, ss) for a test, with a bounded wait.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace tovalin::http::testing {

struct ProgramRun {
    int exitCode = -1;   // -1 when it did not end by itself within the limit
    std::string output;  // standard output and standard error together
};

ProgramRun runProgram(const std::vector<std::string>& arguments,
                      std::chrono::milliseconds limit = std::chrono::seconds(30));

}  // namespace tovalin::http::testing
