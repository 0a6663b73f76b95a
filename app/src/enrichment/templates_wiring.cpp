#include "enrichment/templates_wiring.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QMetaObject>

#include <memory>
#include <optional>
#include <utility>

#include "tovalin/core/processing/conversation_context.h"
#include "tovalin/core/processing/generation_service.h"
#include "tovalin/core/processing/processing_stores.h"
#include "tovalin/core/processing/prompt_render.h"
#include "tovalin/core/recording/recording_records.h"
#include "tovalin/core/speech/speech_stores.h"
#include "tovalin/http/streaming_protocol.h"
#include "tovalin/plugins/storage/storage_access.h"
#include "viewmodels/templates_view_model.h"

namespace tovalin::shell {
namespace {

constexpr const char* kContext = "TemplatesViewModel";
constexpr std::size_t kConversationLines = 6;

QString utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The live prompter's fields from a transcript: the last far line is the one to answer, the lines
// before it the conversation so far.
void fillLiveFields(const core::Transcript& transcript, core::PromptContext& context) {
    const std::string& language =
        !transcript.detected_language.empty() ? transcript.detected_language : transcript.requested_language;
    const std::string farWord(core::speakerWord(core::Voice::far, language));
    std::vector<std::string> lines;
    std::optional<std::string> held;
    for (const core::TranscriptSegment& segment : transcript.segments) {
        if (segment.text.empty()) {
            continue;
        }
        const auto voice = core::parseVoice(segment.voice);
        if (voice && (voice->first == core::Voice::near || voice->first == core::Voice::stem)) {
            lines.push_back(std::string(core::speakerWord(voice->first, language)) + ": " + segment.text);
            continue;
        }
        if (held) {
            lines.push_back(farWord + ": " + *held);
        }
        held = segment.text;
    }
    context.reply = held.value_or(std::string());
    const std::size_t first = lines.size() > kConversationLines ? lines.size() - kConversationLines : 0;
    for (std::size_t at = first; at < lines.size(); ++at) {
        if (at > first) {
            context.conversation += "\n\n";
        }
        context.conversation += lines[at];
    }
}

const char* roleName(core::LlmRole role) {
    switch (role) {
        case core::LlmRole::system:
            return "SYSTEM";
        case core::LlmRole::assistant:
            return "ASSISTANT";
        case core::LlmRole::user:
            break;
    }
    return "USER";
}

class Templates : public std::enable_shared_from_this<Templates> {
public:
    explicit Templates(TemplatesParts parts) : parts_(std::move(parts)) {}

    void onTheStoreThread(std::function<void()> work) const {
        parts_.storage->withRecordings([work = std::move(work)](core::IRecordingStore&) { work(); });
    }

    void onTheGuiThread(std::function<void()> work) const {
        QMetaObject::invokeMethod(parts_.application, std::move(work), Qt::QueuedConnection);
    }

    // Store thread: every list that shows templates is read again.
    // The rules' editor offers the templates by name, so it reads them again with every change.
    void reloadEverywhere() const {
        reload();
        if (parts_.reloadArtifactTemplates) {
            parts_.reloadArtifactTemplates();
        }
        if (parts_.reloadAutomations) {
            parts_.reloadAutomations();
        }
    }

    // Store thread.
    void reload() const {
        core::ITemplateStore* store = parts_.storage->templates();
        core::IProviderStore* providers = parts_.storage->providers();
        if (store == nullptr || providers == nullptr) {
            return;
        }
        std::vector<core::PromptTemplate> prompts;
        std::vector<core::ProviderConfig> models;
        std::vector<core::ProviderConfig> recognisers;
        store->templates(prompts);
        providers->providers(core::ProviderKind::llm, models);
        providers->providers(core::ProviderKind::asr, recognisers);
        std::erase_if(recognisers, [](const core::ProviderConfig& each) { return !http::canStream(each.type); });
        onTheGuiThread([self = shared_from_this(), prompts = std::move(prompts), models = std::move(models),
                        recognisers = std::move(recognisers)]() mutable {
            if (self->parts_.livePrompter) {
                self->parts_.livePrompter(prompts, !recognisers.empty());
            }
            self->parts_.templates->setModels(std::move(models));
            self->parts_.templates->setRecognisers(std::move(recognisers));
            self->parts_.templates->setTemplates(std::move(prompts));
        });
    }

    // Store thread: a shipped template whose words were changed becomes the user's own.
    void save(core::PromptTemplate prompt) const {
        core::ITemplateStore* store = parts_.storage->templates();
        if (store == nullptr) {
            return;
        }
        // Words still those shipped in any language (the one it was seeded in) leave it shipped.
        if (prompt.builtIn && core::shippedTemplate(prompt.code, parts_.contentLanguage) &&
            !core::shippedLanguageOf(prompt, parts_.contentLanguage)) {
            prompt.builtIn = false;
        }
        store->save(prompt);
        reloadEverywhere();
    }

