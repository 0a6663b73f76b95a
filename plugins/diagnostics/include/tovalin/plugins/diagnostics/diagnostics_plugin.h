#pragma once

#include <string>

#include "tovalin/container/manifest.h"
#include "tovalin/container/plugin.h"
#include "tovalin/core/outward/api_router.h"

namespace tovalin::plugins::diagnostics {

container::Manifest diagnosticsManifest();

// Serves the process's counters at GET /metrics, as Prometheus text when asked for text/plain,
// else as JSON; without the integration plug-in's router it serves nothing.
class DiagnosticsPlugin : public container::IPlugin {
public:
    bool initialize(container::PluginContext& context, std::string& why) override;
    bool ready(container::PluginContext& context, std::string& why) override;
    void leaving() override;

    static core::ApiResponse metrics(const core::ApiRequest& request);

private:
    core::ApiRouter* router_ = nullptr;
};

}  // namespace tovalin::plugins::diagnostics
