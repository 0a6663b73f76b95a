#include "tovalin/core/recording/consent_posture.h"

namespace tovalin::core {

std::string_view toString(ConsentPosture posture) {
    switch (posture) {
        case ConsentPosture::tone:
            return "tone";
        case ConsentPosture::confirm:
            return "confirm";
        case ConsentPosture::silent:
            return "silent";
        case ConsentPosture::announce:
            break;
    }
    return "announce";
}

std::optional<ConsentPosture> parseConsentPosture(std::string_view text) {
    if (text == "announce") {
        return ConsentPosture::announce;
    }
    if (text == "tone") {
        return ConsentPosture::tone;
    }
    if (text == "confirm") {
        return ConsentPosture::confirm;
    }
    if (text == "silent") {
        return ConsentPosture::silent;
    }
    return std::nullopt;
}

}  // namespace tovalin::core
