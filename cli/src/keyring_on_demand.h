#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tovalin/secrets/credential_store.h"

namespace tovalin::cli {

// The credential store of a run, made the first time it is asked anything, or when the run says it
// will need it: a run given the password of its one line never loads the keyring (its libraries,
// its threads, a D-Bus round trip). Every use comes from the thread that runs the phone.
class KeyringOnDemand final : public secrets::ICredentialStore {
public:
    KeyringOnDemand() = default;
    KeyringOnDemand(const KeyringOnDemand&) = delete;
    KeyringOnDemand& operator=(const KeyringOnDemand&) = delete;

    // Makes the store now, if it was not made yet.
    void makeNow() const { made(); }
    // Which keeper it is; the store is made for it.
    secrets::CredentialStoreKind kind() const {
        made();
        return made_->kind;
    }

    std::optional<std::string> password(std::string_view name) const override;
    // False also when neither the keyring nor the sealed file could be made.
    bool available() const override;
    // service-unavailable when no store could be made.
    secrets::SecretStatus store(std::string_view name, std::string_view secret) override;
    secrets::SecretStatus erase(std::string_view name) override;
    secrets::SecretStatus fetch(std::string_view name, std::string& secret) const override;
    secrets::SecretStatus peek(std::string_view name, std::string& secret) const override;
    void giveUp() override;

private:
    // The store, made now if it was not yet; null when none could be made.
    secrets::ICredentialStore* made() const;

    mutable std::optional<secrets::MadeCredentialStore> made_;
};

}  // namespace tovalin::cli
