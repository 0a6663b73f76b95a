#include "qml_launch.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFileOpenEvent>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlIncubationController>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTranslator>

#include <iostream>
#include <utility>

#include "qt_messages.h"
#include "single_instance.h"
#include "start_milestones.h"
#include "tovalin/core/foundation/crash_reports.h"
#include "tovalin/core/foundation/log_sinks.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/telephony/sip_address.h"

namespace tovalin::ui {

PhoneIncubator::PhoneIncubator(std::function<void(QObject*)> built,
                               std::function<void(const QList<QQmlError>&)> failed)
    : QQmlIncubator(Asynchronous), built_(std::move(built)), failed_(std::move(failed)) {}

void PhoneIncubator::setInitialState(QObject* object) {
    // Only a window that asks is told: an initial property it lacks would fail the whole build.
    if (object->property("builtInSlices").isValid()) {
        object->setProperty("builtInSlices", true);
    }
}

void PhoneIncubator::statusChanged(Status status) {
    // Once, either way: both actions are dropped before one runs.
    std::function<void(QObject*)> built = std::move(built_);
    std::function<void(const QList<QQmlError>&)> failed = std::move(failed_);
    built_ = nullptr;
    failed_ = nullptr;
    if (status == Ready && built) {
        built(object());
    } else if (status == Error && failed) {
        failed(errors());
    } else {
        built_ = std::move(built);
        failed_ = std::move(failed);
    }
}

QObject* PhoneIncubator::finishUntold() {
    built_ = nullptr;
    failed_ = nullptr;
    forceCompletion();
    return isReady() ? object() : nullptr;
}

TakesTheSplashAway::TakesTheSplashAway(QQuickWindow* splash, std::function<void()> takeAway)
    : splash_(splash), takeAway_(std::move(takeAway)) {}

bool TakesTheSplashAway::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::Expose && takeAway_) {
        auto* window = qobject_cast<QQuickWindow*>(receiver);
        if (window != nullptr && window != splash_.data() && window->isExposed()) {
            std::function<void()> takeAway = std::move(takeAway_);
            takeAway_ = nullptr;
            takeAway();
        }
    }
    return false;
}

LeavesWhenAsked::LeavesWhenAsked(const QPointer<QObject>& mainWindow) : mainWindow_(mainWindow) {}

bool LeavesWhenAsked::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Quit && mainWindow_) {
        mainWindow_->setProperty("quitting", true);
    }
    return false;
}

AnswersALink::AnswersALink(SingleInstance& instance) : instance_(instance) {}

bool AnswersALink::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::FileOpen) {
        const QByteArray link = static_cast<QFileOpenEvent*>(event)->url().toString().toUtf8();
        const std::optional<std::string> target =
            core::dialLink(std::string_view(link.constData(), static_cast<std::size_t>(link.size())));
        if (target && !target->empty()) {
            instance_.broughtALink(QString::fromUtf8(link));
        }
    }
    return false;
}

}  // namespace tovalin::ui

namespace tovalin::shell {
namespace {

// Chosen before the log is open, said once it is.
bool drawnInSoftware = false;

void logUi(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, "ui", message);
}

const char* const kApologyQml = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovalin.Style

ApplicationWindow {
    width: 620
    height: 320
    visible: true
    title: "Tovalin"
    property string heading
    property string said
    property string hint
    property string closeText

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 12
        Label {
            text: heading
            textFormat: Text.PlainText
            font.pixelSize: 18
            font.bold: true
        }
        Label {
            text: said
            textFormat: Text.PlainText
            Layout.fillWidth: true
            wrapMode: Text.Wrap
        }
        Label {
            text: hint
            textFormat: Text.PlainText
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            opacity: 0.7
        }
        Button {
            text: closeText
            onClicked: Qt.quit()
        }
    }
}
)";

// Closes the splash once, whoever comes first: the built window or another window's first exposure.
void closeTheSplash(QmlLaunch& launch, StartMilestones& milestones, QQmlEngine& engine) {
    if (!launch.splash) {
        return;
    }
    if (!launch.mainWindow && engine.incubationController() == launch.splash->incubationController()) {
        launch.ownIncubation = std::make_unique<QQmlIncubationController>();
        engine.setIncubationController(launch.ownIncubation.get());
    }
    milestones.noteMilestone("the splash goes");
    QQuickWindow* splash = launch.splash.data();
    launch.splash.clear();
    splash->close();
}

}  // namespace

