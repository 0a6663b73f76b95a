#include "keyring_on_demand.h"

namespace tovalin::cli {

using secrets::SecretStatus;

secrets::ICredentialStore* KeyringOnDemand::made() const {
    if (!made_) {
        made_ = secrets::makeCredentialStore();
    }
    return made_->store.get();
}

std::optional<std::string> KeyringOnDemand::password(std::string_view name) const {
    secrets::ICredentialStore* store = made();
    return store == nullptr ? std::nullopt : store->password(name);
}

bool KeyringOnDemand::available() const {
    secrets::ICredentialStore* store = made();
    return store != nullptr && store->available();
}

SecretStatus KeyringOnDemand::store(std::string_view name, std::string_view secret) {
    secrets::ICredentialStore* store = made();
    return store == nullptr ? SecretStatus::serviceUnavailable : store->store(name, secret);
}

SecretStatus KeyringOnDemand::erase(std::string_view name) {
    secrets::ICredentialStore* store = made();
    return store == nullptr ? SecretStatus::serviceUnavailable : store->erase(name);
}

SecretStatus KeyringOnDemand::fetch(std::string_view name, std::string& secret) const {
    secrets::ICredentialStore* store = made();
    return store == nullptr ? SecretStatus::serviceUnavailable : store->fetch(name, secret);
}

SecretStatus KeyringOnDemand::peek(std::string_view name, std::string& secret) const {
    secrets::ICredentialStore* store = made();
    return store == nullptr ? SecretStatus::serviceUnavailable : store->peek(name, secret);
}

void KeyringOnDemand::giveUp() {
    // One never made has nothing under way.
    if (made_ && made_->store != nullptr) {
        made_->store->giveUp();
    }
}

}  // namespace tovalin::cli
