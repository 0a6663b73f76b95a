#include "capture_assembly.h"

#include <QMetaObject>

#include "enrichment_assembly.h"
#include "leaving_the_desk.h"
#include "settings_wiring.h"
#include "tovalin/plugins/tovalin/engine_host.h"

namespace tovalin::shell {

void wireTheCapture(Capture& capture, bool pictures, container::Host& host,
                    plugins::tovalin::EngineHost& engine, QObject& application, SettingsWiring& settings,
                    core::TelemetryStore& telemetry, plugins::storage::IStorageAccess* storage,
                    Enrichment& enrichment) {
    // The made-up meeting belongs to the pictures, as the made-up calls do.
    if (pictures) {
        capture.demoCapture = std::make_unique<ui::DemoCapture>();
    }
    capture.captureTaps = std::make_unique<CaptureTaps>(host, capture.demoCapture.get());
    capture.captureSound = std::make_unique<ui::SoundViewModel>(
        capture.captureTaps.get(), [&application](std::function<void()> work) {
            QMetaObject::invokeMethod(&application, std::move(work), Qt::QueuedConnection);
        });
    CaptureParts parts;
    parts.host = &host;
    parts.application = &application;
    parts.settings = settings.viewModel.get();
    parts.demo = capture.demoCapture.get();
    parts.sound = capture.captureSound.get();
    parts.telemetry = &telemetry;
    parts.storage = storage;
    parts.configuration = [&settings] { return settings.configuration(); };
    parts.written = [&enrichment](const core::Recording& recording) {
        if (EnrichmentServices* services = enrichment.servicesForCaptures.load()) {
            services->recordingKept(recording.id);
        }
    };
    parts.reloadRecordings = [&enrichment] { enrichment.reloadRecordings(); };
    // A capture that begins is a fresh conversation for the prompter; one that ends stops it.
    parts.prompter = [&enrichment](bool running, bool runningChanged) {
        if (!enrichment.prompterWiring) {
            return;
        }
        enrichment.prompterWiring->refreshPrompterReadiness();
        if (!runningChanged) {
            return;
        }
        if (running) {
            enrichment.prompter->freshConversation();
        } else {
            enrichment.prompter->setWaiting(false, enrichment.prompter->session());
            enrichment.prompterWiring->stopThePrompterOnTheEngine();
        }
    };
    capture.wiring = std::make_unique<CaptureWiring>(std::move(parts));
    CaptureWiring& wiring = *capture.wiring;
    wiring.handTheSettingsTheirHooks();
    engine.post([&engine, &wiring] {
        engine.backend->setSoundDeviceWantedCallback(
            [&wiring](bool wanted) { wiring.soundCardWanted(wanted); });
    });
    // A capture of another application's conversation is not left running at an empty desk.
    ui::platform::watchForLeaving([&host, &wiring](ui::platform::Away away) {
        ui::applyLeaving(host, away, [&wiring] { wiring.publishCaptureState(); });
    });
}

}  // namespace tovalin::shell
