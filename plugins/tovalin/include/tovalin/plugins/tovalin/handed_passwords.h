#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "tovalin/core/telephony/account_config.h"

namespace tovalin::plugins::tovalin {

// The lines' passwords as the keyring last gave them, for the SIP backend to register with: it asks
// on the telephone's loop, which never waits for the keyring, so the passwords are read on another
// thread and handed over here. Kept by credential name (the id where an account has none), as the
// keyring keeps them. Any thread.
class HandedPasswords final : public core::ICredentialProvider {
public:
    HandedPasswords() = default;
    ~HandedPasswords() override;
    HandedPasswords(const HandedPasswords&) = delete;
    HandedPasswords& operator=(const HandedPasswords&) = delete;

    // What the keyring answered under the account's name: its password, or nothing when it holds none.
    void hand(const core::AccountConfig& account, std::optional<std::string> password);
    void handUnder(std::string name, std::optional<std::string> password);
    // Whether the keyring has answered for the account's name since the start.
    bool handed(const core::AccountConfig& account) const;

    std::optional<std::string> password(std::string_view name) const override;
    std::optional<std::string> passwordFor(const core::AccountConfig& account) const override;
    bool passwordReady(const core::AccountConfig& account) const override;

    // The name a password of the account is kept under.
    static std::string nameOf(const core::AccountConfig& account);

private:
    mutable std::mutex lock_;
    std::map<std::string, std::optional<std::string>, std::less<>> read_;
};

}  // namespace tovalin::plugins::tovalin
