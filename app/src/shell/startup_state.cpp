#include "startup_state.h"

#include <QMetaObject>

#include "start_milestones.h"
#include "tovalin/core/foundation/logger.h"

namespace tovalin::ui {

StartupState::StartupState(shell::StartMilestones* milestones, QObject* parent)
    : QObject(parent), milestones_(milestones) {}

void StartupState::become(bool ready, const QString& problem, bool stackRunning) {
    stackRunning_.store(stackRunning, std::memory_order_release);
    if (ready_ == ready && problem_ == problem) {
        return;
    }
    ready_ = ready;
    problem_ = problem;
    emit changed();
}

void StartupState::tellTheSettingsSetAside(const std::filesystem::path& aside) {
    setAsideName_ = aside.empty() ? QString() : QString::fromStdString(aside.filename().string());
    setAsideFolder_ = aside.empty() ? QString() : QString::fromStdString(aside.parent_path().string());
    emit changed();
}

void StartupState::theStackStarted(const std::optional<std::string>& problem) {
    if (milestones_ != nullptr) {
        milestones_->noteMilestone("the sip stack");
    }
    if (problem) {
        core::Logger::instance().log(core::LogLevel::error, "ui", "the sip stack would not start: " + *problem);
        become(false, QString::fromStdString(*problem), false);
        return;
    }
    become(true, QString(), true);
}

void StartupState::theTelephoneIsOff() {
    if (milestones_ != nullptr) {
        milestones_->noteMilestone("the sip stack");
    }
    become(true, QString(), false);
    core::Logger::instance().log(core::LogLevel::info, "ui", "the telephone is off: the stack is not started");
}

void StartupState::theTelephoneWasSwitchedOff() {
    become(true, QString(), false);
    core::Logger::instance().log(core::LogLevel::info, "ui", "the telephone is off: the stack is stopped");
}

void StartupState::theStackIsStarting() {
    become(false, QString(), false);
}

void StartupState::theStackStartedAgain(const std::optional<std::string>& problem) {
    if (problem) {
        core::Logger::instance().log(core::LogLevel::error, "ui", "the sip stack would not start again: " + *problem);
        become(false, QString::fromStdString(*problem), false);
        return;
    }
    become(true, QString(), true);
}

StartupThread::StartupThread(Start start, StartupState& state, Answer answer) {
    thread_ = std::thread([start = std::move(start), &state, answer = std::move(answer)] {
        std::optional<std::string> problem = start();
        QMetaObject::invokeMethod(&state, [answer, problem] { answer(problem); }, Qt::QueuedConnection);
    });
}

StartupThread::StartupThread(Start start, StartupState& state, bool telephoneEnabled) {
    thread_ = std::thread([start = std::move(start), &state, telephoneEnabled] {
        // The answer is queued on the state itself: when the event loop has ended first, it is
        // destroyed unrun with the state.
        if (!telephoneEnabled) {
            QMetaObject::invokeMethod(&state, [&state] { state.theTelephoneIsOff(); }, Qt::QueuedConnection);
            return;
        }
        std::optional<std::string> problem = start();
        QMetaObject::invokeMethod(&state, [&state, problem] { state.theStackStarted(problem); }, Qt::QueuedConnection);
    });
}

StartupThread::~StartupThread() {
    join();
}

void StartupThread::join() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace tovalin::ui
