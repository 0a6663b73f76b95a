#include "tovalin/core/settings/settings_groups_appearance.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovalin::core {
namespace {

// Texts that are not an object: each must read as the defaults.
const std::vector<std::string> kUnusableTexts = {
    "",
    "null",
    "42",
    "-1.5",
    "true",
    "\"appearance\"",
    "[]",
    "[{\"theme\":\"dark\"}]",
    "not json",
    "{",
    "{\"theme\":\"dark\",}",
    "/*c*/{\"theme\":\"dark\"}",
    "{\"theme\":\"dark\"} x",
};

TEST(AppearanceEnumerations, TextsRoundTripAndOutsideValuesGiveTheirFallback) {
    for (std::int32_t value = 0; value <= 2; ++value) {
        const auto theme = static_cast<Theme>(value);
        EXPECT_EQ(parseTheme(toString(theme)), theme);
        const auto notice = static_cast<CallNotice>(value);
        EXPECT_EQ(parseCallNotice(toString(notice)), notice);
    }
    for (std::int32_t value = 0; value <= 1; ++value) {
        EXPECT_EQ(parseGlyphs(toString(static_cast<Glyphs>(value))), static_cast<Glyphs>(value));
        EXPECT_EQ(parseGlyphSize(toString(static_cast<GlyphSize>(value))), static_cast<GlyphSize>(value));
    }
    for (std::int32_t value = 0; value <= 7; ++value) {
        EXPECT_EQ(parseVisualisation(toString(static_cast<Visualisation>(value))),
                  static_cast<Visualisation>(value));
    }
    for (std::int32_t value = 0; value <= 5; ++value) {
        EXPECT_EQ(parseLayout(toString(static_cast<Layout>(value))), static_cast<Layout>(value));
    }
    EXPECT_EQ(toString(Theme::followDesktop), "default");
    EXPECT_EQ(toString(Layout::workspaceAndPhone), "workspace-and-phone");
    EXPECT_EQ(toString(Layout::noWindow), "no-window");

    EXPECT_EQ(toString(static_cast<Theme>(7)), "unknown");
    EXPECT_EQ(toString(static_cast<CallNotice>(7)), "banner");
    EXPECT_EQ(toString(static_cast<CallNotice>(-1)), "banner");
    EXPECT_EQ(toString(static_cast<Glyphs>(2)), "unknown");
    EXPECT_EQ(toString(static_cast<GlyphSize>(2)), "unknown");
    EXPECT_EQ(toString(static_cast<Visualisation>(8)), "unknown");
    EXPECT_EQ(toString(static_cast<Layout>(6)), "unknown");
}

TEST(AppearanceEnumerations, ParsersTakeOnlyWholeLowerCaseTexts) {
    EXPECT_EQ(parseTheme("Dark"), std::nullopt);
    EXPECT_EQ(parseTheme("unknown"), std::nullopt);
    EXPECT_EQ(parseTheme(""), std::nullopt);
    EXPECT_EQ(parseCallNotice("banner "), std::nullopt);
    EXPECT_EQ(parseGlyphs("OUTLINE"), std::nullopt);
    EXPECT_EQ(parseGlyphSize("larger"), std::nullopt);
    EXPECT_EQ(parseVisualisation("spec"), std::nullopt);
    EXPECT_EQ(parseLayout("workspace_and_phone"), std::nullopt);
    EXPECT_EQ(parseLayout("workspace-and-phone"), Layout::workspaceAndPhone);
}

TEST(AppearanceEnumerations, OnlySpectrumNeedsBandsAndTallDrawingsDoNotFitInARow) {
    for (std::int32_t value = 0; value <= 7; ++value) {
        const auto visualisation = static_cast<Visualisation>(value);
        EXPECT_EQ(needsSpectrum(visualisation), value == 4) << value;
        EXPECT_EQ(fitsInARow(visualisation), value != 6 && value != 7) << value;
    }
}

TEST(AppearanceText, DefaultsAreWrittenCompactlyWithKeysInByteOrder) {
    EXPECT_EQ(asText(AppearanceSettings{}),
              R"({"barScreen":"","callNotice":"banner","endedCallSeconds":3,"glyphSize":"normal",)"
              R"("glyphs":"solid","language":"","layout":"workspace-and-phone","theme":"default",)"
              R"("visualisation":"uprights"})");
}

TEST(AppearanceText, UnusableTextsReadAsTheDefaults) {
    for (const auto& text : kUnusableTexts) {
        EXPECT_EQ(appearanceFrom(text), AppearanceSettings{}) << text;
    }
}

TEST(AppearanceText, EveryRecordInRangeRoundTrips) {
    std::vector<AppearanceSettings> records(1);
    AppearanceSettings chosen;
    chosen.language = "de";
    chosen.theme = Theme::dark;
    chosen.callNotice = CallNotice::raise;
    chosen.glyphs = Glyphs::outline;
    chosen.glyphSize = GlyphSize::large;
    chosen.visualisation = Visualisation::spectrum;
    chosen.endedCallSeconds = 10;
    chosen.barScreen = "HDMI-1 \"left\" \xc3\xa9\xe2\x82\xac";
    chosen.layout = Layout::noWindow;
    records.push_back(chosen);
    chosen.endedCallSeconds = 0;
    chosen.theme = Theme::light;
    chosen.callNotice = CallNotice::silent;
    chosen.visualisation = Visualisation::off;
    chosen.layout = Layout::windows;
    records.push_back(chosen);
    for (const auto& record : records) {
        const std::string text = asText(record);
        EXPECT_EQ(appearanceFrom(text), record) << text;
    }
}

TEST(AppearanceText, ReadsEachMemberAndHoldsTheSecondsToTheirRange) {
    struct Row {
        std::string text;
        AppearanceSettings expected;
    };
    const auto with = [](auto change) {
        AppearanceSettings settings;
        change(settings);
        return settings;
    };
    const std::vector<Row> rows = {
        {"{}", {}},
        {R"({"endedCallSeconds":25})", with([](auto& s) { s.endedCallSeconds = 10; })},
        {R"({"endedCallSeconds":-3})", with([](auto& s) { s.endedCallSeconds = 0; })},
        {R"({"endedCallSeconds":2.9})", with([](auto& s) { s.endedCallSeconds = 2; })},
        {R"({"endedCallSeconds":-0.5})", with([](auto& s) { s.endedCallSeconds = 0; })},
        {R"({"endedCallSeconds":7})", with([](auto& s) { s.endedCallSeconds = 7; })},
        {R"({"endedCallSeconds":99999999999999999999})", with([](auto& s) { s.endedCallSeconds = 10; })},
        {R"({"endedCallSeconds":-4294967297})", with([](auto& s) { s.endedCallSeconds = 0; })},
        {R"({"endedCallSeconds":1e300})", with([](auto& s) { s.endedCallSeconds = 10; })},
        {R"({"theme":"dark"})", with([](auto& s) { s.theme = Theme::dark; })},
        {R"({"theme":"Dark"})", {}},
        {R"({"callNotice":"loud","glyphs":"bold","glyphSize":"huge","visualisation":"x",)"
         R"("layout":"tiles"})",
         {}},
        {R"({"language":"fr","barScreen":"DP-2","layout":"bar"})", with([](auto& s) {
             s.language = "fr";
             s.barScreen = "DP-2";
             s.layout = Layout::bar;
         })},
        {R"({"language":"fr","unknownKey":[1,2],"theme":"light"})", with([](auto& s) {
             s.language = "fr";
             s.theme = Theme::light;
         })},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(appearanceFrom(row.text), row.expected) << row.text;
    }
}

TEST(AppearanceText, MembersOfTheWrongKindKeepTheirDefaults) {
    const std::vector<std::string> texts = {
        R"({"endedCallSeconds":"5"})",
        R"({"endedCallSeconds":true})",
        R"({"endedCallSeconds":null})",
        R"({"endedCallSeconds":[5]})",
        R"({"language":5})",
        R"({"language":null})",
        R"({"barScreen":{"name":"x"}})",
        R"({"theme":2})",
        R"({"layout":["bar"]})",
        R"({"visualisation":false})",
    };
    for (const auto& text : texts) {
        EXPECT_EQ(appearanceFrom(text), AppearanceSettings{}) << text;
    }
}

TEST(AppearanceText, WritingMalformedUtf8NeverThrows) {
    AppearanceSettings settings;
    settings.language = "\xff\xfe";
    std::string text;
    EXPECT_NO_THROW(text = asText(settings));
    EXPECT_NE(appearanceFrom(text).language, "\xff\xfe");
    EXPECT_EQ(appearanceFrom(text).theme, Theme::followDesktop);
    EXPECT_FALSE(appearanceFrom(text).language.empty());
}

}  // namespace
}  // namespace tovalin::core
