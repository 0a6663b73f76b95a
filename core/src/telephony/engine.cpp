#include "tovalin/core/telephony/engine.h"

#include <array>
#include <utility>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::core {

namespace {

void logLine(const std::string& accountId, std::string_view message) {
    const std::array<LogAttribute, 1> attributes{{{"line", accountId}}};
    Logger::instance().log(LogLevel::info, "registration", message, attributes);
}

}  // namespace

Engine::Engine(ISipBackend& backend, IScheduler& scheduler, RegistrationPolicy policy,
               std::function<double()> jitterSource)
    : backend_(backend), scheduler_(scheduler), policy_(policy), jitterSource_(std::move(jitterSource)) {
    backend_.setObserver(this);
}

Engine::~Engine() {
    for (const auto& [id, controller] : controllers_) {
        backend_.forgetAccount(id);
    }
    controllers_.clear();
    backend_.setObserver(nullptr);
}

ConfigProblem Engine::addAccount(AccountConfig account) {
    if (const ConfigProblem problem = validate(account); problem != ConfigProblem::none) {
        return problem;
    }
    std::string id = account.id;
    auto controller = std::make_unique<RegistrationController>(
        std::move(account), backend_, scheduler_, policy_, jitterSource_,
        [this](const std::string& accountId, RegistrationState state, const RegistrationError& error) {
            if (listener_ != nullptr) {
                listener_->onRegistrationStateChanged(accountId, state, error);
            }
        });
    controller->setSelfRefresh(selfRefresh_);
    logLine(id, "line added");
    controllers_.insert_or_assign(std::move(id), std::move(controller));
    return ConfigProblem::none;
}

bool Engine::removeAccount(const std::string& id) {
    RegistrationController* controller = find(id);
    if (controller == nullptr) {
        return false;
    }
    controller->stop();
    // Looked up again: the listener heard the stop and may have changed the accounts.
    controllers_.erase(id);
    backend_.forgetAccount(id);
    logLine(id, "line removed");
    return true;
}

bool Engine::hasAccount(const std::string& id) const {
    return controllers_.contains(id);
}

std::vector<std::string> Engine::accountIds() const {
    std::vector<std::string> ids;
    ids.reserve(controllers_.size());
    for (const auto& [id, controller] : controllers_) {
        ids.push_back(id);
    }
    return ids;
}

bool Engine::startRegistration(const std::string& id) {
    RegistrationController* controller = find(id);
    if (controller == nullptr) {
        return false;
    }
    controller->start();
    return true;
}

bool Engine::stopRegistration(const std::string& id) {
    RegistrationController* controller = find(id);
    if (controller == nullptr) {
        return false;
    }
    controller->stop();
    return true;
}

void Engine::stopAll() {
    for (const std::string& id : accountIds()) {
        stopRegistration(id);
    }
}

void Engine::addressesChanged() {
    backend_.addressesChanged();
}

void Engine::setSelfRefresh(bool on) {
    selfRefresh_ = on;
    for (auto& [id, controller] : controllers_) {
        controller->setSelfRefresh(on);
    }
}

void Engine::setListener(EngineListener* listener) {
    listener_ = listener;
}

void Engine::setServerListener(ServerListener listener) {
    serverListener_ = std::move(listener);
}

RegistrationState Engine::registrationState(const std::string& id) const {
    const RegistrationController* controller = find(id);
    return controller != nullptr ? controller->state() : RegistrationState::offline;
}

RegistrationError Engine::lastError(const std::string& id) const {
    const RegistrationController* controller = find(id);
    return controller != nullptr ? controller->lastError() : RegistrationError{};
}

bool Engine::retryPending(const std::string& id) const {
    const RegistrationController* controller = find(id);
    return controller != nullptr && controller->retryPending();
}

RegistrationController* Engine::find(const std::string& id) {
    const auto found = controllers_.find(id);
    return found != controllers_.end() ? found->second.get() : nullptr;
}

const RegistrationController* Engine::find(const std::string& id) const {
    const auto found = controllers_.find(id);
    return found != controllers_.end() ? found->second.get() : nullptr;
}

void Engine::onRegistrationOutcome(const std::string& accountId, const RegistrationOutcome& outcome) {
    if (serverListener_ && outcome.succeeded && !outcome.server.empty()) {
        serverListener_(accountId, outcome.server);
    }
    if (RegistrationController* controller = find(accountId)) {
        controller->onOutcome(outcome);
    }
}

void Engine::onNetworkChanged() {
    for (auto& [id, controller] : controllers_) {
        controller->networkChanged();
    }
}

void Engine::onSwitchAnswers(const std::string& accountId) {
    if (RegistrationController* controller = find(accountId)) {
        controller->switchAnswers();
    }
}

}  // namespace tovalin::core
