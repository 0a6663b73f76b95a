#include "enrichment_assembly.h"

#include <QMetaObject>

#include "desktop_program.h"
#include "enrichment/deeds_wiring.h"
#include "enrichment/import_wiring.h"
#include "enrichment/jobs_wiring.h"
#include "enrichment/rules_wiring.h"
#include "enrichment/stems_wiring.h"
#include "enrichment/templates_wiring.h"
#include "enrichment/transcript_wiring.h"
#include "languages.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/processing/progress_store.h"

namespace tovalin::shell {

void Enrichment::reloadRecordings() const {
    if (library) {
        library->reloadRecordings();
    }
}

namespace {

// The lists were read from a database that could not be used: once it is made again, the calls
// and the recordings made meanwhile are in it, and every list reads it again.
void readTheListsAgainOnceTheDatabaseIsMadeAgain(DesktopProgram& program) {
    Enrichment& enrichment = program.enrichment;
    plugins::tovalin::EngineHost* engine = program.container.engine.get();
    LibraryWiring* library = enrichment.library.get();
    StoreFeed* feed = program.storeFeed.get();
    QObject* application = program.application.get();
    QObject::connect(program.settings->storage.get(), &ui::StorageViewModel::startedAgain, application,
                     [engine, library, feed, application] {
                         feed->reloadContacts();
                         feed->reloadHistory();
                         engine->post([engine, library, application] {
                             engine->catchUpWithTheLibrary();
                             QMetaObject::invokeMethod(
                                 application, [library] { library->reloadRecordings(); },
                                 Qt::QueuedConnection);
                         });
                     });
}

// The views the services report to, and the services over the store; the sink applies the groups on
// the telephone's loop, so it is told of their owners there.
void makeTheServices(Enrichment& enrichment, DesktopProgram& program) {
    enrichment.jobs = std::make_unique<ui::JobsViewModel>();
    enrichment.transcript = std::make_unique<ui::TranscriptViewModel>();
    enrichment.artifacts = std::make_unique<ui::ArtifactsViewModel>();
    enrichment.deeds = std::make_unique<ui::DashboardViewModel>(
        std::make_unique<core::ProgressStore>(core::stateDirectory() / "progress.json"));
    noteTheDeliveredFeedback(*program.telemetryModel, *enrichment.deeds);
    EnrichmentParts parts;
    parts.application = program.application.get();
    parts.storage = program.hosted.storageAccess;
    parts.dictionaries = program.hosted.vocabulary.get();
    parts.engine = program.container.engine.get();
    parts.host = program.container.host.get();
    parts.settings = program.settings->viewModel.get();
    parts.jobs = enrichment.jobs.get();
    plugins::tovalin::EngineHost* engine = program.container.engine.get();
    ui::ShellSettingsSink* sink = program.settings->sink.get();
    parts.ownGroup = [engine, sink](const std::string& group,
                                    std::function<void(const std::string&)> applier) {
        engine->post([sink, group, applier = std::move(applier)]() mutable {
            sink->ownedBy(group, std::move(applier));
        });
    };
    parts.stored = program.container.engine->stored;
    parts.recordingsRoot = program.settings->recordingsFolder;
    parts.interfaceLanguage = program.interfaceLanguage.toStdString();
    enrichment.services = std::make_unique<EnrichmentServices>(std::move(parts));
    enrichment.servicesForCaptures.store(enrichment.services.get());
}

// The live prompter over the library: its rehearsal and its sessions, which follow the calls.
void wireThePrompter(Enrichment& enrichment, DesktopProgram& program,
                     const core::RecordingsFolder& recordingsRoot) {
    plugins::tovalin::EngineHost* engine = program.container.engine.get();
    enrichment.rehearsalWiring =
        wireTheRehearsal({program.hosted.storageAccess, engine, enrichment.prompter.get(),
                          enrichment.rehearsal, recordingsRoot, core::cacheDirectory()},
                         *enrichment.library);
    enrichment.grpc = std::make_unique<http::Nghttp2GrpcTransport>();
    LibraryWiring* const library = enrichment.library.get();
    QObject* const application = program.application.get();
    enrichment.prompterWiring = std::make_unique<PrompterWiring>(PrompterParts{
        .storage = program.hosted.storageAccess,
        .engine = engine,
        .host = program.container.host.get(),
        .prompter = enrichment.prompter.get(),
        .settings = program.settings->viewModel.get(),
        .calls = program.desk.calls.get(),
        .registry = program.registry.get(),
        .rehearsal = enrichment.rehearsal,
        .services = enrichment.services.get(),
        .grpc = enrichment.grpc.get(),
        .defaultConsent = [posture = program.settings->consentPosture] { return posture->load(); },
        .reloadRecordings =
            [application, library] {
                QMetaObject::invokeMethod(
                    application, [library] { library->reloadRecordings(); }, Qt::QueuedConnection);
            }});
    enrichment.prompterWiring->install();
    enrichment.prompterForCalls.store(enrichment.prompterWiring.get());
    notePrompterFirst(*enrichment.deeds, *enrichment.prompter);
}

// The dictionaries', rules' and templates' editors and the models' answers, in the content language;
// answers the templates' reload.
std::function<void()> wireTheEditors(Enrichment& enrichment, DesktopProgram& program,
                                     const TranscriptWiringParts& transcripts) {
    LibraryWiring* const library = enrichment.library.get();
    ui::TemplatesViewModel* const templates = enrichment.templates.get();
    const std::function<void()> reloadAutomations =
        wireRules({.application = program.application.get(),
                   .storage = program.hosted.storageAccess,
                   .dictionaries = program.hosted.vocabulary.get(),
                   .host = program.container.host.get(),
                   .taxonomy = enrichment.taxonomy.get(),
                   .automations = enrichment.automations.get(),
                   .accounts = program.accounts.get(),
                   .instructions =
                       [templates](std::vector<core::TaxonomyEntry> entries) {
                           templates->setInstructionEntries(std::move(entries));
                       },
                   .reloadFacets = [library = enrichment.library.get()] { library->reloadFacets(); }});
    // Their labels and sentences follow the interface language.
    ui::SettingsViewModel* const appearance = program.settings->viewModel.get();
    QObject::connect(appearance, &ui::SettingsViewModel::appearanceChanged, enrichment.taxonomy.get(),
                     &ui::TaxonomyViewModel::retranslated);
    QObject::connect(appearance, &ui::SettingsViewModel::appearanceChanged, enrichment.automations.get(),
                     &ui::AutomationsViewModel::retranslated);
    QObject::connect(appearance, &ui::SettingsViewModel::appearanceChanged, enrichment.artifacts.get(),
                     &ui::ArtifactsViewModel::retranslated);
    QObject::connect(appearance, &ui::SettingsViewModel::appearanceChanged, enrichment.transcript.get(),
                     &ui::TranscriptViewModel::retranslated);
    QObject::connect(appearance, &ui::SettingsViewModel::appearanceChanged, enrichment.jobs.get(),
                     &ui::JobsViewModel::retranslated);
    enrichment.artifactsWiring = wireTheArtifacts(
        {program.hosted.storageAccess, nullptr, enrichment.artifacts.get(), enrichment.recordings.get(),
         enrichment.deeds.get(),
         [taxonomy = enrichment.taxonomy.get()](const QString& kind, const QString& code) {
             return taxonomy->titleOf(kind, code);
         },
         [library](const std::string& id) { library->refreshRecording(id); },
         [library] { library->reloadFacets(); }, enrichment.transcript.get(), enrichment.jobs.get(),
         [transcripts](const QString& id) { showTranscripts(transcripts, id, QString()); }},
        *enrichment.services);
    ui::PrompterViewModel* const prompter = enrichment.prompter.get();
    PrompterWiring* const prompting = enrichment.prompterWiring.get();
    const auto followTheLanguage = [templates, prompter, prompting, appearance,
                                    taxonomy = enrichment.taxonomy.get()] {
        const std::string language = ui::contentLanguage(appearance->language());
        const QString content = QString::fromStdString(language);
        templates->setContentLanguage(content);
        taxonomy->setContentLanguage(content);
        prompter->setContentLanguage(content);
        prompting->setContentLanguage(language);
    };
    followTheLanguage();
    const std::function<void()> reloadTemplates = wireTemplates(
        {program.application.get(), program.hosted.storageAccess, templates, &enrichment.services->generation,
         templates->shippedIn(),
         [prompter, prompting](const std::vector<core::PromptTemplate>& prompts, bool liveRecogniserHere) {
             prompting->setLiveRecogniserHere(liveRecogniserHere);
             prompter->setTemplates(prompts);
             prompting->refreshPrompterReadiness();
         },
         [artifacts = enrichment.artifactsWiring.get()] { artifacts->reloadTemplates(); },
         reloadAutomations});
    QObject::connect(appearance, &ui::SettingsViewModel::appearanceChanged, templates,
                     [templates, followTheLanguage] {
                         followTheLanguage();
                         templates->retranslated();
                     });
    return reloadTemplates;
}

// The recognisers' and the language models' editors; a change of models reloads the templates.
void wireTheProviders(Enrichment& enrichment, DesktopProgram& program,
                      const std::function<void()>& reloadTemplates) {
    enrichment.providers = std::make_unique<ui::ProvidersViewModel>();
    enrichment.models = std::make_unique<ui::ProvidersViewModel>();
    enrichment.providersWiring = std::make_unique<ProvidersWiring>(
        ProvidersParts{.application = program.application.get(),
                       .storage = program.hosted.storageAccess,
                       .services = enrichment.services.get(),
                       .credentials = program.container.engine->credentials.get(),
                       .keyring = program.keyring.get(),
                       .recognisers = enrichment.providers.get(),
                       .models = enrichment.models.get(),
                       .about = program.settings->about.get(),
                       .automations = enrichment.automations.get(),
                       .transcript = enrichment.transcript.get(),
                       .artifacts = enrichment.artifacts.get(),
                       .modelsChanged =
                           [artifacts = enrichment.artifactsWiring.get(), reloadTemplates] {
                               artifacts->reloadTemplates();
                               // The template card offers the models as they now stand.
                               reloadTemplates();
                           },
                       // The prompter and the template card offer the recognisers as they now stand.
                       .recognisersChanged = reloadTemplates});
    enrichment.providersWiring->install();
    for (ui::ProvidersViewModel* kind : {enrichment.providers.get(), enrichment.models.get()}) {
        QObject::connect(program.settings->viewModel.get(), &ui::SettingsViewModel::appearanceChanged, kind,
                         &ui::ProvidersViewModel::retranslated);
    }
}

// The jobs' list follows the transcriptions, and sound files are imported into the library.
void followTheJobsAndImports(Enrichment& enrichment, DesktopProgram& program,
                             const TranscriptWiringParts& transcripts) {
    LibraryWiring* const library = enrichment.library.get();
    followTheJobs({.application = program.application.get(),
                   .transcription = &enrichment.services->transcription,
                   .jobs = enrichment.jobs.get(),
                   .recordings = enrichment.recordings.get(),
                   .transcript = enrichment.transcript.get(),
                   .refreshRecording = [library](const std::string& id) { library->refreshRecording(id); },
                   .reloadFacets = [library] { library->reloadFacets(); },
                   .showTranscripts =
                       [transcripts](const QString& recording, const QString& chosen) {
                           showTranscripts(transcripts, recording, chosen);
                       }});
    enrichment.recordings->setImporter(
        soundFileImporter({.application = program.application.get(),
                           .storage = program.hosted.storageAccess,
                           .pipeline = &enrichment.services->pipeline,
                           .host = program.container.host.get(),
                           .library = enrichment.recordings.get(),
                           .reloadRecordings = [library] { library->reloadRecordings(); },
                           .recordingsRoot = transcripts.recordingsRoot,
                           .closing = enrichment.closing}));
}

}  // namespace

void runTheEnrichment(DesktopProgram& program) {
    Enrichment& enrichment = program.enrichment;
    makeTheServices(enrichment, program);
    const core::RecordingsFolder recordingsRoot = program.settings->recordingsFolder;
    const TranscriptWiringParts transcripts{program.application.get(), program.hosted.storageAccess,
                                            &enrichment.services->transcription, enrichment.transcript.get(),
                                            recordingsRoot};
    installTranscriptWiring(transcripts);
    std::function<void()> earlier = std::move(program.later.rearm);
    program.later.rearm = [&enrichment, earlier = std::move(earlier)] {
        if (earlier) {
            earlier();
        }
        enrichment.services->arm();
    };
    enrichment.recordings = std::make_unique<ui::RecordingsViewModel>();
    enrichment.library =
        wireTheLibrary({program.application.get(), program.hosted.storageAccess, enrichment.recordings.get(),
                        program.container.engine.get(), enrichment.deeds.get(), program.desk.contacts.get(),
                        recordingsRoot});
    enrichment.taxonomy = std::make_unique<ui::TaxonomyViewModel>();
    enrichment.automations = std::make_unique<ui::AutomationsViewModel>();
    enrichment.templates = std::make_unique<ui::TemplatesViewModel>();
    enrichment.prompter = std::make_unique<ui::PrompterViewModel>();
    wireThePrompter(enrichment, program, recordingsRoot);
    const std::function<void()> reloadTemplates = wireTheEditors(enrichment, program, transcripts);
    noteTheFirstDeeds(*program.hosted.storageAccess, *enrichment.deeds, *program.desk.history,
                      *enrichment.recordings);
    wireTheProviders(enrichment, program, reloadTemplates);
    followTheJobsAndImports(enrichment, program, transcripts);
    keepStemsForUnfinishedJobs(*program.container.engine, *program.hosted.storageAccess);
    // Everything that follows the services is wired; only now may their work begin.
    enrichment.services->arm();
    enrichment.services->start();
    readTheListsAgainOnceTheDatabaseIsMadeAgain(program);
}

}  // namespace tovalin::shell
