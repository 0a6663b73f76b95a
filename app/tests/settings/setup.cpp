// The Quick tests of the settings window: the module's own body and window over the real settings,
// call, account and button view models (a telephone built and not started), the real interface
// registry with the shell's and the telephone's sections and the test's own, the arrangement's shape
// and window memory in a profile of the test's own, and a loopback server that counts what a
// rich-text label would fetch. The shell's pages read the real modules' list over a container host
// of in-process plug-ins, the telephone's own among them, switched on the GUI thread, the About, update,
// reporting and deeds view models, and the desktop's link handler over XDG folders of the test's own, with
// the real xdg-mime. The shortcuts are taken from the virtual screen's X server as the program takes them,
// beside another client of it; a language change installs a catalogue of a few words and retranslates the
// engine.
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QVariantMap>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "support/counting_server.h"
#include "support/longer_language.h"
#include "support/phrasebook.h"
#include "support/quick_setup.h"
#include "support/rival_x_client.h"
#include "support/telephone_reports.h"

#include "builtin_contributions.h"
#include "desktop/desktop.h"
#include "desktop/global_hotkeys.h"
#include "desktop/link_handler.h"
#include "desktop/phone_shape.h"
#include "desktop/window_memory.h"
#include "hotkey_grabs.h"
#include "single_instance.h"
#include "startup_state.h"
#include "shell/languages.h"
#include "shell_test_support.h"
#include "tovalin/container/host.h"
#include "tovalin/container/loader.h"
#include "tovalin/core/foundation/event_loop.h"
#include "tovalin/core/processing/progress_store.h"
#include "tovalin/plugins/mediastorage/mediastorage_plugin.h"
#include "tovalin/plugins/storage/storage_plugin.h"
#include "tovalin/core/settings/setting_changes.h"
#include "tovalin/plugins/tovalin/telephone_interface.h"
#include "tovalin/plugins/tovalin/tovalin_manifest.h"
#include "tovalin/plugins/tovalin/tovalin_plugin.h"
#include "tovalin/shell/interface_registry.h"
#include "viewmodels/about_view_model.h"
#include "viewmodels/buttons_view_model.h"
#include "viewmodels/dashboard_view_model.h"
#include "tovalin/http/httplib_http_client.h"
#include "tovalin/http/openai_asr.h"
#include "tovalin/http/openai_chat_provider.h"
#include "viewmodels/plugins_view_model.h"
#include "viewmodels/providers_view_model.h"
#include "viewmodels/telemetry_view_model.h"
#include "viewmodels/update_view_model.h"
#include "viewmodels/contacts_view_model.h"
#include "viewmodels/history_view_model.h"
#include "viewmodels/settings_view_model.h"
#include "viewmodels/tray_view_model.h"

Q_IMPORT_QML_PLUGIN(TovalinPlugin)
Q_IMPORT_QML_PLUGIN(Tovalin_TelephonePlugin)

// A module that starts and stops and does nothing else; a stubborn one starts only once.
class Quiet : public tovalin::container::IPlugin {
public:
    explicit Quiet(bool stubborn) : stubborn_(stubborn) {}

    bool initialize(tovalin::container::PluginContext&, std::string& reason) override {
        if (stubborn_ && ++starts_ > 1) {
            reason = "it will not start again";
            return false;
        }
        return true;
    }

private:
    bool stubborn_;
    int starts_ = 0;
};

// The modules the pages list: the telephone, its own manifest and plug-in with no engine behind it,
// whose switch the test hears; capture, which transcription needs; processing, which the prompter
// leans on; the library, the real plug-in from the build over the real storage, which nothing needs;
// one whose file is gone; one that starts only once; and one of an outside maker with the name and
// summary given. Switched on the GUI thread, as the program switches them.
class Modules : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString telephoneTold READ telephoneTold NOTIFY telephoneToldChanged)

