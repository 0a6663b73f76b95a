import QtQuick
import Tovalin

// The first-start questions, one after another and never two at once: what is reported, then the
// arrangement, then the applications-menu entry. Each is built only while it is wanted.
// Without the reporting model (a window built on its own) nothing is asked.
Item {
    id: questions

    required property var phone
    // A screenshot run's pictures would have the questions in front.
    property bool screenshotRun: false

    readonly property bool asked: typeof telemetry !== "undefined" && telemetry !== null
                                  && !questions.screenshotRun
    readonly property bool telemetryNoticeWanted: asked && telemetry.noticeWanted === true
    readonly property bool shapeAnswered: {
        void windows.noticeRevision
        return windows.noticeGiven("layout-1")
    }
    Loader {
        id: telemetryNoticeLoader
        objectName: "telemetryNoticeLoader"
        active: questions.telemetryNoticeWanted
        sourceComponent: Component {
            TelemetryNotice {
                phone: questions.phone
            }
        }
        onLoaded: item.ask() // qmllint disable type
    }
    Connections {
        target: typeof telemetry !== "undefined" ? telemetry : null
        ignoreUnknownSignals: true
        function onChanged() {
            if (questions.telemetryNoticeWanted && telemetryNoticeLoader.item)
                telemetryNoticeLoader.item.ask() // qmllint disable type
        }
    }
    Loader {
        id: shapeChoiceLoader
        objectName: "shapeChoiceLoader"
        active: questions.asked && !questions.telemetryNoticeWanted && !questions.shapeAnswered
        sourceComponent: Component {
            ShapeChoice {
                phone: questions.phone
                trayAvailable: questions.phone.trayAvailable
            }
        }
        onLoaded: item.ask() // qmllint disable type
    }
    Loader {
        id: menuEntryLoader
        objectName: "menuEntryLoader"
        active: questions.asked && settings.menuEntryUnanswered === true && !questions.telemetryNoticeWanted
                && questions.shapeAnswered
        sourceComponent: Component {
            MenuEntryOffer {
                phone: questions.phone
                onAnswered: wanted => settings.setMenuEntry(wanted)
            }
        }
        onLoaded: item.ask() // qmllint disable type
    }
}
