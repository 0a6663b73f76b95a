#include "desk_views.h"

#include <QLocale>
#include <QMetaObject>

#include "tovalin/core/settings/settings_groups_appearance.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/plugins/tovalin/engine_host.h"
#include "viewmodels/accounts_view_model.h"
#include "viewmodels/settings_view_model.h"

namespace tovalin::shell {

void makeTheCallViewModel(DeskViews& desk, plugins::tovalin::EngineHost& engine,
                          ui::SettingsViewModel& settings, ui::AccountsViewModel& accounts,
                          const QString& interfaceLanguage) {
    const core::StoredConfiguration& stored = engine.stored;
    desk.calls = std::make_unique<ui::CallViewModel>(
        *engine.calls, *engine.redial,
        [&engine](std::function<void()> task) { engine.post(std::move(task)); }, nullptr);
    ui::CallViewModel* const calls = desk.calls.get();
    const auto endedShownFor = [calls](const core::AppearanceSettings& appearance) {
        calls->setEndedShownFor(std::chrono::seconds(appearance.endedCallSeconds));
    };
    endedShownFor(core::appearanceFrom(core::groupText(stored, "appearance")));
    QObject::connect(&settings, &ui::SettingsViewModel::appearanceChanged, calls,
                     [&settings, endedShownFor] { endedShownFor(settings.appearance()); });
    calls->setLines(stored.accounts);
    if (const core::AccountConfig* dialling = core::find(stored, core::dialingAccount(stored))) {
        calls->setAccount(*dialling);
    }
    // The calls follow the line chosen for dialling.
    QObject::connect(&accounts, &ui::AccountsViewModel::accountsChanged, calls, [&accounts, calls] {
        const core::AccountConfig dialling = accounts.accountRecord(accounts.dialAccount());
        if (!dialling.id.empty()) {
            calls->setAccount(dialling);
        }
    });
    // Set on the telephone's loop, which may already run, after whoever listened before; every
    // report reaches the view model on the GUI thread as a copy.
    engine.post([&engine, calls] {
        std::function<void(const core::CallInfo&)> earlier = engine.callListener;
        engine.setCallListener([calls, earlier = std::move(earlier)](const core::CallInfo& call) {
            if (earlier) {
                earlier(call);
            }
            QMetaObject::invokeMethod(
                calls, [calls, call] { calls->apply(call); }, Qt::QueuedConnection);
        });
        engine.setRedialListener([calls](const core::RedialController::State& state) {
            QMetaObject::invokeMethod(
                calls, [calls, state] { calls->applyRedial(state); }, Qt::QueuedConnection);
        });
    });

    const core::Layout layout =
        ui::shapeToRunIn(core::appearanceFrom(core::groupText(stored, "appearance")).layout);
    // The view models' own clocks: an empty function makes each take its default.
    desk.contacts = std::make_unique<ui::ContactsViewModel>();
    desk.contacts->setLocale(QLocale(interfaceLanguage));
    desk.history = std::make_unique<ui::HistoryViewModel>();
    desk.buttons = std::make_unique<ui::ButtonsViewModel>();
    desk.shape = std::make_unique<ui::PhoneShape>(layout);
    desk.windows = std::make_unique<ui::WindowMemory>(ui::shapeKey(layout));
    desk.desktop = std::make_unique<ui::Desktop>();
    desk.trayModel = std::make_unique<ui::TrayViewModel>(accounts, *desk.calls, desk.history.get());
}

}  // namespace tovalin::shell
