#include "tovalin/plugins/transcription/transcription_plugin.h"

#include <string>

#include "tovalin/plugins/roster.h"
#include "tovalin/plugins/storage/storage_plugin.h"
#include "tovalin/plugins/transcription/collections.h"

namespace tovalin::plugins::transcription {

container::Manifest transcriptionManifest() {
    return rosterManifest("transcription", "Transcription",
                          "Recognisers, the queue that drives them, and the transcripts they produce",
                          {"mediastorage"}, {"taxonomy"}, false, true);
}

bool TranscriptionPlugin::initialize(container::PluginContext& context, std::string& why) {
    storage::IStorageAccess* access = storage::lookUpStorage(context, why);
    if (access == nullptr) {
        return false;
    }
    access->declareCollections(std::string(collectionsOwner), collectionsVersion,
                               std::string(collectionsDdl));
    transcripts = access->transcripts();
    providers = access->providers();
    jobs = access->jobs();
    if (transcripts == nullptr || providers == nullptr || jobs == nullptr) {
        why = "the store offers no transcript, provider or job repository";
        return false;
    }
    const container::Version version{1, 0, 0};
    if (!context.offer(kTranscriptStore, version, transcripts) ||
        !context.offer(kProviderStore, version, providers) || !context.offer(kJobStore, version, jobs)) {
        why = "something else already offers one of the transcription services";
        return false;
    }
    return true;
}

}  // namespace tovalin::plugins::transcription

extern "C" const tovalin::container::PluginEntry* tovalin_plugin_entry() {
    using tovalin::plugins::transcription::TranscriptionPlugin;
    return &tovalin::plugins::LoadedPlugin<TranscriptionPlugin,
                                           &tovalin::plugins::transcription::transcriptionManifest>::entry;
}
