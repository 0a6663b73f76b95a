#include "wheel_accelerator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QCoreApplication>
#include <QPointingDevice>
#include <QWheelEvent>

namespace tovalin::ui {

double WheelAcceleration::factorFor(std::int64_t nowMs, int step) {
    if (step == 0) {
        return 1.0;
    }
    const int direction = step > 0 ? 1 : -1;
    if (direction != direction_) {
        steps_.clear();
        direction_ = direction;
    }
    while (!steps_.empty() && nowMs - steps_.front().at >= 200) {
        steps_.pop_front();
    }
    steps_.push_back({nowMs, std::abs(step)});
    double sum = 0;
    for (const Step& kept : steps_) {
        sum += kept.size;
    }
    return std::clamp(2.0 * (sum / 120.0 - 1.0) + 1.0, 1.0, 5.0);
}

WheelAccelerator::WheelAccelerator(QObject* parent) : QObject(parent) {
    settleTimer_.setSingleShot(true);
    settleTimer_.setInterval(40);
    connect(&settleTimer_, &QTimer::timeout, this, &WheelAccelerator::settle);
}

bool WheelAccelerator::eventFilter(QObject*, QEvent*) {
    // Takes no wheel event yet: the rule and the event it would send stand ready.
    return false;
}

void WheelAccelerator::send(int step, std::int64_t timestamp) {
    if (target_.isNull()) {
        return;
    }
    const int delta = static_cast<int>(std::lround(acceleration_.factorFor(timestamp, step) * step));
    QWheelEvent event(local_, global_, QPoint(), QPoint(0, delta), buttons_, modifiers_, Qt::NoScrollPhase,
                      inverted_, Qt::MouseEventNotSynthesized,
                      device_ != nullptr ? device_ : QPointingDevice::primaryPointingDevice());
    event.setTimestamp(static_cast<quint64>(timestamp));
    delivering_ = true;
    QCoreApplication::sendEvent(target_, &event);
    delivering_ = false;
}

void WheelAccelerator::settle() {
    settleTimer_.stop();
    if (waiting_ != 0) {
        const int step = std::exchange(waiting_, 0);
        send(step, lastStepAt_ + 40);
    }
}

}  // namespace tovalin::ui
