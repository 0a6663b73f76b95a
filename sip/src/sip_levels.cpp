// Volumes and the level meter. Only the volumes are kept here so far, with the playing tone
// following them; the level meter is not built yet and reports nothing.
#include "backend_impl.h"
#include "tovalin/sip/sip_backend.h"

namespace tovalin::sip {

void SipBackend::applyVolumes(const core::Volumes& volumes) {
    impl_->volumes = volumes;
    if (impl_->started && impl_->tonePlayer && impl_->lastTone) {
        impl_->bridge.adjustRxLevel(impl_->toneSlot, impl_->toneGain(impl_->lastTone->level));
    }
}

void SipBackend::startMetering() {}

void SipBackend::stopMetering() {}

std::optional<std::pair<std::uint32_t, std::uint32_t>> SipBackend::audioLevels() {
    return std::nullopt;
}

}  // namespace tovalin::sip
