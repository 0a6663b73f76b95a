// The Quick tests of the recordings window: the window as its interface library contributes it, over
// the real library view model and its wiring, the storage plug-in's SQLite file in a temporary profile,
// conversations kept as real MP3 files, and the telephone playing them to a headless sound server.
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <numbers>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QProcess>
#include <QThreadPool>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#pragma push_macro("slots")
#undef slots
#include "pulse_server.h"
#include "tovalin/plugins/tovalin/engine_host.h"
#pragma pop_macro("slots")
#include "desktop/desktop.h"
#include "enrichment/import_wiring.h"
#include "enrichment/library_wiring.h"
#include "shell/builtin_contributions.h"
#include "shell/languages.h"
#include "shell_test_support.h"
#include "support/counting_server.h"
#include "support/longer_language.h"
#include "support/file_dialogs.h"
#include "support/quick_setup.h"
#include "support/temporary_folder.h"
#include "support/two_sides.h"
#include "tovalin/container/settings.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/core/settings/starter_content.h"
#include "tovalin/media/mp3_encoder.h"
#include "tovalin/plugins/didazuro/settings_document.h"
#include "tovalin/plugins/integration/integration_plugin.h"
#include "tovalin/plugins/mediastorage/mediastorage_interface.h"
#include "tovalin/plugins/webui/webui_interface.h"
#include "tovalin/shell/interface_registry.h"
#include "viewmodels/jobs_view_model.h"
#include "viewmodels/recordings_view_model.h"
#include "viewmodels/settings_view_model.h"
#include "viewmodels/taxonomy_view_model.h"

Q_IMPORT_QML_PLUGIN(TovalinPlugin)

namespace {

namespace fs = std::filesystem;
using tovalin::shell::testing::drained;

std::vector<std::string> texts(const QVariant& list) {
    std::vector<std::string> out;
    for (const QString& text : list.toStringList()) {
        out.push_back(text.toStdString());
    }
    return out;
}

}  // namespace

// What the test keeps in the library and asks of the disk and the speakers.
class Shelf : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString savingFolder READ savingFolder CONSTANT)

