#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace tovalin::shell {
class StartMilestones;
}

namespace tovalin::ui {

// Whether the telephone's SIP stack is up, as the interface shows it: not ready while it starts,
// ready once it runs (or the telephone is off), not ready with the problem when it would not start.
// GUI thread.
class StartupState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(QString problem READ problem NOTIFY changed)
    // The settings file that did not read whole, kept as it was: its name and its folder; empty
    // when the settings read.
    Q_PROPERTY(QString settingsSetAsideName READ settingsSetAsideName NOTIFY changed)
    Q_PROPERTY(QString settingsSetAsideFolder READ settingsSetAsideFolder NOTIFY changed)

public:
    // Milestones, when given, are told "the sip stack" as the answer arrives; they outlive the state.
    explicit StartupState(shell::StartMilestones* milestones = nullptr, QObject* parent = nullptr);

    bool ready() const { return ready_; }
    // Whether the last answer was a stack that runs (ready also holds with the telephone off); readable
    // from the engine loop.
    bool stackRunning() const { return stackRunning_.load(std::memory_order_acquire); }
    QString problem() const { return problem_; }
    QString settingsSetAsideName() const { return setAsideName_; }
    QString settingsSetAsideFolder() const { return setAsideFolder_; }
    void tellTheSettingsSetAside(const std::filesystem::path& aside);

    // The answer of the stack's start: its failure text, or none when it runs.
    void theStackStarted(const std::optional<std::string>& problem);
    void theTelephoneIsOff();
    // The telephone switched off and on while the program runs.
    void theTelephoneWasSwitchedOff();
    void theStackIsStarting();
    void theStackStartedAgain(const std::optional<std::string>& problem);

signals:
    void changed();

private:
    void become(bool ready, const QString& problem, bool stackRunning);

    bool ready_ = false;
    // Written on the GUI thread with every answer; the engine loop's probes only read it.
    std::atomic<bool> stackRunning_{false};
    QString problem_;
    QString setAsideName_;
    QString setAsideFolder_;
    shell::StartMilestones* milestones_ = nullptr;
};

// Starts the SIP stack on a thread of its own, so that the window can be built meanwhile, and tells
// the start-up state on the GUI thread how it went; with the telephone off it starts nothing. Joined
// when destroyed, so the engine host is never stopped while it is still starting.
class StartupThread {
public:
    // The stack's start (EngineHost::start in the program) answers its failure text; the state
    // outlives the thread.
    using Start = std::function<std::optional<std::string>()>;
    // Told the answer on the GUI thread (queued on the state, so it is dropped with it).
    using Answer = std::function<void(const std::optional<std::string>&)>;
    StartupThread(Start start, StartupState& state, bool telephoneEnabled);
    StartupThread(Start start, StartupState& state, Answer answer);
    ~StartupThread();

    StartupThread(const StartupThread&) = delete;
    StartupThread& operator=(const StartupThread&) = delete;

    void join();

private:
    std::thread thread_;
};

}  // namespace tovalin::ui
