#include "tovalin/plugins/recording/recording_plugin.h"

#include "tovalin/core/recording/recording_records.h"
#include "tovalin/plugins/roster.h"

namespace tovalin::plugins::recording {

container::Manifest recordingManifest() {
    return rosterManifest("recording", "Recording", "Recording calls, and telling the other party about it",
                          {"tovalin", "mediastorage"}, {}, false, true);
}

bool RecordingPlugin::initialize(container::PluginContext& context, std::string& why) {
    if (context.services.lookUp("mediastorage.recordings", typeid(core::IRecordingStore), {}) == nullptr) {
        why = "the recordings library is not there";
        return false;
    }
    auto* host = static_cast<tovalin::EngineHost*>(context.services.lookUp("tovalin.engine", typeid(tovalin::EngineHost), {}));
    if (host == nullptr) {
        return true;
    }
    host_ = host;
    controller_ = host->recorder.get();
    host_->armRecording(true);
    if (!offerOrSay(context, "recording.controller", controller_, why)) {
        return false;
    }
    // Made once: the telephone's loop may still be in a call on it while the plug-in is switched.
    if (!policy_) {
        policy_ = std::make_unique<ConsentPolicy>(*controller_);
    }
    if (!offerOrSay<IConsentPolicy>(context, "recording.consent", policy_.get(), why)) {
        return false;
    }
    // The list belongs to the telephone thread, so it is copied there.
    host_->post([policy = policy_.get(), host = host_] { policy->accountsChanged(host->knownAccounts); });
    return true;
}

void RecordingPlugin::leaving() {
    if (host_ != nullptr) {
        host_->armRecording(false);
    }
}

}  // namespace tovalin::plugins::recording

extern "C" const tovalin::container::PluginEntry* tovalin_plugin_entry() {
    using tovalin::plugins::recording::RecordingPlugin;
    return &tovalin::plugins::LoadedPlugin<RecordingPlugin, &tovalin::plugins::recording::recordingManifest>::entry;
}
