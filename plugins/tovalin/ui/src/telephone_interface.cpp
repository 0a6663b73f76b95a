#include "tovalin/plugins/tovalin/telephone_interface.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include "tovalin/shell/interface_registry.h"

namespace tovalin::plugins::tovalin {
namespace {

const QString kOwner = QStringLiteral("tovalin");
const QString kBaseUrl = QStringLiteral("qrc:/qt/qml/Tovalin/Telephone/qml/");

QUrl component(const char* file) {
    return QUrl(kBaseUrl + QLatin1String(file), QUrl::TolerantMode);
}

}  // namespace

// Every title is translated when asked, so that it follows the language installed at that moment; the
// texts stand in the calls themselves, where lupdate finds them.
void contributeInterface(shell::UiRegistry& registry) {
    registry.addSettingsSection(
        QStringLiteral("accounts"), QStringLiteral("telephone"), 10, kOwner,
        [] { return QCoreApplication::translate("Telephone", "Accounts"); },
        component("SettingsAccounts.qml"));
    registry.addSettingsSection(
        QStringLiteral("audio"), QStringLiteral("telephone"), 20, kOwner,
        [] { return QCoreApplication::translate("Telephone", "Devices"); }, component("SettingsAudio.qml"));
    registry.addSettingsSection(
        QStringLiteral("calls"), QStringLiteral("telephone"), 30, kOwner,
        [] { return QCoreApplication::translate("Telephone", "Calls"); }, component("SettingsCalls.qml"));
    registry.addSlotItem(QStringLiteral("bar"), QStringLiteral("tovalin.bar"), 10, kOwner, component("BarPage.qml"),
                         {}, {});
    registry.addSlotItem(QStringLiteral("primary"), QStringLiteral("tovalin.dialler"), 10, kOwner,
                         component("Dialler.qml"), {}, {});
    // Several interfaces fill this window with tabs, so it has no component of its own.
    registry.addWindow(QStringLiteral("people"), 20, kOwner,
                       [] { return QCoreApplication::translate("Telephone", "Contacts and calls"); }, QUrl(),
                       {});
    registry.addSlotItem(
        QStringLiteral("people.tabs"), QStringLiteral("tovalin.history"), 20, kOwner,
        component("HistoryTab.qml"), [] { return QCoreApplication::translate("HistoryTab", "History"); },
        QStringLiteral("history"));
    registry.addSlotItem(QStringLiteral("toolbar"), QStringLiteral("tovalin.history.act"), 20, kOwner,
                         component("HistoryAct.qml"), {}, {});
    registry.addCatalogue(kOwner, QStringLiteral(":/i18n/telephone"), QStringLiteral("telephone_"));
}

}  // namespace tovalin::plugins::tovalin
