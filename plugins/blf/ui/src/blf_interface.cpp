#include "tovalin/plugins/blf/blf_interface.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include "tovalin/shell/interface_entry.h"
#include "tovalin/shell/interface_registry.h"

// The views travel inside this library: loading it registers the module and its files.
Q_IMPORT_QML_PLUGIN(Tovalin_BlfPlugin)

namespace tovalin::plugins::blf {
namespace {

const QString kOwner = QStringLiteral("blf");
const QString kBaseUrl = QStringLiteral("qrc:/qt/qml/Tovalin/Blf/qml/");

QUrl component(const char* file) {
    return QUrl(kBaseUrl + QLatin1String(file), QUrl::TolerantMode);
}

}  // namespace

void contributeInterface(shell::UiRegistry& registry) {
    // A function and not a text, so that the section is retitled after a change of language.
    registry.addSettingsSection(QStringLiteral("buttons"), QStringLiteral("telephone"), 40, kOwner,
                                [] { return QCoreApplication::translate("Blf", "Buttons"); },
                                component("SettingsButtons.qml"));
    registry.addSlotItem(QStringLiteral("side"), QStringLiteral("keys"), 10, kOwner, component("KeyPanel.qml"),
                         [] { return QString(); }, {});
    registry.addCatalogue(kOwner, QStringLiteral(":/i18n/blf"), QStringLiteral("blf_"));
}

}  // namespace tovalin::plugins::blf

namespace {

constexpr tovalin::shell::UiPluginEntry kEntry{tovalin::shell::kUiContractVersion, TOVALIN_UI_BUILD_SIGNATURE_TEXT,
                                               "blf", &tovalin::plugins::blf::contributeInterface};

}  // namespace

extern "C" Q_DECL_EXPORT const tovalin::shell::UiPluginEntry* tovalin_plugin_ui_entry() {
    return &kEntry;
}
