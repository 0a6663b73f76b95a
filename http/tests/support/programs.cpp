#include "support/programs.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/ends_with_the_test.h"

namespace tovalin::http::testing {

ProgramRun runProgram(const std::vector<std::string>& arguments, std::chrono::milliseconds limit) {
    ProgramRun run;
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        return run;
    }
    const pid_t test = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        tovalin::testing::endWithTheTest(test);
        ::dup2(pipeEnds[1], 1);
        ::dup2(pipeEnds[1], 2);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    if (pid < 0) {
        ::close(pipeEnds[0]);
        return run;
    }
    // The program has ended once its output is closed; the wait is bounded by the limit.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool ended = false;
    while (!ended) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        pollfd watched{pipeEnds[0], POLLIN, 0};
        if (::poll(&watched, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        char buffer[4096];
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof(buffer));
        if (got > 0) {
            run.output.append(buffer, static_cast<std::size_t>(got));
        } else {
            ended = true;
        }
    }
    ::close(pipeEnds[0]);
    if (!ended) {
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (ended && WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    }
    return run;
}

}  // namespace tovalin::http::testing
