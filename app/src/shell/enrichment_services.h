#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tovalin/core/processing/generation_service.h"
#include "tovalin/core/processing/job_runner.h"
#include "tovalin/core/processing/pipeline_engine.h"
#include "tovalin/core/recording/recordings_root.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/core/speech/transcription_service.h"
#include "tovalin/http/beast_web_socket.h"
#include "tovalin/http/httplib_http_client.h"

namespace tovalin::container {
class Host;
}
namespace tovalin::plugins::storage {
class IStorageAccess;
}
namespace tovalin::plugins::tovalin {
class EngineHost;
}
namespace tovalin::secrets {
class ICredentialStore;
}
namespace tovalin::ui {
class JobsViewModel;
class SettingsViewModel;
}  // namespace tovalin::ui

namespace tovalin::shell {

// Two workers; three tries, the second after about 30 s and the third after about 90 s; an idle
// worker looks again after 2 s.
core::JobPolicy enrichmentJobPolicy();

// The month's processing as the settings page says it: nothing yet, the tokens at no charge, or the
// cost; behind the ceiling's sentence once the rules have stopped for the month.
QString spendLine(const core::MonthlySpend& spend);

// Gives every recogniser without a language of its own the language and says how many took it; the
// number saved, or nothing when the recognisers could not be listed.
std::optional<int> moveTheLanguageIntoTheRecognisers(core::IProviderStore& providers, const std::string& language);

// The item of the engine host's credential store a provider's key is kept under.
std::string providerSecretName(const std::string& providerId);

// What the enrichment services are built over, each owned by the program for the whole run.
struct EnrichmentParts {
    QObject* application = nullptr;
    plugins::storage::IStorageAccess* storage = nullptr;
    // The dictionaries as the taxonomy plug-in offers them at the moment.
    core::ITaxonomyStore* dictionaries = nullptr;
    // Null: no keys, no written recordings and no library check.
    plugins::tovalin::EngineHost* engine = nullptr;
    // Where the providers' keys are read; null: the engine host's.
    secrets::ICredentialStore* keyring = nullptr;
    // Null: nothing is announced on the bus and the services stay unarmed until armed by hand.
    container::Host* host = nullptr;
    ui::SettingsViewModel* settings = nullptr;
    ui::JobsViewModel* jobs = nullptr;  // may be missing
    // Hands a settings group's applier to the settings sink, on the thread that applies the groups;
    // may be empty.
    std::function<void(const std::string& group, std::function<void(const std::string&)> applier)> ownGroup;
    // The settings as loaded at start.
    core::StoredConfiguration stored;
    // The folder the recordings' paths are relative to, as the recording settings name it now.
    core::RecordingsFolder recordingsRoot;
    std::string interfaceLanguage;
    core::JobPolicy policy = enrichmentJobPolicy();
};

// The processing the desktop program runs itself: the HTTP client, the persistent job runner, the
// transcription and generation services and the automation pipeline, bound to the storage
// plug-in's stores, to the providers this build speaks to, to the keys in the credential store, to
// the settings and to the job list. The store is used only on the store thread or on the runner's
// workers; the GUI thread and the telephone's loop only hand work over.
class EnrichmentServices {
public:
    // Builds and binds everything; nothing is claimed until `start`. GUI thread.
    explicit EnrichmentServices(EnrichmentParts parts);
    // Stops the runner.
    ~EnrichmentServices();
    EnrichmentServices(const EnrichmentServices&) = delete;
    EnrichmentServices& operator=(const EnrichmentServices&) = delete;

    // Applies the stored pipeline and transcription groups, gives the library its check and, on the
    // store thread after the recognisers took the stored language, starts the runner. GUI thread.
    void start();
    // Stops the runner and keeps it stopped, also when the store thread has not started it yet.
    void stop();
    // Switches each service on exactly while the plug-in holding its results runs. GUI thread.
    void arm();

    // A conversation newly kept in the library (a call's recording, a capture): on the store thread its
    // automation rules move on, then it is announced on the bus. Any thread.
    void recordingKept(const std::string& recordingId);
    // Reads the month's processing on the store thread and shows it in the settings. Any thread.
    void showMonthlySpend();
    // Reads the job list on the store thread and hands it to the job list. Any thread.
    void reloadJobs();
    // Whether the recording has queued or running work, as the library's sweep asks it; any thread.
    bool stillInUse(const std::string& recordingId) const;
    // True once the store thread has started the runner.
    bool started() const { return started_.load(); }
    // Told of every change of an answer, after the month's line; on the thread that changed it.
    // Added while wiring.
    void watchTheAnswers(core::GenerationService::Watcher watcher);

    // The recogniser and the model of a provider's type over the one client; null for a type this
    // build does not speak to.
    std::shared_ptr<core::IAsrProvider> makeRecogniser(const core::ProviderConfig& configuration);
    std::shared_ptr<core::ILlmProvider> makeModel(const core::ProviderConfig& configuration);
    // A provider's stored key; empty when none is kept or the keyring would not say. The caller's thread.
    std::string secretOf(const std::string& providerId) const;

private:
    void bindTheServices();
    void watchTheJobs();
    void ownTheGroups();
    void listenForRecordings();
    void applyPipeline(const std::string& text);
    void applyTranscription(const std::string& text);
    // Runs the work on the GUI thread, queued.
    void onTheGuiThread(std::function<void()> work) const;

    EnrichmentParts parts_;
    std::mutex answerWatchersMutex_;
    std::vector<core::GenerationService::Watcher> answerWatchers_;
    std::mutex startMutex_;
    bool stopped_ = false;
    std::atomic<bool> started_{false};

public:
    // In the order they are built; taken down in reverse.
    http::HttplibHttpClient client;
    core::JobRunner runner;
    core::TranscriptionService transcription;
    http::BeastWebSocketFactory sockets;
    core::GenerationService generation;
    core::PipelineEngine pipeline;
};

}  // namespace tovalin::shell
