#include "exit_codes.h"

namespace tovalin::cli {

int exitCodeFor(core::CallEndReason reason) {
    using enum core::CallEndReason;
    switch (reason) {
    case none:
    case localHangup:
    case remoteHangup:
    case replaced:
    case transferred:
    case pickedUpElsewhere:
        return 0;
    case busy:
        return 20;
    case declined:
    case doNotDisturb:
    case tooManyCalls:
    case callWaitingOff:
        return 21;
    case noAnswer:
        return 22;
    case numberNotFound:
        return 23;
    case notAllowed:
        return 24;
    case mediaMismatch:
        return 25;
    case unavailable:
        return 27;
    case cancelled:
        return 28;
    case noAudioDevice:
        return 29;
    case serverError:
    case unreachable:
    case noNetwork:
    case failed:
        return 26;
    }
    return 26;
}

int exitCodeFor(core::RegistrationErrorCategory category) {
    using enum core::RegistrationErrorCategory;
    switch (category) {
    case none:
        return 0;
    case invalidConfiguration:
        return 1;
    case passwordUnavailable:
    case keyringLocked:
        return 11;
    case authenticationRejected:
        return 2;
    case forbidden:
        return 3;
    case accountNotFound:
        return 4;
    case registrarUnreachable:
    case noNetwork:
        return 5;
    case domainNotResolved:
        return 6;
    case serverUnavailable:
        return 7;
    case certificateNotTrusted:
        return 12;
    case unknown:
        return 9;
    }
    return 9;
}

}  // namespace tovalin::cli
