import QtQuick

// A main window that reads without fault and cannot be made: nothing sets what it requires.
Window {
    required property string neverGiven
    visible: true
}
