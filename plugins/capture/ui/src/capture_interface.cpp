#include "tovalin/plugins/capture/capture_interface.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include "tovalin/shell/interface_entry.h"
#include "tovalin/shell/interface_registry.h"

// The views travel inside this library: loading it registers the module and its files.
Q_IMPORT_QML_PLUGIN(Tovalin_CapturePlugin)

namespace tovalin::plugins::capture {
namespace {

const QString kOwner = QStringLiteral("capture");
const QString kBaseUrl = QStringLiteral("qrc:/qt/qml/Tovalin/Capture/qml/");

QUrl component(const char* file) {
    return QUrl(kBaseUrl + QLatin1String(file), QUrl::TolerantMode);
}

}  // namespace

void contributeInterface(shell::UiRegistry& registry) {
    // A function and not a text, so that the section is retitled after a change of language.
    registry.addSettingsSection(QStringLiteral("capture"), QStringLiteral("telephone"), 60, kOwner,
                                [] { return QCoreApplication::translate("Capture", "Capture"); },
                                component("SettingsCapture.qml"));
    const auto untitled = [] { return QString(); };
    registry.addSlotItem(QStringLiteral("footer"), QStringLiteral("capture.strip"), 10, kOwner,
                         component("CaptureStrip.qml"), untitled, {});
    registry.addSlotItem(QStringLiteral("primary"), QStringLiteral("capture.page"), 20, kOwner,
                         component("CapturePage.qml"), untitled, {});
    registry.addSlotItem(QStringLiteral("bar-extras"), QStringLiteral("capture.bar"), 10, kOwner,
                         component("CaptureBar.qml"), untitled, {});
    registry.addCatalogue(kOwner, QStringLiteral(":/i18n/capture"), QStringLiteral("capture_"));
}

}  // namespace tovalin::plugins::capture

namespace {

constexpr tovalin::shell::UiPluginEntry kEntry{tovalin::shell::kUiContractVersion, TOVALIN_UI_BUILD_SIGNATURE_TEXT,
                                               "capture", &tovalin::plugins::capture::contributeInterface};

}  // namespace

extern "C" Q_DECL_EXPORT const tovalin::shell::UiPluginEntry* tovalin_plugin_ui_entry() {
    return &kEntry;
}
