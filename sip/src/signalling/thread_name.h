// Names the backend's own threads, so that `top -H`, a debugger or a profiler can tell them apart.
#pragma once

#include <pthread.h>

#include <thread>

namespace tovalin::sip {

// Named by its creator as soon as it exists, so it is never seen under another name. Linux keeps
// at most 15 bytes of a name.
inline void nameThread(std::thread& thread, const char* name) {
    (void)pthread_setname_np(thread.native_handle(), name);
}

}  // namespace tovalin::sip
