#include "tovalin/core/speech/streaming_asr.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "foundation/ascii_text.h"
#include "foundation/enum_fallback.h"
#include "foundation/enum_texts.h"

namespace tovalin::core {
namespace {

constexpr std::array<std::string_view, 3> kEncodingTexts{"pcm16", "mulaw", "opus"};
constexpr std::array<std::string_view, 4> kBoundaryCodes{"provider", "silence", "ours", "overlong"};
constexpr std::array<std::string_view, 9> kWebSocketStatusTexts{"ok",        "unauthorised", "unreachable",
                                                                "refused",   "untrusted",    "timeout",
                                                                "cancelled", "dropped",      "failed"};
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
// Shorter secrets are too likely to stand for something else in an address to be searched for.
constexpr std::size_t kShortestSearchedSecret = 8;

// The byte a "%XX" escape at that position stands for, or -1.
int escapedByteAt(std::string_view text, std::size_t position) {
    if (position + 3 > text.size() || text[position] != '%') {
        return -1;
    }
    const int high = ascii::hexValue(text[position + 1]);
    const int low = ascii::hexValue(text[position + 2]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// The end of the secret written at that position, each byte as itself or percent-encoded (an
// encoder may leave some bytes and escape others, in either case of hex digit); npos when it is not
// there. Every way of reading the text is followed, so a "%" of the secret is found either way.
std::size_t secretEndsAt(std::string_view text, std::size_t position, std::string_view secret) {
    std::vector<std::size_t> ends{position};
    std::vector<std::size_t> next;
    for (const char wanted : secret) {
        next.clear();
        for (const std::size_t at : ends) {
            if (at < text.size() && text[at] == wanted) {
                next.push_back(at + 1);
            }
            if (escapedByteAt(text, at) == static_cast<unsigned char>(wanted)) {
                next.push_back(at + 3);
            }
        }
        if (next.empty()) {
            return std::string_view::npos;
        }
        std::sort(next.begin(), next.end());
        next.erase(std::unique(next.begin(), next.end()), next.end());
        ends.swap(next);
    }
    // The shortest reading hides the least of what follows.
    return ends.front();
}

}  // namespace

std::string_view toString(AsrEncoding encoding) {
    return enum_texts::textOr(encoding, kEncodingTexts, 0);
}

std::string_view toString(TurnBoundary boundary) {
    return enum_texts::textOf(boundary, kBoundaryCodes);
}

std::string_view toString(PromptingRefused refused) {
    return refused == PromptingRefused::nobodyWasTold ? "nobody-was-told" : "";
}

PromptingRefused promptingAllowed(ConsentPosture posture, bool told) {
    const bool toBeTold = posture == ConsentPosture::announce || posture == ConsentPosture::tone;
    return toBeTold && !told ? PromptingRefused::nobodyWasTold : PromptingRefused{0};
}

std::string WebSocketEndpoint::redacted() const {
    const std::string_view address = url;
    if (secret.size() >= kShortestSearchedSecret) {
        std::string hidden;
        bool found = false;
        for (std::size_t i = 0; i < address.size();) {
            const std::size_t end = secretEndsAt(address, i, secret);
            if (end != std::string_view::npos) {
                hidden += kEllipsis;
                found = true;
                i = end;
            } else {
                hidden += address[i];
                ++i;
            }
        }
        if (found) {
            return hidden;
        }
    }
    // A token made from the key may still ride in the query.
    const std::size_t query = address.find('?');
    if (query == std::string_view::npos) {
        return url;
    }
    return std::string{address.substr(0, query)} + "?" + std::string{kEllipsis};
}

std::string_view toString(WebSocketStatus status) {
    return enum_texts::textOr(status, kWebSocketStatusTexts, 8);
}

bool worthReconnecting(WebSocketStatus status) {
    return status == WebSocketStatus::unreachable || status == WebSocketStatus::timeout ||
           status == WebSocketStatus::dropped;
}

std::int64_t reconnectWait(const WebSocketEndpoint& endpoint, std::uint32_t attempt) {
    if (attempt == 0) {
        return 0;
    }
    const std::int64_t longest = endpoint.longest_reconnect_wait_ms;
    std::int64_t wait = endpoint.first_reconnect_wait_ms;
    // A wait of 0 or less never grows, so doubling stops there rather than running out the attempts.
    for (std::uint32_t k = 1; k < attempt && wait < longest && wait > 0; ++k) {
        wait = wait > std::numeric_limits<std::int64_t>::max() / 2 ? longest : wait * 2;
    }
    return std::min(wait, longest);
}

std::optional<AsrWireFormat> wireFor(const StreamingCapabilities& capabilities, std::uint32_t sample_rate) {
    const auto encodable = [](const AsrWireFormat& format) {
        return format.encoding == AsrEncoding::pcm16 || format.encoding == AsrEncoding::mulaw;
    };
    const auto& formats = capabilities.formats;
    const auto first = std::find_if(formats.begin(), formats.end(), encodable);
    if (first == formats.end()) {
        return std::nullopt;
    }
    const auto exact = std::find_if(formats.begin(), formats.end(), [&](const AsrWireFormat& format) {
        return encodable(format) && format.encoding == first->encoding && format.sample_rate == sample_rate;
    });
    return exact != formats.end() ? *exact : *first;
}

}  // namespace tovalin::core
