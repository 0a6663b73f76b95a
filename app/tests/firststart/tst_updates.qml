import QtQuick
import QtQuick.Controls
import Tovalin.Style
import QtQuick.Window
import QtTest
import Tovalin

// A newer version is announced by a question of its own: what accepting does depends on whether
// this build can replace itself, and any other way out means "not now, and not again for a day".
TestCase {
    id: test
    name: "NewVersion"
    when: windowShown

    Component {
        id: phoneWindow
        Main {
            property int left: 0
            function leave() {
                quitting = true
                ++left
            }
        }
    }

    function phone() {
        const window = createTemporaryObject(phoneWindow, null)
        verify(window !== null)
        tryVerify(() => window.visible, 5000)
        window.requestActivate()
        tryVerify(() => window.active, 5000)
        return window
    }

    function announced(window) {
        const dialog = findChild(window, "newVersionDialog")
        verify(dialog !== null)
        tryVerify(() => dialog.opened, 5000, "the announcement is up")
        verify(updates.announcing)
        return dialog
    }

    function init() {
        offers.renew()
    }

    function test_a_package_build_opens_the_download_and_is_not_asked_again_that_day() {
        const window = phone()
        offers.offer("7.1.0", false, "https://downloads.example.org/tovalin-7.1.0.deb")
        const dialog = announced(window)
        compare(dialog.title, "A new version is available")
        compare(dialog.affirmative.text, "Get the package")
        compare(findChild(dialog.contentItem, "newVersionWords").text,
                "Version 7.1.0 is available. This build is installed from a package, so the new one is installed the way this one was.")
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/new-version-package.png")

        const before = offers.opened.length
        mouseClick(dialog.affirmative)
        tryVerify(() => !dialog.visible, 5000)
        compare(offers.opened.length, before + 1)
        compare(offers.opened[before], "https://downloads.example.org/tovalin-7.1.0.deb")
        verify(!updates.announcing)

        // A newer offer the same day is not announced: the announcement's timer of no delay would
        // have fired on the next pass of the loop.
        offers.offer("7.1.1", false, "https://downloads.example.org/tovalin-7.1.1.deb")
        wait(0)
        verify(!dialog.visible)
        verify(!updates.announcing)
    }

    function test_any_other_way_out_is_not_now_data() {
        return [{ tag: "escape" }, { tag: "cancel" }]
    }

    function test_any_other_way_out_is_not_now(data) {
        const window = phone()
        offers.offer("7.2.0", true, "")
        const dialog = announced(window)
        compare(dialog.affirmative.text, "Update now")
        compare(findChild(dialog.contentItem, "newVersionWords").text,
                "Version 7.2.0 is ready to install. The phone will restart into it.")
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/new-version-self-replacing.png")
        const before = offers.opened.length
        if (data.tag === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(dialog.standardButton(Dialog.Cancel))
        tryVerify(() => !dialog.visible, 5000)
        verify(!updates.announcing)
        compare(offers.opened.length, before)
        compare(window.left, 0)
    }

    // Accepting starts the install and puts About, where its progress shows, in front: the settings tab
    // of the workspace that stands beside the phone in this arrangement.
    function test_update_now_shows_about() {
        const window = phone()
        offers.offer("7.3.0", true, "")
        const dialog = announced(window)
        mouseClick(dialog.affirmative)
        tryVerify(() => !dialog.visible, 5000)
        verify(!updates.announcing)
        const apart = window.workspaceWindow()
        verify(apart !== null)
        tryVerify(() => apart.visible, 5000, "the workspace is up")
        tryCompare(apart.zones, "showing", "settings", 5000, "the settings are up")
        compare(apart.zones.settingsBody.section, "about")
        apart.close()
    }

    // The new version is in place: the phone leaves by its one way out.
    function test_a_finished_install_leaves() {
        const window = phone()
        compare(window.left, 0)
        updates.restartWanted("/opt/tovalin/tovalin.AppImage")
        compare(window.left, 1)
        verify(window.quitting)
    }
}
