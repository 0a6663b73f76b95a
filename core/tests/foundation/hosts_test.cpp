#include "tovalin/core/foundation/hosts.h"

#include <gtest/gtest.h>

namespace tovalin::core::hosts {
namespace {

TEST(Hosts, OnlyTheExactRegionalCodeChoosesRegionalAddresses) {
    const std::string main = siteFor("DE");
    const std::string regional = siteFor("RU");
    EXPECT_NE(main, regional);
    EXPECT_EQ(siteFor("ru"), main);
    EXPECT_EQ(siteFor(""), main);
    EXPECT_TRUE(anythingFor("RU"));
    EXPECT_FALSE(anythingFor("ru"));
    EXPECT_NE(docsFor("RU"), docsFor("DE"));
    EXPECT_EQ(main.rfind("https://", 0), 0u);
    EXPECT_NE(main.back(), '/');
}

TEST(Hosts, DocumentationPageCarriesTheLanguageOutsideTheRegion) {
    EXPECT_EQ(docsPageFor("RU", "ru"), docsFor("RU"));
    EXPECT_EQ(docsPageFor("DE", "en"), docsFor("DE"));
    EXPECT_EQ(docsPageFor("DE", ""), docsFor("DE"));
    EXPECT_EQ(docsPageFor("DE", "sr_Latn"), docsFor("DE") + "/sr-Latn/");
    EXPECT_EQ(docsPageFor("BR", "pt_BR"), docsFor("BR") + "/pt-BR/");
}

TEST(Hosts, TelemetryHostCarriesTheUploadTokenPath) {
    EXPECT_TRUE(telemetryHostsFor("DE").empty());
    const auto regional = telemetryHostsFor("RU");
    ASSERT_EQ(regional.size(), 1u);
    const std::string prefix = "/api/token/v1/";
    const auto path = regional[0].find(prefix);
    ASSERT_NE(path, std::string::npos);
    const std::string token = regional[0].substr(path + prefix.size());
    EXPECT_EQ(token.size(), 32u);
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
}

}  // namespace
}  // namespace tovalin::core::hosts
