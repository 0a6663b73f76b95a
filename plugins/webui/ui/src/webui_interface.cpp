#include "tovalin/plugins/webui/webui_interface.h"

#include <QString>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include "tovalin/shell/interface_entry.h"
#include "tovalin/shell/interface_registry.h"

// The act's QML travels inside this library: loading it registers the module and its file.
Q_IMPORT_QML_PLUGIN(Tovalin_WebUiPlugin)

namespace tovalin::plugins::webui {
namespace {

const QString kOwner = QStringLiteral("webui");
const QString kComponents = QStringLiteral("qrc:/qt/qml/Tovalin/WebUi/qml/");

}  // namespace

void contributeInterface(shell::UiRegistry& registry) {
    registry.addSlotItem(QStringLiteral("recordings.acts"), QStringLiteral("webui.open"), 10, kOwner,
                         QUrl(kComponents + QStringLiteral("OpenInBrowserAct.qml"), QUrl::TolerantMode), {}, {});
    registry.addCatalogue(kOwner, QStringLiteral(":/i18n/webui"), QStringLiteral("webui_"));
}

}  // namespace tovalin::plugins::webui

namespace {

constexpr tovalin::shell::UiPluginEntry kEntry{tovalin::shell::kUiContractVersion, TOVALIN_UI_BUILD_SIGNATURE_TEXT,
                                               "webui", &tovalin::plugins::webui::contributeInterface};

}  // namespace

extern "C" Q_DECL_EXPORT const tovalin::shell::UiPluginEntry* tovalin_plugin_ui_entry() {
    return &kEntry;
}
