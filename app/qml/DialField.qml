import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style

// The field a number or an address is typed or pasted into. Every edit by the person is cleaned at
// once by the cleaner's rule, keeping the caret where the person was typing. Owners listen to
// dialEdited and never declare their own onTextEdited, which would replace the cleaning.
TextField {
    id: field

    // Owners pass the object itself (calls), not its method: a method called through a property of
    // another object logs a warning at every keystroke.
    required property QtObject cleaner
    signal dialEdited(string dialled)

    inputMethodHints: Qt.ImhDialableCharactersOnly

    // How long the caret blinks after the last keystroke, caret move or focus; then it stands lit, as
    // GNOME's does (gtk-cursor-blink-timeout): each blink redraws the window.
    property int blinkFor: 10000
    readonly property bool blinking: blinkTime.running

    function blinkAgain() {
        if (activeFocus)
            blinkTime.restart()
        else
            blinkTime.stop()
    }
    onActiveFocusChanged: blinkAgain()
    onCursorPositionChanged: blinkAgain()
    onTextChanged: blinkAgain()

    Timer {
        id: blinkTime
        interval: field.blinkFor
    }

    // Material's own caret, lit while it waits, blinking only while the person is at it.
    cursorDelegate: Rectangle {
        id: caret
        property bool lit: true
        width: 2
        color: field.Material.accentColor
        visible: field.activeFocus && !field.readOnly && field.selectionStart === field.selectionEnd
        opacity: lit || !field.blinking ? 1 : 0

        Connections {
            target: field
            function onCursorPositionChanged() {
                caret.lit = true
                flash.restart()
            }
        }
        Timer {
            id: flash
            interval: Qt.styleHints.cursorFlashTime / 2 // qmllint disable type
            repeat: true
            running: caret.visible && field.blinking && interval > 0
            onTriggered: caret.lit = !caret.lit
            onRunningChanged: caret.lit = true
        }
    }

    onTextEdited: {
        const cleaned = cleaner.dialable(text)
        if (cleaned !== text) {
            // What survives cleaning in front of the caret is where the caret goes; setting the text
            // alone would put it at the end, wrong for a character typed into the middle.
            const kept = cleaner.dialable(text.substring(0, cursorPosition)).length
            text = cleaned
            cursorPosition = kept
        }
        dialEdited(text)
    }

    TextMenu {}
}
