// Protobuf responses of the Yandex streaming service, written the plain way for the tests, apart
// from the code under test.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace tovalin::http::testing {

inline std::string pbVarint(std::uint64_t value) {
    std::string out;
    do {
        const auto low = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
        out.push_back(static_cast<char>(value != 0 ? low | 0x80 : low));
    } while (value != 0);
    return out;
}
inline std::string pbNumber(std::uint32_t field, std::uint64_t value) {
    return pbVarint(field << 3) + pbVarint(value);
}
inline std::string pbBytes(std::uint32_t field, const std::string& bytes) {
    return pbVarint((field << 3) | 2) + pbVarint(bytes.size()) + bytes;
}
inline std::string pbDouble(std::uint32_t field, double value) {
    std::string out = pbVarint((field << 3) | 1);
    char raw[8];
    std::memcpy(raw, &value, 8);
    return out + std::string(raw, 8);
}
inline std::string pbWord(const std::string& text, std::uint64_t start, std::uint64_t end) {
    return pbBytes(1, pbBytes(1, text) + pbNumber(2, start) + pbNumber(3, end));
}
// A result update with one alternative of that text and span.
inline std::string pbUpdate(const std::string& text, std::uint64_t start, std::uint64_t end,
                            const std::string& more = {}) {
    return pbBytes(1, pbBytes(2, text) + pbNumber(3, start) + pbNumber(4, end) + more);
}
inline std::string pbFinal(const std::string& text, std::uint64_t start, std::uint64_t end) {
    return pbBytes(5, pbUpdate(text, start, end));
}
inline std::string pbRefinement(std::uint32_t index, const std::string& text) {
    return pbBytes(7, pbNumber(1, index) + pbBytes(2, pbUpdate(text, 0, 0)));
}
inline std::string pbStatus(const std::string& message) {
    return pbBytes(8, pbNumber(1, 1) + pbBytes(2, message));
}

}  // namespace tovalin::http::testing
