import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Dialogs
import QtTest
import Tovalin
import Tovalin.ViewModels
import Tovalin.MediaStorage

// What the tests of the recordings window share: the window as its interface library contributes it,
// over the real library, opened on demand, and the ways to find its parts. Each test starts on an
// empty library with nothing offered.
TestCase {
    id: test
    when: windowShown

    readonly property string hostile: "<img src=http://127.0.0.1:" + peer.port + "/x.png>"
    property var window: null
    property var body: null

    Component {
        id: holder
        ApplicationWindow {
            property alias loader: loader
            width: 900
            height: 720
            visible: true
            Material.accent: Material.Teal
            Loader {
                id: loader
                anchors.fill: parent
                source: uiRegistry.componentOfWindow("recordings")
            }
        }
    }

    function named(root, name) {
        if (!root)
            return null
        if (root.objectName === name)
            return root
        const children = root.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = named(children[i], name)
            if (found)
                return found
        }
        if (root.contentItem && root.contentItem !== root) {
            const inside = named(root.contentItem, name)
            if (inside)
                return inside
        }
        return null
    }

    function find(root, holds) {
        if (!root)
            return null
        if (holds(root))
            return root
        const children = root.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = find(children[i], holds)
            if (found)
                return found
        }
        return null
    }

    function allNamed(root, name, found) {
        if (!root)
            return found
        if (root.objectName === name)
            found.push(root)
        const children = root.children || []
        for (let i = 0; i < children.length; ++i)
            allNamed(children[i], name, found)
        return found
    }

    // The file dialog standing now, as a person meets it: taken into the folder, looked at (its face
    // drawn whole, the folder listed, its verb) and answered with the name typed and the verb pressed.
    function throughTheDialog(chooser, folder, name, shot, verb) {
        tryVerify(() => chooser.visible, 10000, "the dialog opened")
        verify(fileDialogs.makeFolder(folder + "/Earlier"))
        verify(fileDialogs.goTo(folder), "into " + folder)
        const seen = fileDialogs.seen(shot === "" ? "" : screenshots + "/" + shot)
        verify(seen.opaque, "the dialog is drawn whole")
        verify(seen.listed > 0, "the folder is listed")
        verify(seen.modal, "over its own window only")
        compare(seen.verb, verb)
        verify(fileDialogs.answer(name), "answered")
        tryVerify(() => !chooser.visible, 10000, "the dialog went")
        return seen
    }

    function shoot(file) {
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/" + file)
    }

    function rowsOf() {
        const table = named(body, "table")
        return allNamed(table.contentItem, "row", [])
    }

    function rowFor(id) {
        for (const row of rowsOf()) {
            if (row.entry.id === id)
                return row
        }
        return null
    }

    function open() {
        window = createTemporaryObject(holder, test)
        tryVerify(() => window.loader.status === Loader.Ready, 10000, "the body was built")
        body = window.loader.item
        body.onScreen = true
        // The keys go to the window that has the focus.
        window.requestActivate()
        tryVerify(() => shelf.hasTheKeyboard(window), 10000, "the window has the keyboard")
        return body
    }

    function init() {
        recordings.stop()
        // No reading plug-in, no web pages and the local API off unless a test offers them.
        plugins.offerReadables(false)
        plugins.offerTheWebPages(false)
        plugins.offerAPlainAct(false)
        plugins.switchTheApi(false, 0)
        shelf.queue([])
        // Capture is off unless a test switches it on, also after a test that stopped half way.
        capture.switchOn(false)
        // No narrowing by category outlives a test that stopped half way.
        recordings.showCategory("")
        // Nor does another language.
        verify(shelf.speakLonger(false))
        window = null
        body = null
        verify(shelf.clear(), "an empty library")
    }
}
