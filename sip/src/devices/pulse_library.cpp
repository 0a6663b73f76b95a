#include "devices/pulse_library.h"

#include <dlfcn.h>

#include <mutex>

namespace tovalin::sip {

namespace {

PulseLibrary loaded;
const PulseLibrary* available = nullptr;

}  // namespace

const PulseLibrary* loadPulseLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Kept for the life of the program: libpulse's own threads may outlive any one user.
        void* library = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return;
        }
        bool complete = true;
#define TOVALIN_PULSE_LOAD(name)                                                         \
    loaded.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name));            \
    complete = complete && loaded.name != nullptr;
        TOVALIN_PULSE_FUNCTIONS(TOVALIN_PULSE_LOAD)
#undef TOVALIN_PULSE_LOAD
        if (complete) {
            available = &loaded;
        }
    });
    return available;
}

const PulseLibrary& pulse() {
    return loaded;
}

}  // namespace tovalin::sip
