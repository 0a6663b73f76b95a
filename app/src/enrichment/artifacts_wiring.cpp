#include "enrichment/artifacts_wiring.h"

#include <QMetaObject>

#include <fstream>
#include <utility>
#include <vector>

#include "enrichment_services.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/processing/generation_service.h"
#include "tovalin/plugins/storage/storage_access.h"
#include "viewmodels/artifacts_view_model.h"
#include "viewmodels/dashboard_view_model.h"
#include "viewmodels/jobs_view_model.h"
#include "viewmodels/recordings_view_model.h"
#include "viewmodels/transcript_view_model.h"

namespace tovalin::shell {
namespace {

// Answers the user asks for go before the rules' own.
constexpr std::int32_t kAskedByHand = 1;

}  // namespace

QString stemOfFileName(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

ArtifactsWiring::ArtifactsWiring(ArtifactsParts parts) : parts_(std::move(parts)) {
    files_.setMaxThreadCount(1);
}

ArtifactsWiring::~ArtifactsWiring() {
    files_.waitForDone();
}

void ArtifactsWiring::install() {
    ui::ArtifactsViewModel* view = parts_.artifacts;
    if (parts_.titleOf) {
        view->setVocabulary(parts_.titleOf);
    }
    view->setActions([this](const QString& templateId,
                            const QString& question) { generateForOpenRecording(templateId, question); },
                     [this](const QString& artifactId) { forgetArtifact(artifactId); },
                     [this](const QString& path, const QString& text) { saveAnswerToFile(path, text); },
                     [this] { reloadTemplates(); });
    if (ui::RecordingsViewModel* library = parts_.library) {
        QObject::connect(library, &ui::RecordingsViewModel::openChanged, &guard_, [this, library] {
            const QString recording = library->openId();
            const QString stem = stemOfFileName(library->exportName());
            if (ui::TranscriptViewModel* transcript = parts_.transcript) {
                transcript->setSubject(recording, stem, library->openLabel(), {});
                transcript->setWorking(parts_.jobs != nullptr && !recording.isEmpty() &&
                                       parts_.jobs->transcribing(recording));
            }
            showRecording(recording, stem);
            if (parts_.loadTranscripts) {
                parts_.loadTranscripts(recording);
            }
        });
    }
}

void ArtifactsWiring::showRecording(const QString& recordingId, const QString& stem) {
    parts_.artifacts->setStem(stem);
    parts_.artifacts->setRecording(recordingId);
    reloadArtifacts();
}

void ArtifactsWiring::reloadArtifacts() {
    ui::ArtifactsViewModel* view = parts_.artifacts;
    const QString recording = view->recording();
    if (recording.isEmpty()) {
        onTheGuiThread([view] { view->setArtifacts(QString(), {}); });
        return;
    }
    plugins::storage::IStorageAccess* storage = parts_.storage;
    storage->withRecordings([this, view, storage, recording](core::IRecordingStore&) {
        core::ArtifactQuery query;
        query.recordingId = recording.toStdString();
        query.currentOnly = true;
        std::vector<core::Artifact> artifacts;
        // A failed read shows what the store filled in.
        (void)storage->artifacts()->artifacts(query, artifacts);
        onTheGuiThread([view, recording, artifacts = std::move(artifacts)]() mutable {
            view->setArtifacts(recording, std::move(artifacts));
        });
    });
}

void ArtifactsWiring::reloadTemplates() {
    ui::ArtifactsViewModel* view = parts_.artifacts;
    plugins::storage::IStorageAccess* storage = parts_.storage;
    storage->withRecordings([this, view, storage](core::IRecordingStore&) {
        std::vector<core::PromptTemplate> templates;
        (void)storage->templates()->templates(templates);
        core::ProviderConfig chosen;
        const bool model = storage->providers()->defaultProvider(core::ProviderKind::llm, chosen) == core::StoreStatus::ok;
        std::vector<core::ProviderConfig> models;
        (void)storage->providers()->providers(core::ProviderKind::llm, models);
        ui::ArtifactsViewModel::ProviderNames names;
        for (const core::ProviderConfig& provider : models) {
            names.emplace_back(QString::fromStdString(provider.id), QString::fromStdString(provider.name));
        }
        onTheGuiThread([view, templates = std::move(templates), model, names = std::move(names)]() mutable {
            view->setProviderNames(std::move(names));
            view->setTemplates(std::move(templates), model);
        });
    });
}

void ArtifactsWiring::artifactChanged(const core::Artifact& artifact) {
    onTheGuiThread([this] { reloadArtifacts(); });
    if (artifact.status != core::ArtifactStatus::done) {
        return;
    }
    if (parts_.refreshRecording) {
        parts_.refreshRecording(artifact.recordingId);
    }
    if (parts_.reloadFacets) {
        parts_.reloadFacets();
    }
}

void ArtifactsWiring::generateForOpenRecording(const QString& templateId, const QString& question) {
    const QString recording = parts_.artifacts->recording();
    if (recording.isEmpty()) {
        return;
    }
    // The service reads the store, so it is asked there; the conversation is the one open when asked.
    core::GenerationService* generation = parts_.generation;
    parts_.storage->withRecordings([this, generation, recording = recording.toStdString(),
                                    templateId = templateId.toStdString(),
                                    question = question.toStdString()](core::IRecordingStore&) {
        (void)generation->generate(recording, templateId, std::string(), kAskedByHand, question, std::string());
        onTheGuiThread([this] { reloadArtifacts(); });
    });
}

void ArtifactsWiring::forgetArtifact(const QString& artifactId) {
    plugins::storage::IStorageAccess* storage = parts_.storage;
    storage->withRecordings([this, storage, id = artifactId.toStdString()](core::IRecordingStore&) {
        (void)storage->artifacts()->removeArtifact(id);
        // The conversation open by the time the removal is done is the one shown.
        onTheGuiThread([this] { reloadArtifacts(); });
    });
}

void ArtifactsWiring::saveAnswerToFile(const QString& path, const QString& text) {
    ui::ArtifactsViewModel* view = parts_.artifacts;
    ui::DashboardViewModel* deeds = parts_.deeds;
    files_.start([this, view, deeds, path, bytes = text.toUtf8()] {
        const std::string where = path.toStdString();
        bool written = false;
        {
            std::ofstream file(core::fromUtf8(where), std::ios::binary | std::ios::trunc);
            if (file.is_open()) {
                file.write(bytes.constData(), bytes.size());
                file.close();
                written = !file.fail();
            }
        }
        if (!written) {
            core::Logger::instance().log(core::LogLevel::warning, "ui", "the answer was not saved to " + where);
        }
        onTheGuiThread([view, deeds, path, written] {
            if (written && deeds != nullptr) {
                deeds->note(QStringLiteral("library.export.summary"));
            }
            view->reportSaved(path, written);
        });
    });
}

std::unique_ptr<ArtifactsWiring> wireTheArtifacts(ArtifactsParts parts, EnrichmentServices& services) {
    parts.generation = &services.generation;
    auto wiring = std::make_unique<ArtifactsWiring>(std::move(parts));
    wiring->install();
    ArtifactsWiring* told = wiring.get();
    services.watchTheAnswers([told](const core::Artifact& artifact) { told->artifactChanged(artifact); });
    return wiring;
}

void ArtifactsWiring::onTheGuiThread(std::function<void()> work) {
    QMetaObject::invokeMethod(&guard_, std::move(work), Qt::QueuedConnection);
}

}  // namespace tovalin::shell
