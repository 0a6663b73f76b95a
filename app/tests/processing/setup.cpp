// The Quick tests of the processing interface: the answer panel and the processing settings section as
// the interface library contributes them, over the real artifacts, prompts, rules, models and settings
// view models with the program's wiring, the storage plug-in's SQLite file in a temporary profile, the
// program's own processing services, and a language model on 127.0.0.1 that answers what it is told.
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QThreadPool>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "enrichment/artifacts_wiring.h"
#include "enrichment/providers_wiring.h"
#include "enrichment/rules_wiring.h"
#include "enrichment/templates_wiring.h"
#include "enrichment/transcript_wiring.h"
#include "enrichment_services.h"
#include "shell/languages.h"
#include "shell_test_support.h"
#include "support/counting_server.h"
#include "support/kept_answer.h"
#include "support/file_dialogs.h"
#include "support/quick_setup.h"
#include "support/scripted_service.h"
#include "support/temporary_folder.h"
#include "tovalin/core/processing/progress_store.h"
#include "tovalin/plugins/mediastorage/mediastorage_interface.h"
#include "tovalin/plugins/processing/processing_interface.h"
#include "tovalin/shell/interface_registry.h"
#include "desktop/desktop.h"
#include "viewmodels/artifacts_view_model.h"
#include "viewmodels/automations_view_model.h"
#include "viewmodels/dashboard_view_model.h"
#include "viewmodels/jobs_view_model.h"
#include "viewmodels/providers_view_model.h"
#include "viewmodels/recordings_view_model.h"
#include "viewmodels/settings_view_model.h"
#include "viewmodels/shell_settings_groups.h"
#include "viewmodels/taxonomy_view_model.h"
#include "viewmodels/templates_view_model.h"
#include "viewmodels/transcript_view_model.h"
#include "vocabulary.h"

Q_IMPORT_QML_PLUGIN(TovalinPlugin)

namespace {

namespace fs = std::filesystem;
using tovalin::shell::testing::drained;

}  // namespace

// What the test keeps in the store, asks of the model and reads back from the disk.
class Shelf : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString savingFolder READ savingFolder CONSTANT)
    Q_PROPERTY(QString modelAddress READ modelAddress CONSTANT)
    Q_PROPERTY(QStringList player MEMBER player_ NOTIFY playerAsked)
    // The language model and prompts the first test file stored, found there by the files after it.
    Q_PROPERTY(QVariantMap setUp MEMBER setUp_)

