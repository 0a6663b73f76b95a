// The Quick tests of the transcription interface: the reading panel inside the recordings window and
// the recognisers' settings section, over the program's own library, transcript, jobs and providers
// wiring, the storage plug-in's SQLite file in a temporary profile, a speech service on 127.0.0.1 over
// TLS with a test authority, and the telephone playing the conversations to a headless sound server.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTest>
#include <QThreadPool>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#pragma push_macro("slots")
#undef slots
#include "pulse_server.h"
#include "tovalin/plugins/tovalin/engine_host.h"
#pragma pop_macro("slots")
#include "desktop/desktop.h"
#include "enrichment/artifacts_wiring.h"
#include "enrichment/jobs_wiring.h"
#include "enrichment/library_wiring.h"
#include "enrichment/providers_wiring.h"
#include "enrichment/transcript_wiring.h"
#include "enrichment_services.h"
#include "shell/languages.h"
#include "shell_test_support.h"
#include "support/counting_server.h"
#include "support/kept_answer.h"
#include "support/file_dialogs.h"
#include "support/quick_setup.h"
#include "support/set_up_watch.h"
#include "support/two_sides.h"
#include "support/scripted_service.h"
#include "support/temporary_folder.h"
#include "support/test_authority.h"
#include "tovalin/container/settings.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/plugins/didazuro/settings_document.h"
#include "tovalin/plugins/mediastorage/mediastorage_interface.h"
#include "tovalin/plugins/processing/processing_interface.h"
#include "tovalin/plugins/transcription/transcription_interface.h"
#include "tovalin/shell/interface_registry.h"
#include "viewmodels/artifacts_view_model.h"
#include "viewmodels/jobs_view_model.h"
#include "viewmodels/providers_view_model.h"
#include "viewmodels/recordings_view_model.h"
#include "viewmodels/settings_view_model.h"
#include "viewmodels/taxonomy_view_model.h"
#include "viewmodels/transcript_view_model.h"
#include "vocabulary.h"

Q_IMPORT_QML_PLUGIN(TovalinPlugin)

namespace {

namespace fs = std::filesystem;
using tovalin::shell::testing::drained;

constexpr std::uint32_t kRate = 16000;

// A Deepgram answer of the lines {channel, speaker (a number or a name), atMs, text}: one utterance
// each, one timed word per blank-separated piece, the words 400 ms apart and each 300 ms long.
std::string deepgramAnswer(const QVariantList& lines) {
    nlohmann::json utterances = nlohmann::json::array();
    for (const QVariant& value : lines) {
        const QVariantMap line = value.toMap();
        const std::string text = line.value("text").toString().toStdString();
        double at = line.value("atMs").toDouble() / 1000.0;
        const double start = at;
        nlohmann::json words = nlohmann::json::array();
        for (const QString& piece : line.value("text").toString().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            words.push_back({{"word", piece.toStdString()}, {"punctuated_word", piece.toStdString()}, {"start", at},
                             {"end", at + 0.3}, {"confidence", 0.9}});
            at += 0.4;
        }
        // A recogniser may name its speakers as well as number them.
        const QVariant speaker = line.value("speaker");
        const nlohmann::json said = speaker.typeId() == QMetaType::QString ? nlohmann::json(speaker.toString().toStdString())
                                                                            : nlohmann::json(speaker.toInt());
        utterances.push_back({{"start", start}, {"end", at}, {"transcript", text}, {"confidence", 0.9},
                              {"speaker", said}, {"channel", line.value("channel").toInt()}, {"words", words}});
    }
    const nlohmann::json alternative = {{"alternatives", {{{"transcript", ""}, {"confidence", 0.9}}}}};
    return nlohmann::json{{"metadata", {{"duration", 10.0}}},
                          {"results", {{"channels", {alternative, alternative}}, {"utterances", utterances}}}}
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// What the test keeps in the profile and asks of the speech service, the disk and the wiring.
class Shelf : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString savingFolder READ savingFolder CONSTANT)

public:
    Shelf(tovalin::plugins::storage::IStorageAccess& access, fs::path root, fs::path saving,
          tovalin::http::testing::ScriptedService& speech, tovalin::shell::LibraryWiring& library,
          tovalin::shell::ProvidersWiring& recognisers, tovalin::shell::TranscriptWiringParts transcripts)
        : access_(access), root_(std::move(root)), saving_(std::move(saving)), speech_(speech), library_(library),
          recognisers_(recognisers), transcripts_(std::move(transcripts)) {}

