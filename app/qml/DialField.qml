import QtQuick
import QtQuick.Controls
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
