// The instance a phone's lines register as: kept in its file from one run to the next, a fresh one
// for a second run beside the first, and a file that holds anything but an instance written anew.
#include "tovalin/sip/sip_instance.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tovalin/core/foundation/identifiers.h"

namespace tovalin::sip {
namespace {

class InstanceFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tovalin-instance-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path file() const { return folder_ / "state" / "sip-instance"; }
    std::string held() const {
        std::ifstream in(file());
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder_;
};

bool isInstance(const std::string& urn) {
    return urn.starts_with("urn:uuid:") && core::isUuid(std::string_view(urn).substr(9));
}

TEST_F(InstanceFile, ARunTakesTheInstanceTheLastRunKeptAndARunBesideItTakesItsOwn) {
    std::string first;
    {
        const SipInstance running(file());
        first = running.urn();
        EXPECT_TRUE(isInstance(first)) << first;
        EXPECT_TRUE(running.kept());
        EXPECT_EQ(held(), first.substr(9) + "\n");
        const SipInstance beside(file());
        EXPECT_TRUE(isInstance(beside.urn())) << beside.urn();
        EXPECT_NE(beside.urn(), first);
        EXPECT_FALSE(beside.kept());
    }
    const SipInstance next(file());
    EXPECT_EQ(next.urn(), first);
    EXPECT_TRUE(next.kept());
}

TEST_F(InstanceFile, AFileHoldingAnythingButAnInstanceIsWrittenAnew) {
    for (const std::string& written :
         {std::string("\"><sip:evil@example.org>"), std::string(200, 'a'),
          std::string("00000000-0000-4000-8000-00000000000G\n"), std::string()}) {
        SCOPED_TRACE(written);
        std::filesystem::create_directories(file().parent_path());
        std::ofstream(file(), std::ios::trunc) << written;
        const SipInstance running(file());
        EXPECT_TRUE(isInstance(running.urn())) << running.urn();
        EXPECT_EQ(held(), running.urn().substr(9) + "\n");
    }
}

}  // namespace
}  // namespace tovalin::sip
