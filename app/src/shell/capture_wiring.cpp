#include "capture_wiring.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <unistd.h>

#include <utility>
#include <vector>

#include "desktop/demo_capture.h"
#include "tovalin/container/host.h"
#include "tovalin/core/outward/telemetry_store.h"
#include "tovalin/plugins/storage/storage_access.h"
#include "viewmodels/capture_control_unkeyworded.h"
#include "viewmodels/settings_view_model.h"
#include "viewmodels/shell_settings_groups.h"
#include "viewmodels/sound_view_model.h"

namespace tovalin::shell {

using plugins::capture::ICaptureControl;

namespace {
constexpr std::string_view kCaptureController = "capture.controller";
}  // namespace

ICaptureControl* captureControllerOf(container::Host& host) {
    return static_cast<ICaptureControl*>(
        host.services.lookUp(kCaptureController, typeid(ICaptureControl), {}));
}

bool useTheCaptureController(container::Host& host, const std::function<void(ICaptureControl&)>& work) {
    return host.services.use<ICaptureControl>(kCaptureController, work);
}

CaptureWiring::CaptureWiring(CaptureParts parts) : parts_(std::move(parts)) {
    // Nothing sounds until a capture runs: the drawing polls only while one does, and until it is at rest.
    if (parts_.sound != nullptr) {
        parts_.sound->setSounding(false);
    }
}

void CaptureWiring::publishCaptureState() {
    // The made-up meeting and the memory of the last publication live on the GUI thread: a report from
    // another thread is published there.
    if (QThread::currentThread() != parts_.application->thread()) {
        QMetaObject::invokeMethod(parts_.application, [this] { publishCaptureState(); }, Qt::QueuedConnection);
        return;
    }
    ICaptureControl::State state;
    if (ICaptureControl* capture = captureControllerOf(*parts_.host)) {
        state = capture->state();
    }
    if (parts_.demo != nullptr && parts_.demo->isCapturing()) {
        state.available = true;
        state.recording = true;
        state.name = parts_.demo->title().toStdString();
        state.elapsed = parts_.demo->elapsed();
    }
    const bool runningChanged = published_.running != state.recording;
    const bool nameChanged = published_.name != state.name;
    published_.running = state.recording;
    published_.name = state.name;
    // Queued even here: the settings page may be asking from inside one of its own calls.
    ui::SettingsViewModel* settings = parts_.settings;
    QMetaObject::invokeMethod(
        parts_.application,
        [settings, state, runningChanged, prompter = parts_.prompter, sound = parts_.sound,
         reload = (runningChanged || nameChanged) ? parts_.reloadRecordings : nullptr] {
            settings->applyCaptureState(state.available, state.detectorAvailable, state.recording,
                                        QString::fromStdString(state.name), state.standingAside);
            if (sound != nullptr) {
                sound->setSounding(state.recording);
            }
            if (prompter) {
                prompter(state.recording, runningChanged);
            }
            if (reload) {
                reload();
            }
        },
        Qt::QueuedConnection);
}

void CaptureWiring::handTheSettingsTheirHooks() {
    ui::SettingsViewModel& settings = *parts_.settings;
    container::Host& host = *parts_.host;
    ui::DemoCapture* demo = parts_.demo;
    settings.setCaptureElapsed([&host, demo]() -> int {
        if (demo != nullptr && demo->isCapturing()) {
            return static_cast<int>(demo->elapsed() / 1000);
        }
        ICaptureControl* capture = captureControllerOf(host);
        return capture == nullptr ? 0 : static_cast<int>(capture->state().elapsed / 1000);
    });
    ui::SoundViewModel* sound = parts_.sound;
    settings.setCaptureDrawingCallback([sound](core::Visualisation drawing) {
        sound->chooseDrawing(drawing);
        sound->follow(drawing == core::Visualisation::off ? QString() : QStringLiteral("capture"));
    });
    settings.setCaptureLevelSource([&host]() -> std::pair<std::uint32_t, std::uint32_t> {
        ICaptureControl* capture = captureControllerOf(host);
        return capture == nullptr ? std::pair<std::uint32_t, std::uint32_t>{0, 0} : capture->takeLevels();
    });
    // Both read the row and write the library: they wait for the store on its thread.
    settings.setCaptureNotACall(
        [this](const QString& recordingId, ui::SettingsViewModel::CaptureReply reply) {
            askTheController(
                [this, id = recordingId.toStdString()](ICaptureControl& capture) {
                    const bool accepted = capture.notACall(id);
                    if (accepted && parts_.reloadRecordings) {
                        QMetaObject::invokeMethod(parts_.application, parts_.reloadRecordings,
                                                  Qt::QueuedConnection);
                    }
                    return accepted;
                },
                std::move(reply));
        });
    settings.setCaptureRename([this](const QString& name, ui::SettingsViewModel::CaptureReply reply) {
        askTheController(
            [wanted = name.toStdString()](ICaptureControl& capture) { return capture.rename(wanted); },
            std::move(reply));
    });
    settings.setCaptureCommand([this, &host](bool start, const QString& what, const QString& process) {
        ICaptureControl* capture = captureControllerOf(host);
        if (capture == nullptr) {
            return false;
        }
        bool done = true;
        if (start) {
            done = capture->start(what.trimmed().toStdString(), process.trimmed().toStdString()) ==
                   plugins::capture::CaptureError::none;
        } else {
            capture->stop();
        }
        publishCaptureState();
        return done;
    });
    if (demo != nullptr) {
        QObject::connect(demo, &ui::DemoCapture::changed, parts_.application, [this] { publishCaptureState(); });
    }
}

void CaptureWiring::askTheController(std::function<bool(ICaptureControl&)> ask,
                                     std::function<void(bool)> reply) {
    if (captureControllerOf(*parts_.host) == nullptr) {
        reply(false);
        return;
    }
    // Under the registry's guard: Capture switched off meanwhile waits until the controller has answered.
    auto asked = [this, ask = std::move(ask)] {
        bool answer = false;
        (void)useTheCaptureController(*parts_.host, [&](ICaptureControl& capture) { answer = ask(capture); });
        publishCaptureState();
        return answer;
    };
    if (parts_.storage == nullptr) {
        reply(asked());
        return;
    }
    parts_.storage->withRecordings([asked = std::move(asked), reply = std::move(reply),
                                    application = parts_.application](core::IRecordingStore&) {
        const bool answer = asked();
        QMetaObject::invokeMethod(
            application, [reply, answer] { reply(answer); }, Qt::QueuedConnection);
    });
}

void CaptureWiring::soundCardWanted(bool wanted) {
    // Told from the stack's side; the controller is looked up where the plug-ins are switched.
    if (QThread::currentThread() != parts_.application->thread()) {
        QMetaObject::invokeMethod(
            parts_.application, [this, wanted] { soundCardWanted(wanted); }, Qt::QueuedConnection);
        return;
    }
    if (ICaptureControl* capture = captureControllerOf(*parts_.host)) {
        capture->yieldTheSoundCard(wanted);
        publishCaptureState();
    }
}

void CaptureWiring::attachCaptureController() {
    // Asked from any thread; the work is done where the plug-ins are switched.
    if (QThread::currentThread() != parts_.application->thread()) {
        QMetaObject::invokeMethod(parts_.application, [this] { attachCaptureController(); }, Qt::QueuedConnection);
        return;
    }
    const ui::CaptureSettings settings =
        ui::captureFrom(parts_.configuration ? core::groupText(parts_.configuration(), "capture") : std::string());
    ICaptureControl* capture = captureControllerOf(*parts_.host);
    if (capture != nullptr) {
        capture->setSettings(ui::asControllerSettings(settings, static_cast<std::uint32_t>(::getpid())));
        capture->setListener([this] { publishCaptureState(); });
        capture->setWritten([this](const core::Recording& recording) {
            if (parts_.telemetry != nullptr) {
                parts_.telemetry->countCapture();
            }
            if (parts_.written) {
                parts_.written(recording);
            }
            if (parts_.reloadRecordings) {
                QMetaObject::invokeMethod(parts_.application, parts_.reloadRecordings, Qt::QueuedConnection);
            }
        });
        capture->setMeetingPhrase(
            [] { return QCoreApplication::translate("capture", "Meeting in %1").toStdString(); });
        ui::SettingsViewModel* model = parts_.settings;
        QObject* application = parts_.application;
        capture->setFound([model, application](const std::string& what, const std::string& process) {
            QMetaObject::invokeMethod(
                application,
                [model, what = QString::fromStdString(what), process = QString::fromStdString(process)] {
                    model->sayFound(what, process);
                },
                Qt::QueuedConnection);
        });
        capture->setLost([model, application] {
            QMetaObject::invokeMethod(application, [model] { model->sayLost(); }, Qt::QueuedConnection);
        });
        capture->setExcluded([model, application](const std::vector<plugins::capture::ApplicationPolicy>& policies) {
            QMetaObject::invokeMethod(
                application, [model, policies] { model->applyCapturePolicies(policies); }, Qt::QueuedConnection);
        });
    }
    parts_.settings->applyCapture(settings);
    publishCaptureState();
    const bool heldOff = heldOffByACall_;
    if (capture != nullptr && capture->suppressed() != heldOff) {
        capture->suppress(heldOff);
        publishCaptureState();
    }
}

}  // namespace tovalin::shell
