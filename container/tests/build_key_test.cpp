#include "tovalin/container/build_key.h"

#include <gtest/gtest.h>

namespace tovalin::container {
namespace {

TEST(BuildKey, OwnKeyComesFromTheCompilerOfThisBuild) {
    const BuildKey own = containerBuildKey();
    EXPECT_EQ(own.container, "1.1.7");
#if defined(__clang__)
    EXPECT_EQ(own.compiler, "clang-" + std::to_string(__clang_major__) + "." + std::to_string(__clang_minor__));
#else
    EXPECT_EQ(own.compiler, "g++-" + std::to_string(__GNUC__));
#endif
    EXPECT_EQ(own.stdlib, "libstdc++-" + std::to_string(_GLIBCXX_RELEASE));
    EXPECT_EQ(own.system, "linux");
    EXPECT_EQ(own.machine, "x86_64");
    EXPECT_EQ(own.qt, "");
    // A plug-in's text has no qt pair and still reads as the container's key.
    EXPECT_EQ(std::string(TOVALIN_BUILD_KEY_TEXT).find("qt="), std::string::npos);
    EXPECT_EQ(parseBuildKey(TOVALIN_BUILD_KEY_TEXT), own);
}

TEST(BuildKey, WritesAllSixPairsEvenWhenEmpty) {
    const BuildKey key{"1.1.7", "g++-12", "libstdc++-12", "linux", "x86_64", ""};
    EXPECT_EQ(toString(key),
              "container=1.1.7;compiler=g++-12;stdlib=libstdc++-12;system=linux;machine=x86_64;qt=");
    EXPECT_EQ(parseBuildKey(toString(key)), key);
    EXPECT_EQ(toString(BuildKey{}), "container=;compiler=;stdlib=;system=;machine=;qt=");
}

TEST(BuildKey, ReadingNeverFails) {
    EXPECT_EQ(parseBuildKey("qt=6.8.3;container=1;container=2"), (BuildKey{"2", "", "", "", "", "6.8.3"}));
    EXPECT_EQ(parseBuildKey("junk;x=y;machine"), BuildKey{});
    EXPECT_EQ(parseBuildKey("system=mac=os"), (BuildKey{"", "", "", "mac=os", "", ""}));
    EXPECT_EQ(parseBuildKey("Machine=arm;;=;machine="), BuildKey{});
    EXPECT_EQ(parseBuildKey(""), BuildKey{});
}

TEST(BuildKey, MismatchNamesEveryDifferenceInFieldOrder) {
    const BuildKey own{"1.1.7", "clang-16.0", "libc++-180100", "macos", "x86_64", ""};
    EXPECT_EQ(mismatch(own, own), "");
    EXPECT_EQ(
        mismatch(own, parseBuildKey("container=1.1.6;compiler=clang-16.0;stdlib=libc++-180100;system=macos")),
        "it was built somewhere else: container is 1.1.6 and this phone is 1.1.7, and machine is missing and "
        "this phone is x86_64");
    BuildKey withQt = own;
    withQt.qt = "6.8.3";
    EXPECT_EQ(mismatch(own, withQt), "it was built somewhere else: qt is 6.8.3 and this phone is none");
    EXPECT_EQ(mismatch(own, parseBuildKey("compiler=g++-12;stdlib=libstdc++-12;system=linux;container=1.1.7;"
                                          "machine=x86_64")),
              "it was built somewhere else: compiler is g++-12 and this phone is clang-16.0, stdlib is "
              "libstdc++-12 and this phone is libc++-180100, and system is linux and this phone is macos");
}

}  // namespace
}  // namespace tovalin::container
