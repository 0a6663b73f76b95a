#include "telemetry_wiring.h"

#include <chrono>

#include <QMetaObject>
#include <QObject>

#include "settings_wiring.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/outward/feedback.h"
#include "tovalin/core/outward/usage_report.h"
#include "tovalin/core/settings/settings_groups_application.h"
#include "tovalin/plugins/tovalin/engine_host.h"
#include "viewmodels/about_view_model.h"
#include "viewmodels/dashboard_view_model.h"

namespace tovalin::shell {

HandSends::~HandSends() {
    stop();
}

bool HandSends::run(std::function<void(const Stopped&)> work) {
    std::lock_guard lock(mutex_);
    if (stopped_) {
        return false;
    }
    // The threads that ended are joined here, so the list holds only what may still run.
    std::erase_if(flights_, [](Flight& flight) {
        if (!flight.done->load()) {
            return false;
        }
        flight.thread.join();
        return true;
    });
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([this, done, work = std::move(work)] {
        work([this] { return stopping_.load(); });
        done->store(true);
    });
    flights_.push_back({std::move(thread), std::move(done)});
    return true;
}

void HandSends::stop() {
    std::vector<Flight> flying;
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        stopping_.store(true);
        flying.swap(flights_);
    }
    for (Flight& flight : flying) {
        flight.thread.join();
    }
}

TelemetryWiring::TelemetryWiring(const std::filesystem::path& file)
    : store(file), service(store, client, [] { return std::chrono::time_point_cast<std::chrono::microseconds>(
                                                        std::chrono::system_clock::now()); }) {}

TelemetryWiring::~TelemetryWiring() {
    stop();
}

void TelemetryWiring::listenForServers(plugins::tovalin::EngineHost& engine) {
    core::TelemetryStore* kept = &store;
    engine.backend->setSwitchListener([kept](std::string server) {
        if (std::string kind = core::sipServerKind(server); !kind.empty()) {
            kept->sawServer(kind);
        }
    });
    engine.post([&engine, kept] {
        engine.engine->setServerListener([kept](const std::string&, const std::string& server) {
            const std::string kind = core::sipServerKind(server);
            kept->sawServer(kind);
            const core::LogAttribute attributes[] = {{"said", server}, {"sent", kind}};
            core::Logger::instance().log(core::LogLevel::debug, "telemetry", "a registrar said what it is", attributes);
        });
    });
}

void TelemetryWiring::describe(std::string_view layout, std::string_view language) {
    service.setFacts(core::machineFacts());
    service.setLayout(layout);
    service.setLanguage(language);
}

void TelemetryWiring::applyStored(const core::StoredConfiguration& stored) {
    setMode(core::telemetryFrom(core::groupText(stored, "telemetry")).mode);
    service.setNoticeAnswered(store.state().noticeSeen == kTelemetryNotice);
}

void TelemetryWiring::setMode(core::TelemetryMode mode) {
    service.setMode(mode);
    if (mode != core::TelemetryMode::extended) {
        store.forgetCounters();
    }
}

void TelemetryWiring::bind(ui::TelemetryViewModel& model, ui::TelemetryViewModel::ModeHook storeMode,
                           std::filesystem::path logFile, std::filesystem::path crashFolder) {
    model_ = &model;
    ui::TelemetryViewModel* view = &model;
    QObject::connect(
        view, &ui::TelemetryViewModel::noticeAccepted, view, [this] { service.setNoticeAnswered(true); },
        Qt::DirectConnection);
    model.bind(&store, [this](core::TelemetryMode mode) { setMode(mode); }, std::move(storeMode));
    model.setOverviewListener([this](int done) { service.setOverviewDone(done); });
    // The outcomes are queued to the view model, which lives on until stop() has joined the sends.
    model.setReportSender([this, view] {
        const bool running = sends_.run([this, view](const HandSends::Stopped& stopped) {
            const bool taken = service.send(stopped);
            const QString host = QString::fromStdString(service.lastHost());
            QMetaObject::invokeMethod(
                view, [view, taken, host] { view->reportFinished(taken, host); }, Qt::QueuedConnection);
        });
        if (!running) {
            view->reportFinished(false, QString::fromStdString(service.lastHost()));
        }
    });
    model.setPaths(logFile, crashFolder);
    model.setFeedbackSender([this, view, logFile, crashFolder](core::FeedbackReport report, bool attach) {
        const bool running = sends_.run([this, view, logFile, crashFolder, report = std::move(report),
                                         attach](const HandSends::Stopped& stopped) {
            // A crash dump is a copy of the phone's memory and the form asks no agreement to it: the log's
            // end and the crash report go, never the dump.
            std::vector<core::Attachment> files =
                attach ? core::attachmentsFor(logFile, crashFolder, false) : std::vector<core::Attachment>{};
            const bool arrived = service.sendFeedback(report, std::move(files), stopped);
            QMetaObject::invokeMethod(
                view, [view, arrived] { view->feedbackFinished(arrived); }, Qt::QueuedConnection);
        });
        if (!running) {
            view->feedbackFinished(false);
        }
    });
    service.setNoticeAnswered(!model.noticeWanted());
}

void TelemetryWiring::followTheCountry(ui::About& about) {
    ui::About* kept = &about;
    QObject::connect(kept, &ui::About::countryChanged, kept,
                     [this, kept] { service.setCountry(kept->country().toStdString()); });
    service.setCountry(about.country().toStdString());
}

void TelemetryWiring::speak(std::string_view contentLanguage) {
    service.setLanguage(contentLanguage);
    if (model_ != nullptr) {
        model_->retranslate();
    }
}

void TelemetryWiring::start() {
    service.start();
}

void TelemetryWiring::stop() {
    service.stop();
    sends_.stop();
}

ui::TelemetryViewModel::ModeHook storingTheMode(plugins::tovalin::EngineHost& engine, SettingsWiring& settings) {
    plugins::tovalin::EngineHost* loop = &engine;
    SettingsWiring* kept = &settings;
    return [loop, kept](core::TelemetryMode mode) {
        loop->post([kept, mode] {
            core::TelemetrySettings chosen = core::telemetryFrom(core::groupText(kept->configuration(), "telemetry"));
            chosen.mode = mode;
            kept->storeGroup("telemetry", core::asText(chosen));
        });
    };
}

void noteTheDeliveredFeedback(ui::TelemetryViewModel& model, ui::DashboardViewModel& deeds) {
    ui::TelemetryViewModel* view = &model;
    ui::DashboardViewModel* noted = &deeds;
    QObject::connect(view, &ui::TelemetryViewModel::feedbackChanged, noted, [view, noted] {
        if (view->delivered()) {
            noted->note(QStringLiteral("feedback.sent"));
        }
    });
}

}  // namespace tovalin::shell
