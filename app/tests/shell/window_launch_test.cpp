// The start's last phase over a main window that cannot be built: the splash and the main window are
// this test's own, compiled in where the program's stand. And the take-down of a window half built.
#include <gtest/gtest.h>

#include <malloc.h>

#include <filesystem>
#include <fstream>

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlIncubationController>
#include <QTimer>

#include "qml_launch.h"
#include "single_instance.h"
#include "start_milestones.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Freed memory is overwritten, so that an object reached from Qt's own code after it went ends the test;
// the sanitizer sees only what this tree compiles.
extern "C" const char* __asan_default_options() {
    return "max_free_fill_size=4096:free_fill_byte=165";
}
#endif
#endif

namespace tovalin::shell {
namespace {

// A window with the main window's tray: a menu of entries and a folder.
const char* const kTrayWindow = R"(
import QtQuick
import Qt.labs.platform as Platform

Window {
    id: window
    property string said: "Tovalin"
    Platform.SystemTrayIcon {
        tooltip: window.said
        menu: Platform.Menu {
            Platform.MenuItem { text: window.said }
            Platform.MenuSeparator {}
            Platform.Menu {
                title: window.said
                Platform.MenuItem { text: window.said }
            }
            Platform.MenuItem { text: "Quit" }
        }
    }
}
)";

// Told to stop once the slice that makes the window's objects has run and before its bindings are
// finished, the phone takes the window down without reaching an object twice or after it went, and
// without telling anyone that the window was built or could not be.
TEST(WindowLaunch, AWindowTakenDownHalfBuiltGoesWithItsTrayInOrder) {
    // glibc's allocator overwrites what is freed as well (the sanitizer's tree ignores this).
    mallopt(M_PERTURB, 165);
    QQmlEngine engine;
    QQmlIncubationController slices;
    engine.setIncubationController(&slices);
    QmlLaunch launch;
    launch.component = std::make_unique<QQmlComponent>(&engine);
    launch.component->setData(kTrayWindow, QUrl(QStringLiteral("qrc:/tovalin/tray-window.qml")));
    ASSERT_FALSE(launch.component->isError()) << launch.component->errorString().toStdString();
    int told = 0;
    launch.incubator = std::make_unique<ui::PhoneIncubator>([&told](QObject*) { ++told; },
                                                            [&told](const QList<QQmlError>&) { ++told; });
    launch.component->create(*launch.incubator);
    // A slice with no time in it makes the objects and stops before their bindings are set.
    slices.incubateFor(0);
    ASSERT_TRUE(launch.incubator->isLoading());

    takeDownTheWindows(launch);
    EXPECT_EQ(told, 0);
    EXPECT_EQ(launch.mainWindow, nullptr);
    EXPECT_EQ(slices.incubatingObjectCount(), 0);
    mallopt(M_PERTURB, 0);
    engine.setIncubationController(nullptr);
}

// A build that fails after the window's text was read stops the slices that drove it, says why and
// ends the event loop with code 1, instead of leaving the splash up and the GUI thread spinning.
TEST(WindowLaunch, AMainWindowThatCannotBeMadeEndsTheRunWithACode) {
    core::testing::CapturedLog log;
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    StartMilestones milestones;
    ui::SingleInstance instance(QStringLiteral("tovalin-window-launch-test"));
    QmlLaunch launch;
    ASSERT_EQ(launchTheWindows(launch, engine, milestones, instance, QString()), std::nullopt);
    // Still spinning by then, the run is ended from here with a code of its own.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(20'000);
    EXPECT_EQ(QCoreApplication::exec(), 1);
    ASSERT_NE(launch.incubation, nullptr);
    EXPECT_FALSE(launch.incubation->isActive());
    const std::vector<std::string> said = log.messages("ui");
    EXPECT_TRUE(std::any_of(said.begin(), said.end(), [](const std::string& line) {
        return line.find("neverGiven") != std::string::npos;
    })) << testing::PrintToString(said);
    takeDownTheWindows(launch);
    engine.setIncubationController(nullptr);
}

// What a /dev holds decides how the windows are drawn, unless the environment named a renderer.
TEST(WindowLaunch, TheSoftwareRendererIsChosenWhereNoGraphicsDeviceIsAndNoRendererWasNamed) {
    struct Case {
        std::vector<std::string> devices;
        std::vector<std::pair<QString, QString>> environment;
        bool software;
    };
    const std::vector<Case> cases{
        {{}, {}, true},
        {{"dri/by-path/pci-0000:00:02.0-render"}, {}, true},
        {{"dri/renderD128"}, {}, false},
        {{"dri/card0"}, {}, false},
        {{"nvidiactl"}, {}, false},
        {{}, {{"QT_QUICK_BACKEND", "opengl"}}, false},
        {{}, {{"QSG_RHI_BACKEND", "vulkan"}}, false},
        {{}, {{"QT_QUICK_BACKEND", ""}}, true},
    };
    for (const Case& given : cases) {
        core::testing::TemporaryFolder dev("tovalin-devices");
        std::string named;
        for (const std::string& device : given.devices) {
            std::filesystem::create_directories((dev.path() / device).parent_path());
            std::ofstream(dev.path() / device).put('\n');
            named += device + " ";
        }
        QProcessEnvironment environment;
        for (const auto& [name, value] : given.environment) {
            environment.insert(name, value);
            named += name.toStdString() + "=" + value.toStdString() + " ";
        }
        EXPECT_EQ(choosesSoftwareDrawing(environment, dev.path()), given.software) << named;
    }
}

}  // namespace
}  // namespace tovalin::shell
