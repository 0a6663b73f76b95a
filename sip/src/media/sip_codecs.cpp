// The codec face: the stack's codecs in priority order and the user's choice turned into
// priorities. The offer and answer of every later call carry the enabled codecs in that order.
#include <algorithm>

#include "signalling/backend_impl.h"
#include "tovalin/core/foundation/logger.h"

namespace tovalin::sip {

namespace {

constexpr std::string_view component = "sip";

// The first choices get 254, 252, ...; far down the list the priority stays at 1, never 0 (off).
std::uint8_t priorityAt(std::size_t position) {
    const long long priority = 254 - 2 * static_cast<long long>(position);
    return static_cast<std::uint8_t>(priority < 2 ? 1 : priority);
}

}  // namespace

std::vector<core::CodecInfo> SipBackend::codecs() {
    std::vector<core::CodecInfo> result;
    if (!impl_->started) {
        return result;
    }
    for (const CodecSpec* codec : impl_->codecs.listed()) {
        result.push_back(core::describeCodec(codec->id));
    }
    return result;
}

void SipBackend::applyCodecs(std::span<const core::CodecChoice> plan) {
    if (!impl_->started) {
        return;
    }
    std::size_t position = 0;
    std::string offered;
    for (const core::CodecChoice& choice : plan) {
        const std::uint8_t priority = choice.enabled ? priorityAt(position) : 0;
        if (!impl_->codecs.setPriority(choice.id, priority)) {
            // The next codec takes the priority this one would have had.
            core::Logger::instance().log(core::LogLevel::warning, component,
                                         "the stack would not take codec " + choice.id + ": no such codec");
            continue;
        }
        if (choice.enabled) {
            offered += (offered.empty() ? "" : ", ") + choice.id;
        }
        ++position;
    }
    core::Logger::instance().log(core::LogLevel::info, component,
                                 "offering " + (offered.empty() ? std::string("nothing") : offered));
}

}  // namespace tovalin::sip
