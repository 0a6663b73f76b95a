// The start's last phase over a main window that cannot be built: the splash and the main window are
// this test's own, compiled in where the program's stand.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QTimer>

#include "qml_launch.h"
#include "single_instance.h"
#include "start_milestones.h"
#include "support/captured_log.h"

namespace tovalin::shell {
namespace {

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

}  // namespace
}  // namespace tovalin::shell
