#pragma once

#include <filesystem>
#include <string>

#include "tovalin/core/outward/telemetry_service.h"
#include "tovalin/core/outward/telemetry_store.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/http/httplib_http_client.h"
#include "viewmodels/telemetry_view_model.h"

namespace tovalin::plugins::tovalin {
class EngineHost;
}

namespace tovalin::shell {

// The notice whose answer lets reports go.
using ui::kTelemetryNotice;

// Usage reports: the store on its file, the kinds of SIP server the phone meets, and the service with
// its own client, told what every report carries. Built on the GUI thread; the service sends on a
// thread of its own between start and stop.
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
    void start();
    void stop();

    core::TelemetryStore store;
    http::HttplibHttpClient client;
    core::TelemetryService service;
};

}  // namespace tovalin::shell