public:
    Shelf(tovalin::plugins::storage::IStorageAccess& access, fs::path root, fs::path saving,
          tovalin::ui::RecordingsViewModel& library, tovalin::ui::TaxonomyViewModel& taxonomy,
          tovalin::sip::testing::PulseServer& sound)
        : access_(access), root_(std::move(root)), saving_(std::move(saving)), library_(library), taxonomy_(taxonomy),
          sound_(sound) {}

    void wire(tovalin::shell::LibraryWiring* wiring) { wiring_ = wiring; }
    void speaksThrough(QQmlEngine& engine, tovalin::shell::UiRegistry& registry) {
        engine_ = &engine;
        registry_ = &registry;
    }
    // The pseudo-language of longer words, or English again; false when a catalogue did not load.
    Q_INVOKABLE bool speakLonger(bool longer) {
        return engine_ != nullptr && registry_ != nullptr && longer_.speak(*engine_, *registry_, longer);
    }

    // The program's catalogues and Qt's own for a language ("en" again at the end); false when that
    // language did not come into force.
    Q_INVOKABLE bool speak(const QString& language) {
        if (engine_ == nullptr || registry_ == nullptr) {
            return false;
        }
        const QString inForce = tovalin::ui::installTranslations(*QCoreApplication::instance(), *registry_, language);
        engine_->setUiLanguage(inForce);
        engine_->retranslate();
        registry_->retitle();
        return inForce == language;
    }

    QString savingFolder() const { return QString::fromStdString(saving_.string()); }

    // Keeps a conversation of {number, name, title, minutesAgo, seconds, audio (seconds of two sides
    // taking turns), parties, summary, incoming, unfinished, external, imported, pinned, category,
    // score, tags, redFlags, seance}; its id.
    Q_INVOKABLE QString keep(const QVariantMap& fields) {
        tovalin::core::Recording row;
        row.account_id = "desk";
        row.remote_number = fields.value("number").toString().toStdString();
        row.remote_name = fields.value("name").toString().toStdString();
        row.title = fields.value("title").toString().toStdString();
        row.started_at = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now()) -
                         std::chrono::minutes(fields.value("minutesAgo", 1).toInt());
        row.duration_ms = fields.value("seconds", 2).toLongLong() * 1000;
        row.party_count = fields.value("parties", 1).toInt();
        row.super_summary = fields.value("summary").toString().toStdString();
        row.direction = fields.value("incoming").toBool() ? tovalin::core::CallDirection::incoming
                                                          : tovalin::core::CallDirection::outgoing;
        row.unfinished = fields.value("unfinished").toBool();
        if (fields.value("external").toBool()) {
            row.source = tovalin::core::RecordingSource::external;
        } else if (fields.value("imported").toBool()) {
            row.source = tovalin::core::RecordingSource::imported;
            row.channel_layout = "mixed";
        }
        row.pinned = fields.value("pinned").toBool();
        row.category_code = fields.value("category").toString().toStdString();
        row.score = fields.value("score").toInt();
        row.tags = texts(fields.value("tags"));
        row.red_flags = texts(fields.value("redFlags"));
        row.red_flag_count = static_cast<std::int32_t>(row.red_flags.size());
        row.seance_id = fields.value("seance").toString().toStdString();
        if (const int seconds = fields.value("audio").toInt(); seconds > 0) {
            row.file_path = "2024/05/" + row.remote_number + ".mp3";
            const bool written = fields.value("steady").toBool()
                                     ? writeOneSteadyTone(root_ / row.file_path, seconds)
                                     : writeTwoTones(root_ / row.file_path, seconds);
            if (!written) {
                return {};
            }
            row.bytes = static_cast<std::int64_t>(fs::file_size(root_ / row.file_path));
            row.duration_ms = seconds * 1000;
        }
        if (access_.library()->save(row) != tovalin::core::StoreStatus::ok) {
            return {};
        }
        return QString::fromStdString(row.id);
    }

    // Words of the dictionaries, as the taxonomy wiring hands them over.
    Q_INVOKABLE void dictionary(const QVariantList& entries) {
        std::vector<tovalin::core::TaxonomyEntry> words;
        for (const QVariant& value : entries) {
            const QVariantMap fields = value.toMap();
            tovalin::core::TaxonomyEntry entry;
            const auto kind = tovalin::core::parseTaxonomyKind(fields.value("kind").toString().toStdString());
            if (!kind) {
                continue;
            }
            entry.kind = *kind;
            entry.code = fields.value("code").toString().toStdString();
            entry.title = fields.value("title").toString().toStdString();
            words.push_back(entry);
        }
        taxonomy_.setEntries(std::move(words), {}, {}, {});
    }

    // A playback report of the open conversation as the telephone's port would give it, for lengths no
    // test file has.
    Q_INVOKABLE void report(bool playing, qint64 positionMs, qint64 durationMs) {
        library_.setPlayback(playing, positionMs, durationMs, false, true);
    }

    // Files to import, in a folder of their own: a second of two sides for each name, and words that
    // no decoder reads for each name beginning with "junk".
    Q_INVOKABLE QList<QUrl> soundsToImport(const QStringList& names) const {
        QList<QUrl> files;
        const fs::path folder = saving_.parent_path() / "incoming";
        fs::create_directories(folder);
        for (const QString& name : names) {
            const fs::path file = folder / name.toStdString();
            if (name.startsWith(QStringLiteral("junk"))) {
                QFile junk(QString::fromStdString(file.string()));
                if (!junk.open(QIODevice::WriteOnly) || junk.write("these are words, not a sound\n") < 0) {
                    return {};
                }
            } else if (!writeTwoTones(file, 1)) {
                return {};
            }
            files.append(QUrl::fromLocalFile(QString::fromStdString(file.string())));
        }
        return files;
    }

    Q_INVOKABLE QString readText(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The categories, tags and red flags read again, as after a conversation was filed.
    Q_INVOKABLE bool refacet() {
        wiring_->reloadFacets();
        return settle() && settle();
    }

    // The queue as the jobs' wiring would hand it over: {id, recordingId, party, state ("queued",
    // "running", "failed"), kind ("transcribe", "generate"), attempts, error, secondsAgo}.
    Q_INVOKABLE void queue(const QVariantList& rows) {
        std::vector<tovalin::ui::JobsViewModel::Entry> entries;
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        for (const QVariant& value : rows) {
            const QVariantMap fields = value.toMap();
            tovalin::ui::JobsViewModel::Entry entry;
            entry.id = fields.value("id").toString();
            entry.recordingId = fields.value("recordingId").toString();
            entry.party = fields.value("party").toString();
            entry.startedAtMs = now - 3'600'000;
            entry.sinceMs = now - fields.value("secondsAgo").toLongLong() * 1000;
            entry.createdAtMs = entry.sinceMs;
            const QString state = fields.value("state").toString();
            entry.state = state == QStringLiteral("running")  ? tovalin::core::JobState::running
                          : state == QStringLiteral("failed") ? tovalin::core::JobState::failed
                                                              : tovalin::core::JobState::queued;
            entry.kind = fields.value("kind").toString() == QStringLiteral("generate") ? tovalin::core::JobKind::generate
                                                                                        : tovalin::core::JobKind::transcribe;
            entry.attempts = fields.value("attempts").toInt();
            entry.error = fields.value("error").toString();
            entries.push_back(std::move(entry));
        }
        jobs_->setJobs(std::move(entries));
    }

    void holdTheQueue(tovalin::ui::JobsViewModel* jobs) { jobs_ = jobs; }

    // The answer of a store whose database would not open.
    Q_INVOKABLE void refuseTheList() { library_.setRecordings({}, false); }

    // Lists the library again and waits until the store has answered.
    Q_INVOKABLE bool relist() {
        wiring_->reloadRecordings();
        return settle();
    }

    Q_INVOKABLE bool settle() {
        if (!drained(access_)) {
            return false;
        }
        QCoreApplication::processEvents();
        return true;
    }

    // Removes every kept conversation, so that each test starts from an empty library.
    Q_INVOKABLE bool clear() {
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
        return relist();
    }

    // Whether keys typed now reach this window: Qt hears of the focus a little after the window
    // system says it is active.
    Q_INVOKABLE bool hasTheKeyboard(QObject* window) const { return QGuiApplication::focusWindow() == window; }

    // The path a file URL names; empty for anything else.
    Q_INVOKABLE QString localPath(const QUrl& url) const { return url.isLocalFile() ? url.toLocalFile() : QString(); }

    Q_INVOKABLE bool removeFile(const QString& path) const { return QFile::remove(path); }

    Q_INVOKABLE bool exists(const QString& path) const { return QFileInfo::exists(path); }
    Q_INVOKABLE QString fileOf(const QString& id) const {
        tovalin::core::Recording row;
        if (access_.library()->recording(id.toStdString(), row) != tovalin::core::StoreStatus::ok ||
            row.file_path.empty()) {
            return {};
        }
        return QString::fromStdString((root_ / row.file_path).string());
    }
    // The person's own name for a conversation, as the store holds it.
    Q_INVOKABLE QString titleOf(const QString& id) const {
        tovalin::core::Recording row;
        (void)access_.library()->recording(id.toStdString(), row);
        return QString::fromStdString(row.title);
    }

    // How loud the speakers play over a quarter second, root mean square; -1 when nothing was heard.
    Q_INVOKABLE double speakersLoudness() const {
        const auto heard = sound_.record("speakers", 4000);
        return heard ? tovalin::sip::testing::loudness(*heard) : -1.0;
    }

private:
    QQmlEngine* engine_ = nullptr;
    tovalin::shell::UiRegistry* registry_ = nullptr;
    LongerLanguage longer_;
    tovalin::plugins::storage::IStorageAccess& access_;
    fs::path root_;
    fs::path saving_;
    tovalin::ui::RecordingsViewModel& library_;
    tovalin::ui::TaxonomyViewModel& taxonomy_;
    tovalin::sip::testing::PulseServer& sound_;
    tovalin::shell::LibraryWiring* wiring_ = nullptr;
    tovalin::ui::JobsViewModel* jobs_ = nullptr;
};

