// A short tone for the tests that hand the phone a sound file of their own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

// Half a second of a square tone as a 16-bit mono WAV at 8 kHz; whether the file was written.
inline bool writeShortTone(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    const std::uint32_t rate = 8000;
    const std::uint32_t samples = rate / 2;
    const std::uint32_t dataBytes = samples * 2;
    const auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t at = 0; at < samples; ++at) {
        u16(static_cast<std::uint16_t>((at / 10) % 2 == 0 ? 8000 : -8000));
    }
    return static_cast<bool>(out);
}
