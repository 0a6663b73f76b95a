import QtQuick
import QtTest
import Tovalin

// The question about a database the start could not read names why: a damaged file is not told as
// another version's.
TestCase {
    id: test
    name: "StartNotices"
    when: windowShown

    Component {
        id: phoneWithNotices
        StandInPhone {
            id: phone
            property alias notices: notices
            StartNotices {
                id: notices
                phone: phone
            }
        }
    }

    function cleanup() {
        databases.mended()
    }

    function test_the_question_says_why_the_database_cannot_be_read_data() {
        return [
            { tag: "random bytes", status: 4, damaged: true },
            { tag: "cut to 8 KiB", status: 4, damaged: true },
            { tag: "newer schema", status: 5, damaged: false },
        ]
    }
    function test_the_question_says_why_the_database_cannot_be_read(data) {
        const phone = createTemporaryObject(phoneWithNotices, test)
        phone.showTheWindow()
        compare(databases.open(data.tag), data.status, "how the file opened")
        const dialog = findChild(phone.notices, "databaseDialog")
        tryVerify(() => dialog.opened, 5000)
        const words = findChild(dialog.contentItem, "databaseWords").text
        compare(words.indexOf("a different version") >= 0, !data.damaged, words)
        compare(words.indexOf("the file is damaged, or it is not a database") >= 0, data.damaged, words)
        frames.waitForNext(phone.contentItem)
        grabImage(phone.contentItem).save(screenshots + "/database-question-" + data.tag.replace(/ /g, "-") + ".png")
    }
}
