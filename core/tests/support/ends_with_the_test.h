// A process a test starts (a peer, a server, the program under test) ends with the test program,
// however that ends: qFatal, a crash or CTest's kill at the time limit run none of the destructors
// that stop it by pid.
#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace tovalin::testing {

// In the child between fork and exec, given the test program's pid as read before the fork. The
// kernel sends the signal when the thread that forked ends, so fork from one that outlives the
// child. SIGTERM rather than SIGKILL, so that a peer with workers of its own (kamailio) ends them.
inline void endWithTheTest(pid_t test) {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The test may have ended before the line above took hold.
    if (::getppid() != test) {
        ::_exit(127);
    }
}

}  // namespace tovalin::testing
