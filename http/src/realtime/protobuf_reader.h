// The little of protobuf's wire format a hand-written message reader needs: fields read one by one
// from bytes the reader does not own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tovalin::http::protobuf {

enum WireType : std::uint8_t {
    varintType = 0,
    fixed64Type = 1,
    lengthType = 2,
    fixed32Type = 5,
};

struct Field {
    std::uint32_t number = 0;
    std::uint8_t wireType = 0;
    std::uint64_t value = 0;  // the varint, or the fixed bytes zero-extended
    std::string_view bytes;   // the content of a length-delimited field
    bool read = false;        // false: no field (the end, or bytes that are not protobuf)

    double asDouble() const;  // the fixed 64 bits as a double
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    // The next field; none at the end or once the bytes proved not to be protobuf.
    Field next();
    bool varint(std::uint64_t& out);
    bool broken() const { return broken_; }

private:
    bool fixed(std::size_t width, std::uint64_t& out);

    std::string_view bytes_;
    std::size_t position_ = 0;
    bool broken_ = false;
};

}  // namespace tovalin::http::protobuf
