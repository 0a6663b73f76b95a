#include "tovalin/plugins/processing/processing_plugin.h"

#include <string>

#include "tovalin/plugins/processing/collections.h"
#include "tovalin/plugins/roster.h"
#include "tovalin/plugins/storage/storage_plugin.h"

namespace tovalin::plugins::processing {

container::Manifest processingManifest() {
    return rosterManifest("processing", "Processing",
                          "Prompts, the rules that fire them, what a model answers, and what it cost",
                          {"storage", "transcription"}, {"taxonomy"}, false, true);
}

bool ProcessingPlugin::initialize(container::PluginContext& context, std::string& why) {
    storage::IStorageAccess* access = storage::lookUpStorage(context, why);
    if (access == nullptr) {
        return false;
    }
    access->declareCollections(std::string(collectionsOwner), collectionsVersion, std::string(collectionsDdl),
                               collectionsAdded);
    access->seedShippedPrompts();
    templates = access->templates();
    automations = access->automations();
    artifacts = access->artifacts();
    usage = access->usage();
    if (templates == nullptr || automations == nullptr || artifacts == nullptr || usage == nullptr) {
        why = "the store offers no template, rule, artefact or ledger repository";
        return false;
    }
    const container::Version version{1, 0, 0};
    if (!context.offer(kTemplateStore, version, templates) ||
        !context.offer(kAutomationStore, version, automations) ||
        !context.offer(kArtifactStore, version, artifacts) || !context.offer(kUsageStore, version, usage)) {
        why = "something else already offers one of the processing services";
        return false;
    }
    return true;
}

}  // namespace tovalin::plugins::processing

extern "C" const tovalin::container::PluginEntry* tovalin_plugin_entry() {
    using tovalin::plugins::processing::ProcessingPlugin;
    return &tovalin::plugins::LoadedPlugin<ProcessingPlugin,
                                           &tovalin::plugins::processing::processingManifest>::entry;
}
