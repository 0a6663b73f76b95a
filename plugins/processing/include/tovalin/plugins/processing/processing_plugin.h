#pragma once

#include <string>

#include "tovalin/container/manifest.h"
#include "tovalin/container/plugin.h"
#include "tovalin/core/processing/processing_stores.h"

namespace tovalin::plugins::processing {

inline constexpr const char* kTemplateStore = "processing.templates";
inline constexpr const char* kAutomationStore = "processing.automations";
inline constexpr const char* kArtifactStore = "processing.artifacts";
inline constexpr const char* kUsageStore = "processing.usage";

container::Manifest processingManifest();

// Declares the templates', rules', artifacts' and ledger's tables, asks for the shipped prompts and
// offers the storage host's four stores.
class ProcessingPlugin : public container::IPlugin {
public:
    bool initialize(container::PluginContext& context, std::string& why) override;

private:
    core::ITemplateStore* templates = nullptr;
    core::IAutomationStore* automations = nullptr;
    core::IArtifactStore* artifacts = nullptr;
    core::IUsageStore* usage = nullptr;
};

}  // namespace tovalin::plugins::processing
