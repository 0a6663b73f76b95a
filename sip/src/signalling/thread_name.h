// Names the backend's own threads, so that `top -H`, a debugger or a profiler can tell them apart.
#pragma once

#include <pthread.h>

namespace tovalin::sip {

// The calling thread's name; Linux keeps at most 15 bytes of it.
inline void nameThisThread(const char* name) {
    (void)pthread_setname_np(pthread_self(), name);
}

}  // namespace tovalin::sip
