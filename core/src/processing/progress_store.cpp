#include "tovalin/core/processing/progress_store.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "tovalin/core/foundation/json_guard.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"

namespace tovalin::core {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kComponent = "progress";
constexpr std::size_t kMostSteps = 512;

}  // namespace

ProgressStore::ProgressStore(fs::path path) : path_(std::move(path)) {
    read();
}

void ProgressStore::read() {
    std::ifstream in(path_, std::ios::binary);
    if (!in.is_open()) {
        return;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    const nlohmann::json document = json_guard::parsed(text);
    const auto done = document.is_object() ? document.find("done") : document.end();
    if (!document.is_object() || done == document.end() || !done->is_array()) {
        // The steps it held would be gone with the next write: it is kept for a person to look at.
        const fs::path aside = keptAsideName(path_);
        std::error_code error;
        fs::rename(path_, aside, error);
        const std::string kept = error ? std::string() : asUtf8(aside);
        Logger::instance().log(LogLevel::debug, kComponent,
                               "the progress file could not be read; starting again", {{"kept", kept}});
        return;
    }
    for (const nlohmann::json& step : *done) {
        if (steps_.size() >= kMostSteps) {
            break;
        }
        if (step.is_string() && !step.get_ref<const std::string&>().empty()) {
            steps_.insert(step.get<std::string>());
        }
    }
}

bool ProgressStore::done(const std::string& step) const {
    return steps_.contains(step);
}

void ProgressStore::note(const std::string& step) {
    if (step.empty() || steps_.size() >= kMostSteps || steps_.contains(step)) {
        return;
    }
    steps_.insert(step);
    write();
}

std::vector<std::string> ProgressStore::all() const {
    return {steps_.begin(), steps_.end()};
}

void ProgressStore::write() {
    nlohmann::json document = nlohmann::json::object();
    document["done"] = nlohmann::json(steps_);
    if (const fs::path parent = path_.parent_path(); !parent.empty()) {
        makePrivateDirectories(parent);
    }
    fs::path neighbour = path_;
    neighbour += ".new";
    // Step names come from the interface; bytes that are not UTF-8 must not stop the write.
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    if (!writePrivateFile(neighbour, text)) {
        Logger::instance().log(LogLevel::debug, kComponent, "the progress file cannot be written");
        return;
    }
    std::error_code error;
    fs::rename(neighbour, path_, error);
    if (error) {
        fs::remove(neighbour, error);
    }
}

}  // namespace tovalin::core
