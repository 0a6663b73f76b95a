#include "media/g722_library.h"

#include <dlfcn.h>

#include <mutex>

namespace tovalin::sip {

const G722Library* loadG722Library() {
    static G722Library loaded;
    static const G722Library* available = nullptr;
    static std::once_flag once;
    std::call_once(once, [] {
        // Kept for the life of the program: its codec states may be in use on any stream.
        void* library = dlopen("libspandsp.so.2", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return;
        }
        bool complete = true;
#define TOVALIN_G722_LOAD(name)                                                \
    loaded.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name));  \
    complete = complete && loaded.name != nullptr;
        TOVALIN_G722_FUNCTIONS(TOVALIN_G722_LOAD)
#undef TOVALIN_G722_LOAD
        if (complete) {
            available = &loaded;
        }
    });
    return available;
}

}  // namespace tovalin::sip
