#include "tovalin/plugins/didazuro/didazuro_plugin.h"

#include "tovalin/core/foundation/logger.h"
#include "tovalin/plugins/roster.h"

namespace tovalin::plugins::didazuro {

container::Manifest didazuroManifest() {
    return rosterManifest("application", "Application",
                          "Everything this product does, before it was cut into plugins", {"storage"}, {},
                          true, true);
}

bool DidazuroPlugin::initialize(container::PluginContext&, std::string&) {
    return true;
}

container::LogFunction logThroughTheCore() {
    return [](container::Severity severity, std::string_view component, std::string_view message) {
        core::LogLevel level = core::LogLevel::info;
        switch (severity) {
            case container::Severity::error:
                level = core::LogLevel::error;
                break;
            case container::Severity::warning:
                level = core::LogLevel::warning;
                break;
            case container::Severity::trace:
                level = core::LogLevel::trace;
                break;
            default:
                break;
        }
        core::Logger::instance().log(level, component, message);
    };
}

}  // namespace tovalin::plugins::didazuro
