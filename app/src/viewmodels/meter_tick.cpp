#include "meter_tick.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QPointer>
#include <QTimer>

namespace tovalin::ui {

// One thread's clock: it runs while a tick follows it.
class MeterClock final : public QObject {
public:
    MeterClock() {
        timer_.setInterval(MeterTick::kIntervalMs);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, &MeterClock::strike);
    }

    static MeterClock& ofThisThread() {
        thread_local const std::unique_ptr<MeterClock> clock = std::make_unique<MeterClock>();
        return *clock;
    }

    void follow(MeterTick* tick) {
        followers_.push_back(tick);
        if (!timer_.isActive()) {
            timer_.start();
        }
    }

    void leave(MeterTick* tick) {
        std::erase(followers_, tick);
        if (followers_.empty()) {
            timer_.stop();
        }
    }

private:
    void strike() {
        // A tick's poll may start, stop or end other ticks, itself included.
        std::vector<QPointer<MeterTick>> due(followers_.begin(), followers_.end());
        for (const QPointer<MeterTick>& tick : due) {
            if (tick && tick->isActive()) {
                emit tick->timeout();
            }
        }
    }

    QTimer timer_;
    std::vector<MeterTick*> followers_;
};

MeterTick::MeterTick(QObject* parent) : QObject(parent) {}

MeterTick::~MeterTick() {
    stop();
}

void MeterTick::start() {
    if (active_) {
        return;
    }
    active_ = true;
    MeterClock::ofThisThread().follow(this);
}

void MeterTick::stop() {
    if (!active_) {
        return;
    }
    active_ = false;
    MeterClock::ofThisThread().leave(this);
}

}  // namespace tovalin::ui
