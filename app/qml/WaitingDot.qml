import QtQuick

// Something waits behind the control this dot stands on (a missed call nobody has looked at).
// Anchored to the corner, it takes no room in the control's layout.
Rectangle {
    property bool shown: false

    visible: shown
    implicitWidth: 7
    implicitHeight: 7
    width: 7
    height: 7
    radius: width / 2
    color: Mark.bad
    anchors.top: parent ? parent.top : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.topMargin: 2
    anchors.rightMargin: 2
}