public:
    Modules(const std::filesystem::path& folder, const std::string& outsideWords)
        : storage_(folder / "tovalin.db", "en", [](tovalin::core::StoreStatus) {}),
          telephone_(nullptr,
                     [this](bool on) {
                         telephoneTold_ += on ? QStringLiteral("on ") : QStringLiteral("off ");
                         emit telephoneToldChanged();
                     }),
          host_([](tovalin::container::Severity, std::string_view, std::string_view) {}, folder / "modules.json",
                tovalin::container::noProtection(), "") {
        using tovalin::container::Manifest;
        const auto manifest = [](std::string id, std::string name, std::vector<std::string> needs,
                                 std::vector<std::string> leansOn, bool required) {
            Manifest made;
            made.id = std::move(id);
            made.version = {1, 0, 0};
            made.name = std::move(name);
            made.summary = "What " + made.name + " does.";
            for (std::string& need : needs) {
                made.requires_.push_back({std::move(need), {}});
            }
            for (std::string& one : leansOn) {
                made.suggests.push_back({std::move(one), {}});
            }
            made.required = required;
            return made;
        };
        (void)host_.add(tovalin::plugins::tovalin::tovalinManifest(), &telephone_);
        add(manifest("capture", "Capture", {}, {}, false));
        add(manifest("transcription", "Transcription", {"capture"}, {}, false));
        add(manifest("processing", "Processing", {}, {}, false));
        add(manifest("realtime", "Prompter", {}, {"processing"}, false));
        (void)host_.add(tovalin::plugins::storage::storageManifest(), &storage_);
        tovalin::shell::testing::installBuiltPlugin(folder / "plugins", "mediastorage");
        loader_.load(folder / "plugins", host_, {});
        add(manifest("stubborn", "Stubborn", {}, {}, false), true);
        Manifest outside = manifest("elsewhere", outsideWords, {}, {}, false);
        outside.summary = outsideWords;
        add(std::move(outside));
        (void)host_.add(manifest("vanished", "Vanished", {}, {}, false), nullptr);
        (void)host_.start();
        model = std::make_unique<tovalin::ui::PluginsViewModel>();
        model->observe(&host_, host_.settings.get());
    }

    ~Modules() {
        model.reset();
        host_.leave();
    }

    std::unique_ptr<tovalin::ui::PluginsViewModel> model;

    // Whether the library's plug-in offers its recordings now.
    Q_INVOKABLE bool libraryOffered() const {
        return host_.services.lookUp(tovalin::plugins::mediastorage::kRecordingStore,
                                     typeid(tovalin::core::IRecordingStore), {}) != nullptr;
    }
    // What the telephone's plug-in told its switch since the start, in order: "on " or "off " each time.
    QString telephoneTold() const { return telephoneTold_; }

signals:
    void telephoneToldChanged();

private:
    void add(tovalin::container::Manifest manifest, bool stubborn = false) {
        auto& plugin = plugins_.emplace(manifest.id, std::make_unique<Quiet>(stubborn)).first->second;
        (void)host_.add(std::move(manifest), plugin.get());
    }

    std::map<std::string, std::unique_ptr<Quiet>> plugins_;
    tovalin::plugins::storage::StoragePlugin storage_;
    QString telephoneTold_;
    tovalin::plugins::tovalin::TovalinPlugin telephone_;
    tovalin::container::Loader loader_{[](tovalin::container::Severity, std::string_view, std::string_view) {}};
    tovalin::container::Host host_;
};

