// The Quick tests of the settings window's rule, prompt and dictionary cards: the body as the window
// holds it, over the real taxonomy, automation and template view models wired as the program wires
// them to the real plug-ins (storage, library, dictionaries, transcription, processing) on a fresh
// profile, and the shell's processing services that run the rules over a finished recording.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantMap>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "desktop/desktop.h"
#include "enrichment/rules_wiring.h"
#include "enrichment/templates_wiring.h"
#include "enrichment_services.h"
#include "shell_test_support.h"
#include "support/counting_server.h"
#include "support/quick_setup.h"
#include "tovalin/plugins/taxonomy/taxonomy_plugin.h"
#include "tovalin/shell/interface_registry.h"
#include "viewmodels/automations_view_model.h"
#include "viewmodels/jobs_view_model.h"
#include "viewmodels/settings_view_model.h"
#include "viewmodels/taxonomy_view_model.h"
#include "viewmodels/templates_view_model.h"
#include "vocabulary.h"

Q_IMPORT_QML_PLUGIN(TovalinPlugin)

namespace support = tovalin::shell::testing;

// The profile the cards edit: its stores read back, and a conversation finished as the recorder
// finishes one, which the processing services then run the rules over.
class Profile : public QObject {
    Q_OBJECT

public:
    explicit Profile(const std::filesystem::path& folder)
        : folder_(folder),
          storage_(folder / "tovalin.db", "en", [](tovalin::core::StoreStatus) {}),
          vocabulary_(host_.services) {
        const std::filesystem::path plugins = folder / "plugins";
        for (const char* id : {"mediastorage", "taxonomy", "transcription", "processing"}) {
            support::installBuiltPlugin(plugins, id);
        }
        access_ = support::startOverTheStorage(host_, loader_, storage_, application_, plugins);
    }

    // Wires the view models and starts the services; false when the profile did not come up.
    bool start() {
        if (access_ == nullptr || !support::drained(*access_)) {
            return false;
        }
        tovalin::shell::EnrichmentParts parts;
        parts.application = QCoreApplication::instance();
        parts.storage = access_;
        parts.dictionaries = &vocabulary_;
        parts.host = &host_;
        parts.settings = &settings;
        parts.jobs = &jobs_;
        parts.recordingsRoot = folder_ / "recordings";
        parts.interfaceLanguage = "en";
        services_ = std::make_unique<tovalin::shell::EnrichmentServices>(std::move(parts));
        services_->arm();
        services_->start();
        if (!QTest::qWaitFor([this] { return services_->started(); }, kWaitMs)) {
            return false;
        }

        tovalin::shell::RulesParts rules;
        rules.application = QCoreApplication::instance();
        rules.storage = access_;
        rules.dictionaries = &vocabulary_;
        rules.host = &host_;
        rules.taxonomy = &taxonomy;
        rules.automations = &automations;
        rules.instructions = [this](std::vector<tovalin::core::TaxonomyEntry> entries) {
            templates.setInstructionEntries(std::move(entries));
        };
        const std::function<void()> reloadRules = tovalin::shell::wireRules(std::move(rules));

        tovalin::shell::TemplatesParts prompts;
        prompts.application = QCoreApplication::instance();
        prompts.storage = access_;
        prompts.templates = &templates;
        prompts.generation = &services_->generation;
        prompts.reloadAutomations = reloadRules;
        readTemplates_ = tovalin::shell::wireTemplates(std::move(prompts));
        return QTest::qWaitFor(
            [this] { return taxonomy.count() > 0 && automations.count() > 0 && templates.count() > 0; }, kWaitMs);
    }

    void stop() {
        if (services_) {
            services_->stop();
            (void)support::drained(*access_);
        }
        QCoreApplication::processEvents();
        services_.reset();
        host_.leave();
    }

    // Everything posted to the store thread so far has run, and its answers have arrived.
    Q_INVOKABLE bool settle() {
        // An announced change posts its reload behind the change; drain that one too.
        const bool drained = support::drained(*access_) && support::drained(*access_);
        QCoreApplication::processEvents();
        return drained;
    }