    QString savingFolder() const { return QString::fromStdString(saving_.string()); }

    // Keeps a conversation with the party of that many seconds of two sides, finished unless told it
    // is still being recorded; its id.
    Q_INVOKABLE QString keep(const QString& party, int seconds, bool unfinished = false) {
        tovalin::core::Recording row;
        row.account_id = "desk";
        row.remote_number = "5001";
        row.remote_name = party.toStdString();
        row.started_at = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now()) -
                         std::chrono::minutes(5);
        row.file_path = "2024/05/" + std::to_string(++kept_) + ".mp3";
        if (!writeTwoTones(root_ / row.file_path, seconds)) {
            return {};
        }
        row.bytes = static_cast<std::int64_t>(fs::file_size(root_ / row.file_path));
        row.duration_ms = seconds * 1000;
        row.sample_rate = kRate;
        row.channels = 2;
        row.party_count = 2;
        row.unfinished = unfinished;
        if (access_.library()->save(row) != tovalin::core::StoreStatus::ok) {
            return {};
        }
        library_.reloadRecordings();
        return settle() ? QString::fromStdString(row.id) : QString();
    }

    // Keeps a recogniser of the type at the speech service; its id.
    Q_INVOKABLE QString recogniser(const QString& name, const QString& type, bool isDefault, bool enabled) {
        tovalin::core::ProviderConfig provider;
        provider.kind = tovalin::core::ProviderKind::asr;
        provider.type = type.toStdString();
        provider.name = name.toStdString();
        provider.endpoint = speech_.address();
        provider.model = type == QStringLiteral("deepgram") ? "nova-3" : "";
        provider.is_default = isDefault;
        provider.enabled = enabled;
        if (access_.providers()->save(provider) != tovalin::core::StoreStatus::ok) {
            return {};
        }
        relistRecognisers();
        return settle() ? QString::fromStdString(provider.id) : QString();
    }

    // Forgets every recogniser and every conversation, so that each test starts afresh.
    Q_INVOKABLE bool clear() {
        std::vector<tovalin::core::ProviderConfig> providers;
        if (access_.providers()->providers(tovalin::core::ProviderKind::asr, providers) != tovalin::core::StoreStatus::ok) {
            return false;
        }
        for (const tovalin::core::ProviderConfig& provider : providers) {
            if (access_.providers()->removeProvider(provider.id) != tovalin::core::StoreStatus::ok) {
                return false;
            }
        }
        std::vector<tovalin::core::Recording> rows;
        if (access_.library()->recordings(tovalin::core::RecordingQuery{}, rows) != tovalin::core::StoreStatus::ok) {
            return false;
        }
        for (const tovalin::core::Recording& row : rows) {
            std::vector<std::string> files;
            if (access_.library()->removeRecording(row.id, files) != tovalin::core::StoreStatus::ok) {
                return false;
            }
        }
        relistRecognisers();
        library_.reloadRecordings();
        return settle();
    }

    // The next answer of the speech service: the lines {channel, speaker, atMs, text}.
    Q_INVOKABLE void answer(const QVariantList& lines) { speech_.reply(200, deepgramAnswer(lines)); }

    // The same, held back until `letGo`.
    Q_INVOKABLE void answerLater(const QVariantList& lines) {
        tovalin::http::testing::ScriptedReply reply = tovalin::http::testing::replyOf(200, deepgramAnswer(lines));
        reply.held = true;
        speech_.reply(reply);
    }
    Q_INVOKABLE void letGo() { speech_.release(); }

    // The next answer of the speech service: a refusal with that status and body.
    Q_INVOKABLE void refuse(int status, const QString& body) { speech_.reply(status, body.toStdString()); }

    Q_INVOKABLE QString clipboard() const { return QGuiApplication::clipboard()->text(); }

    Q_INVOKABLE int asked() const { return static_cast<int>(speech_.arrived().size()); }

    // The open conversation's transcripts read again, as after a finished job.
    Q_INVOKABLE bool reread(const QString& recordingId) {
        tovalin::shell::showTranscripts(transcripts_, recordingId, QString());
        return settle();
    }

    // A finished reading of that conversation kept without the recogniser's own answer, as one made
    // before such answers were kept; read into the window.
    Q_INVOKABLE bool readingWithoutItsSource(const QString& recordingId) {
        tovalin::core::Transcript words;
        words.recording_id = recordingId.toStdString();
        words.status = tovalin::core::TranscriptStatus::done;
        words.detected_language = "en";
        tovalin::core::TranscriptSegment line;
        line.start_ms = 100;
        line.end_ms = 900;
        line.voice = "near";
        line.text = "Hello there.";
        words.segments.push_back(line);
        words.word_count = 2;
        if (access_.transcripts()->save(words) != tovalin::core::StoreStatus::ok) {
            return false;
        }
        return reread(recordingId);
    }

    // A model's finished answer about that conversation, in prose; its id.
    Q_INVOKABLE QString keptAnswer(const QString& recordingId, const QString& words) {
        return tovalin::testing::keepAnswer(access_, recordingId, {.name = "Summary", .content = words.toStdString()});
    }

    Q_INVOKABLE bool settle() {
        if (!drained(access_)) {
            return false;
        }
        QCoreApplication::processEvents();
        return true;
    }

    Q_INVOKABLE QString readText(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    Q_INVOKABLE bool hasTheKeyboard(QObject* window) const { return QGuiApplication::focusWindow() == window; }

    // The path a file URL names.
    Q_INVOKABLE QString pathOf(const QUrl& url) const { return url.toLocalFile(); }

private:
    void relistRecognisers() {
        access_.withRecordings([this](tovalin::core::IRecordingStore&) { recognisers_.reloadRecognisers(); });
    }

    tovalin::plugins::storage::IStorageAccess& access_;
    fs::path root_;
    fs::path saving_;
    tovalin::http::testing::ScriptedService& speech_;
    tovalin::shell::LibraryWiring& library_;
    tovalin::shell::ProvidersWiring& recognisers_;
    tovalin::shell::TranscriptWiringParts transcripts_;
    int kept_ = 0;
};

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        setenv("TZ", "UTC", 1);
        setenv("LANG", "en_GB.UTF-8", 1);
        tzset();
        drawLikeTheProgram();
        watch_.step("starting the sound server");
        if (!sound_.start()) {
            qFatal("no sound server came up");
        }
        ::setenv("TOVALIN_PROFILE", profile_.path().c_str(), 1);
        fs::create_directories(profile_.path() / "authority");
        watch_.step("making the test authority");
        authority_ = std::make_unique<tovalin::http::testing::TestAuthority>(profile_.path() / "authority");
        if (!authority_->ok()) {
            qFatal("no test authority: %s", authority_->output().c_str());
        }
        // OpenSSL reads it each time it loads its default paths.
        setenv("SSL_CERT_FILE", authority_->authority.c_str(), 1);
        watch_.step("starting the speech service");
        speech_ = std::make_unique<tovalin::http::testing::ScriptedService>(authority_->good.certificate,
                                                                           authority_->good.key);
        if (!speech_->start()) {
            qFatal("the speech service did not start");
        }
        for (const char* id : {"mediastorage", "taxonomy", "transcription", "processing"}) {
            tovalin::shell::testing::installBuiltPlugin(plugins_, id);
        }
        watch_.step("starting the storage plug-in");
        access_ = tovalin::shell::testing::startOverTheStorage(host_, loader_, storage_, application_, plugins_);
        if (access_ == nullptr) {
            qFatal("the storage plug-in offered no store");
        }
        document_ = std::make_unique<tovalin::container::Settings>(profile_.path() / "config" / "settings.json",
                                                                  tovalin::container::noProtection());
        (void)tovalin::core::ConfigStore(tovalin::plugins::didazuro::settingsDocument(*document_),
                                         tovalin::core::defaultConfigLayout())
            .save(tovalin::core::StoredConfiguration{});
        watch_.step("starting the telephone");
        engine_ = std::make_unique<tovalin::plugins::tovalin::EngineHost>(
            false, std::nullopt, fs::path(), profile_.path() / "engine", "en",
            tovalin::plugins::didazuro::settingsDocument(*document_));
        if (engine_->start()) {
            qFatal("the telephone would not start");
        }
        watch_.step("building the view models");
        vocabulary_ = std::make_unique<tovalin::ui::Vocabulary>(host_.services);
        settings_ = std::make_unique<tovalin::ui::SettingsViewModel>(
            tovalin::ui::SettingsViewModel::Post{}, nullptr, nullptr, nullptr, tovalin::ui::SettingsViewModel::AudioProbe{},
            nullptr, nullptr, nullptr, nullptr);
        jobs_ = std::make_unique<tovalin::ui::JobsViewModel>();
        library_ = std::make_unique<tovalin::ui::RecordingsViewModel>();
        taxonomy_ = std::make_unique<tovalin::ui::TaxonomyViewModel>();
        transcript_ = std::make_unique<tovalin::ui::TranscriptViewModel>();
        artifacts_ = std::make_unique<tovalin::ui::ArtifactsViewModel>();
        providers_ = std::make_unique<tovalin::ui::ProvidersViewModel>();
        models_ = std::make_unique<tovalin::ui::ProvidersViewModel>();
        registry_ = std::make_unique<tovalin::shell::UiRegistry>();
        desktop_ = std::make_unique<tovalin::ui::Desktop>();
        peer_ = std::make_unique<CountingServer>();

        tovalin::shell::EnrichmentParts parts;
        parts.application = QCoreApplication::instance();
        parts.storage = access_;
        parts.dictionaries = vocabulary_.get();
        parts.host = &host_;
        parts.settings = settings_.get();
        parts.jobs = jobs_.get();
        parts.recordingsRoot = root_;
        parts.interfaceLanguage = "en";
        services_ = std::make_unique<tovalin::shell::EnrichmentServices>(std::move(parts));

        const tovalin::shell::TranscriptWiringParts transcripts{QCoreApplication::instance(), access_,
                                                                &services_->transcription, transcript_.get(), root_};
        tovalin::shell::installTranscriptWiring(transcripts);
        library_wiring_ = tovalin::shell::wireTheLibrary(
            {QCoreApplication::instance(), access_, library_.get(), engine_.get(), nullptr, nullptr, root_});
        tovalin::shell::LibraryWiring* library = library_wiring_.get();
        artifacts_wiring_ = tovalin::shell::wireTheArtifacts(
            {access_, nullptr, artifacts_.get(), library_.get(), nullptr, {},
             [library](const std::string& id) { library->refreshRecording(id); }, [library] { library->reloadFacets(); },
             transcript_.get(), jobs_.get(),
             [transcripts](const QString& id) { tovalin::shell::showTranscripts(transcripts, id, QString()); }},
            *services_);
        providers_wiring_ = std::make_unique<tovalin::shell::ProvidersWiring>(tovalin::shell::ProvidersParts{
            .application = QCoreApplication::instance(), .storage = access_, .services = services_.get(),
            .credentials = nullptr, .keyring = nullptr, .recognisers = providers_.get(), .models = models_.get(),
            .transcript = transcript_.get(), .artifacts = artifacts_.get(), .modelsChanged = {}});
        providers_wiring_->install();
        tovalin::shell::followTheJobs({.application = QCoreApplication::instance(),
                                       .transcription = &services_->transcription,
                                       .jobs = jobs_.get(),
                                       .recordings = library_.get(),
                                       .transcript = transcript_.get(),
                                       .refreshRecording = [library](const std::string& id) { library->refreshRecording(id); },
                                       .reloadFacets = [library] { library->reloadFacets(); },
                                       .showTranscripts = [transcripts](const QString& recording, const QString& chosen) {
                                           tovalin::shell::showTranscripts(transcripts, recording, chosen);
                                       }});
        services_->arm();
        services_->start();
        if (!QTest::qWaitFor([this] { return services_->started(); }, 60'000)) {
            qFatal("the enrichment services did not start");
        }

        fs::create_directories(profile_.path() / "saved");
        shelf_ = std::make_unique<Shelf>(*access_, root_, profile_.path() / "saved", *speech_, *library_wiring_,
                                         *providers_wiring_, transcripts);
        tovalin::plugins::mediastorage::contributeInterface(*registry_);
        tovalin::plugins::transcription::contributeInterface(*registry_);
        // The answers share the window's reading slot with the readings.
        tovalin::plugins::processing::contributeInterface(*registry_);
        const std::vector<tovalin::shell::UiRegistry::Catalogue> catalogues = registry_->catalogues();
        tovalin::ui::installTranslations(*QCoreApplication::instance(), catalogues, QStringLiteral("en"));
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        QQmlContext* context = prepareTheEngine(engine);
        context->setContextProperty(QStringLiteral("recordings"), library_.get());
        context->setContextProperty(QStringLiteral("transcript"), transcript_.get());
        context->setContextProperty(QStringLiteral("providers"), providers_.get());
        context->setContextProperty(QStringLiteral("artifacts"), artifacts_.get());
        context->setContextProperty(QStringLiteral("taxonomy"), taxonomy_.get());
        context->setContextProperty(QStringLiteral("jobs"), jobs_.get());
        context->setContextProperty(QStringLiteral("settings"), settings_.get());
        context->setContextProperty(QStringLiteral("uiRegistry"), registry_.get());
        context->setContextProperty(QStringLiteral("desktop"), desktop_.get());
        context->setContextProperty(QStringLiteral("peer"), peer_.get());
        context->setContextProperty(QStringLiteral("fileDialogs"), new FileDialogs(engine));
        context->setContextProperty(QStringLiteral("shelf"), shelf_.get());
        watch_.doneWhenTheTestsRun();
    }

    void cleanupTestCase() {
        library_->stop();
        services_->stop();
        engine_->stop();
        (void)drained(*access_);
        QCoreApplication::processEvents();
        QThreadPool::globalInstance()->waitForDone(30'000);
        QCoreApplication::processEvents();
        providers_wiring_->stopReporting();
        providers_wiring_.reset();
        artifacts_wiring_.reset();
        library_wiring_.reset();
        services_.reset();
        engine_.reset();
        host_.leave();
        speech_.reset();
        sound_.stop();
    }

private:
    SetUpWatch watch_;
    tovalin::sip::testing::PulseServer sound_;
    tovalin::core::testing::TemporaryFolder profile_{"tovalin-reading"};
    fs::path plugins_ = profile_.path() / "plugins";
    fs::path root_ = profile_.path() / "recordings";
    std::unique_ptr<tovalin::http::testing::TestAuthority> authority_;
    std::unique_ptr<tovalin::http::testing::ScriptedService> speech_;
    tovalin::plugins::storage::StoragePlugin storage_{profile_.path() / "tovalin.db", "en",
                                                      [](tovalin::core::StoreStatus) {}};
    tovalin::plugins::didazuro::DidazuroPlugin application_;
    tovalin::container::Host host_{[](tovalin::container::Severity, std::string_view, std::string_view) {}};
    tovalin::container::Loader loader_{[](tovalin::container::Severity, std::string_view, std::string_view) {}};
    tovalin::plugins::storage::IStorageAccess* access_ = nullptr;
    std::unique_ptr<tovalin::container::Settings> document_;
    std::unique_ptr<tovalin::plugins::tovalin::EngineHost> engine_;
    std::unique_ptr<tovalin::ui::Vocabulary> vocabulary_;
    // Objects of Qt's own, made once the application is.
    std::unique_ptr<tovalin::ui::SettingsViewModel> settings_;
    std::unique_ptr<tovalin::ui::JobsViewModel> jobs_;
    std::unique_ptr<tovalin::ui::RecordingsViewModel> library_;
    std::unique_ptr<tovalin::ui::TaxonomyViewModel> taxonomy_;
    std::unique_ptr<tovalin::ui::TranscriptViewModel> transcript_;
    std::unique_ptr<tovalin::ui::ArtifactsViewModel> artifacts_;
    std::unique_ptr<tovalin::ui::ProvidersViewModel> providers_;
    std::unique_ptr<tovalin::ui::ProvidersViewModel> models_;
    std::unique_ptr<tovalin::shell::UiRegistry> registry_;
    std::unique_ptr<tovalin::ui::Desktop> desktop_;
    std::unique_ptr<CountingServer> peer_;
    std::unique_ptr<tovalin::shell::EnrichmentServices> services_;
    std::unique_ptr<tovalin::shell::LibraryWiring> library_wiring_;
    std::unique_ptr<tovalin::shell::ArtifactsWiring> artifacts_wiring_;
    std::unique_ptr<tovalin::shell::ProvidersWiring> providers_wiring_;
    std::unique_ptr<Shelf> shelf_;
};

TOVALIN_QUICK_TEST_MAIN_WITH_WIDGETS(reading, Setup)

#include "setup.moc"
