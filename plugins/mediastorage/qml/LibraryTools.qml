import QtQuick
import QtQuick.Controls
import Tovalin.Style
import Tovalin
import Tovalin.MediaStorage

// What the window does to the library as a whole: the menu of its corner button with import, the list
// saved as CSV and the acts other interfaces put in "recordings.acts". The acts are built here and
// never drawn; the menu reads them each time it opens, since what they offer follows the settings.
Item {
    id: tools
    objectName: "libraryTools"

    // The recordings body (a stand-in in some tests), read by name: typed as it, the body and its
    // parts would name each other.
    required property var body
    required property Item corner

    // The contributed acts on offer now, in the registry's order; one without `offered` counts.
    function offered() {
        const found = []
        for (let i = 0; i < acts.count; ++i) {
            const loader = acts.itemAt(i)
            if (loader && loader.item && loader.item.offered !== false)
                found.push(loader.item)
        }
        return found
    }

    function showTheLibraryMenu() {
        const glyphs = settings.glyphSet
        const entries = [
            { label: qsTr("Import from file(s)"), offered: true, button: null, act: offerToImport,
              picture: glyphs + "/arrow-import.svg" },
            { label: qsTr("Export to CSV"), offered: recordings.count > 0, button: null, act: offerToSaveTheList,
              picture: glyphs + "/save.svg" }
        ]
        for (const act of offered())
            entries.push({ label: act.text, offered: act.enabled, button: act, act: null, picture: String(act.icon.source) })
        libraryEntries.model = entries
        libraryMenu.present(corner)
    }

    property bool importedBefore: false
    property bool savedBefore: false

    function offerToImport() {
        if (!importedBefore)
            importing.currentFolder = ConversationFiles.folderForSounds()
        importedBefore = true
        importing.open()
    }

    function offerToSaveTheList() {
        if (!savedBefore)
            savingList.currentFolder = ConversationFiles.folderForDocuments()
        savedBefore = true
        savingList.selectedFile = ConversationFiles.fileIn(savingList.currentFolder, recordings.listName())
        savingList.open()
    }

    Item {
        id: contributedActs
        objectName: "contributedActs"
        visible: false
        Repeater {
            id: acts
            objectName: "acts"
            model: {
                void uiRegistry.slotRevision
                return uiRegistry.itemsIn("recordings.acts")
            }
            delegate: SlotLoader {
                required property var modelData
                what: modelData
                page: tools.body
                noun: "the act"
            }
        }
    }

    RightMenu {
        id: libraryMenu
        objectName: "libraryMenu"
        host: tools.corner
        Repeater {
            id: libraryEntries
            objectName: "libraryEntries"
            model: []
            delegate: TextMenuItem {
                required property var modelData
                objectName: "libraryEntry"
                text: modelData.label
                picture: modelData.picture
                enabled: modelData.offered
                onTriggered: {
                    if (modelData.button)
                        modelData.button.clicked()
                    else if (modelData.act)
                        modelData.act()
                }
            }
        }
    }

    FileChooser {
        id: importing
        objectName: "importing"
        title: qsTr("Import conversations")
        fileMode: FileChooser.OpenFiles
        nameFilters: [qsTr("Sound files (*.mp3 *.wav)")]
        onAccepted: recordings.importFiles(selectedFiles)
    }

    FileChooser {
        id: savingList
        objectName: "savingList"
        title: qsTr("Save the list")
        fileMode: FileChooser.SaveFile
        nameFilters: [qsTr("Spreadsheets (*.csv)"), qsTr("All files (*)")]
        onAccepted: recordings.saveListTo(ConversationFiles.fileChosen(selectedFile, currentFolder))
    }
}
