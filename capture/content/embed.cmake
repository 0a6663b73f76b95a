# Writes a C++ source holding one shipped text as bytes, behind `std::string_view <FUNCTION>()` in
# tovalin::capture::content. Run as: cmake -DINPUT=... -DOUTPUT=... -DFUNCTION=... -P embed.cmake
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(LENGTH "${hex}" hex_length)
math(EXPR length "${hex_length} / 2")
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
# Rewriting an unchanged file would rebuild the library for nothing.
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" previous)
endif()
if(NOT "${previous}" STREQUAL "${source}")
    file(WRITE "${OUTPUT}" "${source}")
endif()
