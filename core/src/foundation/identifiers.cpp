#include "tovalin/core/foundation/identifiers.h"

#include <unistd.h>

#include <cstdint>
#include <random>

namespace tovalin::core {
namespace {

std::uint64_t freshSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) | device();
}

// Seeded on the thread's first use, and again in a forked child, which would otherwise repeat
// its parent's identifiers.
std::mt19937_64& threadEngine() {
    thread_local std::mt19937_64 engine{freshSeed()};
    thread_local pid_t seededIn = ::getpid();
    if (const pid_t now = ::getpid(); now != seededIn) {
        engine.seed(freshSeed());
        seededIn = now;
    }
    return engine;
}

void appendHex(std::string& out, std::uint64_t value, int digits) {
    static constexpr char hex[] = "0123456789abcdef";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
        out.push_back(hex[(value >> shift) & 0xF]);
    }
}

bool isLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

}  // namespace

std::string makeUuid() {
    std::uniform_int_distribution<std::uint64_t> anyValue;
    auto& engine = threadEngine();
    const std::uint64_t a = anyValue(engine);
    const std::uint64_t b = anyValue(engine);

    std::string out;
    out.reserve(36);
    appendHex(out, a >> 32, 8);
    out.push_back('-');
    appendHex(out, (a >> 16) & 0xFFFF, 4);
    out.push_back('-');
    out.push_back('4');
    appendHex(out, a & 0xFFF, 3);
    out.push_back('-');
    appendHex(out, 8 + ((b >> 60) & 0x3), 1);
    appendHex(out, (b >> 48) & 0xFFF, 3);
    out.push_back('-');
    appendHex(out, b & 0xFFFFFFFFFFFFull, 12);
    return out;
}

bool isUuid(std::string_view text) {
    if (text.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dashPlace = i == 8 || i == 13 || i == 18 || i == 23;
        if (dashPlace ? text[i] != '-' : !isLowerHex(text[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace tovalin::core
