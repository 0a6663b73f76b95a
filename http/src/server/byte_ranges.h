#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tovalin::http {

// What a GET's Range header makes of an answer of `size` bytes.
struct RangeChoice {
    enum class Kind { whole, part, unsatisfiable };
    Kind kind = Kind::whole;
    std::uint64_t first = 0;
    std::uint64_t length = 0;
};

// One part: the ranges within the size, overlapping and touching ones joined into one. A header
// this server cannot read, one of more than `most` ranges, and ranges that stay apart (they would
// need a multipart answer) give the whole; ranges all past the end give unsatisfiable.
RangeChoice chooseRange(std::string_view header, std::uint64_t size, std::size_t most);

}  // namespace tovalin::http
