import QtQuick
import QtQuick.Controls
import Tovalin.Style

FakeReadable {
    objectName: "fakeTranscripts"
    keepsReading: true
    jobsTitle: "Transcribe with"
    jobRank: 10
    actRank: 20
    actName: "transcriptAct"
    whenEmpty: Component {
        Button {
            objectName: "firstTranscription"
            text: "Transcribe"
        }
    }
}
