// The Quick tests of the diagnostics window and of the diagnostics, integration and recording
// settings sections, in real windows on a virtual screen. Behind them the program's own pieces: a
// telephone whose line registers at kamailio and calls baresip on 127.0.0.1, the diagnostics view
// model on its trace and polls, the settings wiring with the integration and diagnostics plug-ins in
// a container host (the local API on a port of its own, webhooks through the call records to a
// loopback receiver), and the tokens in a gnome-keyring of the test's own.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QTest>
#include <QtQuickTest>

// The SIP library's conference bridge names a member "slots", which Qt's keyword would swallow.
#pragma push_macro("slots")
#undef slots
#include "sip_peers.h"
#include "support/loopback.h"
#include "tovalin/plugins/tovalin/engine_host.h"
#pragma pop_macro("slots")
#include "support/counting_server.h"
#include "support/on_telephone.h"
#include "support/file_dialogs.h"
#include "support/quick_setup.h"
#include "support/short_tone.h"

#include "account_wiring.h"
#include "api_dependencies.h"
#include "api_wiring.h"
#include "builtin_contributions.h"
#include "call_records.h"
#include "call_wiring.h"
#include "desktop/desktop.h"
#include "languages.h"
#include "plugin_hosting.h"
#include "settings_wiring.h"
#include "tokens.h"
#include "tovalin/container/host.h"
#include "tovalin/container/settings.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/processing/prompt_template.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/core/settings/settings_groups_integration.h"
#include "tovalin/core/settings/settings_groups_recording.h"
#include "tovalin/http/httplib_transport.h"
#include "tovalin/plugins/diagnostics/diagnostics_interface.h"
#include "tovalin/plugins/diagnostics/diagnostics_plugin.h"
#include "tovalin/plugins/didazuro/settings_document.h"
#include "tovalin/plugins/integration/integration_interface.h"
#include "tovalin/plugins/integration/integration_plugin.h"
#include "tovalin/plugins/realtime/realtime_interface.h"
#include "tovalin/plugins/recording/recording_interface.h"
#include "tovalin/plugins/storage/storage_host.h"
#include "tovalin/plugins/tovalin/collections.h"
#include "tovalin/plugins/tovalin/telephone_interface.h"
#include "tovalin/shell/interface_registry.h"
#include "viewmodels/accounts_view_model.h"
#include "viewmodels/buttons_view_model.h"
#include "viewmodels/diagnostics_view_model.h"
#include "viewmodels/history_view_model.h"
#include "viewmodels/settings_view_model.h"
#include "viewmodels/shell_settings_groups.h"
#include "viewmodels/templates_view_model.h"

Q_IMPORT_QML_PLUGIN(TovalinPlugin)
Q_IMPORT_QML_PLUGIN(Tovalin_TelephonePlugin)

namespace {

using namespace std::chrono_literals;

// What a webhook receiver on 127.0.0.1 was sent: each request's method, address and secret header.
class WebhookReceiver {
public:
    struct Heard {
        std::string method;
        std::string target;
        std::string body;
        std::string authorization;
    };

    WebhookReceiver() {
        const auto keep = [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            std::string target = request.path;
            std::string query;
            for (const auto& [name, value] : request.params) {
                query += (query.empty() ? "?" : "&") + name + "=" + value;
            }
            heard_.push_back(
                {request.method, target + query, request.body, request.get_header_value("X-Hook-Key")});
            response.status = status_;
        };
        server.routes().Post("/hook", keep);
        server.routes().Get("/pop", keep);
        if (!server.start()) {
            qFatal("the webhook receiver would not start");
        }
    }

    std::vector<Heard> heard() const {
        const std::lock_guard lock(mutex_);
        return heard_;
    }
    void forget() {
        const std::lock_guard lock(mutex_);
        heard_.clear();
    }
    // What it answers every request with from now on.
    void answerWith(int status) { status_ = status; }

