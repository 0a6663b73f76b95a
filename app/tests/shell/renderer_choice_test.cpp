#include <gtest/gtest.h>

#include <fstream>

#include "qml_launch.h"
#include "support/temporary_folder.h"

namespace tovalin::shell {
namespace {

namespace fs = std::filesystem;

TEST(RendererChoice, AGraphicsCardIsSeenByItsRenderOrCardDeviceOnly) {
    struct Case {
        const char* name;
        std::vector<std::string> entries;
        bool card;
    };
    const std::vector<Case> cases = {
        {"no devices at all", {}, false},
        {"only the folders that name devices", {"by-path"}, false},
        {"a render node", {"by-path", "renderD128"}, true},
        {"a card without a render node", {"card0"}, true},
    };
    for (const Case& each : cases) {
        core::testing::TemporaryFolder folder{"tovalin-dri"};
        for (const std::string& entry : each.entries) {
            if (entry.starts_with("by-")) {
                fs::create_directories(folder.path() / entry);
            } else {
                std::ofstream(folder.path() / entry) << "";
            }
        }
        EXPECT_EQ(aGraphicsCardIsThere(folder.path()), each.card) << each.name;
    }
    EXPECT_FALSE(aGraphicsCardIsThere("/no/such/folder/of/devices"));
}

}  // namespace
}  // namespace tovalin::shell
