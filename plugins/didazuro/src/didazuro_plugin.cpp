#include "tovalin/plugins/didazuro/didazuro_plugin.h"

#include "tovalin/core/foundation/logger.h"
#include "tovalin/plugins/roster.h"

namespace tovalin::plugins::didazuro {

container::Manifest didazuroManifest() {
    container::Manifest manifest;
    manifest.id = "application";
    manifest.name = "Application";
    manifest.summary = "Everything this product does, before it was cut into plugins";
    manifest.version = programVersion();
    manifest.requires_ = {{"storage", {}}};
    manifest.required = true;
    manifest.ui = true;
    return manifest;
}

bool DidazuroPlugin::initialize(container::PluginContext&, std::string&) { return true; }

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
