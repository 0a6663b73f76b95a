#pragma once

#include <span>
#include <string_view>

namespace tovalin::core::content {

// One document compiled into the library: its key and its UTF-8 JSON bytes.
struct ShippedDocument {
    std::string_view key;
    std::string_view bytes;
};

// Defined in the source generated from core/content at build time.
std::span<const ShippedDocument> shippedDocuments();

}  // namespace tovalin::core::content
