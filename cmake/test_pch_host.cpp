// Hosts the precompiled header that every test program reuses; it tests nothing itself.
#include <gtest/gtest.h>
