import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// What the program is and is made of, the country the phone is in, its updates and the reporting
// choice. The components' credits travel with what is shipped because their licences ask it.
ColumnLayout {
    id: aboutPage
    objectName: "aboutPage"

    required property var page

    spacing: 12

    component Heading: Label {
        Layout.fillWidth: true
        Layout.topMargin: 8
        font.pixelSize: 15
        font.bold: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    component Small: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        opacity: 0.6
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }

    function bare(address) {
        return address.replace(/^https:\/\//, "")
    }

    function updateSentence() {
        void Qt.uiLanguage
        const offered = updates.offered
        switch (updates.state) {
        case UpdateViewModel.Unconfigured:
            return qsTr("This build has no update address, so it never asks. The builds published on the website have one.")
        case UpdateViewModel.Checking: return qsTr("Looking…")
        case UpdateViewModel.UpToDate: return qsTr("You have the newest version.")
        case UpdateViewModel.Available:
            return updates.selfReplacing
                    ? Words.filled(qsTr("Version %1 is available. Nothing is downloaded until you ask."), [offered])
                    : Words.filled(qsTr("Version %1 is available. This copy was installed by a package, so the new one is installed the same way."), [offered])
        case UpdateViewModel.Downloading: return Words.filled(qsTr("Downloading version %1…"), [offered])
        case UpdateViewModel.Ready:
            return Words.filled(qsTr("Version %1 is ready. The phone will close and start again."), [offered])
        case UpdateViewModel.Failed: return qsTr("No update server answered.")
        }
        return qsTr("Not checked yet.")
    }

    readonly property int updateState: updates.state
    readonly property bool available: updateState === UpdateViewModel.Available
    readonly property bool ready: updateState === UpdateViewModel.Ready

    Label {
        Layout.fillWidth: true
        text: "Tovalin"
        textFormat: Text.PlainText
        font.pixelSize: 20
        font.weight: Font.Medium
    }
    Label {
        objectName: "version"
        Layout.fillWidth: true
        text: Words.filled(qsTr("Version %1"), [about.version])
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        opacity: 0.7
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        LinkLine {
            objectName: "websiteLine"
            pattern: qsTr("Website: %1")
            target: about.website
            shown: aboutPage.bare(about.website)
            linkColour: aboutPage.page.linkColour
        }
        LinkLine {
            objectName: "documentationLine"
            pattern: qsTr("Documentation: %1")
            target: about.documentationPage
            shown: aboutPage.bare(about.documentation)
            linkColour: aboutPage.page.linkColour
        }
    }

    LabelledPicker {
        id: countryPicker
        objectName: "country"
        readonly property var entries: [{ code: "", name: "" }].concat(about.countries)
        Layout.fillWidth: true
        Layout.topMargin: 8
        placeholderText: qsTr("Country")
        model: entries
        textRole: "name"
        displayText: currentIndex <= 0 ? qsTr("Not specified") : currentText
        delegate: ItemDelegate {
            id: countryRow
            required property var modelData
            required property int index
            width: countryPicker.width
            highlighted: countryPicker.highlightedIndex === index
            contentItem: Label {
                text: countryRow.modelData.code === "" ? qsTr("Not specified") : countryRow.modelData.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
        }
        // Never a binding: the picker writes its own index when its model changes.
        function place() {
            const code = about.country
            for (let at = 0; at < entries.length; ++at) {
                if (entries[at].code === code) {
                    currentIndex = at
                    return
                }
            }
            currentIndex = 0
        }
        Component.onCompleted: place()
        onCountChanged: Qt.callLater(place)
        onActivated: index => about.chooseCountry(entries[index].code)
        Connections {
            target: about
            function onCountryChanged() { Qt.callLater(countryPicker.place) }
            function onCountriesChanged() { Qt.callLater(countryPicker.place) }
        }
    }
    Button {
        objectName: "detectCountry"
        Layout.fillWidth: true
        text: qsTr("Detect automatically")
        onClicked: about.detectCountry()
    }
    Small {
        text: qsTr("This helps us pick the best update server, and opens the way to language and speech services hosted in your country.")
    }

    Heading { text: qsTr("Updates") }
    Label {
        objectName: "updateSentence"
        Layout.fillWidth: true
        text: aboutPage.updateSentence()
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        opacity: 0.7
    }
    Small {
        objectName: "updateAdvice"
        visible: aboutPage.updateState === UpdateViewModel.Failed && updates.networkReachable && about.country === ""
        text: qsTr("This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.")
    }
    Label {
        objectName: "lastChecked"
        visible: updates.lastChecked !== ""
        Layout.fillWidth: true
        text: Words.filled(qsTr("Last checked %1"), [updates.lastChecked])
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        opacity: 0.7
    }
    ProgressBar {
        objectName: "updateProgress"
        visible: aboutPage.updateState === UpdateViewModel.Downloading
        Layout.fillWidth: true
        indeterminate: updates.progress < 0
        value: Math.max(0, updates.progress)
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8
        Button {
            objectName: "checkUpdates"
            Layout.fillWidth: true
            text: qsTr("Check for updates")
            enabled: aboutPage.updateState !== UpdateViewModel.Unconfigured
                     && aboutPage.updateState !== UpdateViewModel.Checking
                     && aboutPage.updateState !== UpdateViewModel.Downloading
            onClicked: updates.check()
        }
        Button {
            objectName: "fetchUpdate"
            visible: aboutPage.available && updates.selfReplacing
            Layout.fillWidth: true
            text: qsTr("Download")
            onClicked: updates.fetch()
        }
        Button {
            objectName: "getPackage"
            visible: aboutPage.available && !updates.selfReplacing && updates.hasDownload
            Layout.fillWidth: true
            text: qsTr("Get the package")
            onClicked: updates.openDownload()
        }
        Button {
            objectName: "installUpdate"
            visible: aboutPage.ready
            Layout.fillWidth: true
            highlighted: true
            text: qsTr("Install and restart")
            onClicked: updates.install()
        }
        Label {
            objectName: "heldBack"
            visible: updates.heldBack && aboutPage.ready
            Layout.fillWidth: true
            text: qsTr("The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            opacity: 0.7
        }
        Button {
            objectName: "updateNotes"
            visible: updates.hasNotes && (aboutPage.available || aboutPage.ready)
            Layout.fillWidth: true
            flat: true
            text: qsTr("What changed")
            onClicked: updates.openNotes()
        }
    }
    Label {
        objectName: "updateComplaint"
        visible: aboutPage.updateState === UpdateViewModel.Failed && updates.complaint !== ""
        Layout.fillWidth: true
        text: updates.complaint
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: "monospace"
        font.pixelSize: 12
        opacity: 0.55
    }
    CheckBox {
        objectName: "updatesTick"
        // Its words wrap in the column, which a longer language would widen otherwise.
        Layout.fillWidth: true
        padding: 0
        implicitHeight: Math.max(34, implicitContentHeight + topPadding + bottomPadding)
        text: qsTr("Look for updates automatically")
        enabled: aboutPage.updateState !== UpdateViewModel.Unconfigured
        checked: settings.automaticUpdates
        onToggled: settings.setAutomaticUpdates(checked)
    }
    Small {
        text: qsTr("Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.")
    }

    Heading { text: qsTr("Telemetry") }
    TelemetryChoice {
        Layout.fillWidth: true
    }
    // Only a build made from source sends a report at once.
    Button {
        objectName: "sendReport"
        visible: telemetry.fromSource
        Layout.fillWidth: true
        enabled: !telemetry.reporting
        text: telemetry.reporting ? qsTr("Sending a report…") : qsTr("Send telemetry now")
        onClicked: telemetry.sendNow()
    }
    Label {
        objectName: "reportOutcome"
        visible: telemetry.fromSource && telemetry.reportOutcome !== ""
        Layout.fillWidth: true
        text: telemetry.reportOutcome
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: "monospace"
        font.pixelSize: 12
        opacity: 0.7
    }

    Heading { text: qsTr("Feedback") }
    ColumnLayout {
        id: feedback
        Layout.fillWidth: true
        enabled: !telemetry.sending
        spacing: 6

        TextField {
            id: subject
            objectName: "feedbackBox"
            Layout.fillWidth: true
            placeholderText: qsTr("Subject")
            TextMenu {}
        }
        TextArea {
            id: message
            objectName: "feedbackMessage"
            Layout.fillWidth: true
            Layout.minimumHeight: 96
            placeholderText: qsTr("Message")
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            TextMenu {}
        }
        TextField {
            id: sender
            objectName: "feedbackName"
            Layout.fillWidth: true
            placeholderText: qsTr("Your name")
            TextMenu {}
        }
        TextField {
            id: address
            objectName: "feedbackAddress"
            Layout.fillWidth: true
            placeholderText: qsTr("Address for a reply")
            TextMenu {}
        }
        Small {
            text: qsTr("Both are optional. Without an address there is no way to answer.")
        }
        CheckBox {
            id: attach
            objectName: "attachLog"
            visible: telemetry.attachments !== ""
            Layout.fillWidth: true
            padding: 0
            implicitHeight: Math.max(34, implicitContentHeight + topPadding + bottomPadding)
            text: qsTr("Attach the log")
        }
        Small {
            objectName: "attachments"
            visible: attach.visible
            text: telemetry.attachments
        }
        Button {
            objectName: "sendFeedback"
            Layout.fillWidth: true
            enabled: !telemetry.sending && message.text.trim() !== ""
            text: telemetry.sending ? qsTr("Sending…") : qsTr("Send")
            onClicked: telemetry.sendFeedback(subject.text, message.text, sender.text, address.text,
                                              attach.visible && attach.checked)
        }
        Label {
            objectName: "feedbackOutcome"
            visible: telemetry.outcome !== ""
            Layout.fillWidth: true
            text: telemetry.outcome
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: telemetry.delivered ? Ink.good(Material.theme) : Ink.bad(Material.theme)
        }
        Connections {
            target: telemetry
            // What arrived is not sent twice; a failure keeps every word.
            function onFeedbackChanged() {
                if (telemetry.delivered) {
                    subject.text = ""
                    message.text = ""
                }
            }
        }
    }

    Heading { text: qsTr("Built with") }
    Repeater {
        model: about.components
        delegate: RowLayout {
            id: builtWith
            required property var modelData
            Layout.fillWidth: true
            spacing: 8
            Label {
                Layout.fillWidth: true
                text: builtWith.modelData.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
            Label {
                text: builtWith.modelData.licence
                textFormat: Text.PlainText
                font.family: "monospace"
                font.pixelSize: 12
                opacity: 0.7
            }
        }
    }
    Small {
        text: qsTr("Each is used under the licence beside it. Where a component offers several, the one named is the one taken.")
    }
    Item { Layout.fillHeight: true }
}
