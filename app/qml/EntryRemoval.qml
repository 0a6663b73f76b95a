import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Tovalin.Style
import Tovalin

// Asks before a dictionary entry goes. Conversations that already carry the entry keep it: it is
// retired on the open card instead.
ConfirmDialog {
    id: removeEntryDialog
    objectName: "removeEntryDialog"
    property string entryId: ""
    property string entryTitle: ""
    property bool used: false
    title: qsTranslate("SettingsBody", "Delete this entry?")
    actionText: qsTranslate("SettingsBody", "Delete")
    destructive: !used
    Label {
        Layout.fillWidth: true
        text: removeEntryDialog.used
              ? Words.filled(qsTranslate("SettingsBody", "Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again."), [removeEntryDialog.entryTitle])
              : Words.filled(qsTranslate("SettingsBody", "%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone."), [removeEntryDialog.entryTitle])
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    onAccepted: {
        if (!used) {
            taxonomy.remove(entryId)
            return
        }
        // A card that cannot be saved stays open, and nothing is retired.
        if (taxonomy.editingId !== entryId || !taxonomy.complete || taxonomy.code.trim() === ""
                || taxonomy.title.trim() === "")
            return
        taxonomy.setRetired(true)
        taxonomy.save()
    }
}
