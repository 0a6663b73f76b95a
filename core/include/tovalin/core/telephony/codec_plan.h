#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tovalin::core {

// One entry of the user's stored codec order.
struct CodecChoice {
    std::string id;  // "encoding/clock rate[/channels]", as the stack names it
    bool enabled = false;

    friend bool operator==(const CodecChoice&, const CodecChoice&) = default;
};

// One codec as the SIP stack lists it.
struct CodecInfo {
    std::string id;
    std::string encoding;
    std::int32_t clockRate = 0;  // 0 when absent or unreadable
    std::int32_t channels = 1;   // 1 when absent, 0 when unreadable

    friend bool operator==(const CodecInfo&, const CodecInfo&) = default;
};

// The codec face of the SIP backend.
class ICodecBackend {
public:
    virtual ~ICodecBackend() = default;
    // The stack's audio codecs in its own order of preference.
    virtual std::vector<CodecInfo> codecs() = 0;
    // Offers the enabled entries in the list's order and the disabled ones not at all.
    virtual void applyCodecs(std::span<const CodecChoice> plan) = 0;
};

CodecInfo describeCodec(std::string_view id);
// Whether a codec nobody has chosen yet starts enabled: opus, G722, PCMU and PCMA.
bool offeredByDefault(const CodecInfo& codec);
// The stored order over what the stack has, the stack's new codecs after it, at least one enabled.
std::vector<CodecChoice> planCodecs(std::span<const CodecChoice> stored, std::span<const CodecInfo> stack);

}  // namespace tovalin::core
