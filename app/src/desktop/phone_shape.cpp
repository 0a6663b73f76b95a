#include "phone_shape.h"

#include <QCoreApplication>
#include <QSystemTrayIcon>

#include "chip_rows.h"
#include "running_image.h"
#include "tovalin/core/foundation/paths.h"

namespace tovalin::ui {

PhoneMetrics metricsOf(core::Layout layout) {
    PhoneMetrics compact{300, false, 4, 6, 10, 40, 96, true, false, 3, 52, 17, 17, 3, 28, 34, 20, 26, 57, 530};
    switch (layout) {
    case core::Layout::compact:
    case core::Layout::bar:
    case core::Layout::noWindow:
        return compact;
    case core::Layout::workspace:
        compact.oneChipRow = false;
        return compact;
    default:
        return PhoneMetrics{};
    }
}

Placement forSlot(core::Layout layout, const QString& slot) {
    const bool toolbar = slot == QLatin1String("toolbar");
    const bool primary = slot == QLatin1String("primary");
    switch (layout) {
    case core::Layout::compact:
        return {toolbar ? Container::popover : Container::phone, slot};
    case core::Layout::workspace:
        if (toolbar) {
            return {Container::popover, slot};
        }
        return {Container::workspace, QStringLiteral("toolbox")};
    case core::Layout::bar:
        return {toolbar || primary ? Container::popover : Container::bar, slot};
    case core::Layout::noWindow:
        return {toolbar ? Container::tray : Container::popover, slot};
    default:
        return {Container::phone, slot};
    }
}

Placement forWindow(core::Layout layout, const QString&) {
    switch (layout) {
    case core::Layout::compact:
    case core::Layout::workspace:
    case core::Layout::workspaceAndPhone:
    case core::Layout::bar:
    case core::Layout::noWindow:
        return {Container::workspace, QStringLiteral("main")};
    default:
        return {Container::panel, QString()};
    }
}

QString toString(Container container) {
    switch (container) {
    case Container::phone:
        return QStringLiteral("phone");
    case Container::panel:
        return QStringLiteral("panel");
    case Container::workspace:
        return QStringLiteral("workspace");
    case Container::bar:
        return QStringLiteral("bar");
    case Container::popover:
        return QStringLiteral("popover");
    case Container::tray:
        return QStringLiteral("tray");
    }
    return QStringLiteral("unknown");
}

QString shapeKey(core::Layout layout) {
    return layout == core::Layout::windows ? QString() : QString::fromUtf8(core::toString(layout));
}

core::Layout shapeToRunIn(core::Layout layout) {
    // With nothing to stand in for the window, running without one would leave the phone unreachable.
    if (layout == core::Layout::noWindow && !hasANotificationArea()) {
        return core::Layout::compact;
    }
    return layout;
}

bool hasANotificationArea() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

StartCommand howToStartAgain() {
    const RunningImage image = runningImage();
    if (!image.image.empty()) {
        return {QString::fromStdString(core::asUtf8(image.image)), {}};
    }
    return {QCoreApplication::applicationFilePath(), {}};
}

PhoneShape::PhoneShape(core::Layout layout, QObject* parent)
    : QObject(parent), layout_(layout), metrics_(metricsOf(layout)) {
    toolbarIsAMenu_ = forSlot(layout, QStringLiteral("toolbar")).container != Container::phone;
    const Container primary = forSlot(layout, QStringLiteral("primary")).container;
    phoneInTheWorkspace_ = primary == Container::workspace;
    hasAColumn_ = primary == Container::workspace || primary == Container::phone;
    inAWorkspace_ = forWindow(layout, QStringLiteral("recordings")).container == Container::workspace;
}

QString PhoneShape::name() const {
    return QString::fromUtf8(core::toString(layout_));
}

QString PhoneShape::zoneOfWindow(const QString& windowId) const {
    const Placement placement = forWindow(layout_, windowId);
    return placement.container == Container::workspace ? placement.zone : QString();
}

QVariant PhoneShape::placeInRows(const QList<QVariant>& widths, double available, double spacing, double rowHeight,
                                 double rowSpacing) const {
    return wrapAsVariant(widths, available, spacing, rowHeight, rowSpacing, Lines::Evened);
}

}  // namespace tovalin::ui
