import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// Everything a transfer needs, in one column: where the call goes (typed, or one of the calls already
// up), whether it goes now or after asking, and the way out. It acts on the call it was begun for,
// by that call's id, never on whichever call is in front when a key is pressed.
ColumnLayout {
    id: body

    required property var page
    // The call being transferred, taken when the surface opens.
    property string callId: ""
    property bool arranged: false
    property bool keysShown: false
    readonly property alias field: field
    readonly property alias fieldButton: fieldButton
    readonly property alias keypad: keypad
    readonly property alias transferNowButton: transferNowButton
    readonly property alias askFirstButton: askFirstButton
    readonly property alias targets: targets
    readonly property alias hangUpButton: hangUpButton
    readonly property alias cancelButton: cancelButton
    readonly property bool somethingTyped: field.text.trim() !== ""

    signal finished()

    // Reset before the column is seen: what is reset once visible is drawn in its old state first.
    function begin(id) {
        callId = id
        field.text = ""
        arranged = false
        keysShown = false
    }

    function takeTheKeyboard() {
        field.forceActiveFocus()
    }

    function transferNow() {
        if (!somethingTyped)
            return
        arranged = true
        calls.transferNowOf(callId, field.text)
        finished()
    }

    function askFirst() {
        if (!somethingTyped)
            return
        arranged = true
        calls.askFirstAbout(callId, field.text)
        finished()
    }

    function handTo(otherCallId) {
        arranged = true
        calls.transferToCallOf(callId, otherCallId)
        finished()
    }

    function hangUp() {
        // Nothing is left to give back.
        arranged = true
        calls.hangUpCall(callId)
        finished()
    }

    spacing: 12
    focus: true
    Keys.onEscapePressed: event => {
        event.accepted = true
        finished()
    }

    component DialogButton: Button {
        id: button
        required property string glyph
        Layout.fillWidth: true
        Layout.preferredHeight: body.page.cardButtonHeight
        topInset: 0
        bottomInset: 0
        topPadding: body.page.cardButtonPad
        bottomPadding: body.page.cardButtonPad
        display: AbstractButton.IconOnly
        icon.source: body.page.glyph(glyph)
        icon.width: body.page.cardGlyphSize
        icon.height: body.page.cardGlyphSize
        focusPolicy: Qt.NoFocus
        hoverEnabled: true
        Accessible.name: text
        // Drawn here: the style's raised background is a layer the software renderer drops.
        background: Rectangle {
            radius: 4
            color: !button.enabled ? Qt.alpha(button.Material.foreground, button.flat ? 0 : 0.04)
                   : button.highlighted ? (button.down ? Qt.darker(button.Material.accent, 1.2) : button.Material.accent)
                   : Qt.alpha(button.Material.foreground, button.down ? 0.16 : button.hovered ? 0.12 : button.flat ? 0 : 0.08)
        }
        Hint {
            owner: button
            visible: button.hovered
            text: button.text
        }
    }

    DialField {
        id: field
        objectName: "transferField"
        Layout.fillWidth: true
        implicitHeight: body.page.fieldHeight
        cleaner: calls
        placeholderText: qsTr("Number or address")
        rightPadding: fieldButton.width + 4
        Keys.onReturnPressed: body.transferNow()
        Keys.onEnterPressed: body.transferNow()

        ToolButton {
            id: fieldButton
            objectName: "transferFieldButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            focusPolicy: Qt.NoFocus
            text: field.text !== "" ? body.page.clearGlyph
                  : body.keysShown ? body.page.collapseGlyph : body.page.expandGlyph
            onClicked: {
                if (field.text !== "")
                    field.clear()
                else
                    body.keysShown = !body.keysShown
            }
        }
    }

    GridLayout {
        id: keypad
        objectName: "transferKeypad"
        Layout.fillWidth: true
        visible: body.keysShown
        columns: 3
        rowSpacing: 6
        columnSpacing: 6
        Repeater {
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"]
            Button {
                required property string modelData
                objectName: "transferKey" + modelData
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                topInset: 0
                bottomInset: 0
                flat: true
                focusPolicy: Qt.NoFocus
                text: modelData
                font.pixelSize: 18
                onClicked: {
                    field.insert(field.length, modelData)
                    field.cursorPosition = field.length
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        DialogButton {
            id: transferNowButton
            objectName: "transferNowButton"
            glyph: "transfer"
            text: qsTr("Transfer now")
            highlighted: true
            enabled: body.somethingTyped
            onClicked: body.transferNow()
        }
        DialogButton {
            id: askFirstButton
            objectName: "askFirstButton"
            glyph: "call"
            text: qsTr("Ask first")
            enabled: body.somethingTyped
            onClicked: body.askFirst()
        }
    }

    Label {
        objectName: "handToWords"
        Layout.fillWidth: true
        visible: targets.count > 0
        text: qsTr("Or hand it to a call you already have")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        opacity: 0.7
    }

    ListView {
        id: targets
        objectName: "transferTargets"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(count, 3) * 44
        visible: count > 0
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        // The core's own rule for the call being transferred, read again at every change of the calls.
        model: {
            void calls.callList
            return calls.transferTargetsOf(body.callId)
        }
        delegate: ItemDelegate {
            id: row
            required property var modelData
            objectName: "transferTarget-" + modelData.callId
            width: ListView.view.width
            height: 44
            focusPolicy: Qt.NoFocus
            contentItem: Label {
                text: row.modelData.number !== ""
                      ? Words.filled(qsTr("%1 (%2)"), [row.modelData.who, row.modelData.number])
                      : row.modelData.who
                textFormat: Text.PlainText
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: body.handTo(modelData.callId)
        }
    }

    // The way out stands in the column, not in a footer: one host is a window and has none.
    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        DialogButton {
            id: hangUpButton
            objectName: "transferHangUpButton"
            Layout.fillWidth: false
            Layout.preferredWidth: implicitWidth + 24
            glyph: "call-end"
            text: qsTr("Hang up")
            flat: true
            icon.color: Material.color(Material.Red)
            onClicked: body.hangUp()
        }
        Item { Layout.fillWidth: true }
        DialogButton {
            id: cancelButton
            objectName: "transferCancelButton"
            Layout.fillWidth: false
            Layout.preferredWidth: implicitWidth + 24
            glyph: "dismiss"
            text: qsTr("Cancel")
            flat: true
            onClicked: body.finished()
        }
    }
}
