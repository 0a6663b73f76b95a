#include <gtest/gtest.h>

#include <string>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/environment_variable.h"
#include "update_wiring.h"

namespace tovalin::shell {
namespace {

TEST(UpdatesMilestone, SaysWhatTheBuildWillDoByItsChannel) {
    struct Case {
        const char* name;
        std::vector<std::string> manifests;
        std::string publicKey;
        core::Delivery delivery;
        std::string appImage;
        std::string said;
    };
    const std::string none = "updates: this build has no update channel and will not look";
    const std::string itself = "updates: this build can replace itself";
    const std::string offers = "updates: this build will offer, not install";
    const std::vector<std::string> hosts = {"https://updates.example/manifest.json"};
    const std::vector<Case> cases = {
        {"no manifests", {}, "key", core::Delivery::installer, "", none},
        {"no key", hosts, "", core::Delivery::installer, "", none},
        {"an installer", hosts, "key", core::Delivery::installer, "", itself},
        {"an image that knows where it runs from", hosts, "key", core::Delivery::appimage, "/opt/Tovalin.AppImage", itself},
        {"an image that does not", hosts, "key", core::Delivery::appimage, "", offers},
        {"a package", hosts, "key", core::Delivery::deb, "", offers},
        {"built from source", hosts, "key", core::Delivery::source, "", offers},
        {"a disk image", hosts, "key", core::Delivery::dmg, "", offers},
    };
    for (const Case& each : cases) {
        core::UpdateChannel channel;
        channel.manifests = each.manifests;
        channel.publicKey = each.publicKey;
        channel.delivery = each.delivery;
        channel.appImage = each.appImage;
        EXPECT_EQ(updatesMilestone(channel), each.said) << each.name;
    }
}

// A program started by any AppImage inherits APPIMAGE: believed, the update would overwrite that
// other program's file. Only an APPDIR that holds this very program vouches for it.
TEST(ThisBuildsChannel, TakesAnAppImageOnlyFromTheFolderThisProgramRunsIn) {
    // A folder of its own, which holds no program wherever the tree was checked out.
    const QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const core::testing::ScopedVariable image("APPIMAGE", "/home/ada/Other.AppImage");
    const core::testing::ScopedVariable folder("APPDIR", elsewhere.path().toStdString().c_str());
    EXPECT_EQ(thisBuildsChannel().appImage, "");
    EXPECT_NE(thisBuildsChannel().delivery, core::Delivery::appimage);

    const std::string here = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath().toStdString();
    folder.set(here.c_str());
    EXPECT_EQ(thisBuildsChannel().appImage, "/home/ada/Other.AppImage");
    EXPECT_EQ(thisBuildsChannel().delivery, core::Delivery::appimage);
}

}  // namespace
}  // namespace tovalin::shell
