import QtQuick

// A tab that dials through the body it stands in, and can say that a dial of its own was refused.
Item {
    property string glyphs: ""
    property bool chosen: false
    property var dial: null
    readonly property string title: "Dialling"
    property int dialled: 0
    signal dialRefused(int reason)

    function callBack() {
        dial(() => ++dialled)
    }
}
