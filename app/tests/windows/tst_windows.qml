import QtQuick
import QtQuick.Controls
import Tovalin.Style
import QtQuick.Window
import QtTest
import Tovalin
import Tovalin.ViewModels

// The windows around the phone as the program builds them, with openbox framing and placing them.
TestCase {
    id: test
    name: "Windows"
    when: windowShown

    readonly property string markup: "<img src=http://127.0.0.1:" + peer.port + "/x.png>"

    SignalSpy {
        id: moves
        signalName: "xChanged"
    }

    Component {
        id: phoneWindow
        Main {}
    }

    Component {
        id: plainWindow
        Window {
            width: 200
            height: 100
            visible: true
        }
    }

    function phone() {
        const window = createTemporaryObject(phoneWindow, null)
        verify(window !== null)
        tryVerify(() => window.visible && window.visibility === Window.Windowed, 5000)
        return window
    }

    // The phone where it was left: moved once it shows, it could be put back where the window manager
    // first put it, since the phone takes its place back when the manager reports it shown.
    function phoneAt(x, y) {
        windows.remember("main", x, y, 420, 640)
        const window = phone()
        tryVerify(() => window.active, 5000, "the window manager has placed and focused the phone")
        tryVerify(() => window.x === x && window.y === y && window.wanted.x === x && window.wanted.y === y, 3000)
        return window
    }

    function shoot(window, name) {
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/" + name + ".png")
    }

    // A platform menu's entries are a list property: read by index.
    function shownEntries(menu) {
        const names = []
        for (let at = 0; at < menu.items.length; ++at) {
            const entry = menu.items[at]
            if (entry.visible && !entry.separator)
                names.push(entry.objectName)
        }
        return names
    }

    function entryNamed(menu, name) {
        for (let at = 0; at < menu.items.length; ++at) {
            if (menu.items[at].objectName === name)
                return menu.items[at]
        }
        return null
    }

    function passed(peer) {
        tryVerify(() => around.finished(peer), 15000, "SIPp ends")
        compare(around.status(peer), 0, around.output(peer))
    }

    function initTestCase() {
        tryVerify(() => accounts.connected, 15000, "alice's line registers")
    }

    function init() {
        around.arrange("windows")
    }

    function cleanup() {
        for (const row of calls.callList) {
            if (row.state !== CallViewModel.Ended)
                calls.hangUpCall(row.callId)
        }
        tryVerify(() => !calls.busy, 10000, "every call is over")
        around.stopTray()
        tryVerify(() => !desktop.trayAvailable, 5000, "the notification area is gone")
    }

    // A panel opens stuck to the phone's right edge, as tall as the phone and out of the task bar;
    // it follows the phone, goes down with it and comes back in place with what was typed in it.
    function test_a_panel_follows_the_phone_and_keeps_what_was_typed() {
        const window = phoneAt(40, 100)
        window.showPanelNamed("notes")
        const panel = window.pluginWindows["notes"]
        verify(panel)
        tryVerify(() => panel.visible && !panel.placing, 3000, "the panel stands")
        compare(panel.stuckTo, "right")
        compare(panel.title, "Notes")
        compare(window.panelOrder.length, 1)
        tryCompare(panel, "x", window.x + window.width + desktop.frameAcross(), 3000)
        tryCompare(panel, "y", window.y, 3000)
        compare(panel.height, window.height)
        verify(around.xprop(panel, "_NET_WM_STATE").indexOf("_NET_WM_STATE_SKIP_TASKBAR") >= 0,
               around.xprop(panel, "_NET_WM_STATE"))

        const field = findChild(panel.contentItem, "notesField")
        verify(field)
        field.forceActiveFocus()
        verify(around.typeInto(panel, "ring back at 5"))
        tryCompare(field, "text", "ring back at 5", 5000)
        shoot(panel, "panels-beside-the-phone")

        // Moved by the shell: the stuck panel moves with it.
        desktop.placeNow(window, window.x + 40, window.y + 30)
        tryCompare(panel, "x", window.x + window.width + desktop.frameAcross(), 3000)
        tryCompare(panel, "y", window.y, 3000)
        const before = Qt.point(panel.x, panel.y)

        window.showMinimized()
        tryVerify(() => !panel.visible, 3000, "the panel goes down with the phone")
        verify(panel.awayWithThePhone)
        tryVerify(() => window.panelOrder.length === 0, 3000, "a panel away with the phone stands beside nothing")
        window.showNormal()
        tryVerify(() => panel.visible && !panel.awayWithThePhone, 3000, "the panel comes back")
        tryVerify(() => !panel.placing, 3000)
        compare(panel.stuckTo, "right")
        compare(Qt.point(panel.x, panel.y), before)
        compare(field.text, "ring back at 5")

        // Its own corner hides it; opened again it is the same window with the same words.
        panel.close()
        tryVerify(() => !panel.visible, 3000)
        window.showPanelNamed("notes")
        compare(window.pluginWindows["notes"], panel)
        tryVerify(() => panel.visible, 3000)
        compare(field.text, "ring back at 5")
    }

    // A second panel stands outside the first; a panel dropped 10 pixels off clicks back, 17 off it
    // stays where it was left.
    function test_a_second_panel_stands_outside_and_a_dropped_panel_snaps_within_reach() {
        const window = phoneAt(40, 100)
        window.showPanelNamed("notes")
        const notes = window.pluginWindows["notes"]
        tryVerify(() => notes.visible && !notes.placing && window.panelOrder.indexOf(notes) === 0, 3000)
        window.showPanelNamed("people")
        const people = window.pluginWindows["people"]
        verify(people)
        tryVerify(() => people.visible && !people.placing, 3000)
        compare(window.roomTaken(people, "right"), notes.width + desktop.frameAcross())
        compare(people.stuckTo, "right")
        // Outside the first where that fits on the screen, else flush against the phone.
        tryVerify(() => people.x === desktop.panelStand(window, window.wanted.x, window.wanted.y, people.width,
                                                        notes.width + desktop.frameAcross(), true), 3000)
        // The contacts and calls container shows its one tab and takes its title.
        tryCompare(people, "title", "History", 3000)

        const flush = notes.x
        moves.target = notes
        moves.clear()
        desktop.placeNow(notes, flush + 10, notes.y)
        // Reported away from the edge, then back at it: a late report of where it already stood is no move.
        const reported = () => moves.signalArguments.map(args => args[0])
        tryVerify(() => reported().length >= 2 && reported().some(x => x !== flush) && reported().pop() === flush
                        && notes.x === flush, 3000, "dropped 10 pixels off, it clicks back")
        compare(notes.stuckTo, "right")
        tryVerify(() => !notes.placing, 3000)
        desktop.placeNow(notes, flush + 17, notes.y)
        tryVerify(() => notes.stuckTo === "", 3000, "dropped 17 pixels off, it stays")
        compare(notes.x, flush + 17)
        const left = notes.x
        const stood = people.x
        desktop.placeNow(window, window.x + 20, window.y)
        // Where it stood matched the stand until the phone's move was reported.
        tryVerify(() => people.x !== stood && people.x === desktop.panelStand(window, window.wanted.x, window.wanted.y,
                                                                              people.width, 0, true), 3000)
        compare(notes.x, left)
    }

    // By the arrangement the ways in are a row at the column's foot, the shell's Settings act last,
    // or one menu holding the same acts in the same order; either opens what its act opens.
    function test_the_ways_in_are_a_row_or_one_menu_by_the_arrangement() {
        const window = phone()
        const row = findChild(window.contentItem, "toolbarRow")
        verify(row)
        verify(window.waysInAsRow)
        // One contributed act and the Settings act, laid out on one line.
        tryVerify(() => row.visible && row.contributed === 1 && row.places.length === 2 && row.rows === 1, 3000,
                  JSON.stringify(row.places))
        const settingsAct = findChild(row, "settingsAct")
        verify(settingsAct)
        verify(row.placeOf(0).x < row.placeOf(1).x, "the Settings act stands after the contributed one")
        compare(row.placeOf(1).y, row.placeOf(0).y)
        compare(settingsAct.x, row.placeOf(1).x)
        verify(row.y + row.height <= window.height - 6)
        mouseClick(settingsAct)
        tryVerify(() => window.settingsWindow !== null && window.settingsWindow.visible, 5000, "Settings opens")
        // The window manager hands the keyboard on as windows go, and a menu closes when its window
        // loses it: the phone of the next arrangement starts once both windows have given it up.
        const settings = window.settingsWindow
        settings.close()
        tryVerify(() => desktop.focusWindow !== settings, 5000, "the settings window gave up the keyboard")
        window.destroy()
        tryVerify(() => desktop.focusWindow === null, 5000, "the phone gave up the keyboard")

        around.arrange("compact")
        const compact = phone()
        verify(compact.waysInAsMenu)
        const compactRow = findChild(compact.contentItem, "toolbarRow")
        verify(!compactRow.visible)
        tryVerify(() => compactRow.contributed === 1, 3000)
        const menu = findChild(compact, "waysInMenu")
        verify(menu)
        // The press that opens the menu gives the phone the keyboard, which the menu needs to stay open.
        verify(around.activate(compact))
        tryVerify(() => compact.active, 5000, "the compact phone has the keyboard")
        compact.showTheWaysIn(compact.contentItem)
        tryVerify(() => menu.opened, 3000, "the menu opens")
        const labels = []
        let historyEntry = null
        for (let at = 0; at < menu.count; ++at) {
            const entry = menu.itemAt(at)
            if (entry && entry.text) {
                labels.push(entry.text)
                if (entry.text === "History")
                    historyEntry = entry
            }
        }
        compare(labels, ["History", "Settings"])
        verify(historyEntry)
        mouseClick(historyEntry)
        tryVerify(() => compact.panelHasTab("people", "tovalin.history") && compact.hasWindow("people"), 3000)
        tryVerify(() => !menu.opened, 3000, "the menu closes once an entry is chosen")
    }

    // A phone whose sound device could not be opened says under the dialler that its calls are silent.
    function test_the_dialler_says_calls_are_silent_without_a_sound_device() {
        const window = phone()
        const line = findChild(window.contentItem, "soundless")
        verify(line)
        verify(!line.visible, "a working device is no news")
        around.soundDeviceOpens(false)
        tryVerify(() => line.visible, 3000, "said under the dialler")
        compare(line.text, "No sound device could be opened: calls are silent here.")
        compare(line.textFormat, Text.PlainText)
        verify(Qt.colorEqual(line.color, Ink.warn(window.Material.theme)))
        const keys = findChild(window.contentItem, "dialKeys")
        verify(line.mapToItem(window.contentItem, 0, 0).y > keys.mapToItem(window.contentItem, 0, keys.height).y,
               "under the keys")
        verify(line.mapToItem(window.contentItem, 0, line.height).y <= window.height, "inside the window")
        shoot(window, "windows-dialler-soundless")
        around.soundDeviceOpens(true)
        tryVerify(() => !line.visible, 3000)
    }

    // The strip along the top edge of the 1280-pixel screen keeps its band as a dock with a strut.
    function test_the_bar_reserves_its_edge() {
        around.arrange("bar")
        const window = createTemporaryObject(phoneWindow, null)
        verify(window)
        tryVerify(() => window.visible, 5000)
        tryCompare(window, "width", 1280, 3000)
        tryCompare(window, "height", 54, 3000)
        compare(window.y, 0)
        tryVerify(() => around.xprop(window, "_NET_WM_STRUT_PARTIAL").indexOf("= 0, 0, 54, 0") >= 0, 3000,
                  around.xprop(window, "_NET_WM_STRUT_PARTIAL"))
        const reservedAt = Date.now()
        verify(around.xprop(window, "_NET_WM_WINDOW_TYPE").indexOf("_NET_WM_WINDOW_TYPE_DOCK") >= 0)
        const room = window.roomBesideTheBar()
        compare(Qt.rect(room.x, room.y, room.width, room.height), Qt.rect(12, 66, 1256, 722))
        // The window manager keeps the band free, so after the phone has looked three times the strip
        // still stands above other windows.
        tryVerify(() => Date.now() - reservedAt > 4500, 8000)
        verify(desktop.edgesReservable)
        verify(window.flags & Qt.WindowStaysOnTopHint)
        shoot(window, "strip-along-the-top")

        // Its ways in are the workspace, a window of its own placed in the room beside the strip.
        window.showPanelNamed("notes")
        const apart = window.workspaceWindow()
        verify(apart)
        tryVerify(() => apart.visible, 3000)
        verify(!apart.follows)
        compare(apart.zones.showing, "notes")
        tryVerify(() => apart.y >= room.y, 3000)
        shoot(apart, "strip-workspace-window")
    }

    // Two SIPp callers ring into the strip, one named in markup and one with terminal escape bytes:
    // each row shows its name as sent, nothing is fetched, and the answer key of the second row
    // answers that caller while the first rings on.
    function test_the_strip_names_its_callers_as_sent_and_answers_the_one_tapped() {
        around.arrange("bar")
        const window = createTemporaryObject(phoneWindow, null)
        verify(window)
        tryVerify(() => window.visible, 5000)
        tryCompare(window, "height", 54, 3000)
        const names = [markup, "Esc\u001b]0;owned\u0007red"]
        const first = around.ringIn(names[0], "781")
        tryVerify(() => calls.callList.length === 1, 10000, "the first caller rings")
        const second = around.ringIn(names[1], "782")
        verify(first >= 0 && second >= 0)
        tryVerify(() => calls.callList.filter(row => row.state === CallViewModel.RingingIn).length === 2, 10000,
                  "both ring")
        const rows = calls.callList
        for (let at = 0; at < 2; ++at) {
            const widget = findChild(window.contentItem, "call-" + rows[at].callId)
            verify(widget, rows[at].callId)
            // A control character is written out, not drawn as a box.
            compare(findChild(widget, "who").text, names[at].replace("\u001b", "\\x1b").replace("\u0007", "\\x07"))
        }
        shoot(window, "strip-callers-named-as-sent")

        const tapped = rows[1].callId
        const answer = findChild(findChild(window.contentItem, "call-" + tapped), "answer")
        verify(answer.visible)
        mouseClick(answer)
        tryVerify(() => calls.callList.some(row => row.callId === tapped && row.state === CallViewModel.Active),
                  10000, "the tapped call is answered")
        verify(calls.callList.some(row => row.callId === rows[0].callId && row.state === CallViewModel.RingingIn),
               "the other rings on")
        passed(second)
        compare(peer.requests, 0)
    }

    // The one window holds the workspace beside the column and lists its sections under it, the
    // settings last: the one way into them where the window draws no ways in.
    function test_the_one_window_lists_its_sections_and_opens_the_first() {
        around.arrange("workspace")
        const window = phone()
        const zones = window.zonesNow()
        verify(zones)
        tryVerify(() => zones.tabsOffered.length === 3, 3000)
        compare(zones.tabsOffered.map(entry => entry.key), ["tovalin.history", "notes", "settings"])
        compare(zones.tabsOffered[0].label, "History")
        compare(zones.tabsOffered[2].label, "Settings")
        tryCompare(zones, "showing", "tovalin.history", 3000)
        verify(window.sectionsHeight > 0 && window.sectionsHeight <= 3 * 34 + 11, window.sectionsHeight)
        const row = findChild(window.contentItem, "section:notes")
        verify(row)
        mouseClick(row)
        tryCompare(zones, "showing", "notes", 3000)
        verify(row.open)
        shoot(window, "workspace-one-window")

        const settingsRow = findChild(window.contentItem, "section:settings")
        verify(settingsRow)
        mouseClick(settingsRow)
        tryCompare(zones, "showing", "settings", 3000)
        const body = zones.settingsBody
        verify(body && body.visible, "the settings stand in the middle")
        verify(body.width >= body.leastWidth && body.height > 300, body.width + "x" + body.height)
        shoot(window, "workspace-one-window-settings")
        window.hideSettings()
        tryVerify(() => zones.showing !== "settings", 3000, "putting the settings away closes their tab")
        // Asked for a section, they open on it.
        const last = window.settingsSections()[window.settingsSections().length - 1]
        window.showSettings(last)
        tryCompare(zones, "showing", "settings", 3000)
        compare(zones.settingsBody, body, "one body for the run")
        compare(body.section, last)
    }

    // Wherever the workspace stands apart, the settings are its tab, in a window of its own size; where
    // it does not follow the phone, wholly on the screen, frame and all, and beside the strip rather
    // than over it.
    function test_the_settings_open_whole_on_the_screen_data() {
        return [{ tag: "bar", follows: false }, { tag: "no-window", follows: false },
                { tag: "compact", follows: true }, { tag: "workspace-and-phone", follows: true }]
    }

    function test_the_settings_open_whole_on_the_screen(data) {
        verify(around.startTray())
        tryVerify(() => desktop.trayAvailable, 5000, "the notification area is there")
        around.arrange(data.tag)
        const window = createTemporaryObject(phoneWindow, null)
        verify(window)
        if (data.tag === "bar")
            tryCompare(window, "height", 54, 5000)
        else if (data.tag !== "no-window")
            tryVerify(() => window.visible, 5000)
        window.showSettings()
        const apart = window.workspaceWindow()
        verify(apart)
        tryVerify(() => apart.visible, 5000, "the workspace window shows")
        tryCompare(apart.zones, "showing", "settings", 3000)
        verify(apart.zones.settingsBody && apart.zones.settingsBody.visible)
        verify(window.settingsWindow === null, "no window of the settings' own beside the workspace")
        verify(apart.width >= apart.minimumWidth && apart.height >= apart.minimumHeight,
               apart.width + "x" + apart.height)
        compare(apart.follows, data.follows)
        if (data.follows) {
            shoot(apart, "settings-apart-" + data.tag)
            apart.close()
            tryVerify(() => !apart.visible, 3000)
            return
        }
        const screen = apart.screen
        const top = data.tag === "bar" ? window.y + window.height : screen.virtualY
        // The frame as the window manager drew it: left, right, top and bottom.
        const frameOf = () => {
            const said = around.xprop(apart, "_NET_FRAME_EXTENTS").split("=")
            return said.length === 2 ? said[1].split(",").map(Number) : []
        }
        tryVerify(() => {
            const frame = frameOf()
            return frame.length === 4 && apart.y - frame[2] >= top && apart.x - frame[0] >= screen.virtualX
                   && apart.x + apart.width + frame[1] <= screen.virtualX + screen.width
                   && apart.y + apart.height + frame[3] <= screen.virtualY + screen.height
        }, 5000, "at " + apart.x + "," + apart.y + " " + apart.width + "x" + apart.height + ", frame " + frameOf())
        shoot(apart, "settings-apart-" + data.tag)
        apart.close()
        tryVerify(() => !apart.visible, 3000)
    }

    // A caller whose name is markup rings: the tray's menu holds a folder for the call, titled as
    // typed, and its Answer answers it; the tooltip carries the name escaped, and nothing is fetched.
    function test_a_ringing_call_is_answered_from_the_tray() {
        verify(around.startTray())
        tryVerify(() => desktop.trayAvailable, 5000, "the notification area is there")
        const window = phone()
        verify(window.trayShown)
        const tray = findChild(window, "tray")
        verify(tray)
        // The icon in the notification area carries the line's green ground, then the ringing blue.
        tryVerify(() => around.trayGrounds("tray-connected").green > 40, 5000, "the connected icon is drawn")
        verify(around.trayGrounds("tray-connected").blue < 10)
        const caller = around.ringIn(markup, "777")
        verify(caller >= 0)
        tryVerify(() => window.trayCalls.length === 1 && window.trayCalls[0].state === CallViewModel.RingingIn,
                  10000, "the call rings")
        compare(String(tray.icon.source), "qrc:/icons/tray-ringing.svg")
        tryVerify(() => around.trayGrounds("tray-ringing").blue > 40, 5000, "the ringing icon is drawn")
        const folders = findChild(window, "trayCallFolders")
        verify(folders)
        tryVerify(() => folders.objectAt(0) !== null, 3000)
        const folder = folders.objectAt(0)
        compare(window.itemIndexIn(tray.menu, folder.menuItem), 2)
        compare(folder.title, markup + " — " + window.callStateText(CallViewModel.RingingIn, false, false, 0, false))
        compare(shownEntries(folder), ["answer", "decline"])
        verify(tray.tooltip.indexOf("&lt;img") >= 0, tray.tooltip)
        verify(tray.tooltip.indexOf("<img") < 0)

        window.putThePhoneAway()
        tryVerify(() => !window.visible, 3000)
        entryNamed(folder, "answer").triggered()
        tryVerify(() => calls.talking, 10000, "the call is answered")
        tryVerify(() => window.visible, 3000, "answering brings the phone up")
        passed(caller)
        compare(peer.requests, 0)
    }

    // The notification area goes away while the phone is in it: the window comes back.
    function test_losing_the_tray_brings_the_phone_back() {
        verify(around.startTray())
        tryVerify(() => desktop.trayAvailable, 5000)
        const window = phone()
        window.putThePhoneAway()
        tryVerify(() => !window.visible, 3000)
        around.stopTray()
        tryVerify(() => !desktop.trayAvailable, 5000, "the loss is seen")
        tryVerify(() => window.visible, 3000, "the phone comes back")
        // Without a tray, putting it away only minimises it.
        window.showNormal()
        tryVerify(() => window.visibility === Window.Windowed, 3000)
        window.putThePhoneAway()
        tryVerify(() => window.visibility === Window.Minimized, 3000)
    }

    // A notification area that appears after the phone started: a caller rings the minimised phone and
    // is told in the corner.
    function test_a_caller_is_told_in_the_corner_when_the_notification_area_came_later() {
        const window = phone()
        verify(!window.trayShown)
        verify(around.startTray())
        tryVerify(() => desktop.trayAvailable && window.trayShown, 5000, "the notification area is there")
        window.showMinimized()
        tryVerify(() => window.visibility === Window.Minimized, 5000)
        const banner = window.notices.banner
        const caller = around.ringIn("Late tray caller", "779")
        verify(caller >= 0)
        tryVerify(() => banner.visible, 10000, "the banner comes up")
        tryVerify(() => around.xprop(banner, "WM_STATE").indexOf("Normal") >= 0, 5000, around.xprop(banner, "WM_STATE"))
        shoot(banner, "banner-after-the-tray")
        mouseClick(banner.answerKey)
        tryVerify(() => calls.talking, 10000, "answered from the banner")
        passed(caller)
    }

    // The icon's click puts the phone away and brings it back, as its menu's entry says.
    function test_the_icon_puts_the_phone_away_and_brings_it_back() {
        verify(around.startTray())
        tryVerify(() => desktop.trayAvailable, 5000)
        const window = phone()
        tryVerify(() => window.trayShown, 5000)
        window.toggleWindow()
        tryVerify(() => !window.visible, 3000, "put away")
        window.toggleWindow()
        tryVerify(() => window.visible && window.visibility === Window.Windowed, 3000, "back")
        tryVerify(() => window.onScreen, 3000, "said to be back")
        // A press of its own, not the one that brought it back.
        tryVerify(() => Date.now() - window.broughtForwardAt > window.onePress, 3000)
        window.toggleWindow()
        tryVerify(() => !window.visible, 3000, "put away again")
        tryVerify(() => !window.onScreen, 3000, "said to be away")
    }

    // A column that asks for more than its screen holds (a page with many rows of line chips, a footer
    // with a capture strip) stands as tall as the screen leaves room for, frame and all, and scrolls.
    function test_the_column_fits_its_screen() {
        const window = phone()
        const asked = window.minimumHeight
        window.primaryExtra = 400
        tryVerify(() => window.minimumHeight < asked + 400 && window.height <= window.screen.height - window.frameRoom,
                  3000, window.minimumHeight + " " + window.height)
        tryVerify(() => {
            const said = around.xprop(window, "_NET_FRAME_EXTENTS").split("=")
            const frame = said.length === 2 ? said[1].split(",").map(Number) : []
            return frame.length === 4 && window.y - frame[2] >= 0
                   && window.y + window.height + frame[3] <= window.screen.height
        }, 5000, "the window stands wholly on its screen")
        shoot(window, "column-taller-than-its-screen")
    }

    // The message of the first putting away stands over the icon, so the press that brings the phone
    // back is heard by both: it brings the phone back and leaves it there.
    function test_one_press_on_the_message_and_the_icon_brings_the_phone_back() {
        verify(around.startTray())
        tryVerify(() => desktop.trayAvailable, 5000)
        const window = phone()
        tryVerify(() => window.trayShown, 5000)
        window.putThePhoneAway()
        tryVerify(() => !window.visible, 3000)
        const tray = findChild(window, "tray")
        tray.messageClicked()
        window.toggleWindow()
        tryVerify(() => window.visible && window.active, 5000, "the phone came back")
        verify(window.visible, "and stays")
    }

    // The card's Reject turns away the caller the card shows, not whoever rang first.
    function test_the_card_rejects_the_caller_it_shows() {
        const window = phone()
        // Only the ringing rows: a call ended by the test before may still be listed for a while.
        const ringing = () => calls.callList.filter(row => row.state === CallViewModel.RingingIn)
        const first = around.ringIn("First caller", "781")
        tryVerify(() => ringing().length === 1, 10000, "the first caller rings")
        const other = ringing()[0].callId
        const second = around.ringIn("Second caller", "782")
        tryVerify(() => ringing().length === 2, 10000, "both ring")
        const shown = ringing().find(row => row.callId !== other).callId
        calls.select(shown)
        tryCompare(calls, "currentCallId", shown)
        const reject = findChild(window.contentItem, "rejectButton")
        verify(reject && reject.visible)
        mouseClick(reject)
        tryVerify(() => !calls.callList.some(row => row.callId === shown && row.state === CallViewModel.RingingIn),
                  10000, "the caller shown is turned away")
        verify(calls.callList.some(row => row.callId === other && row.state === CallViewModel.RingingIn),
               "the other rings on: " + JSON.stringify(calls.callList.map(row => [row.callId, row.state])) + " shown "
               + shown + " other " + other)
        verify(first >= 0 && second >= 0)
    }

    // A second start brings the phone forward as it was: the one window stays maximised.
    function test_a_second_start_leaves_the_one_window_maximised() {
        around.arrange("workspace")
        const window = phone()
        window.showMaximized()
        tryVerify(() => window.visibility === Window.Maximized, 5000)
        const other = createTemporaryObject(plainWindow, null)
        tryVerify(() => other.visible, 5000)
        verify(around.activate(other))
        tryVerify(() => !window.active, 5000)
        instance.showRequested()
        tryVerify(() => window.active, 5000, "brought forward")
        // A loaded window manager may tell a passing state of the window on the way; it settles
        // maximised, where a window the start showed normal would stay normal.
        tryCompare(window, "visibility", Window.Maximized, 5000)
    }

    // Where links call straight away, a link handed over is counted down in the dial window and rings.
    function test_a_link_called_at_once_is_counted_down_and_rings() {
        around.linksCallAtOnce(true)
        const window = phone()
        instance.dialRequested("sip:" + around.baresip)
        tryVerify(() => window.dialWindow !== null && window.dialWindow.visible && window.dialWindow.secondsLeft > 0,
                  5000, "the count runs where the number shows")
        shoot(window.dialWindow, "dial-window-counting-down")
        tryVerify(() => calls.talking, 20000, "the call rings through once the count is out")
        around.linksCallAtOnce(false)
    }

    // The first putting away with a notification area says, once for this machine, that calls still come.
    function test_putting_the_phone_away_says_once_that_it_still_runs() {
        around.forgetTheNotice("close-to-tray")
        verify(around.startTray())
        tryVerify(() => desktop.trayAvailable, 5000)
        const window = phone()
        tryVerify(() => window.trayShown, 5000)
        compare(around.messagesShown(), 0)
        window.putThePhoneAway()
        tryVerify(() => !window.visible, 3000)
        verify(windows.noticeGiven("close-to-tray"))
        tryVerify(() => around.messagesShown() === 1, 5000, "the message stands by the icon")
    }

    // A call ringing in keeps the corner to itself: the phone put away while a call rings says nothing
    // of still running (it says so at a later putting away), and the message standing when a call
    // starts ringing gives way to the call's banner and keys.
    function test_the_still_running_message_never_stands_over_a_call_ringing_in() {
        around.forgetTheNotice("close-to-tray")
        verify(around.startTray())
        tryVerify(() => desktop.trayAvailable, 5000)
        const window = phone()
        tryVerify(() => window.trayShown, 5000)
        const first = around.ringIn("Corner caller", "783")
        verify(first >= 0)
        tryVerify(() => calls.offeredCallId !== "", 10000, "the call rings")
        window.putThePhoneAway()
        tryVerify(() => !window.visible, 3000)
        compare(around.messagesShown(), 0)
        verify(!windows.noticeGiven("close-to-tray"), "still to be said")
        calls.answer()
        tryVerify(() => calls.talking, 10000)
        passed(first)
        tryVerify(() => !calls.busy, 10000)

        window.showTheWindow()
        tryVerify(() => window.visible, 3000)
        window.putThePhoneAway()
        tryVerify(() => around.messagesShown() === 1, 5000, "said at the next putting away")
        verify(windows.noticeGiven("close-to-tray"))
        const second = around.ringIn("Second corner caller", "784")
        verify(second >= 0)
        tryVerify(() => calls.offeredCallId !== "", 10000, "the call rings")
        tryVerify(() => around.messagesShown() === 0, 5000, "the message gave way to the call")
        calls.answer()
        tryVerify(() => calls.talking, 10000)
        passed(second)
    }

    // A number redialled until it got through brings the phone forward.
    function test_a_redial_that_got_through_brings_the_phone_forward() {
        verify(around.startTray())
        tryVerify(() => desktop.trayAvailable, 5000)
        const window = phone()
        window.putThePhoneAway()
        tryVerify(() => !window.visible, 3000)
        calls.redialGotThrough()
        tryVerify(() => window.visible && window.visibility !== Window.Minimized, 5000)
    }

    // A conversation heard in another application is asked about in the corner; a capture started
    // another way answers it, and a running capture is reminded of once, until it ends.
    function test_a_conversation_heard_elsewhere_is_asked_about_and_its_capture_reminded_once() {
        verify(around.startTray())
        tryVerify(() => desktop.trayAvailable, 5000)
        const window = phone()
        tryVerify(() => window.trayShown, 5000)
        const notice = window.notices.captureNotice
        around.conversationHeard("Weekly review", "meeting-app")
        tryVerify(() => notice.visible, 5000, "the question comes up")
        compare(notice.what, "Weekly review")
        compare(notice.process, "meeting-app")
        shoot(notice, "capture-notice-asks")
        const before = around.messagesShown()
        around.captureRuns(true, "Weekly review")
        tryVerify(() => !notice.visible, 5000, "a capture started elsewhere answers the question")
        tryVerify(() => window.notices.remindedAboutCapture, 3000)
        tryVerify(() => around.messagesShown() === before + 1, 5000, "the reminder stands by the icon")
        around.captureRuns(true, "Weekly review")
        compare(around.messagesShown(), before + 1, "once for a capture")
        around.captureRuns(false, "")
        verify(!window.notices.remindedAboutCapture)
        compare(around.messagesShown(), before, "the reminder goes with the capture it told of")

        // A message posted after the reminder is not the reminder's to take away.
        around.captureRuns(true, "Weekly review")
        tryVerify(() => around.messagesShown() === before + 1, 5000, "the next capture is reminded of")
        verify(window.postMessage("A later word", "It stands on its own."))
        around.captureRuns(false, "")
        compare(around.messagesShown(), before + 1, "the later message stays")
    }

    // The hotkeys act only where there is something to act on.
    function test_hotkeys_answer_and_hang_up() {
        const window = phone()
        window.runHotkey(SettingsViewModel.Answer)
        verify(!calls.busy)
        const caller = around.ringIn("Hotkey caller", "778")
        tryVerify(() => typeof trayModel !== "undefined" && trayModel.canAnswer, 10000)
        window.runHotkey(SettingsViewModel.Answer)
        tryVerify(() => calls.talking, 10000, "the hotkey answers")
        passed(caller)
    }
}
