#include "tovalin/core/telephony/registration.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

namespace tovalin::core {

namespace {

std::uint32_t seedFromSystem() {
    std::uint32_t seed = 0;
    if (std::FILE* device = std::fopen("/dev/urandom", "rb")) {
        const bool read = std::fread(&seed, sizeof seed, 1, device) == 1;
        std::fclose(device);
        if (read) {
            return seed;
        }
    }
    // No random device (a jail without /dev): the clock still keeps threads apart.
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

double drawUniform() {
    thread_local std::mt19937 generator(seedFromSystem());
    const auto first = static_cast<std::uint64_t>(generator());
    const auto second = static_cast<std::uint64_t>(generator());
    const double draw = static_cast<double>(first + (second << 32)) * 0x1p-64;
    // The top few values round up to 1.0 in a double; keep the draw below 1.
    return draw < 1.0 ? draw : std::nextafter(1.0, 0.0);
}

}  // namespace

std::string_view toString(RegistrationState state) {
    switch (state) {
        case RegistrationState::offline:
            return "offline";
        case RegistrationState::registering:
            return "registering";
        case RegistrationState::registered:
            return "registered";
        case RegistrationState::failed:
            return "failed";
        case RegistrationState::unregistering:
            return "unregistering";
    }
    return "unknown";
}

std::string_view toString(RegistrationErrorCategory category) {
    switch (category) {
        case RegistrationErrorCategory::none:
            return "none";
        case RegistrationErrorCategory::invalidConfiguration:
            return "invalid-configuration";
        case RegistrationErrorCategory::passwordUnavailable:
            return "password-unavailable";
        case RegistrationErrorCategory::authenticationRejected:
            return "authentication-rejected";
        case RegistrationErrorCategory::forbidden:
            return "forbidden";
        case RegistrationErrorCategory::accountNotFound:
            return "account-not-found";
        case RegistrationErrorCategory::registrarUnreachable:
            return "registrar-unreachable";
        case RegistrationErrorCategory::domainNotResolved:
            return "domain-not-resolved";
        case RegistrationErrorCategory::serverUnavailable:
            return "server-unavailable";
        case RegistrationErrorCategory::certificateNotTrusted:
            return "certificate-not-trusted";
        case RegistrationErrorCategory::noNetwork:
            return "no-network";
        case RegistrationErrorCategory::keyringLocked:
            return "keyring-locked";
        case RegistrationErrorCategory::unknown:
            break;
    }
    return "unknown";
}

std::optional<RegistrationState> parseRegistrationState(std::string_view text) {
    for (std::int32_t value = 0; value <= static_cast<std::int32_t>(RegistrationState::unregistering);
         ++value) {
        if (text == toString(static_cast<RegistrationState>(value))) {
            return static_cast<RegistrationState>(value);
        }
    }
    return std::nullopt;
}

std::optional<RegistrationErrorCategory> parseRegistrationErrorCategory(std::string_view text) {
    for (std::int32_t value = 0; value <= static_cast<std::int32_t>(RegistrationErrorCategory::keyringLocked);
         ++value) {
        if (text == toString(static_cast<RegistrationErrorCategory>(value))) {
            return static_cast<RegistrationErrorCategory>(value);
        }
    }
    return std::nullopt;
}

bool RegistrationError::isTransient() const {
    switch (category) {
        case RegistrationErrorCategory::registrarUnreachable:
        case RegistrationErrorCategory::domainNotResolved:
        case RegistrationErrorCategory::serverUnavailable:
        case RegistrationErrorCategory::unknown:
        case RegistrationErrorCategory::noNetwork:
            return true;
        default:
            return false;
    }
}

RegistrationError classify(const RegistrationOutcome& outcome) {
    if (outcome.succeeded) {
        return {};
    }
    RegistrationError error{RegistrationErrorCategory::unknown, outcome.code, outcome.reason};
    switch (outcome.failure) {
        case TransportFailure::timedOut:
        case TransportFailure::unreachable:
            error.category = RegistrationErrorCategory::registrarUnreachable;
            break;
        case TransportFailure::unresolved:
            error.category = RegistrationErrorCategory::domainNotResolved;
            break;
        case TransportFailure::untrusted:
            error.category = RegistrationErrorCategory::certificateNotTrusted;
            break;
        case TransportFailure::noNetwork:
            error.category = RegistrationErrorCategory::noNetwork;
            break;
        case TransportFailure::keyringLocked:
            error.category = RegistrationErrorCategory::keyringLocked;
            break;
        case TransportFailure::none:
        default:
            if (outcome.code == 401 || outcome.code == 407) {
                error.category = RegistrationErrorCategory::authenticationRejected;
            } else if (outcome.code == 403) {
                error.category = RegistrationErrorCategory::forbidden;
            } else if (outcome.code == 404) {
                error.category = RegistrationErrorCategory::accountNotFound;
            } else if (outcome.code == 408) {
                error.category = RegistrationErrorCategory::registrarUnreachable;
            } else if (outcome.code >= 500 && outcome.code <= 599) {
                error.category = RegistrationErrorCategory::serverUnavailable;
            }
            break;
    }
    return error;
}

std::int64_t backoffDelay(const BackoffPolicy& policy, std::uint32_t attempt, double draw) {
    const auto maximum = static_cast<double>(policy.maximum);
    double base = static_cast<double>(policy.initial);
    if (attempt > 0 && maximum > base) {
        for (std::uint32_t i = 0; i < attempt && base < maximum; ++i) {
            const double grown = base * policy.factor;
            if (grown == base) {
                break;  // a factor of 1 (or a base of 0) would only spin
            }
            base = grown;
        }
    }
    base = std::min(base, maximum);
    if (!(draw >= 0.0)) {
        draw = 0.0;
    } else if (draw > 1.0) {
        draw = 1.0;
    }
    double delay = base * (1.0 + policy.jitter * (2.0 * draw - 1.0));
    if (delay > maximum) {
        delay = maximum;
    }
    if (!(delay >= 0.0)) {
        delay = 0.0;
    }
    return static_cast<std::int64_t>(delay);
}

std::function<double()> defaultJitterSource() {
    return [] { return drawUniform(); };
}

}  // namespace tovalin::core
