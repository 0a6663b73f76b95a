#include "builtin_contributions.h"

#include <QCoreApplication>
#include <QUrl>

#include "tovalin/shell/interface_registry.h"

namespace tovalin::ui {
namespace {

const QString kOwner = QStringLiteral("application");

// Asked again whenever the registry is asked, so a title follows the language installed then.
shell::UiRegistry::Title settingsTitle(const char* source) {
    return [source] { return QCoreApplication::translate("Settings", source, nullptr, -1); };
}

// The shell's settings pages are files of its own QML module.
QUrl settingsPage(const char* file) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Tovalin/Settings") + QLatin1String(file));
}

}  // namespace

void registerSettingsGroups(shell::UiRegistry& registry) {
    registry.addSettingsGroup(QStringLiteral("overview"), 5);
    registry.addSettingsGroup(QStringLiteral("telephone"), 10);
    registry.addSettingsGroup(QStringLiteral("processing"), 20);
    registry.addSettingsGroup(QStringLiteral("application"), 30);
    registry.addSettingsGroup(QStringLiteral("other"), 40);
}

void registerDidazuroSections(shell::UiRegistry& registry) {
    struct Section {
        const char* id;
        const char* group;
        int order;
        const char* title;
        const char* file;
    };
    static constexpr Section kSections[] = {
        {"dashboard", "overview", 10, QT_TRANSLATE_NOOP("Settings", "Overview"), "Dashboard.qml"},
        {"appearance", "application", 10, QT_TRANSLATE_NOOP("Settings", "Appearance"), "Appearance.qml"},
        {"startup", "application", 20, QT_TRANSLATE_NOOP("Settings", "Startup"), "Startup.qml"},
        {"shortcuts", "application", 30, QT_TRANSLATE_NOOP("Settings", "Shortcuts"), "Shortcuts.qml"},
        {"plugins", "other", 10, QT_TRANSLATE_NOOP("Settings", "Modules"), "Plugins.qml"},
        {"about", "other", 20, QT_TRANSLATE_NOOP("Settings", "About"), "About.qml"},
    };
    for (const Section& section : kSections) {
        registry.addSettingsSection(QString::fromLatin1(section.id), QString::fromLatin1(section.group), section.order,
                                    kOwner, settingsTitle(section.title), settingsPage(section.file));
    }
}

void registerDidazuroSlotItems(shell::UiRegistry&) {}

void registerDidazuroApiResources(shell::UiRegistry& registry) {
    struct Resource {
        const char* id;
        int order;
        const char* title;
    };
    static constexpr Resource kResources[] = {
        {"contacts", 10, QT_TRANSLATE_NOOP("Settings", "Contacts")},
        {"history", 20, QT_TRANSLATE_NOOP("Settings", "Call history")},
        {"calls", 30, QT_TRANSLATE_NOOP("Settings", "Calls, and control of them")},
        {"accounts", 40, QT_TRANSLATE_NOOP("Settings", "Accounts")},
        {"settings", 50, QT_TRANSLATE_NOOP("Settings", "Settings")},
    };
    for (const Resource& resource : kResources) {
        registry.addApiResource(QString::fromLatin1(resource.id), resource.order, kOwner,
                                settingsTitle(resource.title));
    }
}

void registerDidazuroOutboundEvents(shell::UiRegistry& registry) {
    struct Event {
        const char* id;
        int order;
        const char* title;
    };
    static constexpr Event kEvents[] = {
        {"call-started", 10, QT_TRANSLATE_NOOP("Settings", "A new call")},
        {"call-ended", 20, QT_TRANSLATE_NOOP("Settings", "A call ending")},
        {"call-state-changed", 30, QT_TRANSLATE_NOOP("Settings", "A call changing state")},
    };
    for (const Event& event : kEvents) {
        registry.addOutboundEvent(QString::fromLatin1(event.id), event.order, kOwner, settingsTitle(event.title));
    }
}

void registerDidazuroCatalogue(shell::UiRegistry& registry) {
    registry.addCatalogue(kOwner, QString::fromLatin1(":/i18n"), QString::fromLatin1("tovalin_"));
}

void registerTheShellsContributions(shell::UiRegistry& registry) {
    registerSettingsGroups(registry);
    registerDidazuroSections(registry);
    registerDidazuroSlotItems(registry);
    registerDidazuroApiResources(registry);
    registerDidazuroOutboundEvents(registry);
    registerDidazuroCatalogue(registry);
}

}  // namespace tovalin::ui
