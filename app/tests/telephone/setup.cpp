// The Quick tests of the telephone's pages: the real call and account view models over a telephone
// that is built but not started, whose reports the test hands in as the controllers would; the real
// desktop objects; and a loopback server that counts what a rich-text label would fetch.
#include <chrono>
#include <filesystem>
#include <memory>

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

// The SIP library's conference bridge names a member "slots", which Qt's keyword would swallow.
#pragma push_macro("slots")
#undef slots
#include "tovalin/plugins/tovalin/engine_host.h"
#pragma pop_macro("slots")
#include "desktop/desktop.h"
#include "desktop/glyphs_and_clipboard.h"
#include "viewmodels/accounts_view_model.h"
#include "viewmodels/call_view_model.h"

Q_IMPORT_QML_PLUGIN(TovalinPlugin)
Q_IMPORT_QML_PLUGIN(Tovalin_TelephonePlugin)

using namespace std::chrono_literals;

// Answers every request on 127.0.0.1 with 404 and counts them.
class CountingServer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int port READ port CONSTANT)
    Q_PROPERTY(int requests READ requests NOTIFY requestsChanged)

public:
    CountingServer() {
        listener_.listen(QHostAddress::LocalHost, 0);
        connect(&listener_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = listener_.nextPendingConnection()) {
                ++requests_;
                Q_EMIT requestsChanged();
                socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    int port() const { return listener_.serverPort(); }
    int requests() const { return requests_; }

Q_SIGNALS:
    void requestsChanged();

private:
    QTcpServer listener_;
    int requests_ = 0;
};

// The start-up flag the pages are enabled by.
class Startup : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool ready READ ready WRITE setReady NOTIFY readyChanged)

public:
    bool ready() const { return ready_; }
    void setReady(bool ready) {
        ready_ = ready;
        Q_EMIT readyChanged();
    }

Q_SIGNALS:
    void readyChanged();

private:
    bool ready_ = true;
};

// Hands the view models what the telephone's controllers and the registrar would report.
class Telephone : public QObject {
    Q_OBJECT
    Q_PROPERTY(int posted READ posted NOTIFY postedChanged)

public:
    Telephone(tovalin::plugins::tovalin::EngineHost& host, tovalin::ui::CallViewModel& calls,
              tovalin::ui::AccountsViewModel& accounts, const int& posted)
        : host_(host), calls_(calls), accounts_(accounts), posted_(posted) {}

    int posted() const { return posted_; }
    void notePosted() { Q_EMIT postedChanged(); }

    // Lines a1, a2... with these names; the first dials. `up` lines register.
    Q_INVOKABLE void lines(const QStringList& names, bool up) {
        std::vector<tovalin::core::AccountConfig> configs;
        for (int i = 0; i < names.size(); ++i) {
            tovalin::core::AccountConfig line;
            line.id = "a" + std::to_string(i + 1);
            line.displayName = names[i].toStdString();
            line.username = "user" + std::to_string(i + 1);
            line.domain = "127.0.0.1";
            configs.push_back(line);
        }
        accounts_.applyAccounts(configs, configs.empty() ? std::string() : configs.front().id);
        calls_.setLines(configs);
        if (!configs.empty()) {
            calls_.setAccount(configs.front());
        }
        const auto state = up ? tovalin::core::RegistrationState::registered : tovalin::core::RegistrationState::offline;
        for (const auto& line : configs) {
            // The telephone is not started, so its loop runs nothing and the report is handed in here.
            accounts_.onRegistrationStateChanged(line.id, state, {});
        }
    }

