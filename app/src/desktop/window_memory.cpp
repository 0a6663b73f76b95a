#include "window_memory.h"

#include <filesystem>
#include <limits>
#include <system_error>

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include "tovalin/core/foundation/paths.h"
#include "window_placement.h"

namespace tovalin::ui {
namespace {

// Opened for one operation; what it wrote reaches the file when it goes.
std::unique_ptr<QSettings> openTheFile() {
    const std::filesystem::path file = core::dataDirectory() / "windows.ini";
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    return std::make_unique<QSettings>(QString::fromStdString(core::asUtf8(file)), QSettings::IniFormat);
}

}  // namespace

QList<QRect> availableScreens() {
    QList<QRect> areas;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr) {
        areas.append(primary->availableGeometry());
    }
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary) {
            areas.append(screen->availableGeometry());
        }
    }
    return areas;
}

WindowMemory::WindowMemory(QString shape, QObject* parent) : QObject(parent), shape_(std::move(shape)) {}

QString WindowMemory::filed(const QString& section, const QString& name) const {
    return shape_.isEmpty() ? section + '/' + name : section + '/' + shape_ + '/' + name;
}

QRect WindowMemory::restore(const QString& key, int minimumWidth, int minimumHeight) const {
    const QRect stored = openTheFile()->value(filed(QStringLiteral("windows"), key)).toRect();
    const long long width = static_cast<long long>(stored.right()) - stored.left() + 1;
    const long long height = static_cast<long long>(stored.bottom()) - stored.top() + 1;
    if (!stored.isValid() || width > std::numeric_limits<int>::max() || height > std::numeric_limits<int>::max()) {
        return QRect(0, 0, 0, 0);
    }
    return placeWindow(stored, availableScreens(), QSize(minimumWidth, minimumHeight));
}

void WindowMemory::remember(const QString& key, int x, int y, int width, int height) {
    if (width < 1 || height < 1) {
        return;
    }
    openTheFile()->setValue(filed(QStringLiteral("windows"), key), QRect(x, y, width, height));
}

QSize WindowMemory::restoreSize(const QString& key, int minimumWidth, int minimumHeight) const {
    const QSize stored = openTheFile()->value(filed(QStringLiteral("windows"), key + QStringLiteral("-size"))).toSize();
    if (stored.width() <= 0 || stored.height() <= 0) {
        return QSize(-1, -1);
    }
    const QList<QRect> screens = availableScreens();
    const QPoint corner = screens.isEmpty() ? QPoint(0, 0) : screens.first().topLeft();
    return placeWindow(QRect(corner, stored), screens, QSize(minimumWidth, minimumHeight)).size();
}

void WindowMemory::rememberSize(const QString& key, int width, int height) {
    if (width <= 0 || height <= 0) {
        return;
    }
    openTheFile()->setValue(filed(QStringLiteral("windows"), key + QStringLiteral("-size")), QSize(width, height));
}

bool WindowMemory::noticeGiven(const QString& key) const {
    return openTheFile()->value(QStringLiteral("notices/") + key, false).toBool();
}

void WindowMemory::rememberNotice(const QString& key) {
    const std::unique_ptr<QSettings> settings = openTheFile();
    settings->setValue(QStringLiteral("notices/") + key, true);
    ++noticeRevision_;
    emit noticeRevisionChanged();
}

QString WindowMemory::chose(const QString& key, const QString& fallback) const {
    const QVariant value = openTheFile()->value(filed(QStringLiteral("chosen"), key));
    return value.isValid() ? value.toString() : fallback;
}

void WindowMemory::remembers(const QString& key, const QString& value) {
    openTheFile()->setValue(filed(QStringLiteral("chosen"), key), value);
}

}  // namespace tovalin::ui
