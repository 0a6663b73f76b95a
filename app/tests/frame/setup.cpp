// The Quick tests of the main window: the module's own window over the real call and account view
// models (a telephone built and not started, whose reports the test hands in), the real interface
// registry with the telephone's pages and the test's own contributions, the real start-up state and
// single-instance object, the arrangement's shape and the window memory in a profile of the test's
// own, and a loopback server that counts what a rich-text label would fetch.
#include <filesystem>
#include <memory>
#include <vector>

#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "support/counting_server.h"
#include "support/quick_setup.h"
#include "support/telephone_reports.h"
#include "viewmodels/history_view_model.h"

#include "desktop/desktop.h"
#include "desktop/glyphs_and_clipboard.h"
#include "desktop/phone_shape.h"
#include "desktop/window_memory.h"
#include "single_instance.h"
#include "startup_state.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/plugins/tovalin/telephone_interface.h"
#include "tovalin/shell/interface_registry.h"

Q_IMPORT_QML_PLUGIN(TovalinPlugin)
Q_IMPORT_QML_PLUGIN(Tovalin_TelephonePlugin)

// What the tests change around the window: the arrangement, the registry's contributions, the
// stack's start and a link from another copy.
class Frame : public QObject {
    Q_OBJECT

public:
    Frame(QQmlEngine& engine, tovalin::shell::UiRegistry& registry, tovalin::ui::StartupState& startup,
          tovalin::ui::SingleInstance& instance)
        : engine_(engine), registry_(registry), startup_(startup), instance_(instance) {}

    // Windows made after this read that arrangement and its window memory.
    Q_INVOKABLE void arrange(const QString& word) {
        const tovalin::core::Layout layout =
            tovalin::core::parseLayout(word.toStdString()).value_or(tovalin::core::Layout::windows);
        // The earlier ones stay: windows not yet destroyed still read them.
        shapes_.push_back(std::make_unique<tovalin::ui::PhoneShape>(layout));
        memories_.push_back(std::make_unique<tovalin::ui::WindowMemory>(tovalin::ui::shapeKey(layout)));
        engine_.rootContext()->setContextProperty(QStringLiteral("shape"), shapes_.back().get());
        engine_.rootContext()->setContextProperty(QStringLiteral("windows"), memories_.back().get());
    }
    Q_INVOKABLE void contribute(const QString& slot, const QString& id, int order, const QString& url) {
        registry_.addSlotItem(slot, id, order, QStringLiteral("test"), QUrl(url), {}, {});
    }
    Q_INVOKABLE void contributeSection(const QString& id, const QString& url) {
        registry_.addSettingsSection(id, QStringLiteral("telephone"), 90, QStringLiteral("test"),
                                      [] { return QStringLiteral("A section"); }, QUrl(url));
    }
    Q_INVOKABLE void withdraw(const QString& owner) { registry_.removeContributionsOf(owner); }
    Q_INVOKABLE void telephoneBack() { tovalin::plugins::tovalin::contributeInterface(registry_); }
    Q_INVOKABLE void stackStarted(const QString& problem) {
        startup_.theStackStarted(problem.isEmpty() ? std::nullopt : std::optional<std::string>(problem.toStdString()));
    }
    Q_INVOKABLE void linkArrives(const QString& link) { instance_.broughtALink(link); }
    Q_INVOKABLE QString memory() const {
        QFile file(QString::fromStdString((tovalin::core::dataDirectory() / "windows.ini").string()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QQmlEngine& engine_;
    tovalin::shell::UiRegistry& registry_;
    tovalin::ui::StartupState& startup_;
    tovalin::ui::SingleInstance& instance_;
    std::vector<std::unique_ptr<tovalin::ui::PhoneShape>> shapes_;
    std::vector<std::unique_ptr<tovalin::ui::WindowMemory>> memories_;
};

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        drawLikeTheProgram();
        qputenv("TOVALIN_PROFILE", folders_.filePath(QStringLiteral("profile")).toUtf8());
        telephone_ = std::make_unique<TelephoneUnderTest>(folders_);
        history_ = std::make_unique<tovalin::ui::HistoryViewModel>();
        registry_ = std::make_unique<tovalin::shell::UiRegistry>();
        tovalin::plugins::tovalin::contributeInterface(*registry_);
        startup_ = std::make_unique<tovalin::ui::StartupState>();
        instance_ = std::make_unique<tovalin::ui::SingleInstance>(QStringLiteral("tovalin-frame-test"));
        settings_ = std::make_unique<tovalin::ui::GlyphsAndClipboard>();
        peer_ = std::make_unique<CountingServer>();
        desktop_ = std::make_unique<tovalin::ui::Desktop>();
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        QQmlContext* context = prepareTheEngine(engine);
        frame_ = std::make_unique<Frame>(*engine, *registry_, *startup_, *instance_);
        frame_->arrange(QStringLiteral("windows"));
        context->setContextProperty(QStringLiteral("startsHidden"), false);
        context->setContextProperty(QStringLiteral("calls"), telephone_->calls.get());
        context->setContextProperty(QStringLiteral("history"), history_.get());
        context->setContextProperty(QStringLiteral("accounts"), telephone_->accounts.get());
        context->setContextProperty(QStringLiteral("telephone"), telephone_->reports.get());
        context->setContextProperty(QStringLiteral("uiRegistry"), registry_.get());
        context->setContextProperty(QStringLiteral("startup"), startup_.get());
        context->setContextProperty(QStringLiteral("instance"), instance_.get());
        context->setContextProperty(QStringLiteral("settings"), settings_.get());
        context->setContextProperty(QStringLiteral("desktop"), desktop_.get());
        context->setContextProperty(QStringLiteral("peer"), peer_.get());
        context->setContextProperty(QStringLiteral("frame"), frame_.get());
    }

    void cleanupTestCase() {
        registry_->stopAnnouncing();
        frame_.reset();
        history_.reset();
        telephone_.reset();
    }

private:
    QTemporaryDir folders_;
    std::unique_ptr<TelephoneUnderTest> telephone_;
    std::unique_ptr<tovalin::ui::HistoryViewModel> history_;
    std::unique_ptr<tovalin::shell::UiRegistry> registry_;
    std::unique_ptr<tovalin::ui::StartupState> startup_;
    std::unique_ptr<tovalin::ui::SingleInstance> instance_;
    std::unique_ptr<tovalin::ui::GlyphsAndClipboard> settings_;
    std::unique_ptr<CountingServer> peer_;
    std::unique_ptr<tovalin::ui::Desktop> desktop_;
    std::unique_ptr<Frame> frame_;
};

QUICK_TEST_MAIN_WITH_SETUP(frame, Setup)

#include "setup.moc"
