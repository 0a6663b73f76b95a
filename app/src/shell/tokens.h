#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tovalin::core {
struct StoredConfiguration;
}
namespace tovalin::secrets {
class ICredentialStore;
}

namespace tovalin::ui {
class SettingsViewModel;
}

namespace tovalin::shell {

class CallRecords;
class KeyringWorker;

// The credential items of the local API's token and of the webhook header's secret.
inline constexpr std::string_view kApiTokenName = "integration:api";
inline constexpr std::string_view kWebhookSecretName = "integration:webhook";

// Keeps the typed token under the name (an empty one erases it), logging the refusal's words when the
// store would not; answers whether the store holds a token under the name now. The value is never
// logged and never kept anywhere but the store. Bounded by the worker's limit.
bool keepToken(KeyringWorker& keyring, secrets::ICredentialStore& store, std::string_view name, std::string typed,
               std::string_view refusal);
// Whether the store holds a token under the name; the value is dropped at once.
bool tokenHeld(KeyringWorker& keyring, secrets::ICredentialStore& store, std::string_view name);

// Whether the webhook header's secret must be typed again: an address that was set (the plain one or
// the template) now goes to another scheme, host or port, or the events now go to another one of
// them (a change of method, a first template). A first address keeps a secret typed before it.
bool webhookMoved(const core::StoredConfiguration& before, const core::StoredConfiguration& after);

// The settings window's two tokens and its webhook test: a typed token is kept (or erased) on the
// keyring's thread and the window told, queued, whether one is held; both are asked at start. The test
// sends one made-up event. The records may be missing (no test then). Once the API token was kept or
// erased, `apiTokenChanged` is called on the keyring's thread (the local API reads it again). GUI
// thread; the store, the worker and the application outlive the view model.
void wireTheTokens(ui::SettingsViewModel& settings, KeyringWorker& keyring, secrets::ICredentialStore& store,
                   CallRecords* records, std::function<void()> apiTokenChanged = {});

}  // namespace tovalin::shell
