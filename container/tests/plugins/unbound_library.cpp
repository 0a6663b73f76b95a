// A library that needs a symbol nothing provides, as one left from an older build would.

extern "C" int tovalin_symbol_of_another_build();

extern "C" int tovalin_unbound_answer() {
    return tovalin_symbol_of_another_build();
}
