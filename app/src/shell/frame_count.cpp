#include "frame_count.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QQuickWindow>

namespace tovalin::shell {

std::unique_ptr<FrameCount> FrameCount::whenAsked() {
    const QByteArray path = qgetenv("TOVALIN_FRAME_COUNT");
    if (path.isEmpty()) {
        return nullptr;
    }
    const int file = ::open(path.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) {
        return nullptr;
    }
    void* mapped = ::ftruncate(file, sizeof(std::uint64_t)) == 0
                       ? ::mmap(nullptr, sizeof(std::uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0)
                       : MAP_FAILED;
    ::close(file);
    if (mapped == MAP_FAILED) {
        return nullptr;
    }
    std::unique_ptr<FrameCount> count(new FrameCount(static_cast<std::uint64_t*>(mapped)));
    // Windows made later are followed once their native window exists.
    for (QWindow* window : QGuiApplication::allWindows()) {
        count->follow(qobject_cast<QQuickWindow*>(window));
    }
    QCoreApplication::instance()->installEventFilter(count.get());
    return count;
}

FrameCount::FrameCount(std::uint64_t* counter) : counter_(counter) {}

FrameCount::~FrameCount() {
    ::munmap(counter_, sizeof(std::uint64_t));
}

bool FrameCount::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceCreated) {
        follow(qobject_cast<QQuickWindow*>(watched));
    }
    return false;
}

void FrameCount::follow(QQuickWindow* window) {
    if (window != nullptr) {
        connect(window, &QQuickWindow::frameSwapped, this, &FrameCount::counted,
                static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection));
    }
}

void FrameCount::counted() {
    std::atomic_ref(*counter_).fetch_add(1, std::memory_order_relaxed);
}

}  // namespace tovalin::shell
