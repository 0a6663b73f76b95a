import QtQuick

// A contribution that builds: it declares what a primary page may declare.
Rectangle {
    required property var page
    readonly property int leastHeight: 260
    readonly property int extraHeight: 12
    readonly property bool holdsTheWaysIn: false
    implicitWidth: 40
    implicitHeight: 30
    color: "teal"
}