bool choosesSoftwareDrawing(const QProcessEnvironment& environment, const std::filesystem::path& devices) {
    for (const char* chosen : {"QT_QUICK_BACKEND", "QSG_RHI_BACKEND"}) {
        if (!environment.value(QString::fromLatin1(chosen)).isEmpty()) {
            return false;
        }
    }
    std::error_code unreadable;
    // NVIDIA's own driver may run without a DRM node.
    if (std::filesystem::exists(devices / "nvidiactl", unreadable)) {
        return false;
    }
    for (std::filesystem::directory_iterator entry(devices / "dri", unreadable), end;
         !unreadable && entry != end; entry.increment(unreadable)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with("renderD") || name.starts_with("card")) {
            return false;
        }
    }
    return true;
}

void chooseHowToDraw() {
    drawnInSoftware = choosesSoftwareDrawing(QProcessEnvironment::systemEnvironment(), "/dev");
    if (drawnInSoftware) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

void sayHowTheWindowsAreDrawn() {
    if (drawnInSoftware) {
        logUi(core::LogLevel::info, "start: no graphics device; the windows are drawn in software");
    }
}

QmlLaunch::QmlLaunch() = default;
QmlLaunch::~QmlLaunch() = default;

std::optional<int> launchTheWindows(QmlLaunch& launch, QQmlApplicationEngine& engine, StartMilestones& milestones,
                                    ui::SingleInstance& instance, const QString& link) {
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, QCoreApplication::instance(),
        [&launch, &engine](const QUrl&) { apologise(launch, engine); }, Qt::QueuedConnection);
    milestones.noteMilestone("the wiring");

    engine.load(QUrl(QString::fromLatin1(kSplashUrl)));
    // The engine's first load installs Qt's own catalogue for the system's locale, over those of the
    // language the windows speak (Japanese file dialogs in an English window): taken out before any
    // window but the splash, which shows none of Qt's texts, is built.
    for (QTranslator* own : engine.findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(own);
        delete own;
    }
    milestones.noteMilestone("the splash");
    const QList<QObject*> roots = engine.rootObjects();
    launch.splash = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.last());
    if (launch.splash) {
        engine.setIncubationController(launch.splash->incubationController());
    }

    QCoreApplication* application = QCoreApplication::instance();
    launch.takesTheSplashAway = std::make_unique<ui::TakesTheSplashAway>(
        launch.splash.data(), [&launch, &milestones, &engine] { closeTheSplash(launch, milestones, engine); });
    application->installEventFilter(launch.takesTheSplashAway.get());
    launch.leavesWhenAsked = std::make_unique<ui::LeavesWhenAsked>(launch.mainWindow);
    application->installEventFilter(launch.leavesWhenAsked.get());
    launch.answersALink = std::make_unique<ui::AnswersALink>(instance);
    application->installEventFilter(launch.answersALink.get());
    launch.wheelAccelerator = std::make_unique<ui::WheelAccelerator>();
    application->installEventFilter(launch.wheelAccelerator.get());

    launch.incubation = std::make_unique<QTimer>();
    launch.component = std::make_unique<QQmlComponent>(&engine, QUrl(QString::fromLatin1(kMainUrl)));
    launch.incubator = std::make_unique<ui::PhoneIncubator>(
        [&launch, &milestones, &instance, &engine, link](QObject* window) {
            milestones.noteMilestone("the window built");
            launch.mainWindow = window;
            if (launch.whenBuilt) {
                launch.whenBuilt();
            }
            if (auto* quick = qobject_cast<QQuickWindow*>(window)) {
                // Frames are swapped on the render thread; only the first one's news is wanted.
                QObject::connect(
                    quick, &QQuickWindow::frameSwapped, quick,
                    [&milestones] { milestones.noteMilestone("the first frame"); },
                    static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
            }
            launch.incubation->stop();
            // Queued: the build reports itself ready before its last objects are through, and a page
            // stood up among them would be built in slices too.
            QMetaObject::invokeMethod(window, "standUp", Qt::QueuedConnection);
            closeTheSplash(launch, milestones, engine);
            if (!link.isEmpty()) {
                instance.broughtALink(link);
            }
        },
        [&launch](const QList<QQmlError>& errors) {
            // Read without fault and still not made: nothing more will come of the slices, and the splash
            // would stand over a GUI thread spinning for nothing.
            launch.incubation->stop();
            for (const QQmlError& error : errors) {
                logUi(core::LogLevel::error, error.toString().toStdString());
            }
            logUi(core::LogLevel::error, "the main window could not be made; the phone ends");
            std::cerr << "The phone's window could not be made; the log says why: "
                      << core::asUtf8(core::defaultLogFile()) << "\n";
            QCoreApplication::exit(1);
        });

    if (launch.component->isError()) {
        for (const QQmlError& error : launch.component->errors()) {
            logUi(core::LogLevel::error, error.toString().toStdString());
        }
        return 1;
    }
    launch.incubation->setInterval(0);
    QObject::connect(launch.incubation.get(), &QTimer::timeout, &engine, [&engine] {
        if (QQmlIncubationController* controller = engine.incubationController()) {
            controller->incubateFor(10);
        }
    });
    launch.incubation->start();
    launch.component->create(*launch.incubator);
    milestones.startLogging();
    sayHowThePreviousRunEnded();
    return std::nullopt;
}

