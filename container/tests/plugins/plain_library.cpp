// An ordinary shared library: no entry function.

extern "C" int tovalin_plain_answer() {
    return 42;
}
