import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// The phone in the main window's column: the dial row, the dialling keys, the card of the call in
// front, and at the foot what the lines are doing.
ColumnLayout {
    id: phone

    required property var page

    readonly property int pageAir: page.pageAir
    readonly property int pageEdge: page.pageEdge
    readonly property int rowGap: page.pageRowGap
    readonly property int fieldHeight: page.fieldHeight
    readonly property bool severalChips: accounts.count > 1
    readonly property bool holdsTheWaysIn: true
    readonly property int rowAir: 8
    // What the foot takes beyond its rule and one row of lines: the sentences above the rule (no sound
    // device, nothing set up) and further rows of lines take their room from the keys otherwise.
    readonly property int extraHeight: Math.max(0, footer.implicitHeight - (footer.spacing + 1 + 28))

    property alias dialField: dialField
    property alias fieldButton: fieldButton
    property alias dialKeys: dialKeys
    property alias card: card
    property alias lists: lists
    property alias lineStrip: lineStrip
    property alias chipArea: chipArea

    anchors.fill: parent
    spacing: 16
    enabled: startup.ready

    // Unhandled Escape from any field of the page; not a window shortcut, so an open dialog keeps it.
    Keys.onEscapePressed: page.dropFocus()

    // Typing goes into the field: the window shown or brought forward hands it the keyboard, and so
    // does the line coming up, unless a field elsewhere in the window is being typed in.
    function takeTheKeys() {
        if (!Window.active || !dialField.enabled || dialField.activeFocus)
            return
        const holder = Window.activeFocusItem
        if (holder && holder.cursorPosition !== undefined && holder.readOnly !== true) // qmllint disable type
            return
        dialField.forceActiveFocus()
    }
    Window.onActiveChanged: takeTheKeys()

    // One definition of the call key, placed beside the field or under the keys, never both.
    component CallKey: RoundButton {
        id: key
        property int keySize: 48
        readonly property int glyphSize: Math.round(keySize * phone.page.keyGlyphShare)
        implicitWidth: keySize
        implicitHeight: keySize
        padding: 0
        topInset: 0
        bottomInset: 0
        leftInset: 0
        rightInset: 0
        focusPolicy: Qt.NoFocus
        hoverEnabled: true
        text: qsTr("Call")
        Accessible.name: text
        enabled: (calls.canDial || calls.lastDialled !== "") && accounts.connected
        onClicked: {
            if (calls.canDial)
                calls.dial()
            else
                calls.offerLastDialled()
        }
        background: Rectangle {
            radius: width / 2
            color: !key.enabled ? Qt.alpha(key.Material.foreground, 0.10)
                   : key.pressed ? Qt.darker(Mark.good, 1.35)
                   : key.hovered ? Qt.lighter(Mark.good, 1.25) : Mark.good
        }
        contentItem: Item {
            Glyph {
                anchors.centerIn: parent
                width: key.glyphSize
                height: key.glyphSize
                source: phone.page.glyph("call")
                color: key.enabled ? "white" : Qt.alpha(key.Material.foreground, 0.35)
            }
        }
        Hint {
            owner: key
            visible: key.hovered
            text: key.text
        }
    }

    ScrollView {
        id: scroller
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        leftPadding: phone.pageEdge
        rightPadding: phone.pageEdge
        contentWidth: availableWidth
        // Material's horizontal bar stands, unseen, over the foot of the view and takes its presses.
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        ScrollBar.vertical: ThinScrollBar {
            parent: scroller
            x: scroller.mirrored ? 0 : scroller.width - width
            y: scroller.topPadding
            height: scroller.availableHeight
        }

        ColumnLayout {
            id: column
            width: scroller.availableWidth
            height: Math.max(implicitHeight, scroller.availableHeight)
            spacing: phone.rowGap

            // Fires only on empty space: anything interactive takes the press first.
            TapHandler {
                onTapped: phone.page.dropFocus()
            }

            Item {
                Layout.preferredHeight: phone.pageAir
            }

            RowLayout {
                id: dialRow
                Layout.fillWidth: true
                Layout.leftMargin: phone.pageAir
                Layout.rightMargin: phone.pageAir
                spacing: 12
                enabled: accounts.connected

                DialField {
                    id: dialField
                    objectName: "dialField"
                    Layout.fillWidth: true
                    implicitHeight: phone.fieldHeight
                    cleaner: calls
                    rightPadding: fieldButton.width + 4
                    placeholderText: qsTr("Number")
                    onDialEdited: dialled => calls.dialText = dialled
                    onAccepted: calls.dial()
                    onEnabledChanged: phone.takeTheKeys()

                    // The field writes its own text when it cleans a paste, which would end a plain binding.
                    Binding on text {
                        value: calls.dialText
                        restoreMode: Binding.RestoreNone
                    }

                    ToolButton {
                        id: fieldButton
                        objectName: "fieldButton"
                        readonly property bool clears: calls.dialText !== ""
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        flat: true
                        focusPolicy: Qt.NoFocus
                        hoverEnabled: true
                        display: AbstractButton.IconOnly
                        icon.width: 16
                        icon.height: 16
                        icon.source: clears ? phone.page.glyph("dismiss") : phone.page.viewGlyph(phone.page.nextView)
                        text: clears ? qsTr("Clear the number")
                              : phone.page.nextView === phone.page.viewCalls ? qsTr("Show the last calls")
                              : page.nextView === page.viewNothing && page.mainView === page.viewCalls ? qsTr("Hide the last calls")
                              : page.nextView === page.viewNothing ? qsTr("Hide the dialling keys")
                              : qsTr("Show the dialling keys")
                        Accessible.name: text
                        onClicked: {
                            if (clears)
                                calls.dialText = ""
                            else
                                page.showNextView()
                        }
                        Hint {
                            owner: fieldButton
                            visible: fieldButton.hovered
                            text: fieldButton.text
                        }
                    }
                }

                CallKey {
                    objectName: "callKeyBeside"
                    visible: !phone.page.dialpadShown
                    keySize: dialField.implicitHeight
                }
            }

            ColumnLayout {
                id: dialKeys
                objectName: "dialKeys"
                Layout.alignment: Qt.AlignHCenter
                spacing: 8
                visible: phone.page.dialpadShown

                GridLayout {
                    columns: 3
                    columnSpacing: 28
                    rowSpacing: 8
                    enabled: accounts.connected

                    Repeater {
                        model: phone.page.dialKeys
                        delegate: RoundButton {
                            id: digitKey
                            required property var modelData
                            readonly property string whenHeld: modelData.whenHeld || ""
                            objectName: "key" + modelData.digit
                            implicitWidth: phone.page.dialKeySize
                            implicitHeight: phone.page.dialKeySize
                            flat: true
                            padding: 0
                            topInset: 0
                            bottomInset: 0
                            leftInset: 0
                            rightInset: 0
                            focusPolicy: Qt.NoFocus
                            hoverEnabled: true
                            Accessible.name: modelData.digit
                            onClicked: calls.dialText = calls.dialText + modelData.digit
                            // A release after a hold is no click, so holding 0 types "+" alone.
                            onPressAndHold: {
                                if (whenHeld !== "")
                                    calls.dialText = calls.dialText + whenHeld
                            }
                            background: Rectangle {
                                radius: width / 2
                                color: Qt.alpha(digitKey.Material.foreground,
                                                digitKey.pressed ? 0.24 : digitKey.hovered ? 0.14 : 0.07)
                            }
                            contentItem: Item {
                              Column {
                                anchors.centerIn: parent
                                Label {
                                    width: digitKey.width
                                    horizontalAlignment: Text.AlignHCenter
                                    textFormat: Text.PlainText
                                    text: digitKey.modelData.digit
                                    font.pixelSize: phone.page.dialDigitSize
                                    font.weight: Font.DemiBold
                                }
                                // A fixed height, so that no key's letters move its digit.
                                Label {
                                    visible: phone.page.keyLetters
                                    width: digitKey.width
                                    height: 13
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    textFormat: Text.PlainText
                                    readonly property bool letters: digitKey.modelData.letters !== ""
                                    text: letters ? digitKey.modelData.letters : digitKey.whenHeld
                                    font.pixelSize: letters ? 9 : 16
                                    font.letterSpacing: 1.5
                                    opacity: 0.6
                                }
                              }
                            }
                        }
                    }
                }

                CallKey {
                    objectName: "callKeyUnder"
                    Layout.alignment: Qt.AlignHCenter
                    keySize: phone.page.dialKeySize
                }
            }

            CallCard {
                id: card
                page: phone.page
                Layout.fillWidth: true
                Layout.leftMargin: phone.pageAir
                Layout.rightMargin: phone.pageAir
            }

            CallLists {
                id: lists
                page: phone.page
                phone: phone
                scrollArea: scroller
                Layout.fillWidth: true
            }

            Item {
                Layout.fillHeight: true
            }
        }
    }

    ColumnLayout {
        id: footer
        Layout.fillWidth: true
        Layout.leftMargin: phone.pageEdge + phone.pageAir
        Layout.rightMargin: phone.pageEdge + phone.pageAir
        spacing: 6

        Label {
            objectName: "refusal"
            Layout.fillWidth: true
            visible: text !== ""
            textFormat: Text.PlainText
            text: phone.page.dialRefusal
            font.pixelSize: 12
            wrapMode: Text.Wrap
            color: Ink.bad(Material.theme)
        }
        Label {
            objectName: "soundless"
            Layout.fillWidth: true
            visible: settings.soundless === true
            textFormat: Text.PlainText
            text: qsTr("No sound device could be opened: calls are silent here.")
            font.pixelSize: 12
            wrapMode: Text.Wrap
            color: Ink.warn(Material.theme)
        }
        Label {
            objectName: "accountSentence"
            Layout.fillWidth: true
            visible: text !== ""
            textFormat: Text.PlainText
            text: phone.page.spotlightSentence()
            font.pixelSize: 12
            wrapMode: Text.Wrap
            color: Ink.bad(Material.theme)
        }
        Label {
            objectName: "retryHint"
            Layout.fillWidth: true
            visible: accounts.spotlightRetrying
            textFormat: Text.PlainText
            text: accounts.spotlightProblem === AccountsViewModel.NoNetwork
                  ? qsTr("It connects as soon as there is a network.")
                  : qsTr("Trying again shortly.")
            font.pixelSize: 12
            wrapMode: Text.Wrap
            opacity: 0.7
        }
        Label {
            objectName: "firstRun"
            Layout.fillWidth: true
            visible: settings.firstRun === true && !accounts.connected
            textFormat: Text.PlainText
            text: qsTr("This phone is not set up yet. Open Settings to add your account.")
            font.pixelSize: 12
            wrapMode: Text.Wrap
            opacity: 0.7
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Material.foreground
            opacity: 0.15
        }

        RowLayout {
            id: lineStrip
            readonly property int needed: Math.max(28, chipArea.wanted)
            Layout.fillWidth: true
            Layout.preferredHeight: needed
            Layout.minimumHeight: needed
            Layout.maximumHeight: needed
            spacing: 10

            // Gives back at the head what the buttons take at the end, so the chips centre in the window.
            Item {
                implicitHeight: 1
                Layout.preferredWidth: phone.page.chipsCentred
                                       ? quiet.width + (waysIn.visible ? waysIn.width + lineStrip.spacing : 0) : 0
            }

            Item {
                visible: !phone.severalChips
                Layout.fillWidth: true
            }
            Rectangle {
                id: statusDot
                objectName: "statusDot"
                visible: !phone.severalChips
                implicitWidth: 10
                implicitHeight: 10
                radius: 5
                color: phone.page.statusColor(accounts.spotlightState)
                Breathing {
                    target: statusDot
                    wanted: accounts.busy
                    faintest: 0.3
                    period: 1200
                }
            }
            Label {
                objectName: "statusText"
                visible: !phone.severalChips
                textFormat: Text.PlainText
                text: phone.page.statusText(accounts.spotlightState)
                font.pixelSize: 13
                opacity: 0.8
            }
            Item {
                visible: !phone.severalChips
                Layout.fillWidth: true
            }

            Item {
                id: chipArea
                objectName: "chipArea"
                visible: phone.severalChips
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true

                readonly property int furniture: 8 + 6 + 12 + 12
                readonly property int rowHeight: 24
                readonly property int rowSpacing: 4
                readonly property int chipSpacing: 6
                property var places: []
                property int rows: 0
                readonly property int wanted: rows === 0 ? 0 : rows * rowHeight + (rows - 1) * rowSpacing

                // Reads no drawn width back, so measuring never chases its own result.
                function measure() {
                    if (width <= 0) {
                        places = []
                        rows = 0
                        return
                    }
                    const widths = []
                    for (let i = 0; i < chips.count; ++i) {
                        const chip = chips.itemAt(i)
                        widths.push(chip && chip.visible ? chip.naturalNameWidth + furniture : 0)
                    }
                    if (page.oneChipRow && widths.length > 0) {
                        const drawn = widths.filter(w => w > 0).length
                        const room = width - chipSpacing * Math.max(0, drawn - 1)
                        const each = drawn === 0 ? 0 : Math.max(0, Math.floor(room / drawn))
                        const laid = []
                        let x = 0
                        for (const w of widths) {
                            if (w === 0) {
                                laid.push({ x: 0, y: 0, width: 0 })
                            } else {
                                laid.push({ x: x, y: 0, width: each })
                                x += each + chipSpacing
                            }
                        }
                        places = laid
                        rows = 1
                        return
                    }
                    const answer = accounts.chipPlaces(widths, width, chipSpacing, rowHeight, rowSpacing)
                    places = answer.places
                    rows = answer.rows
                }
                // Several triggers in one turn of the event loop make one measurement.
                function measureSoon() {
                    measureLater.restart()
                }
                Timer {
                    id: measureLater
                    interval: 0
                    onTriggered: chipArea.measure()
                }
                Component.onCompleted: measure()
                onWidthChanged: measureSoon()
                Connections {
                    target: accounts
                    function onAccountsChanged() {
                        chipArea.measureSoon()
                    }
                }

                Repeater {
                    id: chips
                    // The count, never the list: the list is a fresh value at every registration step.
                    model: phone.severalChips ? accounts.count : 0
                    delegate: ToolButton {
                        id: chip
                        required property int index
                        readonly property var modelData: { void accounts.count; return accounts.accountAt(index) }
                        readonly property var place: index < chipArea.places.length ? chipArea.places[index] : null
                        readonly property bool current: phone.page.lineInTheCard !== ""
                                                        ? page.lineInTheCard === modelData.id : modelData.dialsFrom === true
                        readonly property real naturalNameWidth: {
                            const box = nameMetrics.tightBoundingRect
                            return Math.ceil(Math.max(box.width, nameMetrics.advanceWidth)) + 1
                        }
                        objectName: "chip" + index
                        visible: modelData.enabled === true
                        x: place ? place.x : 0
                        y: (place ? place.y : 0) + Math.max(0, (chipArea.height - chipArea.wanted) / 2)
                        height: chipArea.rowHeight
                        topInset: 0
                        bottomInset: 0
                        topPadding: 0
                        bottomPadding: 0
                        leftPadding: 12
                        rightPadding: 12
                        implicitWidth: implicitContentWidth + 24
                        focusPolicy: Qt.NoFocus
                        hoverEnabled: true
                        Accessible.name: qsTr("Call from %1").arg(modelData.shortLabel)
                        onClicked: accounts.chooseDialAccount(modelData.id)
                        onNaturalNameWidthChanged: chipArea.measureSoon()
                        onVisibleChanged: chipArea.measureSoon()

                        TextMetrics {
                            id: nameMetrics
                            font.family: chipLabel.font.family
                            font.pixelSize: chipLabel.font.pixelSize
                            font.bold: true
                            text: chip.modelData.shortLabel
                        }
                        background: Rectangle {
                            radius: 12
                            color: chip.current ? Qt.alpha(chip.Material.accent, 0.22)
                                   : chip.hovered ? Qt.alpha(chip.Material.foreground, 0.10) : "transparent"
                            border.width: chip.modelData.dialsFrom === true ? 1 : 0
                            border.color: Qt.alpha(chip.Material.accent, 0.55)
                        }
                        contentItem: Row {
                            spacing: 6
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 8
                                height: 8
                                radius: 4
                                color: phone.page.lineColor(chip.modelData)
                            }
                            Label {
                                id: chipLabel
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: chip.modelData.shortLabel
                                font.pixelSize: 12
                                font.bold: chip.current
                                opacity: 0.9
                                elide: Text.ElideRight
                                width: Math.min(chip.naturalNameWidth,
                                                Math.max(0, (phone.page.oneChipRow && chip.place ? chip.place.width : chipArea.width)
                                                            - chipArea.furniture))
                            }
                        }
                        Hint {
                            owner: chip
                            visible: chip.hovered
                            text: chip.modelData.shortLabel
                        }
                    }
                }
            }

            ToolButton {
                id: quiet
                objectName: "doNotDisturb"
                implicitWidth: 24
                implicitHeight: 24
                padding: 0
                topInset: 0
                bottomInset: 0
                leftInset: 0
                rightInset: 0
                focusPolicy: Qt.NoFocus
                hoverEnabled: true
                Accessible.name: qsTr("Do not disturb")
                onClicked: calls.toggleDoNotDisturb()
                background: Rectangle {
                    radius: width / 2
                    color: calls.doNotDisturb ? Mark.bad : quiet.hovered ? Qt.alpha(Mark.bad, 0.12) : "transparent"
                    border.width: calls.doNotDisturb ? 0 : 1
                    border.color: Qt.alpha(Mark.bad, 0.5)
                }
                contentItem: Item {
                    Glyph {
                        anchors.centerIn: parent
                        width: 14
                        height: 14
                        source: settings.glyphSet + "/call-prohibited.svg"
                        color: calls.doNotDisturb ? "white" : Mark.bad
                    }
                }
                Hint {
                    owner: quiet
                    visible: quiet.hovered
                    text: calls.doNotDisturb
                          ? qsTr("Do not disturb is on — every incoming call is refused. Click to turn it off.")
                          : qsTr("Do not disturb: refuse every incoming call")
                }
            }

            ToolButton {
                id: waysIn
                objectName: "waysIn"
                visible: phone.page.waysInAsMenu
                implicitWidth: 24
                implicitHeight: 24
                padding: 0
                topInset: 0
                bottomInset: 0
                leftInset: 0
                rightInset: 0
                focusPolicy: Qt.NoFocus
                hoverEnabled: true
                Accessible.name: qsTr("More")
                onClicked: phone.page.showTheWaysIn(waysIn)
                background: Rectangle {
                    radius: width / 2
                    color: waysIn.pressed ? Qt.alpha(waysIn.Material.foreground, 0.16)
                           : waysIn.hovered ? Qt.alpha(waysIn.Material.foreground, 0.08) : "transparent"
                }
                contentItem: Item {
                    Glyph {
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        source: settings.glyphSet + "/more-vertical.svg"
                    }
                }
                WaitingDot {
                    shown: phone.page.waysInMarked
                }
            }
        }
    }
}