public:
    Shelf(tovalin::plugins::storage::IStorageAccess& access, tovalin::http::testing::ScriptedService& model,
          tovalin::ui::RecordingsViewModel& library, fs::path saving)
        : access_(access), model_(model), library_(library), saving_(std::move(saving)) {}

    QString savingFolder() const { return QString::fromStdString(saving_.string()); }
    QString modelAddress() const { return QString::fromStdString(model_.address()); }

    // Keeps a conversation of that caller, two lines long, with a finished transcript unless told
    // otherwise ("none": no transcript; "running": one being made); its id.
    Q_INVOKABLE QString keep(const QString& name, const QString& transcript) {
        tovalin::core::Recording made;
        made.direction = tovalin::core::CallDirection::incoming;
        made.remote_number = "+442079460000";
        made.remote_name = name.toStdString();
        made.duration_ms = 95'000;
        made.file_path = "2024/05/01/" + std::to_string(++kept_) + ".mp3";
        made.started_at = tovalin::core::WallTime{std::chrono::seconds(1'714'557'600 + kept_ * 60)};
        if (access_.library()->save(made) != tovalin::core::StoreStatus::ok) {
            return {};
        }
        if (transcript != QStringLiteral("none")) {
            tovalin::core::Transcript words;
            words.recording_id = made.id;
            words.status = transcript == QStringLiteral("running") ? tovalin::core::TranscriptStatus::running
                                                                   : tovalin::core::TranscriptStatus::done;
            words.detected_language = "en";
            for (int i = 0; i < 2; ++i) {
                tovalin::core::TranscriptSegment segment;
                segment.ordinal = i;
                segment.start_ms = i * 1000;
                segment.end_ms = segment.start_ms + 900;
                segment.voice = i == 0 ? "near" : "far";
                segment.text = i == 0 ? "Hello, this is support." : made.remote_name + " wants a refund.";
                words.segments.push_back(segment);
            }
            words.word_count = 8;
            if (access_.transcripts()->save(words) != tovalin::core::StoreStatus::ok) {
                return {};
            }
        }
        kept_rows_.push_back(made);
        library_.setRecordings(kept_rows_, true);
        return QString::fromStdString(made.id);
    }

    // A prompt of that name, kind and answer shape asking for the body, switched on; its id.
    Q_INVOKABLE QString prompt(const QString& name, const QString& kind, const QString& shape, const QString& body) {
        tovalin::core::PromptTemplate made;
        made.name = name.toStdString();
        const auto parsedKind = tovalin::core::parseArtifactKind(kind.toStdString());
        made.kind = parsedKind ? *parsedKind : tovalin::core::ArtifactKind::custom;
        const auto parsedShape = tovalin::core::parseAnswerShape(shape.toStdString());
        if (parsedShape) {
            made.shape = *parsedShape;
        }
        made.system = "You read telephone calls.";
        made.body = body.toStdString();
        made.languagePolicy = tovalin::core::LanguagePolicy::fixed;
        made.language = "en";
        if (access_.templates()->save(made) != tovalin::core::StoreStatus::ok) {
            return {};
        }
        return QString::fromStdString(made.id);
    }

    // The language model on the loopback service, named and priced as typed; its id.
    Q_INVOKABLE QString model(const QString& name, const QString& modelName, bool isDefault, bool enabled) {
        tovalin::core::ProviderConfig provider = tovalin::http::testing::modelAt(model_);
        provider.has_secret = false;
        provider.name = name.toStdString();
        provider.model = modelName.toStdString();
        provider.is_default = isDefault;
        provider.enabled = enabled;
        provider.in_price_micros = 5'000'000'000;
        provider.out_price_micros = 5'000'000'000;
        if (access_.providers()->save(provider) != tovalin::core::StoreStatus::ok) {
            return {};
        }
        return QString::fromStdString(provider.id);
    }

    // Switches the language model on or off, as its card would.
    Q_INVOKABLE bool switchModel(const QString& id, bool enabled) {
        tovalin::core::ProviderConfig provider;
        if (access_.providers()->provider(id.toStdString(), provider) != tovalin::core::StoreStatus::ok) {
            return false;
        }
        provider.enabled = enabled;
        return access_.providers()->save(provider) == tovalin::core::StoreStatus::ok;
    }

    // Every language model out of the store, and back in under its own id: a moment with none.
    Q_INVOKABLE bool takeTheModelsAway() {
        taken_.clear();
        if (access_.providers()->providers(tovalin::core::ProviderKind::llm, taken_) !=
            tovalin::core::StoreStatus::ok) {
            return false;
        }
        return std::all_of(
            taken_.begin(), taken_.end(), [this](const tovalin::core::ProviderConfig& provider) {
                return access_.providers()->removeProvider(provider.id) == tovalin::core::StoreStatus::ok;
            });
    }
    Q_INVOKABLE bool bringTheModelsBack() {
        const bool back =
            std::all_of(taken_.begin(), taken_.end(), [this](tovalin::core::ProviderConfig& provider) {
                return access_.providers()->save(provider) == tovalin::core::StoreStatus::ok;
            });
        taken_.clear();
        return back;
    }

    // What a live prompter suggested during that conversation, kept as its answer: the moments as
    // JSON, as the prompter's run stores them; its id.
    // A summary kept with those words; its id.
    Q_INVOKABLE QString keptProse(const QString& recordingId, const QString& words) {
        return tovalin::testing::keepAnswer(access_, recordingId, {.name = "Kept summary", .content = words.toStdString()});
    }

    Q_INVOKABLE QString prompterRun(const QString& recordingId, const QString& moments) {
        return tovalin::testing::keepAnswer(access_, recordingId,
                                            {.name = "Live prompter", .kind = tovalin::core::ArtifactKind::realtime,
                                             .shape = tovalin::core::AnswerShape::moments,
                                             .content = moments.toStdString(), .structured = moments.toStdString()});
    }

    // The model's next answers: a body of the chat-completions protocol carrying the text, or a
    // failure of that status.
    Q_INVOKABLE void answer(const QString& text) {
        model_.reply(200, tovalin::http::testing::completionsReply(text.toStdString()));
    }
    // The same, held back until `letGo`.
    Q_INVOKABLE void answerLater(const QString& text) {
        tovalin::http::testing::ScriptedReply reply =
            tovalin::http::testing::replyOf(200, tovalin::http::testing::completionsReply(text.toStdString()));
        reply.held = true;
        model_.reply(reply);
    }
    Q_INVOKABLE void letGo() { model_.release(); }
    Q_INVOKABLE void refuse(int status) { model_.reply(status, R"({"error":{"message":"the model is resting"}})"); }
    // The next answer exactly as given: a status and a body.
    Q_INVOKABLE void answerRaw(int status, const QString& body) { model_.reply(status, body.toStdString()); }

    Q_INVOKABLE int asked() const { return static_cast<int>(model_.arrived().size()); }
    // What the model was last sent, whole.
    Q_INVOKABLE QString lastAsked() const {
        const auto arrived = model_.arrived();
        return arrived.empty() ? QString() : QString::fromStdString(arrived.back().body);
    }

    // The words of the first prompt the program came with changed, as a person would change them on
    // its card; its name.
    Q_INVOKABLE QString changeAShippedPrompt() {
        std::vector<tovalin::core::PromptTemplate> prompts;
        if (access_.templates()->templates(prompts) != tovalin::core::StoreStatus::ok) {
            return {};
        }
        for (tovalin::core::PromptTemplate& prompt : prompts) {
            if (!prompt.code.empty() && prompt.kind != tovalin::core::ArtifactKind::realtime) {
                prompt.body += " Be brief.";
                return access_.templates()->save(prompt) == tovalin::core::StoreStatus::ok
                           ? QString::fromStdString(prompt.name)
                           : QString();
            }
        }
        return {};
    }

    // The answers the store keeps for that conversation: their ids.
    Q_INVOKABLE QStringList answersOf(const QString& recordingId) {
        tovalin::core::ArtifactQuery query;
        query.recordingId = recordingId.toStdString();
        std::vector<tovalin::core::Artifact> found;
        QStringList ids;
        if (access_.artifacts()->artifacts(query, found) == tovalin::core::StoreStatus::ok) {
            for (const tovalin::core::Artifact& artifact : found) {
                ids.append(QString::fromStdString(artifact.id));
            }
        }
        return ids;
    }

    // The rules and prompts in the store, in their order: their ids and whether each is switched on.
    Q_INVOKABLE QVariantList storedRules() {
        std::vector<tovalin::core::Automation> rules;
        QVariantList out;
        if (access_.automations()->automations(rules) == tovalin::core::StoreStatus::ok) {
            for (const tovalin::core::Automation& rule : rules) {
                out.append(QVariantMap{{"id", QString::fromStdString(rule.id)}, {"enabled", rule.enabled}});
            }
        }
        return out;
    }
    Q_INVOKABLE QStringList storedPrompts() {
        std::vector<tovalin::core::PromptTemplate> prompts;
        QStringList out;
        if (access_.templates()->templates(prompts) == tovalin::core::StoreStatus::ok) {
            for (const tovalin::core::PromptTemplate& prompt : prompts) {
                out.append(QString::fromStdString(prompt.id));
            }
        }
        return out;
    }

    // The pipeline's settings as the settings file would now hold them.
    Q_INVOKABLE QVariantMap storedPipeline() const {
        return {{"micros", static_cast<qlonglong>(stored_.monthlyCeilingMicros)},
                {"tokens", static_cast<qlonglong>(stored_.monthlyCeilingTokens)},
                {"stores", stores_}};
    }
Q_SIGNALS:
    void playerAsked();

public:
    void heardStored(const tovalin::ui::PipelineSettings& settings) {
        stored_ = settings;
        ++stores_;
    }

    // A playback report of the open conversation, as the telephone's port would give it.
    Q_INVOKABLE void report(qint64 durationMs) { library_.setPlayback(false, 0, durationMs, false, true); }

    // What the player was asked, oldest first.
    void heard(const QString& asked) {
        player_.append(asked);
        Q_EMIT playerAsked();
    }
    Q_INVOKABLE void forgetThePlayer() {
        player_.clear();
        Q_EMIT playerAsked();
    }

    Q_INVOKABLE QString clipboardText() const { return QGuiApplication::clipboard()->text(); }
    Q_INVOKABLE void clearTheClipboard() const { QGuiApplication::clipboard()->clear(); }

    Q_INVOKABLE QString readText(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The models', prompts' and rules' lists read again from the store, as after a change elsewhere.
    void rereadWith(std::function<void()> reread) { reread_ = std::move(reread); }
    Q_INVOKABLE bool reread() {
        access_.post([reread = reread_](tovalin::core::IContactStore&, tovalin::core::ICallLog&) { reread(); });
        return settle() && settle();
    }

    Q_INVOKABLE bool settle() {
        if (!drained(access_)) {
            return false;
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return true;
    }

private:
    tovalin::plugins::storage::IStorageAccess& access_;
    tovalin::http::testing::ScriptedService& model_;
    tovalin::ui::RecordingsViewModel& library_;
    fs::path saving_;
    std::vector<tovalin::core::Recording> kept_rows_;
    int kept_ = 0;
    tovalin::ui::PipelineSettings stored_;
    int stores_ = 0;
    std::function<void()> reread_;
    std::vector<tovalin::core::ProviderConfig> taken_;
    QStringList player_;
    QVariantMap setUp_;
};

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        setenv("LANG", "en_GB.UTF-8", 1);
        drawLikeTheProgram();
        if (!model_.start()) {
            qFatal("the loopback model did not start");
        }
        ::setenv("TOVALIN_PROFILE", profile_.path().c_str(), 1);
        for (const char* id : {"mediastorage", "taxonomy", "transcription", "processing"}) {
            tovalin::shell::testing::installBuiltPlugin(plugins_, id);
        }
        access_ = tovalin::shell::testing::startOverTheStorage(host_, loader_, storage_, application_, plugins_);
        if (access_ == nullptr || !drained(*access_)) {
            qFatal("the storage plug-in offered no store");
        }
        vocabulary_ = std::make_unique<tovalin::ui::Vocabulary>(host_.services);
        // What the settings hand on runs at once, where the program hands it to the telephone's loop.
        settings_ = std::make_unique<tovalin::ui::SettingsViewModel>(
            [](std::function<void()> work) { work(); }, nullptr, nullptr, nullptr, tovalin::ui::SettingsViewModel::AudioProbe{},
            nullptr, nullptr, nullptr, nullptr);
        jobs_ = std::make_unique<tovalin::ui::JobsViewModel>();
        library_ = std::make_unique<tovalin::ui::RecordingsViewModel>();
        transcript_ = std::make_unique<tovalin::ui::TranscriptViewModel>();
        taxonomy_ = std::make_unique<tovalin::ui::TaxonomyViewModel>();
        artifacts_ = std::make_unique<tovalin::ui::ArtifactsViewModel>();
        templates_ = std::make_unique<tovalin::ui::TemplatesViewModel>();
        automations_ = std::make_unique<tovalin::ui::AutomationsViewModel>();
        recognisers_ = std::make_unique<tovalin::ui::ProvidersViewModel>();
        models_ = std::make_unique<tovalin::ui::ProvidersViewModel>();
        deeds_ = std::make_unique<tovalin::ui::DashboardViewModel>(
            std::make_unique<tovalin::core::ProgressStore>(profile_.path() / "progress.json"));
        registry_ = std::make_unique<tovalin::shell::UiRegistry>();
        peer_ = std::make_unique<CountingServer>();
        desktop_ = std::make_unique<tovalin::ui::Desktop>();
        fs::create_directories(profile_.path() / "saved");
        shelf_ = std::make_unique<Shelf>(*access_, model_, *library_, profile_.path() / "saved");
        // The telephone's player, as far as the panel drives it: where it was sent and when it played.
        library_->setActions({}, [this](const QString&, bool play) { if (play) shelf_->heard(QStringLiteral("play")); },
                             {}, {}, [this] { shelf_->heard(QStringLiteral("play")); },
                             [this](qint64 at) { shelf_->heard(QStringLiteral("seek %1").arg(at)); }, {}, {}, {}, {}, {},
                             {});

        tovalin::shell::EnrichmentParts parts;
        parts.application = QCoreApplication::instance();
        parts.storage = access_;
        parts.dictionaries = vocabulary_.get();
        parts.host = &host_;
        parts.settings = settings_.get();
        parts.jobs = jobs_.get();
        parts.recordingsRoot = profile_.path() / "recordings";
        parts.interfaceLanguage = "en";
        // The settings file's pipeline group reaches the services as the program's settings sink hands it.
        parts.ownGroup = [this](const std::string& group, std::function<void(const std::string&)> applier) {
            if (group == "pipeline") {
                applyPipeline_ = std::move(applier);
            }
        };
        services_ = std::make_unique<tovalin::shell::EnrichmentServices>(std::move(parts));
        // What the settings file would be handed is applied as the program applies the stored group.
        settings_->setPipelineCallback([this](tovalin::ui::PipelineSettings pipeline) {
            shelf_->heardStored(pipeline);
            if (applyPipeline_) {
                applyPipeline_(tovalin::ui::asText(pipeline));
            }
        });

        const tovalin::shell::TranscriptWiringParts transcripts{QCoreApplication::instance(), access_,
                                                                &services_->transcription, transcript_.get(),
                                                                profile_.path() / "recordings"};
        tovalin::shell::installTranscriptWiring(transcripts);
        const std::function<void()> reloadRules = tovalin::shell::wireRules(
            {.application = QCoreApplication::instance(), .storage = access_, .dictionaries = vocabulary_.get(),
             .host = &host_, .taxonomy = taxonomy_.get(), .automations = automations_.get(),
             .instructions = [templates = templates_.get()](std::vector<tovalin::core::TaxonomyEntry> entries) {
                 templates->setInstructionEntries(std::move(entries));
             },
             .reloadFacets = {}});
        tovalin::shell::ArtifactsParts answers;
        answers.storage = access_;
        answers.artifacts = artifacts_.get();
        answers.library = library_.get();
        answers.deeds = deeds_.get();
        answers.titleOf = [taxonomy = taxonomy_.get()](const QString& kind, const QString& code) {
            return taxonomy->titleOf(kind, code);
        };
        answers.transcript = transcript_.get();
        answers.jobs = jobs_.get();
        answers.loadTranscripts = [transcripts](const QString& id) {
            tovalin::shell::showTranscripts(transcripts, id, QString());
        };
        artifactsWiring_ = tovalin::shell::wireTheArtifacts(std::move(answers), *services_);
        const std::function<void()> reloadTemplates = tovalin::shell::wireTemplates(
            {QCoreApplication::instance(), access_, templates_.get(), &services_->generation, "en", {},
             [artifacts = artifactsWiring_.get()] { artifacts->reloadTemplates(); }, reloadRules});
        providersWiring_ = std::make_unique<tovalin::shell::ProvidersWiring>(tovalin::shell::ProvidersParts{
            .application = QCoreApplication::instance(), .storage = access_, .services = services_.get(),
            .recognisers = recognisers_.get(), .models = models_.get(), .automations = automations_.get(),
            .transcript = transcript_.get(), .artifacts = artifacts_.get(),
            .modelsChanged = [artifacts = artifactsWiring_.get(), reloadTemplates] {
                artifacts->reloadTemplates();
                reloadTemplates();
            }});
        providersWiring_->install();
        services_->arm();
        services_->start();
        // The recordings window's own contribution, whose reading slot holds the answers.
        tovalin::plugins::mediastorage::contributeInterface(*registry_);
        tovalin::plugins::processing::contributeInterface(*registry_);
        const std::vector<tovalin::shell::UiRegistry::Catalogue> catalogues = registry_->catalogues();
        tovalin::ui::installTranslations(*QCoreApplication::instance(), catalogues, QStringLiteral("en"));
        shelf_->rereadWith([this, reloadRules, reloadTemplates] {
            providersWiring_->reloadModels();
            reloadTemplates();
            reloadRules();
        });
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        QQmlContext* context = prepareTheEngine(engine);
        context->setContextProperty(QStringLiteral("settings"), settings_.get());
        context->setContextProperty(QStringLiteral("artifacts"), artifacts_.get());
        context->setContextProperty(QStringLiteral("transcript"), transcript_.get());
        context->setContextProperty(QStringLiteral("taxonomy"), taxonomy_.get());
        context->setContextProperty(QStringLiteral("recordings"), library_.get());
        context->setContextProperty(QStringLiteral("templates"), templates_.get());
        context->setContextProperty(QStringLiteral("automations"), automations_.get());
        context->setContextProperty(QStringLiteral("models"), models_.get());
        context->setContextProperty(QStringLiteral("providers"), recognisers_.get());
        context->setContextProperty(QStringLiteral("jobs"), jobs_.get());
        context->setContextProperty(QStringLiteral("uiRegistry"), registry_.get());
        context->setContextProperty(QStringLiteral("peer"), peer_.get());
        context->setContextProperty(QStringLiteral("desktop"), desktop_.get());
        context->setContextProperty(QStringLiteral("fileDialogs"), new FileDialogs(engine));
        context->setContextProperty(QStringLiteral("shelf"), shelf_.get());
    }

    void cleanupTestCase() {
        model_.release();
        services_->stop();
        (void)drained(*access_);
        QCoreApplication::processEvents();
        QThreadPool::globalInstance()->waitForDone(30'000);
        QCoreApplication::processEvents();
        providersWiring_->stopReporting();
        providersWiring_.reset();
        artifactsWiring_.reset();
        services_.reset();
        host_.leave();
    }

private:
    tovalin::core::testing::TemporaryFolder profile_{"tovalin-processing-interface"};
    fs::path plugins_ = profile_.path() / "plugins";
    tovalin::http::testing::ScriptedService model_;
    tovalin::plugins::storage::StoragePlugin storage_{profile_.path() / "tovalin.db", "en",
                                                      [](tovalin::core::StoreStatus) {}};
    tovalin::plugins::didazuro::DidazuroPlugin application_;
    tovalin::container::Host host_{[](tovalin::container::Severity, std::string_view, std::string_view) {}};
    tovalin::container::Loader loader_{[](tovalin::container::Severity, std::string_view, std::string_view) {}};
    tovalin::plugins::storage::IStorageAccess* access_ = nullptr;
    std::unique_ptr<tovalin::ui::Vocabulary> vocabulary_;
    // Objects of Qt's own, made once the application is.
    std::unique_ptr<tovalin::ui::SettingsViewModel> settings_;
    std::unique_ptr<tovalin::ui::JobsViewModel> jobs_;
    std::unique_ptr<tovalin::ui::RecordingsViewModel> library_;
    std::unique_ptr<tovalin::ui::TranscriptViewModel> transcript_;
    std::unique_ptr<tovalin::ui::TaxonomyViewModel> taxonomy_;
    std::unique_ptr<tovalin::ui::ArtifactsViewModel> artifacts_;
    std::unique_ptr<tovalin::ui::TemplatesViewModel> templates_;
    std::unique_ptr<tovalin::ui::AutomationsViewModel> automations_;
    std::unique_ptr<tovalin::ui::ProvidersViewModel> recognisers_;
    std::unique_ptr<tovalin::ui::ProvidersViewModel> models_;
    std::unique_ptr<tovalin::ui::DashboardViewModel> deeds_;
    std::unique_ptr<tovalin::shell::UiRegistry> registry_;
    std::unique_ptr<CountingServer> peer_;
    std::unique_ptr<tovalin::ui::Desktop> desktop_;
    std::unique_ptr<Shelf> shelf_;
    std::unique_ptr<tovalin::shell::EnrichmentServices> services_;
    std::unique_ptr<tovalin::shell::ArtifactsWiring> artifactsWiring_;
    std::unique_ptr<tovalin::shell::ProvidersWiring> providersWiring_;
    std::function<void(const std::string&)> applyPipeline_;
};

TOVALIN_QUICK_TEST_MAIN_WITH_WIDGETS(processing, Setup)

#include "setup.moc"
