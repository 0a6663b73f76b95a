#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tovalin/core/outward/telemetry_service.h"
#include "tovalin/core/outward/telemetry_store.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/http/httplib_http_client.h"
#include "viewmodels/telemetry_view_model.h"

namespace tovalin::plugins::tovalin {
class EngineHost;
}

namespace tovalin::ui {
class About;
class DashboardViewModel;
}  // namespace tovalin::ui

namespace tovalin::shell {

struct SettingsWiring;

// The notice whose answer lets reports go.
using ui::kTelemetryNotice;

// The threads of the reports and messages sent by hand. Each is told to give up once the sends stop,
// and every one is joined then, so none outlives what it uses.
class HandSends {
public:
    using Stopped = std::function<bool()>;

    HandSends() = default;
    ~HandSends();
    HandSends(const HandSends&) = delete;
    HandSends& operator=(const HandSends&) = delete;

    // Runs the work on a thread of its own; false, and nothing runs, once the sends have stopped.
    bool run(std::function<void(const Stopped&)> work);
    // Any thread but a send's own.
    void stop();

private:
    struct Flight {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    std::mutex mutex_;
    bool stopped_ = false;
    std::atomic<bool> stopping_{false};
    std::vector<Flight> flights_;
};

// Usage reports and feedback: the store on its file, the kinds of SIP server the phone meets, and the
// service with its own client, told what every report carries; the telemetry view model's hooks. Built
// on the GUI thread; the service sends on a thread of its own between start and stop, and the reports
// and messages asked for by hand on threads that stop joins.
class TelemetryWiring {
public:
    explicit TelemetryWiring(const std::filesystem::path& file);
    ~TelemetryWiring();
    TelemetryWiring(const TelemetryWiring&) = delete;
    TelemetryWiring& operator=(const TelemetryWiring&) = delete;

    // The switch's Server header of every answer, and the registrar's of every registration, as kinds.
    void listenForServers(plugins::tovalin::EngineHost& engine);
    // The machine, the arrangement the program runs in and the content language.
    void describe(std::string_view layout, std::string_view language);
    // The mode of the stored telemetry group (basic when none is stored) and whether the notice was
    // answered.
    void applyStored(const core::StoredConfiguration& stored);
    // The mode as chosen: a mode short of extended forgets the counters.
    void setMode(core::TelemetryMode mode);

    // The view model's hooks: the mode for the service, the mode stored (may be empty), the overview's
    // count, a report now, feedback with the log file and the crash reports' folder, and the notice's
    // answer. The view model must outlive stop(). GUI thread, once.
    void bind(ui::TelemetryViewModel& model, ui::TelemetryViewModel::ModeHook storeMode,
              std::filesystem::path logFile, std::filesystem::path crashFolder);
    // Every report goes to the hosts of the country About names, and follows it.
    void followTheCountry(ui::About& about);
    // The interface language moved: the content language reported, and the texts read again.
    void speak(std::string_view contentLanguage);

    void start();
    // Stops the schedule, gives up the sends asked for by hand and waits for their threads.
    void stop();

    core::TelemetryStore store;
    http::HttplibHttpClient client;
    core::TelemetryService service;

private:
    HandSends sends_;
    ui::TelemetryViewModel* model_ = nullptr;
};

// The store hook: the chosen mode is written as the "telemetry" group through the settings controller
// on the telephone's loop, like every other settings group.
ui::TelemetryViewModel::ModeHook storingTheMode(plugins::tovalin::EngineHost& engine, SettingsWiring& settings);

// A message that arrived is noted once as done for the first time.
void noteTheDeliveredFeedback(ui::TelemetryViewModel& model, ui::DashboardViewModel& deeds);

}  // namespace tovalin::shell