void apologise(QmlLaunch& launch, QQmlApplicationEngine& engine) {
    const std::vector<QString> problems = recentQtProblems();
    QStringList lines(problems.begin(), problems.end());
    const QString said =
        lines.isEmpty() ? QStringLiteral("The window could not be built.") : lines.join(QLatin1Char('\n'));
    const std::filesystem::path logFile = core::defaultLogFile();
    core::Logger::instance().setSink(std::make_shared<core::FileLogSink>(logFile));
    logUi(core::LogLevel::error, "the window could not be built: " + said.toStdString());

    launch.apology = std::make_unique<QQmlComponent>(&engine);
    launch.apology->setData(kApologyQml, QUrl(QStringLiteral("qrc:/tovalin/apology.qml")));
    QObject* window = launch.apology->isError() ? nullptr : launch.apology->create();
    if (window == nullptr) {
        QCoreApplication::exit(1);
        return;
    }
    window->setParent(QCoreApplication::instance());
    window->setProperty("heading", QCoreApplication::translate("Apology", "The phone could not start."));
    window->setProperty("said", said);
    window->setProperty("hint", QCoreApplication::translate("Apology", "The whole of it is in %1")
                                    .arg(QString::fromStdString(core::asUtf8(logFile))));
    window->setProperty("closeText", QCoreApplication::translate("Apology", "Close"));
}

void sayHowThePreviousRunEnded() {
    const std::optional<core::CrashReport> previous = core::lastRunCrashed();
    if (!previous) {
        return;
    }
    std::string line = "the previous run ended unexpectedly";
    if (!previous->report.empty()) {
        line += "; what it left is in " + previous->report;
    } else {
        line += " and left nothing behind, which is what a power cut or a killed process looks like";
    }
    if (!previous->dump.empty()) {
        line += ", with a crash dump beside it";
    }
    logUi(core::LogLevel::warning, line);
}

namespace {

// How long the rows still being built may take to finish at the end, and in what steps: a few lists'
// worth of rows, within a quit's patience.
constexpr int kLongestFinish = 5000;
constexpr int kFinishStep = 50;

}  // namespace

void takeDownTheWindows(QmlLaunch& launch) {
    // A screen reader that follows the windows hears nothing of their going: Qt 6.4's bridge reads each
    // item's state as it is hidden, and an item hidden while its window is deleted is half gone.
    QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
    // A window still being built is finished and goes as a built one, before the objects its bindings
    // read go. Qt 6.4's clear() of a build whose objects are made deletes them newest first: the tray's
    // menu before the tray, whose destructor then reaches the menu.
    if (launch.incubation) {
        launch.incubation->stop();
    }
    if (launch.incubator && launch.incubator->isLoading()) {
        launch.mainWindow = launch.incubator->finishUntold();
    }
    // What is still being built in the background (a list's rows past those it shows) is finished while
    // its window stands: in Qt 6.4 one that goes half-built stays counted as being made, and the engine
    // says so on the standard error when it is destroyed.
    if (QQmlIncubationController* controller =
            launch.component ? launch.component->engine()->incubationController() : nullptr) {
        const QDeadlineTimer deadline(kLongestFinish);
        while (controller->incubatingObjectCount() > 0 && !deadline.hasExpired()) {
            controller->incubateFor(kFinishStep);
        }
    }
    delete launch.mainWindow.data();
    delete launch.splash.data();
    // What an abandoned build had made goes later, by deferred deletion: now, while what it reads lives.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace tovalin::shell
