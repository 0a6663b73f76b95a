#include "tovalin/container/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace tovalin::container {

bool readWholeFile(const std::filesystem::path& path, std::string& text) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    std::string bytes;
    char buffer[64 * 1024];
    bool failed = false;
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count > 0) {
            bytes.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            // A directory opens but cannot be read.
            failed = true;
            break;
        }
    }
    ::close(descriptor);
    if (failed) {
        return false;
    }
    text = std::move(bytes);
    return true;
}

}  // namespace tovalin::container
