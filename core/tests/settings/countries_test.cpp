#include "tovalin/core/settings/countries.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/environment_variable.h"

namespace tovalin::core {
namespace {

const std::vector<std::string> kLanguages = {"bg", "cs", "da", "de", "el", "en", "es", "et", "fi", "fr",
                                             "hr", "hu", "id", "it", "lt", "lv", "nb", "nl", "pl", "pt",
                                             "ro", "ru", "sk", "sl", "sr", "sr_Latn", "sv", "tr", "uk", "vi"};

std::set<std::string> codesOf(const std::vector<Country>& list) {
    std::set<std::string> codes;
    for (const Country& country : list) {
        codes.insert(country.code);
    }
    return codes;
}

using testing::ScopedVariable;

TEST(Countries, EnglishListHas249RowsStartingWithAfghanistan) {
    const std::vector<Country>& english = countries("en");
    ASSERT_EQ(english.size(), 249U);
    EXPECT_EQ(english.front().code, "AF");
    EXPECT_EQ(english.front().name, "Afghanistan");
    EXPECT_EQ(codesOf(english).size(), 249U);
}

TEST(Countries, UnknownLanguageGivesTheEnglishList) {
    EXPECT_EQ(&countries("xx"), &countries("en"));
    EXPECT_EQ(&countries("EN"), &countries("en"));
    EXPECT_EQ(&countries(""), &countries("en"));
}

TEST(Countries, EveryLanguageNamesTheSameCountriesInItsOwnOrder) {
    const std::set<std::string> english = codesOf(countries("en"));
    for (const std::string& language : kLanguages) {
        SCOPED_TRACE(language);
        const std::vector<Country>& list = countries(language);
        EXPECT_EQ(list.size(), 249U);
        EXPECT_EQ(codesOf(list), english);
        for (const Country& country : list) {
            EXPECT_FALSE(country.name.empty()) << country.code;
        }
    }
    EXPECT_NE(&countries("de"), &countries("en"));
    EXPECT_NE(countries("de").front().code + countries("de")[1].code,
              countries("en").front().code + countries("en")[1].code);
}

TEST(Countries, NamesFollowTheLanguage) {
    const struct {
        std::string language;
        std::string code;
        std::string name;
    } rows[] = {
        {"de", "DE", "Deutschland"},
        {"en", "DE", "Germany"},
        {"fr", "DE", "Allemagne"},
        {"xx", "DE", "Germany"},
        {"de", "ZZ", ""},
        {"de", "de", ""},
        {"en", "", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(countryNameIn(row.language, row.code), row.name) << row.language << " " << row.code;
    }
}

TEST(Countries, IsCountryNeedsACapitalisedShippedCode) {
    const struct {
        std::string code;
        bool known;
    } rows[] = {
        {"DE", true}, {"US", true}, {"AX", true}, {"de", false}, {"ZZ", false}, {"", false}, {"DEU", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(isCountry(row.code), row.known) << row.code;
    }
}

TEST(Countries, CountryFromLocaleFindsTheCountryPiece) {
    const struct {
        std::string locale;
        std::string country;
    } rows[] = {
        {"en_US.UTF-8", "US"},
        {"de-DE@euro", "DE"},
        {"sr_Latn_RS", "RS"},
        {"pt_br", "BR"},
        {"en", ""},
        {"en_ZZ", ""},
        {"", ""},
        {"C", ""},
        {"POSIX", ""},
        {"de_DE.ISO-8859-15@euro", "DE"},
        {"DE", ""},
        {"en_1A", ""},
        {"__..@@", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(countryFromLocale(row.locale), row.country) << row.locale;
    }
}

TEST(Countries, MachineCountryReadsTheLocaleVariablesInOrder) {
    const struct {
        const char* all;
        const char* messages;
        const char* lang;
        std::string country;
    } rows[] = {
        {"de_AT.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8", "AT"},
        {"", "fr_FR.UTF-8", "en_US.UTF-8", "FR"},
        {nullptr, nullptr, "en_GB.UTF-8", "GB"},
        {nullptr, nullptr, "C.UTF-8", ""},
        {nullptr, nullptr, "en_ZZ", ""},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const auto& row : rows) {
        const ScopedVariable all("LC_ALL", row.all);
        const ScopedVariable messages("LC_MESSAGES", row.messages);
        const ScopedVariable lang("LANG", row.lang);
        EXPECT_EQ(machineCountry(), row.country) << (row.lang ? row.lang : "(none)");
    }
}

}  // namespace
}  // namespace tovalin::core
