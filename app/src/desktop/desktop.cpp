#include "desktop/desktop.h"

#include <QGuiApplication>
#include <QKeySequence>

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

}  // namespace tovalin::ui
