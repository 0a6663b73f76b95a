#pragma once

#include <QObject>
#include <QPointer>
#include <QProcessEnvironment>
#include <QQmlIncubationController>
#include <QQmlIncubator>
#include <QString>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "desktop/wheel_accelerator.h"

class QQmlApplicationEngine;
class QQmlComponent;
class QQuickWindow;

namespace tovalin::shell {
class StartMilestones;
}

namespace tovalin::ui {
class SingleInstance;

// Builds the main window in slices while the splash shows; hands the window over once, when ready,
// or its errors once, when it cannot be made.
class PhoneIncubator : public QQmlIncubator {
public:
    PhoneIncubator(std::function<void(QObject*)> built, std::function<void(const QList<QQmlError>&)> failed);

    // Makes at once what is left of a window still being built, telling neither action; the window,
    // or null when it could not be made.
    QObject* finishUntold();

protected:
    void statusChanged(Status status) override;
    void setInitialState(QObject* object) override;

private:
    std::function<void(QObject*)> built_;
    std::function<void(const QList<QQmlError>&)> failed_;
};

// Closes the splash when another Quick window is first exposed (once).
class TakesTheSplashAway : public QObject {
    Q_OBJECT

public:
    TakesTheSplashAway(QQuickWindow* splash, std::function<void()> takeAway);
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QPointer<QQuickWindow> splash_;
    std::function<void()> takeAway_;
};

// Tells the main window, as the application is asked to quit, that it is quitting.
class LeavesWhenAsked : public QObject {
    Q_OBJECT

public:
    explicit LeavesWhenAsked(const QPointer<QObject>& mainWindow);
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    const QPointer<QObject>& mainWindow_;
};

// A link the desktop opens in the running program goes where a link from another copy goes.
class AnswersALink : public QObject {
    Q_OBJECT

public:
    explicit AnswersALink(SingleInstance& instance);
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    SingleInstance& instance_;
};

}  // namespace tovalin::ui

namespace tovalin::shell {

// What the launch of the windows keeps for the run; the windows are taken down at shutdown.
struct QmlLaunch {
    QPointer<QQuickWindow> splash;
    QPointer<QObject> mainWindow;
    std::unique_ptr<QTimer> incubation;
    std::unique_ptr<QQmlComponent> component;
    std::unique_ptr<ui::PhoneIncubator> incubator;
    std::unique_ptr<ui::TakesTheSplashAway> takesTheSplashAway;
    std::unique_ptr<ui::LeavesWhenAsked> leavesWhenAsked;
    std::unique_ptr<ui::AnswersALink> answersALink;
    std::unique_ptr<ui::WheelAccelerator> wheelAccelerator;
    std::unique_ptr<QQmlComponent> apology;
    // Takes over the building when the splash goes before the main window is built: the splash's
    // own controller goes with it, and nothing would build the rest.
    std::unique_ptr<QQmlIncubationController> ownIncubation;
    // Told once the main window is built; may be empty.
    std::function<void()> whenBuilt;

    QmlLaunch();
    ~QmlLaunch();
};

// Whether the program chooses Qt Quick's own software renderer for its windows. With no graphics device under
// `devices` (a /dev), OpenGL would be Mesa's software rasteriser: it maps LLVM, holds about a hundred
// megabytes more and draws whole frames, where the software renderer draws what changed. A renderer
// named in the environment (QT_QUICK_BACKEND, QSG_RHI_BACKEND) stands.
bool choosesSoftwareDrawing(const QProcessEnvironment& environment, const std::filesystem::path& devices);

// Chooses that renderer for every window when choosesSoftwareDrawing says so of this computer; before
// the first window.
void chooseHowToDraw();

// The start's line about it, once the log is open.
void sayHowTheWindowsAreDrawn();

// The module's components, by the qrc: URL the module puts them under.
inline constexpr const char* kSplashUrl = "qrc:/qt/qml/Tovalin/Splash.qml";
inline constexpr const char* kMainUrl = "qrc:/qt/qml/Tovalin/Main.qml";

// Shows the splash, starts building the main window under it and installs the filters; the
// properties the windows read are set before. Answers 1 when the main window's component has
// errors (each logged). The link is the one of the command line, dialled once the window is built.
std::optional<int> launchTheWindows(QmlLaunch& launch, QQmlApplicationEngine& engine, StartMilestones& milestones,
                                    ui::SingleInstance& instance, const QString& link);

// The window that says the phone could not start, with what Qt complained of.
void apologise(QmlLaunch& launch, QQmlApplicationEngine& engine);

// The previous-run line, when the previous run did not end cleanly.
void sayHowThePreviousRunEnded();

// Deletes the main window and, when still there, the splash.
void takeDownTheWindows(QmlLaunch& launch);

}  // namespace tovalin::shell
