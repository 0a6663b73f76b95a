#pragma once

#include <QObject>

namespace tovalin::ui {

// A poll of what a meter or a drawing shows, fifteen times a second: as often as a person reads a
// meter. The ticks of one thread all follow that thread's one clock, so the meters and drawings on
// screen wake the thread together rather than each on a timer of its own.
class MeterTick final : public QObject {
    Q_OBJECT

public:
    static constexpr int kIntervalMs = 66;

    explicit MeterTick(QObject* parent = nullptr);
    ~MeterTick() override;

    MeterTick(const MeterTick&) = delete;
    MeterTick& operator=(const MeterTick&) = delete;

    void start();
    void stop();
    bool isActive() const { return active_; }

signals:
    void timeout();

private:
    bool active_ = false;
};

}  // namespace tovalin::ui