    // An incoming call of this length, recorded and finished; the rules have run over it when this
    // returns. Its id, or empty when it could not be stored.
    Q_INVOKABLE QString finishIncoming(int seconds) {
        tovalin::core::Recording incoming;
        incoming.file_path = "2026/12/18/incoming-" + std::to_string(++made_) + ".mp3";
        incoming.direction = tovalin::core::CallDirection::incoming;
        incoming.duration_ms = seconds * 1000;
        if (access_->library()->save(incoming) != tovalin::core::StoreStatus::ok ||
            !QTest::qWaitFor([&] { return !services_->stillInUse(incoming.id); }, kWaitMs)) {
            return {};
        }
        services_->pipeline.setSettings(tovalin::core::PipelineEngine::Settings{true, 0, 0});
        access_->withRecordings(
            [this, id = incoming.id](tovalin::core::IRecordingStore&) { services_->pipeline.advance(id); });
        return support::drained(*access_) ? QString::fromStdString(incoming.id) : QString();
    }

    // The codes of the tags a conversation carries.
    Q_INVOKABLE QStringList tagsOf(const QString& recording) {
        std::vector<tovalin::core::RecordingTag> tags;
        QStringList codes;
        (void)support::drained(*access_);
        if (access_->taxonomy()->tags(recording.toStdString(), tags) == tovalin::core::StoreStatus::ok) {
            for (const tovalin::core::RecordingTag& tag : tags) {
                codes.append(QString::fromStdString(tag.code));
            }
        }
        return codes;
    }

    // A stored prompt as the store holds it: its name, role, text and whether it came with the program.
    Q_INVOKABLE QVariantMap storedPrompt(const QString& id) {
        std::vector<tovalin::core::PromptTemplate> all;
        (void)support::drained(*access_);
        (void)access_->templates()->templates(all);
        for (const tovalin::core::PromptTemplate& prompt : all) {
            if (prompt.id == id.toStdString()) {
                return {{QStringLiteral("name"), QString::fromStdString(prompt.name)},
                        {QStringLiteral("system"), QString::fromStdString(prompt.system)},
                        {QStringLiteral("body"), QString::fromStdString(prompt.body)},
                        {QStringLiteral("model"), QString::fromStdString(prompt.providerId)},
                        {QStringLiteral("builtIn"), prompt.builtIn}};
            }
        }
        return {};
    }

    // A conversation filed by hand under that tag, announced as any change of the dictionaries is.
    Q_INVOKABLE bool carry(const QString& tag) {
        tovalin::core::Recording filed;
        filed.file_path = "2026/12/18/filed-" + std::to_string(++made_) + ".mp3";
        tovalin::core::RecordingTag mark;
        mark.code = tag.toStdString();
        mark.source = tovalin::core::TagSource::manual;
        if (access_->library()->save(filed) != tovalin::core::StoreStatus::ok ||
            access_->taxonomy()->setTag(filed.id, mark) != tovalin::core::StoreStatus::ok) {
            return false;
        }
        auto* announcer = static_cast<tovalin::plugins::taxonomy::IDictionaryAnnouncer*>(host_.services.lookUp(
            tovalin::plugins::taxonomy::kAnnouncer, typeid(tovalin::plugins::taxonomy::IDictionaryAnnouncer), {}));
        if (announcer == nullptr) {
            return false;
        }
        announcer->announceChange();
        return settle();
    }

    // A conversation with this far number, just recorded and transcribed as one far line of these words.
    Q_INVOKABLE bool transcribed(const QString& number, const QString& words) {
        tovalin::core::Recording row;
        row.started_at = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
        row.remote_number = number.toStdString();
        row.file_path = "2026/12/18/heard-" + std::to_string(++made_) + ".mp3";
        row.duration_ms = 42'000;
        if (access_->library()->save(row) != tovalin::core::StoreStatus::ok) {
            return false;
        }
        tovalin::core::Transcript transcript;
        transcript.recording_id = row.id;
        transcript.provider_type = "deepgram";
        transcript.status = tovalin::core::TranscriptStatus::done;
        transcript.detected_language = "en";
        transcript.requested_at = row.started_at;
        tovalin::core::TranscriptSegment line;
        line.end_ms = 900;
        line.voice = "far";
        line.text = words.toStdString();
        transcript.segments.push_back(line);
        return access_->transcripts()->save(transcript) == tovalin::core::StoreStatus::ok &&
               access_->transcripts()->makePrimary(transcript.id) == tovalin::core::StoreStatus::ok && settle();
    }

