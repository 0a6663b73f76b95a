// The prompt templates' editor joined to the stores: saving, removing, ordering and restoring
// templates, and trying one out against the most recent transcribed conversation.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/processing/prompt_template.h"

namespace tovalin::core {
class GenerationService;
}
namespace tovalin::plugins::storage {
class IStorageAccess;
}
namespace tovalin::ui {
class TemplatesViewModel;
}

namespace tovalin::shell {

// What the editor is wired to, each owned by the program for the whole run.
struct TemplatesParts {
    QObject* application = nullptr;  // the context of every answer queued to the GUI thread
    plugins::storage::IStorageAccess* storage = nullptr;
    ui::TemplatesViewModel* templates = nullptr;
    // Previews are rendered in the interface language it holds; null: English.
    core::GenerationService* generation = nullptr;
    // The language of the shipped templates an edited built-in one is compared with.
    std::string contentLanguage = "en";
    // GUI thread, after every read and before the editor's own lists: the templates for the live
    // prompter, and whether a recogniser that can listen live is configured. May be empty.
    std::function<void(const std::vector<core::PromptTemplate>& templates, bool liveRecogniserHere)> livePrompter;
    // The answers panel's and the rules' lists of templates read again; any thread; each may be empty.
    std::function<void()> reloadArtifactTemplates;
    std::function<void()> reloadAutomations;
};

// The three texts of a preview, as the editor shows them.
struct TemplatePreview {
    QString preview;
    QString problem;
    QString source;
};

// Store thread: the template rendered against the conversation that started last among those with a
// transcript, as the messages a model would be sent.
TemplatePreview previewTemplate(plugins::storage::IStorageAccess& storage, const core::PromptTemplate& prompt,
                                std::string_view interfaceLanguage);

// Gives the editor its six hooks (reading the lists at once). GUI thread, once at start. Returns what
// reads the templates and the providers they may name again, for whoever changes those elsewhere (the
// language models' editor); any thread.
std::function<void()> wireTemplates(TemplatesParts parts);

}  // namespace tovalin::shell