// What the capture plug-in is asked through the settings: the capture plug-in does not run here, so
// its two hooks note the asks; the switch is handed over as the shell hands the stored group.
class CaptureAsks : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList excused MEMBER excused_ NOTIFY asked)
    Q_PROPERTY(QStringList renamed MEMBER renamed_ NOTIFY asked)

public:
    explicit CaptureAsks(tovalin::ui::SettingsViewModel& settings) : settings_(settings) {
        settings_.setCaptureNotACall(
            [this](const QString& id, tovalin::ui::SettingsViewModel::CaptureReply reply) {
                excused_.append(id);
                Q_EMIT asked();
                reply(true);
            });
        settings_.setCaptureRename(
            [this](const QString& name, tovalin::ui::SettingsViewModel::CaptureReply reply) {
                renamed_.append(name);
                Q_EMIT asked();
                reply(true);
            });
    }

    Q_INVOKABLE void switchOn(bool on) {
        tovalin::ui::CaptureSettings group = settings_.capture();
        group.enabled = on;
        settings_.applyCapture(group);
    }

Q_SIGNALS:
    void asked();

private:
    tovalin::ui::SettingsViewModel& settings_;
    QStringList excused_;
    QStringList renamed_;
};

// What the registry offers beside the window's own contribution, switched as plug-ins would be:
// two readables (the test's own, at qrc: addresses), one that does not load, and the web pages' act
// over the integration plug-in's real server, with the system's browser a script on PATH.
class Plugins : public QObject {
    Q_OBJECT
    Q_PROPERTY(int apiPort READ apiPort CONSTANT)

public:
    Plugins(tovalin::shell::UiRegistry& registry, tovalin::ui::SettingsViewModel& settings,
            tovalin::plugins::integration::IntegrationPlugin& integration, fs::path browserLog)
        : registry_(registry), settings_(settings), integration_(integration), browserLog_(std::move(browserLog)) {}

