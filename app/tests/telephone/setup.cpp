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
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "support/counting_server.h"
#include "support/telephone_reports.h"

#include "desktop/desktop.h"
#include "desktop/glyphs_and_clipboard.h"

Q_IMPORT_QML_PLUGIN(TovalinPlugin)
Q_IMPORT_QML_PLUGIN(Tovalin_TelephonePlugin)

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
