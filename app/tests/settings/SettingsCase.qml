import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Window
import QtTest
import Tovalin
import Tovalin.ViewModels

// What the tests of the settings share: the body in a window of its own, the ways to find and press
// its parts and to open a page, and whether a button's words read on its face.
TestCase {
    id: test
    when: windowShown

    readonly property string picture: "<img src=http://127.0.0.1:" + peer.port + "/x.png>"
    readonly property string bold: "<b>x</b>"

    Component {
        id: bodyWindow
        ApplicationWindow {
            readonly property alias body: body
            width: 640
            height: 640
            visible: true
            Material.theme: Material.Light
            Material.accent: Material.Teal
            SettingsBody {
                id: body
                anchors.fill: parent
                onScreen: true
                kept: true
            }
        }
    }

    function bodyShown() {
        const window = createTemporaryObject(bodyWindow, null)
        verify(window !== null)
        tryVerify(() => window.visible && window.active, 5000, "the window is up")
        return window
    }

    // The pointer rests on the empty foot of the section list first: the software renderer draws the
    // style's hover of whatever lies under it over the window's top left corner.
    function shoot(window, name) {
        mouseMove(window.contentItem, 8, window.contentItem.height - 8)
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/" + name + ".png")
    }

    // Hidden items too: a section that is not chosen is built but not shown.
    function anyCalled(where, name) {
        if (!where)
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

    function cleanup() {
        buttons.cancel()
        accounts.cancelEdit()
        around.withdraw()
        around.lines([])
        around.waiting(0)
    }

    // Scrolled into view first: a press outside the window lands nowhere.
    function press(window, item) {
        window.body.scrollTo(item)
        frames.waitForNext(window.contentItem)
        mouseClick(item)
    }

    function pageOf(window, id, name) {
        window.body.section = id
        const page = shownCalled(window.contentItem, name)
        frames.waitForNext(window.contentItem)
        return page
    }

    function moduleRow(id) {
        for (const row of plugins.rows) {
            if (row.id === id)
                return row
        }
        return null
    }

    // Relative luminance and contrast of two opaque colours.
    function luminance(colour) {
        const linear = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b)
    }
    function contrast(a, b) {
        const one = luminance(a) + 0.05
        const two = luminance(b) + 0.05
        return Math.max(one, two) / Math.min(one, two)
    }
    function over(top, under) {
        return Qt.rgba(top.r * top.a + under.r * (1 - top.a), top.g * top.a + under.g * (1 - top.a),
                       top.b * top.a + under.b * (1 - top.a), 1)
    }

    // The button's face stands apart from the page beside it as drawn, and its words read on it.
    function verifyLegible(window, button) {
        const picture = grabImage(window.contentItem)
        const face = button.background
        const beside = face.mapToItem(window.contentItem, -3, face.height / 2)
        const page = picture.pixel(beside.x, beside.y)
        const corner = face.mapToItem(window.contentItem, 4, face.height / 2)
        verify(!Qt.colorEqual(picture.pixel(corner.x, corner.y), page), button.objectName + " has a face of its own")
        const ground = over(face.color, page)
        const words = over(button.contentItem.color, ground)
        // The style's own accent face carries white at 3.7:1, as large lettering; a disabled one only
        // has to be told apart from the page.
        const least = button.enabled ? 3 : 1.8
        verify(contrast(words, ground) >= least,
               button.objectName + " reads at " + contrast(words, ground).toFixed(2))
    }
}
