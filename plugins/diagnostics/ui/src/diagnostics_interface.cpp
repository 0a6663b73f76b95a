#include "tovalin/plugins/diagnostics/diagnostics_interface.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include "tovalin/shell/interface_registry.h"

// The window's and the section's QML travel inside this library.
Q_IMPORT_QML_PLUGIN(Tovalin_DiagnosticsPlugin)

namespace tovalin::plugins::diagnostics {
namespace {

const QString kOwner = QStringLiteral("diagnostics");
const QString kBaseUrl = QStringLiteral("qrc:/qt/qml/Tovalin/Diagnostics/qml/");

QUrl component(const char* file) {
    return QUrl(kBaseUrl + QLatin1String(file), QUrl::TolerantMode);
}

// Asked whenever the registry needs it, so that a change of language retitles what was contributed.
shell::UiRegistry::Title translated(const char* text) {
    return [text] { return QCoreApplication::translate("Diagnostics", text, nullptr, -1); };
}

}  // namespace

void contributeInterface(shell::UiRegistry& registry) {
    registry.addSettingsSection(QStringLiteral("diagnostics"), QStringLiteral("application"), 50, kOwner,
                                translated(QT_TRANSLATE_NOOP("Diagnostics", "Diagnostics")),
                                component("SettingsDiagnostics.qml"));
    registry.addApiResource(QStringLiteral("metrics"), 60, kOwner, translated(QT_TRANSLATE_NOOP("Diagnostics", "Counters")));
    registry.addWindow(QStringLiteral("diagnostics"), 90, kOwner, translated(QT_TRANSLATE_NOOP("Diagnostics", "Diagnostics")),
                       component("DiagnosticsBody.qml"), QStringLiteral("pulse"));
    registry.addCatalogue(kOwner, QStringLiteral(":/i18n/diagnostics"), QStringLiteral("diagnostics_"));
}

}  // namespace tovalin::plugins::diagnostics
