#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tovalin::core {

enum class RegistrationState : std::int32_t {
    offline = 0,
    registering = 1,
    registered = 2,
    failed = 3,
    unregistering = 4,
};

enum class RegistrationErrorCategory : std::int32_t {
    none = 0,
    invalidConfiguration = 1,
    passwordUnavailable = 2,
    authenticationRejected = 3,
    forbidden = 4,
    accountNotFound = 5,
    registrarUnreachable = 6,
    domainNotResolved = 7,
    serverUnavailable = 8,
    certificateNotTrusted = 9,
    unknown = 10,
    // The machine has no route toward the switch: nothing could be sent, whatever the account says.
    noNetwork = 11,
    // The password is kept in a keyring that has not given it up yet: nothing was sent, and the line
    // registers once the keyring is unlocked.
    keyringLocked = 12,
};

std::string_view toString(RegistrationState state);
std::string_view toString(RegistrationErrorCategory category);
// Exactly the texts of toString; anything else gives nothing.
std::optional<RegistrationState> parseRegistrationState(std::string_view text);
std::optional<RegistrationErrorCategory> parseRegistrationErrorCategory(std::string_view text);

// Why a failed registration failed; the default value is the empty error.
struct RegistrationError {
    RegistrationErrorCategory category = RegistrationErrorCategory::none;
    std::int32_t code = 0;  // the SIP status of the failed attempt, 0 when none arrived
    std::string reason;     // the status phrase or the stack's error text

    // Whether the failure may go away by itself, so that trying again makes sense.
    bool isTransient() const;

    friend bool operator==(const RegistrationError&, const RegistrationError&) = default;
};

// Why an outcome carries no usable SIP status.
enum class TransportFailure : std::int32_t {
    none = 0,
    timedOut = 1,
    unresolved = 2,
    unreachable = 3,
    untrusted = 4,
    noNetwork = 5,  // no route leads toward the registrar; nothing was sent
    // Nothing was sent: the line's password waits for the keyring to be unlocked.
    keyringLocked = 6,
};

// What the backend reports for one registration transaction.
struct RegistrationOutcome {
    // A 2xx with expiry 0, the answer to an unregistration, does not count as success.
    bool succeeded = false;
    std::int32_t code = 0;
    TransportFailure failure = TransportFailure::none;
    std::string reason;
    // The registrar's Server header, else its User-Agent; empty when it sent neither.
    std::string server;
    // The lifetime the registrar granted this phone's Contact, in seconds; 0 when it said none.
    std::int64_t grantedSeconds = 0;

    friend bool operator==(const RegistrationOutcome&, const RegistrationOutcome&) = default;
};

struct BackoffPolicy {
    std::int64_t initial = 0;  // ms
    std::int64_t maximum = 0;  // ms
    double factor = 1.0;
    double jitter = 0.0;  // a fraction of the delay, applied up and down
};

// Why an attempt that heard nothing back failed: the registrar never answered it.
inline constexpr std::string_view kRegistrarSilent = "the registrar did not answer in time";

struct RegistrationPolicy {
    BackoffPolicy backoff;
    std::int64_t attemptTimeout = 0;  // ms; 0 or less means no attempt timer
    // The least time between the starts of two attempts when the first of them timed out.
    std::int64_t floor = 0;  // ms
};

RegistrationError classify(const RegistrationOutcome& outcome);
// The delay before a retry in whole milliseconds, within [0, maximum]; draw is clamped to [0, 1].
std::int64_t backoffDelay(const BackoffPolicy& policy, std::uint32_t attempt, double draw);
// Draws uniformly from [0, 1), from a generator of the calling thread's own.
std::function<double()> defaultJitterSource();

}  // namespace tovalin::core