    // A language model of this name stored elsewhere, and the templates' lists read again as the shell
    // reads them after a provider changes; its id.
    Q_INVOKABLE QString storeModel(const QString& name) {
        tovalin::core::ProviderConfig model;
        model.kind = tovalin::core::ProviderKind::llm;
        model.type = "openai";
        model.name = name.toStdString();
        model.endpoint = "http://127.0.0.1:9/v1";
        if (access_->providers()->save(model) != tovalin::core::StoreStatus::ok) {
            return {};
        }
        readTemplates_();
        return settle() ? QString::fromStdString(model.id) : QString();
    }

    // The stored rules' names, in their order.
    Q_INVOKABLE QStringList storedRuleNames() {
        std::vector<tovalin::core::Automation> rules;
        QStringList names;
        (void)support::drained(*access_);
        (void)access_->automations()->automations(rules);
        for (const tovalin::core::Automation& rule : rules) {
            names.append(QString::fromStdString(rule.name));
        }
        return names;
    }

    tovalin::ui::SettingsViewModel settings{{}, {}, {}, {}, {}, {}, {}, {}, {}};
    tovalin::ui::TaxonomyViewModel taxonomy;
    tovalin::ui::AutomationsViewModel automations;
    tovalin::ui::TemplatesViewModel templates;

private:
    static constexpr int kWaitMs = 60'000;

    std::filesystem::path folder_;
    tovalin::plugins::storage::StoragePlugin storage_;
    tovalin::plugins::didazuro::DidazuroPlugin application_;
    tovalin::container::Host host_{[](tovalin::container::Severity, std::string_view, std::string_view) {}};
    tovalin::container::Loader loader_{[](tovalin::container::Severity, std::string_view, std::string_view) {}};
    tovalin::ui::Vocabulary vocabulary_;
    tovalin::plugins::storage::IStorageAccess* access_ = nullptr;
    tovalin::ui::JobsViewModel jobs_;
    std::unique_ptr<tovalin::shell::EnrichmentServices> services_;
    std::function<void()> readTemplates_;
    int made_ = 0;
};

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        drawLikeTheProgram();
        keepToTheTestsFolders(folders_);
        profile_ = std::make_unique<Profile>(folders_.filePath(QStringLiteral("profile")).toStdString());
        registry_ = std::make_unique<tovalin::shell::UiRegistry>();
        peer_ = std::make_unique<CountingServer>();
        desktop_ = std::make_unique<tovalin::ui::Desktop>();
        if (!profile_->start()) {
            qFatal("the profile's stores and services did not come up");
        }
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        QQmlContext* context = prepareTheEngine(engine);
        context->setContextProperty(QStringLiteral("settings"), &profile_->settings);
        context->setContextProperty(QStringLiteral("uiRegistry"), registry_.get());
        context->setContextProperty(QStringLiteral("taxonomy"), &profile_->taxonomy);
        context->setContextProperty(QStringLiteral("automations"), &profile_->automations);
        context->setContextProperty(QStringLiteral("templates"), &profile_->templates);
        context->setContextProperty(QStringLiteral("profile"), profile_.get());
        context->setContextProperty(QStringLiteral("peer"), peer_.get());
        context->setContextProperty(QStringLiteral("desktop"), desktop_.get());
    }

    void cleanupTestCase() {
        registry_->stopAnnouncing();
        profile_->stop();
    }

private:
    QTemporaryDir folders_;
    std::unique_ptr<Profile> profile_;
    std::unique_ptr<tovalin::shell::UiRegistry> registry_;
    std::unique_ptr<CountingServer> peer_;
    std::unique_ptr<tovalin::ui::Desktop> desktop_;
};

QUICK_TEST_MAIN_WITH_SETUP(rulecards, Setup)

#include "setup.moc"
