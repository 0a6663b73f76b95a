#include "tovalin/plugins/didazuro/settings_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace tovalin::plugins::didazuro {
namespace {

namespace fs = std::filesystem;

TEST(SettingsDocument, ReadsAndWritesTheSettingsObjectItselfAndNamesItsFile) {
    core::testing::TemporaryFolder folder("tovalin-document");
    const fs::path file = folder.path() / "not-yet" / "settings.json";
    container::Settings settings(file, container::noProtection());
    const core::ConfigDocument document = settingsDocument(settings);

    ASSERT_TRUE(document.complete());
    EXPECT_EQ(document.documentPath, file);
    EXPECT_EQ(document.readSection("recording"), "");

    document.writeSection("recording", R"({"schemaVersion":2})");
    EXPECT_EQ(document.readSection("recording"), R"({"schemaVersion":2})");
    // The document is no copy: what the container holds is what it reads.
    settings.setSection("tovalin", R"({"accounts":[]})");
    EXPECT_EQ(document.readSection("tovalin"), R"({"accounts":[]})");
    const std::vector<std::string> owners = document.listOwners();
    EXPECT_NE(std::find(owners.begin(), owners.end(), "recording"), owners.end());

    document.dropSection("tovalin");
    EXPECT_EQ(document.readSection("tovalin"), "");

    ASSERT_EQ(document.saveDocument(), core::ConfigStoreStatus::ok);
    container::Settings again(file, container::noProtection());
    ASSERT_EQ(again.load(), container::SettingsStatus::ok);
    EXPECT_NE(again.section("recording").find("schemaVersion"), std::string::npos);
    EXPECT_EQ(again.section("tovalin"), "");
}

TEST(SettingsDocument, SaysSoWhenTheFileCannotBeWritten) {
    core::testing::TemporaryFolder folder("tovalin-document");
    core::testing::writeFile(folder.path() / "plain", "a file where a folder should be");
    container::Settings settings(folder.path() / "plain" / "settings.json", container::noProtection());
    const core::ConfigDocument document = settingsDocument(settings);
    document.writeSection("recording", "{}");
    EXPECT_EQ(document.saveDocument(), core::ConfigStoreStatus::notWritable);
}

}  // namespace
}  // namespace tovalin::plugins::didazuro
