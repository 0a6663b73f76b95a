import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Window
import QtTest
import Tovalin
import Tovalin.Realtime
import Tovalin.ViewModels

// What the tests of the prompter window share: the window as its interface library contributes it,
// opened over the real prompter view model, the prompter made ready, and a library's conversations.
// Nothing of one test reaches the next.
TestCase {
    id: test
    when: windowShown

    readonly property string picture: "<img src=http://127.0.0.1:" + peer.port + "/x.png>"
    readonly property string bold: "<b>x</b>"

    Component {
        id: prompterWindow
        // In the shell's own frame, which hands the body its contract and reads its title.
        ApplicationWindow {
            readonly property alias frame: frame
            readonly property var body: frame.item
            width: 700
            height: 640
            visible: true
            Material.theme: Material.Light
            Material.accent: Material.Teal
            WindowBody {
                id: frame
                anchors.fill: parent
                windowId: "prompter"
                glyphs: "qrc:/glyphs/regular"
                onScreen: true
            }
        }
    }

    // Nothing of one test reaches the next: no lines, no rehearsal, nothing running or asked.
    function cleanup() {
        prompter.stopRehearsing()
        feed.running(false)
        feed.waiting(false)
        prompter.stop()
        feed.forget()
        feed.choices([])
        feed.names("", "")
        feed.forgetAsks()
    }

    function opened(width) {
        const window = createTemporaryObject(prompterWindow, null, { width: width ? width : 700 })
        verify(window !== null)
        tryVerify(() => window.visible && window.body !== null, 5000, "the window is up")
        // Pressed only once it has the keyboard: a menu open when it comes closes, as another
        // window taking the keyboard closes it.
        window.requestActivate()
        tryVerify(() => window.active, 5000, "the window has the keyboard")
        return window
    }

    function called(window, name) {
        let found = null
        tryVerify(() => (found = ItemsCalled.under(window.contentItem, name)) !== null, 5000, name + " is shown")
        return found
    }

    function shoot(window, name) {
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/" + name + ".png")
    }

    // Ready as with a call up, the first assistant asking a model.
    function ready(asks) {
        feed.assistants([{ id: "sales", name: "Sales helper", asks: asks }, { id: "subs", name: "Subtitles", asks: false }])
        feed.ready(true, true, true)
        prompter.choose(asks ? "sales" : "subs")
    }

    // Rows as the library answers them, newest first.
    function conversations(count) {
        const rows = []
        for (let i = 0; i < count; ++i)
            rows.push({ id: "r" + i, who: "Caller " + i, when: "Today", durationMs: 60000 + i * 1000, incoming: i % 2 === 0 })
        return rows
    }
}
