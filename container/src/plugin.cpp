#include "tovalin/container/plugin.h"

namespace tovalin::container {

std::string_view toString(Severity severity) {
    switch (severity) {
        case Severity::error:
            return "error";
        case Severity::warning:
            return "warning";
        case Severity::info:
            return "info";
        case Severity::trace:
            return "trace";
    }
    return "unknown";
}

// Defined here, once, so that every library shares one identity and one vtable of IPlugin.
IPlugin::~IPlugin() = default;

bool IPlugin::ready(PluginContext&, std::string&) {
    return true;
}

void IPlugin::leaving() {}

}  // namespace tovalin::container