    int apiPort() const { return integration_.apiHost().server().port(); }

    Q_INVOKABLE void offerReadables(bool offered) {
        if (!offered) {
            registry_.removeContributionsOf(QStringLiteral("readers"));
            return;
        }
        const auto add = [this](const char* id, int order, const char* file) {
            registry_.addSlotItem(QStringLiteral("recordings.reading"), QString::fromLatin1(id), order,
                                  QStringLiteral("readers"),
                                  QUrl(QStringLiteral("qrc:/recordings-test/readables/") + QLatin1String(file)), {}, {});
        };
        add("readers.transcripts", 10, "FakeTranscripts.qml");
        add("readers.answers", 20, "FakeAnswers.qml");
    }

    Q_INVOKABLE void offerABrokenReadable(bool offered) {
        if (!offered) {
            registry_.removeContributionsOf(QStringLiteral("broken"));
            return;
        }
        registry_.addSlotItem(QStringLiteral("recordings.reading"), QStringLiteral("broken.reader"), 30,
                              QStringLiteral("broken"), QUrl(QStringLiteral("qrc:/recordings-test/readables/Unloadable.qml")),
                              {}, {});
    }

    Q_INVOKABLE void offerAPlainAct(bool offered) {
        if (!offered) {
            registry_.removeContributionsOf(QStringLiteral("stars"));
            return;
        }
        registry_.addSlotItem(QStringLiteral("recordings.acts"), QStringLiteral("stars.act"), 20, QStringLiteral("stars"),
                              QUrl(QStringLiteral("qrc:/recordings-test/readables/PlainAct.qml")), {}, {});
    }

    Q_INVOKABLE void offerTheWebPages(bool offered) {
        if (offered) {
            tovalin::plugins::webui::contributeInterface(registry_);
        } else {
            registry_.removeContributionsOf(QStringLiteral("webui"));
        }
    }

    // The local API as the settings window would switch it; the server itself stays where it is.
    Q_INVOKABLE void switchTheApi(bool on, int port) {
        tovalin::core::ApiSettings api;
        api.enabled = on;
        api.port = static_cast<std::uint16_t>(port);
        settings_.applyApi(api);
    }

