// A library that is no interface at all: it exports no entry.
extern "C" int tovalin_test_not_an_interface() {
    return 42;
}
