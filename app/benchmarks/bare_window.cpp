// The least a window costs here: one Qt Quick window in the desktop program's style, with a field,
// a button and a short list, under the same kind of application object. The cost benchmark measures
// it beside the desktop program, so the memory the graphics stack itself takes is seen apart.
// It prints "drawn" once its first frame is on the screen.
#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQuickControls2/QQuickStyle>

#include <cstdio>

namespace {

constexpr const char* kWindow = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovalin.Style

ApplicationWindow {
    width: 400
    height: 640
    visible: true
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        TextField { Layout.fillWidth: true; placeholderText: "Number" }
        Button { text: "Call"; highlighted: true }
        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: 8
            delegate: ItemDelegate { width: ListView.view.width; text: "Entry " + index }
        }
    }
}
)";

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    // Where the program's own modules are, as the program has it.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.loadData(kWindow);
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (window == nullptr) {
        return 1;
    }
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &application,
        [] {
            std::puts("drawn");
            std::fflush(stdout);
        },
        Qt::SingleShotConnection);
    return application.exec();
}