    void install() {
        const auto self = shared_from_this();
        parts_.templates->setFollow([self](ui::TemplatesViewModel::Templates prompts) {
            self->onTheStoreThread([self, prompts = std::move(prompts)]() mutable {
                core::ITemplateStore* store = self->parts_.storage->templates();
                if (store == nullptr) {
                    return;
                }
                for (core::PromptTemplate& prompt : prompts) {
                    store->save(prompt);
                }
                self->reloadEverywhere();
            });
        });
        parts_.templates->setActions(
            [self](core::PromptTemplate prompt) {
                self->onTheStoreThread([self, prompt = std::move(prompt)]() mutable { self->save(std::move(prompt)); });
            },
            [self](const QString& id) {
                self->onTheStoreThread([self, id = id.toStdString()] {
                    if (core::ITemplateStore* store = self->parts_.storage->templates()) {
                        store->removeTemplate(id);
                        self->reloadEverywhere();
                    }
                });
            },
            [self](core::PromptTemplate prompt) {
                // Read here, on the GUI thread, where the language is changed.
                std::string language =
                    self->parts_.generation != nullptr ? self->parts_.generation->settings().interfaceLanguage : "en";
                self->onTheStoreThread([self, prompt = std::move(prompt), language = std::move(language)] {
                    if (self->parts_.storage->library() == nullptr) {
                        return;
                    }
                    TemplatePreview shown = previewTemplate(*self->parts_.storage, prompt, language);
                    self->onTheGuiThread([self, shown = std::move(shown)] {
                        self->parts_.templates->setPreview(shown.preview, shown.problem, shown.source);
                    });
                });
            },
            [self] { self->onTheStoreThread([self] { self->reload(); }); },
            [self] {
                self->onTheStoreThread([self] {
                    core::ITemplateStore* store = self->parts_.storage->templates();
                    core::IAutomationStore* rules = self->parts_.storage->automations();
                    if (store == nullptr || rules == nullptr) {
                        return;
                    }
                    store->restoreShippedTemplates();
                    rules->restoreShippedAutomations();
                    self->reloadEverywhere();
                });
            },
            [self](ui::TemplatesViewModel::Positions pairs) {
                self->onTheStoreThread([self, pairs = std::move(pairs)] {
                    core::ITemplateStore* store = self->parts_.storage->templates();
                    if (store == nullptr) {
                        return;
                    }
                    std::vector<std::pair<std::string, std::int32_t>> positions(pairs.begin(), pairs.end());
                    store->orderTemplates(positions);
                    self->reloadEverywhere();
                });
            });
    }

private:
    TemplatesParts parts_;
};

}  // namespace

TemplatePreview previewTemplate(plugins::storage::IStorageAccess& storage, const core::PromptTemplate& prompt,
                                std::string_view interfaceLanguage) {
    core::IRecordingStore* library = storage.library();
    std::vector<core::Recording> latest;
    if (library != nullptr) {
        core::RecordingQuery query;
        query.limit = 1;
        query.transcribed = true;
        library->recordings(query, latest);
    }
    if (latest.empty()) {
        return {{},
                QCoreApplication::translate(kContext,
                                            "Nothing has been transcribed yet, so there is nothing to try this against."),
                {}};
    }
    const core::Recording& conversation = latest.front();
    core::Transcript transcript;
    if (core::ITranscriptStore* transcripts = storage.transcripts()) {
        transcripts->primaryTranscript(conversation.id, transcript);
    }
    core::PromptContext context;
    context.transcript = core::asTurns(transcript);
    context.durationMs = conversation.duration_ms;
    context.party = !conversation.remote_name.empty() ? conversation.remote_name : conversation.remote_number;
    context.language = transcript.detected_language;
    context.question = "What was agreed?";
    if (prompt.kind == core::ArtifactKind::realtime) {
        fillLiveFields(transcript, context);
    }
    if (core::ITaxonomyStore* dictionaries = storage.taxonomy()) {
        dictionaries->entries(core::TaxonomyKind::category, false, context.categories);
        dictionaries->entries(core::TaxonomyKind::tag, false, context.tags);
        dictionaries->entries(core::TaxonomyKind::redFlag, false, context.redFlags);
        dictionaries->entries(core::TaxonomyKind::instruction, true, context.instructions);
    }
    const QString party = context.party.empty() ? QCoreApplication::translate(kContext, "no number")
                                                : QString::fromStdString(context.party);
    const QDateTime started = QDateTime::fromMSecsSinceEpoch(conversation.started_at.time_since_epoch().count() / 1000);
    TemplatePreview shown;
    shown.source = QCoreApplication::translate(kContext, "Built from the most recent transcribed conversation: %1, %2.")
                       .arg(party, QLocale::system().toString(started, QLocale::ShortFormat));
    for (const core::LlmMessage& message : core::renderPrompt(prompt, context, interfaceLanguage).messages) {
        shown.preview += QLatin1String(roleName(message.role)) + QLatin1Char('\n') + utf8(message.text) +
                         QStringLiteral("\n\n");
    }
    return shown;
}

std::function<void()> wireTemplates(TemplatesParts parts) {
    const auto templates = std::make_shared<Templates>(std::move(parts));
    templates->install();
    return [templates] { templates->onTheStoreThread([templates] { templates->reload(); }); };
}

}  // namespace tovalin::shell
