// The Quick tests of the settings window: the module's own body and window over the real settings,
// call, account and button view models (a telephone built and not started), the real interface
// registry with the shell's and the telephone's sections and the test's own, the arrangement's shape
// and window memory in a profile of the test's own, and a loopback server that counts what a
// rich-text label would fetch.
#include <memory>
#include <string>
#include <vector>

#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "support/counting_server.h"
#include "support/quick_setup.h"
#include "support/telephone_reports.h"

#include "builtin_contributions.h"
#include "desktop/desktop.h"
#include "desktop/phone_shape.h"
#include "desktop/window_memory.h"
#include "single_instance.h"
#include "startup_state.h"
#include "tovalin/core/settings/setting_changes.h"
#include "tovalin/plugins/tovalin/telephone_interface.h"
#include "tovalin/shell/interface_registry.h"
#include "viewmodels/buttons_view_model.h"
#include "viewmodels/contacts_view_model.h"
#include "viewmodels/history_view_model.h"
#include "viewmodels/settings_view_model.h"
#include "viewmodels/tray_view_model.h"

Q_IMPORT_QML_PLUGIN(TovalinPlugin)
Q_IMPORT_QML_PLUGIN(Tovalin_TelephonePlugin)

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

private:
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
        around_ = std::make_unique<Around>(*registry_, *buttons_, *telephone_->accounts, *settings_);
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
    }

    void cleanupTestCase() {
        registry_->stopAnnouncing();
        around_.reset();
        tray_.reset();
        settings_.reset();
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
};

QUICK_TEST_MAIN_WITH_SETUP(settings, Setup)

#include "setup.moc"
