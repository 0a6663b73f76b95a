#include "api_wiring.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <utility>

#include "account_wiring.h"
#include "api_handlers.h"
#include "desktop_program.h"
#include "moved_secrets.h"
#include "tokens.h"
#include "tovalin/container/service_registry.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/plugins/tovalin/engine_host.h"
#include "viewmodels/accounts_view_model.h"
#include "viewmodels/settings_view_model.h"

namespace tovalin::shell {

void forgetMovedSecrets(ui::ApiDependencies& hooks, KeyringWorker& keyring,
                        plugins::tovalin::EngineHost& engine, SettingsWiring& wiring,
                        ui::AccountsViewModel* accounts) {
    const QPointer<ui::SettingsViewModel> settings(wiring.viewModel.get());
    const QPointer<ui::AccountsViewModel> lines(accounts);
    wiring.movedSecrets =
        std::make_unique<MovedSecrets>(keyring, engine, [settings, lines](std::vector<std::string> names) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [settings, lines, names = std::move(names)] {
                    if (settings) {
                        settings->setWebhookMoveWaits(
                            std::find(names.begin(), names.end(), kWebhookSecretName) != names.end());
                    }
                    if (lines) {
                        lines->setWaitingMoves(names);
                    }
                },
                Qt::QueuedConnection);
        });
    MovedSecrets* moved = wiring.movedSecrets.get();
    hooks.movePassword = [moved](const core::AccountConfig& before, ui::ApiDependencies::Move move,
                                 ui::ApiDependencies::Made made) {
        const std::string name = core::credentialName(before);
        // A line with no name keeps no password to leave behind.
        if (name.empty()) {
            move();
            made(true);
            return;
        }
        moved->eraseThenMove(name, std::move(move), std::move(made));
    };
    hooks.moveWebhook = [moved, settings](ui::ApiDependencies::Move move, ui::ApiDependencies::Made made) {
        moved->eraseThenMove(
            std::string(kWebhookSecretName),
            [settings, move = std::move(move)] {
                move();
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [settings] {
                        if (settings) {
                            settings->setWebhookTokenStored(false);
                        }
                    },
                    Qt::QueuedConnection);
            },
            std::move(made));
    };
    wiring.moveWebhook = hooks.moveWebhook;
}

std::function<void()> shellApiRoutes(const container::ServiceRegistry& services, ui::ApiDependencies hooks) {
    return [&services, hooks = std::move(hooks)] { (void)ui::registerShellApiRoutes(services, hooks); };
}

void serveTheLocalApi(DesktopProgram& program) {
    SettingsWiring* settings = program.settings.get();
    StoreFeed* feed = program.storeFeed.get();
    ui::ApiDependencies hooks = ui::apiDependencies(
        *program.hosted.storageAccess, *program.container.engine,
        [settings]() -> SettingsControl* {
            return settings->control.exists() ? &settings->control : nullptr;
        },
        *program.application, [feed] { feed->reloadContacts(); }, [feed] { feed->reloadHistory(); });
    forgetMovedSecrets(hooks, *program.keyring, *program.container.engine, *settings, program.accounts.get());
    settings->routes = shellApiRoutes(program.container.host->services, std::move(hooks));
    settings->routes();
}

}  // namespace tovalin::shell
