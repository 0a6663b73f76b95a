import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Window
import QtTest
import Tovalin

// What the tests of the processing interface share: the answer panel in a window of its own over the
// program's view models and wiring, a real store and a language model on 127.0.0.1, the model and the
// prompts stored once, and the ways to open a conversation, ask a prompt and wait for its answer.
TestCase {
    when: windowShown

    readonly property string picture: "<img src=http://127.0.0.1:" + peer.port + "/x.png>"
    readonly property string bold: "<b>x</b>"
    property var prompts: ({})
    property string modelId: ""

    // The window's side of the readable contract: glyphs and chosen set on load, the acts in a row
    // of their own.
    readonly property Component readingWindow: Component {
        ApplicationWindow {
            readonly property var panel: loader.item
            readonly property alias acts: actsLoader
            width: 560
            height: 480
            visible: true
            Material.theme: Material.Light
            Material.accent: Material.Teal
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 8
                RowLayout {
                    Layout.fillWidth: true
                    Item { Layout.fillWidth: true }
                    Loader {
                        id: actsLoader
                        sourceComponent: loader.item ? loader.item.acts : null // qmllint disable type
                    }
                }
                Loader {
                    id: loader
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    source: uiRegistry.componentOfItem("processing.answers")
                    onLoaded: {
                        item.glyphs = Qt.binding(() => "qrc:/glyphs/regular")
                        item.chosen = true
                    }
                }
            }
        }
    }

    // Every file of the folder runs its own set-up over the one store: the first stores the model and
    // the prompts, the later ones find them, so that each sees what the first saw.
    function initTestCase() {
        const shapes = [["flags", "red_flags", "Our flags"], ["list", "action_items", "Our actions"],
                        ["labels", "tags", "Our tags"], ["score", "score", "Our score"], ["rubric", "score", "Our rubric"],
                        ["qa", "qa", "Our question"], ["plain", "summary", "Our summary"], ["json", "custom", "Our raw"]]
        if (shelf.setUp.modelId === undefined) {
            modelId = shelf.model("Loopback " + picture, bold, true, true)
            verify(modelId !== "")
            const made = {}
            for (const [shape, kind, name] of shapes) {
                const body = shape === "qa" ? "{{transcript}} Answer: {{question}}" : "{{transcript}}"
                made[shape] = { id: shelf.prompt(name, kind, shape, body), name: name }
                verify(made[shape].id !== "", shape)
            }
            shelf.setUp = { modelId: modelId, prompts: made }
            verify(shelf.reread())
        }
        modelId = shelf.setUp.modelId
        prompts = shelf.setUp.prompts
        verify(modelId !== "")
        for (const [shape] of shapes)
            verify(prompts[shape].id !== "", shape)
        tryVerify(() => artifacts.refusal === "" && artifacts.choices.length >= shapes.length, 20000, "the prompts are offered")
    }

    // A test that stopped half way leaves no card open and no other language behind.
    function cleanup() {
        models.cancel()
        templates.cancel()
        automations.cancel()
        Qt.uiLanguage = "en"
    }

    function shoot(window, name) {
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/processing-" + name + ".png")
    }

    function shown(where, name) {
        let found = null
        tryVerify(() => (found = ItemsCalled.under(where, name)) !== null && found.visible && found.width > 0, 5000,
                  name + " is shown")
        return found
    }

    function allCalled(where, name, found) {
        found = found || []
        if (!where)
            return found
        if (where.objectName === name && where.visible)
            found.push(where)
        const children = where.children || []
        for (let at = 0; at < children.length; ++at)
            allCalled(children[at], name, found)
        return found
    }

    // A fresh conversation open in the library, its transcript read and the prompts offered.
    function conversation(who, transcriptState) {
        const id = shelf.keep(who, transcriptState || "done")
        verify(id !== "")
        recordings.open(id)
        verify(shelf.settle())
        if ((transcriptState || "done") === "done")
            tryVerify(() => transcript.available && transcript.done, 20000, "the transcript is read")
        return id
    }

    function readingPanel() {
        const window = createTemporaryObject(readingWindow, null)
        verify(window !== null)
        tryVerify(() => window.visible && window.active && window.panel !== null, 5000, "the panel is up")
        return window
    }

    // Runs the prompt through the AI menu's row the panel offers; what stood before, for answered().
    function ask(panel, name) {
        const rows = panel.jobsNow()
        const row = rows.find(entry => entry.label === name || entry.label === name + "…")
        verify(row !== undefined, name + " is offered")
        verify(row.offered, name + " can be pressed")
        const before = asking()
        row.act()
        return before
    }

    // The questions the model has had and the answer open, taken just before a question is asked.
    function asking() {
        return { asked: shelf.asked(), open: artifacts.openId }
    }

    // The answer to the question asked after `before`, finished and open. The answer open before it
    // stays open until the new one comes back from the store, and may be finished itself.
    function answered(before) {
        tryVerify(() => shelf.asked() > before.asked, 20000, "the model was asked")
        verify(shelf.settle())
        tryVerify(() => artifacts.openId !== "" && artifacts.openId !== before.open && !artifacts.working, 20000,
                  "the answer is open: " + artifacts.openId + " " + artifacts.working + " " + artifacts.failure)
    }

    // A row just made has no width until its layout is polished: a press there would hit nothing.
    function laidOut(item) {
        tryVerify(() => item.width > 10 && item.height > 10, 5000, item.objectName + " is laid out")
        return item
    }
}
