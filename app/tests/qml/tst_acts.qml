import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtTest
import Tovalin

// Acts, row buttons, strip keys, tips, the spotlight, volume rows and the thin scroll bar in real
// windows.
TestCase {
    id: test
    name: "Acts"
    when: windowShown

    Component {
        id: gallery
        ApplicationWindow {
            id: window
            property int theme: Material.Light
            property int pressed: 0
            property real volume: -1
            property alias history: history
            property alias recordings: recordings
            property alias historyLoader: historyLoader
            property alias acts: acts
            property alias again: again
            property alias blank: blank
            property alias record: record
            property alias mute: mute
            property alias volumeRow: volumeRow
            property alias actsRowLayout: actsRowLayout
            property alias field: field
            width: 520
            height: 420
            visible: true
            Material.theme: theme
            Material.accent: Material.Teal
            Material.background: theme === Material.Dark ? "#1c1b1f" : "#fffbfe"

            ColumnLayout {
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 12
                RowLayout {
                    id: actsRowLayout
                    spacing: 4
                    Loader {
                        id: historyLoader
                        visible: item ? item.offered : false // qmllint disable type
                        sourceComponent: ToolbarAct {
                            text: "History"
                            icon.source: settings.glyphSet + "/history.svg"
                        }
                    }
                    ToolbarAct {
                        id: history
                        text: "Calls"
                        icon.source: settings.glyphSet + "/call.svg"
                        marked: true
                    }
                    ToolbarAct {
                        id: recordings
                        text: "Recordings"
                        icon.source: settings.glyphSet + "/library.svg"
                    }
                }
                RowLayout {
                    PanelAct { id: again; text: "Again"; hint: "Ask the model again"; picture: "redial"; glyphs: settings.glyphSet }
                    PanelAct { text: "Keep"; picture: "save"; glyphs: settings.glyphSet }
                    PanelAct { text: "Throw away"; picture: "delete"; glyphs: settings.glyphSet; enabled: false }
                    PanelAct { id: blank; text: "Nothing"; picture: "dismiss"; glyphs: "" }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    Label {
                        x: 16
                        width: parent.width - 32
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Ada Lovelace, +44 20 7946 0000, a long line that runs under the buttons"
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    RowActs {
                        id: acts
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        over: true
                        RowButton { text: "Call"; glyph: "call"; glyphs: settings.glyphSet }
                        RowButton { text: "Pin"; glyph: "pin"; glyphs: settings.glyphSet; tint: Mark.warn(window.Material.theme) }
                        RowButton { text: "Delete"; glyph: "delete"; glyphs: settings.glyphSet }
                    }
                }
                RowLayout {
                    spacing: 6
                    StripKey { drawing: "call"; tint: Mark.good; marked: true; hint: "Answer" }
                    StripKey { id: mute; drawing: "mic-off"; hint: "Mute"; onPressedHere: window.pressed += 1 }
                    StripKey { id: record; drawing: "record"; tint: Mark.bad; hint: "Record" }
                    StripKey { drawing: "call-end"; tint: Mark.bad; enabled: false; hint: "Hang up" }
                    TextField { id: field; Layout.preferredWidth: 120; text: "keeps the focus" }
                }
                VolumeRow {
                    id: volumeRow
                    label: "Speakers"
                    percent: 40
                    onMoved: function(percent) { window.volume = percent }
                }
                VolumeRow { label: "Ringtone"; percent: 80 }
            }
        }
    }

    Component {
        id: tipWindow
        Window {
            id: tipHolder
            property alias owner: owner
            property alias tip: tip
            property alias key: key
            property string words: "Ask the model again"
            width: 420
            height: 300
            visible: true
            Button {
                id: owner
                x: 40
                y: 40
                width: 300
                text: "Picker"
                Hint {
                    id: tip
                    owner: owner
                    visible: owner.hovered
                    text: tipHolder.words
                }
            }
            StripKey { id: key; x: 190; y: 200; drawing: "call"; hint: "A tip that is wider than the key" }
        }
    }

    Component {
        id: strip
        Window {
            property alias key: key
            property alias tip: tip
            width: 640
            height: 54
            visible: true
            flags: Qt.FramelessWindowHint
            Button {
                id: key
                x: 300
                y: 12
                width: 30
                height: 30
                Hint {
                    id: tip
                    owner: key
                    visible: key.hovered
                    text: "Hold the call"
                }
            }
        }
    }

    function test_toolbar_act_badge_costs_no_width() {
        const window = createTemporaryObject(gallery, test)
        const act = window.recordings
        compare(act.height, 34)
        const width = act.width
        act.marked = true
        compare(act.width, width)
        const badge = findChild(act, "badge")
        verify(badge.visible)
        compare(badge.x, 25)
        compare(badge.y, 6)
        compare(badge.color, Mark.bad)
        compare(act.Accessible.name, "Recordings")
    }

    // The row reads offered and hides the loader: no gap, and the act comes back in its place.
    function test_toolbar_act_not_offered_leaves_no_gap() {
        const window = createTemporaryObject(gallery, test)
        const row = window.actsRowLayout
        const wide = row.implicitWidth
        const first = window.history.x
        window.historyLoader.item.offered = false
        tryCompare(row, "implicitWidth", wide - window.historyLoader.width - row.spacing)
        tryCompare(window.history, "x", 0)
        window.historyLoader.item.offered = true
        tryCompare(window.history, "x", first)
    }

    function test_panel_act() {
        const window = createTemporaryObject(gallery, test)
        compare(window.blank.icon.source, "")
        compare(window.again.icon.source, settings.glyphSet + "/redial.svg")
        compare(window.again.opacity, 0.7)
        window.again.enabled = false
        compare(window.again.opacity, 0.3)
        window.again.enabled = true
        compare(window.again.Accessible.name, "Ask the model again")
        const loader = findChild(window.again, "tipLoader")
        verify(!loader.active, "no tip before the pointer arrives")
        mouseMove(window.again, 20, 20)
        tryCompare(loader, "active", true)
        tryCompare(loader.item, "opened", true, 3000)
        compare(loader.item.text, "Ask the model again")
        mouseMove(window.contentItem, 500, 400)
        tryCompare(loader, "active", false)
        window.again.hint = ""
        mouseMove(window.again, 20, 20)
        tryCompare(window.again, "hovered", true)
        verify(!loader.active, "an empty tip is never built")
    }

    function test_row_acts_coat_and_offer() {
        const window = createTemporaryObject(gallery, test)
        const acts = window.acts
        acts.over = false
        acts.picked = false
        verify(Qt.colorEqual(acts.coat, window.Material.background))
        acts.over = true
        acts.picked = true
        const background = window.Material.background
        const expected = acts.laidOver(window.Material.rippleColor,
                                       acts.laidOver(window.Material.listHighlightColor, background))
        verify(Qt.colorEqual(acts.coat, expected), "the ripple over the highlight: " + acts.coat)
        compare(acts.coat.a, 1)
        compare(acts.offered().map(b => b.text), ["Call", "Pin", "Delete"])
        acts.visible = false
        compare(acts.offered().length, 0, "a row whose controls are hidden offers nothing")
    }

    function test_strip_key() {
        const window = createTemporaryObject(gallery, test)
        window.requestActivate()
        tryCompare(window, "active", true)
        window.field.forceActiveFocus()
        tryCompare(window.field, "activeFocus", true)
        mouseClick(window.mute)
        compare(window.pressed, 1)
        verify(window.field.activeFocus, "a strip key never takes the focus")
        compare(window.mute.icon.source, settings.glyphSet + "/mic-off.svg")
        window.mute.enabled = false
        mouseClick(window.mute)
        compare(window.pressed, 1, "a key that is not enabled emits nothing")
        window.mute.offered = false
        verify(!window.mute.visible)
        window.mute.drawing = ""
        compare(window.mute.icon.source, "")
        // A red drawing on a transparent ground that tints to 12 % red under the pointer.
        const ground = window.record.background
        compare(ground.color.a, 0)
        mouseMove(window.record, 15, 15)
        tryVerify(function() { return Math.abs(ground.color.a - 0.12) < 0.01 })
    }

    function test_volume_row_reports_only_the_persons_moves() {
        const window = createTemporaryObject(gallery, test)
        const slider = findChild(window.volumeRow, "slider")
        window.volumeRow.percent = 70
        compare(slider.value, 70)
        compare(window.volume, -1, "a value from the settings is not handed back")
        mousePress(slider, slider.leftPadding + 2, slider.height / 2)
        mouseMove(slider, slider.leftPadding + slider.availableWidth * 0.333, slider.height / 2)
        mouseRelease(slider, slider.leftPadding + slider.availableWidth * 0.333, slider.height / 2)
        verify(window.volume >= 30 && window.volume <= 36, "moved to " + window.volume)
        compare(window.volume, Math.round(window.volume))
    }

    // Under the owner, under the pointer clamped to it, centred on a narrow key; a whole number wide.
    function test_hint_stands_under_its_owner() {
        const window = createTemporaryObject(tipWindow, test)
        const tip = window.tip
        compare(tip.acrossTheOwner(100), 100, "centred before the pointer came")
        tip.pointerX = 250
        compare(tip.acrossTheOwner(100), 200)
        tip.pointerX = 20
        compare(tip.acrossTheOwner(100), 0)
        tip.pointerX = 150
        compare(tip.acrossTheOwner(100), 100)
        compare(tip.acrossTheOwner(400), -50, "a tip wider than its owner is centred")

        mouseMove(window.owner, 100, 10)
        tryCompare(tip, "opened", true, 3000)
        verify(!tip.cramped)
        compare(tip.y, window.owner.height + 2)
        compare(tip.x, Math.max(0, Math.min(100 - tip.width / 2, 300 - tip.width)))
        compare(tip.width, Math.ceil(tip.implicitWidth))
        const lineHeight = tip.height
        // New words are placed again; moving the pointer afterwards does not move the tip.
        window.words = "Ask the model again, shorter"
        tryCompare(tip, "width", Math.ceil(tip.implicitWidth))
        const placed = tip.x
        verify(tip.width < 300, "still narrower than its owner")
        compare(placed, Math.max(0, Math.min(tip.pointerX - tip.width / 2, 300 - tip.width)))
        compare(tip.height, lineHeight, "one line stays one line")
        mouseMove(window.owner, 140, 12)
        compare(tip.x, placed)
        mouseMove(window.contentItem, 400, 290)
        tryCompare(tip, "visible", false)

        // Words wider than the window wrap within it and stand wholly inside it.
        window.words = "A tip whose words run on far past the right edge of the window it stands in, so they must wrap"
        mouseMove(window.owner, 280, 10)
        tryCompare(tip, "opened", true, 3000)
        tryVerify(() => tip.width <= 420 - 2 * tip.margins, 3000, "wider than the window: " + tip.width)
        verify(tip.height > lineHeight, "wrapped onto more lines")
        const left = tip.background.mapToItem(null, 0, 0).x
        verify(left >= 0 && left + tip.width <= 420, "from " + left + ", " + tip.width + " wide")
        mouseMove(window.contentItem, 400, 290)
        tryCompare(tip, "visible", false)

        mouseMove(window.key, 2, 15)
        const keyTip = findChild(window.key, "tip")
        tryCompare(keyTip, "opened", true, 3000)
        verify(keyTip.width > 30)
        compare(keyTip.x, (30 - keyTip.width) / 2, "centred on a key narrower than the tip")
    }

    // In the 54-pixel strip the tip is a window of its own 2 pixels under the strip, or over it at the
    // bottom of the screen, never nearer than 2 pixels to the screen's edges.
    function test_hint_in_the_strip() {
        const window = createTemporaryObject(strip, test, { x: 0, y: 0 })
        tryVerify(function() { return window.screen !== null })
        const tip = window.tip
        verify(tip.cramped)
        mouseMove(window.key, 15, 15)
        tryCompare(tip, "opened", true, 3000)
        verify(tip.away.visible)
        compare(tip.away.y, window.y + 54 + 2)
        verify(tip.away.x >= window.screen.virtualX + 2)
        // The tip fills its window: none of its words are cut off at the window's edges.
        const drawn = tip.background.mapToItem(null, 0, 0)
        compare(Qt.point(drawn.x, drawn.y), Qt.point(0, 0))
        compare(tip.away.height, tip.height)
        compare(tip.away.width, tip.width)
        mouseMove(window.contentItem, 600, 50)
        tryCompare(tip.away, "visible", false)

        window.y = window.screen.virtualY + window.screen.height - 54
        tryCompare(window, "y", window.screen.virtualY + window.screen.height - 54)
        mouseMove(window.key, 15, 15)
        tryCompare(tip, "opened", true, 3000)
        compare(tip.away.y, window.y - 2 - tip.away.height)
        mouseMove(window.contentItem, 600, 50)
        tryCompare(tip.away, "visible", false)

        window.x = window.screen.virtualX + window.screen.width - 320
        tryCompare(window, "x", window.screen.virtualX + window.screen.width - 320)
        window.tip.text = "A much longer tip near the right edge of the screen, wider than what is left"
        mouseMove(window.key, 29, 15)
        tryCompare(tip, "opened", true, 3000)
        verify(tip.away.x + tip.away.width <= window.screen.virtualX + window.screen.width - 2)
    }

    Component {
        id: spotlit
        Window {
            property alias spot: spot
            property alias section: section
            property alias hiddenSection: hiddenSection
            property alias scroller: scroller
            property var seen: null
            width: 400
            height: 300
            visible: true
            Flickable {
                id: scroller
                anchors.fill: parent
                contentHeight: 900
                Item {
                    id: section
                    width: 400
                    height: 900
                }
                Item {
                    id: hiddenSection
                    visible: false
                    Rectangle { objectName: "secret"; width: 40; height: 40 }
                }
            }
            Spotlight {
                id: spot
                anchors.fill: parent
                z: 10
                inside: scroller.contentItem
                tracks: scroller.contentY
                onFound: function(what) { seen = what }
            }
        }
    }

    Component {
        id: lateButton
        Rectangle { objectName: "prompterStart"; x: 100; y: 400; width: 0; height: 30 }
    }

    function test_spotlight() {
        const window = createTemporaryObject(spotlit, test)
        const spot = window.spot
        spot.reveal("")
        verify(!spot.target)
        // Waits for the control to exist and to have a size.
        spot.reveal("prompterStart")
        const button = lateButton.createObject(window.section)
        tryVerify(function() { return spot.tries >= 3 })
        compare(spot.target, null, "a control without a width is not ringed")
        button.width = 80
        tryCompare(spot, "target", button)
        compare(window.seen, button)
        const ring = findChild(spot, "ring")
        tryVerify(function() { return ring.visible })
        compare(ring.x, 100 - 6)
        compare(ring.y, 400 - 6)
        compare(ring.width, 80 + 12)
        window.scroller.contentY = 200
        compare(ring.y, 200 - 6, "the ring follows its control")
        tryCompare(ring, "visible", false, 3000)

        spot.reveal("secret")
        tryCompare(spot, "tries", spot.attempts)
        verify(!spot.looking, "gives up after its attempts")
        compare(spot.target, null, "a control in a hidden section is never found")

        spot.reveal("prompterStart")
        tryCompare(spot, "target", button)
        spot.reveal("prompterStart")
        compare(spot.target, null, "a second reveal clears the first ring at once")
        tryCompare(spot, "target", button)
    }

    Component {
        id: scrolling
        Window {
            id: scrollWindow
            property alias view: view
            property alias bar: bar
            property alias lying: lying
            property int rows: 3
            width: 300
            height: 200
            visible: true
            ListView {
                id: view
                width: 200
                height: 200
                model: scrollWindow.rows
                delegate: Rectangle { width: 200; height: 40; border.width: 1 }
                ScrollBar.vertical: ThinScrollBar { id: bar; always: true }
            }
            Flickable {
                x: 210
                width: 80
                height: 40
                contentWidth: 400
                ScrollBar.horizontal: ThinScrollBar { id: lying; always: true }
            }
        }
    }

    function test_thin_scroll_bar() {
        const window = createTemporaryObject(scrolling, test)
        const bar = window.bar
        compare(bar.policy, ScrollBar.AsNeeded, "content that fits takes no bar")
        // No flash while the view is laid out: the handle never shows.
        frames.waitForNext(window.contentItem)
        compare(bar.contentItem.opacity, 0)
        window.rows = 30
        tryCompare(bar, "policy", ScrollBar.AlwaysOn)
        tryCompare(bar.contentItem, "opacity", 1, 2000, "shows without any scrolling")
        compare(bar.contentItem.width, 6)
        compare(window.lying.contentItem.height, 6)
        compare(window.lying.contentItem.radius, 3, "a pill lying down")
    }

    function test_screenshots() {
        for (const theme of [Material.Light, Material.Dark]) {
            const window = createTemporaryObject(gallery, test, { theme: theme })
            mouseMove(window.again, 20, 20)
            const loader = findChild(window.again, "tipLoader")
            tryCompare(loader, "active", true)
            tryCompare(loader.item, "opened", true, 3000)
            frames.waitForNext(window.contentItem)
            grabImage(window.contentItem).save(screenshots + "/acts-" + (theme === Material.Dark ? "dark" : "light") + ".png")
        }
    }
}
