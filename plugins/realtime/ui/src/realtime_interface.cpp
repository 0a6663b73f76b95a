#include "tovalin/plugins/realtime/realtime_interface.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include "tovalin/shell/interface_entry.h"
#include "tovalin/shell/interface_registry.h"

// The section's QML travels inside this library: loading it registers the module and its file.
Q_IMPORT_QML_PLUGIN(Tovalin_RealtimePlugin)

namespace tovalin::plugins::realtime {

namespace {

QUrl component(const char* file) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Tovalin/Realtime/qml/") + QLatin1String(file), QUrl::TolerantMode);
}

}  // namespace

void contributeInterface(shell::UiRegistry& registry) {
    const QString owner = QStringLiteral("realtime");
    // Functions and not texts, so that a change of language retitles the section and the window.
    registry.addSettingsSection(
        QStringLiteral("realtime"), QStringLiteral("processing"), 30, owner,
        [] { return QCoreApplication::translate("Realtime", "Prompter"); },
        component("SettingsRealtime.qml"));
    registry.addWindow(
        QStringLiteral("prompter"), 40, owner,
        [] { return QCoreApplication::translate("Realtime", "Prompter"); }, component("PrompterWindow.qml"),
        QStringLiteral("sparkle"));
    registry.addSlotItem(QStringLiteral("toolbar"), QStringLiteral("realtime.prompter"), 50, owner,
                         component("PrompterAct.qml"), [] { return QString(); }, {});
    registry.addCatalogue(owner, QStringLiteral(":/i18n/realtime"), QStringLiteral("realtime_"));
}

}  // namespace tovalin::plugins::realtime

namespace {

constexpr tovalin::shell::UiPluginEntry kEntry{tovalin::shell::kUiContractVersion, TOVALIN_UI_BUILD_SIGNATURE_TEXT,
                                               "realtime", &tovalin::plugins::realtime::contributeInterface};

}  // namespace

extern "C" Q_DECL_EXPORT const tovalin::shell::UiPluginEntry* tovalin_plugin_ui_entry() {
    return &kEntry;
}
