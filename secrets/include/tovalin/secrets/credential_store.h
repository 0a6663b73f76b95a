#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tovalin/core/telephony/account_config.h"

namespace tovalin::secrets {

// The result of every store operation.
enum class SecretStatus : std::int32_t {
    ok = 0,
    notFound = 1,
    serviceUnavailable = 2,  // the keeper's service did not answer: stopped, starting, or busy
    denied = 3,  // locked, refused, cancelled, or a sealed entry that does not open here
    failed = 4,
};

// "ok", "not-found", "service-unavailable", "denied", "failed"; "unknown" for any other value.
std::string_view toString(SecretStatus status);

// A keeper of named secrets. Calls may block: a D-Bus round trip to the keyring, its start-up,
// or an unlock prompt that waits for the user. Make them off the GUI thread.
// No operation logs a secret or puts one into any text other than the caller's out text.
class ICredentialStore : public core::ICredentialProvider {
public:
    ~ICredentialStore() override = default;

    // The secret when fetch gives ok; every other status gives no value.
    std::optional<std::string> password(std::string_view name) const override = 0;
    // Whether the keeper can be used; answers within a few seconds even when the keyring hangs.
    virtual bool available() const = 0;
    // Stores the secret under the name, replacing what was there.
    virtual SecretStatus store(std::string_view name, std::string_view secret) = 0;
    virtual SecretStatus erase(std::string_view name) = 0;
    // The out text is assigned only when the result is ok.
    virtual SecretStatus fetch(std::string_view name, std::string& secret) const = 0;
    // As fetch, but never offers an unlock prompt: a locked keeper answers denied at once. For asking
    // again and again whether a keeper has been unlocked meanwhile.
    virtual SecretStatus peek(std::string_view name, std::string& secret) const {
        return fetch(name, secret);
    }
    // Any thread, for a program that is ending: the calls under way end as denied at once, prompt and
    // all, and every later call answers denied without asking anything.
    virtual void giveUp() {}
};

enum class CredentialStoreKind : std::int32_t {
    keyring = 0,
    sealedFile = 1,
    none = 2,
};

struct MadeCredentialStore {
    std::unique_ptr<ICredentialStore> store;
    CredentialStoreKind kind = CredentialStoreKind::none;
};

// Picks the keeper once: the system keyring whenever the session has one, even one that does not
// answer yet (it is asked again at every call), else the sealed file in the state directory. Call it
// once, on the thread that builds the program, before other threads run.
MadeCredentialStore makeCredentialStore();

// The file the sealed keeper keeps its secrets in: "credentials.sealed" in the state directory.
std::filesystem::path sealedCredentialFile();

// The system keyring keeper: the secret service (gnome-keyring or another) over libsecret.
std::unique_ptr<ICredentialStore> makePlatformCredentialStore();

// The service every keyring item is kept under: the product's display name.
std::string keychainServiceName();

}  // namespace tovalin::secrets
