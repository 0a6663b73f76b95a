#include "tovalin/plugins/mediastorage/mediastorage_interface.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include "tovalin/shell/interface_entry.h"
#include "tovalin/shell/interface_registry.h"

// The window's QML travels inside this library: loading it registers the module and its files.
Q_IMPORT_QML_PLUGIN(Tovalin_MediaStoragePlugin)

namespace tovalin::plugins::mediastorage {
namespace {

const QString kOwner = QStringLiteral("mediastorage");
const QString kBaseUrl = QStringLiteral("qrc:/qt/qml/Tovalin/MediaStorage/qml/");

QUrl component(const char* file) {
    return QUrl(kBaseUrl + QLatin1String(file), QUrl::TolerantMode);
}

}  // namespace

void contributeInterface(shell::UiRegistry& registry) {
    // A function and not a text, so that the window is retitled after a change of language.
    registry.addWindow(QStringLiteral("recordings"), 10, kOwner,
                       [] { return QCoreApplication::translate("MediaStorage", "Recordings"); },
                       component("RecordingsBody.qml"), QStringLiteral("library"));
    registry.addSlotItem(QStringLiteral("toolbar"), QStringLiteral("mediastorage.recordings"), 30, kOwner,
                         component("RecordingsAct.qml"), [] { return QString(); }, {});
    registry.addCatalogue(kOwner, QStringLiteral(":/i18n/mediastorage"), QStringLiteral("mediastorage_"));
}

}  // namespace tovalin::plugins::mediastorage

namespace {

constexpr tovalin::shell::UiPluginEntry kEntry{tovalin::shell::kUiContractVersion, TOVALIN_UI_BUILD_SIGNATURE_TEXT,
                                               "mediastorage", &tovalin::plugins::mediastorage::contributeInterface};

}  // namespace

extern "C" Q_DECL_EXPORT const tovalin::shell::UiPluginEntry* tovalin_plugin_ui_entry() {
    return &kEntry;
}
