# Helpers of the scripts that compile shipped texts into the libraries (run with cmake -P).

# Sets <bytes_var> to the file's bytes as "0x..," C initialisers and <length_var> to its length.
function(tovalin_bytes_of file bytes_var length_var)
    file(READ "${file}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(LENGTH "${hex}" hex_length)
    math(EXPR length "${hex_length} / 2")
    set(${bytes_var} "${bytes}" PARENT_SCOPE)
    set(${length_var} "${length}" PARENT_SCOPE)
endfunction()

# Writes the text to the file unless it already holds exactly that: rewriting an unchanged file would
# rebuild its library for nothing.
function(tovalin_write_if_changed output text)
    if(EXISTS "${output}")
        file(READ "${output}" previous)
    endif()
    if(NOT "${previous}" STREQUAL "${text}")
        file(WRITE "${output}" "${text}")
    endif()
endfunction()
