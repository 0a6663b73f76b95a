#include "telemetry_wiring.h"

#include <chrono>

#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/outward/usage_report.h"
#include "tovalin/core/settings/settings_groups_application.h"
#include "tovalin/plugins/tovalin/engine_host.h"

namespace tovalin::shell {

TelemetryWiring::TelemetryWiring(const std::filesystem::path& file)
    : store(file), service(store, client, [] { return std::chrono::time_point_cast<std::chrono::microseconds>(
                                                        std::chrono::system_clock::now()); }) {}

TelemetryWiring::~TelemetryWiring() {
    service.stop();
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

void TelemetryWiring::start() {
    service.start();
}

void TelemetryWiring::stop() {
    service.stop();
}

}  // namespace tovalin::shell
