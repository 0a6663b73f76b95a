import QtQuick

// The body of one contributed window wherever it is drawn: the plug-in's own file, or the shell's
// container of tabs where the registry names no file. It hands the body the contract (drawings, on
// the screen, kept, settling, focused) and relays what the body says. Only qrc: files are built.
Item {
    id: frame

    required property string windowId
    property string glyphs: ""
    property bool onScreen: false
    property bool kept: false
    // Whether the body is the one shown where several share a place; a body that gathers something
    // gathers only while it is.
    property bool chosen: true
    property bool settling: false
    property bool focused: false
    property bool ownStrip: true
    readonly property var item: bodyLoader.item
    readonly property int wantedWidth: item && item.implicitWidth > 0 ? item.implicitWidth : 560
    readonly property int leastWidth: item && item.leastWidth !== undefined ? item.leastWidth : 460
    readonly property string windowTitle: {
        void uiRegistry.revision
        if (item && item.windowTitle !== undefined)
            return item.windowTitle
        return uiRegistry.windowTitle(windowId)
    }
    readonly property var tabsHere: item && item.tabIds !== undefined ? item.tabIds : []
    readonly property string drawing: item && item.drawing !== undefined ? item.drawing : ""
    readonly property string sectionNow: item && item.section !== undefined ? item.section : ""

    signal recordingsRequested(string callId)
    signal sectionShown()

    implicitWidth: wantedWidth

    function showSection(which) {
        if (item && typeof item.showSection === "function")
            item.showSection(which)
    }

    function titleOfTab(id) {
        return item && typeof item.titleOfTab === "function" ? item.titleOfTab(id) : ""
    }

    function glyphOfTab(id) {
        return item && typeof item.glyphOfTab === "function" ? item.glyphOfTab(id) : drawing
    }

    function reveal(control) {
        spotlight.reveal(control)
    }

    Loader {
        id: bodyLoader
        anchors.fill: parent
        property int asked: 0
        readonly property url wanted: {
            void uiRegistry.slotRevision
            const url = uiRegistry.componentOfWindow(frame.windowId)
            return url.toString() === "" ? Qt.resolvedUrl("TabbedBody.qml") : url
        }
        source: String(wanted).startsWith("qrc:") ? wanted : ""

        onLoaded: {
            const body = item
            if (body.windowId !== undefined)
                body.windowId = Qt.binding(() => frame.windowId)
            body.glyphs = Qt.binding(() => frame.glyphs)
            if (body.ownStrip !== undefined)
                body.ownStrip = Qt.binding(() => frame.ownStrip)
            body.onScreen = Qt.binding(() => frame.onScreen)
            body.kept = Qt.binding(() => frame.kept)
            if (body.chosen !== undefined)
                body.chosen = Qt.binding(() => frame.chosen)
            body.settling = Qt.binding(() => frame.settling)
            body.focused = Qt.binding(() => frame.focused)
            if (body.recordingsRequested !== undefined)
                body.recordingsRequested.connect(frame.recordingsRequested)
            if (body.sectionShown !== undefined)
                body.sectionShown.connect(frame.sectionShown)
        }
        onStatusChanged: {
            if (status !== Loader.Error)
                return
            if (asked < 3) {
                ++asked
                console.warn("the body of", frame.windowId,
                             "was interrupted while it was being built; asking again, attempt", asked)
                Qt.callLater(bodyLoader.buildAgain)
            } else {
                console.warn("the body of", frame.windowId, "did not load:", source.toString())
            }
        }

        function buildAgain() {
            source = ""
            source = Qt.binding(() => wanted.toString().startsWith("qrc:") ? wanted : "")
        }
    }

    Spotlight {
        id: spotlight
        anchors.fill: parent
        z: 10
        inside: frame
        attempts: 25
    }
}
