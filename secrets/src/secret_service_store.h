#pragma once

#include <chrono>

#include "tovalin/secrets/credential_store.h"

namespace tovalin::secrets {

// The keeper over the freedesktop secret service (gnome-keyring, or any other daemon that speaks
// it), through libsecret. Items are kept in the default collection with the attributes "service"
// (the product's display name) and "account" (the name). It keeps nothing between calls.
//
// Every call blocks on D-Bus; store, erase and fetch may also wait for the user to answer the
// keyring's unlock prompt, so they belong on a worker thread, never on the GUI thread. A locked
// keyring whose unlock is refused answers denied, never not-found.
class SecretServiceStore final : public ICredentialStore {
public:
    // How long available() waits for the service, D-Bus activation included.
    static constexpr std::chrono::milliseconds probeTimeout{3000};

    std::optional<std::string> password(std::string_view name) const override;
    // Whether the service answers and has a default collection, within probeTimeout.
    bool available() const override;
    SecretStatus store(std::string_view name, std::string_view secret) override;
    SecretStatus erase(std::string_view name) override;
    SecretStatus fetch(std::string_view name, std::string& secret) const override;
};

}  // namespace tovalin::secrets
