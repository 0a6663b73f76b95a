#include "tovalin/plugins/diagnostics/diagnostics_plugin.h"

#include "tovalin/core/foundation/metrics.h"
#include "tovalin/core/outward/api_help.h"
#include "tovalin/plugins/roster.h"

namespace tovalin::plugins::diagnostics {

container::Manifest diagnosticsManifest() {
    return rosterManifest("diagnostics", "Diagnostics", "The SIP trace, the media statistics, the counters and the bus",
                          {}, {"integration"}, false, true);
}

bool DiagnosticsPlugin::initialize(container::PluginContext&, std::string&) {
    return true;
}

bool DiagnosticsPlugin::ready(container::PluginContext& context, std::string&) {
    auto* router = static_cast<core::ApiRouter*>(context.services.lookUp("integration.routes", typeid(core::ApiRouter), {}));
    if (router == nullptr) {
        return true;
    }
    router_ = router;
    router_->add({"GET", "/metrics", core::ApiAccess::read, "metrics", "Counters in Prometheus text format"}, &metrics);
    return true;
}

void DiagnosticsPlugin::leaving() {
    if (router_ != nullptr) {
        router_->removeRoutesOf("metrics");
        router_ = nullptr;
    }
}

core::ApiResponse DiagnosticsPlugin::metrics(const core::ApiRequest& request) {
    const auto readings = core::MetricRegistry::instance().readings();
    core::ApiResponse response;
    if (core::wantsPlainText(request.header("Accept"))) {
        response.contentType = "text/plain; version=0.0.4; charset=utf-8";
        response.body = core::prometheusText(readings);
    } else {
        response.body = core::metricsJson(readings);
    }
    return response;
}

}  // namespace tovalin::plugins::diagnostics
