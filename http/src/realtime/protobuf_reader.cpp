#include "realtime/protobuf_reader.h"

#include <cstring>

namespace tovalin::http::protobuf {

double Field::asDouble() const {
    double out = 0;
    static_assert(sizeof(out) == sizeof(value));
    std::memcpy(&out, &value, sizeof(out));
    return out;
}

bool Reader::varint(std::uint64_t& out) {
    out = 0;
    for (int place = 0; place < 10; ++place) {
        if (position_ >= bytes_.size()) {
            break;
        }
        const auto byte = static_cast<std::uint8_t>(bytes_[position_++]);
        if (place == 9) {
            // Only bit 63 is left to fill; a tenth byte that goes on is no varint.
            if ((byte & 0x80u) != 0) {
                break;
            }
            out |= static_cast<std::uint64_t>(byte & 0x01u) << 63;
            return true;
        }
        out |= static_cast<std::uint64_t>(byte & 0x7Fu) << (7 * place);
        if ((byte & 0x80u) == 0) {
            return true;
        }
    }
    broken_ = true;
    return false;
}

bool Reader::fixed(std::size_t width, std::uint64_t& out) {
    if (bytes_.size() - position_ < width) {
        broken_ = true;
        return false;
    }
    out = 0;
    for (std::size_t i = 0; i < width; ++i) {
        out |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes_[position_ + i])) << (8 * i);
    }
    position_ += width;
    return true;
}

Field Reader::next() {
    Field field;
    if (broken_ || position_ >= bytes_.size()) {
        return field;
    }
    std::uint64_t key = 0;
    if (!varint(key)) {
        return field;
    }
    field.number = static_cast<std::uint32_t>(key >> 3);
    field.wireType = static_cast<std::uint8_t>(key & 0x07u);
    switch (field.wireType) {
        case varintType:
            field.read = varint(field.value);
            return field;
        case fixed64Type:
            field.read = fixed(8, field.value);
            return field;
        case fixed32Type:
            field.read = fixed(4, field.value);
            return field;
        case lengthType: {
            std::uint64_t length = 0;
            if (!varint(length)) {
                return field;
            }
            if (length > bytes_.size() - position_) {
                broken_ = true;
                return field;
            }
            field.bytes = bytes_.substr(position_, static_cast<std::size_t>(length));
            position_ += static_cast<std::size_t>(length);
            field.read = true;
            return field;
        }
        default:
            // Groups (3, 4) and the unused types 6 and 7 are no longer protobuf we read.
            broken_ = true;
            return field;
    }
}

}  // namespace tovalin::http::protobuf
