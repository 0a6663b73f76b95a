#pragma once

#include <string>

#include "tovalin/container/manifest.h"
#include "tovalin/container/plugin.h"
#include "tovalin/core/processing/job_store.h"
#include "tovalin/core/speech/speech_stores.h"

namespace tovalin::plugins::transcription {

inline constexpr const char* kTranscriptStore = "transcription.transcripts";
inline constexpr const char* kProviderStore = "transcription.providers";
inline constexpr const char* kJobStore = "transcription.jobs";

container::Manifest transcriptionManifest();

// Declares the providers', jobs' and transcripts' tables and offers the storage host's three stores.
class TranscriptionPlugin : public container::IPlugin {
public:
    bool initialize(container::PluginContext& context, std::string& why) override;

private:
    core::ITranscriptStore* transcripts = nullptr;
    core::IProviderStore* providers = nullptr;
    core::IJobStore* jobs = nullptr;
};

}  // namespace tovalin::plugins::transcription
