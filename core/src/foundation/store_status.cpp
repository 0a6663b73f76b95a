#include "tovalin/core/foundation/store_status.h"

namespace tovalin::core {

std::string_view toString(StoreStatus status) {
    switch (status) {
        case StoreStatus::ok:
            return "ok";
        case StoreStatus::missing:
            return "missing";
        case StoreStatus::unavailable:
            return "unavailable";
        case StoreStatus::unwritable:
            return "unwritable";
        case StoreStatus::malformed:
            return "malformed";
        case StoreStatus::unsupportedSchema:
            return "unsupported-schema";
        case StoreStatus::busy:
            return "busy";
        case StoreStatus::failed:
            return "failed";
    }
    return "unknown";
}

}  // namespace tovalin::core
