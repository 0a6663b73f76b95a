import QtQuick
import QtQuick.Controls
import Tovalin.Style
import QtQuick.Layouts
import QtTest
import Tovalin

// The question whether to record a conversation heard in another application.
TestCase {
    id: test
    name: "CaptureNotice"
    when: windowShown

    readonly property string hostile: "<img src=http://127.0.0.1:" + peers.webPort + "/x.png>"

    Component {
        id: notice
        CaptureNotice {
            property int recordedTimes: 0
            property int declinedTimes: 0
            property int alwaysTimes: 0
            visible: true
            onRecorded: ++recordedTimes
            onDeclined: ++declinedTimes
            onAlways: ++alwaysTimes
        }
    }

    function test_each_answer_and_a_press_outside_the_buttons() {
        const asking = createTemporaryObject(notice, test, { what: hostile, process: "zoom" })
        frames.waitForNext(asking.contentItem)
        compare(findChild(asking.contentItem, "noticeHeading").text, "A conversation was heard")
        compare(findChild(asking.contentItem, "noticeName").text, hostile)
        mouseClick(asking.contentItem, 20, 10)
        compare(asking.declinedTimes, 1, "a press outside the buttons is Not now")
        compare(asking.recordedTimes, 0)
        mouseClick(findChild(asking.contentItem, "recordButton"))
        compare(asking.recordedTimes, 1)
        mouseClick(findChild(asking.contentItem, "alwaysButton"))
        compare(asking.alwaysTimes, 1)
        mouseClick(findChild(asking.contentItem, "notNowButton"))
        compare(asking.declinedTimes, 2)
        frames.waitForNext(asking.contentItem)
        grabImage(asking.contentItem).save(screenshots + "/banner-capture.png")
        compare(peers.webRequests(), 0, "nothing was fetched for the name")
    }

    // Without a name there is no name line and no Always; a further action makes it taller, never wider.
    function test_without_a_name_and_with_a_third_action() {
        const asking = createTemporaryObject(notice, test)
        verify(!findChild(asking.contentItem, "noticeName").visible)
        verify(!findChild(asking.contentItem, "alwaysButton").visible)
        const lower = asking.height
        asking.what = "Zoom"
        tryVerify(() => asking.height > lower, 5000)
        compare(asking.width, 340)
        compare(asking.height, Math.ceil(findChild(asking.contentItem, "noticeFrame").implicitHeight) + 2)
    }
}
