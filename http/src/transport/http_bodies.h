// Request bodies streamed from files: a multipart/form-data body of in-memory and file parts, and
// one file as the whole body. Files are read in pieces of at most 64 KiB, never whole.
#pragma once

#include <httplib.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tovalin/core/foundation/http_records.h"

namespace tovalin::http {

// One stretch of a multipart body: the bytes of `text`, or of `file` when it is set.
struct Piece {
    std::string text;
    std::filesystem::path file;
    std::uint64_t size = 0;  // a file's size, 0 when it cannot be read
};

struct Multipart {
    std::vector<Piece> pieces;  // in sending order: the in-memory parts first, then the files
    std::uint64_t length = 0;
    std::string contentType;  // "multipart/form-data; boundary=..."
};

Multipart multipartOf(const std::vector<core::HttpPart>& parts);

// Answer false once the request is cancelled, or when a file cannot give the bytes promised.
httplib::ContentProvider providerFor(Multipart multipart, std::function<bool()> cancelled);
httplib::ContentProvider readerFor(const std::filesystem::path& file, const std::function<bool()>& cancelled);

// The file's size, or none when it cannot be read as a regular file.
std::optional<std::uint64_t> readableSize(const std::filesystem::path& file);

}  // namespace tovalin::http
