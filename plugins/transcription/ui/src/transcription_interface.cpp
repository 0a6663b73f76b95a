#include "tovalin/plugins/transcription/transcription_interface.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include "tovalin/shell/interface_entry.h"
#include "tovalin/shell/interface_registry.h"

// The views travel inside this library: loading it registers the module and its files.
Q_IMPORT_QML_PLUGIN(Tovalin_TranscriptionPlugin)

namespace tovalin::plugins::transcription {
namespace {

const QString kOwner = QStringLiteral("transcription");
const QString kBaseUrl = QStringLiteral("qrc:/qt/qml/Tovalin/Transcription/qml/");

QUrl component(const char* file) {
    return QUrl(kBaseUrl + QLatin1String(file), QUrl::TolerantMode);
}

}  // namespace

void contributeInterface(shell::UiRegistry& registry) {
    // A function and not a text, so that a change of language retitles the section.
    registry.addSettingsSection(QStringLiteral("transcription"), QStringLiteral("processing"), 10, kOwner,
                                [] { return QCoreApplication::translate("Transcription", "Transcription"); },
                                component("SettingsTranscription.qml"));
    registry.addSlotItem(QStringLiteral("recordings.reading"), QStringLiteral("transcription.readings"), 10, kOwner,
                         component("ReadingPanel.qml"), {}, {});
    registry.addCatalogue(kOwner, QStringLiteral(":/i18n/transcription"), QStringLiteral("transcription_"));
}

}  // namespace tovalin::plugins::transcription

namespace {

constexpr tovalin::shell::UiPluginEntry kEntry{tovalin::shell::kUiContractVersion, TOVALIN_UI_BUILD_SIGNATURE_TEXT,
                                               "transcription",
                                               &tovalin::plugins::transcription::contributeInterface};

}  // namespace

extern "C" Q_DECL_EXPORT const tovalin::shell::UiPluginEntry* tovalin_plugin_ui_entry() {
    return &kEntry;
}
