import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// The part of a provider's card a working configuration does not need: the region, the values the
// service's adapter reads, the language, free extras, the wait and the prices. The rows of values are
// rebuilt only when the list of them is, never by a keystroke in one of them.
ColumnLayout {
    id: extras

    required property var page

    spacing: 12

    function titleOf(name) {
        void Qt.uiLanguage
        switch (name) {
        case "temperature": return qsTr("Temperature")
        case "max_output": return qsTr("Answer limit")
        case "context_tokens": return qsTr("Context limit")
        case "max_concurrent": return qsTr("Requests at once")
        case "max_bytes": return qsTr("Upload limit")
        case "max_duration": return qsTr("Length limit")
        case "turn_gap_ms": return qsTr("Turn gap")
        case "operating_point": return qsTr("Operating point")
        case "json_mode": return qsTr("Ask for JSON as a parameter")
        case "word_timestamps": return qsTr("Ask when each word was said")
        case "multichannel": return qsTr("Send the two sides separately")
        case "diarisation": return qsTr("Ask who is speaking")
        case "format":
        case "text_normalization": return qsTr("Write numbers as figures")
        case "folder_id": return qsTr("Folder")
        case "operations_url": return qsTr("Operations address")
        case "turn_idle_ms": return qsTr("End a reply after")
        case "turn_join_ms": return qsTr("Join short replies within")
        case "turn_longest_words": return qsTr("Longest reply")
        }
        return name
    }

    function hintOf(name, clearable) {
        void Qt.uiLanguage
        switch (name) {
        case "temperature":
            return qsTr("How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.")
        case "max_output":
            return clearable ? qsTr("The most the model may write in one answer. Leave it empty for a model that should decide for itself.")
                             : qsTr("The most the model may write in one answer. This provider requires it, so it cannot be left empty.")
        case "context_tokens":
            return qsTr("How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.")
        case "max_concurrent":
            return qsTr("How many requests this phone will have in flight at the same time.")
        case "max_bytes":
            return qsTr("The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.")
        case "max_duration":
            return qsTr("The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.")
        case "turn_gap_ms":
            return qsTr("This one is the phone's own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.")
        case "operating_point":
            return qsTr("The provider's own word for how hard to work at it. Leave it empty to use whatever the account is set to.")
        case "word_timestamps":
            return qsTr("The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.")
        case "multichannel":
            return qsTr("A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.")
        case "diarisation":
            return qsTr("Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.")
        case "format":
        case "text_normalization":
            return qsTr("Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.")
        case "folder_id":
            return qsTr("Only for an IAM token of a personal account, which belongs to no folder. A service account's API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.")
        case "operations_url":
            return qsTr("Where a recognition that has been handed over is asked about until it is finished. Yandex's own address unless your deployment has another.")
        case "turn_idle_ms":
            return qsTr("After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter's own shorter default.")
        case "turn_join_ms":
            return qsTr("Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.")
        case "turn_longest_words":
            return qsTr("A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.")
        }
        return ""
    }

    component SmallPrint: Label {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        opacity: 0.6
    }

    component Group: ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: 4
        spacing: 2
    }

    TextField {
        objectName: "providerRegion"
        Layout.fillWidth: true
        placeholderText: qsTr("Region")
        text: extras.page.region
        onTextEdited: extras.page.setRegion(text)
        TextMenu {}
    }

    Repeater {
        model: extras.page.knobs

        ColumnLayout {
            id: knobRow
            required property var modelData
            readonly property string name: modelData.name
            readonly property bool accepted: modelData.accepted !== false
            readonly property bool slides: name === "temperature"
            readonly property real ceiling: modelData.ceiling > 0 ? modelData.ceiling : 2.0
            objectName: "knob-" + name
            Layout.fillWidth: true
            Layout.fillHeight: false
            spacing: 2

            Label {
                objectName: "knobCaption"
                visible: knobRow.slides && knobRow.accepted
                Layout.topMargin: 4
                Layout.fillWidth: true
                text: Words.filled(qsTr("%1: %2"), [extras.titleOf(knobRow.name),
                                                   Number(slider.value).toLocaleString(Qt.locale(Qt.uiLanguage), "f", 1)])
                textFormat: Text.PlainText
                font.pixelSize: 12
                opacity: 0.6
            }
            Slider {
                id: slider
                objectName: "knobSlider"
                visible: knobRow.slides && knobRow.accepted
                Layout.fillWidth: true
                from: 0
                to: knobRow.ceiling
                stepSize: 0.1
                snapMode: Slider.SnapAlways
                value: Number(knobRow.modelData.value) || 0
                onPressedChanged: {
                    if (!pressed)
                        extras.page.setKnob(knobRow.name, (Math.round(value * 10) / 10).toFixed(1))
                }
            }
            TextField {
                objectName: "knobField"
                visible: !knobRow.slides && knobRow.modelData.kind !== "flag"
                Layout.fillWidth: true
                placeholderText: extras.titleOf(knobRow.name)
                enabled: knobRow.accepted
                inputMethodHints: knobRow.modelData.kind === "number" ? Qt.ImhDigitsOnly : Qt.ImhNone
                text: knobRow.modelData.value
                onTextEdited: extras.page.setKnob(knobRow.name, text)
                TextMenu {}
            }
            CheckBox {
                id: knobTick
                objectName: "knobTick"
                visible: knobRow.modelData.kind === "flag"
                Layout.fillWidth: true
                Layout.minimumHeight: 30
                text: extras.titleOf(knobRow.name)
                checked: knobRow.modelData.value === "true"
                onToggled: extras.page.setKnob(knobRow.name, checked ? "true" : "false")
                contentItem: Label {
                    leftPadding: knobTick.indicator.width + knobTick.spacing
                    text: knobTick.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    verticalAlignment: Text.AlignVCenter
                }
            }
            SmallPrint {
                objectName: "knobHint"
                readonly property string hint: extras.hintOf(knobRow.name, knobRow.modelData.clearable === true)
                visible: hint !== "" && knobRow.accepted
                text: hint
            }
            SmallPrint {
                objectName: "knobRefused"
                visible: !knobRow.accepted
                text: Words.filled(qsTr("%1 does not take this one, so nothing is sent."), [extras.page.model])
            }
        }
    }

    Group {
        visible: extras.page.kind !== "llm"
        TextField {
            objectName: "providerLanguage"
            Layout.fillWidth: true
            placeholderText: qsTr("Language")
            text: extras.page.language
            onTextEdited: extras.page.setLanguage(text)
            TextMenu {}
        }
        SmallPrint {
            text: qsTr("A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.")
        }
    }

    Group {
        SmallPrint {
            text: qsTr("Extras")
        }
        MemoField {
            id: memo
            objectName: "providerParams"
            Layout.fillWidth: true
            shortest: 88
            wrapMode: TextEdit.NoWrap
            text: extras.page.params
            onTextChanged: {
                if (text !== extras.page.params)
                    extras.page.setParams(text)
            }
        }
        SmallPrint {
            text: extras.page.kind === "llm"
                  ? qsTr("One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.")
                  : qsTr("One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.")
        }
    }

    Group {
        visible: extras.page.listens
        TextField {
            objectName: "providerWait"
            Layout.fillWidth: true
            placeholderText: qsTr("Wait, minutes")
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
            text: extras.page.waitMinutes
            onTextEdited: extras.page.setWaitMinutes(text)
            TextMenu {}
        }
        SmallPrint {
            text: qsTr("Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.")
        }
    }

    Group {
        visible: extras.page.canStream
        TextField {
            objectName: "providerLivePrice"
            Layout.fillWidth: true
            placeholderText: qsTr("Price a minute")
            text: extras.page.realtimePrice
            onTextEdited: extras.page.setRealtimePrice(text)
            TextMenu {}
        }
        SmallPrint {
            text: qsTr("What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.")
        }
    }

    Group {
        visible: extras.page.priced
        TextField {
            objectName: "providerInPrice"
            Layout.fillWidth: true
            placeholderText: qsTr("Price in, per million")
            text: extras.page.inPrice
            onTextEdited: extras.page.setInPrice(text)
            TextMenu {}
        }
        TextField {
            objectName: "providerOutPrice"
            Layout.fillWidth: true
            placeholderText: qsTr("Price out, per million")
            text: extras.page.outPrice
            onTextEdited: extras.page.setOutPrice(text)
            TextMenu {}
        }
        SmallPrint {
            text: qsTr("Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider's own — copy them from its price list.")
        }
    }
}
