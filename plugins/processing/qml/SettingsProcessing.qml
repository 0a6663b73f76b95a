import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// The language models, the prompts and the rules, listed and put in order, with the switch that lets
// the rules run and the two monthly limits on what they spend. Every field of a model, a prompt or a
// rule is edited on the settings window's cards, which open under their rows.
ColumnLayout {
    id: section
    objectName: "processingSection"

    required property var page

    spacing: 12

    component Heading: Label {
        Layout.fillWidth: true
        font.pixelSize: 15
        font.bold: true
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }
    component Small: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        opacity: 0.6
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }
    // One line of a row: a name or a model's words, shown as typed.
    component Line: Label {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }
    component Aside: Label {
        font.pixelSize: 12
        opacity: 0.6
        textFormat: Text.PlainText
    }
    component EntryRow: ItemDelegate {
        required property bool open
        Layout.fillWidth: true
        padding: 6
        highlighted: open
    }
    component AddButton: Button {
        Layout.fillWidth: true
        text: qsTr("Add")
    }
    component OrderButton: Button {
        flat: true
        focusPolicy: Qt.NoFocus
        Layout.minimumWidth: 24
        Layout.preferredWidth: 24
        Layout.preferredHeight: 24
        Layout.alignment: Qt.AlignVCenter
        padding: 0
        leftPadding: 0
        rightPadding: 0
        topPadding: 0
        bottomPadding: 0
        topInset: 0
        bottomInset: 0
    }
    Heading { text: qsTr("Processing") }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0
        ListCheckBox {
            objectName: "processAutomatically"
            Layout.fillWidth: true
            text: qsTr("Process conversations automatically")
            checked: settings.processAutomatically
            onToggled: settings.setProcessAutomatically(checked)
        }
    }
    Small { text: qsTr("Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.") }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Heading { text: qsTr("Language models") }
        Button {
            objectName: "theWayIn"
            visible: !models.editing
            text: qsTr("Add")
            onClicked: models.add()
        }
    }
    Small { text: qsTr("What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.") }
    Small {
        objectName: "noModelSetUp"
        visible: models.count === 0 && !models.editing
        text: qsTr("Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.")
    }
    ColumnLayout {
        id: modelsColumn
        objectName: "modelsColumn"
        Layout.fillWidth: true
        spacing: 0
        Repeater {
            model: models.rows
            delegate: ColumnLayout {
                id: modelEntry
                objectName: "modelEntry"
                required property var modelData
                readonly property bool open: models.editingId === modelData.id
                Layout.fillWidth: true
                spacing: 0
                EntryRow {
                    objectName: "modelRow"
                    open: modelEntry.open
                    onClicked: modelEntry.open ? models.cancel() : models.edit(modelEntry.modelData.id)
                    contentItem: RowLayout {
                        spacing: 8
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Line {
                                objectName: "modelName"
                                text: modelEntry.modelData.name
                            }
                            Line {
                                objectName: "modelWhere"
                                font.pixelSize: 12
                                opacity: 0.6
                                text: modelEntry.modelData.model !== ""
                                      ? modelEntry.modelData.model + " · " + modelEntry.modelData.endpoint
                                      : modelEntry.modelData.endpoint
                            }
                        }
                        Aside {
                            objectName: "modelDefault"
                            visible: modelEntry.modelData.isDefault
                            text: qsTr("default")
                        }
                        Aside {
                            objectName: "modelOff"
                            visible: !modelEntry.modelData.enabled
                            text: qsTr("off", "a language model")
                        }
                    }
                }
                CardLoader {
                    visible: active
                    settingsPage: section.page
                    shows: modelEntry
                    about: models
                    card: section.page.providerCard || null
                    active: models.editing && modelEntry.open
                }
            }
        }
    }
    AddButton {
        objectName: "addModelBelow"
        visible: !models.editing && modelsColumn.implicitHeight > section.page.scroller.height - 140
        onClicked: models.add()
    }
    CardLoader {
        objectName: "newModelCard"
        // Closed, it takes no room between the lists.
        visible: active
        settingsPage: section.page
        about: models
        card: section.page.providerCard || null
        active: models.editing && models.editingId === ""
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 12
        spacing: 8
        Heading { text: qsTr("Prompts") }
        Button {
            objectName: "addPrompt"
            visible: !templates.editing
            text: qsTr("Add")
            onClicked: templates.add()
        }
    }
    Small { text: qsTr("What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.") }
    Small {
        objectName: "promptsInAnotherLanguage"
        visible: templates.inAnotherLanguage && !templates.editing
        text: qsTr("Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.")
    }
    Button {
        objectName: "promptsFollowTheLanguage"
        Layout.fillWidth: true
        topInset: 0
        bottomInset: 0
        visible: templates.inAnotherLanguage && !templates.editing
        text: qsTr("Put them in this language")
        onClicked: templates.followLanguage()
    }
    ColumnLayout {
        id: templatesColumn
        objectName: "templatesColumn"
        Layout.fillWidth: true
        spacing: 0
        Repeater {
            model: templates.rows
            delegate: ColumnLayout {
                id: templateEntry
                objectName: "templateEntry"
                required property var modelData
                required property int index
                readonly property bool open: templates.editingId === modelData.id
                Layout.fillWidth: true
                spacing: 0
                EntryRow {
                    objectName: "templateRow"
                    open: templateEntry.open
                    onClicked: templateEntry.open ? templates.cancel() : templates.edit(templateEntry.modelData.id)
                    contentItem: RowLayout {
                        spacing: 8
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Line {
                                objectName: "templateName"
                                opacity: templateEntry.modelData.enabled ? 1.0 : 0.5
                                text: templateEntry.modelData.name
                            }
                            Line {
                                objectName: "templateKind"
                                font.pixelSize: 12
                                opacity: 0.6
                                text: templateEntry.modelData.kindLabel + " · " + templateEntry.modelData.shapeLabel
                            }
                        }
                        Aside {
                            objectName: "templateChanged"
                            visible: templateEntry.modelData.edited
                            text: qsTr("changed")
                        }
                        Aside {
                            objectName: "templateOff"
                            visible: !templateEntry.modelData.enabled
                            text: qsTr("off", "a prompt")
                        }
                        OrderButton {
                            objectName: "templateUp"
                            text: "▲"
                            Accessible.name: qsTr("Move up")
                            enabled: templateEntry.index > 0
                            onClicked: templates.move(templateEntry.modelData.id, -1)
                        }
                        OrderButton {
                            objectName: "templateDown"
                            text: "▼"
                            Accessible.name: qsTr("Move down")
                            enabled: templateEntry.index < templates.rows.length - 1
                            onClicked: templates.move(templateEntry.modelData.id, 1)
                        }
                    }
                }
                CardLoader {
                    visible: active
                    settingsPage: section.page
                    shows: templateEntry
                    card: section.page.templateCard || null
                    active: templates.editing && templateEntry.open
                }
            }
        }
    }
    AddButton {
        objectName: "addPromptBelow"
        visible: !templates.editing && templatesColumn.implicitHeight > section.page.scroller.height - 140
        onClicked: templates.add()
    }
    CardLoader {
        objectName: "newPromptCard"
        visible: active
        settingsPage: section.page
        card: section.page.templateCard || null
        active: templates.editing && templates.editingId === ""
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 12
        spacing: 8
        Heading { text: qsTr("Rules") }
        Button {
            objectName: "addRule"
            visible: !automations.editing
            text: qsTr("Add")
            onClicked: automations.add()
        }
    }
    Small { text: qsTr("What runs by itself, in this order. Each one fires at most once per conversation.") }
    ColumnLayout {
        id: automationsColumn
        objectName: "automationsColumn"
        Layout.fillWidth: true
        spacing: 0
        Repeater {
            model: automations.rows
            delegate: ColumnLayout {
                id: automationEntry
                objectName: "automationEntry"
                required property var modelData
                required property int index
                readonly property bool open: automations.editingId === modelData.id
                Layout.fillWidth: true
                spacing: 0
                EntryRow {
                    objectName: "automationRow"
                    open: automationEntry.open
                    onClicked: automationEntry.open ? automations.cancel() : automations.edit(automationEntry.modelData.id)
                    contentItem: RowLayout {
                        spacing: 8
                        ListCheckBox {
                            objectName: "automationTick"
                            implicitWidth: 30
                            Accessible.name: automationEntry.modelData.name
                            checked: automationEntry.modelData.enabled
                            onToggled: automations.toggle(automationEntry.modelData.id, checked)
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Line {
                                objectName: "automationName"
                                opacity: automationEntry.modelData.enabled ? 1.0 : 0.5
                                text: automationEntry.modelData.name
                            }
                            Label {
                                objectName: "automationSentence"
                                Layout.fillWidth: true
                                font.pixelSize: 12
                                opacity: 0.6
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                text: automationEntry.modelData.sentence
                            }
                        }
                        ToolButton {
                            objectName: "automationUp"
                            text: "▲"
                            Accessible.name: qsTr("Move up")
                            enabled: automationEntry.index > 0
                            onClicked: automations.moveBy(automationEntry.modelData.id, -1)
                        }
                        ToolButton {
                            objectName: "automationDown"
                            text: "▼"
                            Accessible.name: qsTr("Move down")
                            enabled: automationEntry.index < automations.count - 1
                            onClicked: automations.moveBy(automationEntry.modelData.id, 1)
                        }
                    }
                }
                CardLoader {
                    visible: active
                    settingsPage: section.page
                    shows: automationEntry
                    card: section.page.automationCard || null
                    active: automations.editing && automationEntry.open
                }
            }
        }
    }
    AddButton {
        objectName: "addRuleBelow"
        visible: !automations.editing && automationsColumn.implicitHeight > section.page.scroller.height - 140
        onClicked: automations.add()
    }
    CardLoader {
        objectName: "newRuleCard"
        visible: active
        settingsPage: section.page
        card: section.page.automationCard || null
        active: automations.editing && automations.editingId === ""
    }

    Heading {
        Layout.topMargin: 12
        text: qsTr("Spending")
    }
    Label {
        objectName: "monthSoFar"
        Layout.fillWidth: true
        visible: settings.monthSoFar !== ""
        font.pixelSize: 12
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        text: settings.monthSoFar
        color: settings.processingPaused ? Ink.bad(Material.theme) : Material.foreground
        opacity: settings.processingPaused ? 1.0 : 0.6
    }
    LimitField {
        id: moneyLimit
        objectName: "moneyLimit"
        placeholder: qsTr("Money limit, monthly")
        shown: settings.monthlyCeiling
        onTyped: text => settle(settings.typeMonthlyCeiling(text, Qt.uiLanguage))
    }
    LimitField {
        id: tokenLimit
        objectName: "tokenLimit"
        placeholder: qsTr("Token limit, monthly")
        shown: settings.monthlyTokenCeiling
        onTyped: text => settle(settings.typeMonthlyTokenCeiling(text, Qt.uiLanguage))
    }
    Small { text: qsTr("Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.") }

    Heading {
        Layout.topMargin: 12
        text: qsTr("Defaults")
    }
    Small { text: qsTr("Puts the prompts and the rules back as they came with the program. Your language models are left alone.") }
    Button {
        objectName: "restoreDefaults"
        Layout.fillWidth: true
        topInset: 0
        bottomInset: 0
        visible: !templates.editing && !automations.editing
        enabled: section.page.restoreEverything !== undefined && section.page.restoreEverything !== null
        text: qsTr("Restore defaults")
        onClicked: section.page.restoreEverything.open()
    }
    Item {
        Layout.fillHeight: true
    }
}
