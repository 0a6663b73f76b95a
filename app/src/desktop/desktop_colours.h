#pragma once

#include <cstdint>

#include <QDBusConnection>
#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;
class QDBusVariant;

namespace tovalin::ui {

// Qt 6.4 has no Qt::ColorScheme: the same values, ours.
enum class ColorScheme : std::int32_t {
    Unknown = 0,
    Light = 1,
    Dark = 2,
};

// Whether the desktop is light or dark: the XDG desktop portal's "color-scheme" when it answers,
// else the lightness of the application's palette.
class DesktopColours : public QObject {
    Q_OBJECT

public:
    explicit DesktopColours(QObject* parent = nullptr, const QDBusConnection& bus = QDBusConnection::sessionBus());

    ColorScheme scheme() const;
    // Reads the portal's setting without waiting for it; the answer arrives later.
    void askThePortal();
    // Follows the portal's SettingChanged.
    void watchThePortal();

public slots:
    void portalSaidSomething(const QString& group, const QString& key, const QDBusVariant& value);

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void portalSays(std::uint32_t value);

    QDBusConnection bus_;
    ColorScheme portalScheme_ = ColorScheme::Unknown;
    bool watching_ = false;
};

}  // namespace tovalin::ui
