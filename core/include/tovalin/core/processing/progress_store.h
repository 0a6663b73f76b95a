#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace tovalin::core {

// The one-time steps a person has done, kept as {"done": [names]} in a small JSON file, so that the
// interface greets a first success once and stops offering guidance no longer needed. At most 512
// steps. Used from the interface thread only; never throws and reports nothing to the caller.
class ProgressStore {
public:
    // Reads the file. One that exists but cannot be read is renamed aside, so the next write does not
    // destroy what it held.
    explicit ProgressStore(std::filesystem::path path);

    bool done(const std::string& step) const;
    // Adds the step and writes the file when it is new.
    void note(const std::string& step);
    // In byte-wise order.
    std::vector<std::string> all() const;
    // Written beside the file as ".new", private to its owner, then renamed over it.
    void write();

private:
    void read();

    std::filesystem::path path_;
    std::set<std::string> steps_;
};

}  // namespace tovalin::core
