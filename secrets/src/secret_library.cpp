#include "secret_library.h"

#include <dlfcn.h>

#include <mutex>

namespace tovalin::secrets {

const SecretLibrary* loadSecretLibrary() {
    static SecretLibrary loaded;
    static const SecretLibrary* available = nullptr;
    static std::once_flag once;
    std::call_once(once, [] {
        // Kept for the life of the program: GLib keeps threads and types that cannot be unloaded.
        void* library = dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return;
        }
        // The GLib functions are found through libsecret's own dependencies.
        bool complete = true;
#define TOVALIN_SECRET_LOAD(name)                                               \
    loaded.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name));   \
    complete = complete && loaded.name != nullptr;
        TOVALIN_SECRET_FUNCTIONS(TOVALIN_SECRET_LOAD)
#undef TOVALIN_SECRET_LOAD
        if (complete) {
            available = &loaded;
        }
    });
    return available;
}

}  // namespace tovalin::secrets
