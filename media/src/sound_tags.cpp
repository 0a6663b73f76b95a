#include "tovalin/media/sound_tags.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace tovalin::media {
namespace {

constexpr std::size_t kLongestText = 256;
constexpr std::size_t kLongestTag = 64 * 1024;
constexpr std::string_view kNumber = "number";
constexpr std::string_view kName = "name";

// The text as a tag holds it: no NUL, at most the longest, never cut inside a character.
std::string tagged(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        if (c != '\0') {
            kept.push_back(c);
        }
    }
    if (kept.size() > kLongestText) {
        std::size_t end = kLongestText;
        while (end > 0 && (static_cast<unsigned char>(kept[end]) & 0xC0) == 0x80) {
            --end;
        }
        kept.resize(end);
    }
    return kept;
}

void putSyncsafe(std::string& out, std::size_t value) {
    for (int shift = 21; shift >= 0; shift -= 7) {
        out.push_back(static_cast<char>((value >> shift) & 0x7F));
    }
}

std::size_t syncsafe(const unsigned char* bytes) {
    return (std::size_t{bytes[0]} & 0x7F) << 21 | (std::size_t{bytes[1]} & 0x7F) << 14 |
           (std::size_t{bytes[2]} & 0x7F) << 7 | (std::size_t{bytes[3]} & 0x7F);
}

std::size_t plain(const unsigned char* bytes) {
    return std::size_t{bytes[0]} << 24 | std::size_t{bytes[1]} << 16 | std::size_t{bytes[2]} << 8 | bytes[3];
}

// A user text frame: UTF-8, the description, a NUL, the value.
void putUserText(std::string& frames, std::string_view description, const std::string& value) {
    if (value.empty()) {
        return;
    }
    std::string body(1, '\x03');
    body.append(description);
    body.push_back('\0');
    body.append(value);
    frames.append("TXXX");
    putSyncsafe(frames, body.size());
    frames.append(2, '\0');
    frames.append(body);
}

}  // namespace

std::string id3TagOf(const SoundTags& tags) {
    std::string frames;
    putUserText(frames, kNumber, tagged(tags.number));
    putUserText(frames, kName, tagged(tags.name));
    if (frames.empty()) {
        return {};
    }
    std::string tag = "ID3";
    tag.push_back('\x04');
    tag.push_back('\0');
    tag.push_back('\0');
    putSyncsafe(tag, frames.size());
    return tag + frames;
}

SoundTags readSoundTags(const std::filesystem::path& file) {
    SoundTags found;
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return found;
    }
    std::array<unsigned char, 10> header{};
    const bool hasTag = ::read(descriptor, header.data(), header.size()) == static_cast<ssize_t>(header.size()) &&
                        header[0] == 'I' && header[1] == 'D' && header[2] == '3' &&
                        (header[3] == 3 || header[3] == 4);
    std::vector<unsigned char> body;
    if (hasTag) {
        body.resize(std::min(syncsafe(&header[6]), kLongestTag));
        const ssize_t got = ::read(descriptor, body.data(), body.size());
        body.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    ::close(descriptor);
    const bool version4 = header[3] == 4;
    std::size_t at = 0;
    // An extended header is passed over by the size it gives.
    if (hasTag && (header[5] & 0x40) != 0 && body.size() >= 4) {
        at = version4 ? syncsafe(body.data()) : plain(body.data()) + 4;
    }
    while (at + 10 <= body.size() && body[at] != 0) {
        const std::string_view id(reinterpret_cast<const char*>(&body[at]), 4);
        const std::size_t size = version4 ? syncsafe(&body[at + 4]) : plain(&body[at + 4]);
        at += 10;
        if (size > body.size() - at) {
            break;
        }
        // Only user texts in UTF-8 are read, as they are written here.
        if (id == "TXXX" && size > 1 && body[at] == 3) {
            const std::string_view text(reinterpret_cast<const char*>(&body[at + 1]), size - 1);
            const std::size_t split = text.find('\0');
            if (split != std::string_view::npos) {
                const std::string_view description = text.substr(0, split);
                std::string value(text.substr(split + 1));
                value.erase(std::find(value.begin(), value.end(), '\0'), value.end());
                if (description == kNumber) {
                    found.number = tagged(value);
                } else if (description == kName) {
                    found.name = tagged(value);
                }
            }
        }
        at += size;
    }
    return found;
}

}  // namespace tovalin::media
