#include "enrichment_services.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMetaObject>

#include <typeinfo>
#include <utility>
#include <vector>

#include "enrichment/stems_wiring.h"
#include "recording_finished.h"
#include "tovalin/container/host.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/speech/recogniser_catalogue.h"
#include "tovalin/core/speech/streamed_transcription.h"
#include "tovalin/http/anthropic_chat_provider.h"
#include "tovalin/http/assemblyai_asr.h"
#include "tovalin/http/deepgram_asr.h"
#include "tovalin/http/elevenlabs_asr.h"
#include "tovalin/http/openai_asr.h"
#include "tovalin/http/openai_chat_provider.h"
#include "tovalin/http/soniox_asr.h"
#include "tovalin/http/speechmatics_asr.h"
#include "tovalin/http/streaming_protocol.h"
#include "tovalin/http/xai_asr.h"
#include "tovalin/http/yandex_asr.h"
#include "tovalin/media/asr_audio.h"
#include "tovalin/plugins/storage/storage_access.h"
#include "tovalin/plugins/tovalin/engine_host.h"
#include "viewmodels/jobs_view_model.h"
#include "viewmodels/settings_view_model.h"
#include "viewmodels/shell_settings_groups.h"

namespace tovalin::shell {
namespace {

constexpr std::int64_t kListedJobs = 100;

qint64 millisecondsOf(core::WallTime time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

ui::JobsViewModel::Entry entryOf(const core::Job& job, core::IRecordingStore& recordings) {
    ui::JobsViewModel::Entry entry;
    entry.id = QString::fromStdString(job.id);
    entry.recordingId = QString::fromStdString(job.recordingId);
    core::Recording recording;
    if (!job.recordingId.empty() && recordings.recording(job.recordingId, recording) == core::StoreStatus::ok) {
        entry.party = QString::fromStdString(recording.remote_name.empty() ? recording.remote_number
                                                                           : recording.remote_name);
        entry.startedAtMs = millisecondsOf(recording.started_at);
    }
    entry.sinceMs = millisecondsOf(job.updatedAt);
    entry.createdAtMs = millisecondsOf(job.createdAt);
    entry.state = job.state;
    entry.kind = job.kind;
    entry.attempts = static_cast<int>(job.attempts);
    entry.error = QString::fromStdString(job.error);
    return entry;
}

}  // namespace

core::JobPolicy enrichmentJobPolicy() {
    core::JobPolicy policy;
    policy.workers = 2;
    policy.attempts = 3;
    policy.backoff.initial = 30'000;
    policy.backoff.maximum = 900'000;
    policy.backoff.factor = 3.0;
    policy.backoff.jitter = 0.2;
    policy.idleWaitMs = 2'000;
    return policy;
}

QString spendLine(const core::MonthlySpend& spend) {
    QString line;
    if (spend.uses <= 0) {
        line = QCoreApplication::translate("PipelineSpend", "Nothing has been processed this month.");
    } else if (spend.costMicros <= 0) {
        const qlonglong tokens = static_cast<qlonglong>(spend.promptTokens + spend.answerTokens);
        // lupdate reads no cast as the count, so the count is a name of its own.
        const int requests = static_cast<int>(spend.uses);
        line = QCoreApplication::translate(
                   "QObject", "This month: %1 tokens, over %n request(s), at no charge.", nullptr, requests)
                   .arg(QLocale::system().toString(tokens));
    } else {
        const int requests = static_cast<int>(spend.uses);
        line =
            QCoreApplication::translate("QObject", "This month: %1, over %n request(s).", nullptr, requests)
                .arg(QLocale::system().toString(static_cast<double>(spend.costMicros) / 1'000'000.0, 'f', 2));
    }
    if (spend.overCeiling) {
        line = QCoreApplication::translate("PipelineSpend",
                                           "%1 The limit has been reached, so the rules have stopped until the month "
                                           "turns. You can still ask for things yourself.")
                   .arg(line);
    }
    return line;
}

std::optional<int> moveTheLanguageIntoTheRecognisers(core::IProviderStore& providers, const std::string& language) {
    std::vector<core::ProviderConfig> recognisers;
    if (providers.providers(core::ProviderKind::asr, recognisers) != core::StoreStatus::ok) {
        return std::nullopt;
    }
    int moved = 0;
    for (core::ProviderConfig& recogniser : recognisers) {
        if (!recogniser.language.empty()) {
            continue;
        }
        recogniser.language = language;
        if (providers.save(recogniser) == core::StoreStatus::ok) {
            ++moved;
        }
    }
    core::Logger::instance().log(core::LogLevel::info, "asr",
                                 "the language from the transcription page is each recogniser's own now",
                                 {{"language", language}, {"rows", std::to_string(moved)}});
    return moved;
}

std::string providerSecretName(const std::string& providerId) {
    return "provider:" + providerId;
}

EnrichmentServices::EnrichmentServices(EnrichmentParts parts)
    : parts_(std::move(parts)),
      runner(*parts_.storage->jobs(), parts_.policy, core::defaultWallClock()),
      transcription(*parts_.storage->library(), *parts_.storage->transcripts(), *parts_.storage->providers(), runner,
                    parts_.recordingsRoot, core::defaultWallClock()),
      generation(*parts_.storage->library(), *parts_.storage->transcripts(), *parts_.storage->templates(),
                 *parts_.storage->artifacts(), *parts_.storage->providers(), *parts_.dictionaries,
                 *parts_.storage->usage(), runner, core::defaultWallClock()),
      pipeline(*parts_.storage->library(), *parts_.storage->transcripts(), *parts_.dictionaries,
               *parts_.storage->automations(), *parts_.storage->templates(), *parts_.storage->usage(),
               core::defaultWallClock()) {
    bindTheServices();
    watchTheJobs();
    ownTheGroups();
    listenForRecordings();
}

EnrichmentServices::~EnrichmentServices() {
    stop();
}

void EnrichmentServices::bindTheServices() {
    transcription.setProviderMaker([this](const core::ProviderConfig& configuration) { return makeRecogniser(configuration); });
    generation.setInterfaceLanguage(parts_.interfaceLanguage);
    generation.setProviderMaker([this](const core::ProviderConfig& configuration) { return makeModel(configuration); });
    pipeline.setActions(
        [this](const std::string& recordingId, const std::string& providerId, std::int32_t priority,
               const std::string& automationId) {
            return transcription.transcribe(recordingId, providerId, std::string(), priority, automationId);
        },
        [this](const std::string& recordingId, const std::string& templateId, const std::string& providerId,
               std::int32_t priority, const std::string& automationId) {
            return generation.generate(recordingId, templateId, providerId, priority, std::string(), automationId);
        },
        [this](const std::string& recordingId) {
            // The pipeline runs on the store thread or on a worker: the queue is read as it is now.
            core::IJobStore& jobs = *parts_.storage->jobs();
            for (const core::JobState state : {core::JobState::queued, core::JobState::running}) {
                core::JobQuery query;
                query.state = state;
                query.recordingId = recordingId;
                query.newestFirst = true;
                query.limit = 1;
                std::vector<core::Job> found;
                if (jobs.jobs(query, found) == core::StoreStatus::ok && !found.empty()) {
                    return true;
                }
            }
            return false;
        });
    pipeline.setSwitches([this] { return transcription.armed(); }, [this] { return generation.armed(); });
    generation.setSecretLookup([this](const std::string& providerId) { return secretOf(providerId); });
    transcription.setSecretLookup([this](const std::string& providerId) { return secretOf(providerId); });
    transcription.setPreparer(
        media::makeAsrPreparer([root = parts_.recordingsRoot] { return root.now() / "scratch"; }));
    transcription.setSpeechFinder(media::makeSpeechFinder());
    transcription.attach();
    generation.attach();
    // What an answer cost shows in the month's line at once.
    generation.watch([this](const core::Artifact& artifact) {
        showMonthlySpend();
        std::vector<core::GenerationService::Watcher> watchers;
        {
            std::lock_guard lock(answerWatchersMutex_);
            watchers = answerWatchers_;
        }
        for (const auto& watcher : watchers) {
            watcher(artifact);
        }
    });
}

// Called on the worker or thread that changed the job; the store work it starts runs there or on the
// store thread, never on the GUI thread.
void EnrichmentServices::watchTheJobs() {
    if (parts_.jobs != nullptr) {
        ui::JobsViewModel* jobs = parts_.jobs;
        plugins::storage::IStorageAccess* storage = parts_.storage;
        jobs->setActions(
            [this, storage](const QString& id) {
                storage->withRecordings([this, id = id.toStdString()](core::IRecordingStore&) {
                    (void)runner.cancel(id);
                    reloadJobs();
                });
            },
            [this, storage](const QString& id) {
                storage->withRecordings([this, storage, id = id.toStdString()](core::IRecordingStore&) {
                    (void)storage->jobs()->forgetJob(id);
                    reloadJobs();
                });
            },
            [this] { reloadJobs(); });
    }
    runner.watch([this](const core::Job& job) {
        reloadJobs();
        // A generation that ended without its run closing the answer marks it failed; the job's end
        // moves its recording's rules on.
        generation.settle(job);
        pipeline.jobFinished(job);
    });
    reloadJobs();
}

void EnrichmentServices::ownTheGroups() {
    if (!parts_.ownGroup) {
        return;
    }
    parts_.ownGroup("pipeline", [this](const std::string& text) { applyPipeline(text); });
    parts_.ownGroup("transcription", [this](const std::string& text) { applyTranscription(text); });
}

void EnrichmentServices::listenForRecordings() {
    plugins::tovalin::EngineHost* engine = parts_.engine;
    if (engine == nullptr) {
        return;
    }
    // Heard on the telephone's loop, which must not wait for the database.
    engine->post([this, engine] {
        engine->setRecordingWrittenListener([this](const core::Recording& recording) { recordingKept(recording.id); });
    });
}

void EnrichmentServices::recordingKept(const std::string& recordingId) {
    container::Host* host = parts_.host;
    parts_.storage->withRecordings([this, host, id = recordingId](core::IRecordingStore&) {
        pipeline.advance(id);
        if (host != nullptr) {
            const ui::events::RecordingFinished finished{id};
            host->bus.dispatch(container::Trace{ui::events::RecordingFinished::kName, 1, "application", 0, 0},
                               typeid(ui::events::RecordingFinished), &finished);
        }
    });
}

void EnrichmentServices::applyPipeline(const std::string& text) {
    const ui::PipelineSettings settings = ui::pipelineFrom(text);
    pipeline.setSettings({settings.automatic, settings.monthlyCeilingMicros, settings.monthlyCeilingTokens});
    showMonthlySpend();
    ui::SettingsViewModel* view = parts_.settings;
    onTheGuiThread([view, settings] { view->applyPipeline(settings); });
}

void EnrichmentServices::applyTranscription(const std::string& text) {
    const ui::TranscriptionSettings settings = ui::transcriptionFrom(text);
    // Automatic transcription is the rules' to decide, never the service's own.
    transcription.setSettings({false, settings.language});
    ui::SettingsViewModel* view = parts_.settings;
    onTheGuiThread([view, settings] { view->applyTranscription(settings); });
}

void EnrichmentServices::start() {
    const std::string pipelineText = core::groupText(parts_.stored, "pipeline");
    const ui::PipelineSettings stored = ui::pipelineFrom(pipelineText);
    pipeline.setSettings({stored.automatic, stored.monthlyCeilingMicros, stored.monthlyCeilingTokens});
    parts_.settings->applyPipeline(stored);
    showMonthlySpend();

    const ui::TranscriptionSettings transcribing = ui::transcriptionFrom(core::groupText(parts_.stored, "transcription"));
    transcription.setSettings({false, transcribing.language});

    // The recognisers take the stored language before any job is claimed; both touch the database,
    // so both run on the store thread.
    QObject* application = parts_.application;
    ui::SettingsViewModel* view = parts_.settings;
    parts_.storage->withRecordings([this, application, view, language = transcribing.language](core::IRecordingStore&) {
        if (!language.empty()) {
            (void)moveTheLanguageIntoTheRecognisers(*parts_.storage->providers(), language);
            // The page no longer offers a language of its own.
            QMetaObject::invokeMethod(application, [view] { view->setTranscriptionLanguage(QString()); },
                                      Qt::QueuedConnection);
        }
        std::lock_guard lock(startMutex_);
        if (!stopped_) {
            runner.start();
            started_ = true;
        }
    });
}

void EnrichmentServices::stop() {
    {
        std::lock_guard lock(startMutex_);
        stopped_ = true;
    }
    runner.stop();
}

void EnrichmentServices::arm() {
    container::Host* host = parts_.host;
    if (host == nullptr) {
        return;
    }
    transcription.arm(host->services.lookUp("transcription.transcripts", typeid(core::ITranscriptStore), {}) != nullptr);
    generation.arm(host->services.lookUp("processing.artifacts", typeid(core::IArtifactStore), {}) != nullptr);
}

void EnrichmentServices::showMonthlySpend() {
    QObject* application = parts_.application;
    ui::SettingsViewModel* view = parts_.settings;
    parts_.storage->withRecordings([this, application, view](core::IRecordingStore&) {
        const core::MonthlySpend spend = pipeline.spend();
        QMetaObject::invokeMethod(
            application, [view, line = spendLine(spend), ceiling = spend.overCeiling] { view->applySpend(line, ceiling); },
            Qt::QueuedConnection);
    });
}

void EnrichmentServices::reloadJobs() {
    ui::JobsViewModel* view = parts_.jobs;
    QObject* application = parts_.application;
    parts_.storage->withRecordings([this, view, application](core::IRecordingStore& recordings) {
        if (view == nullptr) {
            return;
        }
        core::JobQuery query;
        query.newestFirst = true;
        query.limit = kListedJobs;
        std::vector<core::Job> jobs;
        if (parts_.storage->jobs()->jobs(query, jobs) != core::StoreStatus::ok) {
            return;
        }
        std::vector<ui::JobsViewModel::Entry> rows;
        for (const core::Job& job : jobs) {
            if (job.state != core::JobState::done && job.state != core::JobState::cancelled) {
                rows.push_back(entryOf(job, recordings));
            }
        }
        QMetaObject::invokeMethod(
            application, [view, rows = std::move(rows)]() mutable { view->setJobs(std::move(rows)); },
            Qt::QueuedConnection);
    });
}

void EnrichmentServices::watchTheAnswers(core::GenerationService::Watcher watcher) {
    std::lock_guard lock(answerWatchersMutex_);
    answerWatchers_.push_back(std::move(watcher));
}

bool EnrichmentServices::stillInUse(const std::string& recordingId) const {
    return stemsWantedByJobs(parts_.storage)(recordingId);
}

std::shared_ptr<core::IAsrProvider> EnrichmentServices::makeRecogniser(const core::ProviderConfig& configuration) {
    const std::string& type = configuration.type;
    if (type == "openai") {
        return std::make_shared<http::OpenAiAsrProvider>(client);
    }
    if (type == "xai") {
        return std::make_shared<http::XaiAsrProvider>(client);
    }
    if (type == "deepgram") {
        return std::make_shared<http::DeepgramAsrProvider>(client);
    }
    if (type == "elevenlabs") {
        return std::make_shared<http::ElevenLabsAsrProvider>(client);
    }
    if (type == "assemblyai") {
        return std::make_shared<http::AssemblyAiAsrProvider>(client);
    }
    if (type == "soniox") {
        return std::make_shared<http::SonioxAsrProvider>(client);
    }
    if (type == "speechmatics") {
        return std::make_shared<http::SpeechmaticsAsrProvider>(client, std::function<void(std::int64_t)>());
    }
    if (type == "yandex") {
        return std::make_shared<http::YandexAsrProvider>(client, std::function<void(std::int64_t)>());
    }
    if (core::runsOnThisMachine(type)) {
        // A fresh stream for every file it transcribes.
        core::StreamingAsrFactory streams = [this, type]() -> std::unique_ptr<core::IStreamingAsr> {
            return http::makeStreamingAsr(type, sockets);
        };
        return std::make_shared<core::StreamedTranscription>(type, std::move(streams), media::makePcmReader());
    }
    return nullptr;
}

std::shared_ptr<core::ILlmProvider> EnrichmentServices::makeModel(const core::ProviderConfig& configuration) {
    const std::string& type = configuration.type;
    if (type == "anthropic") {
        return std::make_shared<http::AnthropicChatProvider>(client);
    }
    if (type == "openai" || type == "xai" || type == "yandex") {
        return std::make_shared<http::OpenAiChatProvider>(client, type);
    }
    return nullptr;
}

// On a job worker: the keyring may take its time there.
std::string EnrichmentServices::secretOf(const std::string& providerId) const {
    std::string key;
    if (parts_.keyring != nullptr) {
        (void)parts_.keyring->fetch(providerSecretName(providerId), key);
    } else if (parts_.engine != nullptr && parts_.engine->credentials) {
        (void)parts_.engine->credentials->fetch(providerSecretName(providerId), key);
    }
    return key;
}

void EnrichmentServices::onTheGuiThread(std::function<void()> work) const {
    QMetaObject::invokeMethod(parts_.application, std::move(work), Qt::QueuedConnection);
}

}  // namespace tovalin::shell
