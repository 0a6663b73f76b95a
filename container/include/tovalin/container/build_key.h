#pragma once

#include <string>
#include <string_view>
#include <version>

#include "tovalin/container/build_facts.h"

// The build key text of whatever includes this header, taken from its compiler's own macros, so
// that a library built elsewhere carries a different text.
#define TOVALIN_TEXT_OF(x) #x
#define TOVALIN_TEXT(x) TOVALIN_TEXT_OF(x)

// clang also defines __GNUC__, so it is asked first.
#if defined(__clang__)
#define TOVALIN_COMPILER_TEXT "clang-" TOVALIN_TEXT(__clang_major__) "." TOVALIN_TEXT(__clang_minor__)
#elif defined(__GNUC__)
#define TOVALIN_COMPILER_TEXT "g++-" TOVALIN_TEXT(__GNUC__)
#else
#error "the build key does not know this compiler"
#endif

#if defined(_LIBCPP_VERSION)
#define TOVALIN_STDLIB_TEXT "libc++-" TOVALIN_TEXT(_LIBCPP_VERSION)
#elif defined(_GLIBCXX_RELEASE)
#define TOVALIN_STDLIB_TEXT "libstdc++-" TOVALIN_TEXT(_GLIBCXX_RELEASE)
#else
#error "the build key does not know this standard library"
#endif

#if defined(__linux__)
#define TOVALIN_SYSTEM_TEXT "linux"
#elif defined(__APPLE__)
#define TOVALIN_SYSTEM_TEXT "macos"
#else
#error "the build key does not know this system"
#endif

#if defined(__x86_64__)
#define TOVALIN_MACHINE_TEXT "x86_64"
#elif defined(__aarch64__)
#define TOVALIN_MACHINE_TEXT "arm64"
#else
#error "the build key does not know this processor"
#endif

// What every back-end plug-in library carries: no qt pair.
#define TOVALIN_BUILD_KEY_TEXT                                                     \
    "container=" TOVALIN_CONTAINER_VERSION_TEXT ";compiler=" TOVALIN_COMPILER_TEXT \
    ";stdlib=" TOVALIN_STDLIB_TEXT ";system=" TOVALIN_SYSTEM_TEXT ";machine=" TOVALIN_MACHINE_TEXT

namespace tovalin::container {

// With which container, compiler, standard library, system, processor and Qt a library was
// built; an empty text is a value not given.
struct BuildKey {
    std::string container;
    std::string compiler;
    std::string stdlib;
    std::string system;
    std::string machine;
    std::string qt;

    friend bool operator==(const BuildKey&, const BuildKey&) = default;
};

// All six "name=value" pairs joined by ';', empty values included.
std::string toString(const BuildKey& key);
// Never fails: unknown names and pieces without '=' are ignored, a later pair wins.
BuildKey parseBuildKey(std::string_view text);
// How the other key differs from our own, for people; empty when they are equal.
std::string mismatch(const BuildKey& own, const BuildKey& other);

// The key this container was built with; its qt is empty.
BuildKey containerBuildKey();

}  // namespace tovalin::container
