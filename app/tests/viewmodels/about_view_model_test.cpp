// The About page's view model over the core's country lists and host tables.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "tovalin/core/settings/countries.h"
#include "viewmodels/about_view_model.h"

namespace tovalin::ui {
namespace {

// The shell's answer for a few languages: German has a catalogue, English needs none.
QString catalogueFor(const QString& language) {
    return language.startsWith(QLatin1String("de")) ? QStringLiteral("de") : QString();
}

TEST(AboutViewModel, BuiltWithNamesTheLibrariesOfThisBuildAndNotThoseItDoesNotUse) {
    About about(catalogueFor);
    QStringList names;
    for (const QVariant& row : about.components()) {
        const QVariantMap component = row.toMap();
        EXPECT_EQ(component.keys(), (QStringList{"licence", "name", "url"}));
        EXPECT_TRUE(component.value(QStringLiteral("url")).toString().startsWith(QLatin1String("https://")));
        EXPECT_FALSE(component.value(QStringLiteral("licence")).toString().isEmpty());
        names.append(component.value(QStringLiteral("name")).toString());
    }
    for (const char* used : {"Qt 6", "libre", "librem", "Boost.Beast", "mpg123", "LAME", "SpeexDSP", "spandsp", "GSM",
                             "Speex", "Opus", "SQLite", "OpenSSL", "nghttp2", "cpp-httplib", "nlohmann/json",
                             "libsecret", "PulseAudio (client)"}) {
        EXPECT_TRUE(names.contains(QString::fromUtf8(used))) << used;
    }
    for (const char* unused : {"pjproject (PJSIP)", "IXWebSocket", "minimp3"}) {
        EXPECT_FALSE(names.contains(QString::fromUtf8(unused))) << unused;
    }
    EXPECT_EQ(about.qtVersion(), QString::fromLatin1(qVersion()));
    EXPECT_FALSE(about.version().isEmpty());
}

TEST(AboutViewModel, TheLanguageChoosesTheCountryNamesAndTheDocumentation) {
    About about(catalogueFor);
    QSignalSpy countries(&about, &About::countriesChanged);
    QSignalSpy documentation(&about, &About::documentationChanged);
    about.speak(QStringLiteral("EN_GB"));
    EXPECT_EQ(about.contentLanguage(), QStringLiteral("en"));
    EXPECT_EQ(countries.count(), 1);
    EXPECT_EQ(documentation.count(), 0);
    about.speak(QStringLiteral("EN_GB"));
    EXPECT_EQ(countries.count(), 1);
    about.speak(QStringLiteral("de_AT"));
    EXPECT_EQ(about.contentLanguage(), QStringLiteral("de"));
    EXPECT_EQ(countries.count(), 2);
    EXPECT_EQ(documentation.count(), 1);
    about.speak(QString());
    EXPECT_EQ(about.contentLanguage(), QString());
    const QVariantList listed = about.countries();
    ASSERT_EQ(listed.size(), static_cast<qsizetype>(core::countries("").size()));
    for (const QVariant& row : listed) {
        EXPECT_EQ(row.toMap().keys(), (QStringList{"code", "name"}));
        EXPECT_TRUE(core::isCountry(row.toMap().value(QStringLiteral("code")).toString().toStdString()));
    }
}

TEST(AboutViewModel, AChosenCountryIsStoredOnceAndAStoredUndecidedOneNeverOverridesIt) {
    About about(catalogueFor);
    std::vector<core::RegionSettings> stored;
    about.setRegionCallback([&](core::RegionSettings region) { stored.push_back(region); });
    QSignalSpy country(&about, &About::countryChanged);
    QSignalSpy website(&about, &About::websiteChanged);

    // The held, empty code on an undecided region: now decided.
    about.chooseCountry(QString());
    EXPECT_EQ(country.count(), 1);
    EXPECT_EQ(website.count(), 1);
    about.chooseCountry(QString());
    about.chooseCountry(QStringLiteral("XX"));
    EXPECT_EQ(country.count(), 1);
    about.chooseCountry(QStringLiteral("DE"));
    EXPECT_EQ(about.country(), QStringLiteral("DE"));
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0], (core::RegionSettings{"", true}));
    EXPECT_EQ(stored[1], (core::RegionSettings{"DE", true}));

    about.applyRegion({"FR", false});
    EXPECT_EQ(about.country(), QStringLiteral("DE"));
    about.applyRegion({"FR", true});
    EXPECT_EQ(about.country(), QStringLiteral("FR"));
    EXPECT_EQ(country.count(), 3);
    EXPECT_EQ(stored.size(), 2u);
}

}  // namespace
}  // namespace tovalin::ui
