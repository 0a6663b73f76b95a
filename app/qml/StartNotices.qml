import QtQuick
import QtQuick.Controls
import Tovalin.Style
import QtQuick.Layouts
import Tovalin
import Tovalin.ViewModels

// What the start found wrong with the stored data, and a new version on offer: each told in a
// question over the phone's window.
Item {
    id: notices

    required property var phone

    // A database this build cannot read, another version's or a damaged file: asked once a run;
    // starting again never destroys what a newer build wrote, which is moved aside beside it.
    ConfirmDialog {
        id: databaseDialog
        objectName: "databaseDialog"
        property bool asked: false
        home: notices.phone.contentItem
        title: qsTr("Database cannot be read")
        actionText: qsTr("Start again")
        actionEnabled: typeof storage === "undefined" || storage.working !== true
        Label {
            objectName: "databaseWords"
            Layout.fillWidth: true
            text: typeof storage !== "undefined" && storage !== null && storage.problem === StorageViewModel.Damaged
                  ? qsTr("This phone's database cannot be read: the file is damaged, or it is not a database.\n\nStarting again makes an empty one in its place: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.")
                  : Words.filled(qsTr("This phone's database was made by a different version and this one cannot read it. There is no way to bring it across.\n\nStarting again makes an empty one. A database a newer version made is kept, renamed, in %1, for that version to use again; any other is emptied, with every contact and every call in the history, and that cannot be undone. Calls themselves are not affected."),
                               [notices.databaseFolder()])
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        onAccepted: storage.startAgain()
    }
    // The store may have told its state before this window was built: it is read now as well as followed.
    function askAboutTheDatabase() {
        if (typeof storage !== "undefined" && storage !== null && !databaseDialog.asked
                && (storage.problem === StorageViewModel.Unreadable || storage.problem === StorageViewModel.Damaged)) {
            databaseDialog.asked = true
            databaseDialog.open()
        }
    }
    Connections {
        target: typeof storage !== "undefined" ? storage : null
        ignoreUnknownSignals: true
        function onProblemChanged() { notices.askAboutTheDatabase() }
        Component.onCompleted: Qt.callLater(notices.askAboutTheDatabase)
    }

    // A settings file that did not read whole: what read is in use, and the file as it was is kept;
    // told once a run, with where it stands and how to have it back.
    ConfirmDialog {
        id: settingsAsideDialog
        objectName: "settingsAsideDialog"
        home: notices.phone.contentItem
        destructive: false
        standardButtons: Dialog.NoButton
        title: qsTr("Some settings could not be read")
        actionText: qsTr("OK")
        Label {
            Layout.fillWidth: true
            text: Words.filled(qsTr("The settings file could not be read whole: it may be damaged, or a newer version of the phone wrote it. What could be read is in use, and the rest is as on a new phone.\n\nThe file as it was is kept as %1 in %2. To go back to it, quit the phone and rename it settings.json."),
                               [typeof startup !== "undefined" ? startup.settingsSetAsideName : "",
                                typeof startup !== "undefined" ? startup.settingsSetAsideFolder : ""])
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        Component.onCompleted: {
            if (typeof startup !== "undefined" && startup !== null && startup.settingsSetAsideName !== "")
                Qt.callLater(open)
        }
    }

    // A call's history row the database did not take waits until it does: told each time it begins.
    ConfirmDialog {
        id: historyWaitingDialog
        objectName: "historyWaitingDialog"
        home: notices.phone.contentItem
        destructive: false
        standardButtons: Dialog.NoButton
        title: qsTr("The call could not be written to the history")
        actionText: qsTr("OK")
        Label {
            Layout.fillWidth: true
            text: qsTr("The phone's data could not be written, most likely because the disk is full. The call is kept, with how long it lasted and how it ended, and written to the history as soon as there is room.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
    }
    Connections {
        target: typeof storage !== "undefined" ? storage : null
        ignoreUnknownSignals: true
        function onHistoryWaitingChanged() {
            if (storage.historyWaiting && !historyWaitingDialog.visible)
                historyWaitingDialog.open()
        }
    }

    // The settings in use that their file would not take: told each time it begins, while the phone
    // tries again by itself; opened from the signal, as a dialog writes its own visibility.
    ConfirmDialog {
        id: unsavedDialog
        objectName: "unsavedDialog"
        home: notices.phone.contentItem
        destructive: false
        standardButtons: Dialog.NoButton
        title: qsTr("The settings could not be saved")
        actionText: qsTr("OK")
        Label {
            Layout.fillWidth: true
            text: settings.saveTrouble === SettingsViewModel.DiskFull
                  ? qsTr("The disk that holds the settings is full. The changes are in use, but they are not saved yet: they are saved as soon as there is room, and lost if the phone stops before.")
                  : qsTr("The settings file could not be written. The changes are in use, but they are not saved yet: the phone tries again every few seconds, and they are lost if it stops before.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
    }
    Connections {
        target: typeof settings !== "undefined" ? settings : null
        ignoreUnknownSignals: true
        function onSaveTroubleChanged() {
            if (settings.saveTrouble !== SettingsViewModel.None && !unsavedDialog.visible)
                unsavedDialog.open()
        }
    }

    // A newer version: opened from the signal, never bound, since a dialog writes its own visibility.
    ConfirmDialog {
        id: newVersionDialog
        objectName: "newVersionDialog"
        home: notices.phone.contentItem
        destructive: false
        readonly property bool replacing: typeof updates !== "undefined" && updates.selfReplacing === true
        property bool taken: false
        title: qsTr("A new version is available")
        actionText: replacing ? qsTr("Update now") : qsTr("Get the package")
        Label {
            objectName: "newVersionWords"
            Layout.fillWidth: true
            text: newVersionDialog.replacing
                  ? Words.filled(qsTr("Version %1 is ready to install. The phone will restart into it."), [updates.offered])
                  : Words.filled(qsTr("Version %1 is available. This build is installed from a package, so the new one is installed the way this one was."),
                                 [typeof updates !== "undefined" ? updates.offered : ""])
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        onOpened: taken = false
        onAccepted: {
            taken = true
            if (replacing) {
                updates.downloadAndInstall()
                notices.phone.showSettings("about")
            } else {
                updates.openDownload()
                updates.notNow()
            }
        }
        // Cancel, Escape or a press outside: not now, and not again for a day.
        onClosed: {
            if (!taken && updates.announcing)
                updates.notNow()
        }
    }
    Connections {
        target: typeof updates !== "undefined" ? updates : null
        ignoreUnknownSignals: true
        function onChanged() {
            if (updates.announcing && !newVersionDialog.visible)
                newVersionDialog.open()
        }
        // The new version is in place: this process ends and the shell starts the new one after it.
        function onRestartWanted(image) {
            notices.phone.leave()
        }
    }

    function databaseFolder() {
        const path = typeof settings.databasePath === "string" ? settings.databasePath : ""
        const folder = path.lastIndexOf("/") > 0 ? path.substring(0, path.lastIndexOf("/")) : path
        return typeof settings.readablePath === "function" ? settings.readablePath(folder) : folder
    }
}
