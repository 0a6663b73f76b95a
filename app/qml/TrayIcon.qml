import QtQuick
import Qt.labs.platform as Platform
import Tovalin
import Tovalin.ViewModels

// The notification-area icon: the phone's state at a glance, and a menu that reaches every
// window, line and call.
Item {
    id: trayPart

    required property var phone
    readonly property alias icon: tray

    // What the tray's menu lists.
    readonly property var noCall: ({ who: "", callId: "", state: CallViewModel.Ended, ending: 0, held: false,
                                     heldByThem: false, inConference: false, current: false, live: false })
    readonly property var trayWindows: {
        void uiRegistry.slotRevision
        return uiRegistry.windows.filter(id => id !== "people" && id !== "diagnostics")
    }
    property var trayDialLines: []
    readonly property var trayCalls: calls.callList.filter(row => row.state !== CallViewModel.Ended)

    // Registrations change without the count moving, so every change of the lines is read.
    Connections {
        target: accounts
        function onAccountsChanged() { trayPart.readTrayDialLines() }
    }

    // The tray's lists.
    function readTrayDialLines() {
        const lines = []
        for (let index = 0; index < accounts.count; ++index) {
            const row = accounts.accountAt(index)
            if (row.enabled === true && row.state === AccountsViewModel.Registered)
                lines.push({ id: row.id, label: row.label })
        }
        if (lines.length !== trayDialLines.length
                || lines.some((line, at) => line.id !== trayDialLines[at].id || line.label !== trayDialLines[at].label))
            trayDialLines = lines
    }

    function trayCallTitle(row) {
        void Qt.uiLanguage
        const state = trayPart.phone.callStateText(row.state, row.held, row.heldByThem, row.ending, row.inConference,
                                                     row.answering)
        // Filled in one pass: a name holding "%2" must not take the state's place.
        return state !== "" ? Words.filled(qsTr("%1 — %2"), [row.who, state]) : row.who
    }

    function entriesBefore(instantiator, index) {
        let built = 0
        for (let at = 0; at < index; ++at) {
            if (instantiator.objectAt(at))
                ++built
        }
        return built
    }

    function entriesPlaced(instantiator, index) {
        let built = 0
        for (let at = 0; at < instantiator.count; ++at) {
            if (at !== index && instantiator.objectAt(at))
                ++built
        }
        return built
    }

    function itemIndexIn(menu, item) {
        for (let at = 0; at < menu.items.length; ++at) {
            if (menu.items[at] === item)
                return at
        }
        return menu.items.length
    }

    function trayTooltip() {
        void Qt.uiLanguage
        void uiRegistry.slotRevision
        if (typeof trayModel === "undefined")
            return ""
        if (trayModel.recording && trayModel.ringing)
            return qsTr("Recording. %1 is calling").arg(trayModel.callLabel)
        if (trayModel.recording && trayModel.recordings > 1)
            return qsTr("Recording %n conversation(s)", "", trayModel.recordings)
        if (trayModel.recording)
            return qsTr("Recording: %1").arg(trayModel.callLabel)
        if (settings.captureRunning === true)
            return qsTr("Capturing: %1").arg(settings.captureWhat)
        if (trayModel.ringing)
            return qsTr("%1 is calling").arg(trayModel.callLabel)
        if (trayModel.inCall && trayModel.held)
            return qsTr("On hold: %1").arg(trayModel.callLabel)
        if (trayModel.inCall)
            return qsTr("On a call with %1").arg(trayModel.callLabel)
        if (uiRegistry.itemsIn("primary").indexOf("tovalin.dialler") < 0)
            return qsTr("The telephone is turned off")
        if (trayModel.lines === 0)
            return qsTr("No account is set up")
        if (trayModel.connected === 0 && trayModel.failed > 0)
            return qsTr("Not connected: %1").arg(trayModel.lineLabel)
        if (trayModel.connected === 0)
            return qsTr("Connecting…")
        if (trayModel.failed > 0)
            return qsTr("%n line(s) connected; %1 is not", "", trayModel.connected).arg(trayModel.lineLabel)
        return qsTr("%n line(s) connected", "", trayModel.connected)
    }

    Platform.SystemTrayIcon {
        id: tray
        objectName: "tray"
        visible: trayPart.phone.trayShown
        icon.source: typeof trayModel === "undefined" ? "" : trayModel.icon
        tooltip: trayPart.phone.escaped(trayPart.trayTooltip())
        onActivated: reason => {
            if (reason !== Platform.SystemTrayIcon.Trigger && reason !== Platform.SystemTrayIcon.DoubleClick)
                return
            if (trayPart.phone.isTheBar)
                trayPart.phone.showTheWindow()
            else
                trayPart.phone.toggleWindow()
        }
        // Over D-Bus Qt reports a press on any notification's action, also another program's: there
        // the desktop follows only the messages the program sent.
        onMessageClicked: {
            if (!desktop.trayMessagesOnTheBus)
                trayPart.phone.showTheWindow()
        }
        menu: Platform.Menu {
            id: trayMenu
            Platform.MenuItem {
                id: traySentence
                text: trayPart.trayTooltip()
                enabled: false
            }
            Platform.MenuSeparator {}
            Platform.MenuSeparator {
                visible: trayPart.trayCalls.length > 0
            }
            Platform.MenuItem {
                visible: settings.captureAvailable === true && settings.captureEnabled === true
                text: settings.captureRunning === true ? qsTr("Stop capturing %1").arg(settings.captureWhat)
                                                       : qsTr("Start capture")
                onTriggered: {
                    if (settings.captureRunning === true)
                        settings.stopRecordingHere()
                    else
                        settings.startRecordingHere(qsTr("Another application"))
                }
            }
            Platform.MenuSeparator {
                visible: settings.captureAvailable === true && settings.captureEnabled === true
            }
            Platform.MenuItem {
                objectName: "dialEntry"
                visible: trayPart.trayDialLines.length < 2
                //: Opens the small window a number is typed into; the ellipsis: it asks first.
                text: qsTr("Dial…")
                onTriggered: trayPart.phone.askForANumber()
            }
            Platform.Menu {
                id: dialLinesMenu
                visible: trayPart.trayDialLines.length >= 2
                title: qsTr("Dial…")
            }
            Platform.MenuSeparator {}
            Platform.MenuItem {
                visible: !trayPart.phone.hasNoWindow && !trayPart.phone.isTheBar
                text: trayPart.phone.onScreen ? qsTr("Hide the phone") : qsTr("Show the phone")
                onTriggered: trayPart.phone.toggleWindow()
            }
            Platform.MenuItem {
                visible: trayPart.phone.panelHasTab("people", "directory.contacts")
                text: qsTr("Contacts…")
                onTriggered: {
                    trayPart.phone.showTheWindow()
                    trayPart.phone.showPanelSection("people", "directory.contacts")
                }
            }
            Platform.MenuItem {
                visible: trayPart.phone.panelHasTab("people", "tovalin.history")
                text: qsTr("Call history…")
                onTriggered: {
                    trayPart.phone.showTheWindow()
                    trayPart.phone.showPanelSection("people", "tovalin.history")
                }
            }
            Platform.MenuItem {
                id: settingsEntry
                text: qsTr("Settings…")
                onTriggered: {
                    trayPart.phone.showTheWindow()
                    trayPart.phone.showSettings()
                }
            }
            Platform.MenuSeparator {}
            Platform.MenuItem {
                objectName: "quit"
                text: qsTr("Quit")
                onTriggered: trayPart.phone.quitApplication()
            }
        }
    }

    // One folder per call that has not ended, after the sentence and its separator.
    Instantiator {
        id: perCall
        objectName: "trayCallFolders"
        model: trayPart.trayCalls.length
        delegate: Platform.Menu {
            id: folder
            required property int index
            // The index is -1 while the folder is taken away.
            readonly property bool here: index >= 0 && index < trayPart.trayCalls.length
            readonly property var row: here ? trayPart.trayCalls[index] : trayPart.noCall
            readonly property bool ringingIn: row.state === CallViewModel.RingingIn && row.answering !== true
            readonly property bool looking: row.current === true
            title: trayPart.trayCallTitle(row)
            visible: here

            Platform.MenuItem {
                objectName: "answer"
                visible: folder.ringingIn
                text: qsTr("Answer")
                onTriggered: {
                    calls.answerCall(folder.row.callId)
                    trayPart.phone.showTheWindow()
                }
            }
            Platform.MenuItem {
                objectName: "decline"
                visible: folder.ringingIn
                //: The entry that turns away a call that is still ringing.
                text: qsTr("Decline")
                onTriggered: calls.rejectCall(folder.row.callId)
            }
            Platform.MenuItem {
                objectName: "hold"
                visible: !folder.ringingIn && folder.row.answering !== true
                text: folder.row.held ? qsTr("Resume") : qsTr("Hold")
                onTriggered: calls.toggleHoldCall(folder.row.callId)
            }
            Platform.MenuItem {
                objectName: "mute"
                visible: folder.row.live === true
                text: typeof trayModel !== "undefined" && trayModel.muted ? qsTr("Unmute") : qsTr("Mute")
                onTriggered: calls.toggleMute()
            }
            Platform.MenuItem {
                objectName: "record"
                visible: folder.looking && calls.talking && calls.canRecord === true
                enabled: calls.canStartRecording === true
                text: !calls.recording ? qsTr("Record")
                                       : calls.recordingPaused === true ? qsTr("Resume recording")
                                                                        : qsTr("Pause recording")
                onTriggered: calls.toggleRecording()
            }
            Platform.MenuSeparator {
                visible: folder.looking && (calls.canTransfer || calls.canMerge || calls.inConference)
            }
            Platform.MenuItem {
                objectName: "transfer"
                visible: folder.looking && calls.canTransfer
                text: qsTr("Transfer…")
                onTriggered: {
                    trayPart.phone.showTheWindow()
                    trayPart.phone.askWhereToTransfer()
                }
            }
            Platform.MenuItem {
                objectName: "merge"
                visible: folder.looking && calls.canMerge
                text: {
                    void Qt.uiLanguage
                    return calls.mergePartner !== undefined && calls.mergePartner !== ""
                           ? qsTr("Merge with %1").arg(calls.mergePartner) : qsTr("Merge all")
                }
                onTriggered: calls.merge()
            }
            Platform.MenuItem {
                objectName: "split"
                visible: folder.looking && calls.inConference
                text: qsTr("Split")
                onTriggered: calls.split()
            }
            Platform.MenuSeparator {
                visible: !folder.ringingIn
            }
            Platform.MenuItem {
                objectName: "hangUp"
                visible: !folder.ringingIn
                text: qsTr("Hang up")
                onTriggered: calls.hangUpCall(folder.row.callId)
            }
        }
        onObjectAdded: (index, object) => trayMenu.insertMenu(2 + trayPart.entriesBefore(perCall, index), object)
        onObjectRemoved: (index, object) => trayMenu.removeMenu(object)
    }

    Instantiator {
        id: dialLines
        model: trayPart.trayDialLines.length > 1 ? trayPart.trayDialLines.length : 0
        delegate: Platform.MenuItem {
            required property int index
            readonly property var line: index >= 0 && index < trayPart.trayDialLines.length ? trayPart.trayDialLines[index] : null
            text: line ? line.label : ""
            onTriggered: {
                if (!line)
                    return
                accounts.chooseDialAccount(line.id)
                trayPart.phone.askForANumber()
            }
        }
        onObjectAdded: (index, object) => dialLinesMenu.insertItem(trayPart.entriesBefore(dialLines, index), object)
        onObjectRemoved: (index, object) => dialLinesMenu.removeItem(object)
    }

    // The other windows, just above "Settings…": everything before them moves with the calls.
    Instantiator {
        id: trayWindowEntries
        model: trayPart.trayWindows.length
        delegate: Platform.MenuItem {
            required property int index
            readonly property string windowId: index >= 0 && index < trayPart.trayWindows.length ? trayPart.trayWindows[index] : ""
            text: {
                void uiRegistry.revision
                return qsTr("%1…").arg(uiRegistry.windowTitle(windowId))
            }
            onTriggered: {
                trayPart.phone.showTheWindow()
                trayPart.phone.showPanelNamed(windowId)
            }
        }
        onObjectAdded: (index, object) => trayMenu.insertItem(
                           Math.max(0, trayPart.itemIndexIn(trayMenu, settingsEntry)
                                       - trayPart.entriesPlaced(trayWindowEntries, index)
                                       + trayPart.entriesBefore(trayWindowEntries, index)), object)
        onObjectRemoved: (index, object) => trayMenu.removeItem(object)
    }

    Connections {
        target: desktop
        function onTrayMessageClicked() { trayPart.phone.showTheWindow() }
    }

    Component.onCompleted: readTrayDialLines()
}
