import QtQuick
import QtQuick.Controls
import Tovalin.Style
import QtQuick.Layouts

// A section with one control far down the page, for the spotlight to find.
ColumnLayout {
    required property var page
    spacing: 12

    Item { Layout.preferredHeight: 1600 }
    Switch {
        objectName: "farDown"
        text: "Far down"
    }
}
