#pragma once

#include <string>
#include <vector>

#include "tovalin/core/telephony/sip_backend.h"

namespace tovalin::core::testing {

// A SIP backend that records every request in order and answers only when the test says so.
class ScriptedSipBackend final : public ISipBackend {
public:
    enum class Kind { registration, unregistration, forget, addressesChanged };

    struct Request {
        Kind kind = Kind::registration;
        std::string accountId;
        AccountConfig account;  // for registrations only
    };

    void setObserver(Observer* observer) override { observer_ = observer; }
    void requestRegistration(const AccountConfig& account) override {
        requests.push_back({Kind::registration, account.id, account});
    }
    void requestUnregistration(const std::string& accountId) override {
        requests.push_back({Kind::unregistration, accountId, {}});
    }
    void forgetAccount(const std::string& accountId) override {
        requests.push_back({Kind::forget, accountId, {}});
    }
    void addressesChanged() override { requests.push_back({Kind::addressesChanged, {}, {}}); }

    Observer* observer() const { return observer_; }

    // Hands an outcome to the observer as the stack would, on the loop thread.
    void report(const std::string& accountId, const RegistrationOutcome& outcome) {
        if (observer_ != nullptr) {
            observer_->onRegistrationOutcome(accountId, outcome);
        }
    }

    std::size_t count(Kind kind) const {
        std::size_t n = 0;
        for (const auto& request : requests) {
            n += request.kind == kind ? 1 : 0;
        }
        return n;
    }

    static RegistrationOutcome accepted(std::string server = {}) {
        return {true, 200, TransportFailure::none, "OK", std::move(server)};
    }
    static RegistrationOutcome answered(std::int32_t code, std::string reason) {
        return {false, code, TransportFailure::none, std::move(reason), {}};
    }
    static RegistrationOutcome transportFailed(TransportFailure failure, std::string reason) {
        return {false, 0, failure, std::move(reason), {}};
    }

    std::vector<Request> requests;

private:
    Observer* observer_ = nullptr;
};

}  // namespace tovalin::core::testing
