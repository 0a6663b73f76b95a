#include "tovalin/core/foundation/identifiers.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <set>

namespace tovalin::core {
namespace {

TEST(Identifiers, MakesDistinctVersionFourUuids) {
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::string id = makeUuid();
        ASSERT_TRUE(isUuid(id)) << id;
        EXPECT_EQ(id[14], '4') << id;
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 2000u);
}

TEST(Identifiers, AForkedChildMakesOtherIdentifiersThanItsParent) {
    (void)makeUuid();  // the engine is seeded before the fork
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string id = makeUuid();
        (void)!::write(channel[1], id.data(), id.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    char fromChild[36] = {};
    ASSERT_EQ(::read(channel[0], fromChild, sizeof fromChild), 36);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_NE(std::string(fromChild, 36), makeUuid());
}

TEST(Identifiers, IsUuidRefusesMalformedTexts) {
    const std::string good = "0123abcd-ef01-4567-89ab-cdef01234567";
    ASSERT_TRUE(isUuid(good));
    std::string upper = good;
    upper[4] = 'A';
    std::string movedDash = good;
    std::swap(movedDash[8], movedDash[9]);
    for (const std::string& bad : {upper, good.substr(1), good + "0", movedDash, std::string(36, '-'),
                                   std::string()}) {
        EXPECT_FALSE(isUuid(bad)) << bad;
    }
}

}  // namespace
}  // namespace tovalin::core
