#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tovalin::media {

// Who a conversation file was with, as its ID3v2 tag keeps it: the far end's number and name. A
// recording found again from its file alone takes them back.
struct SoundTags {
    std::string number;
    std::string name;

    friend bool operator==(const SoundTags&, const SoundTags&) = default;
};

// An ID3v2.4 tag holding the two as user texts ("number", "name") in UTF-8, each cut to 256 bytes
// at a character's edge, NUL bytes dropped; empty when both are empty.
std::string id3TagOf(const SoundTags& tags);

// The two from the ID3v2.3 or 2.4 tag at the start of the file, as id3TagOf writes them; what the
// file does not hold, or holds otherwise, is empty. Reads at most the tag's first 64 KiB.
SoundTags readSoundTags(const std::filesystem::path& file);

}  // namespace tovalin::media
