import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Tovalin.Style
import Tovalin

// The answer panel's section of the recordings window's AI menu: its heading, why its prompts cannot
// run yet, the prompts as rows, and the dialog a prompt that asks a question puts first. The words
// keep the panel's translation context.
Item {
    id: jobs

    readonly property string title: { void Qt.uiLanguage; return qsTranslate("AnswerPanel", "Processing") }
    readonly property string note: {
        void Qt.uiLanguage
        // A model reads the transcript, so the sentence says that first, and what else is missing.
        if (!transcript.available)
            return [qsTranslate("AnswerPanel", "An answer needs a transcript of this conversation first."),
                    artifacts.refusal].filter(words => words !== "").join(" ")
        if (artifacts.refusal !== "")
            return artifacts.refusal
        if (!transcript.done)
            return qsTranslate("AnswerPanel", "This conversation is being transcribed now.")
        return ""
    }

    // Made at the press of the menu's button.
    function rows() {
        void Qt.uiLanguage
        if (!transcript.available || artifacts.refusal !== "")
            return []
        const done = transcript.done
        return artifacts.choices.map(prompt => ({
            label: prompt.asks ? qsTranslate("AnswerPanel", "%1…").arg(prompt.label) : prompt.label,
            offered: done,
            picture: "",
            act: prompt.asks ? () => askingQuestion.ask(prompt.id, prompt.label, "")
                             : () => artifacts.run(prompt.id, "")
        }))
    }

    ConfirmDialog {
        id: askingQuestion
        objectName: "askingQuestion"
        property string templateId: ""
        property string promptName: ""
        destructive: false
        title: promptName
        actionText: qsTranslate("AnswerPanel", "Ask")
        actionEnabled: questionField.text.trim() !== ""

        function ask(id, name, wording) {
            templateId = id
            promptName = name
            questionField.text = wording
            open()
            questionField.forceActiveFocus()
        }

        TextField {
            id: questionField
            objectName: "questionField"
            Layout.fillWidth: true
            placeholderText: qsTranslate("AnswerPanel", "Your question")
            onAccepted: {
                if (text.trim() !== "")
                    askingQuestion.accept()
            }
            TextMenu {}
        }
        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            opacity: 0.6
            text: qsTranslate("AnswerPanel", "The model answers from this conversation.")
        }
        onAccepted: {
            const wording = questionField.text.trim()
            if (wording !== "")
                artifacts.run(templateId, wording)
        }
    }
}
