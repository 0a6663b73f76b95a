#include "qt_messages.h"

#include <deque>
#include <mutex>

#include "tovalin/core/foundation/crash_reports.h"
#include "tovalin/core/foundation/logger.h"

namespace tovalin::shell {
namespace {

constexpr std::size_t kKeptProblems = 20;
// Qt says these on every start, of a desktop without a native menu and of a notification area that
// Qt's platform module shows before it hands the icon its drawing; neither is anybody's problem.
const QString kMenuNoise = QStringLiteral("No native Menu implementation available");
const QString kTrayNoise = QStringLiteral("QSystemTrayIcon::setVisible: No Icon set");

struct Kept {
    std::mutex mutex;
    std::deque<QString> problems;
    QtMessageHandler previous = nullptr;
};

Kept& kept() {
    static Kept instance;
    return instance;
}

core::LogLevel levelOf(QtMsgType type) {
    switch (type) {
        case QtDebugMsg:
            return core::LogLevel::debug;
        case QtWarningMsg:
            return core::LogLevel::warning;
        case QtCriticalMsg:
        case QtFatalMsg:
            return core::LogLevel::error;
        case QtInfoMsg:
            return core::LogLevel::info;
    }
    return core::LogLevel::info;
}

}  // namespace

void routeQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool menuNoise = message.contains(kMenuNoise) || message == kTrayNoise;
    const QByteArray text = message.toUtf8();
    core::Logger::instance().log(menuNoise ? core::LogLevel::debug : levelOf(type), "qt",
                                 std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    QtMessageHandler previous = nullptr;
    {
        Kept& state = kept();
        const std::lock_guard lock(state.mutex);
        if (!menuNoise && (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)) {
            state.problems.push_back(message);
            while (state.problems.size() > kKeptProblems) {
                state.problems.pop_front();
            }
        }
        previous = state.previous;
    }
    if (type == QtFatalMsg) {
        core::reportAndEnd(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    }
    if (previous != nullptr) {
        previous(type, context, message);
    }
}

void installQtMessageRoute() {
    QtMessageHandler previous = qInstallMessageHandler(&routeQtMessage);
    Kept& state = kept();
    const std::lock_guard lock(state.mutex);
    state.previous = previous;
}

std::vector<QString> recentQtProblems() {
    Kept& state = kept();
    const std::lock_guard lock(state.mutex);
    return {state.problems.begin(), state.problems.end()};
}

}  // namespace tovalin::shell
