#pragma once

#include <string>

#include "tovalin/core/telephony/account_config.h"
#include "tovalin/core/telephony/registration.h"

namespace tovalin::core {

// The registration face of the SIP backend. Outcomes reach the observer on the engine loop thread.
class ISipBackend {
public:
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void onRegistrationOutcome(const std::string& accountId,
                                           const RegistrationOutcome& outcome) = 0;
        // The machine's network came, went or moved (a link, a route, an address): a line waiting to
        // try again may try at once.
        virtual void onNetworkChanged() {}
        // The line's switch, which had not answered, answers again.
        virtual void onSwitchAnswers(const std::string& accountId) { (void)accountId; }
    };

    virtual ~ISipBackend() = default;
    // Null stops the outcomes.
    virtual void setObserver(Observer* observer) = 0;
    // Creates or updates the account in the stack and sends a REGISTER with its expiry.
    virtual void requestRegistration(const AccountConfig& account) = 0;
    // Sends a REGISTER with expiry 0; its outcome comes back too.
    virtual void requestUnregistration(const std::string& accountId) = 0;
    // Drops the account from the stack; no outcome follows.
    virtual void forgetAccount(const std::string& accountId) = 0;
    virtual void addressesChanged() = 0;
};

}  // namespace tovalin::core
