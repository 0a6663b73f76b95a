# Writes a C++ source holding every JSON document of this folder as bytes, keyed by its file name
# without ".json". Run as: cmake -DCONTENT_DIR=... -DOUTPUT=... -P embed.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/EmbedBytes.cmake)
file(GLOB documents LIST_DIRECTORIES false "${CONTENT_DIR}/*.json")
list(SORT documents)
set(arrays "")
set(rows "")
set(index 0)
foreach(document IN LISTS documents)
    get_filename_component(key "${document}" NAME_WE)
    tovalin_bytes_of("${document}" bytes length)
    string(APPEND arrays "const unsigned char kDocument${index}[] = {${bytes}0x00};\n")
    string(APPEND rows "        {\"${key}\", std::string_view(reinterpret_cast<const char*>(kDocument${index}), ${length})},\n")
    math(EXPR index "${index} + 1")
endforeach()
set(source "// Generated from core/content at build time; edit the JSON documents, not this file.
#include \"settings/shipped_documents.h\"

#include <array>

namespace tovalin::core::content {
namespace {
${arrays}}  // namespace

std::span<const ShippedDocument> shippedDocuments() {
    static const std::array<ShippedDocument, ${index}> table{{
${rows}    }};
    return table;
}

}  // namespace tovalin::core::content
")
tovalin_write_if_changed("${OUTPUT}" "${source}")
