import QtQuick

// A splash that stands until the start takes it away.
Window {
    width: 120
    height: 80
    visible: true
}
