// The Quick tests of the phone's notices, dialogs, dial window and transfer surface: the real call
// and account view models over a telephone that runs, alice's line registered at kamailio, baresip
// answering every call, SIPp far ends and callers, all on 127.0.0.1; the real desktop objects; and a
// loopback web server that counts what a rich-text label would fetch.
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include <QDir>
#include <QMetaObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QVariantMap>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

// The SIP library's conference bridge names a member "slots", which Qt's keyword would swallow.
#pragma push_macro("slots")
#undef slots
#include "sip_peers.h"
#include "../support/quick_setup.h"
#include "support/loopback.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/plugins/tovalin/engine_host.h"
#pragma pop_macro("slots")
#include "desktop/desktop.h"
#include "viewmodels/accounts_view_model.h"
#include "viewmodels/call_view_model.h"
#include "viewmodels/settings_view_model.h"

Q_IMPORT_QML_PLUGIN(TovalinPlugin)

namespace {

using namespace std::chrono_literals;
using tovalin::sip::testing::Sipp;

// The peers of the line: SIPp far ends and callers started by the tests, baresip, and the web
// server nothing should reach.
class Peers : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString baresip READ baresip CONSTANT)
    Q_PROPERTY(int webPort READ webPort CONSTANT)

public:
    Peers(std::uint16_t ourPort, std::uint16_t baresipPort, tovalin::http::testing::TestServer& web)
        : ourPort_(ourPort), baresipPort_(baresipPort), web_(web) {}

    QString baresip() const { return QStringLiteral("far@127.0.0.1:%1").arg(baresipPort_); }
    int webPort() const { return web_.port(); }
    Q_INVOKABLE int webRequests() const { return web_.requests(); }

    // A caller with that display name who is answered, talks half a second and hangs up; its number.
    Q_INVOKABLE int ringIn(const QString& name, const QString& user) {
        return launch("uac_caller_hangs_up.xml", {{"NAME", name.toStdString()}, {"USER", user.toStdString()}},
                      ourPort_);
    }
    // A caller with that display name who gives up after ringing for the time given; its number.
    Q_INVOKABLE int ringAndGiveUp(const QString& name, const QString& user, int waitMs) {
        return launch("uac_named_caller_gives_up.xml",
                      {{"NAME", name.toStdString()}, {"USER", user.toStdString()}, {"WAIT", std::to_string(waitMs)}},
                      ourPort_);
    }
    // A far end playing the scenario; its number. The address to dial it is farEndAddress.
    Q_INVOKABLE int farEnd(const QString& scenario, const QVariantMap& fill) {
        std::map<std::string, std::string> filled;
        for (auto value = fill.begin(); value != fill.end(); ++value) {
            filled[value.key().toStdString()] = value.value().toString().toStdString();
        }
        return launch(scenario.toStdString(), filled, 0);
    }
    Q_INVOKABLE QString farEndAddress(int peer) const {
        return peer >= 0 ? QStringLiteral("far@127.0.0.1:%1").arg(sipps_.at(peer)->port) : QString();
    }
    // Whether SIPp has ended; then its exit status (0: the scenario passed), else -1.
    Q_INVOKABLE bool finished(int peer) { return peer >= 0 && sipps_.at(peer)->finished(); }
    Q_INVOKABLE int status(int peer) { return peer >= 0 && finished(peer) ? sipps_.at(peer)->wait(0ms) : -1; }
    Q_INVOKABLE QString output(int peer) const {
        return peer >= 0 ? QString::fromStdString(sipps_.at(peer)->output()) : QString();
    }

