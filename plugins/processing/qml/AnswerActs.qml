import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Tovalin.Style
import Tovalin

// What the answer panel offers to do with the open answer: its buttons in the recordings window's row,
// the entries its menus add, and the dialogs saving and deleting ask in. The words keep the panel's
// translation context.
Item {
    id: answerActs

    property string glyphs: ""
    property bool chosen: false
    property bool readable: false
    property string savingTrouble: ""
    property string savedTo: ""
    readonly property Component row: actsMaker

    function copyTheAnswer() {
        settings.copyToClipboard(artifacts.openAsText())
    }

    function wholeActs() {
        void Qt.uiLanguage
        const list = []
        const picture = settings.glyphSet + "/copy.svg"
        if (artifacts.failure === "")
            list.push({ label: qsTranslate("AnswerPanel", "Copy this answer"), picture: picture,
                        act: () => answerActs.copyTheAnswer() })
        if (artifacts.exchangeKept) {
            list.push({ label: qsTranslate("AnswerPanel", "Copy the exchange with the model"), picture: picture, act: () => {
                const exchange = artifacts.exchangeAsText()
                if (exchange !== "")
                    settings.copyToClipboard(exchange)
            } })
        }
        return list
    }

    function rowActs(index) {
        void Qt.uiLanguage
        return [{ label: qsTranslate("AnswerPanel", "Copy this line"), picture: settings.glyphSet + "/copy.svg",
                  act: () => settings.copyToClipboard(artifacts.entryAsText(index)) }].concat(wholeActs())
    }

    function offerToSaveTheAnswer() {
        // The documents folder the first time (the dialog always names one, the process's own at
        // first); afterwards the folder last used.
        if (!savingAnswer.usedBefore)
            savingAnswer.currentFolder = ConversationFiles.folderForDocuments()
        savingAnswer.usedBefore = true
        savingAnswer.selectedFile = ConversationFiles.fileIn(savingAnswer.currentFolder, artifacts.exportName())
        savedTo = ""
        savingAnswer.open()
    }

    Connections {
        target: artifacts
        function onSaved(path, ok) {
            answerActs.savedTo = ok ? qsTranslate("AnswerPanel", "The answer was saved as %1.").arg(path) : ""
            answerActs.savingTrouble = ok ? "" : (path === "" ? qsTranslate("AnswerPanel", "Nothing was written: the answer can only be saved to a file on this computer.")
                                                              : qsTranslate("AnswerPanel", "Nothing was written to %1.").arg(path))
        }
    }

    Component {
        id: actsMaker
        Row {
            spacing: 0
            PanelAct {
                objectName: "copyAnswer"
                picture: "copy"
                glyphs: answerActs.glyphs
                shown: answerActs.chosen && answerActs.readable
                text: qsTranslate("AnswerPanel", "Copy")
                onClicked: answerActs.copyTheAnswer()
            }
            PanelAct {
                objectName: "saveAnswer"
                picture: "save"
                glyphs: answerActs.glyphs
                shown: answerActs.chosen && answerActs.readable
                text: qsTranslate("AnswerPanel", "Save as…")
                onClicked: answerActs.offerToSaveTheAnswer()
            }
            PanelAct {
                objectName: "deleteAnswer"
                picture: "delete"
                glyphs: answerActs.glyphs
                shown: answerActs.chosen
                text: qsTranslate("AnswerPanel", "Delete")
                onClicked: removeArtefactDialog.ask(artifacts.openId, artifacts.openName())
            }
        }
    }

    FileChooser {
        id: savingAnswer
        objectName: "savingAnswer"
        property bool usedBefore: false
        title: qsTranslate("AnswerPanel", "Save the answer")
        fileMode: FileChooser.SaveFile
        nameFilters: [qsTranslate("AnswerPanel", "Text files (*.txt)"), qsTranslate("AnswerPanel", "All files (*)")]
        onAccepted: artifacts.saveTo(ConversationFiles.fileChosen(selectedFile, currentFolder))
    }

    ConfirmDialog {
        id: removeArtefactDialog
        objectName: "removeArtefactDialog"
        property string label: ""
        // The answer asked about, whatever is open by the time the question is answered.
        property string answerId: ""
        title: qsTranslate("AnswerPanel", "Delete this?")
        actionText: qsTranslate("AnswerPanel", "Delete")

        function ask(id, name) {
            answerId = id
            label = name
            open()
        }

        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            text: qsTranslate("AnswerPanel", "%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.").arg(removeArtefactDialog.label)
        }
        onAccepted: artifacts.forget(answerId)
    }
}
