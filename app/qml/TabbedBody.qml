import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Layouts
import Tovalin.ViewModels

// A window that several plug-ins fill with tabs (the slot "<id>.tabs") and none owns: the shell draws
// its strip of tabs, the tab showing and the sentence that says why a call did not happen. Which tab
// shows is held by its id, so it survives a plug-in arriving or leaving.
FocusScope {
    id: body

    property string windowId: ""
    property string glyphs: ""
    property bool onScreen: false
    property bool kept: false
    property bool settling: false
    property bool focused: false
    property bool ownStrip: true
    property string section: ""
    readonly property int leastWidth: 380
    readonly property var tabIds: {
        void uiRegistry.slotRevision
        return windowId === "" ? [] : uiRegistry.itemsIn(windowId + ".tabs")
    }
    property var tabPanels: ({})
    property int tabPanelsRevision: 0
    readonly property string titleNow: {
        void uiRegistry.revision
        void tabPanelsRevision
        const name = uiRegistry.windowTitle(windowId)
        const tab = titleOfTab(section)
        if (tab === "")
            return name
        if (tabIds.length < 2)
            return tab
        return qsTr("%1 · %2").arg(name).arg(tab)
    }
    readonly property string windowTitle: titleNow
    property string bookSection: ""
    property var refuse: function(reason) {}
    property int refusal: -1

    signal recordingsRequested(string callId)
    signal sectionShown()

    implicitWidth: 460

    function showSection(which) {
        section = which
        sectionShown()
    }

    function titleOfTab(id) {
        void tabPanelsRevision
        const tab = tabPanels[id]
        return tab && tab.title !== undefined ? tab.title : ""
    }

    function glyphOfTab(id) {
        void tabPanelsRevision
        const tab = tabPanels[id]
        return tab && tab.drawing !== undefined ? tab.drawing : ""
    }

    function dialOrSayWhyNot(dial) {
        if (accounts.connected !== true) {
            refuse(Dialling.NotConnected)
            return
        }
        dial()
    }

    function chooseATabThatExists() {
        if (tabIds.indexOf(section) < 0)
            section = tabIds.length > 0 ? tabIds[0] : ""
    }

    function refusalText(reason) {
        void Qt.uiLanguage
        switch (reason) {
        case Dialling.NotConnected: return qsTr("No line is registered yet.")
        case Dialling.NoLine: return qsTr("No account is switched on, so there is no line to call from.")
        case Dialling.NothingToDial: return qsTr("This row has no number to call back.")
        case Dialling.TooManyCalls: return qsTr("As many calls are up as this phone will carry.")
        case Dialling.Vanished: return qsTr("The account this would have called from is no longer there.")
        default: return ""
        }
    }

    onTabIdsChanged: chooseATabThatExists()
    onSectionChanged: refusal = -1
    Component.onCompleted: {
        refuse = function(reason) {
            body.refusal = reason
            refusalTimer.restart()
        }
        chooseATabThatExists()
    }
    Keys.onEscapePressed: event => {
        body.forceActiveFocus()
        event.accepted = true
    }

    Timer {
        id: refusalTimer
        objectName: "refusalTimer"
        interval: 8000
        onTriggered: body.refusal = -1
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        TabBar {
            id: strip
            objectName: "tabStrip"
            Layout.fillWidth: true
            visible: body.ownStrip && body.tabIds.length >= 2
            currentIndex: Math.max(0, body.tabIds.indexOf(body.section))
            background: Rectangle {
                color: Qt.alpha(body.Material.foreground, 0.04)
            }
            onCurrentIndexChanged: {
                const id = currentIndex >= 0 && currentIndex < body.tabIds.length ? body.tabIds[currentIndex] : ""
                if (id !== "" && id !== body.section)
                    body.section = id
            }

            Repeater {
                model: body.tabIds
                delegate: TabButton {
                    required property string modelData
                    text: body.titleOfTab(modelData)
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: strip.visible ? 0 : 12

            Repeater {
                model: body.tabIds
                delegate: Loader {
                    id: tabLoader
                    required property string modelData
                    anchors.fill: parent
                    visible: item !== null && modelData === body.section
                    source: {
                        void uiRegistry.slotRevision
                        const url = uiRegistry.componentOfItem(modelData)
                        return url.toString().startsWith("qrc:") ? url : ""
                    }
                    onLoaded: {
                        const tab = item
                        const id = modelData
                        tab.glyphs = Qt.binding(() => body.glyphs)
                        tab.chosen = Qt.binding(() => body.section === id)
                        tab.dial = body.dialOrSayWhyNot
                        if (typeof contacts !== "undefined" && contacts.available === true && "addContact" in tab) {
                            tab.addContact = function(number, name) {
                                if (body.bookSection !== "")
                                    body.section = body.bookSection
                                contacts.addContact(number, name)
                            }
                        }
                        if ("isTheBook" in tab)
                            body.bookSection = id
                        if (tab.recordingsRequested !== undefined)
                            tab.recordingsRequested.connect(body.recordingsRequested)
                        if (tab.dialRefused !== undefined)
                            tab.dialRefused.connect(reason => body.refuse(reason))
                        const panels = body.tabPanels
                        panels[id] = tab
                        body.tabPanels = panels
                        body.tabPanelsRevision += 1
                    }
                    onStatusChanged: {
                        if (status === Loader.Error)
                            console.warn("the tab", modelData, "did not load:", String(source))
                    }
                }
            }
        }

        Label {
            objectName: "refusalLine"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: body.refusal >= 0
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 13
            color: Ink.warn(body.Material.theme)
            text: body.refusalText(body.refusal)
        }

        Item {
            Layout.preferredHeight: 16
        }
    }
}
