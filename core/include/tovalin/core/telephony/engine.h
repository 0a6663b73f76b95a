#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tovalin/core/telephony/account_config.h"
#include "tovalin/core/telephony/registration.h"
#include "tovalin/core/telephony/registration_controller.h"
#include "tovalin/core/foundation/scheduler.h"
#include "tovalin/core/telephony/sip_backend.h"

namespace tovalin::core {

// Hears every registration state report, changed or not.
class EngineListener {
public:
    virtual ~EngineListener() = default;
    virtual void onRegistrationStateChanged(const std::string& accountId, RegistrationState state,
                                            const RegistrationError& error) = 0;
};

// The account side of the telephony core: one registration controller per account id, fed with the
// backend's outcomes. Used only on the engine loop thread.
class Engine : public ISipBackend::Observer {
public:
    using ServerListener = std::function<void(const std::string& accountId, const std::string& server)>;

    Engine(ISipBackend& backend, IScheduler& scheduler, RegistrationPolicy policy,
           std::function<double()> jitterSource);
    // Forgets every account at the backend without unregistering it.
    ~Engine() override;

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Replaces a controller held under the same id without unregistering it; the new one starts
    // offline. An invalid account changes nothing.
    ConfigProblem addAccount(AccountConfig account);
    // Stops (a registered account unregisters), then forgets the account at the backend.
    bool removeAccount(const std::string& id);
    bool hasAccount(const std::string& id) const;
    std::vector<std::string> accountIds() const;
    bool startRegistration(const std::string& id);
    bool stopRegistration(const std::string& id);
    void stopAll();
    void addressesChanged();
    void setSelfRefresh(bool on);
    void setListener(EngineListener* listener);
    void setServerListener(ServerListener listener);

    RegistrationState registrationState(const std::string& id) const;
    RegistrationError lastError(const std::string& id) const;
    bool retryPending(const std::string& id) const;
    RegistrationController* find(const std::string& id);
    const RegistrationController* find(const std::string& id) const;

    void onRegistrationOutcome(const std::string& accountId, const RegistrationOutcome& outcome) override;
    void onNetworkChanged() override;
    void onSwitchAnswers(const std::string& accountId) override;

private:
    ServerListener serverListener_;
    ISipBackend& backend_;
    IScheduler& scheduler_;
    RegistrationPolicy policy_;
    std::function<double()> jitterSource_;
    EngineListener* listener_ = nullptr;
    bool selfRefresh_ = true;
    std::map<std::string, std::unique_ptr<RegistrationController>, std::less<>> controllers_;
};

}  // namespace tovalin::core
