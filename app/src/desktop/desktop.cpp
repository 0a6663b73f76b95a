#include "desktop/desktop.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>

#include "window_placement.h"

namespace tovalin::ui {

Desktop::Desktop(QObject* parent) : QObject(parent) {
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::focusWindowChanged, this, &Desktop::focusWindowChanged);
    }
}

QWindow* Desktop::focusWindow() const {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::focusWindow()
                                                                        : nullptr;
}

QString Desktop::shortcutText(int standardKey) const {
    if (standardKey <= QKeySequence::UnknownKey) {
        return {};
    }
    return QKeySequence(static_cast<QKeySequence::StandardKey>(standardKey)).toString(QKeySequence::NativeText);
}

QRect Desktop::noticePlace(int width, int height) const {
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    if (screen == nullptr) {
        return {};
    }
    return placeNotice(screen->availableGeometry(), QSize(width, height),
                       QGuiApplication::layoutDirection() == Qt::RightToLeft);
}

}  // namespace tovalin::ui
