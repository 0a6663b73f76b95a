#include "quit_on_signals.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <string>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::shell {
namespace {

constexpr std::array kStopSignals{SIGTERM, SIGINT, SIGHUP};
// Written by the handler, read by the event loop; -1 while nobody listens.
int wakeUp[2] = {-1, -1};
// Set by the handler for whoever waits before the event loop runs.
volatile std::sig_atomic_t stopAsked = 0;

extern "C" void toldToStop(int signalNumber) {
    const int saved = errno;
    stopAsked = 1;
    const char byte = static_cast<char>(signalNumber);
    (void)::write(wakeUp[1], &byte, 1);
    errno = saved;
}

}  // namespace

QuitOnSignals::QuitOnSignals(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakeUp) != 0) {
        core::Logger::instance().log(core::LogLevel::warning, "ui",
                                     "cannot hear the signals that ask this program to stop");
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(wakeUp[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &QuitOnSignals::heard);
    struct sigaction action {};
    action.sa_handler = toldToStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : kStopSignals) {
        ::sigaction(signalNumber, &action, nullptr);
    }
}

QuitOnSignals::~QuitOnSignals() {
    if (wakeUp[0] < 0) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : kStopSignals) {
        ::sigaction(signalNumber, &action, nullptr);
    }
    notifier_.reset();
    ::close(wakeUp[0]);
    ::close(wakeUp[1]);
    wakeUp[0] = wakeUp[1] = -1;
}

bool QuitOnSignals::told() {
    return stopAsked != 0;
}

void QuitOnSignals::heard() {
    char byte = 0;
    while (::read(wakeUp[0], &byte, 1) == 1) {
        core::Logger::instance().log(core::LogLevel::info, "ui", "told to stop by a signal; stopping in order",
                                     {{"signal", std::to_string(static_cast<int>(byte))}});
    }
    QCoreApplication::quit();
}

}  // namespace tovalin::shell
