#pragma once

#include <atomic>
#include <chrono>
#include <mutex>

#include "tovalin/secrets/credential_store.h"

struct _GCancellable;

namespace tovalin::secrets {

// The keeper over the freedesktop secret service (gnome-keyring, or any other daemon that speaks
// it), through libsecret. Items are kept in the default collection with the attributes "service"
// (the product's display name) and "account" (the name). It keeps nothing between calls but the
// means to end them when it gives up.
//
// Every call blocks on D-Bus; store, erase and fetch may also wait for the user to answer the
// keyring's unlock prompt, so they belong on a worker thread, never on the GUI thread. A locked
// keyring whose unlock is refused answers denied, never not-found; one that does not answer (stopped,
// busy starting, gone from the bus) answers service-unavailable, and the next call asks it again.
class SecretServiceStore final : public ICredentialStore {
public:
    // How long available() waits for each answer of the session bus.
    static constexpr std::chrono::milliseconds probeTimeout{3000};

    SecretServiceStore() = default;
    ~SecretServiceStore() override;
    SecretServiceStore(const SecretServiceStore&) = delete;
    SecretServiceStore& operator=(const SecretServiceStore&) = delete;

    std::optional<std::string> password(std::string_view name) const override;
    // Whether a secret service is on the session: its name has an owner, or the bus starts it when it is
    // asked for. The bus answers this, not the service, so a service that is stopped or slow still
    // counts; false only when the bus says there is none, or there is no bus.
    bool available() const override;
    SecretStatus store(std::string_view name, std::string_view secret) override;
    SecretStatus erase(std::string_view name) override;
    SecretStatus fetch(std::string_view name, std::string& secret) const override;
    SecretStatus peek(std::string_view name, std::string& secret) const override;
    void giveUp() override;

private:
    SecretStatus read(std::string_view name, std::string& secret, bool offerPrompt) const;
    // What every call hands libsecret, cancelled when the store gives up; made at the first call, so a
    // store never used loads nothing. Null once given up.
    _GCancellable* cancellable() const;

    mutable std::mutex cancellableLock_;
    mutable _GCancellable* cancellable_ = nullptr;
    std::atomic<bool> givenUp_{false};
};

}  // namespace tovalin::secrets
