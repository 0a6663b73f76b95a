#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>

namespace tovalin::shell {

// Ends the event loop when the process is told to stop (SIGTERM, SIGINT, SIGHUP), so that
// everything stops in order as after a quit, instead of the process dying with its lines still
// registered. The handler only writes a byte to a pipe; the event loop reads it. One per process.
class QuitOnSignals : public QObject {
    Q_OBJECT

public:
    explicit QuitOnSignals(QObject* parent = nullptr);
    ~QuitOnSignals() override;

    // Whether a stop signal came since this was made, also while no event loop runs: the start asks
    // between its steps, and a wait before the event loop ends on it; any thread.
    static bool told();

private:
    void heard();

    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace tovalin::shell
