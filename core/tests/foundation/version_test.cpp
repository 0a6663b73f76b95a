#include "tovalin/core/foundation/version.h"

#include <gtest/gtest.h>

namespace tovalin::core {
namespace {

TEST(Version, UserAgentNamesProductVersionPlatformAndPackage) {
    EXPECT_EQ(userAgent(), "tovalin/1.1.7-linux-deb");
    EXPECT_EQ(userAgent().data(), userAgent().data());
    EXPECT_EQ(versionString(), "1.1.7");
    EXPECT_EQ(version(), (Version{1, 1, 7}));
}

TEST(Version, ComparesFieldByFieldWithMajorFirst) {
    EXPECT_LT((Version{1, 9, 9}), (Version{2, 0, 0}));
    EXPECT_LT((Version{1, 1, 7}), (Version{1, 2, 0}));
    EXPECT_LT((Version{1, 1, 7}), (Version{1, 1, 8}));
    EXPECT_EQ((Version{1, 1, 7}), (Version{1, 1, 7}));
}

}  // namespace
}  // namespace tovalin::core
