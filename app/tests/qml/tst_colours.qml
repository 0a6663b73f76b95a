import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtTest
import Tovalin
import "Measure.js" as Measure

// Ink and Mark hold the Parts' colours, and drawn on the real page of each theme their pixels keep
// the contrast the letters (4.5:1) and the shapes (3:1) need.
TestCase {
    id: test
    name: "Colours"
    when: windowShown

    readonly property var meanings: ["good", "warn", "bad", "info", "muted"]

    Component {
        id: pageOf
        ApplicationWindow {
            id: page
            property int theme: Material.Light
            property color paper: theme === Material.Dark ? "#1c1b1f" : "#fffbfe"
            width: 560
            height: 200
            visible: true
            Material.theme: theme
            Material.accent: Material.Teal
            Material.background: paper

            Column {
                x: 12
                y: 12
                spacing: 12
                Row {
                    spacing: 16
                    Repeater {
                        model: test.meanings
                        Label {
                            required property string modelData
                            objectName: "ink-" + modelData
                            text: "Hm"
                            textFormat: Text.PlainText
                            font.pixelSize: 40
                            font.bold: true
                            color: Ink[modelData](page.Material.theme)
                        }
                    }
                }
                Row {
                    spacing: 16
                    Repeater {
                        model: test.meanings
                        Rectangle {
                            required property string modelData
                            objectName: "mark-" + modelData
                            width: 64
                            height: 40
                            radius: 6
                            color: modelData === "warn" ? Mark.warn(page.Material.theme) : Mark[modelData]
                            Glyph {
                                anchors.centerIn: parent
                                width: 20
                                height: 20
                                source: settings.glyphSet + "/call.svg"
                                color: "white"
                            }
                        }
                    }
                }
            }
        }
    }

    function test_values_data() {
        return [
            { tag: "ink good", got: Ink.good(Material.Light), dark: Ink.good(Material.Dark), light: "#2e7d32", night: "#a5d6a7" },
            { tag: "ink warn", got: Ink.warn(Material.Light), dark: Ink.warn(Material.Dark), light: "#b64f00", night: "#ffc107" },
            { tag: "ink bad", got: Ink.bad(Material.Light), dark: Ink.bad(Material.Dark), light: "#c62828", night: "#e57373" },
            { tag: "ink info", got: Ink.info(Material.Light), dark: Ink.info(Material.Dark), light: "#1565c0", night: "#64b5f6" },
            { tag: "ink muted", got: Ink.muted(Material.Light), dark: Ink.muted(Material.Dark), light: "#616161", night: "#bdbdbd" },
            { tag: "mark warn", got: Mark.warn(Material.Light), dark: Mark.warn(Material.Dark), light: "#b64f00", night: "#ffc107" },
            // Anything but the dark theme, an unresolved value too, takes the light shades.
            { tag: "ink bad unresolved", got: Ink.bad(undefined), dark: Ink.bad(Material.Dark), light: "#c62828", night: "#e57373" },
            { tag: "mark good", got: Mark.good, dark: Mark.good, light: "#388e3c", night: "#388e3c" },
            { tag: "mark bad", got: Mark.bad, dark: Mark.bad, light: "#e53935", night: "#e53935" },
            { tag: "mark info", got: Mark.info, dark: Mark.info, light: "#1976d2", night: "#1976d2" },
            { tag: "mark muted", got: Mark.muted, dark: Mark.muted, light: "#757575", night: "#757575" },
        ]
    }

    function test_values(row) {
        verify(Qt.colorEqual(row.got, row.light), row.tag + " light is " + row.got)
        verify(Qt.colorEqual(row.dark, row.night), row.tag + " dark is " + row.dark)
        compare(row.got.a, 1, "opaque: nothing drawn in it is faded")
    }

    // The figures of the Parts: letters on each page, shapes on both pages and white on the shapes.
    readonly property var inkFigures: ({ good: [5.00, 10.42], warn: [4.99, 10.51], bad: [5.48, 5.74],
                                         info: [5.60, 7.73], muted: [6.04, 9.12] })
    readonly property var markFigures: ({ good: [4.01, 4.16, 4.12], warn: [4.99, 10.51, 0], bad: [4.12, 4.05, 4.23],
                                          info: [4.49, 3.72, 4.60], muted: [4.49, 3.72, 4.61] })

    function measure(theme) {
        const page = createTemporaryObject(pageOf, test, { theme: theme })
        verify(frames.waitForNext(page.contentItem))
        const dark = theme === Material.Dark
        const image = grabImage(page.contentItem)
        image.save(screenshots + "/colours-" + (dark ? "dark" : "light") + ".png")
        const paper = image.pixel(page.width - 4, page.height - 4)
        verify(Qt.colorEqual(paper, page.paper), "the page is the Parts' background, not " + paper)
        const column = dark ? 1 : 0
        for (const meaning of meanings) {
            const letters = findChild(page.contentItem, "ink-" + meaning)
            const at = letters.mapToItem(page.contentItem, 0, 0)
            const ink = Measure.strongest(image, Qt.rect(at.x, at.y, letters.width, letters.height), paper)
            const ratio = Measure.contrast(ink, paper)
            verify(ratio >= 4.5, "letters in Ink." + meaning + " measure " + ratio.toFixed(2))
            fuzzyCompare(ratio, inkFigures[meaning][column], 0.02, "Ink." + meaning)

            const shape = findChild(page.contentItem, "mark-" + meaning)
            const corner = shape.mapToItem(page.contentItem, 8, shape.height / 2)
            const mark = image.pixel(corner.x, corner.y)
            const onPage = Measure.contrast(mark, paper)
            verify(onPage >= 3, "a shape in Mark." + meaning + " measures " + onPage.toFixed(2))
            fuzzyCompare(onPage, markFigures[meaning][dark ? 1 : 0], 0.02, "Mark." + meaning)
            if (markFigures[meaning][2] > 0)
                fuzzyCompare(Measure.contrast(mark, Qt.rgba(1, 1, 1, 1)), markFigures[meaning][2], 0.02,
                             "white on Mark." + meaning)
        }
    }

    function test_light_page() {
        measure(Material.Light)
    }

    function test_dark_page() {
        measure(Material.Dark)
    }

    // Why every window sets its background: on the style's own dark page (#303030) a blue or grey
    // shape falls under 3:1.
    function test_the_styles_own_dark_page_is_too_light() {
        const page = createTemporaryObject(pageOf, test, { theme: Material.Dark, paper: "#303030" })
        verify(frames.waitForNext(page.contentItem))
        const image = grabImage(page.contentItem)
        const paper = image.pixel(page.width - 4, page.height - 4)
        const shape = findChild(page.contentItem, "mark-info")
        const corner = shape.mapToItem(page.contentItem, 8, shape.height / 2)
        verify(Measure.contrast(image.pixel(corner.x, corner.y), paper) < 3)
    }
}