    tovalin::http::testing::TestServer server;

private:
    mutable std::mutex mutex_;
    std::vector<Heard> heard_;
    std::atomic<int> status_ = 200;
};

// What the tests ask of the telephone, the keyring, the local API and the webhook receiver.
class Around : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString hookAddress READ hookAddress CONSTANT)
    Q_PROPERTY(QString popAddress READ popAddress CONSTANT)

public:
    Around(tovalin::plugins::tovalin::EngineHost& host, tovalin::ui::DiagnosticsViewModel& diagnostics,
           WebhookReceiver& receiver, std::uint16_t baresipPort, tovalin::ui::SettingsViewModel& settings,
           tovalin::ui::AccountsViewModel& accounts, QString folder, tovalin::core::AccountConfig alice)
        : host_(host), diagnostics_(diagnostics), receiver_(receiver), baresipPort_(baresipPort), settings_(settings),
          accounts_(accounts), folder_(std::move(folder)), alice_(std::move(alice)) {}

    // The prompter's monthly ceilings in millionths, as the settings file holds them in force.
    Q_INVOKABLE QVariantMap storedCeilings() const {
        const tovalin::ui::RealtimeSettings realtime =
            tovalin::ui::realtimeFrom(tovalin::core::groupText(configuration(), "realtime"));
        return {{QStringLiteral("recogniser"), static_cast<qlonglong>(realtime.monthlyRecogniserMicros)},
                {QStringLiteral("model"), static_cast<qlonglong>(realtime.monthlyModelMicros)}};
    }
    std::function<tovalin::core::StoredConfiguration()> configuration;

    QString hookAddress() const { return QString::fromStdString(receiver_.server.url("/hook")); }
    QString popAddress() const { return QString::fromStdString(receiver_.server.url("/pop")); }

    Q_INVOKABLE bool registered() {
        return onTelephone(host_, [this] { return host_.engine->registrationState("a1"); }) ==
               tovalin::core::RegistrationState::registered;
    }

    // The line goes offline and registers again, so that kamailio challenges it while somebody watches.
    Q_INVOKABLE bool registerAgain() {
        host_.post([host = &host_] { host->engine->stopRegistration("a1"); });
        const bool offline = QTest::qWaitFor(
            [this] {
                return onTelephone(host_, [this] { return host_.engine->registrationState("a1"); }) ==
                       tovalin::core::RegistrationState::offline;
            },
            10000);
        host_.post([host = &host_, line = alice_] {
            (void)host->engine->addAccount(line);
            host->engine->startRegistration(line.id);
        });
        return offline;
    }

    // A call on the line to baresip; its id.
    Q_INVOKABLE QString callTheFarEnd() {
        const std::string target = "sip:far@127.0.0.1:" + std::to_string(baresipPort_);
        return QString::fromStdString(
            onTelephone(host_, [&] { return host_.calls->place("a1", target, "far", 0, "", ""); }));
    }
    Q_INVOKABLE bool talking() {
        return onTelephone(host_, [this] { return host_.calls->active().has_value(); });
    }
    Q_INVOKABLE void hangUp(const QString& call) {
        host_.post([host = &host_, id = call.toStdString()] { host->calls->hangUp(id); });
    }

    // Every setting handed to the telephone's loop is stored, and what the store told the view model
    // back has reached it: a word of the store arriving after the next choice would undo it on screen.
    Q_INVOKABLE void settle() {
        onTelephone(host_, [] { return true; });
        QCoreApplication::processEvents();
    }

    // Outside words in a message of the trace and on a call's card, as a far end may send them.
    // Messages the trace hears, each summarised by the words and its number among them.
    Q_INVOKABLE void feedMessages(int count, const QString& words) {
        for (int at = 0; at < count; ++at) {
            tovalin::core::SipMessage message;
            message.at = std::chrono::time_point_cast<tovalin::core::WallTime::duration>(std::chrono::system_clock::now());
            message.direction = tovalin::core::SipDirection::in;
            message.transport = "udp";
            message.peer = "127.0.0.1:5060";
            message.summary = words.toStdString() + " " + std::to_string(at);
            message.text = "OPTIONS sip:alice@127.0.0.1 SIP/2.0\r\nCSeq: " + std::to_string(at + 1) + " OPTIONS\r\n";
            diagnostics_.trace().onSipMessage(std::move(message));
        }
    }

    Q_INVOKABLE void feedOutsideWords(const QString& words) {
        tovalin::core::SipMessage message;
        message.at = std::chrono::time_point_cast<tovalin::core::WallTime::duration>(std::chrono::system_clock::now());
        message.direction = tovalin::core::SipDirection::in;
        message.transport = words.toStdString();
        message.peer = words.toStdString();
        message.summary = "INVITE " + words.toStdString();
        message.text = "INVITE sip:alice@127.0.0.1 SIP/2.0\r\nFrom: \"" + words.toStdString() + "\" <sip:x@127.0.0.1>\r\n";
        diagnostics_.trace().onSipMessage(std::move(message));
        tovalin::core::CallMedia media;
        media.callId = "outside-" + words.toStdString();
        media.name = words.toStdString();
        media.number = words.toStdString();
        media.state = tovalin::core::CallState::active;
        media.connectedSeconds = 65;
        media.hasStats = true;
        media.stats.codec = words.toStdString();
        media.stats.clockRate = 8000;
        media.stats.localAddress = words.toStdString();
        media.stats.remoteAddress = words.toStdString();
        diagnostics_.applyMedia({media});
    }

    // The HTTP status the local API answers to GET with the token, or with none when it is empty;
    // asked with curl, as another program on this computer would. 0 when nothing answered.
    Q_INVOKABLE int curl(int port, const QString& path, const QString& token) const {
        QStringList arguments{QStringLiteral("-s"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                              QStringLiteral("-w"), QStringLiteral("%{http_code}"), QStringLiteral("--max-time"),
                              QStringLiteral("10")};
        if (!token.isEmpty()) {
            arguments << QStringLiteral("-H") << QStringLiteral("Authorization: Bearer ") + token;
        }
        arguments << QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
        QProcess curl;
        curl.start(QStringLiteral("curl"), arguments);
        if (!curl.waitForFinished(15000)) {
            return 0;
        }
        return QString::fromLatin1(curl.readAllStandardOutput()).toInt();
    }

    // The recording settings as stored ones reach the view model, with the consent given.
    Q_INVOKABLE void storedConsent(int consent) {
        tovalin::core::RecordingSettings recording;
        recording.consent = static_cast<tovalin::core::ConsentPosture>(consent);
        settings_.applyRecording(recording);
    }

    // The recording settings as the settings file's group text reads them.
    Q_INVOKABLE void filedConsent(const QString& consent) {
        settings_.applyRecording(tovalin::core::recordingFrom(
            QStringLiteral("{\"consent\":\"%1\"}").arg(consent).toStdString()));
    }

    // The first assistant named with the words, as its prompt would be stored.
    Q_INVOKABLE void nameTheFirstAssistant(const QString& words) {
        if (nameTheFirst) {
            nameTheFirst(words.toStdString());
        }
    }
    std::function<void(std::string)> nameTheFirst;

    // Copies of the first assistant added at the end, as many as asked; none takes them away again
    // but a restore.
    Q_INVOKABLE void moreAssistants(int count) {
        if (addCopies) {
            addCopies(count);
        }
    }
    std::function<void(int)> addCopies;

    // How often the shipped assistants were asked back.
    Q_INVOKABLE int restores() const { return restores_; }
    void assistantsRestored() { ++restores_; }

    Q_INVOKABLE int freePort() const { return tovalin::sip::testing::freePort(); }

    // The lines the accounts view model shows, by name; none for an empty list. The telephone keeps
    // alice's line whatever they say.
    Q_INVOKABLE void lines(const QStringList& names) {
        std::vector<tovalin::core::AccountConfig> configs;
        for (int at = 0; at < names.size(); ++at) {
            tovalin::core::AccountConfig line;
            line.id = "a" + std::to_string(at + 1);
            line.displayName = names[at].toStdString();
            line.username = "user" + std::to_string(at + 1);
            line.domain = "127.0.0.1";
            configs.push_back(line);
        }
        accounts_.applyAccounts(configs, configs.empty() ? std::string() : configs.front().id);
    }

    // A short tone as a 16-bit mono WAV in a file of that name in the test's folder.
    Q_INVOKABLE QUrl soundFile(const QString& name) const {
        const QString path = QDir(folder_).filePath(name);
        writeShortTone(path.toStdString());
        return QUrl::fromLocalFile(path);
    }

    // The secret the keyring keeps under the name; empty when none.
    Q_INVOKABLE QString kept(const QString& name) const {
        std::string value;
        (void)host_.credentials->fetch(name.toStdString(), value);
        return QString::fromStdString(value);
    }
    Q_INVOKABLE void keep(const QString& name, const QString& value) const {
        if (value.isEmpty()) {
            (void)host_.credentials->erase(name.toStdString());
        } else {
            (void)host_.credentials->store(name.toStdString(), value.toStdString());
        }
    }

    // What the receiver was sent, one map per request.
    Q_INVOKABLE QVariantList heard() const {
        QVariantList list;
        for (const WebhookReceiver::Heard& one : receiver_.heard()) {
            list.append(QVariantMap{{QStringLiteral("method"), QString::fromStdString(one.method)},
                                    {QStringLiteral("target"), QString::fromStdString(one.target)},
                                    {QStringLiteral("body"), QString::fromStdString(one.body)},
                                    {QStringLiteral("secret"), QString::fromStdString(one.authorization)}});
        }
        return list;
    }
    Q_INVOKABLE void forgetHeard() { receiver_.forget(); }
    Q_INVOKABLE void receiverAnswers(int status) { receiver_.answerWith(status); }

    // The log file the settings' sink writes, as it stands.
    // Bytes written to the end of the phone's log behind the view model's back.
    Q_INVOKABLE void growLog(int bytes) const {
        QFile file(settings_.logPath());
        if (file.open(QIODevice::Append)) {
            file.write(QByteArray(bytes, 'x'));
        }
    }

    Q_INVOKABLE QString logText() const {
        QFile file(settings_.logPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    tovalin::plugins::tovalin::EngineHost& host_;
    tovalin::ui::DiagnosticsViewModel& diagnostics_;
    WebhookReceiver& receiver_;
    std::uint16_t baresipPort_;
    tovalin::ui::SettingsViewModel& settings_;
    tovalin::ui::AccountsViewModel& accounts_;
    QString folder_;
    tovalin::core::AccountConfig alice_;
    int restores_ = 0;
};

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        drawLikeTheProgram();
        // The state, settings, data and cache folders are the test's own; the session bus is the
        // wrapper's, where a gnome-keyring of the test's own answers.
        for (const char* name : {"XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            const QString folder = folders_.filePath(QString::fromLatin1(name));
            QDir().mkpath(folder);
            qputenv(name, folder.toLocal8Bit());
        }
        qputenv("TOVALIN_PROFILE", folders_.filePath(QStringLiteral("profile")).toUtf8());
        if (!registrar_.start()) {
            qFatal("kamailio would not start: %s", registrar_.log().c_str());
        }
        if (!baresip_.start()) {
            qFatal("baresip would not start: %s", baresip_.log().c_str());
        }

        const std::filesystem::path config = folders_.filePath(QStringLiteral("config")).toStdString();
        const std::filesystem::path data = folders_.filePath(QStringLiteral("data")).toStdString();
        std::filesystem::create_directories(config);
        std::filesystem::create_directories(data);
        alice_.id = "a1";
        alice_.displayName = "Office";
        alice_.username = "alice";
        alice_.domain = "127.0.0.1";
        alice_.port = registrar_.port;
        alice_.expirySeconds = 120;
        tovalin::core::StoredConfiguration stored;
        stored.accounts = {alice_};
        // Never the default port, which another test or a running phone may hold.
        tovalin::core::ApiSettings api;
        api.port = tovalin::sip::testing::freePort();
        tovalin::core::putGroup(stored, "api", tovalin::core::asText(api), tovalin::core::defaultConfigLayout().integration);
        document_ = std::make_unique<tovalin::container::Settings>(config / "settings.json",
                                                                   tovalin::container::noProtection());
        if (tovalin::core::ConfigStore(tovalin::plugins::didazuro::settingsDocument(*document_),
                                       tovalin::core::defaultConfigLayout())
                .save(stored) != tovalin::core::ConfigStoreStatus::ok) {
            qFatal("the settings would not be written");
        }
        host_ = std::make_unique<tovalin::plugins::tovalin::EngineHost>(
            true, std::nullopt, std::filesystem::path(), data, "en",
            tovalin::plugins::didazuro::settingsDocument(*document_));
        if (host_->rememberPassword(alice_, "alice-secret") != tovalin::secrets::SecretStatus::ok) {
            qFatal("the keyring would not keep the password");
        }
        // Before the telephone starts: the engine takes its listener on this thread only then.
        accounts_ = std::make_unique<tovalin::ui::AccountsViewModel>(
            *host_->engine, [this](std::function<void()> task) { host_->post(std::move(task)); });
        if (const auto problem = host_->start()) {
            qFatal("the telephone would not start: %s", problem->c_str());
        }
        accounts_->applyAccounts({alice_}, alice_.id);
        host_->post([telephone = host_.get(), line = alice_] {
            (void)telephone->engine->addAccount(line);
            telephone->engine->startRegistration(line.id);
        });

        std::promise<tovalin::core::StoreStatus> opened;
        storage_.start(data / "calls.db", [&opened](tovalin::core::StoreStatus status) { opened.set_value(status); });
        if (opened.get_future().get() != tovalin::core::StoreStatus::ok) {
            qFatal("the call log would not open");
        }
        storage_.declareCollections(std::string(tovalin::plugins::tovalin::collectionsOwner),
                                    tovalin::plugins::tovalin::collectionsVersion,
                                    std::string(tovalin::plugins::tovalin::collectionsDdl));

        keyring_ = std::make_unique<tovalin::shell::KeyringWorker>(tovalin::shell::kKeyringLimit);
        integration_ = std::make_unique<tovalin::plugins::integration::IntegrationPlugin>(
            tovalin::shell::localApiToken(*host_, *keyring_));
        if (plugins_.add(tovalin::plugins::integration::integrationManifest(), integration_.get()) !=
                tovalin::container::AddProblem::none ||
            plugins_.add(tovalin::plugins::diagnostics::diagnosticsManifest(), &diagnosticsPlugin_) !=
                tovalin::container::AddProblem::none) {
            qFatal("the plug-ins were refused");
        }
        (void)plugins_.start();
        // The shell's routes, so that reading the lines asks for the token once one is kept.
        hooks_ = tovalin::ui::apiDependencies(
            storage_, *host_,
            [this]() -> tovalin::shell::SettingsControl* {
                return wiring_ && wiring_->control.exists() ? &wiring_->control : nullptr;
            },
            *QCoreApplication::instance(), [] {}, [] {});
        tovalin::shell::shellApiRoutes(plugins_.services, hooks_)();
        records_ = std::make_unique<tovalin::shell::CallRecords>(*host_, *storage_.callLog(),
                                                                 &plugins_.services, *keyring_,
                                                                 [this] { return wiring_->configuration(); });
        records_->listen();

        registry_ = std::make_unique<tovalin::shell::UiRegistry>();
        tovalin::ui::registerTheShellsContributions(*registry_);
        tovalin::plugins::integration::contributeInterface(*registry_);
        tovalin::plugins::diagnostics::contributeInterface(*registry_);
        tovalin::plugins::recording::contributeInterface(*registry_);
        tovalin::plugins::realtime::contributeInterface(*registry_);
        tovalin::plugins::tovalin::contributeInterface(*registry_);
        // English as the program installs it: its catalogues carry the plural forms.
        tovalin::ui::installTranslations(*QCoreApplication::instance(), *registry_, QStringLiteral("en"));
        tovalin::shell::SettingsParts parts;
        parts.application = QCoreApplication::instance();
        parts.engine = host_.get();
        parts.registry = registry_.get();
        parts.integration = integration_.get();
        parts.records = records_.get();
        wiring_ = std::make_unique<tovalin::shell::SettingsWiring>(std::move(parts));
        wiring_->makeTheViewModel();
        wiring_->wireTheSink(std::nullopt);
        wiring_->makeTheController();
        tovalin::shell::wireTheTokens(
            *wiring_->viewModel, *keyring_, *host_->credentials, records_.get(),
            [integration = integration_.get()] { integration->apiHost().tokenChanged(); });

        diagnostics_ = std::make_unique<tovalin::ui::DiagnosticsViewModel>(
            tovalin::shell::traceHook(*host_), tovalin::shell::pollHook(*host_, *QCoreApplication::instance()));
        history_ = std::make_unique<tovalin::ui::HistoryViewModel>();
        makeTheAssistants();
        buttons_ = std::make_unique<tovalin::ui::ButtonsViewModel>();
        desktop_ = std::make_unique<tovalin::ui::Desktop>();
        peer_ = std::make_unique<CountingServer>();
        around_ = std::make_unique<Around>(*host_, *diagnostics_, receiver_, baresip_.port, *wiring_->viewModel,
                                           *accounts_, folders_.path(), alice_);
        around_->configuration = [this] { return wiring_->configuration(); };
        around_->nameTheFirst = [this](std::string words) {
            assistants_.front().name = std::move(words);
            templates_->setTemplates(assistants_);
        };
        around_->addCopies = [this](int count) {
            for (int copy = 0; copy < count; ++copy) {
                tovalin::core::PromptTemplate prompt = assistants_.front();
                prompt.id = "copy-" + std::to_string(assistants_.size());
                prompt.code.clear();
                prompt.name = "Copy " + std::to_string(copy + 1);
                prompt.position = static_cast<int>(assistants_.size());
                assistants_.push_back(std::move(prompt));
            }
            templates_->setTemplates(assistants_);
        };
    }

    // The prompter's assistants: the shipped live prompts, the last switched off, kept as a store keeps
    // them: saved in place or added at the end, ordered as asked, and put back as shipped on a restore.
    void makeTheAssistants() {
        shipAssistants();
        templates_ = std::make_unique<tovalin::ui::TemplatesViewModel>();
        templates_->setTemplates(assistants_);
        templates_->setActions(
            [this](tovalin::core::PromptTemplate prompt) {
                auto kept = std::find_if(assistants_.begin(), assistants_.end(),
                                         [&prompt](const auto& each) { return each.id == prompt.id; });
                if (prompt.id.empty() || kept == assistants_.end()) {
                    prompt.id = "added-" + std::to_string(assistants_.size());
                    prompt.position = static_cast<int>(assistants_.size());
                    assistants_.push_back(std::move(prompt));
                } else {
                    *kept = std::move(prompt);
                }
                templates_->setTemplates(assistants_);
            },
            {}, {}, {},
            [this] {
                around_->assistantsRestored();
                shipAssistants();
                templates_->setTemplates(assistants_);
            },
            [this](tovalin::ui::TemplatesViewModel::Positions positions) {
                for (const auto& [id, at] : positions) {
                    for (tovalin::core::PromptTemplate& prompt : assistants_) {
                        if (prompt.id == id) {
                            prompt.position = at;
                        }
                    }
                }
                std::sort(assistants_.begin(), assistants_.end(),
                          [](const auto& a, const auto& b) { return a.position < b.position; });
                templates_->setTemplates(assistants_);
            });
    }

    void shipAssistants() {
        assistants_.clear();
        int position = 0;
        for (tovalin::core::PromptTemplate prompt : tovalin::core::shippedTemplates("en")) {
            if (prompt.kind == tovalin::core::ArtifactKind::realtime) {
                prompt.id = "live-" + std::to_string(position);
                prompt.position = position++;
                assistants_.push_back(std::move(prompt));
            }
        }
        if (assistants_.size() < 2) {
            qFatal("fewer than two live prompts are shipped");
        }
        assistants_.back().enabled = false;
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        QQmlContext* context = prepareTheEngine(engine);
        context->setContextProperty(QStringLiteral("settings"), wiring_->viewModel.get());
        context->setContextProperty(QStringLiteral("diagnostics"), diagnostics_.get());
        context->setContextProperty(QStringLiteral("templates"), templates_.get());
        context->setContextProperty(QStringLiteral("accounts"), accounts_.get());
        context->setContextProperty(QStringLiteral("history"), history_.get());
        context->setContextProperty(QStringLiteral("buttons"), buttons_.get());
        context->setContextProperty(QStringLiteral("uiRegistry"), registry_.get());
        context->setContextProperty(QStringLiteral("desktop"), desktop_.get());
        context->setContextProperty(QStringLiteral("peer"), peer_.get());
        context->setContextProperty(QStringLiteral("fileDialogs"), new FileDialogs(engine));
        context->setContextProperty(QStringLiteral("around"), around_.get());
    }

    void cleanupTestCase() {
        registry_->stopAnnouncing();
        diagnostics_->watch(false);
        host_->stop();
        plugins_.leave();
        tovalin::core::Logger::instance().setSink(nullptr);
        around_.reset();
        diagnostics_.reset();
        templates_.reset();
        wiring_.reset();
        records_.reset();
        keyring_.reset();
        storage_.stop();
        buttons_.reset();
        desktop_.reset();
        history_.reset();
        accounts_.reset();
        host_.reset();
        document_.reset();
    }

private:
    QTemporaryDir folders_;
    tovalin::sip::testing::Registrar registrar_;
    tovalin::sip::testing::Baresip baresip_;
    WebhookReceiver receiver_;
    tovalin::core::AccountConfig alice_;
    std::unique_ptr<tovalin::container::Settings> document_;
    std::unique_ptr<tovalin::plugins::tovalin::EngineHost> host_;
    std::unique_ptr<tovalin::ui::AccountsViewModel> accounts_;
    tovalin::plugins::storage::StorageHost storage_;
    // Before the local API, which reads its token through it.
    std::unique_ptr<tovalin::shell::KeyringWorker> keyring_;
    std::unique_ptr<tovalin::plugins::integration::IntegrationPlugin> integration_;
    tovalin::plugins::diagnostics::DiagnosticsPlugin diagnosticsPlugin_;
    // After the plug-ins it drives, so that it goes first.
    tovalin::container::Host plugins_{[](tovalin::container::Severity, std::string_view, std::string_view) {}};
    tovalin::ui::ApiDependencies hooks_;
    std::unique_ptr<tovalin::shell::CallRecords> records_;
    std::unique_ptr<tovalin::shell::UiRegistry> registry_;
    std::unique_ptr<tovalin::shell::SettingsWiring> wiring_;
    std::unique_ptr<tovalin::ui::DiagnosticsViewModel> diagnostics_;
    std::vector<tovalin::core::PromptTemplate> assistants_;
    std::unique_ptr<tovalin::ui::TemplatesViewModel> templates_;
    std::unique_ptr<tovalin::ui::HistoryViewModel> history_;
    std::unique_ptr<tovalin::ui::ButtonsViewModel> buttons_;
    std::unique_ptr<tovalin::ui::Desktop> desktop_;
    std::unique_ptr<CountingServer> peer_;
    std::unique_ptr<Around> around_;
};

}  // namespace

TOVALIN_QUICK_TEST_MAIN_WITH_WIDGETS(smallsettings, Setup)

#include "setup.moc"
