import QtQuick
import QtQuick.Controls
import Tovalin.Style

// A contributed window's body with a field to type into: what is typed must outlive the window
// going down with the phone and coming back.
Item {
    property string glyphs: ""
    property bool onScreen: false
    property bool kept: false
    property bool settling: false
    property bool focused: false
    readonly property int leastWidth: 300
    readonly property string drawing: "library"
    property alias field: field
    implicitWidth: 360

    TextField {
        id: field
        objectName: "notesField"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        placeholderText: "Notes"
    }
}
