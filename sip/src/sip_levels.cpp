// The volumes as the tones read them. The level meter is not built here: metering opens nothing
// and reports no levels.
#include "backend_impl.h"
#include "tovalin/sip/sip_backend.h"

namespace tovalin::sip {

core::Volumes SipBackend::Impl::currentVolumes() const {
    std::lock_guard lock(volumesLock);
    return volumes;
}

void SipBackend::applyVolumes(const core::Volumes& volumes) {
    {
        std::lock_guard lock(impl_->volumesLock);
        impl_->volumes = volumes;
    }
    impl_->applyToneVolume();
}

void SipBackend::startMetering() {}

void SipBackend::stopMetering() {}

std::optional<std::pair<std::uint32_t, std::uint32_t>> SipBackend::audioLevels() {
    return std::nullopt;
}

}  // namespace tovalin::sip
