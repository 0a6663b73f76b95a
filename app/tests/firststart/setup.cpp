// The Quick tests of a first start: the main window of a fresh profile over the real telemetry view
// model and its store file, the real settings view model whose start-up group is written down as the
// shell would store it, the real window memory, and a telephone built and not started.
#include <filesystem>
#include <memory>

#include <QDesktopServices>
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "support/counting_server.h"
#include "support/quick_setup.h"
#include "support/telephone_reports.h"
#include "desktop/desktop.h"
#include "desktop/phone_shape.h"
#include "desktop/window_memory.h"
#include "single_instance.h"
#include "startup_state.h"
#include "tovalin/core/outward/telemetry_store.h"
#include "tovalin/plugins/tovalin/telephone_interface.h"
#include "tovalin/shell/interface_registry.h"
#include "viewmodels/history_view_model.h"
#include "viewmodels/settings_view_model.h"
#include "viewmodels/telemetry_view_model.h"
#include "viewmodels/update_view_model.h"

Q_IMPORT_QML_PLUGIN(TovalinPlugin)
Q_IMPORT_QML_PLUGIN(Tovalin_TelephonePlugin)

// What the shell was handed: the start-up group as it would be stored, the telemetry group's mode,
// and whether a restart was asked for; and what the store file says.
class Kept : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString menuEntry READ menuEntry NOTIFY changed)
    Q_PROPERTY(QString storedMode READ storedMode NOTIFY changed)

public:
    explicit Kept(tovalin::core::TelemetryStore& store) : store_(store) {}

    QString menuEntry() const { return menuEntry_; }
    QString storedMode() const { return storedMode_; }
    Q_INVOKABLE QString noticeSeen() const { return QString::fromStdString(store_.state().noticeSeen); }

    void startupStored(const tovalin::core::StartupSettings& settings) {
        menuEntry_ = settings.menuEntry == tovalin::core::MenuEntry::wanted      ? QStringLiteral("wanted")
                     : settings.menuEntry == tovalin::core::MenuEntry::notWanted ? QStringLiteral("not wanted")
                                                                                  : QStringLiteral("not asked");
        emit changed();
    }
    void modeStored(tovalin::core::TelemetryMode mode) {
        storedMode_ = QString::fromLatin1(tovalin::core::toString(mode).data());
        emit changed();
    }

signals:
    void changed();

private:
    tovalin::core::TelemetryStore& store_;
    QString menuEntry_;
    QString storedMode_;
};

// A release on offer, as the update service reports it, and the pages the desktop was asked to open.
// Each `renew` gives the phone an update model that has announced nothing yet.
class Offers : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList opened READ opened NOTIFY changed)

public:
    QStringList opened() const { return opened_; }
    void attach(QQmlContext* context) {
        context_ = context;
        renew();
    }

    Q_INVOKABLE void renew() {
        auto fresh = std::make_unique<tovalin::ui::UpdateViewModel>(nullptr, QString());
        context_->setContextProperty(QStringLiteral("updates"), fresh.get());
        // The one before stays alive until the end: bindings may still hold it.
        if (updates_)
            retired_.push_back(std::move(updates_));
        updates_ = std::move(fresh);
    }

    Q_INVOKABLE void offer(const QString& version, bool selfReplacing, const QString& package) {
        tovalin::core::UpdateStatus status;
        status.state = selfReplacing ? tovalin::core::UpdateState::ready : tovalin::core::UpdateState::available;
        status.offered = version.toStdString();
        status.selfReplacing = selfReplacing;
        status.downloadUrl = package.toStdString();
        updates_->adopt(status);
    }

public Q_SLOTS:
    void open(const QUrl& url) {
        opened_ << url.toString();
        emit changed();
    }

signals:
    void changed();