    // The addresses the system's browser was sent to, oldest first.
    Q_INVOKABLE QStringList browserWasSentTo() const {
        QFile log(QString::fromStdString(browserLog_.string()));
        if (!log.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The status curl gets for the address, keeping cookies in the jar when one is named; 0 when
    // curl did not answer in time.
    Q_INVOKABLE int curl(const QString& address, const QString& jar) const {
        QStringList arguments{QStringLiteral("-s"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                              QStringLiteral("-w"), QStringLiteral("%{http_code}"), QStringLiteral("--max-time"),
                              QStringLiteral("10")};
        if (!jar.isEmpty()) {
            const QString path = QString::fromStdString((browserLog_.parent_path() / jar.toStdString()).string());
            arguments << QStringLiteral("-c") << path << QStringLiteral("-b") << path;
        }
        arguments << address;
        QProcess process;
        process.start(QStringLiteral("curl"), arguments);
        if (!process.waitForFinished(15'000)) {
            process.kill();
            process.waitForFinished();
            return 0;
        }
        return QString::fromLatin1(process.readAllStandardOutput()).toInt();
    }

private:
    tovalin::shell::UiRegistry& registry_;
    tovalin::ui::SettingsViewModel& settings_;
    tovalin::plugins::integration::IntegrationPlugin& integration_;
    fs::path browserLog_;
};

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        // A run may say where the machine stands; east of UTC otherwise.
        const char* zone = std::getenv("RECORDINGS_TEST_TZ");
        setenv("TZ", zone != nullptr && *zone != '\0' ? zone : "Europe/Berlin", 1);
        setenv("LANG", "en_GB.UTF-8", 1);
        tzset();
        drawLikeTheProgram();
        library_ = std::make_unique<tovalin::ui::RecordingsViewModel>();
        taxonomy_ = std::make_unique<tovalin::ui::TaxonomyViewModel>();
        jobs_ = std::make_unique<tovalin::ui::JobsViewModel>();
        settings_ = std::make_unique<tovalin::ui::SettingsViewModel>(
            tovalin::ui::SettingsViewModel::Post{}, nullptr, nullptr, nullptr, tovalin::ui::SettingsViewModel::AudioProbe{},
            nullptr, nullptr, nullptr, nullptr);
        registry_ = std::make_unique<tovalin::shell::UiRegistry>();
        capture_ = std::make_unique<CaptureAsks>(*settings_);
        peer_ = std::make_unique<CountingServer>();
        desktop_ = std::make_unique<tovalin::ui::Desktop>();
        if (!sound_.start()) {
            qFatal("no sound server came up");
        }
        ::setenv("TOVALIN_PROFILE", profile_.path().c_str(), 1);
        for (const char* id : {"mediastorage", "taxonomy", "webui"}) {
            tovalin::shell::testing::installBuiltPlugin(plugins_, id);
        }
        host_.add(tovalin::plugins::integration::integrationManifest(), &integration_);
        pretendABrowser();
        access_ = tovalin::shell::testing::startOverTheStorage(host_, loader_, storage_, application_, plugins_);
        if (access_ == nullptr) {
            qFatal("the storage plug-in offered no store");
        }
        document_ = std::make_unique<tovalin::container::Settings>(profile_.path() / "config" / "settings.json",
                                                                  tovalin::container::noProtection());
        (void)tovalin::core::ConfigStore(tovalin::plugins::didazuro::settingsDocument(*document_),
                                         tovalin::core::defaultConfigLayout())
            .save(tovalin::core::StoredConfiguration{});
        engine_ = std::make_unique<tovalin::plugins::tovalin::EngineHost>(
            false, std::nullopt, fs::path(), profile_.path() / "engine", "en",
            tovalin::plugins::didazuro::settingsDocument(*document_));
        if (engine_->start()) {
            qFatal("the telephone would not start");
        }
        fs::create_directories(profile_.path() / "saved");
        shelf_ = std::make_unique<Shelf>(*access_, root_, profile_.path() / "saved", *library_, *taxonomy_, sound_);
        tovalin::shell::LibraryParts parts;
        parts.application = QCoreApplication::instance();
        parts.storage = access_;
        parts.library = library_.get();
        parts.engine = engine_.get();
        parts.recordingsRoot = root_;
        wiring_ = std::make_unique<tovalin::shell::LibraryWiring>(std::move(parts));
        wiring_->install();
        library_->setImporter(tovalin::shell::soundFileImporter(
            {.application = QCoreApplication::instance(),
             .storage = access_,
             .library = library_.get(),
             .reloadRecordings = [wiring = wiring_.get()] { wiring->reloadRecordings(); },
             .recordingsRoot = root_}));
        shelf_->wire(wiring_.get());
        shelf_->holdTheQueue(jobs_.get());
        // The shell's catalogue first, as the program has it: the file dialog's words are its.
        tovalin::ui::registerDidazuroCatalogue(*registry_);
        tovalin::plugins::mediastorage::contributeInterface(*registry_);
        // English carries the plural forms of the window's texts.
        const std::vector<tovalin::shell::UiRegistry::Catalogue> catalogues = registry_->catalogues();
        tovalin::ui::installTranslations(*QCoreApplication::instance(), catalogues, QStringLiteral("en"));
        integration_.applyApi(tovalin::core::ApiSettings{true, 0, {}, false});
        if (!integration_.apiHost().server().running()) {
            qFatal("the local API did not start");
        }
        settings_->setBrowserCodeCallback(
            [this] { return QString::fromStdString(integration_.apiHost().issueBrowserCode()); });
        plugins_offered_ = std::make_unique<Plugins>(*registry_, *settings_, integration_, profile_.path() / "browser.txt");
    }

    // The system's browser, for this run: xdg-open on PATH writes down what it was given.
    void pretendABrowser() {
        const fs::path bin = profile_.path() / "bin";
        fs::create_directories(bin);
        const fs::path script = bin / "xdg-open";
        QFile file(QString::fromStdString(script.string()));
        if (!file.open(QIODevice::WriteOnly)) {
            qFatal("no browser script could be written");
        }
        file.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n")
                       .arg(QString::fromStdString((profile_.path() / "browser.txt").string()))
                       .toUtf8());
        file.close();
        fs::permissions(script, fs::perms(0755));
        const char* path = std::getenv("PATH");
        ::setenv("PATH", (bin.string() + ":" + (path != nullptr ? path : "/usr/bin:/bin")).c_str(), 1);
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        QQmlContext* context = prepareTheEngine(engine);
        context->setContextProperty(QStringLiteral("recordings"), library_.get());
        context->setContextProperty(QStringLiteral("taxonomy"), taxonomy_.get());
        context->setContextProperty(QStringLiteral("jobs"), jobs_.get());
        context->setContextProperty(QStringLiteral("settings"), settings_.get());
        context->setContextProperty(QStringLiteral("uiRegistry"), registry_.get());
        context->setContextProperty(QStringLiteral("fileDialogs"), new FileDialogs(engine));
        context->setContextProperty(QStringLiteral("shelf"), shelf_.get());
        shelf_->speaksThrough(*engine, *registry_);
        context->setContextProperty(QStringLiteral("peer"), peer_.get());
        context->setContextProperty(QStringLiteral("desktop"), desktop_.get());
        context->setContextProperty(QStringLiteral("capture"), capture_.get());
        context->setContextProperty(QStringLiteral("plugins"), plugins_offered_.get());
    }

    void cleanupTestCase() {
        capture_.reset();
        plugins_offered_.reset();
        library_->stop();
        engine_->stop();
        (void)drained(*access_);
        QCoreApplication::processEvents();
        QThreadPool::globalInstance()->waitForDone(30'000);
        QCoreApplication::processEvents();
        wiring_.reset();
        engine_.reset();
        host_.leave();
        sound_.stop();
    }

private:
    tovalin::sip::testing::PulseServer sound_;
    tovalin::core::testing::TemporaryFolder profile_{"tovalin-recordings-window"};
    fs::path plugins_ = profile_.path() / "plugins";
    fs::path root_ = profile_.path() / "recordings";
    tovalin::plugins::storage::StoragePlugin storage_{profile_.path() / "tovalin.db", "en",
                                                      [](tovalin::core::StoreStatus) {}};
    tovalin::plugins::didazuro::DidazuroPlugin application_;
    tovalin::plugins::integration::IntegrationPlugin integration_{
        [](const auto& told) { told(std::string("the-token")); }};
    tovalin::container::Host host_{[](tovalin::container::Severity, std::string_view, std::string_view) {}};
    tovalin::container::Loader loader_{[](tovalin::container::Severity, std::string_view, std::string_view) {}};
    tovalin::plugins::storage::IStorageAccess* access_ = nullptr;
    std::unique_ptr<tovalin::container::Settings> document_;
    std::unique_ptr<tovalin::plugins::tovalin::EngineHost> engine_;
    // Objects of Qt's own, made once the application is.
    std::unique_ptr<tovalin::ui::RecordingsViewModel> library_;
    std::unique_ptr<tovalin::ui::TaxonomyViewModel> taxonomy_;
    std::unique_ptr<tovalin::ui::JobsViewModel> jobs_;
    std::unique_ptr<tovalin::ui::SettingsViewModel> settings_;
    std::unique_ptr<tovalin::shell::UiRegistry> registry_;
    std::unique_ptr<CaptureAsks> capture_;
    std::unique_ptr<CountingServer> peer_;
    std::unique_ptr<tovalin::ui::Desktop> desktop_;
    std::unique_ptr<Shelf> shelf_;
    std::unique_ptr<tovalin::shell::LibraryWiring> wiring_;
    std::unique_ptr<Plugins> plugins_offered_;
};

TOVALIN_QUICK_TEST_MAIN_WITH_WIDGETS(recordings, Setup)

#include "setup.moc"