    Q_INVOKABLE void ringIn(const QString& id, const QString& name, const QString& number) {
        auto call = snapshot(id, tovalin::core::CallState::ringingIn, tovalin::core::CallDirection::incoming, number);
        call.remoteName = name.toStdString();
        calls_.apply(call);
    }
    Q_INVOKABLE void dialOut(const QString& id, const QString& number) {
        calls_.apply(snapshot(id, tovalin::core::CallState::ringingOut, tovalin::core::CallDirection::outgoing, number));
    }
    // The call answered ten seconds ago, held by one side or the other as asked.
    Q_INVOKABLE void talk(const QString& id, const QString& name, const QString& number, bool held, bool heldByThem) {
        auto call = snapshot(id, tovalin::core::CallState::active, tovalin::core::CallDirection::incoming, number);
        call.remoteName = name.toStdString();
        call.answeredAt = std::chrono::steady_clock::now() - 10s;
        call.held = held;
        call.remoteHeld = heldByThem;
        calls_.apply(call);
    }
    Q_INVOKABLE void end(const QString& id, const QString& number) {
        auto call = snapshot(id, tovalin::core::CallState::ended, tovalin::core::CallDirection::incoming, number);
        call.end.reason = tovalin::core::CallEndReason::remoteHangup;
        calls_.apply(call);
    }

Q_SIGNALS:
    void postedChanged();

private:
    static tovalin::core::CallInfo snapshot(const QString& id, tovalin::core::CallState state,
                                            tovalin::core::CallDirection direction, const QString& number) {
        tovalin::core::CallInfo call;
        call.id = id.toStdString();
        call.seanceId = "seance-" + call.id;
        call.accountId = "a1";
        call.direction = direction;
        call.remoteUri = "sip:" + number.toStdString() + "@127.0.0.1";
        call.state = state;
        call.createdAt = std::chrono::steady_clock::now() - 12s;
        return call;
    }

    tovalin::plugins::tovalin::EngineHost& host_;
    tovalin::ui::CallViewModel& calls_;
    tovalin::ui::AccountsViewModel& accounts_;
    const int& posted_;
};

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        // Mesa's GL driver, loaded and unloaded under Xvfb, leaks blocks LeakSanitizer cannot name.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        const std::filesystem::path config = folders_.filePath(QStringLiteral("config")).toStdString();
        const std::filesystem::path data = folders_.filePath(QStringLiteral("data")).toStdString();
        std::filesystem::create_directories(config);
        std::filesystem::create_directories(data);
        host_ = std::make_unique<tovalin::plugins::tovalin::EngineHost>(true, tovalin::core::LogLevel::info, config,
                                                                        data, "en", tovalin::core::ConfigDocument{});
        calls_ = std::make_unique<tovalin::ui::CallViewModel>(
            *host_->calls, *host_->redial,
            [this](std::function<void()> task) {
                ++posted_;
                host_->post(std::move(task));
                if (telephone_) {
                    telephone_->notePosted();
                }
            },
            nullptr);
        accounts_ = std::make_unique<tovalin::ui::AccountsViewModel>(
            *host_->engine, [this](std::function<void()> task) { host_->post(std::move(task)); });
        telephone_ = std::make_unique<Telephone>(*host_, *calls_, *accounts_, posted_);
        settings_ = std::make_unique<tovalin::ui::GlyphsAndClipboard>();
        peer_ = std::make_unique<CountingServer>();
        desktop_ = std::make_unique<tovalin::ui::Desktop>();
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QDir().mkpath(QStringLiteral(TOVALIN_SCREENSHOTS_DIR));
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(QStringLiteral("calls"), calls_.get());
        context->setContextProperty(QStringLiteral("accounts"), accounts_.get());
        context->setContextProperty(QStringLiteral("telephone"), telephone_.get());
        context->setContextProperty(QStringLiteral("startup"), &startup_);
        context->setContextProperty(QStringLiteral("settings"), settings_.get());
        context->setContextProperty(QStringLiteral("peer"), peer_.get());
        context->setContextProperty(QStringLiteral("desktop"), desktop_.get());
        context->setContextProperty(QStringLiteral("screenshots"), QStringLiteral(TOVALIN_SCREENSHOTS_DIR));
    }

    void cleanupTestCase() {
        desktop_.reset();
        telephone_.reset();
        accounts_.reset();
        calls_.reset();
        host_.reset();
    }

private:
    QTemporaryDir folders_;
    int posted_ = 0;
    Startup startup_;
    std::unique_ptr<tovalin::plugins::tovalin::EngineHost> host_;
    std::unique_ptr<tovalin::ui::CallViewModel> calls_;
    std::unique_ptr<tovalin::ui::AccountsViewModel> accounts_;
    std::unique_ptr<Telephone> telephone_;
    std::unique_ptr<tovalin::ui::GlyphsAndClipboard> settings_;
    std::unique_ptr<CountingServer> peer_;
    std::unique_ptr<tovalin::ui::Desktop> desktop_;
};

QUICK_TEST_MAIN_WITH_SETUP(telephone, Setup)

#include "setup.moc"
