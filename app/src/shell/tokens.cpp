#include "tokens.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include "account_wiring.h"
#include "call_records.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/web_address.h"
#include "tovalin/core/outward/webhook_fields.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/secrets/credential_store.h"
#include "viewmodels/settings_view_model.h"

namespace tovalin::shell {

namespace {

// Where requests to the address go: its scheme, host and port (the scheme's own when none is
// written). An address that is not a URL stands for itself.
std::string destinationOf(const std::string& address) {
    if (const std::optional<core::WebAddress> read = core::readWebAddress(address)) {
        return read->scheme + "://" + read->host + ":" + std::to_string(read->port);
    }
    return address;
}

// Where the events go now, as the webhook's requests are built: a GET with a template to the
// template, any other to the plain address; nowhere without the plain address.
std::optional<std::string> eventsGoTo(const core::WebhookSettings& webhooks) {
    if (webhooks.url.empty()) {
        return std::nullopt;
    }
    const bool templated = webhooks.method != core::HttpMethod::post && !webhooks.urlTemplate.empty();
    return destinationOf(templated ? webhooks.urlTemplate : webhooks.url);
}

}  // namespace

bool webhookMoved(const core::StoredConfiguration& before, const core::StoredConfiguration& after) {
    const core::WebhookSettings was = core::webhooksFrom(core::groupText(before, "webhooks"));
    const core::WebhookSettings is = core::webhooksFrom(core::groupText(after, "webhooks"));
    const auto moved = [](const std::string& from, const std::string& to) {
        return !from.empty() && destinationOf(from) != destinationOf(to);
    };
    // Either address may come to be used by a change of the other settings: each must stay put, and
    // so must the one the events go to now.
    const std::optional<std::string> wentTo = eventsGoTo(was);
    return moved(was.url, is.url) || moved(was.urlTemplate, is.urlTemplate) ||
           (wentTo && wentTo != eventsGoTo(is));
}

namespace {

// On the keyring's own thread.
bool heldNow(secrets::ICredentialStore& store, const std::string& name) {
    std::string dropped;
    const secrets::SecretStatus status = store.fetch(name, dropped);
    std::fill(dropped.begin(), dropped.end(), '\0');
    return status == secrets::SecretStatus::ok;
}

secrets::SecretStatus storeOrErase(secrets::ICredentialStore& store, const std::string& name, std::string typed) {
    const secrets::SecretStatus kept = typed.empty() ? store.erase(name) : store.store(name, typed);
    std::fill(typed.begin(), typed.end(), '\0');
    return kept;
}

void logRefusal(secrets::SecretStatus status, std::string_view refusal) {
    if (status != secrets::SecretStatus::ok && status != secrets::SecretStatus::notFound) {
        core::Logger::instance().log(core::LogLevel::warning, "ui", refusal);
    }
}

// The keyring may sit on an unlock prompt, so the window's question never waits for it: the worker
// answers through the application's queue, and only the answer to the newest question is shown.
class TokenKeeper {
public:
    using Tell = void (ui::SettingsViewModel::*)(bool);

    TokenKeeper(ui::SettingsViewModel& settings, KeyringWorker& keyring, secrets::ICredentialStore& store,
                std::string_view name, std::string_view refusal, Tell tell,
                std::function<void()> changed = {})
        : settings_(&settings),
          keyring_(keyring),
          store_(store),
          name_(name),
          refusal_(refusal),
          tell_(tell),
          changed_(std::move(changed)) {}

    // An empty text erases; nullopt only asks whether one is held.
    void ask(std::optional<std::string> typed) {
        const std::uint64_t request = ++*latest_;
        keyring_.post([store = &store_, name = name_, refusal = refusal_, typed = std::move(typed), request,
                       latest = latest_, settings = settings_, tell = tell_, changed = changed_]() mutable {
            if (typed) {
                logRefusal(storeOrErase(*store, name, std::move(*typed)), refusal);
                if (changed) {
                    changed();
                }
            }
            const bool held = heldNow(*store, name);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [request, latest, settings, tell, held] {
                    if (settings && *latest == request) {
                        (settings.data()->*tell)(held);
                    }
                },
                Qt::QueuedConnection);
        });
    }

private:
    QPointer<ui::SettingsViewModel> settings_;
    KeyringWorker& keyring_;
    secrets::ICredentialStore& store_;
    std::string name_;
    std::string refusal_;
    Tell tell_;
    std::function<void()> changed_;
    // Read and written on the GUI thread only.
    std::shared_ptr<std::uint64_t> latest_ = std::make_shared<std::uint64_t>(0);
};

}  // namespace

bool keepToken(KeyringWorker& keyring, secrets::ICredentialStore& store, std::string_view name, std::string typed,
               std::string_view refusal) {
    const secrets::SecretStatus status = keyring.run([&store, name = std::string(name), typed]() mutable {
        return storeOrErase(store, name, std::move(typed));
    });
    std::fill(typed.begin(), typed.end(), '\0');
    logRefusal(status, refusal);
    return tokenHeld(keyring, store, name);
}

bool tokenHeld(KeyringWorker& keyring, secrets::ICredentialStore& store, std::string_view name) {
    return keyring.run([&store, name = std::string(name)] {
        return heldNow(store, name) ? secrets::SecretStatus::ok : secrets::SecretStatus::notFound;
    }) == secrets::SecretStatus::ok;
}

void wireTheTokens(ui::SettingsViewModel& settings, KeyringWorker& keyring, secrets::ICredentialStore& store,
                   CallRecords* records, std::function<void()> apiTokenChanged) {
    auto api = std::make_shared<TokenKeeper>(
        settings, keyring, store, kApiTokenName, "the keyring would not keep the API token",
        &ui::SettingsViewModel::setApiTokenStored, std::move(apiTokenChanged));
    auto webhook = std::make_shared<TokenKeeper>(settings, keyring, store, kWebhookSecretName,
                                                 "the keyring would not keep the webhook token",
                                                 &ui::SettingsViewModel::setWebhookTokenStored);
    settings.setApiTokenCallback([api](QString typed) { api->ask(typed.toStdString()); });
    settings.setWebhookTokenCallback([webhook](QString typed) { webhook->ask(typed.toStdString()); });
    settings.setWebhookTestCallback([records](ui::SettingsViewModel::WebhookTestAnswer told) {
        if (records == nullptr) {
            told(false, false, 0);
            return;
        }
        records->sendTestEvent(
            core::WebhookAnswer([told = std::move(told)](const core::WebhookDelivery& delivery) {
                told(delivery.error != core::WebhookAnswer::kNotSent, delivery.delivered, delivery.status);
            }));
    });
    api->ask(std::nullopt);
    webhook->ask(std::nullopt);
}

}  // namespace tovalin::shell
