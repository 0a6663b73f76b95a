#include "tovalin/plugins/processing/processing_interface.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include "tovalin/shell/interface_entry.h"
#include "tovalin/shell/interface_registry.h"

// The views travel inside this library: loading it registers the module and its files.
Q_IMPORT_QML_PLUGIN(Tovalin_ProcessingPlugin)

namespace tovalin::plugins::processing {
namespace {

const QString kOwner = QStringLiteral("processing");
const QString kComponents = QStringLiteral("qrc:/qt/qml/Tovalin/Processing/qml/");

QUrl component(const char* file) {
    return QUrl(kComponents + QLatin1String(file), QUrl::TolerantMode);
}

}  // namespace

void contributeInterface(shell::UiRegistry& registry) {
    // A function and not a text, so that the section is retitled after a change of language.
    registry.addSettingsSection(QStringLiteral("processing"), QStringLiteral("processing"), 20, kOwner,
                                [] { return QCoreApplication::translate("Processing", "Processing"); },
                                component("SettingsProcessing.qml"));
    registry.addSlotItem(QStringLiteral("recordings.reading"), QStringLiteral("processing.answers"), 20, kOwner,
                         component("AnswerPanel.qml"), {}, {});
    registry.addCatalogue(kOwner, QStringLiteral(":/i18n/processing"), QStringLiteral("processing_"));
}

}  // namespace tovalin::plugins::processing

namespace {

constexpr tovalin::shell::UiPluginEntry kEntry{tovalin::shell::kUiContractVersion, TOVALIN_UI_BUILD_SIGNATURE_TEXT,
                                               "processing", &tovalin::plugins::processing::contributeInterface};

}  // namespace

extern "C" Q_DECL_EXPORT const tovalin::shell::UiPluginEntry* tovalin_plugin_ui_entry() {
    return &kEntry;
}
