import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Tovalin.Style
import Tovalin

// The vocabulary everything that reads a transcript answers in: the categories, the tags, the red
// flags and the instructions added to every prompt. Which entry is edited, and every rule about the
// entries, is the taxonomy view model's.
ColumnLayout {
    id: section
    objectName: "dictionariesSection"

    required property var page

    spacing: 12

    component Small: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        opacity: 0.6
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    component Heading: Label {
        Layout.fillWidth: true
        font.pixelSize: 15
        font.bold: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    component Dictionary: DictionaryList {
        Layout.fillWidth: true
        settingsPage: section.page
    }

    Heading { text: qsTr("Dictionaries") }
    Small {
        text: qsTr("What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.")
    }
    Small {
        objectName: "entriesInAnotherLanguage"
        visible: taxonomy.inAnotherLanguage && !taxonomy.editing
        text: qsTr("Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.")
    }
    RaisedButton {
        objectName: "entriesFollowTheLanguage"
        Layout.fillWidth: true
        topInset: 0
        bottomInset: 0
        visible: taxonomy.inAnotherLanguage && !taxonomy.editing
        text: qsTr("Put them in this language")
        onClicked: taxonomy.followLanguage()
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0
        ListCheckBox {
            objectName: "showRetired"
            text: qsTr("Show deleted")
            checked: taxonomy.showRetired
            onToggled: taxonomy.setShowRetired(checked)
        }
    }

    Dictionary {
        objectName: "categories"
        kind: "category"
        heading: qsTr("Categories")
        rows: taxonomy.categories
        hint: qsTr("What the conversation was about, one is chosen per conversation.")
    }
    Dictionary {
        objectName: "tags"
        kind: "tag"
        heading: qsTr("Tags")
        rows: taxonomy.tags
        hint: qsTr("Labels that may all be true of the same conversation.")
    }
    Dictionary {
        objectName: "redFlags"
        kind: "red_flag"
        heading: qsTr("Red flags")
        rows: taxonomy.redFlags
        hint: qsTr("Things worth somebody's attention. Each one found is kept with the words it was found in.")
    }
    Dictionary {
        objectName: "instructions"
        kind: "instruction"
        heading: qsTr("Instructions")
        rows: taxonomy.instructions
        hint: qsTr("What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.")
    }

    Heading {
        Layout.topMargin: 12
        text: qsTr("Defaults")
    }
    Small {
        text: qsTr("Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.")
    }
    RaisedButton {
        objectName: "restoreDefaults"
        Layout.fillWidth: true
        topInset: 0
        bottomInset: 0
        visible: !taxonomy.editing
        text: qsTr("Restore defaults")
        onClicked: section.page.restoreDictionaries.open()
    }

    Item { Layout.fillHeight: true }
}
