#pragma once

#include <cstdint>
#include <deque>

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTimer>

class QPointingDevice;

namespace tovalin::ui {

// A wheel turned quickly scrolls further: the steps of the last 200 ms in one direction add up.
class WheelAcceleration {
public:
    double factorFor(std::int64_t nowMs, int step);

private:
    struct Step {
        std::int64_t at;
        int size;
    };
    std::deque<Step> steps_;
    int direction_ = 0;
};

class WheelAccelerator : public QObject {
    Q_OBJECT

public:
    explicit WheelAccelerator(QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void send(int step, std::int64_t timestamp);
    void settle();

private:
    WheelAcceleration acceleration_;
    QPointer<QObject> target_;
    QPointF local_;
    QPointF global_;
    Qt::MouseButtons buttons_;
    Qt::KeyboardModifiers modifiers_;
    bool inverted_ = false;
    const QPointingDevice* device_ = nullptr;
    std::int64_t lastStepAt_ = 0;
    int waiting_ = 0;
    QTimer settleTimer_;
    bool delivering_ = false;
};

}  // namespace tovalin::ui
