# Writes a C++ source holding one shipped text as bytes, behind `std::string_view <FUNCTION>()` in
# tovalin::capture::content. Run as: cmake -DINPUT=... -DOUTPUT=... -DFUNCTION=... -P embed.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/EmbedBytes.cmake)
tovalin_bytes_of("${INPUT}" bytes length)
get_filename_component(name "${INPUT}" NAME)
set(source "// Generated from capture/content/${name} at build time; edit the text, not this file.
#include <string_view>

namespace tovalin::capture::content {
namespace {
const unsigned char kBytes[] = {${bytes}0x00};
}  // namespace

std::string_view ${FUNCTION}() {
    return {reinterpret_cast<const char*>(kBytes), ${length}};
}

}  // namespace tovalin::capture::content
")
tovalin_write_if_changed("${OUTPUT}" "${source}")
