#include "tovalin/plugins/taxonomy/taxonomy_interface.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include "tovalin/shell/interface_entry.h"
#include "tovalin/shell/interface_registry.h"

// The section travels inside this library: loading it registers the module and its files.
Q_IMPORT_QML_PLUGIN(Tovalin_TaxonomyPlugin)

namespace tovalin::plugins::taxonomy {
namespace {

const QString kOwner = QStringLiteral("taxonomy");
const QString kBaseUrl = QStringLiteral("qrc:/qt/qml/Tovalin/Taxonomy/qml/");

}  // namespace

void contributeInterface(shell::UiRegistry& registry) {
    // After transcription (10) and processing (20); a function and not a text, so that the section is
    // retitled after a change of language.
    registry.addSettingsSection(QStringLiteral("dictionaries"), QStringLiteral("processing"), 30, kOwner,
                                [] { return QCoreApplication::translate("Taxonomy", "Dictionaries"); },
                                QUrl(kBaseUrl + QStringLiteral("SettingsDictionaries.qml"), QUrl::TolerantMode));
    registry.addCatalogue(kOwner, QStringLiteral(":/i18n/taxonomy"), QStringLiteral("taxonomy_"));
}

}  // namespace tovalin::plugins::taxonomy

namespace {

constexpr tovalin::shell::UiPluginEntry kEntry{tovalin::shell::kUiContractVersion, TOVALIN_UI_BUILD_SIGNATURE_TEXT,
                                               "taxonomy", &tovalin::plugins::taxonomy::contributeInterface};

}  // namespace

extern "C" Q_DECL_EXPORT const tovalin::shell::UiPluginEntry* tovalin_plugin_ui_entry() {
    return &kEntry;
}
