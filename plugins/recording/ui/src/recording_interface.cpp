#include "tovalin/plugins/recording/recording_interface.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include "tovalin/shell/interface_entry.h"
#include "tovalin/shell/interface_registry.h"

// The section's QML travels inside this library: loading it registers the module and its file.
Q_IMPORT_QML_PLUGIN(Tovalin_RecordingPlugin)

namespace tovalin::plugins::recording {

void contributeInterface(shell::UiRegistry& registry) {
    const QString owner = QStringLiteral("recording");
    // A function and not a text, so that a change of language retitles the section.
    registry.addSettingsSection(
        QStringLiteral("recording"), QStringLiteral("telephone"), 50, owner,
        [] { return QCoreApplication::translate("Recording", "Recording"); },
        QUrl(QStringLiteral("qrc:/qt/qml/Tovalin/Recording/qml/SettingsRecording.qml"), QUrl::TolerantMode));
    registry.addCatalogue(owner, QStringLiteral(":/i18n/recording"), QStringLiteral("recording_"));
}

}  // namespace tovalin::plugins::recording

namespace {

constexpr tovalin::shell::UiPluginEntry kEntry{tovalin::shell::kUiContractVersion, TOVALIN_UI_BUILD_SIGNATURE_TEXT,
                                               "recording", &tovalin::plugins::recording::contributeInterface};

}  // namespace

extern "C" Q_DECL_EXPORT const tovalin::shell::UiPluginEntry* tovalin_plugin_ui_entry() {
    return &kEntry;
}
