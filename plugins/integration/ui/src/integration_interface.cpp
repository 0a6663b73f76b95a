#include "tovalin/plugins/integration/integration_interface.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include "tovalin/shell/interface_registry.h"

// The section's QML travels inside this library.
Q_IMPORT_QML_PLUGIN(Tovalin_IntegrationPlugin)

namespace tovalin::plugins::integration {

void contributeInterface(shell::UiRegistry& registry) {
    const QString owner = QStringLiteral("integration");
    // A function and not a text, so that a change of language retitles the section.
    registry.addSettingsSection(
        QStringLiteral("integration"), QStringLiteral("application"), 40, owner,
        [] { return QCoreApplication::translate("Integration", "Integration"); },
        QUrl(QStringLiteral("qrc:/qt/qml/Tovalin/Integration/qml/SettingsIntegration.qml"),
             QUrl::TolerantMode));
    registry.addCatalogue(owner, QStringLiteral(":/i18n/integration"), QStringLiteral("integration_"));
}

}  // namespace tovalin::plugins::integration
