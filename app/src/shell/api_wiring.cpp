#include "api_wiring.h"

#include <QMetaObject>

#include <utility>

#include "account_wiring.h"
#include "api_handlers.h"
#include "desktop_program.h"
#include "tokens.h"
#include "tovalin/container/service_registry.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/plugins/tovalin/engine_host.h"
#include "viewmodels/settings_view_model.h"

namespace tovalin::shell {

void forgetMovedSecrets(ui::ApiDependencies& hooks, KeyringWorker& keyring, plugins::tovalin::EngineHost& engine,
                        SettingsWiring& wiring) {
    hooks.forgetPassword = [&keyring, &engine](const core::AccountConfig& account) {
        const secrets::SecretStatus status =
            keyring.run([&engine, account] { return engine.forgetPassword(account); });
        if (status != secrets::SecretStatus::ok && status != secrets::SecretStatus::notFound) {
            core::Logger::instance().log(core::LogLevel::warning, "api",
                                         "the keyring kept the password of the line " + account.id +
                                             " whose server was moved");
        }
    };
    hooks.forgetWebhookSecret = [&keyring, &engine, settings = wiring.viewModel.get()] {
        const bool held = keepToken(keyring, *engine.credentials, kWebhookSecretName, std::string(),
                                    "the keyring kept the webhook token of an address that moved");
        if (settings != nullptr) {
            QMetaObject::invokeMethod(
                settings, [settings, held] { settings->setWebhookTokenStored(held); }, Qt::QueuedConnection);
        }
    };
    wiring.forgetWebhookSecret = hooks.forgetWebhookSecret;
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
    forgetMovedSecrets(hooks, *program.keyring, *program.container.engine, *settings);
    settings->routes = shellApiRoutes(program.container.host->services, std::move(hooks));
    settings->routes();
}

}  // namespace tovalin::shell
