#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>

#include "tovalin/core/outward/update_transport.h"

namespace tovalin::http {

// The update check's documents, read into memory under a hard cap, and release packages, streamed
// into a file.
class HttplibUpdateTransport final : public core::IUpdateTransport {
public:
    // A manifest of exactly this size is read; one byte more is refused.
    static constexpr std::size_t fetchCap = 262144;

    // An empty certificate file means the system's anchors.
    HttplibUpdateTransport(std::chrono::seconds timeLimit, std::filesystem::path certificateFile);
    ~HttplibUpdateTransport() override = default;

    core::Fetched fetch(const std::string& url) override;
    bool download(const std::string& url, const std::filesystem::path& target,
                  const std::function<bool(std::uint64_t, std::uint64_t)>& progress, std::string& error) override;

private:
    std::int64_t timeLimitSeconds_;
    std::filesystem::path certificateFile_;
};

}  // namespace tovalin::http
