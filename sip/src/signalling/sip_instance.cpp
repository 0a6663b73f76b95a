#include "tovalin/sip/sip_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <string_view>

#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"

namespace tovalin::sip {

namespace {

constexpr std::string_view kUrnPrefix = "urn:uuid:";

// The UUID the file holds, or empty when it holds anything else.
std::string readUuid(int descriptor) {
    std::array<char, 64> text{};
    const ssize_t got = ::pread(descriptor, text.data(), text.size(), 0);
    if (got <= 0) {
        return {};
    }
    std::string_view held(text.data(), static_cast<std::size_t>(got));
    while (!held.empty() && (held.back() == '\n' || held.back() == '\r' || held.back() == ' ')) {
        held.remove_suffix(1);
    }
    return core::isUuid(held) ? std::string(held) : std::string();
}

}  // namespace

SipInstance::SipInstance(const std::filesystem::path& file) {
    std::string uuid;
    if (core::makePrivateDirectories(file.parent_path())) {
        const int descriptor =
            ::open(core::forNarrowFileApi(file).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            uuid = readUuid(descriptor);
            if (uuid.empty()) {
                uuid = core::makeUuid();
                const std::string line = uuid + "\n";
                if (::ftruncate(descriptor, 0) != 0 || !core::writeAll(descriptor, line)) {
                    core::Logger::instance().log(core::LogLevel::warning, "sip",
                                                 "the phone's instance could not be kept; the next start "
                                                 "registers as another one");
                }
            }
            lock_ = descriptor;
        } else if (descriptor >= 0) {
            ::close(descriptor);
        }
    }
    if (uuid.empty()) {
        uuid = core::makeUuid();
    }
    urn_ = std::string(kUrnPrefix) + uuid;
}

SipInstance::~SipInstance() {
    if (lock_ >= 0) {
        ::close(lock_);
    }
}

}  // namespace tovalin::sip
