import QtQuick
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// The main window's members the telephone's pages read, with the main window's values, until the
// window itself stands. It records what the pages ask of it.
QtObject {
    id: page

    readonly property int pageAir: 16
    readonly property int pageEdge: 4
    readonly property int pageRowGap: 12
    readonly property int fieldHeight: 44
    readonly property int dialKeySize: 64
    readonly property int dialDigitSize: 24
    readonly property bool keyLetters: true
    readonly property real keyGlyphShare: 0.45
    readonly property int cardNameSize: 20
    readonly property int cardButtonHeight: 44
    readonly property int cardButtonPad: 12
    readonly property int cardGlyphSize: 20
    readonly property string separatorGlyph: "·"
    readonly property var dialKeys: [
        { digit: "1", letters: "" }, { digit: "2", letters: "ABC" }, { digit: "3", letters: "DEF" },
        { digit: "4", letters: "GHI" }, { digit: "5", letters: "JKL" }, { digit: "6", letters: "MNO" },
        { digit: "7", letters: "PQRS" }, { digit: "8", letters: "TUV" }, { digit: "9", letters: "WXYZ" },
        { digit: "*", letters: "" }, { digit: "0", letters: "", whenHeld: "+" }, { digit: "#", letters: "" }
    ]

    readonly property int viewKeys: 0
    readonly property int viewCalls: 1
    readonly property int viewNothing: 2
    property int mainView: viewKeys
    readonly property int nextView: mainView === viewKeys ? viewNothing : viewKeys
    readonly property bool dialpadShown: mainView === viewKeys
    property bool keypadShown: false
    readonly property bool keysOffered: calls.talking && !calls.inConference
    readonly property bool keysReachable: keysOffered && !calls.held
    readonly property bool ringingOut: calls.state === CallViewModel.Dialing || calls.state === CallViewModel.RingingOut
    property string dialRefusal: ""
    property string recordingRefusal: ""
    readonly property bool chipsCentred: true
    readonly property bool oneChipRow: false
    readonly property bool waysInAsMenu: true
    property bool waysInMarked: false
    readonly property string lineInTheCard: calls.hasCall ? calls.accountId : ""

    property bool onScreen: true
    readonly property string glyphs: settings.glyphSet
    property var windows: ["people"]
    property var tabs: ["tovalin.history"]
    property var shownSections: []

    property int droppedFocus: 0
    property int transferAsked: 0

    readonly property color nearColour: "#26A69A"
    readonly property color farColour: "#5C6BC0"
    readonly property color faintColour: Qt.alpha(Material.foreground, 0.14)
    function shapeOf(drawing) {
        return [SignalDrawing.Bar, SignalDrawing.Bar, SignalDrawing.Histogram, SignalDrawing.Wave,
                SignalDrawing.Spectrum, SignalDrawing.Aurora, SignalDrawing.Halo][drawing] || SignalDrawing.Bar
    }
    function haloMark() { return calls.remoteLabel.slice(0, 2) }
    function glyph(name) { return settings.glyphSet + "/" + name + ".svg" }
    function viewGlyph(view) { return glyph(view === viewKeys ? "dialpad" : view === viewCalls ? "history" : "chevron-up") }
    function showNextView() { mainView = nextView }
    function dropFocus() { ++droppedFocus }
    function spotlightSentence() { return "" }
    function statusColor(state) { return state === AccountsViewModel.Registered ? Mark.good : Mark.muted }
    function statusText(state) { return state === AccountsViewModel.Registered ? "Ready" : "Offline" }
    function lineColor(entry) { return !entry || entry.enabled !== true ? Mark.muted : statusColor(entry.state) }
    function callColor(entry) { return !entry || entry.state === CallViewModel.Ended ? Mark.muted : entry.state === CallViewModel.RingingIn ? Mark.info : Mark.good }
    function callStateText(state, held, heldByThem, ending, inConference) {
        return ["", "Calling…", "Ringing…", "Incoming call",
                held ? "On hold" : heldByThem ? "Held by them" : inConference ? "In conference" : "On a call",
                "Call ended"][state] || ""
    }
    function rowStateText(entry) { return callStateText(entry.state, entry.held, entry.heldByThem, entry.ending, false) }
    function duration(fromMs, toMs) {
        const seconds = Math.max(0, Math.floor(((toMs > 0 ? toMs : calls.nowMs) - fromMs) / 1000))
        return Math.floor(seconds / 60) + ":" + String(seconds % 60).padStart(2, "0")
    }
    function lineNote(accountId) { return "" }
    function onDark(colour) { return Material.color(colour, Material.Shade500) }
    function transferFailureText(status, target) { return "" }
    function askWhereToTransfer() { ++transferAsked }
    function redialProgress() { return "" }
    function showTheWaysIn(button) {}
    function callStamp(ms) {
        const when = new Date(ms)
        return when.toDateString() === new Date().toDateString() ? when.toLocaleTimeString(Qt.locale(), Locale.ShortFormat)
                                                                  : when.toLocaleDateString(Qt.locale(), Locale.ShortFormat)
    }
    function hasWindow(id) { return windows.indexOf(id) >= 0 }
    function panelHasTab(window, tab) { return hasWindow(window) && tabs.indexOf(tab) >= 0 }
    function showPanelSection(window, tab) { shownSections = shownSections.concat([window + "/" + tab]) }
}