// A service on 127.0.0.1 that answers every request with what the test last set, and keeps the head
// of the last request it was sent.
class ScriptedService : public QObject {
    Q_OBJECT
    Q_PROPERTY(int port READ port CONSTANT)
    Q_PROPERTY(int requests READ requests NOTIFY requestsChanged)
    Q_PROPERTY(QString lastHead READ lastHead NOTIFY requestsChanged)

public:
    ScriptedService() {
        listener_.listen(QHostAddress::LocalHost, 0);
        connect(&listener_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = listener_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    QByteArray seen = socket->property("seen").toByteArray() + socket->readAll();
                    socket->setProperty("seen", seen);
                    const qsizetype end = seen.indexOf("\r\n\r\n");
                    if (end < 0 || socket->property("answered").toBool()) {
                        return;
                    }
                    const qsizetype length = seen.toLower().indexOf("content-length:");
                    const qsizetype body =
                        length < 0 ? 0 : seen.mid(length + 15, seen.indexOf("\r\n", length) - length - 15).trimmed().toLongLong();
                    if (seen.size() < end + 4 + body) {
                        return;
                    }
                    socket->setProperty("answered", true);
                    lastHead_ = QString::fromUtf8(seen.left(end));
                    ++requests_;
                    const QByteArray content = body_.toUtf8();
                    socket->write("HTTP/1.1 " + QByteArray::number(status_) + " Scripted\r\nContent-Type: application/json\r\n"
                                  "Content-Length: " + QByteArray::number(content.size()) +
                                  "\r\nConnection: close\r\n\r\n" + content);
                    socket->disconnectFromHost();
                    Q_EMIT requestsChanged();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    int port() const { return listener_.serverPort(); }
    int requests() const { return requests_; }
    QString lastHead() const { return lastHead_; }
    Q_INVOKABLE void answer(int status, const QString& body) {
        status_ = status;
        body_ = body;
    }

Q_SIGNALS:
    void requestsChanged();

private:
    QTcpServer listener_;
    int requests_ = 0;
    int status_ = 200;
    QString body_;
    QString lastHead_;
};

// One list of providers as the program's store and keyring keep it: a save stores the record and a
// typed key under its id, a removal takes both away, and a test asks the service at the draft's address
// from a thread of its own with the typed key, or the stored one while the address is the one it was
// saved for.
class ProviderList : public QObject {
    Q_OBJECT

public:
    explicit ProviderList(tovalin::core::ProviderKind kind) {
        model.setKind(kind);
        model.setActions(
            [this](tovalin::core::ProviderConfig configuration, const QString& key) {
                if (configuration.id.empty()) {
                    configuration.id = "p" + std::to_string(++made_);
                }
                if (!key.isEmpty()) {
                    keys_[configuration.id] = key.toStdString();
                    endpoints_[configuration.id] = configuration.endpoint;
                }
                std::erase_if(stored_, [&](const auto& one) { return one.id == configuration.id; });
                stored_.push_back(configuration);
                model.setProviders(stored_, true);
            },
            [this](const QString& id) {
                std::erase_if(stored_, [&](const auto& one) { return one.id == id.toStdString(); });
                keys_.erase(id.toStdString());
                model.setProviders(stored_, true);
            },
            [this](tovalin::core::ProviderConfig configuration, const QString& typed, std::uint64_t number) {
                std::string key = typed.toStdString();
                if (key.empty() && endpoints_[configuration.id] == configuration.endpoint) {
                    key = keys_[configuration.id];
                }
                tests_.emplace_back([this, configuration, key, number] { probe(configuration, key, number); });
            },
            [] {});
    }

    ~ProviderList() override {
        for (std::thread& test : tests_) {
            test.join();
        }
    }

    Q_INVOKABLE void forget() {
        stored_.clear();
        keys_.clear();
        model.setProviders(stored_, true);
    }
    Q_INVOKABLE QVariantMap stored(const QString& id) const {
        for (const auto& one : stored_) {
            if (one.id == id.toStdString()) {
                const auto found = keys_.find(one.id);
                return {{QStringLiteral("model"), QString::fromStdString(one.model)},
                        {QStringLiteral("key"), found == keys_.end() ? QString() : QString::fromStdString(found->second)},
                        {QStringLiteral("timeout"), static_cast<qlonglong>(one.read_timeout_seconds)},
                        {QStringLiteral("inPrice"), static_cast<qlonglong>(one.in_price_micros)}};
            }
        }
        return {};
    }

    tovalin::ui::ProvidersViewModel model;

private:
    void probe(const tovalin::core::ProviderConfig& configuration, const std::string& key, std::uint64_t number) {
        if (model.providerKind() == tovalin::core::ProviderKind::llm) {
            tovalin::http::OpenAiChatProvider service(client_, "openai");
            tovalin::core::LlmEndpoint endpoint;
            endpoint.address = configuration.endpoint;
            endpoint.model = configuration.model;
            endpoint.key = key;
            const tovalin::core::LlmProbe result = service.probe(endpoint);
            QMetaObject::invokeMethod(&model, [this, result, number] { model.setTestResult(result, number); },
                                      Qt::QueuedConnection);
            return;
        }
        tovalin::http::OpenAiAsrProvider service(client_);
        tovalin::core::AsrEndpoint endpoint;
        endpoint.address = configuration.endpoint;
        endpoint.key = key;
        endpoint.model = configuration.model;
        const tovalin::core::AsrProbe result = service.probe(endpoint);
        QMetaObject::invokeMethod(&model, [this, result, number] { model.setTestResult(result, number); },
                                  Qt::QueuedConnection);
    }

    tovalin::http::HttplibHttpClient client_;
    std::vector<tovalin::core::ProviderConfig> stored_;
    std::map<std::string, std::string> keys_;
    std::map<std::string, std::string> endpoints_;
    std::vector<std::thread> tests_;
    int made_ = 0;
};

// What the tests change around the window: the registry's sections, the lines the buttons dial from,
// the changes that wait and the keyring's state.
class Around : public QObject {
    Q_OBJECT

public:
    Around(tovalin::shell::UiRegistry& registry, tovalin::ui::ButtonsViewModel& buttons,
           tovalin::ui::AccountsViewModel& accounts, tovalin::ui::SettingsViewModel& settings)
        : registry_(registry), buttons_(buttons), accounts_(accounts), settings_(settings) {}

    Q_INVOKABLE void contributeSection(const QString& id, const QString& group, int order, const QString& title,
                                       const QString& url) {
        registry_.addSettingsSection(id, group, order, QStringLiteral("test"), [title] { return title; }, QUrl(url));
    }
    Q_INVOKABLE void contributeWindow(const QString& id, const QString& title) {
        registry_.addWindow(id, 10, QStringLiteral("test"), [title] { return title; },
                            QUrl(QStringLiteral("qrc:/settings-test/contributions/Plain.qml")), QString());
    }
    Q_INVOKABLE void withdraw() { registry_.removeContributionsOf(QStringLiteral("test")); }

    // Enabled lines with these names; the first dials.
    Q_INVOKABLE void lines(const QStringList& names) {
        std::vector<tovalin::core::AccountConfig> accounts;
        for (int at = 0; at < names.size(); ++at) {
            tovalin::core::AccountConfig account;
            account.id = "a" + std::to_string(at + 1);
            account.displayName = names[at].toStdString();
            account.username = "user" + std::to_string(at + 1);
            account.domain = "127.0.0.1";
            accounts.push_back(account);
        }
        const std::string dial = accounts.empty() ? std::string() : accounts.front().id;
        buttons_.applyAccounts(accounts, dial);
        accounts_.applyAccounts(accounts, dial);
    }

    // So many account changes waiting for the calls to end.
    Q_INVOKABLE void waiting(int count) {
        std::vector<tovalin::core::SettingChange> changes;
        for (int at = 0; at < count; ++at) {
            tovalin::core::SettingChange change;
            change.area = tovalin::core::SettingArea::account;
            change.schedule = tovalin::core::ApplySchedule::whenCallsEnd;
            change.subject = "a" + std::to_string(at + 1);
            change.calls = {"call-1"};
            changes.push_back(change);
        }
        settings_.apply(changes);
    }

    Q_INVOKABLE void keyring(int state) { accounts_.setKeyring(static_cast<tovalin::ui::AccountsViewModel::Keyring>(state)); }

    // What the update service would tell: a state number, the version offered, whether this copy
    // replaces itself, a package address, notes, bytes received of a total (0: unknown) and a complaint.
    Q_INVOKABLE void update(int state, const QString& offered, bool selfReplacing, const QString& package,
                            const QString& notes, int received, int total, const QString& complaint) {
        tovalin::core::UpdateStatus status;
        status.state = static_cast<tovalin::core::UpdateState>(state);
        status.offered = offered.toStdString();
        status.selfReplacing = selfReplacing;
        status.downloadUrl = package.toStdString();
        status.notes = notes.toStdString();
        status.received = static_cast<std::uint64_t>(received);
        status.total = static_cast<std::uint64_t>(total);
        status.complaint = complaint.toStdString();
        updates_->adopt(status);
    }

    // Another client of the screen takes a chord from the desktop, or tries to and lets it go at once
    // (which says whether the phone holds it); false when someone else holds it.
    Q_INVOKABLE bool rivalTakes(const QString& chord) {
        const std::string sequence = chord.toStdString();
        return rival_.grab(tovalin::ui::xModifiers(sequence), tovalin::ui::xKeysym(sequence));
    }
    Q_INVOKABLE bool rivalCouldTake(const QString& chord) {
        const bool taken = rivalTakes(chord);
        rival_.letGo();
        return taken;
    }
    Q_INVOKABLE void rivalLetsGo() { rival_.letGo(); }

    // The interface changes language as the program changes it: a catalogue of [context, source,
    // word] rows installed, the engine told the language and retranslating; an empty one goes back.
    Q_INVOKABLE void speak(const QString& language, const QVariantList& words) {
        phrasebook_.speak(*engine_, language, words);
    }
    // The pseudo-language of longer words, or English again; false when a catalogue did not load.
    Q_INVOKABLE bool speakLonger(bool longer) { return longer_.speak(*engine_, registry_, longer); }
    // A shipped language with its real catalogues, the shell's and every library's, as the program
    // installs them; false when that language did not come into force ("en" goes back to English).
    Q_INVOKABLE bool speakAsShipped(const QString& language) {
        std::vector<tovalin::shell::UiRegistry::Catalogue> catalogues = {
            {QStringLiteral("application"), QStringLiteral(":/i18n"), QStringLiteral("tovalin_")}};
        for (const tovalin::shell::UiRegistry::Catalogue& catalogue : registry_.catalogues()) {
            catalogues.push_back(catalogue);
        }
        const QString inForce = tovalin::ui::installTranslations(*QCoreApplication::instance(), catalogues, language);
        engine_->setUiLanguage(inForce);
        engine_->retranslate();
        registry_.retitle();
        return inForce == language;
    }
    void speaksThrough(QQmlEngine* engine) { engine_ = engine; }

    // Which application the user's mimeapps.list makes the opener of telephone links; empty: none.
    // Whether the phone's own desktop entry stands where the desktop looks for it.
    Q_INVOKABLE void linksOpenWith(const QString& application) {
        std::ofstream(xdg_ / "config" / "mimeapps.list")
            << (application.isEmpty() ? std::string()
                                      : "[Default Applications]\nx-scheme-handler/tel=" + application.toStdString() +
                                            ".desktop\n");
    }
    Q_INVOKABLE void entryInstalled(bool installed) {
        const std::filesystem::path entry = xdg_ / "data" / "applications" / "tovalin.desktop";
        if (!installed) {
            std::filesystem::remove(entry);
            return;
        }
        std::filesystem::create_directories(entry.parent_path());
        std::ofstream(entry) << "[Desktop Entry]\nType=Application\nName=Tovalin\nExec=tovalin %u\n"
                                "MimeType=x-scheme-handler/tel;x-scheme-handler/callto;x-scheme-handler/sip;"
                                "x-scheme-handler/sips;\n";
    }
    Q_INVOKABLE void runsFromAnImage(bool image) { settings_.thisRunsFromAnImage(image); }

    // What the feedback sender was last handed, and its answer; the report sender's likewise.
    Q_INVOKABLE QVariantMap lastFeedback() const { return lastFeedback_; }
    Q_INVOKABLE void feedbackArrives(bool arrived) { telemetry_->feedbackFinished(arrived); }
    Q_INVOKABLE int reportsAsked() const { return reportsAsked_; }
    Q_INVOKABLE void reportEnds(bool taken, const QString& host) { telemetry_->reportFinished(taken, host); }
    // The reporting of a packaged build, a report's outcome already in it, in place of this one's, and back.
    Q_INVOKABLE void packaged(bool packaged) {
        if (!packaged_) {
            packaged_ = std::make_unique<tovalin::ui::TelemetryViewModel>(nullptr, "deb");
            packaged_->reportFinished(true, QStringLiteral("telemetry.example.org"));
        }
        engine_->rootContext()->setContextProperty(QStringLiteral("telemetry"),
                                                   packaged ? packaged_.get() : telemetry_);
    }
    void seesTelemetryIn(tovalin::ui::TelemetryViewModel& telemetry) {
        telemetry_ = &telemetry;
        telemetry.setFeedbackSender([this](tovalin::core::FeedbackReport report, bool attach) {
            lastFeedback_ = {{QStringLiteral("subject"), QString::fromStdString(report.subject)},
                             {QStringLiteral("message"), QString::fromStdString(report.message)},
                             {QStringLiteral("name"), QString::fromStdString(report.name)},
                             {QStringLiteral("email"), QString::fromStdString(report.email)},
                             {QStringLiteral("attach"), attach}};
        });
        telemetry.setReportSender([this] { ++reportsAsked_; });
    }

    void seesUpdatesIn(tovalin::ui::UpdateViewModel& updates) { updates_ = &updates; }
    void keepsLinksIn(std::filesystem::path xdg) { xdg_ = std::move(xdg); }

private:
    tovalin::ui::UpdateViewModel* updates_ = nullptr;
    tovalin::ui::TelemetryViewModel* telemetry_ = nullptr;
    std::unique_ptr<tovalin::ui::TelemetryViewModel> packaged_;
    QVariantMap lastFeedback_;
    int reportsAsked_ = 0;
    std::filesystem::path xdg_;
    RivalXClient rival_;
    Phrasebook phrasebook_;
    LongerLanguage longer_;
    QQmlEngine* engine_ = nullptr;
    tovalin::shell::UiRegistry& registry_;
    tovalin::ui::ButtonsViewModel& buttons_;
    tovalin::ui::AccountsViewModel& accounts_;
    tovalin::ui::SettingsViewModel& settings_;
};

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        drawLikeTheProgram();
        qputenv("TOVALIN_PROFILE", folders_.filePath(QStringLiteral("profile")).toUtf8());
        telephone_ = std::make_unique<TelephoneUnderTest>(folders_);
        settings_ = std::make_unique<tovalin::ui::SettingsViewModel>(
            [this](std::function<void()> task) { telephone_->host->post(std::move(task)); }, [] {}, nullptr, nullptr,
            tovalin::ui::SettingsViewModel::AudioProbe{}, nullptr,
            [](tovalin::core::AppearanceSettings) {}, nullptr, nullptr);
        buttons_ = std::make_unique<tovalin::ui::ButtonsViewModel>();
        history_ = std::make_unique<tovalin::ui::HistoryViewModel>();
        contacts_ = std::make_unique<tovalin::ui::ContactsViewModel>();
        tray_ = std::make_unique<tovalin::ui::TrayViewModel>(*telephone_->accounts, *telephone_->calls, history_.get());
        registry_ = std::make_unique<tovalin::shell::UiRegistry>();
        tovalin::ui::registerTheShellsContributions(*registry_);
        tovalin::plugins::tovalin::contributeInterface(*registry_);
        startup_ = std::make_unique<tovalin::ui::StartupState>();
        startup_->theStackStarted(std::nullopt);
        instance_ = std::make_unique<tovalin::ui::SingleInstance>(QStringLiteral("tovalin-settings-test"));
        desktop_ = std::make_unique<tovalin::ui::Desktop>();
        peer_ = std::make_unique<CountingServer>();
        shape_ = std::make_unique<tovalin::ui::PhoneShape>(tovalin::core::Layout::windows);
        memory_ = std::make_unique<tovalin::ui::WindowMemory>(tovalin::ui::shapeKey(tovalin::core::Layout::windows));
        // The first start lies behind this phone: no question stands beside its window.
        memory_->rememberNotice(QStringLiteral("layout-1"));
        service_ = std::make_unique<ScriptedService>();
        recognisers_ = std::make_unique<ProviderList>(tovalin::core::ProviderKind::asr);
        models_ = std::make_unique<ProviderList>(tovalin::core::ProviderKind::llm);
        around_ = std::make_unique<Around>(*registry_, *buttons_, *telephone_->accounts, *settings_);

        modules_ = std::make_unique<Modules>(folders_.path().toStdString(), "<b>x</b> <img src=http://127.0.0.1:" +
                                                                                std::to_string(peer_->port()) +
                                                                                "/x.png>");
        about_ = std::make_unique<tovalin::ui::About>();
        updates_ = std::make_unique<tovalin::ui::UpdateViewModel>(nullptr, QString());
        // A build made from source, whose log has something in it to attach.
        telemetry_ = std::make_unique<tovalin::ui::TelemetryViewModel>(nullptr, "source");
        const std::filesystem::path log = folders_.filePath(QStringLiteral("tovalin.log")).toStdString();
        std::ofstream(log) << "2026-12-17T10:00:00.000 info ui: started\n";
        telemetry_->setPaths(log, folders_.filePath(QStringLiteral("crashes")).toStdString());
        around_->seesTelemetryIn(*telemetry_);
        deeds_ = std::make_unique<tovalin::ui::DashboardViewModel>(
            std::make_unique<tovalin::core::ProgressStore>(folders_.filePath(QStringLiteral("deeds.json")).toStdString()));
        around_->seesUpdatesIn(*updates_);
        // The desktop's own folders, for the link handler and for the xdg-mime it runs.
        const std::filesystem::path xdg = folders_.filePath(QStringLiteral("xdg")).toStdString();
        for (const char* folder : {"config", "data", "system-data", "system-config"}) {
            std::filesystem::create_directories(xdg / folder);
        }
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((xdg / "config").string()));
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString((xdg / "data").string()));
        qputenv("XDG_CONFIG_DIRS", QByteArray::fromStdString((xdg / "system-config").string()));
        qputenv("XDG_DATA_DIRS", QByteArray::fromStdString((xdg / "system-data").string()));
        qunsetenv("XDG_CURRENT_DESKTOP");
        around_->keepsLinksIn(xdg);
        links_ = std::make_unique<tovalin::ui::XdgLinkHandler>(tovalin::ui::xdgFoldersFromTheEnvironment());
        settings_->answersLinksThrough(links_.get());
        // The shortcuts taken from the test's own X server, as the program takes them.
        grabs_ = std::make_unique<tovalin::shell::HotkeyGrabs>(*settings_);
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        QQmlContext* context = prepareTheEngine(engine);
        context->setContextProperty(QStringLiteral("startsHidden"), false);
        context->setContextProperty(QStringLiteral("calls"), telephone_->calls.get());
        context->setContextProperty(QStringLiteral("accounts"), telephone_->accounts.get());
        context->setContextProperty(QStringLiteral("telephone"), telephone_->reports.get());
        context->setContextProperty(QStringLiteral("settings"), settings_.get());
        context->setContextProperty(QStringLiteral("buttons"), buttons_.get());
        context->setContextProperty(QStringLiteral("history"), history_.get());
        context->setContextProperty(QStringLiteral("contacts"), contacts_.get());
        context->setContextProperty(QStringLiteral("trayModel"), tray_.get());
        context->setContextProperty(QStringLiteral("uiRegistry"), registry_.get());
        context->setContextProperty(QStringLiteral("startup"), startup_.get());
        context->setContextProperty(QStringLiteral("instance"), instance_.get());
        context->setContextProperty(QStringLiteral("desktop"), desktop_.get());
        context->setContextProperty(QStringLiteral("shape"), shape_.get());
        context->setContextProperty(QStringLiteral("windows"), memory_.get());
        context->setContextProperty(QStringLiteral("peer"), peer_.get());
        context->setContextProperty(QStringLiteral("around"), around_.get());
        around_->speaksThrough(engine);
        context->setContextProperty(QStringLiteral("plugins"), modules_->model.get());
        context->setContextProperty(QStringLiteral("moduleHost"), modules_.get());
        context->setContextProperty(QStringLiteral("about"), about_.get());
        context->setContextProperty(QStringLiteral("updates"), updates_.get());
        context->setContextProperty(QStringLiteral("telemetry"), telemetry_.get());
        context->setContextProperty(QStringLiteral("deeds"), deeds_.get());
        context->setContextProperty(QStringLiteral("service"), service_.get());
        context->setContextProperty(QStringLiteral("providers"), &recognisers_->model);
        context->setContextProperty(QStringLiteral("models"), &models_->model);
        context->setContextProperty(QStringLiteral("recogniserList"), recognisers_.get());
        context->setContextProperty(QStringLiteral("modelList"), models_.get());
    }

    void cleanupTestCase() {
        registry_->stopAnnouncing();
        around_.reset();
        modules_.reset();
        recognisers_.reset();
        models_.reset();
        tray_.reset();
        grabs_.reset();
        settings_.reset();
        links_.reset();
        telephone_.reset();
    }

