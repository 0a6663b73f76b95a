// The Quick tests of the phone's notices, dialogs, dial window and transfer surface: the real call
// and account view models over a telephone that runs, alice's line registered at kamailio, baresip
// answering every call, SIPp far ends and callers, all on 127.0.0.1; the real desktop objects; and a
// loopback web server that counts what a rich-text label would fetch.
#include <chrono>
#include <filesystem>
#include <fstream>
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
#include "../support/registered_telephone.h"
#include "support/loopback.h"
#pragma pop_macro("slots")
#include "desktop/desktop.h"
#include "tovalin/storage/sqlite_store.h"
#include "viewmodels/accounts_view_model.h"
#include "viewmodels/call_view_model.h"
#include "viewmodels/settings_view_model.h"
#include "viewmodels/storage_view_model.h"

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

// Database files broken as a disk or another build leaves them, each opened as the phone opens its own;
// how that went is told to the real storage view model the start's notices follow.
class Databases : public QObject {
    Q_OBJECT

public:
    Databases(const QString& folder, tovalin::ui::StorageViewModel& storage)
        : folder_(folder.toStdString()), storage_(storage) {}

    // "random bytes", "cut to 8 KiB" or "newer schema"; the status the file opened with.
    Q_INVOKABLE int open(const QString& breakage) {
        namespace fs = std::filesystem;
        const fs::path file = folder_ / ("broken-" + std::to_string(++made_) + ".sqlite");
        if (breakage == QStringLiteral("random bytes")) {
            std::string noise(64 * 1024, '\0');
            unsigned seed = 112;
            for (char& byte : noise) {
                byte = static_cast<char>(::rand_r(&seed));
            }
            std::ofstream(file, std::ios::binary) << noise;
        } else {
            tovalin::storage::SqliteStore fresh;
            if (fresh.open(file) != tovalin::core::StoreStatus::ok) {
                qWarning("a fresh database would not open: %s", fresh.lastError().c_str());
                return -1;
            }
            fresh.close();
            if (breakage == QStringLiteral("cut to 8 KiB")) {
                fs::resize_file(file, 8 * 1024);
            } else {
                // The header's user version, big-endian at byte 60: what PRAGMA user_version writes.
                std::fstream header(file, std::ios::binary | std::ios::in | std::ios::out);
                header.seekp(60);
                header.write("\0\0\x03\xe7", 4);
            }
        }
        tovalin::storage::SqliteStore store;
        const tovalin::core::StoreStatus status = store.open(file);
        storage_.applyStatus(status);
        return static_cast<int>(status);
    }
    Q_INVOKABLE void mended() { storage_.apply(tovalin::ui::StorageViewModel::Problem::None); }

private:
    std::filesystem::path folder_;
    tovalin::ui::StorageViewModel& storage_;
    int made_ = 0;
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

        telephone_ = std::make_unique<RegisteredTelephone>(folders_, registrar_.port);

        // The settings as the person chose them; nothing is stored.
        settings_ = std::make_unique<tovalin::ui::SettingsViewModel>(
            telephone_->post(), nullptr, nullptr, nullptr,
            tovalin::ui::SettingsViewModel::AudioProbe{}, nullptr, nullptr, nullptr, nullptr);
        desktop_ = std::make_unique<tovalin::ui::Desktop>();
        peers_ = std::make_unique<Peers>(telephone_->host->backend->boundPort(), baresip_.port, web_);
        storage_ = std::make_unique<tovalin::ui::StorageViewModel>();
        databases_ = std::make_unique<Databases>(folders_.path(), *storage_);
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        QQmlContext* context = prepareTheEngine(engine);
        context->setContextProperty(QStringLiteral("calls"), telephone_->calls.get());
        context->setContextProperty(QStringLiteral("accounts"), telephone_->accounts.get());
        context->setContextProperty(QStringLiteral("settings"), settings_.get());
        context->setContextProperty(QStringLiteral("desktop"), desktop_.get());
        context->setContextProperty(QStringLiteral("peers"), peers_.get());
        context->setContextProperty(QStringLiteral("storage"), storage_.get());
        context->setContextProperty(QStringLiteral("databases"), databases_.get());
    }

    void cleanupTestCase() {
        // The telephone first: its listeners name the view models.
        telephone_->host->stop();
        peers_.reset();
        databases_.reset();
        storage_.reset();
        desktop_.reset();
        settings_.reset();
        telephone_.reset();
    }

private:
    QTemporaryDir folders_;
    tovalin::sip::testing::Registrar registrar_;
    tovalin::sip::testing::Baresip baresip_;
    tovalin::http::testing::TestServer web_;
    std::unique_ptr<RegisteredTelephone> telephone_;
    std::unique_ptr<tovalin::ui::SettingsViewModel> settings_;
    std::unique_ptr<tovalin::ui::Desktop> desktop_;
    std::unique_ptr<Peers> peers_;
    std::unique_ptr<tovalin::ui::StorageViewModel> storage_;
    std::unique_ptr<Databases> databases_;
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(notices, Setup)

#include "setup.moc"
