import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Window
import QtTest
import Tovalin
import Tovalin.ViewModels

// The telephone's three settings sections as the settings body builds them, over the program's own
// settings wiring, a telephone that runs with sound on a headless sound server, and the real account
// and history view models.
TestCase {
    id: test
    name: "PhoneSettings"
    when: windowShown

    readonly property string picture: "<img src=http://127.0.0.1:" + peer.port + "/x.png>"
    readonly property string bold: "<b>x</b>"

    Component {
        id: bodyWindow
        ApplicationWindow {
            readonly property alias body: body
            width: 640
            height: 720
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

    SignalSpy {
        id: switched
        target: accounts
        signalName: "accountSwitched"
    }
    SignalSpy {
        id: reordered
        target: accounts
        signalName: "accountOrderChanged"
    }
    SignalSpy {
        id: clearing
        target: history
        signalName: "clearRequested"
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
        // Laid out where it now shows, before a press goes to it: layouts place their items before a frame.
        frames.waitForNext(found)
        return found
    }

    function allCalled(where, name, found) {
        if (!where)
            return found
        if (where.objectName === name)
            found.push(where)
        for (let at = 0; at < where.children.length; ++at)
            allCalled(where.children[at], name, found)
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

    // Scrolled to the middle of the page's view, so that a press lands on it.
    function reach(window, item) {
        // Laid out first: a page just built has not yet told the scroller its height.
        frames.waitForNext(window.contentItem)
        window.body.scrollTo(item)
        frames.waitForNext(window.contentItem)
        const at = item.mapToItem(window.contentItem, item.width / 2, item.height / 2)
        const flick = window.body.scroller.contentItem
        verify(at.y > 0 && at.y < window.height, item.objectName + " is in view at " + at.y + "; scrolled "
               + flick.contentY + " of " + flick.contentHeight + " in " + flick.height)
        return item
    }

    function topOf(item, window) {
        return item.mapToItem(window.contentItem, 0, 0).y
    }

    function names(entries) {
        return entries.map(entry => entry.name)
    }

    function cleanup() {
        around.soundless(false)
        // A volume moved plays a sample of it, which must not ring into the next case.
        settings.stopTest()
        tryVerify(() => !settings.ringPlaying, 5000, "nothing plays")
        accounts.cancelEdit()
        around.lines([], [], [])
        around.calls(0, true)
        switched.clear()
        reordered.clear()
        clearing.clear()
    }

    // Accounts.

    // With no account the invitation shows and the header's Add starts a new one, whose card stands
    // at the end of the list; both Adds hide while a card is open.
    function test_accounts_none() {
        const window = shown("accounts")
        const section = shownCalled(window.contentItem, "accountsSection")
        const invitation = shownCalled(section, "noAccounts")
        compare(invitation.text, "No accounts yet. Add the one your provider or administrator gave you.")
        verify(!anyCalled(section, "addAtTheFoot").visible, "a short list has one Add")
        shoot(window, "phonesettings-accounts-none")
        mouseClick(shownCalled(section, "theWayIn"))
        verify(accounts.addingNew)
        const card = anyCalled(section, "newAccountCardLoader")
        tryVerify(() => card.item !== null && card.height > 0, 5000, "the new account's card opens")
        tryVerify(() => card.item.firstField.activeFocus, 5000, "the cursor is in its first field")
        verify(!anyCalled(section, "theWayIn").visible, "Add hides while a card is open")
        accounts.cancelEdit()
        tryVerify(() => card.item === null, 2000)
        verify(anyCalled(section, "theWayIn").visible)
    }

    // A row per account in the lines' order: the connect button follows the registration, a line
    // switched off keeps its row's height with no usable button, a grey dot and "Not used"; the
    // ends of the list cannot move further; the tick and the arrows hand the change to the shell.
    function test_accounts_rows() {
        around.lines(["Office", "Home", "Lab"], ["Office"], ["Lab"])
        const window = shown("accounts")
        const section = shownCalled(window.contentItem, "accountsSection")
        const office = shownCalled(section, "accountRow-a1")
        const home = shownCalled(section, "accountRow-a2")
        const lab = shownCalled(section, "accountRow-a3")
        verify(!anyCalled(section, "noAccounts").visible)
        verify(topOf(office, window) < topOf(home, window) && topOf(home, window) < topOf(lab, window), "in the lines' order")

        compare(anyCalled(office, "connectAccount").text, "Disconnect")
        compare(anyCalled(home, "connectAccount").text, "Connect")
        const labConnect = anyCalled(lab, "connectAccount")
        verify(!labConnect.enabled)
        compare(labConnect.opacity, 0)
        compare(lab.height, home.height, "a line switched off keeps its row's height")
        compare(anyCalled(lab, "accountNote").text, "Not used")
        compare(anyCalled(lab, "stateDot").color, Mark.muted)
        compare(anyCalled(office, "stateDot").color, Mark.good)

        verify(!anyCalled(office, "moveUp").enabled)
        verify(anyCalled(office, "moveDown").enabled)
        verify(anyCalled(home, "moveUp").enabled && anyCalled(home, "moveDown").enabled)
        verify(!anyCalled(lab, "moveDown").enabled)
        mouseClick(anyCalled(office, "moveDown"))
        compare(reordered.count, 1)
        compare(reordered.signalArguments[0][0], ["a2", "a1", "a3"])

        mouseClick(anyCalled(lab, "useAccount"))
        compare(switched.count, 1)
        compare(switched.signalArguments[0][0], "a3")
        compare(switched.signalArguments[0][1], true)
        verify(!anyCalled(lab, "useAccount").checked, "the tick follows the stored account, not the press")
        shoot(window, "phonesettings-accounts")
    }

    // Pressing a row opens its card under it with the cursor in the first field; pressing another
    // row moves the card there; pressing the open row again closes it.
    function test_accounts_card() {
        around.lines(["Office", "Home"], [], [])
        const window = shown("accounts")
        const section = shownCalled(window.contentItem, "accountsSection")
        const office = shownCalled(section, "accountRow-a1")
        const home = shownCalled(section, "accountRow-a2")
        mouseClick(home, 40, home.height / 2)
        compare(accounts.selectedId, "a2")
        verify(accounts.editing && !accounts.addingNew)
        const loaders = allCalled(section, "accountCardLoader", [])
        compare(loaders.length, 2)
        const homeCard = loaders.find(loader => loader.parent === home.parent)
        const officeCard = loaders.find(loader => loader.parent === office.parent)
        tryVerify(() => homeCard.item !== null && homeCard.height > 0, 5000, "the card opens under Home")
        verify(!officeCard.active)
        verify(topOf(homeCard, window) > topOf(home, window), "under its row")
        tryVerify(() => homeCard.item.firstField.activeFocus, 5000, "the cursor is in the card's first field")
        verify(!anyCalled(section, "theWayIn").visible)
        shoot(window, "phonesettings-accounts-card")

        mouseClick(office, 40, office.height / 2)
        compare(accounts.selectedId, "a1")
        tryVerify(() => officeCard.item !== null, 5000, "the card moves under Office")
        verify(!homeCard.active)
        mouseClick(office, 40, office.height / 2)
        verify(!accounts.editing, "a second press closes the card")
        tryVerify(() => !officeCard.active, 2000)
    }

    // The second Add stands at the foot only under a list taller than the scrolling area less 140.
    function test_accounts_addAtTheFoot() {
        const many = []
        for (let at = 0; at < 14; ++at)
            many.push("Line " + (at + 1))
        around.lines(many, [], [])
        const window = shown("accounts")
        const section = shownCalled(window.contentItem, "accountsSection")
        const foot = shownCalled(section, "addAtTheFoot")
        const list = anyCalled(section, "accountList")
        verify(list.height > window.body.scroller.height - 140, list.height + " against " + window.body.scroller.height)
        mouseClick(reach(window, foot))
        verify(accounts.addingNew)
        verify(!foot.visible)
        accounts.cancelEdit()
        around.lines(["Office"], [], [])
        tryVerify(() => !foot.visible, 2000, "a short list has no second Add")
    }

    // Devices.

    // The pickers list what the sound server offers: its sine source among the microphones, but not
    // the monitor of its sink, which is offered nowhere as a microphone; its null sink among the
    // speakers; the ringer's system entry reads "Same as the speakers".
    function test_devices_pickers() {
        const window = shown("audio")
        const section = shownCalled(window.contentItem, "audioSection")
        const sources = around.serverSources()
        verify(sources.indexOf("mic") >= 0, sources)
        verify(sources.indexOf("speakers.monitor") >= 0, "the server has a monitor source: " + sources)
        tryVerify(() => names(settings.microphones).indexOf("mic") > 0, 15000, "the sine source is offered")
        verify(names(settings.microphones).indexOf("speakers.monitor") < 0, "no monitor is a microphone")
        verify(names(settings.speakers).indexOf("speakers") > 0)

        const microphones = shownCalled(section, "microphonePicker")
        mouseClick(microphones)
        tryVerify(() => microphones.popup.opened, 5000, "the list opens")
        const mic = settings.microphones[names(settings.microphones).indexOf("mic")]
        let row = null
        tryVerify(() => (row = labelShowing(microphones.popup.contentItem, window.body.deviceLabel(mic))) !== null,
                  5000, "the sine source has a row of its own")
        compare(row.textFormat, Text.PlainText)
        for (const label of labelsIn(microphones.popup.contentItem, []))
            verify(label.text.indexOf("Monitor") < 0, "no monitor offered: " + label.text)
        shoot(window, "phonesettings-devices-microphones")
        mouseClick(row)
        tryVerify(() => settings.microphoneIndex === names(settings.microphones).indexOf("mic"), 15000,
                  "the sink took the sine source")
        compare(microphones.currentIndex, settings.microphoneIndex)
        compare(microphones.displayText, window.body.deviceLabel(mic))

        const ringers = shownCalled(section, "ringerPicker")
        compare(settings.ringers[0].name, "")
        mouseClick(ringers)
        tryVerify(() => ringers.popup.opened, 5000)
        tryVerify(() => labelShowing(ringers.popup.contentItem, "Same as the speakers") !== null, 5000)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !ringers.popup.visible, 5000)
        settings.chooseMicrophone(0)
    }

    // On a computer whose sound device cannot be opened the page says that calls are silent, which
    // the list of devices alone does not; where a device works it says nothing of the kind.
    function test_devices_sayCallsAreSilentWithoutASoundDevice() {
        const heard = shown("audio")
        const withSound = shownCalled(heard.contentItem, "audioSection")
        verify(!anyCalled(withSound, "soundless").visible, "a working device is no news")
        heard.close()
        around.soundless(true)
        const window = shown("audio")
        const section = shownCalled(window.contentItem, "audioSection")
        let warning = null
        tryVerify(() => (warning = anyCalled(section, "soundless")) !== null && warning.visible, 15000,
                  "the page says calls are silent")
        compare(warning.text, "No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.")
        verify(Qt.colorEqual(warning.color, Ink.warn(Material.Light)))
        verify(topOf(warning, window) < topOf(shownCalled(section, "microphonePicker"), window), "above the pickers")
        // Opening the list reads the devices again: none but the system's default stands.
        const microphones = reach(window, shownCalled(section, "microphonePicker"))
        mouseClick(microphones)
        tryVerify(() => microphones.popup.opened, 5000, "the list opens")
        tryVerify(() => names(settings.microphones).length === 1 && names(settings.microphones)[0] === "", 10000,
                  "only the system's default stands: " + names(settings.microphones))
        keyClick(Qt.Key_Escape)
        tryVerify(() => !microphones.popup.visible, 5000)
        verify(warning.visible, "and the page still says why")
        shoot(window, "phonesettings-devices-soundless")
        around.soundless(false)
    }

    // The meter runs on the sine source while the section is shown, and stops when another section
    // is chosen, the device closed; coming back starts it again.
    function test_devices_meter() {
        const window = shown("audio")
        const section = shownCalled(window.contentItem, "audioSection")
        const meter = shownCalled(section, "microphoneLevel")
        tryVerify(() => meter.value > 0.3, 15000, "the meter rises on the sine source")
        verify(around.metering())
        shoot(window, "phonesettings-devices")
        window.body.section = "calls"
        compare(settings.microphoneLevel, 0)
        tryVerify(() => !around.metering(), 5000, "the microphone is let go")
        window.body.section = "audio"
        tryVerify(() => settings.microphoneLevel > 0.3, 15000, "back on the section, it runs again")
        window.body.onScreen = false
        tryVerify(() => !around.metering(), 5000, "a window off the screen watches nothing")
        window.body.onScreen = true
        tryVerify(() => around.metering(), 5000)
        window.destroy()
        tryVerify(() => !around.metering(), 5000, "the section's end lets it go")
    }

    // A volume moved with the keys is passed on and stored like a drag.
    function test_devices_volumeByKeys() {
        const window = shown("audio")
        const section = shownCalled(window.contentItem, "audioSection")
        const row = shownCalled(section, "speakerVolume")
        const slider = anyCalled(row, "slider")
        const before = settings.speakerVolume
        slider.forceActiveFocus()
        keyClick(before < 100 ? Qt.Key_Right : Qt.Key_Left)
        const after = before < 100 ? before + 1 : before - 1
        compare(settings.speakerVolume, after)
        tryVerify(() => around.storedSpeakerVolume() === after, 5000, "stored once the slider rests")
    }

    // A ring file is chosen through the dialog: both spellings of ".wav" pass its filter, a WAV is
    // taken and stored, a file that is not one is refused and named, and the previous ring stays.
    function test_devices_ringFile() {
        const window = shown("audio")
        const section = shownCalled(window.contentItem, "audioSection")
        const dialog = section.ringtoneDialog
        compare(dialog.title, "Choose a ringtone")
        verify(dialog.nameFilters[0].indexOf("*.wav") >= 0 && dialog.nameFilters[0].indexOf("*.WAV") >= 0,
               dialog.nameFilters[0])
        compare(dialog.nameFilters[1], "All files (*)")

        // Through the dialog a person meets: drawn whole over the folder's listing, Open on its verb.
        const ring = around.soundFile("ring.WAV", true)
        const folder = String(ring).replace("file://", "").replace(/\/ring\.WAV$/, "")
        mouseClick(shownCalled(section, "ownRingtone"))
        tryVerify(() => dialog.visible, 10000, "the dialog opened")
        verify(fileDialogs.goTo(folder))
        const seen = fileDialogs.seen(screenshots + "/phonesettings-ringtone-dialog.png")
        verify(seen.opaque && seen.listed > 0 && seen.modal, JSON.stringify(seen))
        compare(seen.verb, "Open")
        compare(seen.title, "Choose a ringtone")
        verify(fileDialogs.answer("ring.WAV"))
        tryVerify(() => !dialog.visible, 10000)
        const picker = shownCalled(section, "ringtonePicker")
        tryVerify(() => picker.displayText === "ring.WAV", 15000, "the own sound is the ring")
        tryVerify(() => around.storedRingtoneFile().endsWith("ring.WAV"), 5000, "the own sound is stored")
        const warning = anyCalled(section, "ringtoneProblem")
        verify(!warning.visible)

        dialog.selectedFile = around.soundFile("song.mp3", false)
        dialog.accepted()
        tryVerify(() => warning.visible, 5000, "the refusal shows")
        verify(warning.text.startsWith("song.mp3 is not a WAV file."), warning.text)
        compare(warning.textFormat, Text.PlainText)
        compare(picker.displayText, "ring.WAV", "the previous ring stays")
        shoot(window, "phonesettings-devices-refused")
        settings.chooseRingtone(0)
        tryVerify(() => !warning.visible, 5000, "a ring chosen from the list clears the refusal")
    }

    // The ring is tried on the sound server and stopped with the same button; while a call is up
    // neither test can be started, and the tip says why.
    function test_devices_tests() {
        const window = shown("audio")
        const section = shownCalled(window.contentItem, "audioSection")
        const ringer = shownCalled(section, "testRinger")
        const speakers = shownCalled(section, "testSpeakers")
        verify(ringer.enabled && speakers.enabled)
        compare(ringer.text, "Test")
        mouseClick(ringer)
        tryVerify(() => settings.ringPlaying, 15000, "the ring plays")
        compare(ringer.text, "Stop")
        // Listened to from the press on: the key turns to Stop at once, and the ring's first second
        // sounds once the telephone's loop has started it.
        const loudness = around.loudestHeard()
        verify(loudness > 100, "the ring is heard on the sound server: " + loudness)
        mouseClick(ringer)
        tryVerify(() => !settings.ringPlaying, 15000, "Stop stops it")
        compare(ringer.text, "Test")

        around.callUp(true)
        verify(!ringer.enabled && !speakers.enabled, "nothing is tried during a call")
        const tip = shownCalled(section, "testSpeakersTip")
        mouseMove(tip, tip.width / 2, tip.height / 2)
        tryVerify(() => tip.hint.opened, 5000, "the tip says why")
        compare(tip.hint.text, "Not while a call is up")
        shoot(window, "phonesettings-devices-call-up")
        around.callUp(false)
        verify(ringer.enabled && speakers.enabled)
        tryVerify(() => !tip.hint.visible, 5000, "no tip once testing is allowed again")
    }

    // Restore defaults acts only while something differs from the defaults.
    function test_devices_restore() {
        const window = shown("audio")
        const section = shownCalled(window.contentItem, "audioSection")
        const restore = shownCalled(section, "restoreAudio")
        settings.ringVolume = settings.ringVolume > 50 ? 40 : 60
        tryVerify(() => !settings.audioIsDefault && restore.enabled, 5000, "a changed volume can be restored")
        mouseClick(reach(window, restore))
        tryVerify(() => settings.audioIsDefault, 15000, "everything is back at its default: " + around.audioNow())
        verify(!restore.enabled)
    }

    // Calls.

    // The codecs in their order: the ends cannot move further, the last offered one cannot be taken
    // away, and offering a second makes both removable again.
    function test_calls_codecs() {
        const window = shown("calls")
        const section = shownCalled(window.contentItem, "callsSection")
        tryVerify(() => settings.codecs.length > 1, 15000, "the stack's codecs are listed")
        const count = settings.codecs.length
        const first = shownCalled(section, "codec-0")
        const last = shownCalled(section, "codec-" + (count - 1))
        verify(!anyCalled(first, "moveUp").enabled)
        verify(!anyCalled(last, "moveDown").enabled)
        compare(anyCalled(first, "codecName").text, window.body.codecLabel(settings.codecs[0]))

        // A tick is stored on the telephone's loop, whose report lists the codecs again; one that lands
        // after a newer tick makes the rows anew, so each tick's row is looked up once the last has landed.
        const tick = at => {
            around.heardBack()
            mouseClick(reach(window, anyCalled(ItemsCalled.under(section, "codec-" + at), "offerCodec")))
        }

        // Everything but the first taken away, through the ticks.
        for (let at = count - 1; at > 0; --at) {
            if (settings.codecs[at].enabled) {
                tick(at)
                tryVerify(() => !settings.codecs[at].enabled, 15000,
                          "codec " + at + " is no longer offered: " + JSON.stringify(settings.codecs))
            }
        }
        tryCompare(settings, "offeredCodecCount", 1, 15000)
        around.heardBack()
        const only = anyCalled(ItemsCalled.under(section, "codec-0"), "offerCodec")
        verify(only.checked && !only.enabled, "the last offered codec cannot be cleared")
        shoot(window, "phonesettings-calls")
        tick(1)
        tryCompare(settings, "offeredCodecCount", 2, 15000)
        tryVerify(() => anyCalled(ItemsCalled.under(section, "codec-0"), "offerCodec").enabled, 5000)
        verify(anyCalled(ItemsCalled.under(section, "codec-1"), "offerCodec").enabled)
    }

    // While the telephone lags, the report of an earlier tick that lands after a newer one neither
    // shows the older list nor is built on by the next change: the stored list keeps every change.
    function test_calls_codecsKeepEveryChangeWhileTheTelephoneLags() {
        tryVerify(() => settings.codecs.length > 2, 15000, "the stack's codecs are listed")
        const offer = (at, wanted) => {
            around.heardBack()
            settings.offerCodec(at, wanted)
            around.heardBack()
        }
        const before = settings.codecs.map(codec => codec.enabled)
        for (let at = 0; at < settings.codecs.length; ++at) {
            offer(at, true)
        }
        const ids = settings.codecs.map(codec => codec.id)
        const last = ids.length - 1
        const offered = id => settings.codecs.find(codec => codec.id === id).enabled

        settings.offerCodec(last, false)
        around.settle()
        around.holdTheTelephone()
        let shownAfterTheLateReport
        try {
            settings.offerCodec(last - 1, false)
            around.landed()
            shownAfterTheLateReport = offered(ids[last - 1])
            settings.moveCodec(0, 1)
        } finally {
            around.letGo()
        }
        around.heardBack()

        const stored = around.storedCodecs()
        const storedOffer = id => stored.find(codec => codec.id === id).enabled
        verify(!storedOffer(ids[last]) && !storedOffer(ids[last - 1]),
               "both unticks are stored: " + JSON.stringify(stored))
        compare(stored[0].id, ids[1], "the move is stored: " + JSON.stringify(stored))
        verify(!shownAfterTheLateReport, "the earlier tick's report does not tick the newer untick again")
        compare(JSON.stringify(settings.codecs.map(codec => [codec.id, codec.enabled])),
                JSON.stringify(stored.map(codec => [codec.id, codec.enabled])))

        // As it was for the other tests.
        around.heardBack()
        settings.moveCodec(0, 1)
        for (let at = 0; at < ids.length; ++at) {
            const index = settings.codecs.findIndex(codec => codec.id === ids[at])
            offer(index, before[at])
        }
        around.heardBack()
    }

    // The redial sliders write nothing while dragged and store on release; a step made with the
    // keys is stored at once, since no release follows it.
    function test_calls_sliders() {
        const window = shown("calls")
        const section = shownCalled(window.contentItem, "callsSection")
        const interval = shownCalled(section, "redialInterval")
        compare(interval.from, 5)
        compare(interval.to, 120)
        compare(interval.stepSize, 5)
        const giveUp = shownCalled(section, "redialGiveUp")
        compare(giveUp.from, 1)
        compare(giveUp.to, 120)
        compare(giveUp.stepSize, 1)
        reach(window, interval)

        const stored = settings.redialIntervalSeconds
        compare(around.storedRedialInterval(), stored)
        const y = interval.height / 2
        mousePress(interval, interval.leftPadding + 2, y)
        mouseMove(interval, interval.width * 0.5, y)
        mouseMove(interval, interval.width * 0.75, y)
        verify(interval.pressed)
        verify(interval.value !== stored, "the slider moved")
        around.settle()
        compare(settings.redialIntervalSeconds, stored, "nothing is written during the drag")
        compare(around.storedRedialInterval(), stored)
        const dropped = Math.round(interval.value)
        verify(dropped % 5 === 0, "snapped to whole steps: " + dropped)
        mouseRelease(interval, interval.width * 0.75, y)
        tryVerify(() => around.storedRedialInterval() === dropped, 5000, "stored when let go")
        tryCompare(settings, "redialIntervalSeconds", dropped, 5000)
        compare(anyCalled(section, "redialIntervalWords").text,
                qsTranslate("SettingsCalls", "Wait between attempts: %n second(s)", "", dropped))

        interval.forceActiveFocus()
        verify(interval.activeFocus && window.active)
        keyClick(Qt.Key_Left)
        tryVerify(() => around.storedRedialInterval() === dropped - 5, 5000, "a key's step is stored")
        tryCompare(settings, "redialIntervalSeconds", dropped - 5, 5000)

        const minutes = settings.redialGiveUpMinutes
        giveUp.forceActiveFocus()
        keyClick(minutes < 120 ? Qt.Key_Right : Qt.Key_Left)
        tryCompare(settings, "redialGiveUpMinutes", minutes < 120 ? minutes + 1 : minutes - 1, 5000)
        compare(anyCalled(section, "redialGiveUpWords").text,
                qsTranslate("SettingsCalls", "Give up after: %n minute(s)", "", settings.redialGiveUpMinutes))
    }

    // The storage period reads what the settings hold, even a period written by hand, and a choice
    // from the list is stored; call waiting offers its two answers in order.
    function test_calls_periodAndWaiting() {
        const window = shown("calls")
        const section = shownCalled(window.contentItem, "callsSection")
        const period = shownCalled(section, "historyPeriod")
        settings.chooseHistoryDays(45)
        tryCompare(settings, "historyDays", 45, 5000)
        compare(period.displayText, qsTranslate("SettingsBody", "%n day(s)", "", 45))
        compare(period.currentIndex, -1, "a period by hand has no entry")
        mouseClick(reach(window, period))
        tryVerify(() => period.popup.opened, 5000)
        const year = labelShowing(period.popup.contentItem, window.body.keepForLabel(365))
        verify(year !== null)
        verify(labelShowing(period.popup.contentItem, "Always") !== null)
        mouseClick(year)
        tryCompare(settings, "historyDays", 365, 5000)
        compare(period.currentIndex, 4)
        settings.chooseHistoryDays(0)
        tryCompare(period, "displayText", "Always", 5000)

        const waiting = shownCalled(section, "callWaiting")
        compare(waiting.values, [SettingsViewModel.Allowed, SettingsViewModel.Busy])
        compare(waiting.displayText, window.body.callWaitingLabel(settings.callWaiting))
        settings.chooseCallWaiting(SettingsViewModel.Busy)
        tryCompare(waiting, "displayText", "Answer busy", 5000)
        settings.chooseCallWaiting(SettingsViewModel.Allowed)
        tryCompare(waiting, "displayText", "Ring the second call", 5000)
    }

    // Clearing the history asks first; only a readable history with calls in it can be cleared.
    function test_calls_clearHistory_data() {
        return [
            { tag: "unreadable", count: 3, readable: false, enabled: false },
            { tag: "empty", count: 0, readable: true, enabled: false },
            { tag: "calls", count: 3, readable: true, enabled: true },
        ]
    }
    function test_calls_clearHistory(data) {
        around.calls(data.count, data.readable)
        const window = shown("calls")
        const section = shownCalled(window.contentItem, "callsSection")
        const clear = shownCalled(section, "clearHistory")
        compare(clear.enabled, data.enabled)
        if (!data.enabled)
            return
        const dialog = section.clearDialog
        mouseClick(reach(window, clear))
        tryVerify(() => dialog.opened, 5000, "the question is asked")
        compare(dialog.title, "Clear the call history?")
        compare(dialog.affirmative.text, "Clear")
        shoot(window, "phonesettings-calls-clear")
        dialog.reject()
        tryVerify(() => !dialog.visible, 5000)
        compare(clearing.count, 0, "Cancel does nothing")
        mouseClick(clear)
        tryVerify(() => dialog.opened, 5000)
        mouseClick(dialog.affirmative)
        tryCompare(clearing, "count", 1, 5000)
    }

    // Outside words (a line's name, the registrar's sentence, a ring file's name) are shown as typed
    // and nothing is fetched from the loopback server a rich-text label would ask.
    function test_outsideWordsArePlain_data() {
        return [{ tag: "picture", words: test.picture }, { tag: "bold", words: test.bold }]
    }
    function test_outsideWordsArePlain(data) {
        const before = peer.requests
        around.lines([data.words], [], [])
        const window = shown("accounts")
        window.body.registrationSummary = data.words
        const section = shownCalled(window.contentItem, "accountsSection")
        let label = null
        tryVerify(() => (label = labelShowing(section, data.words)) !== null, 5000, "the name is shown")
        compare(label.textFormat, Text.PlainText)
        compare(anyCalled(section, "registrationSummary").textFormat, Text.PlainText)
        shoot(window, "phonesettings-outside-words-" + data.tag)

        window.body.section = "audio"
        const audio = shownCalled(window.contentItem, "audioSection")
        const dialog = audio.ringtoneDialog
        const warning = anyCalled(audio, "ringtoneProblem")
        verify(!warning.visible, "no refusal stands from before")
        dialog.selectedFile = around.soundFile("<b>x.mp3", false)
        dialog.accepted()
        tryVerify(() => warning.visible, 5000)
        verify(warning.text.startsWith("<b>x.mp3 "), warning.text)
        compare(warning.textFormat, Text.PlainText)
        settings.chooseRingtone(0)
        tryVerify(() => !warning.visible, 5000, "the stored ring chosen again clears the refusal")
        wait(300)
        compare(peer.requests, before, "nothing was fetched")
    }
}
