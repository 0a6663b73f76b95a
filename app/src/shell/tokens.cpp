#include "tokens.h"

#include <algorithm>
#include <memory>

#include "account_wiring.h"
#include "call_records.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/outward/webhook_fields.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/secrets/credential_store.h"
#include "viewmodels/settings_view_model.h"

namespace tovalin::shell {

bool webhookMoved(const core::StoredConfiguration& before, const core::StoredConfiguration& after) {
    const core::WebhookSettings was = core::webhooksFrom(core::groupText(before, "webhooks"));
    const core::WebhookSettings is = core::webhooksFrom(core::groupText(after, "webhooks"));
    const auto moved = [](const std::string& from, const std::string& to) {
        return !from.empty() && core::webhookOrigin(from) != core::webhookOrigin(to);
    };
    return moved(was.url, is.url) || moved(was.urlTemplate, is.urlTemplate);
}

bool keepToken(KeyringWorker& keyring, secrets::ICredentialStore& store, std::string_view name, std::string typed,
               std::string_view refusal) {
    const bool erase = typed.empty();
    const secrets::SecretStatus status = keyring.run([&store, name = std::string(name), typed, erase]() mutable {
        const secrets::SecretStatus kept = erase ? store.erase(name) : store.store(name, typed);
        std::fill(typed.begin(), typed.end(), '\0');
        return kept;
    });
    std::fill(typed.begin(), typed.end(), '\0');
    if (status != secrets::SecretStatus::ok && status != secrets::SecretStatus::notFound) {
        core::Logger::instance().log(core::LogLevel::warning, "ui", refusal);
    }
    return tokenHeld(keyring, store, name);
}

bool tokenHeld(KeyringWorker& keyring, secrets::ICredentialStore& store, std::string_view name) {
    return keyring.run([&store, name = std::string(name)] {
        std::string dropped;
        const secrets::SecretStatus status = store.fetch(name, dropped);
        std::fill(dropped.begin(), dropped.end(), '\0');
        return status;
    }) == secrets::SecretStatus::ok;
}

void wireTheTokens(ui::SettingsViewModel& settings, KeyringWorker& keyring, secrets::ICredentialStore& store,
                   CallRecords* records) {
    settings.setApiTokenCallback([&settings, &keyring, &store](QString typed) {
        settings.setApiTokenStored(
            keepToken(keyring, store, kApiTokenName, typed.toStdString(), "the keyring would not keep the API token"));
    });
    settings.setApiTokenStored(tokenHeld(keyring, store, kApiTokenName));
    settings.setWebhookTokenCallback([&settings, &keyring, &store](QString typed) {
        settings.setWebhookTokenStored(keepToken(keyring, store, kWebhookSecretName, typed.toStdString(),
                                                 "the keyring would not keep the webhook token"));
    });
    settings.setWebhookTestCallback([records] {
        if (records != nullptr) {
            records->sendTestEvent();
        }
    });
    settings.setWebhookTokenStored(tokenHeld(keyring, store, kWebhookSecretName));
}

}  // namespace tovalin::shell
