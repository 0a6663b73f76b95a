#pragma once

#include <string_view>

namespace tovalin::sip {

// Which ways a call's audio flows, seen from this side, as SDP says it.
enum class MediaDirection { Inactive, ReceiveOnly, SendOnly, SendReceive };

constexpr bool sends(MediaDirection direction) {
    return direction == MediaDirection::SendOnly || direction == MediaDirection::SendReceive;
}

constexpr bool receives(MediaDirection direction) {
    return direction == MediaDirection::ReceiveOnly || direction == MediaDirection::SendReceive;
}

// The SDP attribute name: "inactive", "recvonly", "sendonly" or "sendrecv".
constexpr std::string_view sdpName(MediaDirection direction) {
    switch (direction) {
    case MediaDirection::Inactive:
        return "inactive";
    case MediaDirection::ReceiveOnly:
        return "recvonly";
    case MediaDirection::SendOnly:
        return "sendonly";
    case MediaDirection::SendReceive:
        break;
    }
    return "sendrecv";
}

}  // namespace tovalin::sip
