#include "desktop_colours.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace tovalin::ui {
namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
// A desktop without a portal must not hold the colours back.
constexpr int kPortalLimitMs = 2000;

// The portal wraps the value in one or two variants, depending on its version.
QVariant unwrapped(QVariant value) {
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

ColorScheme fromPortal(std::uint32_t value) {
    // The portal's order: 1 prefers dark, 2 prefers light, 0 says nothing.
    switch (value) {
    case 1:
        return ColorScheme::Dark;
    case 2:
        return ColorScheme::Light;
    default:
        return ColorScheme::Unknown;
    }
}

}  // namespace

DesktopColours::DesktopColours(QObject* parent, const QDBusConnection& bus) : QObject(parent), bus_(bus) {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    watchThePortal();
    askThePortal();
}

ColorScheme DesktopColours::scheme() const {
    if (portalScheme_ != ColorScheme::Unknown) {
        return portalScheme_;
    }
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return ColorScheme::Unknown;
    }
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness()
               ? ColorScheme::Dark
               : ColorScheme::Light;
}

void DesktopColours::askThePortal() {
    QDBusMessage read =
        QDBusMessage::createMethodCall(kPortalService, kPortalPath, kSettingsInterface, QStringLiteral("Read"));
    read << kAppearance << kColorScheme;
    auto* watcher =
        new QDBusPendingCallWatcher(bus_.asyncCall(read, kPortalLimitMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (reply.isError()) {
            return;
        }
        bool number = false;
        const std::uint32_t value = unwrapped(reply.argumentAt(0)).toUInt(&number);
        if (number) {
            portalSays(value);
        }
    });
}

void DesktopColours::watchThePortal() {
    if (watching_) {
        return;
    }
    // QtDBus reads the slot's argument types as it hooks the signal; unknown to the meta-type system
    // then, QDBusVariant makes the hook silently never fire.
    qRegisterMetaType<QDBusVariant>();
    watching_ = bus_.connect(
        kPortalService, kPortalPath, kSettingsInterface, QStringLiteral("SettingChanged"), this,
        SLOT(portalSaidSomething(QString, QString, QDBusVariant)));
}

void DesktopColours::portalSaidSomething(const QString& group, const QString& key, const QDBusVariant& value) {
    if (group != kAppearance || key != kColorScheme) {
        return;
    }
    bool number = false;
    const std::uint32_t scheme = unwrapped(value.variant()).toUInt(&number);
    if (number) {
        portalSays(scheme);
    }
}

void DesktopColours::portalSays(std::uint32_t value) {
    const ColorScheme before = scheme();
    portalScheme_ = fromPortal(value);
    if (scheme() != before) {
        emit changed();
    }
}

bool DesktopColours::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange &&
        portalScheme_ == ColorScheme::Unknown) {
        emit changed();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tovalin::ui
