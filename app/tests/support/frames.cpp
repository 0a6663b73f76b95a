#include "frames.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

bool Frames::waitForNext(QQuickItem* item, int timeoutMs) {
    QQuickWindow* window = item != nullptr ? item->window() : nullptr;
    if (window == nullptr) {
        return false;
    }
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    window->update();
    return swapped.wait(timeoutMs);
}
