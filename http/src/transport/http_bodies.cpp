#include "transport/http_bodies.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <random>
#include <system_error>

namespace tovalin::http {

namespace {

constexpr std::size_t filePieceBytes = 65536;

std::string randomBoundaryTail() {
    static constexpr std::string_view characters =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::random_device seed;
    std::mt19937 engine(seed());
    std::uniform_int_distribution<std::size_t> pick(0, characters.size() - 1);
    std::string tail(16, '0');
    for (char& c : tail) {
        c = characters[pick(engine)];
    }
    return tail;
}

// A field or file name inside the quotes of a Content-Disposition: a quote or a line break would
// end it early and let the rest be read as headers of the part, so they are written as browsers do.
std::string quotable(const std::string& name) {
    std::string safe;
    safe.reserve(name.size());
    for (const char c : name) {
        switch (c) {
            case '"':
                safe += "%22";
                break;
            case '\r':
                safe += "%0D";
                break;
            case '\n':
                safe += "%0A";
                break;
            default:
                safe += c;
        }
    }
    return safe;
}

std::string partHeader(const std::string& boundary, const core::HttpPart& part) {
    std::string header = "--" + boundary + "\r\n";
    header += "Content-Disposition: form-data; name=\"" + quotable(part.name) + "\"";
    if (!part.filename.empty()) {
        header += "; filename=\"" + quotable(part.filename) + "\"";
    }
    header += "\r\n";
    if (!part.contentType.empty()) {
        header += "Content-Type: " + core::headerSafeValue(part.contentType) + "\r\n";
    }
    header += "\r\n";
    return header;
}

Piece textPiece(std::string text) {
    const auto size = static_cast<std::uint64_t>(text.size());
    return Piece{std::move(text), {}, size};
}

// Reads at most one piece of the file from the offset; false when nothing could be read.
bool sendFromFile(std::ifstream& in, std::uint64_t offset, std::uint64_t wanted, httplib::DataSink& sink) {
    std::array<char, filePieceBytes> buffer;
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(buffer.data(), static_cast<std::streamsize>(std::min<std::uint64_t>(wanted, buffer.size())));
    const std::streamsize got = in.gcount();
    if (got <= 0) {
        return false;
    }
    sink.write(buffer.data(), static_cast<std::size_t>(got));
    return true;
}

struct OpenFile {
    std::ifstream in;
    std::filesystem::path path;
};

}  // namespace

std::optional<std::uint64_t> readableSize(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(size);
}

Multipart multipartOf(const std::vector<core::HttpPart>& parts) {
    const std::string boundary = "--cpp-httplib-multipart-data-" + randomBoundaryTail();
    Multipart multipart;
    multipart.contentType = "multipart/form-data; boundary=" + boundary;
    std::string inMemory;
    for (const core::HttpPart& part : parts) {
        if (part.file.empty()) {
            inMemory += partHeader(boundary, part) + part.content + "\r\n";
        }
    }
    if (!inMemory.empty()) {
        multipart.pieces.push_back(textPiece(std::move(inMemory)));
    }
    for (const core::HttpPart& part : parts) {
        if (!part.file.empty()) {
            multipart.pieces.push_back(textPiece(partHeader(boundary, part)));
            multipart.pieces.push_back(Piece{{}, part.file, readableSize(part.file).value_or(0)});
            multipart.pieces.push_back(textPiece("\r\n"));
        }
    }
    multipart.pieces.push_back(textPiece("--" + boundary + "--\r\n"));
    for (const Piece& piece : multipart.pieces) {
        multipart.length += piece.size;
    }
    return multipart;
}

httplib::ContentProvider providerFor(Multipart multipart, std::function<bool()> cancelled) {
    // Copies of the provider share one open file, so a body keeps one file open at a time.
    auto open = std::make_shared<OpenFile>();
    return [multipart = std::move(multipart), cancelled = std::move(cancelled), open](
               std::size_t offset, std::size_t, httplib::DataSink& sink) {
        if (cancelled && cancelled()) {
            return false;
        }
        std::uint64_t start = 0;
        for (const Piece& piece : multipart.pieces) {
            if (offset < start || offset >= start + piece.size) {
                start += piece.size;
                continue;
            }
            const std::uint64_t within = offset - start;
            if (piece.file.empty()) {
                sink.write(piece.text.data() + within, static_cast<std::size_t>(piece.size - within));
                return true;
            }
            if (open->path != piece.file) {
                open->in.close();
                open->in.clear();
                open->in.open(piece.file, std::ios::binary);
                open->path = piece.file;
            }
            if (!open->in.is_open()) {
                return false;
            }
            return sendFromFile(open->in, within, piece.size - within, sink);
        }
        return true;
    };
}

httplib::ContentProvider readerFor(const std::filesystem::path& file, const std::function<bool()>& cancelled) {
    auto open = std::make_shared<OpenFile>();
    open->path = file;
    const std::uint64_t size = readableSize(file).value_or(0);
    return [cancelled, open, size](std::size_t offset, std::size_t, httplib::DataSink& sink) {
        if (cancelled && cancelled()) {
            return false;
        }
        if (!open->in.is_open()) {
            open->in.open(open->path, std::ios::binary);
            if (!open->in.is_open()) {
                return false;
            }
        }
        if (offset >= size) {
            return false;
        }
        return sendFromFile(open->in, offset, size - offset, sink);
    };
}

}  // namespace tovalin::http