private:
    QTemporaryDir folders_;
    std::unique_ptr<TelephoneUnderTest> telephone_;
    std::unique_ptr<tovalin::ui::SettingsViewModel> settings_;
    std::unique_ptr<tovalin::ui::ButtonsViewModel> buttons_;
    std::unique_ptr<tovalin::ui::HistoryViewModel> history_;
    std::unique_ptr<tovalin::ui::ContactsViewModel> contacts_;
    std::unique_ptr<tovalin::ui::TrayViewModel> tray_;
    std::unique_ptr<tovalin::shell::UiRegistry> registry_;
    std::unique_ptr<tovalin::ui::StartupState> startup_;
    std::unique_ptr<tovalin::ui::SingleInstance> instance_;
    std::unique_ptr<tovalin::ui::Desktop> desktop_;
    std::unique_ptr<CountingServer> peer_;
    std::unique_ptr<tovalin::ui::PhoneShape> shape_;
    std::unique_ptr<tovalin::ui::WindowMemory> memory_;
    std::unique_ptr<Around> around_;
    std::unique_ptr<Modules> modules_;
    std::unique_ptr<ScriptedService> service_;
    std::unique_ptr<ProviderList> recognisers_;
    std::unique_ptr<ProviderList> models_;
    std::unique_ptr<tovalin::ui::About> about_;
    std::unique_ptr<tovalin::ui::UpdateViewModel> updates_;
    std::unique_ptr<tovalin::ui::TelemetryViewModel> telemetry_;
    std::unique_ptr<tovalin::ui::DashboardViewModel> deeds_;
    std::unique_ptr<tovalin::ui::XdgLinkHandler> links_;
    std::unique_ptr<tovalin::shell::HotkeyGrabs> grabs_;
};

QUICK_TEST_MAIN_WITH_SETUP(settings, Setup)

#include "setup.moc"