private:
    int launch(const std::string& scenario, const std::map<std::string, std::string>& fill, std::uint16_t to) {
        auto sipp = std::make_unique<Sipp>();
        if (!sipp->launch(scenario, fill, to)) {
            qWarning("SIPp would not play %s: %s", scenario.c_str(), sipp->output().c_str());
            return -1;
        }
        sipps_.push_back(std::move(sipp));
        return static_cast<int>(sipps_.size()) - 1;
    }

    std::uint16_t ourPort_;
    std::uint16_t baresipPort_;
    tovalin::http::testing::TestServer& web_;
    std::vector<std::unique_ptr<Sipp>> sipps_;
};

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        drawLikeTheProgram();
        // Nothing of the person's desktop: the password goes to the sealed file of a state folder of
        // the test's own, as it does wherever no keyring answers.
        keepToTheTestsFolders(folders_);

        if (!registrar_.start()) {
            qFatal("kamailio would not start: %s", registrar_.log().c_str());
        }
        if (!baresip_.start()) {
            qFatal("baresip would not start: %s", baresip_.log().c_str());
        }
        if (!web_.start()) {
            qFatal("the loopback web server would not start");
        }

        alice_.id = "a1";
        alice_.displayName = "Office";
        alice_.username = "alice";
        alice_.domain = "127.0.0.1";
        alice_.port = registrar_.port;
        alice_.expirySeconds = 120;
        const std::filesystem::path config = folders_.filePath(QStringLiteral("config")).toStdString();
        const std::filesystem::path data = folders_.filePath(QStringLiteral("data")).toStdString();
        std::filesystem::create_directories(config);
        std::filesystem::create_directories(data);
        tovalin::core::StoredConfiguration stored;
        stored.accounts = {alice_};
        if (tovalin::core::ConfigStore(config).save(stored) != tovalin::core::ConfigStoreStatus::ok) {
            qFatal("the settings would not be written");
        }
        host_ = std::make_unique<tovalin::plugins::tovalin::EngineHost>(true, tovalin::core::LogLevel::info, config,
                                                                        data, "en", tovalin::core::ConfigDocument{});
        calls_ = std::make_unique<tovalin::ui::CallViewModel>(
            *host_->calls, *host_->redial, [this](std::function<void()> task) { host_->post(std::move(task)); },
            nullptr);
        // Before the telephone starts: the engine takes its listener on this thread only then.
        accounts_ = std::make_unique<tovalin::ui::AccountsViewModel>(
            *host_->engine, [this](std::function<void()> task) { host_->post(std::move(task)); });
        // As the shell's wiring does: every report is copied and queued to the GUI thread.
        tovalin::ui::CallViewModel* const view = calls_.get();
        host_->setCallListener([view](const tovalin::core::CallInfo& call) {
            QMetaObject::invokeMethod(view, [view, call] { view->apply(call); }, Qt::QueuedConnection);
        });
        if (host_->rememberPassword(alice_, "alice-secret") != tovalin::secrets::SecretStatus::ok) {
            qFatal("the password would not be kept");
        }
        if (const auto problem = host_->start()) {
            qFatal("the telephone would not start: %s", problem->c_str());
        }
        accounts_->applyAccounts({alice_}, alice_.id);
        calls_->setLines({alice_});
        calls_->setAccount(alice_);
        host_->post([host = host_.get(), alice = alice_] {
            (void)host->engine->addAccount(alice);
            host->engine->startRegistration(alice.id);
        });

        // The settings as the person chose them; nothing is stored.
        settings_ = std::make_unique<tovalin::ui::SettingsViewModel>(
            [this](std::function<void()> task) { host_->post(std::move(task)); }, nullptr, nullptr, nullptr,
            tovalin::ui::SettingsViewModel::AudioProbe{}, nullptr, nullptr, nullptr, nullptr);
        desktop_ = std::make_unique<tovalin::ui::Desktop>();
        peers_ = std::make_unique<Peers>(host_->backend->boundPort(), baresip_.port, web_);
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        QQmlContext* context = prepareTheEngine(engine);
        context->setContextProperty(QStringLiteral("calls"), calls_.get());
        context->setContextProperty(QStringLiteral("accounts"), accounts_.get());
        context->setContextProperty(QStringLiteral("settings"), settings_.get());
        context->setContextProperty(QStringLiteral("desktop"), desktop_.get());
        context->setContextProperty(QStringLiteral("peers"), peers_.get());
    }

    void cleanupTestCase() {
        // The telephone first: its listeners name the view models.
        host_->stop();
        peers_.reset();
        desktop_.reset();
        settings_.reset();
        accounts_.reset();
        calls_.reset();
        host_.reset();
    }

private:
    QTemporaryDir folders_;
    tovalin::sip::testing::Registrar registrar_;
    tovalin::sip::testing::Baresip baresip_;
    tovalin::http::testing::TestServer web_;
    tovalin::core::AccountConfig alice_;
    std::unique_ptr<tovalin::plugins::tovalin::EngineHost> host_;
    std::unique_ptr<tovalin::ui::CallViewModel> calls_;
    std::unique_ptr<tovalin::ui::AccountsViewModel> accounts_;
    std::unique_ptr<tovalin::ui::SettingsViewModel> settings_;
    std::unique_ptr<tovalin::ui::Desktop> desktop_;
    std::unique_ptr<Peers> peers_;
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(notices, Setup)

#include "setup.moc"
