import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// The notice of somebody calling, with the call card's Answer and Reject keys. It names the call
// whose id it carries, so that an answer reaches the call that is shown.
NoticeBanner {
    id: banner

    property string callId: ""
    property string who: ""
    property string number: ""
    property string line: ""
    property string glyphs: "qrc:/glyphs/filled"
    property int glyphSize: 24
    readonly property alias answerKey: answerKey
    readonly property alias rejectKey: rejectKey

    signal answered()
    signal rejected()
    signal shown()

    heading: line !== "" ? qsTr("Incoming call · %1").arg(line) : qsTr("Incoming call")
    // Filled in one pass: a name holding "%2" must not take the number's place.
    name: number !== "" && number !== who
          ? Words.filled(qsTr("%1 (%2)"), [who, number])
          : who
    onPressed: shown()

    component NoticeKey: Button {
        id: key
        required property string glyph
        required property color face
        topInset: 0
        bottomInset: 0
        leftInset: 0
        rightInset: 0
        padding: 10
        display: AbstractButton.IconOnly
        icon.source: banner.glyphs + "/" + glyph + ".svg"
        icon.width: banner.glyphSize
        icon.height: banner.glyphSize
        icon.color: "white"
        highlighted: true
        focusPolicy: Qt.NoFocus
        hoverEnabled: true
        Accessible.name: text
        // Drawn here: the style's raised background is a layer the software renderer drops.
        background: Rectangle {
            radius: 4
            color: key.down ? Qt.darker(key.face, 1.2) : key.face
        }
        Hint {
            owner: key
            visible: key.hovered
            text: key.text
        }
    }

    // Answer first, as on the call card, the strip and the tray's menu: one order wherever a call is taken.
    RowLayout {
        Layout.alignment: Qt.AlignRight
        spacing: 8
        NoticeKey {
            id: answerKey
            objectName: "answerKey"
            text: qsTr("Answer")
            glyph: "call"
            face: Mark.good
            onClicked: banner.answered()
        }
        NoticeKey {
            id: rejectKey
            objectName: "rejectKey"
            text: qsTr("Reject")
            glyph: "call-end"
            face: Mark.bad
            onClicked: banner.rejected()
        }
    }
}
