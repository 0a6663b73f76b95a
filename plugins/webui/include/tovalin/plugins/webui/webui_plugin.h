#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>

#include "tovalin/container/manifest.h"
#include "tovalin/container/plugin.h"
#include "tovalin/container/service_registry.h"
#include "tovalin/core/outward/api_router.h"
#include "tovalin/core/recording/recording_records.h"
#include "tovalin/core/speech/speech_stores.h"
#include "tovalin/plugins/webui/pages.h"

namespace tovalin::plugins::webui {

container::Manifest webUiManifest();

// Through it the desktop program tells the pages the language of its interface.
class IPageLanguage {
public:
    virtual ~IPageLanguage() = default;
    virtual void speak(std::string_view language) = 0;
};

// Serves the recordings list, one page per recording and its sound under /ui on the local API.
class WebUiPlugin : public container::IPlugin, public IPageLanguage {
public:
    bool initialize(container::PluginContext& context, std::string& why) override;
    bool ready(container::PluginContext& context, std::string& why) override;
    void leaving() override;

    void speak(std::string_view language) override;

    core::IRecordingStore* recordings() const;
    core::ITranscriptStore* readings() const;
    // The folder the rows' sound paths start from: the recordings root the settings name now.
    std::filesystem::path soundRoot() const;

    core::ApiResponse list(const core::ApiRequest& request) const;
    core::ApiResponse page(const core::ApiRequest& request) const;
    core::ApiResponse audio(const core::ApiRequest& request) const;

private:
    const Words& wordsOf(const core::ApiRequest& request) const;

    container::ServiceRegistry* registry_ = nullptr;
    const container::Settings* settings_ = nullptr;
    core::ApiRouter* router_ = nullptr;
    std::atomic<const Words*> spoken_{nullptr};
};

}  // namespace tovalin::plugins::webui
