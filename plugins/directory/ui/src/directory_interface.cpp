#include "tovalin/plugins/directory/directory_interface.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include "tovalin/shell/interface_entry.h"
#include "tovalin/shell/interface_registry.h"

// The views travel inside this library: loading it registers the module and its files.
Q_IMPORT_QML_PLUGIN(Tovalin_DirectoryPlugin)

namespace tovalin::plugins::directory {
namespace {

const QString kOwner = QStringLiteral("directory");
const QString kBaseUrl = QStringLiteral("qrc:/qt/qml/Tovalin/Directory/qml/");

QUrl component(const char* file) {
    return QUrl(kBaseUrl + QLatin1String(file), QUrl::TolerantMode);
}

}  // namespace

void contributeInterface(shell::UiRegistry& registry) {
    // Functions and not texts, so that the window and the tab are retitled after a change of language.
    // The window has no body of its own: the shell draws it from the tabs of "people.tabs".
    registry.addWindow(QStringLiteral("people"), 20, kOwner,
                       [] { return QCoreApplication::translate("Directory", "Contacts and calls"); }, QUrl(), {});
    registry.addSlotItem(QStringLiteral("people.tabs"), QStringLiteral("directory.contacts"), 10, kOwner,
                         component("ContactsTab.qml"),
                         [] { return QCoreApplication::translate("ContactsTab", "Contacts"); },
                         QStringLiteral("book-contacts"));
    registry.addSlotItem(QStringLiteral("toolbar"), QStringLiteral("directory.contacts.act"), 10, kOwner,
                         component("ContactsAct.qml"), [] { return QString(); }, {});
    registry.addCatalogue(kOwner, QStringLiteral(":/i18n/directory"), QStringLiteral("directory_"));
}

}  // namespace tovalin::plugins::directory

namespace {

constexpr tovalin::shell::UiPluginEntry kEntry{tovalin::shell::kUiContractVersion, TOVALIN_UI_BUILD_SIGNATURE_TEXT,
                                               "directory", &tovalin::plugins::directory::contributeInterface};

}  // namespace

extern "C" Q_DECL_EXPORT const tovalin::shell::UiPluginEntry* tovalin_plugin_ui_entry() {
    return &kEntry;
}
