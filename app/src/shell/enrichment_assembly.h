#pragma once

#include <atomic>
#include <memory>

#include "enrichment/artifacts_wiring.h"
#include "enrichment/library_wiring.h"
#include "enrichment/prompter_wiring.h"
#include "enrichment/providers_wiring.h"
#include "enrichment/rehearsal_wiring.h"
#include "enrichment_services.h"
#include "tovalin/http/nghttp2_grpc_transport.h"
#include "viewmodels/artifacts_view_model.h"
#include "viewmodels/automations_view_model.h"
#include "viewmodels/dashboard_view_model.h"
#include "viewmodels/jobs_view_model.h"
#include "viewmodels/prompter_view_model.h"
#include "viewmodels/providers_view_model.h"
#include "viewmodels/recordings_view_model.h"
#include "viewmodels/taxonomy_view_model.h"
#include "viewmodels/templates_view_model.h"
#include "viewmodels/transcript_view_model.h"

namespace tovalin::shell {

struct DesktopProgram;

// What is done with conversations once they are kept: the background jobs and the things done for
// the first time, the library, its transcripts and the models' answers, the services behind them, the
// dictionaries' and rules' editors, the live prompter and the providers. The parts wired before it
// reach it through this object, which stands from the start and is filled here.
struct Enrichment {
    std::unique_ptr<ui::JobsViewModel> jobs;
    std::unique_ptr<ui::DashboardViewModel> deeds;
    // The transcripts of the conversation open in the library.
    std::unique_ptr<ui::TranscriptViewModel> transcript;
    // The models' answers about that conversation.
    std::unique_ptr<ui::ArtifactsViewModel> artifacts;
    // Transcription, answers and the automation rules; the runner stops before the telephone does.
    std::unique_ptr<EnrichmentServices> services;
    // The services once they stand, for the capture controller's thread: a written capture moves its
    // rules on and is announced. Set once; the services outlive the plug-ins.
    std::atomic<EnrichmentServices*> servicesForCaptures{nullptr};
    // The conversation library and its wiring to the store and the telephone's playback; set once the
    // program closes, which gives up the imports under way.
    std::unique_ptr<ui::RecordingsViewModel> recordings;
    std::shared_ptr<std::atomic<bool>> closing = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<LibraryWiring> library;
    // The dictionaries' and the automation rules' editors.
    std::unique_ptr<ui::TaxonomyViewModel> taxonomy;
    std::unique_ptr<ui::AutomationsViewModel> automations;
    std::unique_ptr<ui::TemplatesViewModel> templates;
    // The live prompter and its rehearsal.
    std::unique_ptr<ui::PrompterViewModel> prompter;
    std::shared_ptr<RehearsalState> rehearsal = std::make_shared<RehearsalState>();
    std::unique_ptr<RehearsalWiring> rehearsalWiring;
    // The live prompter's sessions; recognisers that speak gRPC share one transport.
    std::unique_ptr<http::Nghttp2GrpcTransport> grpc;
    std::unique_ptr<PrompterWiring> prompterWiring;
    // The same for the telephone's loop, which hears of the calls before the prompter is wired.
    std::atomic<PrompterWiring*> prompterForCalls{nullptr};
    std::unique_ptr<ArtifactsWiring> artifactsWiring;
    // The recognisers' and the language models' editors; their wiring goes first (its tests use them).
    std::unique_ptr<ui::ProvidersViewModel> providers;
    std::unique_ptr<ui::ProvidersViewModel> models;
    std::unique_ptr<ProvidersWiring> providersWiring;

    // Reads the recordings list again once the library is wired; nothing before.
    void reloadRecordings() const;
};

// The job runner, the transcription and generation services and the automation pipeline over the
// store, bound to the settings and the job list; the runner starts last.
void runTheEnrichment(DesktopProgram& program);

}  // namespace tovalin::shell