private:
    QQmlContext* context_ = nullptr;
    std::unique_ptr<tovalin::ui::UpdateViewModel> updates_;
    std::vector<std::unique_ptr<tovalin::ui::UpdateViewModel>> retired_;
    QStringList opened_;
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
        startup_->theStackStarted(std::nullopt);
        instance_ = std::make_unique<tovalin::ui::SingleInstance>(folders_.filePath(QStringLiteral("channel")));
        desktop_ = std::make_unique<tovalin::ui::Desktop>();
        peer_ = std::make_unique<CountingServer>();
        store_ = std::make_unique<tovalin::core::TelemetryStore>(
            folders_.filePath(QStringLiteral("telemetry.json")).toStdString());
        kept_ = std::make_unique<Kept>(*store_);

        // A phone that has never been set up, running from a single-file image.
        settings_ = std::make_unique<tovalin::ui::SettingsViewModel>(
            [](std::function<void()> task) { task(); }, nullptr, nullptr, nullptr,
            tovalin::ui::SettingsViewModel::AudioProbe{}, nullptr, nullptr,
            [this](tovalin::core::StartupSettings settings) { kept_->startupStored(settings); }, nullptr);
        settings_->setRunningLayout(tovalin::core::Layout::workspaceAndPhone);
        settings_->applyAppearance(tovalin::core::AppearanceSettings{});
        settings_->thisRunsFromAnImage(true);
        telemetry_ = std::make_unique<tovalin::ui::TelemetryViewModel>();
        telemetry_->bind(store_.get(), nullptr,
                         [this](tovalin::core::TelemetryMode mode) { kept_->modeStored(mode); });
        shape_ = std::make_unique<tovalin::ui::PhoneShape>(tovalin::core::Layout::workspaceAndPhone);
        memory_ = std::make_unique<tovalin::ui::WindowMemory>(tovalin::ui::shapeKey(tovalin::core::Layout::workspaceAndPhone));
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        QQmlContext* context = prepareTheEngine(engine);
        context->setContextProperty(QStringLiteral("startsHidden"), false);
        context->setContextProperty(QStringLiteral("calls"), telephone_->calls.get());
        context->setContextProperty(QStringLiteral("history"), history_.get());
        context->setContextProperty(QStringLiteral("accounts"), telephone_->accounts.get());
        context->setContextProperty(QStringLiteral("uiRegistry"), registry_.get());
        context->setContextProperty(QStringLiteral("startup"), startup_.get());
        context->setContextProperty(QStringLiteral("instance"), instance_.get());
        context->setContextProperty(QStringLiteral("settings"), settings_.get());
        context->setContextProperty(QStringLiteral("telemetry"), telemetry_.get());
        context->setContextProperty(QStringLiteral("shape"), shape_.get());
        context->setContextProperty(QStringLiteral("windows"), memory_.get());
        context->setContextProperty(QStringLiteral("desktop"), desktop_.get());
        context->setContextProperty(QStringLiteral("peer"), peer_.get());
        context->setContextProperty(QStringLiteral("kept"), kept_.get());
        offers_.attach(context);
        context->setContextProperty(QStringLiteral("offers"), &offers_);
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &offers_, "open");
    }

    void cleanupTestCase() {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        registry_->stopAnnouncing();
    }

private:
    QTemporaryDir folders_;
    std::unique_ptr<TelephoneUnderTest> telephone_;
    std::unique_ptr<tovalin::ui::HistoryViewModel> history_;
    std::unique_ptr<tovalin::shell::UiRegistry> registry_;
    std::unique_ptr<tovalin::ui::StartupState> startup_;
    std::unique_ptr<tovalin::ui::SingleInstance> instance_;
    std::unique_ptr<tovalin::ui::Desktop> desktop_;
    std::unique_ptr<CountingServer> peer_;
    std::unique_ptr<tovalin::core::TelemetryStore> store_;
    std::unique_ptr<Kept> kept_;
    std::unique_ptr<tovalin::ui::SettingsViewModel> settings_;
    std::unique_ptr<tovalin::ui::TelemetryViewModel> telemetry_;
    std::unique_ptr<tovalin::ui::PhoneShape> shape_;
    std::unique_ptr<tovalin::ui::WindowMemory> memory_;
    Offers offers_;
};

QUICK_TEST_MAIN_WITH_SETUP(firststart, Setup)

#include "setup.moc"
