import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Window
import QtTest
import Tovalin
import Tovalin.ViewModels

// What the tests of the smaller settings sections share: the settings body in a window of its own
// opened at a section, the ways to find, reach and type into its parts, and the spies on what it asks.
TestCase {
    id: test
    when: windowShown

    readonly property string picture: "<img src=http://127.0.0.1:" + peer.port + "/x.png>"
    readonly property string bold: "<b>x</b>"
    readonly property var digestResponse: /response\s*=\s*"?[0-9a-fA-F]{32}/i

    Component {
        id: bodyWindow
        ApplicationWindow {
            readonly property alias body: body
            width: 640
            height: 760
            visible: true
            Material.theme: Material.Light
            Material.accent: Material.Teal
            SettingsBody {
                id: body
                anchors.fill: parent
                glyphs: "qrc:/glyphs/regular"
                onScreen: true
                kept: true
            }
        }
    }

    // Properties, not ids, so that the tests built on this one reach them.
    readonly property SignalSpy diagnosticsAsked: SignalSpy {
        signalName: "diagnosticsRequested"
    }
    readonly property SignalSpy apiPageAsked: SignalSpy {
        signalName: "apiPageRequested"
    }

    function shown(section) {
        const window = createTemporaryObject(bodyWindow, null)
        verify(window !== null)
        tryVerify(() => window.visible && window.active, 5000, "the window is up")
        window.body.section = section
        return window
    }

    function shoot(window, name) {
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/" + name + ".png")
    }

    // Hidden items too.
    function anyCalled(where, name) {
        if (!where || !where.children)
            return null
        if (where.objectName === name)
            return where
        for (let at = 0; at < where.children.length; ++at) {
            const found = anyCalled(where.children[at], name)
            if (found)
                return found
        }
        return null
    }

    function shownCalled(where, name) {
        let found = null
        tryVerify(() => (found = ItemsCalled.under(where, name)) !== null && found.width > 0, 5000, name + " is shown")
        return found
    }

    function labelsIn(item, found) {
        if (!item)
            return found
        if (item.text !== undefined && item.textFormat !== undefined && item.visible)
            found.push(item)
        const children = item.children
        if (!children)
            return found
        for (let at = 0; at < children.length; ++at)
            labelsIn(children[at], found)
        return found
    }

    function labelShowing(item, text) {
        for (const label of labelsIn(item, [])) {
            if (label.text === text)
                return label
        }
        return null
    }

    function reach(window, item) {
        frames.waitForNext(window.contentItem)
        window.body.scrollTo(item)
        frames.waitForNext(window.contentItem)
        return item
    }

    // Types the text into the field and ends the edit with Return.
    function typeInto(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (const character of text)
            keyClick(character)
        keyClick(Qt.Key_Return)
    }

    function cleanup() {
        diagnostics.watch(false)
        diagnostics.filter = ""
        diagnosticsAsked.clear()
        apiPageAsked.clear()
        // What a test chose is stored before the next one chooses.
        around.settle()
    }
}
