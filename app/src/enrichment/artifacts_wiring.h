// The answers panel joined to the stores and the generation service.
#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <string>

#include "tovalin/core/processing/artifact.h"

namespace tovalin::core {
class GenerationService;
}
namespace tovalin::plugins::storage {
class IStorageAccess;
}
namespace tovalin::ui {
class ArtifactsViewModel;
class DashboardViewModel;
class JobsViewModel;
class RecordingsViewModel;
class TranscriptViewModel;
}  // namespace tovalin::ui

namespace tovalin::shell {

class EnrichmentServices;

// A conversation's file name without its last extension: the text before the last "." when that
// comes after the first character, else the whole name.
QString stemOfFileName(const QString& name);

// What the answers panel is wired to, each owned by the program for the whole run.
struct ArtifactsParts {
    plugins::storage::IStorageAccess* storage = nullptr;
    core::GenerationService* generation = nullptr;
    ui::ArtifactsViewModel* artifacts = nullptr;
    // The library whose open conversation the panel follows; may be missing.
    ui::RecordingsViewModel* library = nullptr;
    ui::DashboardViewModel* deeds = nullptr;  // may be missing
    // The title of a dictionary code, asked on the GUI thread; may be empty.
    std::function<QString(const QString& kind, const QString& code)> titleOf;
    // A finished answer may have set its recording's category, tags, red flags or score: the library
    // reads that row and its filters again. Any thread; each may be empty.
    std::function<void(const std::string& recordingId)> refreshRecording;
    std::function<void()> reloadFacets;
    // The transcript view that shows the same conversation and the job list that says whether it is
    // being transcribed; each may be missing.
    ui::TranscriptViewModel* transcript = nullptr;
    ui::JobsViewModel* jobs = nullptr;
    // Reads a conversation's transcripts into that view; an empty id empties it. May be empty.
    std::function<void(const QString& recordingId)> loadTranscripts;
};

// Feeds the answers of the open conversation to the panel and carries out what the panel asks: a
// prompt run on the conversation, an answer forgotten, an answer saved as text. Store work runs on the
// store thread and file writing on a thread of its own; every answer comes back queued to the GUI
// thread carrying the recording it was read for, so a late list never lands on another conversation.
class ArtifactsWiring {
public:
    explicit ArtifactsWiring(ArtifactsParts parts);
    // Waits for a save under way.
    ~ArtifactsWiring();
    ArtifactsWiring(const ArtifactsWiring&) = delete;
    ArtifactsWiring& operator=(const ArtifactsWiring&) = delete;

    // Gives the panel its hooks (reading the prompts on offer at once) and its vocabulary, and has it
    // and the transcript view follow the library's open conversation. GUI thread.
    void install();
    // The conversation open in the library changed (empty: none); its answers are read. GUI thread.
    void showRecording(const QString& recordingId, const QString& stem);
    // Reads the open conversation's answers again. GUI thread.
    void reloadArtifacts();
    // Reads the prompts and whether a default language model is set up. Any thread.
    void reloadTemplates();
    // What the generation service reports of an answer; any thread.
    void artifactChanged(const core::Artifact& artifact);

    void generateForOpenRecording(const QString& templateId, const QString& question);
    void forgetArtifact(const QString& artifactId);
    void saveAnswerToFile(const QString& path, const QString& text);

private:
    void onTheGuiThread(std::function<void()> work);

    ArtifactsParts parts_;
    // The context of what is queued to the GUI thread: gone with the wiring, so nothing queued
    // outlives it.
    QObject guard_;
    QThreadPool files_;
};

// The panel's wiring over the services' generation, installed and told of every change of an answer.
// GUI thread.
std::unique_ptr<ArtifactsWiring> wireTheArtifacts(ArtifactsParts parts, EnrichmentServices& services);

}  // namespace tovalin::shell
