// What every Quick test program of the interface sets up alike: the style and the renderer, the
// engine's import path and the screenshots' folder.
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cstdlib>

#include "frames.h"

// Qt Quick Test marks its run in the environment only after the setup's applicationAvailable, where
// the setups start the threads of the telephone, which read the environment (libasound and libpulse
// reading their configuration ask gettext, which asks getenv). Adding a variable then moves the
// environment's array from under those reads. Marked here, before main, Qt's later mark only
// overwrites it.
inline const bool testRunMarkedFirst = ::setenv("QT_QTESTLIB_RUNNING", "1", 1) == 0;

// Real X windows drawn by the software scene graph: Mesa's GL driver, loaded and unloaded under
// Xvfb, leaks blocks that LeakSanitizer cannot even name.
inline void drawLikeTheProgram() {
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

// The module's components by their qrc: addresses, where the tests write their screenshots, and
// `frames` to wait for a frame drawn after now.
inline QQmlContext* prepareTheEngine(QQmlEngine* engine) {
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QDir().mkpath(QStringLiteral(TOVALIN_SCREENSHOTS_DIR));
    QQmlContext* context = engine->rootContext();
    context->setContextProperty(QStringLiteral("screenshots"), QStringLiteral(TOVALIN_SCREENSHOTS_DIR));
    context->setContextProperty(QStringLiteral("frames"), new Frames(engine));
    return context;
}

// Nothing of the person's desktop: the state, settings, data and cache folders are the test's own,
// and no session bus answers.
inline void keepToTheTestsFolders(const QTemporaryDir& folders) {
    for (const char* name : {"XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QString folder = folders.filePath(QString::fromLatin1(name));
        QDir().mkpath(folder);
        qputenv(name, folder.toLocal8Bit());
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + folders.filePath(QStringLiteral("no-bus"))).toLocal8Bit());
}
