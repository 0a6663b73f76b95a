#include "tovalin/core/outward/update_channel.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace tovalin::core {
namespace {

using UrlLists = std::map<std::string, std::vector<std::string>>;

TEST(UpdateChannelTest, EnumerationTextsAreStableAndParsedExactly) {
    EXPECT_EQ(toString(Delivery::source), "source");
    EXPECT_EQ(toString(Delivery::deb), "deb");
    EXPECT_EQ(toString(Delivery::appimage), "appimage");
    EXPECT_EQ(toString(Delivery::installer), "installer");
    EXPECT_EQ(toString(Delivery::dmg), "dmg");
    EXPECT_EQ(toString(static_cast<Delivery>(9)), "source");
    for (const auto delivery : {Delivery::source, Delivery::deb, Delivery::appimage, Delivery::installer, Delivery::dmg}) {
        EXPECT_EQ(parseDelivery(toString(delivery)), delivery);
    }
    for (const std::string_view text : {"", "DEB", "Deb", " deb", "deb ", "rpm"}) {
        EXPECT_EQ(parseDelivery(text), std::nullopt) << text;
    }

    const std::vector<std::pair<UpdateState, std::string_view>> states = {
        {UpdateState::unconfigured, "unconfigured"}, {UpdateState::idle, "idle"},
        {UpdateState::checking, "checking"},         {UpdateState::upToDate, "up-to-date"},
        {UpdateState::available, "available"},       {UpdateState::downloading, "downloading"},
        {UpdateState::ready, "ready"},               {UpdateState::failed, "failed"},
        {static_cast<UpdateState>(8), "idle"},       {static_cast<UpdateState>(-1), "idle"},
    };
    for (const auto& [state, text] : states) {
        EXPECT_EQ(toString(state), text);
    }
}

TEST(UpdateChannelTest, OverridesAreReadEntryByEntryAndBadOnesSkipped) {
    const UpdateChannel channel = buildChannel(
        {"https://a.test/m.json  https://b.test/m.json ", "RU=a =b DE= X RU=c=d", "key", "deb"}, "");
    EXPECT_EQ(channel.manifests, (std::vector<std::string>{"https://a.test/m.json", "https://b.test/m.json"}));
    EXPECT_EQ(channel.manifestsByCountry, (UrlLists{{"RU", {"a", "c=d"}}}));
    EXPECT_EQ(channel.publicKey, "key");
    EXPECT_EQ(channel.delivery, Delivery::deb);
    EXPECT_EQ(channel.appImage, "");

    EXPECT_EQ(buildChannel({"", "", "", "tarball"}, "").delivery, Delivery::source);
    EXPECT_TRUE(buildChannel({"", "", "", "deb"}, "").manifests.empty());
}

TEST(UpdateChannelTest, RunningAsAnAppImageMakesTheDeliveryAnAppImage) {
    const UpdateChannel image =
        buildChannel({"https://a.test/m.json", "", "key", "deb"}, "/home/ada/Tovalin.AppImage");
    const UpdateChannel none = buildChannel({"https://a.test/m.json", "", "key", "deb"}, "");
    EXPECT_EQ(image.delivery, Delivery::appimage);
    EXPECT_EQ(image.appImage, "/home/ada/Tovalin.AppImage");
    EXPECT_EQ(none.delivery, Delivery::deb);
    EXPECT_EQ(none.appImage, "");
}

TEST(UpdateChannelTest, ThisBuildLooksForDebianPackagesUnderTheLinuxPath) {
    const UpdateChannel channel = buildChannel("");
    EXPECT_EQ(channel.delivery, Delivery::deb);
    ASSERT_FALSE(channel.manifests.empty());
    for (const auto& url : channel.manifests) {
        EXPECT_TRUE(url.starts_with("https://")) << url;
        EXPECT_TRUE(url.ends_with("/downloads/linux/manifest.json")) << url;
    }
    ASSERT_EQ(channel.manifestsByCountry.count("RU"), 1u);
    EXPECT_TRUE(channel.manifestsByCountry.at("RU").front().ends_with("/downloads/linux/manifest.json"));
}

TEST(UpdateChannelTest, HostsAreTheDefaultsThenTheCountrysAndDownloadsPreferTheCountrys) {
    UpdateChannel channel;
    channel.manifests = {"https://main/m", "https://second/m", "https://main/m"};
    channel.manifestsByCountry = {{"RU", {"https://regional/m", "https://second/m"}}};

    const std::vector<std::string> defaults = {"https://main/m", "https://second/m"};
    EXPECT_EQ(channel.hostsFor(""), defaults);
    EXPECT_EQ(channel.hostsFor("DE"), defaults);
    EXPECT_EQ(channel.hostsFor("RU"), (std::vector<std::string>{"https://main/m", "https://second/m", "https://regional/m"}));

    EXPECT_EQ(channel.downloadHostsFor(""), defaults);
    EXPECT_EQ(channel.downloadHostsFor("RU"),
              (std::vector<std::string>{"https://regional/m", "https://second/m", "https://main/m"}));
    EXPECT_EQ(eachOnce({"b", "a", "b", "c", "a"}), (std::vector<std::string>{"b", "a", "c"}));
}

TEST(UpdateChannelTest, VersionsAreThreePlainNumbersComparedInOrder) {
    const std::vector<std::pair<std::string_view, std::optional<Version>>> rows = {
        {"1.10.0", Version{1, 10, 0}},
        {"0.0.0", Version{0, 0, 0}},
        {"999999999.0.7", Version{999999999, 0, 7}},
        {"01.2.3", Version{1, 2, 3}},
        {"1.10", std::nullopt},
        {"1.10.0.1", std::nullopt},
        {"v1.2.3", std::nullopt},
        {"1.2.3-beta", std::nullopt},
        {"1000000000.0.0", std::nullopt},
        {"1..3", std::nullopt},
        {"1.2.", std::nullopt},
        {".1.2", std::nullopt},
        {"+1.2.3", std::nullopt},
        {"1. 2.3", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : rows) {
        EXPECT_EQ(parseVersion(text), expected) << text;
    }
    EXPECT_TRUE(isNewer({1, 10, 0}, {1, 9, 9}));
    EXPECT_TRUE(isNewer({2, 0, 0}, {1, 99, 99}));
    EXPECT_TRUE(isNewer({1, 2, 4}, {1, 2, 3}));
    EXPECT_FALSE(isNewer({1, 2, 3}, {1, 2, 3}));
    EXPECT_FALSE(isNewer({1, 2, 3}, {1, 3, 0}));
}

TEST(UpdateChannelTest, ManifestRefusalsSayWhyInOrder) {
    // Nested deeper than anything from outside is read: refused before it is parsed.
    const std::string deep = R"({"version":"2.0.0","notes":)" + std::string(600, '[') + std::string(600, ']') +
                             R"(,"packages":[{"format":"deb","url":"https://x/p.deb","sha256":"ab"}]})";
    const std::vector<std::pair<std::string_view, std::string_view>> rows = {
        {deep, "the manifest is not a JSON object"},
        {"", "the manifest is not a JSON object"},
        {"[1,2]", "the manifest is not a JSON object"},
        {R"({"version":"1.2.3",)", "the manifest is not a JSON object"},
        {R"({"packages":[]})", "the manifest names no version"},
        {R"({"version":2,"packages":[]})", "the manifest names no version"},
        {R"({"version":"2.0","packages":[]})", "the version is not major.minor.patch: 2.0"},
        {R"({"version":"2.0.0"})", "the manifest lists no packages"},
        {R"({"version":"2.0.0","packages":{"format":"deb"}})", "the manifest lists no packages"},
        {R"({"version":"2.0.0","packages":[]})", "no package in the manifest is complete enough to use"},
        {R"({"version":"2.0.0","packages":[{"format":"deb","url":"http://x/p.deb","sha256":"ab"}]})",
         "no package in the manifest is complete enough to use"},
    };
    for (const auto& [text, why] : rows) {
        std::string error = "left over";
        EXPECT_EQ(readManifest(text, error), std::nullopt) << text;
        EXPECT_EQ(error, why) << text;
    }
}

TEST(UpdateChannelTest, ManifestKeepsCompletePackagesInOrderAndSizesOnlyWhenWhole) {
    const std::string text = R"({
        "version": "1.3.0", "notes": "Faster dialling", "extra": true,
        "packages": [
            "not an object",
            {"format": "deb", "url": "https://a.test/t.deb", "sha256": "aa", "size": 1234},
            {"format": "deb", "url": "https://b.test/t.deb", "sha256": "bb", "size": -1},
            {"format": "appimage", "url": "https://a.test/t.AppImage", "sha256": "cc", "size": 2.5},
            {"format": "dmg", "url": "https://a.test/t.dmg", "sha256": "dd", "size": "12"},
            {"format": "deb", "url": "https://a.test/none.deb"},
            {"format": "", "url": "https://a.test/x", "sha256": "ee"},
            {"format": "deb", "url": "", "sha256": "ee"},
            {"url": "https://a.test/x", "sha256": "ee"},
            {"format": "deb", "url": "ftp://a.test/x", "sha256": "ee"}
        ]})";
    std::string error = "left over";
    const auto release = readManifest(text, error);
    ASSERT_TRUE(release) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(release->version, (Version{1, 3, 0}));
    EXPECT_EQ(release->versionText, "1.3.0");
    EXPECT_EQ(release->notes, "Faster dialling");
    EXPECT_EQ(release->packages, (std::vector<ReleasePackage>{
                                     {"deb", "https://a.test/t.deb", 1234, "aa"},
                                     {"deb", "https://b.test/t.deb", 0, "bb"},
                                     {"appimage", "https://a.test/t.AppImage", 0, "cc"},
                                     {"dmg", "https://a.test/t.dmg", 0, "dd"},
                                 }));
    ASSERT_NE(release->packageFor(Delivery::deb), nullptr);
    EXPECT_EQ(release->packageFor(Delivery::deb)->url, "https://a.test/t.deb");
    EXPECT_EQ(release->packageFor(Delivery::installer), nullptr);

    const auto leading = readManifest(R"({"version":"01.002.3","notes":7,"packages":[{"format":"deb","url":"https://x","sha256":"f"}]})", error);
    ASSERT_TRUE(leading) << error;
    EXPECT_EQ(leading->versionText, "01.002.3");
    EXPECT_EQ(leading->version, (Version{1, 2, 3}));
    EXPECT_EQ(leading->notes, "");
}

}  // namespace
}  // namespace tovalin::core
