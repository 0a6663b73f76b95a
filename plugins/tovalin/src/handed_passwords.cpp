#include "tovalin/plugins/tovalin/handed_passwords.h"

#include <algorithm>

namespace tovalin::plugins::tovalin {
namespace {

void wipe(std::optional<std::string>& password) {
    if (password) {
        std::fill(password->begin(), password->end(), '\0');
    }
}

}  // namespace

HandedPasswords::~HandedPasswords() {
    for (auto& [name, password] : read_) {
        wipe(password);
    }
}

std::string HandedPasswords::nameOf(const core::AccountConfig& account) {
    std::string name = core::credentialName(account);
    return name.empty() ? account.id : name;
}

void HandedPasswords::hand(const core::AccountConfig& account, std::optional<std::string> password) {
    handUnder(nameOf(account), std::move(password));
}

void HandedPasswords::handUnder(std::string name, std::optional<std::string> password) {
    const std::lock_guard guard(lock_);
    auto [at, added] = read_.try_emplace(std::move(name));
    if (!added) {
        wipe(at->second);
    }
    at->second = std::move(password);
}

bool HandedPasswords::handed(const core::AccountConfig& account) const {
    const std::lock_guard guard(lock_);
    return read_.contains(nameOf(account));
}

std::optional<std::string> HandedPasswords::password(std::string_view name) const {
    const std::lock_guard guard(lock_);
    const auto found = read_.find(name);
    return found == read_.end() ? std::nullopt : found->second;
}

std::optional<std::string> HandedPasswords::passwordFor(const core::AccountConfig& account) const {
    return password(nameOf(account));
}

bool HandedPasswords::passwordReady(const core::AccountConfig& account) const {
    return handed(account);
}

}  // namespace tovalin::plugins::tovalin
