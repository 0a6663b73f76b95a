#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace tovalin::core::testing {

// A fresh folder under the system's temporary directory, removed with everything in it afterwards.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view prefix = "tovalin-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            // Thrown, so that the test fails here rather than writing into the working directory, which
            // the tests after it share (a full disk once left files there that failed later runs).
            throw std::runtime_error("no temporary folder could be made at " + pattern + ": " +
                                     std::strerror(errno));
        }
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

// The permission bits of a file or folder.
inline unsigned modeOf(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// The permission bits that a file has while its writer is still filling it. The file is made a pipe
// of mode 0644 before `write` runs; the writer of more than a pipe's worth of bytes is held after its
// first ones until they are read, and the bits are taken then. A writer that never comes gives 0.
inline unsigned modeWhileBeingWritten(const std::filesystem::path& path, const std::function<void()>& write) {
    if (::mkfifo(path.c_str(), 0644) != 0 || ::chmod(path.c_str(), 0644) != 0) {
        ADD_FAILURE() << "no pipe at " << path;
        return 0;
    }
    unsigned mode = 0;
    std::thread reader([&] {
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0) {
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        bool first = true;
        char buffer[65536];
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd wanted{descriptor, POLLIN, 0};
            if (::poll(&wanted, 1, 100) <= 0) {
                continue;
            }
            const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
            if (count > 0 && first) {
                struct stat status {};
                ::fstat(descriptor, &status);
                mode = status.st_mode & 07777;
                first = false;
            }
            if (count == 0) {
                break;
            }
        }
        ::close(descriptor);
    });
    write();
    reader.join();
    return mode;
}

// The entries of a folder whose names begin with the prefix.
inline std::vector<std::filesystem::path> entriesStartingWith(const std::filesystem::path& folder,
                                                             std::string_view prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            found.push_back(entry.path());
        }
    }
    return found;
}

}  // namespace tovalin::core::testing
