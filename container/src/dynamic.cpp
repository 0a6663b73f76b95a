#include "tovalin/container/dynamic.h"

#include <dlfcn.h>

namespace tovalin::container::dynamic {
namespace {

struct Failure {
    std::string text = "nothing has been opened yet";
    bool isAMismatch = false;
};

Failure& failure() {
    thread_local Failure threadFailure;
    return threadFailure;
}

}  // namespace

Handle open(const std::filesystem::path& path) {
    ::dlerror();
    Handle library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    Failure& last = failure();
    if (library != nullptr) {
        last.text.clear();
        last.isAMismatch = false;
        return library;
    }
    const char* error = ::dlerror();
    last.text = error != nullptr ? error : "the system did not say why";
    std::error_code ignored;
    const bool unbound = last.text.find("undefined symbol") != std::string::npos ||
                         last.text.find("Symbol not found") != std::string::npos;
    last.isAMismatch = unbound && std::filesystem::exists(std::filesystem::status(path, ignored));
    return nullptr;
}

void close(Handle library) {
    if (library != nullptr) {
        ::dlclose(library);
    }
}

void* symbol(Handle library, const char* name) {
    // dlsym would take null as "search every library".
    if (library == nullptr || name == nullptr) {
        return nullptr;
    }
    return ::dlsym(library, name);
}

std::string lastError() {
    return failure().text;
}

bool lastFailureIsAMismatch() {
    return failure().isAMismatch;
}

std::string whyItWouldNotOpen() {
    const Failure& last = failure();
    if (!last.isAMismatch) {
        return last.text;
    }
    std::string text = last.text;
    while (!text.empty() && (text.back() == '.' || text.back() == ' ')) {
        text.pop_back();
    }
    return text +
           ". The libraries of this installation are not all from one build, which is what an update that "
           "did not finish leaves behind — installing this version again is what puts it right";
}

}  // namespace tovalin::container::dynamic
