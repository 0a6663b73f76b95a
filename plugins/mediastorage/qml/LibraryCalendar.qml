import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// A range of days picked on a month calendar hanging under the period picker: the first day, then the
// last. Days are local midnights, the boundary the library filters by; a cell builds its own from its
// three numbers, since Qt hands a grid's date over as midnight UTC, the day before west of UTC.
Popup {
    id: calendar
    objectName: "calendar"

    // The recordings body (a stand-in in some tests), read by name: typed as it, the body and its
    // parts would name each other.
    required property var body

    property int shownYear: 0
    property int shownMonth: 0
    property real firstMs: 0
    property real lastMs: 0
    readonly property real lowMs: lastMs === 0 ? firstMs : Math.min(firstMs, lastMs)
    readonly property real highMs: lastMs === 0 ? firstMs : Math.max(firstMs, lastMs)

    y: parent ? parent.height + 4 : 0
    width: 276
    padding: 0
    modal: true
    dim: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    function step(months) {
        const date = new Date(shownYear, shownMonth + months, 1)
        shownYear = date.getFullYear()
        shownMonth = date.getMonth()
    }

    function pick(day) {
        if (firstMs === 0 || lastMs !== 0) {
            firstMs = day
            lastMs = 0
            return
        }
        lastMs = day
        recordings.showDates(firstMs, lastMs)
        body.coveredUntil = Date.now() + 400
        // Closed once the press has been delivered: pulled away under it, the press would land below.
        Qt.callLater(calendar.close)
    }

    onAboutToShow: {
        const known = recordings.period === RecordingsViewModel.Range && recordings.fromMs > 0
        firstMs = known ? recordings.fromMs : 0
        lastMs = known ? recordings.toMs : 0
        const month = known ? new Date(recordings.fromMs) : new Date()
        shownYear = month.getFullYear()
        shownMonth = month.getMonth()
    }
    // A press that closes the calendar is no press on what lay under it.
    onAboutToHide: body.coveredUntil = Date.now() + 400
    onClosed: body.coveredUntil = Date.now() + 400

    // A hairline instead of the style's elevation, as the pickers' lists have.
    background: Rectangle {
        readonly property color fg: calendar.Material.foreground
        radius: 4
        color: calendar.Material.dialogColor
        border.width: 1
        border.color: Qt.rgba(fg.r, fg.g, fg.b, 0.12)
    }

    contentItem: Item {
        implicitWidth: days.implicitWidth + 24
        implicitHeight: days.implicitHeight + 24

        // Takes every press the cells did not, so none reaches the table or the player beneath.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }

        ColumnLayout {
            id: days
            anchors.fill: parent
            anchors.margins: 12
            spacing: 4

            RowLayout {
                spacing: 0
                Layout.fillWidth: true
                RowButton {
                    objectName: "monthBefore"
                    glyph: "chevron-left"
                    glyphs: calendar.body.glyphs
                    box: calendar.body.controlTarget
                    target: calendar.body.controlTarget
                    circle: calendar.body.controlCircle
                    pictureSize: calendar.body.rowGlyph
                    text: qsTr("The month before")
                    onClicked: calendar.step(-1)
                }
                Label {
                    objectName: "monthName"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    font.weight: Font.Medium
                    textFormat: Text.PlainText
                    text: calendar.body.monthName(calendar.shownYear, calendar.shownMonth)
                }
                RowButton {
                    objectName: "monthAfter"
                    glyph: "chevron-right"
                    glyphs: calendar.body.glyphs
                    box: calendar.body.controlTarget
                    target: calendar.body.controlTarget
                    circle: calendar.body.controlCircle
                    pictureSize: calendar.body.rowGlyph
                    text: qsTr("The month after")
                    onClicked: calendar.step(1)
                }
            }

            DayOfWeekRow {
                locale: calendar.body.textLocale
                Layout.fillWidth: true
                font.pixelSize: 11
                spacing: 0
                padding: 0
                delegate: Label {
                    required property string shortName
                    width: 36
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 11
                    opacity: 0.6
                    textFormat: Text.PlainText
                    text: shortName
                }
            }

            MonthGrid {
                id: grid
                objectName: "monthGrid"
                locale: calendar.body.textLocale
                month: calendar.shownMonth
                year: calendar.shownYear
                Layout.fillWidth: true
                spacing: 0

                delegate: Item {
                    id: day
                    objectName: "day"
                    required property var model
                    readonly property real dayMs: new Date(model.year, model.month, model.day).getTime()
                    readonly property bool thisMonth: model.month === grid.month
                    readonly property bool inRange: calendar.firstMs > 0 && dayMs >= calendar.lowMs && dayMs <= calendar.highMs
                    readonly property bool anEnd: dayMs === calendar.lowMs || dayMs === calendar.highMs
                    readonly property color fg: Material.foreground
                    implicitWidth: 36
                    implicitHeight: 32

                    Rectangle {
                        objectName: "band"
                        visible: day.thisMonth && day.inRange && !day.anEnd
                        anchors.fill: parent
                        anchors.topMargin: 1
                        anchors.bottomMargin: 1
                        color: Qt.alpha(day.Material.accent, 0.20)
                    }
                    Rectangle {
                        objectName: "endDisc"
                        visible: day.thisMonth && day.anEnd
                        anchors.fill: parent
                        anchors.margins: 1
                        radius: height / 2
                        color: day.Material.accent
                    }
                    Rectangle {
                        objectName: "todayRing"
                        visible: day.thisMonth && day.model.today && !day.anEnd
                        anchors.fill: parent
                        anchors.margins: 1
                        radius: height / 2
                        color: "transparent"
                        border.width: 1
                        border.color: Qt.rgba(day.fg.r, day.fg.g, day.fg.b, 0.35)
                    }
                    Label {
                        anchors.centerIn: parent
                        font.pixelSize: 12
                        opacity: day.thisMonth ? 1.0 : 0.25
                        color: day.thisMonth && day.anEnd ? day.Material.background : day.fg
                        textFormat: Text.PlainText
                        text: day.model.day
                    }
                    HoverHandler {
                        enabled: day.thisMonth
                        cursorShape: Qt.PointingHandCursor
                    }
                    TapHandler {
                        enabled: day.thisMonth
                        onTapped: calendar.pick(day.dayMs)
                    }
                }
            }

            Label {
                objectName: "guidance"
                Layout.fillWidth: true
                Layout.topMargin: 4
                font.pixelSize: 11
                opacity: 0.6
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: calendar.firstMs > 0 && calendar.lastMs === 0
                      ? qsTr("Now the last day. The same one again is a single day.")
                      : qsTr("Press the first day, then the last.")
            }
        }
    }
}
