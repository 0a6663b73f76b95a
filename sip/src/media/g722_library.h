// spandsp, for its G.722 codec alone, loaded the first time a G.722 stream is made rather than
// with the program: spandsp brings libtiff and the image and compression libraries behind it,
// close to a megabyte of a phone's memory that a call in any other codec never uses.
#pragma once

#include <cstdint>

#include <spandsp/telephony.h>
#include <spandsp/g722.h>

namespace tovalin::sip {

#define TOVALIN_G722_FUNCTIONS(X) \
    X(g722_decode) \
    X(g722_decode_free) \
    X(g722_decode_init) \
    X(g722_encode) \
    X(g722_encode_free) \
    X(g722_encode_init)

struct G722Library {
#define TOVALIN_G722_POINTER(name) decltype(&::name) name = nullptr;
    TOVALIN_G722_FUNCTIONS(TOVALIN_G722_POINTER)
#undef TOVALIN_G722_POINTER
};

// Loads the library once, on whichever thread asks first; null when it is not there (or lacks a
// function).
const G722Library* loadG722Library();

}  // namespace tovalin::sip
